#pragma once

#include <functional>
#include <vector>

#include "platform/graphics/OffscreenRenderer.h"

namespace qb {

// Draws off screen, and can record what a picture asks of SDL, to hand it just that again.
class MeasuringRenderer : public OffscreenRenderer {
 public:
  using OffscreenRenderer::OffscreenRenderer;

  // Drawing goes on behind the caller's back; these four wait until the picture is done.
  void Finish() const;
  void DrawGame();
  void RecordGame();
  void Replay() const;

  // Of the recorded picture.
  int BatchCount() const { return _batchCount; }
  double Overdraw() const { return _pixelsDrawn / (_pictureSize.x * _pictureSize.y); }

  Vec2 BeginFrame(Color background, float resolution) override;
  Vec2 RestoreResolution() override;
  void SetClip(const std::optional<Rect>& clip) override;
  void DrawQuads(Texture* texture, Blend blend, std::span<const Vertex> vertices) override;

 private:
  // Makes a call, and keeps it while a picture is recorded.
  template <class Call>
  auto Pass(Call call) {
    if (_isRecording) _calls.emplace_back(call);
    return call();
  }

  bool _isRecording = false;
  std::vector<std::function<void()>> _calls;
  Vec2 _pictureSize{1};
  int _batchCount = 0;
  double _pixelsDrawn = 0;
};

}  // namespace qb
