#pragma once

#include <functional>
#include <map>
#include <vector>

#include "engine/base/BigInt.h"
#include "ui/popups/PopupBase.h"

namespace qb {

class CommonButton;
class Image;
class Slider;
class Text;
class Vehicle;

// The order sheet of the car at the drive-through. It shows how much of the order is aboard and
// works out the profit, which the counter then pays. A sheet pays once, and only while its car
// waits.
class PopupVip : public PopupBase {
 public:
  using OrderComplete = std::function<void(const BigInt& amount)>;

  void ReadFields(Fields& fields) override;

  // buffprice is the counter's sale buff, in percent. Nothing is shown for a car that has left.
  void ShowVipPopup(Vehicle* vehicle, int buffprice, OrderComplete ordercomplete);
  void UpdateVipOderCount(int id, int count, int targetcount, bool orderclear);
  void UpdateVipRemainTimer(float time);

  void OnClick_Recive();
  void OnClick_ReciveX2();
  // An advertisement stands in for whatever the order lacks.
  void OnClick_Fill();

  // The order's price with the tip, and with checkbuff the sale buff too.
  BigInt GetProductPrice(int multiple, bool checkbuff) const;

 private:
  // One product of the order.
  struct Line {
    void ReadFields(Fields& fields);
    void Show(int count, int ordered, bool isComplete);

    int product = 0;
    // Hidden when none of the product is ordered.
    Ref<Node> row;
    Ref<Image> icon;
    Ref<Slider> guage;
    Ref<Text> guageText;
    Ref<Node> clearObject;
    bool isClear = false;
  };

  void TakeOrderOf(Vehicle& vehicle);
  void ShowTotals();
  void GuideFirstOrder();
  // `reward` runs only if the order is still open by then.
  void WatchAdvertisement(std::function<void()> reward);
  void Pay(int multiple);
  void CloseOrder();

  std::vector<Line> _lines;
  Ref<Text> _remainTimer;
  Ref<Text> _profitText;
  Ref<Text> _profitRateText;
  Ref<CommonButton> _reciveBtn;
  Ref<CommonButton> _recive2Btn;
  Ref<CommonButton> _fillBtn;

  // Empty once the order is paid or the car has left.
  Ref<Vehicle> _vehicle;
  OrderComplete _orderComplete;
  std::map<int, int> _orderProductList;
  float _tipRate = 0;
  int _buffPrice = 0;
  bool _orderClear = false;
  bool _adsFill = false;
};

}  // namespace qb
