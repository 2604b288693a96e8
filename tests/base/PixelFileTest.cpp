/*
 * Saves a small picture, loads it back, and then feeds the loader broken variants of the same
 * file.
 */
#include <gtest/gtest.h>

#include "engine/base/Errors.h"
#include "engine/base/Files.h"
#include "engine/base/PixelFile.h"
#include "tools/support/ScratchFolder.h"

namespace qb {
namespace {

TEST(PixelFileTest, KeepsAPictureAndRefusesADamagedOne) {
  const ScratchFolder folder;
  const std::string path = folder / "page";
  EXPECT_THROW(LoadPixelFile(path), FatalError);

  Bitmap picture(3, 2);
  picture.At(2, 1) = {1, 2, 3, 4};
  SavePixelFile(picture, path);
  const Bitmap loaded = LoadPixelFile(path);
  EXPECT_EQ(loaded.width, 3);
  EXPECT_EQ(loaded.pixels, picture.pixels);

  const std::string whole = ReadFile(path).value();
  // Two texts are cut short; the other three keep the full length but change the leading bytes, so
  // checking for a short file is not enough.
  for (const std::string& damaged :
       {whole.substr(0, 5), whole.substr(0, whole.size() - 1), "\2" + whole.substr(1),
        "\4" + whole.substr(1), "\xFF\xFF\xFF\xFF" + whole.substr(4)}) {
    WriteFile(path, damaged);
    EXPECT_THROW(LoadPixelFile(path), FatalError);
  }
}

}  // namespace
}  // namespace qb
