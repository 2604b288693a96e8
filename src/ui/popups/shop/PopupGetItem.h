#pragma once

#include <functional>
#include <vector>

#include "ui/popups/PopupBase.h"

namespace qb {

class CommonButton;
class ItemSlot;
struct Table_Shop_Data;

// Shows what the weekly package has brought.
class PopupGetItem : public PopupBase {
 public:
  void ReadFields(Fields& fields) override;
  void InitializePopup() override;
  void ClosePopup() override;

  // The callback runs once, however the popup is closed.
  void ShowPackageItem(const Table_Shop_Data& shopTableData, std::function<void()> confirmcb);
  void Confirm();

 private:
  void RunConfirmCallback();

  std::vector<Ref<ItemSlot>> itemSlotElements;
  Ref<CommonButton> getButton;
  std::function<void()> _confirmCB;
};

}  // namespace qb
