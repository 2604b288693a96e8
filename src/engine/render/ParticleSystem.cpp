/*
 * Works out each particle afresh from the seed, its number and its age, and stores none of them.
 * Restart picks the seed and rewinds the frame count, Update advances that count and ends a burst,
 * and Draw finds which numbers have been born and passes each to DrawParticle with its own Dice.
 * Since Dice hands out values in sequence, reordering the calls in DrawParticle changes how every
 * effect looks.
 */
#include "engine/render/ParticleSystem.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <numbers>

#include "engine/render/DrawList.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Scene.h"

namespace qb {
namespace {

// Blends between the two nearest values. With three values, a share of 0.75 gives place 1.5,
// halfway between the second and the third. The curve must not be empty; the min keeps a single
// value, or a share of 1, from reading past the end.
float SampleCurve(const std::vector<float>& curve, float share) {
  const float place = share * static_cast<float>(curve.size() - 1);
  const auto before = static_cast<std::size_t>(place);
  return glm::mix(curve[before], curve[std::min(before + 1, curve.size() - 1)], glm::fract(place));
}

Vec2 HeadingOf(float degrees) {
  return {std::cos(glm::radians(degrees)), std::sin(glm::radians(degrees))};
}

}  // namespace

// The chance of one particle: the same values in the same order whenever it is drawn.
class ParticleSystem::Dice {
 public:
  Dice(std::uint64_t seed, std::int64_t number)
      : _state(seed * 1000003 + static_cast<std::uint64_t>(number) * 7919), _number(number) {
    // A starting point from 0 up to 100/101, so that different seeds begin the golden-ratio steps
    // at different places.
    _turn = static_cast<float>(seed % 101) / 101;
  }

  float Within(Vec2 range) { return glm::mix(range.x, range.y, Share()); }

  // Successive particles step through the range by the golden ratio, which leaves no gaps or
  // clumps however few there are.
  float SpreadOver(Vec2 range) const {
    const double share = glm::fract(_turn + static_cast<double>(_number) * std::numbers::phi);
    return glm::mix(range.x, range.y, static_cast<float>(share));
  }

  // The list must not be empty, as the remainder would divide by zero. ReadFields sees to that for
  // the colours, and for the sprites when there is a count.
  template <class T>
  T OneOf(const std::vector<T>& values) {
    return values[Next() % values.size()];
  }

 private:
  // SplitMix64.
  std::uint64_t Next() {
    std::uint64_t bits = _state += 0x9E3779B97F4A7C15;
    bits = (bits ^ bits >> 30) * 0xBF58476D1CE4E5B9;
    bits = (bits ^ bits >> 27) * 0x94D049BB133111EB;
    return bits ^ bits >> 31;
  }
  // Keeps the top 24 bits, which a float holds exactly, so the result can be 0 but never rounds up
  // to 1.
  float Share() { return static_cast<float>(Next() >> 40) / (1 << 24); }

