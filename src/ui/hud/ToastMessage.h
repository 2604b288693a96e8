#pragma once

#include <string>
#include <string_view>

#include "engine/scene/Component.h"

namespace qb {

class Image;
class Text;

// A short message over the floor: one of the HUD's slots, or the tutorial's own from a pool.
class ToastMessage : public Component {
 public:
  void ReadFields(Fields& fields) override;

  // These two hide it again after a moment. value0 takes the place of "{0}", and any path adds the
  // shop's logo.
  void ShowToastMessage(int stringIndex);
  void ShowToastMessage(std::string text, std::string_view value0, std::string_view path);
  // Stays, and follows the language.
  void ShowToastMessage_Repeat(int stringIndex, std::string_view value0);

  // It came from the pool, and goes back there when it is killed.
  void OnSpawn() { _isPrefab = true; }
  void OnKill();

 private:
  void TryInit();
  void OnLanguageChange();
  void Show(std::string text, std::string_view value0, bool hasLogo);

  Ref<Text> toastText;
  Ref<Image> toastLogo;
  bool _isInit = false;
  bool _isPrefab = false;
  // 0 for a ready text.
  int _currentIndex = 0;
};

}  // namespace qb
