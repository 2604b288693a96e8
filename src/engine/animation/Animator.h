#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "engine/scene/Component.h"

namespace qb {

struct AnimationSet;
class AnimationLayer;
class Rig;

// Plays the states of one file of content/animations/ on the nodes below it. Requests take effect
// at once and are never kept for later. Deactivating it takes every layer back to its first state;
// booleans and layer weights stay. Names that the file doesn't know are noted as missing.
class Animator : public Component {
 public:
  Animator();
  ~Animator() override;

  // Enters the states that answer to the trigger, unless they are playing already.
  void SetTrigger(std::string_view trigger);
  void SetBool(std::string_view name, bool value);
  bool GetBool(std::string_view name) const;
  // From the start and without a fade; a loop or a still pose that is playing just goes on.
  void Play(std::string_view state);
  // Blends into a state, unless it is playing already.
  void CrossFade(std::string_view state, float seconds);
  void SetLayerWeight(int layer, float weight);
  float GetLayerWeight(int layer) const;
  std::string_view CurrentState(int layer = 0) const;
  // Looks the animated nodes up again, after they were exchanged or renamed.
  void Rebind();

  void ReadFields(Fields& fields) override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  friend class Animators;

  void Step();
  void PoseForPicture();
  void Pose();
  void Enter(std::string_view state, float fadeSeconds, bool mayRestart);
  bool HasLayer(int layer) const;
  void NoteMissing(std::string_view kind, std::string_view name) const;

  const AnimationSet* _set = nullptr;
  std::vector<AnimationLayer> _layers;
  std::vector<bool> _bools;
  std::unique_ptr<Rig> _rig;
  bool _isPoseStale = true;
};

}  // namespace qb
