/*
 * Makes a false condition throw, whatever isDebugBuild says.
 */
#include "core/Debug.h"

#include <stdexcept>

namespace qb {

void Debug::Assert(bool condition) {
  if (!condition) throw std::logic_error("an assertion failed");
}

}  // namespace qb
