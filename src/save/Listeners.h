#pragma once

#include <type_traits>

#include "engine/base/Event.h"

namespace qb {

// Calls a handler as an Event would, for a new listener that wants the current value at once.
template <class Owner, class Handler, class... Args>
void CallListener(Owner* owner, Handler handler, const Args&... args) {
  if constexpr (std::is_member_function_pointer_v<Handler>) {
    (owner->*handler)(args...);
  } else {
    handler(args...);
  }
}

}  // namespace qb
