#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/event.h"
#include "engine/render/renderer.h"

namespace fb {

class Input;
class Scene;

/// The window and what comes in through it. The play surface keeps the shape it has at the start; in a
/// window of another shape it is scaled and letterboxed.
class Window {
 public:
  /// Minimised (false) or restored (true).
  Event<bool> onForegroundChange;

  /// Without a size, one that fits the display. Throws if there is no display.
  Window(const std::string& title, std::optional<Vec2i> size);
  /// Draws without a display, for Renderer::Capture.
  static Window Offscreen() { return Window(); }
  ~Window();

  /// The size of the play surface at the start: the window's, cut to a shape from 9:21 to 3:4.
  Vec2i surfaceSize() const { return surfaceSize_; }
  Renderer& renderer() const { return *renderer_; }
  void SetIcon(const Picture& picture);

  /// Steps the scene sixty times a second and shows it, until the window is closed.
  void Run(Scene& scene);

 private:
  Window();
  void Open(const std::string& title, Vec2i size, unsigned flags);

  /// False once the window has been closed.
  bool PumpEvents(Input& input);
  /// The play surface as it is now shown, in the window's pixels.
  Vec2i ShownSize() const;
  /// From fractions of the window, y down, to a screen point of the play surface.
  Vec2 ToSurface(Vec2 fraction) const;
  int FingerId(int64_t deviceFinger, bool lifted);

  SDL_Window* window_ = nullptr;
  std::unique_ptr<Renderer> renderer_;
  Vec2i surfaceSize_{0};
  bool minimised_ = false;
  std::vector<std::optional<int64_t>> fingers_;  ///< the device's number for each of our ids from 1 on
};

/// The largest size within `size` whose shape a play surface may have.
Vec2i FitPlaySurface(Vec2i size);

}  // namespace fb
