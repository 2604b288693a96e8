#pragma once

#include <string>

namespace qb {

class Clock;
class Device;
class Fonts;
class KeyValueStore;
class MainQueue;
class Settings;
class Vibrator;

// All that the engine needs from outside; each part outlives it. Sound and pictures are optional:
// an AudioDevice is used if one exists, and a renderer is handed to Engine::Draw.
struct Platform {
  std::string assetsDir;
  Clock& clock;
  Device& device;
  Vibrator& vibrator;
  Settings& settings;
  MainQueue& mainQueue;
  KeyValueStore& store;
  Fonts& fonts;
};

}  // namespace qb
