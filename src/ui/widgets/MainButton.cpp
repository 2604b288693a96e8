/*
 * Connects menu buttons and their red dots to the content, and lets the owner of a MainButton set
 * what a click does.
 */
#include "ui/widgets/MainButton.h"

#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

namespace qb {

QB_COMPONENT(MainButton);
QB_COMPONENT(PackageButton);

void MainButton::ReadFields(Fields& fields) {
  fields.Require("button", button);
  fields.Require("reddot", reddot);
}

void MainButton::SetOnClickCallBack(std::function<void()> onClickCallBack,
                                    ReddotType refreshReddotType) {
  button->onClick.Set(this, [this, callBack = std::move(onClickCallBack), refreshReddotType] {
    if (callBack) callBack();
    // Only None clears the dot, after the callback has run. With other types the dot is left to
    // other code.
    if (refreshReddotType == ReddotType::None) reddot->SetActive(false);
  });
}

void PackageButton::ReadFields(Fields& fields) {
  fields.Require("button", button);
  // Icon and dot are optional here, so check them before use.
  fields.Read("buttonIcon", buttonIcon);
  fields.Read("reddot", reddot);
}

}  // namespace qb
