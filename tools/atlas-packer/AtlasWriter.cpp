/*
 * Renders each drawing once, packs the pictures onto pages and records in an XML index where each
 * sprite landed. WriteAtlas drives the work: it calls FillPage until no rectangle waits, sizes
 * each page with BlankPageFor, pastes the pictures and has DescribeSprite note their places. A
 * rectangle's id is the position of its drawing in the input, which ties a packed place back to
 * its picture and drawing.
 */
#include "tools/atlas-packer/AtlasWriter.h"

#include <fmt/format.h>
#include <stb_rect_pack.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <sstream>

#include "engine/base/Errors.h"
#include "engine/base/Files.h"
#include "engine/base/PixelFile.h"
#include "tools/atlas-packer/Picture.h"

namespace qb {
namespace {

constexpr int kPageSize = 2048;
constexpr int kBorder = 2;

// Takes the rectangles that fit on one page out of `waiting`.
std::vector<stbrp_rect> FillPage(std::vector<stbrp_rect>& waiting) {
  // With one node for each pixel column, stb_rect_pack need not round widths up to coarser steps.
  std::vector<stbrp_node> nodes(kPageSize);
  stbrp_context context;
  stbrp_init_target(&context, kPageSize, kPageSize, nodes.data(), kPageSize);
  stbrp_pack_rects(&context, waiting.data(), static_cast<int>(waiting.size()));

  const auto isPacked = [](const stbrp_rect& rect) { return rect.was_packed != 0; };
  std::vector<stbrp_rect> placed;
  std::ranges::copy_if(waiting, std::back_inserter(placed), isPacked);
  std::erase_if(waiting, isPacked);
  return placed;
}

// The page is cropped to the edges in use, so it can be smaller than 2048 by 2048.
Picture BlankPageFor(const std::vector<stbrp_rect>& placed) {
  int width = 0;
  int height = 0;
  for (const stbrp_rect& rect : placed) {
    width = std::max(width, rect.x + rect.w);
    height = std::max(height, rect.y + rect.h);
  }
  return {width, height};
}

void DescribeSprite(pugi::xml_node sprite, const Drawing& drawing, const stbrp_rect& rect) {
  const int w = rect.w - 2 * kBorder;
  const int h = rect.h - 2 * kBorder;
  const auto [x, y, width, height] = drawing.viewBox;
  // Rendering rounds sizes up to whole pixels, so the real scale comes from the finished picture:
  // 33 art pixels at 1.5 become 50 pixels, a scale of about 1.515.
  const double scaleX = w / width;
  const double scaleY = h / height;
  sprite.append_attribute("name") = drawing.name.c_str();
  sprite.append_attribute("x") = rect.x + kBorder;
  sprite.append_attribute("y") = rect.y + kBorder;
  sprite.append_attribute("w") = w;
  sprite.append_attribute("h") = h;
  // Subtracting from 0 avoids a negative zero, which would be written as -0. With x = -10 and a
  // scale of 1.5 the pivot is 15.
  sprite.append_attribute("pivotX") = fmt::format("{:g}", 0 - x * scaleX).c_str();
  sprite.append_attribute("pivotY") = fmt::format("{:g}", 0 - y * scaleY).c_str();
  if (!drawing.slice) return;

  const auto [left, top, right, bottom] = *drawing.slice;
  sprite.append_attribute("slice") =
      fmt::format("{} {} {} {}", std::lround(left * scaleX), std::lround(top * scaleY),
                  std::lround(right * scaleX), std::lround(bottom * scaleY))
          .c_str();
}

}  // namespace

void WriteAtlas(const std::vector<Drawing>& drawings, double scale, const std::string& indexPath) {
  std::vector<Picture> pictures;
  std::vector<stbrp_rect> waiting;
  for (const Drawing& drawing : drawings) {
    const double longestSide = std::max(drawing.viewBox[2], drawing.viewBox[3]);
    // The page loop relies on this check to end: what passes fits an empty page with its border.
    // At scale 1.5 a side of 1362 gives 2043 and passes, while 1363 gives 2044.5 and is refused.
    if (longestSide * scale > kPageSize - 2 * kBorder) {
      throw ContentError(drawing.file, drawing.line, drawing.name + " is larger than a page");
    }
    const Picture& picture = pictures.emplace_back(Picture::Render(drawing, scale));
    waiting.push_back({.id = static_cast<int>(waiting.size()),
                       .w = picture.Width() + 2 * kBorder,
                       .h = picture.Height() + 2 * kBorder});
  }

  const std::filesystem::path index(indexPath);
  pugi::xml_document document;
  pugi::xml_node atlas = document.append_child("Atlas");
  atlas.append_attribute("scale") = scale;
  for (int number = 0; !waiting.empty(); ++number) {
    const std::vector<stbrp_rect> placed = FillPage(waiting);
    // For out/Ui.xml the first page is listed as Ui_0.pixels, without its folder.
    const std::string file = fmt::format("{}_{}.pixels", index.stem().string(), number);
    Picture pixels = BlankPageFor(placed);
    pugi::xml_node page = atlas.append_child("Page");
    page.append_attribute("file") = file.c_str();
    page.append_attribute("width") = pixels.Width();
    page.append_attribute("height") = pixels.Height();
    for (const stbrp_rect& rect : placed) {
      pixels.PasteExtruded(pictures[rect.id], rect.x + kBorder, rect.y + kBorder, kBorder);
      DescribeSprite(page.append_child("Sprite"), drawings[rect.id], rect);
    }
    SavePixelFile(pixels.ToBitmap(), (index.parent_path() / file).string());
  }

  std::ostringstream text;
  document.save(text, "  ");
  WriteFile(indexPath, text.str());
}

}  // namespace qb
