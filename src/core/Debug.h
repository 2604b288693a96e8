#pragma once

namespace qb {

// What kind of build this is. Messages for developers go to Log.
struct Debug {
  // Switches on the developer aids.
#ifdef QUILLBOX_DEBUG
  static constexpr bool isDebugBuild = true;
#else
  static constexpr bool isDebugBuild = false;
#endif

  // Throws std::logic_error unless the condition holds.
  static void Assert(bool condition);
};

}  // namespace qb
