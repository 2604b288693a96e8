#pragma once

#include <string_view>

#include "engine/scene/Component.h"

namespace qb {

class Animator;
class CatBody;

// Dresses a character: it gives a customer a body, and the shop's colours to a cat that works
// there.
class CatBodyManager : public Component {
 public:
  void ReadFields(Fields& fields) override;

  // Puts a body from the pool under the animator. Null when there is none of that name.
  static CatBody* SetCatBody(std::string_view catbodyname, Animator& animator);
  void SetStaffUniform(int stage) const;

 private:
  Ref<CatBody> _catBody;
};

}  // namespace qb
