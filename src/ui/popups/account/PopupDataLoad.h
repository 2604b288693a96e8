#pragma once

#include <optional>

#include "services/CloudSave.h"
#include "ui/popups/PopupBase.h"

namespace qb {

class CommonButton;
class Text;

// Shows the date of the cloud's save, and replaces the progress with that save. It asks the cloud
// at every showing, since another device may have saved in between.
class PopupDataLoad : public PopupBase {
 public:
  void ReadFields(Fields& fields) override;
  void ShowPopup() override;

  void ClearCachedData() { SetCachedData(std::nullopt); }

 private:
  void SetRecentDate();
  void SetCachedData(std::optional<CloudSave::SendSaveData> save);
  void Load();
  static void TellFailure();

  Ref<Text> recentDateText;
  Ref<CommonButton> loadButton;

  std::optional<CloudSave::SendSaveData> _cachedData;
  // Tells the answer to this showing from a late one to an earlier showing.
  int _showings = 0;
};

}  // namespace qb
