#pragma once

#include <string>
#include <vector>

#include "platform/Options.h"

namespace qb {

struct PreviewOptions {
  std::string address;
  std::string file;
  std::string assetsDir = Options::DefaultAssetsDir();
  std::vector<float> at{0, 0};
  // Half the height in view, in world units; 0 shows the art at its own size.
  float cameraSize = 0;
  std::vector<int> imageSize{750, 1334};
  std::string background = "#8FBF7F";
  int frames = 1;
  bool isOnCanvas = false;
  std::vector<std::string> states;
  std::vector<std::string> shown;
  std::vector<std::string> hidden;
};

// Draws one document into a PNG file, with the components of the engine and the core alone: the
// game's own would want a whole game around them. Throws FatalError when that fails.
void Preview(const PreviewOptions& options);

}  // namespace qb