  std::uint64_t _state;
  std::int64_t _number;
  float _turn;
};

QB_COMPONENT(ParticleSystem);

void ParticleSystem::ReadFields(Fields& fields) {
  Drawable::ReadFields(fields);
  fields.Read("sprites", _sprites);
  fields.Read("colors", _colors);
  fields.Read("count", _count);
  fields.Read("delay", _delay);
  fields.Read("duration", _duration);
  fields.Read("loop", _loop);
  fields.Read("playOnEnable", _playOnEnable);
  fields.Read("lifetime", _lifetime);
  fields.Read("direction", _direction);
  fields.Read("radius", _radius);
  fields.Read("speed", _speed);
  fields.Read("flatten", _flatten);
  fields.Read("drift", _drift);
  fields.Read("drag", _drag);
  fields.Read("gravity", _gravity);
  fields.Read("size", _size);
  fields.Read("rotation", _rotation);
  fields.Read("spin", _spin);
  fields.Read("tumble", _tumble);
  fields.Read("faceOutward", _faceOutward);
  fields.Read("sizeCurve", _sizeCurve);
  fields.Read("alphaCurve", _alphaCurve);

  if (_count > 0 && _sprites.empty()) fields.Fail("needs sprites");
  // Draw divides by the duration when looping, and with none every number would be born at once
  // and its loop would never end.
  if (_loop && _duration <= 0) fields.Fail("needs a duration to loop");
  if (_lifetime.x <= 0 || _lifetime.y < _lifetime.x) fields.Fail("needs a rising lifetime above 0");
  if (_colors.empty() || _sizeCurve.empty() || _alphaCurve.empty())
    fields.Fail("has an empty list");
}

void ParticleSystem::OnEnable() {
  if (_playOnEnable) Restart();
}

void ParticleSystem::Update() {
  if (!_isPlaying) return;
  const float time = static_cast<float>(++_framesPlayed) * kFrameTime;
  // A burst lasts until its last particle could have reached the longest lifetime, whatever
  // lifetime it really drew.
  _isPlaying = _loop || (_count > 0 && time < BirthOf(_count - 1) + _lifetime.y);
}

void ParticleSystem::Play() {
  for (ParticleSystem* system : GetNode().GetComponentsInChildren<ParticleSystem>()) {
    system->Restart();
  }
}

void ParticleSystem::Stop() {
  for (ParticleSystem* system : GetNode().GetComponentsInChildren<ParticleSystem>()) {
    system->_isPlaying = false;
  }
}

bool ParticleSystem::IsPlaying() const {
  const auto systems = GetNode().GetComponentsInChildren<ParticleSystem>();
  return std::any_of(systems.begin(), systems.end(),
                     [](const ParticleSystem* system) { return system->_isPlaying; });
}

// The moment and the place are the seed, so that two puffs side by side differ.
void ParticleSystem::Restart() {
  _isPlaying = true;
  _framesPlayed = 0;
  const Vec2 place = GetNode().Position2D();
  // Takes the bits of the float rather than its whole part, so that a fraction of a unit also
  // changes the seed.
  _seed = static_cast<std::uint64_t>(Scene::Instance()->FrameCount()) * 31 +
          std::bit_cast<std::uint32_t>(place.x + 3 * place.y + _size.x);
}

// Births are spread evenly over the duration: with delay 1, duration 2 and count 4, number 3 is
// born at 2.5. When looping, numbers run on past the count, so number 4 is born at 3. The count
// must be above 0.
float ParticleSystem::BirthOf(std::int64_t number) const {
  return _delay + static_cast<float>(number) * _duration / static_cast<float>(_count);
}

void ParticleSystem::Draw(DrawList& list) {
  if (!_isPlaying || _count <= 0) return;
  const float time = static_cast<float>(_framesPlayed) * kFrameTime;

  std::int64_t number = 0;
  if (_loop) {
    // Skips whole cycles in which even the longest-lived particle is gone. With no delay, duration
    // 2, longest lifetime 1 and count 4, time 7.5 gives 3.25, so drawing starts at number 12, born
    // at 6.
    const float cyclesOver = std::max((time - _delay - _lifetime.y) / _duration, 0.0f);
    number = static_cast<std::int64_t>(cyclesOver) * _count;
  }
  // Births never go backwards as numbers rise, so the first unborn particle ends the loop.
  for (; (_loop || number < _count) && BirthOf(number) <= time; ++number) {
    DrawParticle(list, Dice(_seed, number), time - BirthOf(number));
  }
}

void ParticleSystem::DrawParticle(DrawList& list, Dice dice, float age) const {
  const float lifeShare = age / dice.Within(_lifetime);
  const Sprite* sprite = dice.OneOf(_sprites);
  if (lifeShare >= 1 || !sprite) return;

  // How long it would have needed without drag to come as far as it has.
  const float travel = _drag > 0 ? (1 - std::exp(-_drag * age)) / _drag : age;
  // The distance fallen per unit of gravity. Drag holds it back: at age 1 it is 0.5 without drag,
  // but about 0.28 with a drag of 2.
  const float fall = _drag > 0 ? (age - travel) / _drag : age * age / 2;
  const float direction = dice.SpreadOver(_direction);
  float distance = dice.Within(_radius);
  distance += dice.Within(_speed) * travel;
  // Flattening squeezes only the outward motion, turning a circle into an ellipse. Drift goes by
  // plain age, so drag does not slow it.
  const Vec2 position =
      HeadingOf(direction) * Vec2(1, _flatten) * distance + _drift * age - Vec2(0, _gravity * fall);

  float angle = dice.Within(_rotation) + (_faceOutward ? direction : 0);
  angle += dice.Within(_spin) * age;
  const Vec2 across = HeadingOf(angle);
  // Dividing by the sprite's width makes the size the drawn width, and the height keeps the
  // sprite's proportions.
  const float scale = dice.Within(_size) * SampleCurve(_sizeCurve, lifeShare) / sprite->Size().x;
  // The cosine of the tumble angle shortens the height: nothing is left at 90 degrees, and beyond
  // that the sprite shows upside down.
  const float edgeOn = HeadingOf(dice.Within(_tumble) * age).x;
  const Affine placement{across * scale, Vec2(-across.y, across.x) * scale * edgeOn, position};

  const Color tint = dice.OneOf(_colors) * Color{}.WithAlpha(SampleCurve(_alphaCurve, lifeShare));
  list.AddSprite(*sprite, GetNode().World() * placement, sprite->bounds, tint);
}

}  // namespace qb
