/*
 * Registers two popups that keep all their code in headers.
 */
#include "ui/popups/extras/PlainPopups.h"

#include "engine/scene/ComponentRegistry.h"

namespace qb {

QB_COMPONENT(PopupShop);
QB_COMPONENT(PopupInfoStep);

}  // namespace qb
