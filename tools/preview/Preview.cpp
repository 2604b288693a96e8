/*
 * Renders one document of the built content into a PNG through an offscreen renderer. Construction
 * starts a platform and an engine and hangs a camera on the scene's root; set-up then instantiates
 * the subject, switches nodes, starts animations and steps the engine. The photograph comes last,
 * since it shows whatever state those steps left in the shared scene.
 */
#include "tools/preview/Preview.h"

#include <set>

#include "engine/Engine.h"
#include "engine/animation/Animator.h"
#include "engine/assets/AssetLoader.h"
#include "engine/base/Errors.h"
#include "engine/base/Log.h"
#include "engine/render/Camera.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/Scene.h"
#include "platform/BarePlatform.h"
#include "platform/graphics/OffscreenRenderer.h"
#include "platform/graphics/Png.h"

namespace qb {
namespace {

// A scene with a camera and nothing else.
class Studio {
 public:
  explicit Studio(const PreviewOptions& options)
      : _options(options),
        _platform(options.assetsDir),
        _engine(_platform.Bundle(), 1),
        _camera(Scene::Instance()->Root().AddChild("PreviewCamera").AddComponent<Camera>()) {}

  void SetUp();
  Bitmap Photograph();

 private:
  Node& MakeSubject();
  static std::vector<Node*> FindAll(Node& top, const std::string& name);
  static void PlayState(Node& subject, const std::string& request);

  // Held by reference, so the options must outlive the studio. The members start in this order, as
  // the engine takes its bundle from the platform.
  const PreviewOptions& _options;
  BarePlatform _platform;
  OffscreenRenderer _renderer;
  Engine _engine;
  Camera& _camera;
};

void Studio::SetUp() {
  const std::optional<Color> background = Color::Parse(_options.background);
  if (!background) throw FatalError(_options.background + " is not a colour");
  _camera.backgroundColor = *background;

  Node& subject = MakeSubject();
  for (const std::string& name : _options.shown) {
    for (Node* node : FindAll(subject, name)) node->SetActive(true);
  }
  // Hiding follows showing, so a node named in both lists ends up inactive. The top node is
  // switched on after that, so even hiding * leaves it active.
  for (const std::string& name : _options.hidden) {
    for (Node* node : FindAll(subject, name)) node->SetActive(false);
  }
  subject.SetActive(true);
  for (const std::string& request : _options.states) PlayState(subject, request);
  for (int i = 0; i < _options.frames; ++i) _engine.Step();
}

Node& Studio::MakeSubject() {
  std::set<std::string> unknown;
  // Both instantiations share the set, so a component name is warned about once however often it
  // occurs.
  const InstantiateOptions tolerant{.onUnknownComponent = [&](const Element& component) {
    if (unknown.insert(component.name).second) Log::Warning("leaving out " + component.name);
  }};

  Node* parent = &Scene::Instance()->Root();
  if (_options.isOnCanvas) {
    AssetLoader::Instance()->Provide("Templates/PreviewCanvas.xml", "<Node><Canvas/></Node>");
    parent = Instantiate("Templates/PreviewCanvas", *parent, tolerant);
  }
  Node* subject = Instantiate(_options.address, *parent, tolerant);
  if (!subject) throw FatalError("there is nothing at " + _options.address);
  return *subject;
}

// Walks breadth first over a list that grows as it is read, by index because push_back may move
// the storage. The top node can match too.
std::vector<Node*> Studio::FindAll(Node& top, const std::string& name) {
  std::vector<Node*> nodes{&top};
  for (size_t i = 0; i < nodes.size(); ++i) {
    for (const auto& child : nodes[i]->Children()) nodes.push_back(child.get());
  }
  std::erase_if(nodes, [&](const Node* node) { return name != "*" && node->name != name; });
  if (nodes.empty()) Log::Warning("there is no node " + name);
  return nodes;
}

// Door:Open plays Open on the nodes named Door; Idle, without a colon, plays on whatever has an
// Animator.
void Studio::PlayState(Node& subject, const std::string& request) {
  const size_t colon = request.find(':');
  const bool namesNode = colon != std::string::npos;
  for (Node* node : FindAll(subject, namesNode ? request.substr(0, colon) : "*")) {
    if (Animator* animator = node->GetComponent<Animator>()) {
      animator->Play(namesNode ? request.substr(colon + 1) : request);
    }
  }
}

// The engine draws one screen at a time, so a picture of another size is pieced together.
Bitmap Studio::Photograph() {
  Bitmap picture(_options.imageSize[0], _options.imageSize[1]);
  const Vec2 size(picture.width, picture.height);
  // With a camera size of 5 and a picture 1000 pixels high, a pixel covers 2 * 5 / 1000 = 0.01
  // units. The camera is then sized for one screen, not for the picture, so that tiles keep this
  // scale.
  const float unitsPerPixel =
      _options.cameraSize > 0 ? 2 * _options.cameraSize / size.y : 1 / kPixelsPerUnit;
  _camera.orthographicSize = kScreenSize.y / 2 * unitsPerPixel;

  const glm::ivec2 screen = kScreenSize;
  for (int top = 0; top < picture.height; top += screen.y) {
    for (int left = 0; left < picture.width; left += screen.x) {
      // The way from the picture's middle to the tile's, in pixels, with y flipped because rows
      // run down. In a picture two screens wide, the tiles lie half a screen to either side.
      const Vec2 fromMiddle = (Vec2(left, top) + (kScreenSize - size) / 2.0f) * Vec2(1, -1);
      _camera.GetNode().SetPosition(Vec2(_options.at[0], _options.at[1]) +
                                    fromMiddle * unitsPerPixel);
      _engine.Draw(_renderer);
      const Bitmap piece = _renderer.ReadPixels();
      // The last tiles may reach beyond the right and bottom edges; what overhangs is dropped.
      for (int y = 0; y < std::min(piece.height, picture.height - top); ++y) {
        for (int x = 0; x < std::min(piece.width, picture.width - left); ++x) {
          picture.At(left + x, top + y) = piece.At(x, y);
        }
      }
    }
  }
  return picture;
}

}  // namespace

void Preview(const PreviewOptions& options) {
  Studio studio(options);
  studio.SetUp();
  SavePng(studio.Photograph(), options.file);
}

}  // namespace qb
