#pragma once

#include "tables/Language.h"
#include "tables/Table.h"

namespace qb {

// One text in every language.
struct Table_String_Data {
  QB_COLUMN(int, Index);
  QB_COLUMN(std::string, String_Ko);
  QB_COLUMN(std::string, String_En);
  QB_COLUMN(std::string, String_Ja);
  QB_COLUMN(std::string, String_DE);
  QB_COLUMN(std::string, String_ES);
  QB_COLUMN(std::string, String_Fr);
  QB_COLUMN(std::string, String_ID);
  QB_COLUMN(std::string, String_MS);
  QB_COLUMN(std::string, String_pt_PT);
  QB_COLUMN(std::string, String_th);
  QB_COLUMN(std::string, String_vi);
  QB_COLUMN(std::string, String_zh_CN);
  QB_COLUMN(std::string, String_zh_TW);

  // Null for a value that is no language.
  const std::string* In(Language language) const;
};

using Table_String = Table<Table_String_Data>;

// The national group, 1 to 3, of a device language.
struct Table_LangControl_Data {
  QB_COLUMN(int, Index);
  QB_COLUMN(int, Language);  // a SystemLanguage, by number
  QB_COLUMN(int, Group);
};

using Table_LangControl = Table<Table_LangControl_Data>;

struct Table_DeviceLanguage_Data : Table_LangControl_Data {};

using Table_DeviceLanguage = Table<Table_DeviceLanguage_Data>;

// The texts of a notification; the Index is its LocalPushType.
struct Table_LocalNotification_Data {
  QB_COLUMN(int, Index);
  QB_COLUMN(int, Title);
  QB_COLUMN(int, Content);
};

using Table_LocalNotification = Table<Table_LocalNotification_Data>;

}  // namespace qb
