#pragma once

#include <functional>
#include <string>

namespace qb {

struct Table_Shop_Data;

// What a row on the screen calls when the player wants its offer.
using PurchaseCallback = std::function<void(const Table_Shop_Data& row)>;

// Paying for a row of the shop table, and handing over what it holds. The shop and the popup of a
// single offer sell by the same rules.
struct ShopOrders {
  static std::string StorePrice(const Table_Shop_Data& row);
  // Calls back only when the store has been paid. Wrap the callback in WhileAlive.
  static void PayInStore(const Table_Shop_Data& row, std::function<void()> onPaid);

  // Each of these records the purchase and thanks the player.
  static void GrantPackage(const Table_Shop_Data& row);
  static void GrantItem(const Table_Shop_Data& row);
  static void GrantForAdvertisement(const Table_Shop_Data& row);

  // The weekly package gives the settings' weekly item at once. The row's own goods are the days
  // that are left: each is exchanged for that item again, one a day, and none expires.
  static bool IsWeekly(const Table_Shop_Data& row);
  static bool OwnsWeekly(const Table_Shop_Data& row);
  static void GrantWeekly(const Table_Shop_Data& row);
  // False while today's item has been taken.
  static bool ClaimWeekly(const Table_Shop_Data& row);
};

}  // namespace qb
