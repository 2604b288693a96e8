#pragma once

#include <functional>
#include <optional>
#include <string>

#include "services/CloudSave.h"
#include "ui/popups/PopupBase.h"

namespace qb {

class CommonButton;
class Text;

// Shows when the progress was last saved to the cloud, and saves it there.
class PopupDataSave : public PopupBase {
 public:
  void ReadFields(Fields& fields) override;
  void ShowPopup() override;
  // The first callback that it is given runs after every successful save.
  void ShowPopup(std::function<void()> saveCallBack);

 private:
  void SetRecentDate();
  void ShowRecentDate();
  void Save();
  void OnSaved(const CloudSave::Result_SaveLoadData& answer);

  Ref<Text> recentDateText;
  Ref<CommonButton> saveButton;

  // The date of the cloud's save, empty when it has none; nothing until the cloud has told.
  std::optional<std::string> _cachedDate;
  std::function<void()> _saveCallBack;
};

}  // namespace qb
