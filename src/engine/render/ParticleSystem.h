#pragma once

#include <cstdint>
#include <vector>

#include "engine/base/Color.h"
#include "engine/base/Math.h"
#include "engine/render/Drawable.h"
#include "engine/render/Sprite.h"

namespace qb {

// Throws small sprites from its node, in the node's own units: world units, or pixels on a canvas.
// Where a particle is follows from its number and its age alone, so nothing is simulated while
// nothing is drawn, and the game's Random is left alone.
class ParticleSystem : public Drawable {
 public:
  void ReadFields(Fields& fields) override;
  void OnEnable() override;
  void OnDisable() override { _isPlaying = false; }
  void Update() override;
  void Draw(DrawList& list) override;

  // These three take in the active systems below this one. Play starts from the beginning.
  void Play();
  void Stop();
  bool IsPlaying() const;

 private:
  class Dice;

  void Restart();
  float BirthOf(std::int64_t number) const;
  void DrawParticle(DrawList& list, Dice dice, float age) const;

  // A Vec2 holds the ends of a range from which each particle takes a value; a curve is a list of
  // values spread evenly over a particle's life. docs/components/drawing.md explains each.
  std::vector<const Sprite*> _sprites;
  std::vector<Color> _colors{Color{}};
  int _count = 0;
  float _delay = 0;
  float _duration = 0;
  bool _loop = false;
  bool _playOnEnable = true;
  Vec2 _lifetime{1};

  Vec2 _direction{0, 360};
  Vec2 _radius{0};
  Vec2 _speed{0};
  float _flatten = 1;
  Vec2 _drift{0};
  float _drag = 0;
  float _gravity = 0;

  Vec2 _size{1};
  Vec2 _rotation{0};
  Vec2 _spin{0};
  Vec2 _tumble{0};
  bool _faceOutward = false;
  std::vector<float> _sizeCurve{1};
  std::vector<float> _alphaCurve{1};

  bool _isPlaying = false;
  std::int64_t _framesPlayed = 0;
  std::uint64_t _seed = 0;
};

}  // namespace qb
