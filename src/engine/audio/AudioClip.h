#pragma once

#include <memory>
#include <string>

namespace qb {

// A sound from the assets, which stays in its WAV file until a device plays it.
struct AudioClip {
  // "Audio/Name" is the file Audio/Name.wav. Null, and noted as missing, when there is no such
  // file or it holds no sound.
  static std::shared_ptr<const AudioClip> Load(const std::string& address);

  std::string address;
  std::string path;
  double length = 0;  // seconds
};

}  // namespace qb
