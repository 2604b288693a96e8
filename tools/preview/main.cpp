/*
 * Turns the command line into options for a single call of qb::Preview; whatever is not given
 * keeps the default of PreviewOptions. A standard exception becomes a line on stderr and exit
 * status 1.
 */
#include <fmt/format.h>

#include <CLI/CLI.hpp>

#include "tools/preview/Preview.h"

int main(int argc, char** argv) try {
  CLI::App app("Draws a template, popup or stage of Quillbox into a picture.");
  qb::PreviewOptions options;
  app.add_option("address", options.address, "Such as Stages/Stage01")->required();
  app.add_option("file", options.file, "The PNG file to write")->required();
  app.add_option("--assets", options.assetsDir, "The built content");
  // Exactly two values, since Photograph reads at[0] and at[1].
  app.add_option("--at", options.at, "The world point in the middle of the picture")->expected(2);
  app.add_option("--size", options.cameraSize, "Half the height in view, in world units");
  app.add_option("--image", options.imageSize, "Width and height in pixels")
      ->expected(2)
      ->check(CLI::Range(1, 8192));
  app.add_option("--background", options.background, "A colour")->capture_default_str();
  app.add_option("--frames", options.frames, "How many frames to run first")->capture_default_str();
  app.add_flag("--canvas", options.isOnCanvas, "Puts it on a canvas, as a popup or widget needs");
  // One value per use, so --state may be repeated but does not swallow a positional argument that
  // follows.
  app.add_option("--state", options.states, "STATE for every animator, or NODE:STATE for one")
      ->allow_extra_args(false);
  app.add_option("--show", options.shown, "Activates the nodes of that name; * is all of them")
      ->allow_extra_args(false);
  app.add_option("--hide", options.hidden, "Deactivates the nodes of that name")
      ->allow_extra_args(false);
  // Returns from main by itself, for --help as well as for a bad argument.
  CLI11_PARSE(app, argc, argv);

  qb::Preview(options);
} catch (const std::exception& error) {
  fmt::print(stderr, "quillbox-preview: {}\n", error.what());
  return 1;
}
