#include "engine/audio/AudioClip.h"

#include "engine/assets/AssetLoader.h"
#include "engine/base/Bytes.h"
#include "engine/base/Log.h"

namespace qb {
namespace {

std::uint32_t WordAt(std::string_view bytes, std::size_t offset) {
  return offset < bytes.size() ? FromLittleEndian(bytes.substr(offset, 4)) : 0;
}

// A WAV file is a 12-byte header and then chunks, each a name, a size and an even number of bytes.
std::string_view FindWavChunk(std::string_view wav, std::string_view name) {
  for (std::size_t offset = 12; offset + 8 <= wav.size();) {
    const std::size_t size = WordAt(wav, offset + 4);
    if (wav.substr(offset, 4) == name) return wav.substr(offset + 8, size);
    offset += 8 + size + size % 2;
  }
  return {};
}

double WavLength(std::string_view wav) {
  const double bytesPerSecond = WordAt(FindWavChunk(wav, "fmt "), 8);
  return bytesPerSecond > 0 ? FindWavChunk(wav, "data").size() / bytesPerSecond : 0;
}

}  // namespace

std::shared_ptr<const AudioClip> AudioClip::Load(const std::string& address) {
  std::string wav = AssetLoader::Instance()->ReadBytes(address + ".wav").value_or("");
  const double length = WavLength(wav);
  if (length == 0) {
    Log::Missing("clip", address);
    return nullptr;
  }
  return std::make_shared<const AudioClip>(address, std::move(wav), length);
}

}  // namespace qb
