/*
 * Opens the SDL window, runs the scene at a fixed rate and feeds it input. Each turn of Run reads
 * the waiting events, steps the scene as often as the clock asks, draws once and sleeps until the
 * next step is due. The play surface gets its size when the window opens; afterwards ShownSize
 * scales it to the window, and ToSurface takes pointer positions back through the same scaling.
 */
#include "engine/window.h"

#include <chrono>
#include <cstdlib>
#include <stdexcept>
#include <thread>
#include <vector>

#include <SDL.h>
#include <fmt/format.h>

#include "engine/render/draw_scene.h"
#include "engine/scene/input.h"
#include "engine/scene/scene.h"

namespace fb {
namespace {

constexpr int kMouseFinger = 0;
/// After a longer stall the game slows down rather than jumping ahead.
constexpr int kMaxStepsPerFrame = 5;

void StartVideo() {
  // PumpEvents handles mouse and touch alike, so a touch that also came as a mouse event would
  // count twice.
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
  // The click that brings the window to the front also reaches the game.
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
  SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
    throw std::runtime_error(std::string("There is no display to play on: ") + SDL_GetError());
  }
}

// The rectangle's first values serve when SDL cannot tell the bounds. Counting in sixteenths keeps
// the shape at exactly 9:16: a height of 768 gives 691 / 16 = 43 and so 387 x 688, unless the
// reference canvas is lower.
Vec2i DefaultSize() {
  SDL_Rect display{0, 0, 1366, 768};
  SDL_GetDisplayUsableBounds(0, &display);
  const int sixteenths = std::min<int>(kReferenceCanvas.y, display.h * 0.9f) / 16;
  return Vec2i(9, 16) * sixteenths;
}

/// Why no driver that shows something could start.
std::string NoDisplay() {
  std::vector<std::string> named;
  for (const char* variable : {"DISPLAY", "WAYLAND_DISPLAY"}) {
    const char* display = std::getenv(variable);
    if (display && *display) named.push_back(fmt::format("\"{}\" ({})", display, variable));
  }
  if (named.empty()) return "There is no display to play on: set DISPLAY or WAYLAND_DISPLAY";
  if (named.size() == 1) return fmt::format("The display {} could not be opened", named[0]);
  return fmt::format("Neither the display {} nor {} could be opened", named[0], named[1]);
}

}  // namespace

// Keeps the shape between 3:4 and 9:21 by cutting the side that is too long. 1600 x 900 becomes
// 675 x 900, and 900 x 2400 becomes 900 x 2100.
Vec2i FitPlaySurface(Vec2i size) {
  return {std::min(size.x, size.y * 3 / 4), std::min(size.y, size.x * 21 / 9)};
}

