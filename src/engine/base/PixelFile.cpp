/*
 * Packs a bitmap into a short header and one compressed frame, and unpacks it again. Both
 * directions share the layout of the header, so a change to one needs the same change in the
 * other. Loading checks the sides before it allocates and the byte count after it decompresses.
 */
#include "engine/base/PixelFile.h"

#include <zstd.h>

#include "engine/base/Bytes.h"
#include "engine/base/Errors.h"
#include "engine/base/Files.h"

namespace qb {
namespace {

constexpr std::size_t kSideBytes = 4;
constexpr std::uint32_t kLongestSide = 8192;
constexpr int kCompressionLevel = 9;

size_t ByteCount(const Bitmap& bitmap) { return bitmap.pixels.size() * sizeof(Pixel); }

}  // namespace

Bitmap LoadPixelFile(const std::string& path) {
  const std::optional<std::string> file = ReadFile(path);
  if (!file) throw FatalError("cannot read " + path);

  const std::string_view bytes = *file;
  if (bytes.size() > 2 * kSideBytes) {
    const std::uint32_t width = FromLittleEndian(bytes.substr(0, kSideBytes));
    const std::uint32_t height = FromLittleEndian(bytes.substr(kSideBytes, kSideBytes));
    const std::string_view frame = bytes.substr(2 * kSideBytes);
    // Has to come before the bitmap is made: a damaged header could otherwise ask for an enormous
    // allocation, or overflow the casts to int.
    if (width <= kLongestSide && height <= kLongestSide) {
      Bitmap bitmap(static_cast<int>(width), static_cast<int>(height));
      const size_t size = ByteCount(bitmap);
      // An error comes back as a huge size_t, so this one comparison turns away broken frames as
      // well as short ones.
      if (ZSTD_decompress(bitmap.pixels.data(), size, frame.data(), frame.size()) == size) {
        return bitmap;
      }
    }
  }
  throw FatalError("cannot read " + path + ": it is damaged");
}

void SavePixelFile(const Bitmap& bitmap, const std::string& path) {
  // The bound covers the worst case; only the first `size` bytes of the buffer are written out.
  std::string frame(ZSTD_compressBound(ByteCount(bitmap)), '\0');
  const size_t size = ZSTD_compress(frame.data(), frame.size(), bitmap.pixels.data(),
                                    ByteCount(bitmap), kCompressionLevel);
  if (ZSTD_isError(size)) throw FatalError("cannot encode " + path);

  std::string file;
  AppendLittleEndian(file, bitmap.width, kSideBytes);
  AppendLittleEndian(file, bitmap.height, kSideBytes);
  WriteFile(path, file.append(frame, 0, size));
}

}  // namespace qb
