#include "engine/audio/AudioClip.h"

#include <fmt/format.h>

#include <algorithm>
#include <fstream>

#include "engine/assets/AssetLoader.h"
#include "engine/base/Bytes.h"
#include "engine/base/Log.h"

namespace qb {
namespace {

// A WAV file is a 12-byte header and then chunks, each a name, a size and an even number of bytes.
// Only the chunks' beginnings are read, since a piece of music is many megabytes.
double WavLength(const std::string& path) {
  std::ifstream file(path, std::ios::binary | std::ios::ate);
  const std::streamoff fileSize = file.tellg();
  const auto fourBytesAt = [&](std::streamoff offset) {
    std::string bytes(4, '\0');
    file.seekg(offset).read(bytes.data(), std::ssize(bytes));
    return bytes;
  };

  double bytesPerSecond = 0;
  for (std::streamoff body = 20; body <= fileSize;) {
    const std::string name = fourBytesAt(body - 8);
    const auto size = static_cast<std::streamoff>(FromLittleEndian(fourBytesAt(body - 4)));
    if (name == "fmt ")
      bytesPerSecond = static_cast<double>(FromLittleEndian(fourBytesAt(body + 8)));
    if (name == "data" && bytesPerSecond > 0) {
      return static_cast<double>(std::min(size, fileSize - body)) / bytesPerSecond;
    }
    body += size + size % 2 + 8;
  }
  return 0;
}

}  // namespace

std::shared_ptr<const AudioClip> AudioClip::Load(const std::string& address) {
  std::string path = AssetLoader::Instance()->PathOf(address + ".wav");
  const double length = WavLength(path);
  if (length == 0) {
    Log::Warning(fmt::format("cannot read {}; it stays silent", path));
    Log::Missing("clip", address);
    return nullptr;
  }
  return std::make_shared<const AudioClip>(address, std::move(path), length);
}

}  // namespace qb
