// Packs sheets of SVG drawings into an atlas for the game, or lays them out for looking at.

#include <fmt/format.h>

#include <CLI/CLI.hpp>
#include <algorithm>
#include <optional>

#include "engine/base/Errors.h"
#include "tools/atlas-packer/AtlasWriter.h"
#include "tools/atlas-packer/ContactSheet.h"
#include "tools/atlas-packer/Picture.h"
#include "tools/atlas-packer/Sheet.h"

namespace qb {
namespace {

std::vector<Drawing> ReadDrawings(const std::vector<std::string>& files,
                                  const std::string& commonFile) {
  // The common sheet is declared outside the loop because each sheet keeps a pointer to it. It
  // gets no common sheet of its own.
  std::optional<Sheet> common;
  if (!commonFile.empty()) common.emplace(commonFile, nullptr);

  std::vector<Drawing> drawings;
  for (const std::string& file : files) {
    for (Drawing& drawing : Sheet(file, common ? &*common : nullptr).Drawings()) {
      // A sheet compares ids only within its own file, so names shared between files are caught
      // here. The message gives the place of the first one.
      const auto twin = std::ranges::find(drawings, drawing.name, &Drawing::name);
      if (twin != drawings.end()) {
        throw ContentError(
            drawing.file, drawing.line,
            fmt::format("'{}' is already drawn at {}:{}", twin->name, twin->file, twin->line));
      }
      drawings.push_back(std::move(drawing));
    }
  }
  return drawings;
}

void WriteIcon(const Drawing& drawing, const std::string& path) {
  constexpr double kIconSize = 256;
  // The scale makes the width 256 and lets the height follow: a viewBox of 64 by 32 gets scale 4
  // and an icon of 256 by 128.
  Picture::Render(drawing, kIconSize / drawing.viewBox[2]).SavePng(path);
}

}  // namespace
}  // namespace qb

// The handler covers the whole body, so an exception from reading, rendering or writing prints its
// message and makes the exit code 1.
int main(int argc, char** argv) try {
  std::vector<std::string> files;
  std::string common;
  std::string index;
  std::string contactSheet;
  std::string icon;
  double scale = 1.5;

  CLI::App app("Packs sheets of SVG drawings into an atlas.");
  app.add_option("sheets", files, "The SVG files of the atlas")->required();
  app.add_option("--common", common, "The sheet of styles and definitions that all may use");
  app.add_option("--out", index, "Write the atlas index here, and the pages beside it");
  app.add_option("--sheet", contactSheet, "Write a labelled contact sheet to this PNG");
  app.add_option("--icon", icon, "Write the first drawing to this PNG, as a desktop icon");
  app.add_option("--scale", scale, "Pixels to an art pixel")->check(CLI::Range(0.1, 16.0));
  // This macro returns from main by itself when the options are wrong or help was asked for.
  CLI11_PARSE(app, argc, argv);

  // All sheets are read and checked before any output is written, so a mistake in the last sheet
  // leaves existing files untouched.
  const std::vector<qb::Drawing> drawings = qb::ReadDrawings(files, common);
  if (!index.empty()) qb::WriteAtlas(drawings, scale, index);
  if (!contactSheet.empty()) qb::WriteContactSheet(drawings, scale, contactSheet);
  // Sheets without symbols give an empty list, which has no first drawing to take.
  if (!icon.empty() && !drawings.empty()) qb::WriteIcon(drawings.front(), icon);
} catch (const std::exception& error) {
  fmt::print(stderr, "{}\n", error.what());
  return 1;
}
