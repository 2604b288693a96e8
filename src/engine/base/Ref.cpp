/*
 * Keeps the liveness flag in a counted heap state, made on first request, which can outlast the
 * object it describes.
 */
#include "engine/base/Ref.h"

#include <stdexcept>

namespace qb {

void Lifeline::Release() {
  if (--_state->holders == 0) delete _state;
}

const Lifeline& Tracked::GetLifeline() const {
  // The single initial holder is this object's own _lifeline.
  if (!_lifeline._state) _lifeline._state = new Lifeline::State;
  return _lifeline;
}

void Tracked::Expire() {
  if (_lifeline._state) _lifeline._state->isAlive = false;
}

void ThrowEmptyRef() { throw std::logic_error("an empty handle was used"); }

}  // namespace qb
