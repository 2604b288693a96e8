/*
 * Carries requests by name to the layers of one animation set, and writes the blended result to
 * the nodes through a Rig. Requests change the layers at once, while nodes are written in Step,
 * when something has changed, or in PoseForPicture, when a layer is still moving. The layers share
 * the booleans in _bools, and _isPoseStale records changes that no layer would report.
 */
#include "engine/animation/Animator.h"

#include <fmt/core.h>

#include <algorithm>

#include "engine/animation/Animators.h"
#include "engine/animation/Rig.h"
#include "engine/base/Log.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Fields.h"

namespace qb {
namespace {

std::optional<size_t> PlaceOfName(const std::vector<std::string>& names, std::string_view name) {
  const auto place = std::find(names.begin(), names.end(), name);
  if (place == names.end()) return std::nullopt;
  return static_cast<size_t>(place - names.begin());
}

}  // namespace

QB_COMPONENT(Animator);

Animator::Animator() = default;

// Defined here, where AnimationLayer and Rig are complete types; the header merely declares them.
Animator::~Animator() = default;

void Animator::ReadFields(Fields& fields) {
  const Element* document = nullptr;
  fields.Require("animations", document);
  _set = &Animators::Instance()->Load(*document);
  for (const AnimationSet::Layer& layer : _set->layers) _layers.emplace_back(layer);
  // All booleans start as false. The size is taken after loading, since reading the states can add
  // booleans to the set.
  _bools.resize(_set->bools.size());
}

void Animator::OnEnable() { Animators::Instance()->_live.Add(*this); }

void Animator::OnDisable() {
  Animators::Instance()->_live.Remove(*this);
  for (AnimationLayer& layer : _layers) layer.Reset(_bools);
  // The layers are back at their first states but the nodes still show the old pose, so the first
  // step after enabling has to write it.
  _isPoseStale = true;
}

void Animator::SetTrigger(std::string_view trigger) {
  bool isKnown = false;
  // The |= calls each layer even after one has known the trigger, where || would stop.
  for (AnimationLayer& layer : _layers) isKnown |= layer.Trigger(trigger, _bools);
  if (!isKnown && !PlaceOfName(_set->unusedTriggers, trigger)) NoteMissing("trigger", trigger);
}

void Animator::SetBool(std::string_view name, bool value) {
  const std::optional<size_t> place = PlaceOfName(_set->bools, name);
  if (!place) return NoteMissing("boolean", name);
  if (_bools[*place] == value) return;

  // Stored before the layers follow, as they are handed the whole list.
  _bools[*place] = value;
  for (AnimationLayer& layer : _layers) layer.Follow(_bools, *place);
}

bool Animator::GetBool(std::string_view name) const {
  const std::optional<size_t> place = PlaceOfName(_set->bools, name);
  if (!place) NoteMissing("boolean", name);
  return place && _bools[*place];
}

void Animator::Play(std::string_view state) { Enter(state, 0, true); }

void Animator::CrossFade(std::string_view state, float seconds) { Enter(state, seconds, false); }

// The first layer that has a state of this name takes the request, and later layers are left
// alone. A state that is already playing is entered again only for Play, and then only if it
// doesn't loop and has a length.
void Animator::Enter(std::string_view state, float fadeSeconds, bool mayRestart) {
  for (AnimationLayer& layer : _layers) {
    const std::optional<size_t> place = layer.Find(state);
    if (!place) continue;

    const bool restarts = mayRestart && !layer.IsLooping() && layer.State().length > 0;
    if (!layer.IsIn(*place) || restarts) layer.Enter(*place, fadeSeconds);
    return;
  }
  NoteMissing("state", state);
}

void Animator::SetLayerWeight(int layer, float weight) {
  if (!HasLayer(layer)) return;
  _isPoseStale |= std::exchange(_layers[static_cast<size_t>(layer)].weight, weight) != weight;
}

float Animator::GetLayerWeight(int layer) const {
  return HasLayer(layer) ? _layers[static_cast<size_t>(layer)].weight : 0;
}

std::string_view Animator::CurrentState(int layer) const {
  if (!HasLayer(layer)) return {};
  return _layers[static_cast<size_t>(layer)].State().name;
}

void Animator::Rebind() {
  // The rest values have to be written back before the rig goes, because the next one takes
  // whatever it finds on the nodes as their rest.
  if (_rig) _rig->Relax();
  _rig.reset();
  _isPoseStale = true;
}

void Animator::Step() {
  bool hasChanged = _isPoseStale;
  for (AnimationLayer& layer : _layers) {
    layer.Step(GetNode());
    // Stepping a layer can leave the animator inactive, and then neither the other layers nor the
    // nodes may be touched.
    if (!IsActiveAndEnabled()) return;
    hasChanged |= layer.TakeChange();
  }
  if (hasChanged) Pose();
}

void Animator::PoseForPicture() {
  const auto isMoving = [](const AnimationLayer& layer) { return layer.IsMoving(); };
  if (_isPoseStale || std::any_of(_layers.begin(), _layers.end(), isMoving)) Pose();
}

void Animator::Pose() {
  if (!_rig) _rig = std::make_unique<Rig>(*_set, GetNode());
  // Cleared before the rig writes, so that a mark set meanwhile, as by OnDisable, lasts until the
  // next step.
  _isPoseStale = false;
  _rig->Pose(_layers);
}

bool Animator::HasLayer(int layer) const {
  const bool isThere = layer >= 0 && static_cast<size_t>(layer) < _layers.size();
  if (!isThere) NoteMissing("layer", std::to_string(layer));
  return isThere;
}

void Animator::NoteMissing(std::string_view kind, std::string_view name) const {
  Log::Missing(fmt::format("animation {}", kind), fmt::format("{} in {}", name, _set->file));
}

}  // namespace qb
