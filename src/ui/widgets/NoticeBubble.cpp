/*
 * Aims a bubble at a target node and shows it, with its products part hidden at first; the index
 * passed to Init is ignored.
 */
#include "ui/widgets/NoticeBubble.h"

#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Image.h"
#include "ui/bubbles/ProductsBubble.h"

namespace qb {

QB_COMPONENT(NoticeBubble);

void NoticeBubble::ReadFields(Fields& fields) {
  fields.Require("noticeIcon", noticeIcon);
  fields.Read("productsBubble", productsBubble);
}

void NoticeBubble::Init(int, Node* targetTransform, const Sprite* iconSprite) {
  _targetTransform = targetTransform;
  GetNode().SetActive(true);
  // This part is optional, so a bubble without it is valid.
  if (productsBubble) productsBubble->GetNode().SetActive(false);
  if (iconSprite) noticeIcon->sprite = iconSprite;
}

}  // namespace qb