Window::Window(const std::string& title, std::optional<Vec2i> size) {
  // SDL tries Wayland too, and without a login session Wayland's library prints a complaint of its own.
  // It needs the folder only to find its display, so the stand-in is not left for programs that we start.
  const bool standIn = !std::getenv("XDG_RUNTIME_DIR");
  if (standIn) setenv("XDG_RUNTIME_DIR", "/", /*overwrite=*/0);
  StartVideo();
  if (standIn) unsetenv("XDG_RUNTIME_DIR");
  // Left to choose, SDL falls back on a driver that shows nothing.
  const std::string driver = SDL_GetCurrentVideoDriver();
  // A silent driver is accepted when it was asked for by the hint.
  if ((driver == "offscreen" || driver == "dummy") && !SDL_GetHint(SDL_HINT_VIDEODRIVER)) {
    throw std::runtime_error(NoDisplay());
  }
  Open(title, size.value_or(DefaultSize()), SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
}

// A small hidden window that needs no display. The override priority lets the offscreen driver win
// even over one named in the environment.
Window::Window() {
  SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  StartVideo();
  Open("", {48, 64}, SDL_WINDOW_HIDDEN);
}

Window::~Window() {
  // The renderer draws into the window, so it has to go first, and the video system last.
  renderer_.reset();
  SDL_DestroyWindow(window_);
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

void Window::Open(const std::string& title, Vec2i size, unsigned flags) {
  window_ = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y,
                             flags | SDL_WINDOW_OPENGL);
  if (!window_) throw std::runtime_error(std::string("Cannot open a window: ") + SDL_GetError());
  renderer_ = std::make_unique<Renderer>(window_, !(flags & SDL_WINDOW_HIDDEN));
  surfaceSize_ = FitPlaySurface(renderer_->outputSize());
}

void Window::SetIcon(const Picture& picture) {
  Bitmap icon = picture.Rasterise(picture.RasterSize(64));
  // The surface borrows the bitmap's pixels, so `icon` must outlive it. SDL keeps its own copy of
  // the icon, which is why the surface can be freed at once.
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(icon.rgba.data(), icon.size.x, icon.size.y, 32,
                                                            4 * icon.size.x, SDL_PIXELFORMAT_RGBA32);
  SDL_SetWindowIcon(window_, surface);
  SDL_FreeSurface(surface);
}

void Window::Run(Scene& scene) {
  using Clock = std::chrono::steady_clock;
  constexpr auto kStep = std::chrono::nanoseconds(std::chrono::seconds(1)) / Time::kFrameRate;
  DrawList list;
  for (Clock::time_point due = Clock::now(); PumpEvents(scene.input());) {
    if (minimised_) {
      // Given null, SDL leaves the event in the queue for PumpEvents. Setting `due` to now
      // afterwards keeps the time spent minimised from being caught up.
      SDL_WaitEvent(nullptr);
      due = Clock::now();
      continue;
    }
    const Clock::time_point now = Clock::now();
    // Lets `due` lie at most four steps back; time lost before that is dropped.
    due = std::max(due, now - (kMaxStepsPerFrame - 1) * kStep);
    // Half a step of slack keeps a 60 Hz display from getting now no step and now two.
    do {
      // Runs at least once for each picture drawn, even if the loop comes round a little early.
      scene.Step();
      due += kStep;
    } while (due + kStep / 2 <= now);
    DrawScene(scene, ShownSize(), list);
    renderer_->Present(list);
    std::this_thread::sleep_until(due);
  }
}

bool Window::PumpEvents(Input& input) {
  Vec2i points{1};
  SDL_GetWindowSize(window_, &points.x, &points.y);
  // Mouse positions are in window points, which can differ from pixels on a dense display.
  // Dividing by the window's size gives the fractions that touches already come in; the half takes
  // the middle of a point.
  const auto mouseAt = [&](int x, int y) { return ToSurface((Vec2(x, y) + 0.5f) / Vec2(points)); };

  for (SDL_Event event; SDL_PollEvent(&event);) {
    const SDL_TouchFingerEvent& finger = event.tfinger;
    switch (event.type) {
      case SDL_QUIT:
        return false;
      case SDL_MOUSEBUTTONDOWN:
        if (event.button.button == SDL_BUTTON_LEFT)
          input.Press(kMouseFinger, mouseAt(event.button.x, event.button.y));
        break;
      case SDL_MOUSEMOTION:
        // Passed on whether or not a button is down.
        input.Move(kMouseFinger, mouseAt(event.motion.x, event.motion.y));
        break;
      case SDL_MOUSEBUTTONUP:
        if (event.button.button == SDL_BUTTON_LEFT)
          input.Release(kMouseFinger, mouseAt(event.button.x, event.button.y));
        break;
      case SDL_FINGERDOWN:
        input.Press(FingerId(finger.fingerId, false), ToSurface({finger.x, finger.y}));
        break;
      case SDL_FINGERMOTION:
        input.Move(FingerId(finger.fingerId, false), ToSurface({finger.x, finger.y}));
        break;
      case SDL_FINGERUP:
        input.Release(FingerId(finger.fingerId, true), ToSurface({finger.x, finger.y}));
        break;
      case SDL_KEYDOWN:
        // Keys without a character, such as the arrows, have far larger codes in SDL and are left
        // out, as are repeats of a held key.
        if (!event.key.repeat && event.key.keysym.sym < 128) input.PressKey(event.key.keysym.sym);
        break;
      case SDL_WINDOWEVENT:
        // Compares the window's state instead of the kind of event, so listeners hear only real
        // changes.
        if (const bool minimised = SDL_GetWindowFlags(window_) & SDL_WINDOW_MINIMIZED;
            minimised != minimised_) {
          minimised_ = minimised;
          onForegroundChange.Raise(!minimised);
        }
        break;
    }
  }
  return true;
}

// The largest size of the surface's shape that fits the output. A surface of 675 x 900 in 1350 x
// 1200 has room for 2 and 1.33 times, so it is shown at 900 x 1200. The minimum of 1 keeps
// ToSurface from dividing by zero.
Vec2i Window::ShownSize() const {
  const Vec2 room = Vec2(renderer_->outputSize()) / Vec2(surfaceSize_);
  return glm::max(Vec2i(glm::round(Vec2(surfaceSize_) * std::min(room.x, room.y))), 1);
}

Vec2 Window::ToSurface(Vec2 fraction) const {
  // Measured from the middle, where the surface is centred, and with y turned to point up. In that
  // example a fraction of (0.25, 0.5) is 337.5 pixels left of the middle, which is 0.125 of the
  // shown width.
  const Vec2 fromMiddle = Vec2(fraction.x - 0.5f, 0.5f - fraction.y) * Vec2(renderer_->outputSize());
  // A mouse can be dragged out of the window; a finger cannot leave the glass, and levels rely on that.
  return glm::clamp(fromMiddle / Vec2(ShownSize()) + 0.5f, 0.f, 1.f) * Vec2(surfaceSize_);
}

// Gives device fingers small numbers from 1 up, as 0 is the mouse. A lifted finger frees its slot:
// if finger 1 lifts while 2 stays down, the next to come is 1 again and 2 keeps its number.
int Window::FingerId(int64_t deviceFinger, bool lifted) {
  auto slot = std::ranges::find(fingers_, std::optional(deviceFinger));
  if (slot == fingers_.end()) slot = std::ranges::find(fingers_, std::optional<int64_t>());
  // No slot is free, so an empty one is added at the end and filled below.
  if (slot == fingers_.end()) slot = fingers_.emplace(slot);
  *slot = lifted ? std::nullopt : std::optional(deviceFinger);
  return kMouseFinger + 1 + (slot - fingers_.begin());
}

}  // namespace fb
