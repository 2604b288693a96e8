#pragma once

#include <string_view>

#include "engine/json/Json.h"

namespace qb {

class Driver;

// Carries out one line of the protocol in docs/drive.md. A bad command is answered with a failure;
// only what ends the game is thrown.
Json Answer(Driver& driver, std::string_view line);

Json Failure(std::string_view error);

}  // namespace qb
