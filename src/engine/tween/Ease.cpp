/*
 * Turns a share of the time into a share of the way. Most curves are written once, in the form
 * that starts slowly, and Out and InOut mirror them into the other forms; elastic and bounce are
 * written directly as they end. Eased picks the curve and pins both ends itself.
 */
#include "engine/tween/Ease.h"

#include <cmath>
#include <numbers>

namespace qb {
namespace {

constexpr float kHalfTurn = std::numbers::pi_v<float>;

float Sine(float t) { return 1 - std::cos(t * kHalfTurn / 2); }
float Quad(float t) { return t * t; }
float Cubic(float t) { return t * t * t; }

float Back(float t) {
  constexpr float kOvershoot = 1.70158f;  // a tenth of the way
  return t * t * ((kOvershoot + 1) * t - kOvershoot);
}

float ElasticOut(float t) {
  // At 0 the sine is -1, which cancels the 1. At 1 the curve is still about 0.0005 off, which
  // Eased hides by answering 1 itself.
  return 1 + std::exp2(-10 * t) * std::sin((10 * t - 0.75f) * 2 * kHalfTurn / 3);
}

// A fall, and three hops that are each a quarter as high as the last.
float BounceOut(float t) {
  // In this unit the fall lasts 1 and the hops 1, 0.5 and 0.25, together 2.75.
  const float time = t * 2.75f;
  if (time < 1) return Quad(time);
  if (time < 2) return Quad(time - 1.5f) + 0.75f;
  if (time < 2.5f) return Quad(time - 2.25f) + 0.9375f;
  return Quad(time - 2.625f) + 0.984375f;
}

using Curve = float (*)(float);

float Out(Curve in, float t) { return 1 - in(1 - t); }
// For Quad at 0.75 this gives 1 - Quad(0.5) / 2 = 0.875.
float InOut(Curve in, float t) { return t < 0.5f ? in(2 * t) / 2 : 1 - in(2 - 2 * t) / 2; }

}  // namespace

float Eased(Ease ease, float time) {
  if (time <= 0) return 0;
  // Step makes its jump here, since the switch answers 0 for it.
  if (time >= 1) return 1;

  switch (ease) {
    case Ease::Linear: break;
    case Ease::Step: return 0;
    case Ease::InSine: return Sine(time);
    case Ease::OutSine: return Out(Sine, time);
    case Ease::InOutSine: return InOut(Sine, time);
    case Ease::InQuad: return Quad(time);
    case Ease::Unset:
    case Ease::OutQuad: return Out(Quad, time);
    case Ease::InOutQuad: return InOut(Quad, time);
    case Ease::InCubic: return Cubic(time);
    case Ease::OutCubic: return Out(Cubic, time);
    case Ease::InOutCubic: return InOut(Cubic, time);
    case Ease::InBack: return Back(time);
    case Ease::OutBack: return Out(Back, time);
    case Ease::OutElastic: return ElasticOut(time);
    case Ease::OutBounce: return BounceOut(time);
  }
  return time;
}

}  // namespace qb
