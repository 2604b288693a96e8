#pragma once

#include <string>
#include <string_view>

#include "engine/scene/Component.h"

namespace qb {

class Image;
class Text;
struct Table_Package_Data;

// The picture of some goods, an item or a buff, with its quantity.
class ItemSlot : public Component {
 public:
  void ReadFields(Fields& fields) override;

  // A single one has no quantity.
  void SetItemData(int itemIndex, int itemValue);
  void SetItemData(int itemIndex, std::string itemValue);
  // A line of a package, whose own label takes the place of the amount. The path names an icon.
  void SetItemData(std::string_view path, int itemvalue, const Table_Package_Data& packagedata);

  // The line's own label or else the buff's name; neither when buffTime is negative. A buff that
  // the table doesn't have leaves the slot blank.
  void SetBuffData(int buffIndex, int buffTime, const Table_Package_Data& packagedata);
  void SetBuffData(int buffIndex, std::string buffTime);

 private:
  Ref<Image> itemIcon;
  Ref<Text> itemQuantityText;
};

}  // namespace qb
