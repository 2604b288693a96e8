/*
 * Maps a language to the column that holds its text.
 */
#include "tables/TextTables.h"

namespace qb {

// The pointer leads into this row, so it must not outlive it. An empty column still gives a
// pointer, not null.
const std::string* Table_String_Data::In(Language language) const {
  switch (language) {
    case Language::En: return &String_En;
    case Language::Ko: return &String_Ko;
    case Language::Ja: return &String_Ja;
    case Language::DE: return &String_DE;
    case Language::ES: return &String_ES;
    case Language::Fr: return &String_Fr;
    case Language::ID: return &String_ID;
    case Language::MS: return &String_MS;
    case Language::pt_PT: return &String_pt_PT;
    case Language::th: return &String_th;
    case Language::vi: return &String_vi;
    case Language::zh_CN: return &String_zh_CN;
    case Language::zh_TV: return &String_zh_TW;
    default: return nullptr;
  }
}

}  // namespace qb
