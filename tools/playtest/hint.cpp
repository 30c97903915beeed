#include "playtest/hint.h"

#include "engine/render/font.h"
#include "engine/render/painter.h"
#include "playtest/solution.h"

namespace fb::playtest {
namespace {

/// The part of the canvas that a hint shows: the play area and the prompt.
constexpr Rect kShown{-360, -540, 720, 1020};
constexpr float kPixelsPerUnit = kHintPixels.x / kShown.width;
constexpr size_t kMostPanels = 4;
constexpr size_t kMostMarks = 14;
constexpr float kBadgeRadius = 27;

struct Panel {
  Sprite scene;
  size_t firstGesture = 0, endGesture = SIZE_MAX;
};

/// A gesture in canvas units, with the taps that repeat it.
struct Mark {
  Polygon path;
  bool held = false;
  int repeats = 1;

  bool isTap() const { return path.size() == 1; }
};

std::vector<Mark> ToMarks(std::span<const Gesture> gestures) {
  std::vector<Mark> marks;
  for (const Gesture& gesture : gestures) {
    Mark mark{{gesture.front() * kCanvasPerWorld}, gesture.size() > Time::kFrameRate / 3};
    for (Vec2 point : gesture) {
      if (distance(point * kCanvasPerWorld, mark.path.back()) > 10)
        mark.path.push_back(point * kCanvasPerWorld);
    }
    if (mark.isTap() && !marks.empty() && marks.back().isTap() &&
        distance(marks.back().path[0], mark.path[0]) < 30) {
      ++marks.back().repeats;
    } else if (marks.size() < kMostMarks) {
      marks.push_back(mark);
    } else {
      break;
    }
  }
  return marks;
}

class HintPainter {
 public:
  HintPainter(Assets& assets, DrawList& list)
      : assets_(assets),
        painter_(list, kHintPixels, kPixelsPerUnit),
        ink_(Named("ink")),
        accent_(Named("grape")) {
    Box(Rect::Around({0, 0}, kShown.size() + 4.f), 0, Named("cream"));
  }

  void DrawPanel(const Panel& panel, const std::vector<Mark>& marks, size_t index, size_t count) {
    // Several panels stand in two rows; an odd one out is centred.
    const float scale = count == 1 ? 1 : 0.485f;
    const float column = count == 1 || (index + 1 == count && index % 2 == 0) ? 0 : index % 2 - 0.5f;
    const float row = count <= 2 ? 0 : 0.5f - index / 2;
    painter_.matrix = painter_.canvasMatrix *
                      Compose(Vec2(column, row) * kShown.size() * 0.51f, 0, Vec2(scale)) *
                      Compose(-kShown.center());
    size_ = count == 1 ? 1 : 1.5f;
    painter_.PushClip(kShown);
    painter_.DrawSprite(panel.scene, Rect::Around({0, 0}, kReferenceCanvas));
    for (const Mark& mark : marks) DrawStroke(mark);
    std::vector<Vec2> badges;
    for (const Mark& mark : marks) DrawBadge(mark, marks.size() > 1 || count > 1 ? ++number_ : 0, badges);
    painter_.PopClip();
  }

  void DrawRule(const std::string& rule) {
    painter_.matrix = painter_.canvasMatrix;
    size_ = 1;
    const float width = assets_.font().Measure(rule, 42).x;
    const Vec2 place{0, kShown.height / 2 - 52};  // over the prompt
    Box(Rect::Around(place, {kShown.width - 20, 84}), 28, ink_);
    Write(rule, place, 42 * std::min(1.f, (kShown.width - 60) / width), kWhite);
  }

 private:
  Color Named(const char* name) const { return *assets_.palette().Find(name); }

  void Box(const Rect& rect, float radius, Color color) {
    painter_.FillPolygon(RoundedRect(rect, radius, 1), color);
  }
  void Disc(Vec2 center, float radius, Color color) {
    Box(Rect::Around(center, Vec2(2 * radius * size_)), 1000, color);
  }

  void Write(const std::string& text, Vec2 center, float size, Color color) {
    const float pixelsPerUnit = painter_.PixelsPerUnit();
    const auto& line = lines_.emplace_back(assets_.font().Line(text, size * size_ * pixelsPerUnit));
    const Sprite sprite{line, line->size() / pixelsPerUnit};
    painter_.DrawSprite(sprite, Rect::Around(center, sprite.size), color);
  }

  void DrawStroke(const Mark& mark) {
    const Polygon& path = mark.path;
    if (mark.isTap()) {
      const Polygon ring = Ellipse(Rect::Around(path[0], Vec2(84 * size_)), 1);
      painter_.StrokePolygon(ring, 13 * size_, kWhite);
      return painter_.StrokePolygon(Ellipse(Rect::Around(path[0], Vec2(78 * size_)), 1), 7 * size_, accent_);
    }
    const Vec2 tip = path.back(),
               back = Normalized(path[path.size() - std::min<size_t>(path.size(), 3)] - tip);
    const Polygon head = {tip + Rotated(back, 32) * (40 * size_), tip,
                          tip + Rotated(back, -32) * (40 * size_)};
    for (const auto& [width, color] : {std::pair(18.f, kWhite), {10.f, accent_}}) {
      for (const Polygon* line : {&path, &head}) painter_.DrawLine(*line, width * size_, color, color);
    }
  }

  void DrawBadge(const Mark& mark, int number, std::vector<Vec2>& taken) {
    Vec2 place = mark.path[0] + (mark.isTap() ? Vec2(-34, 34) * size_ : Vec2(0));
    const auto covers = [&](Vec2 other) { return distance(place, other) < 1.6f * kBadgeRadius * size_; };
    while (std::ranges::any_of(taken, covers)) place.y -= 1.7f * kBadgeRadius * size_;
    taken.push_back(place);

    if (number > 0) {
      Disc(place, kBadgeRadius, kWhite);
      Disc(place, kBadgeRadius - 4, accent_);
      Write(std::to_string(number), place, 30, kWhite);
    } else {
      const Sprite hand{assets_.FindPicture("backhand-index-pointing-up"), {130, 130}};
      painter_.DrawSprite(hand, Rect::Around(mark.path[0] + Vec2(16, -56), hand.size));
    }
    if (!mark.isTap() || (!mark.held && mark.repeats == 1)) return;
    const std::string note = mark.held ? "hold" : "× " + std::to_string(mark.repeats);
    const Vec2 beside = mark.path[0] + Vec2(mark.path[0].x > 200 ? -104 : 104, 10) * size_;
    Box(Rect::Around(beside, Vec2(104, 52) * size_), 1000, ink_);
    Write(note, beside, 32, kWhite);
  }

  Assets& assets_;
  Painter painter_;
  Color ink_, accent_;
  float size_ = 1;  ///< of the marks; larger on small panels
  int number_ = 0;
  std::vector<std::shared_ptr<const Picture>> lines_;  ///< the draw list only points at them
};

}  // namespace

Bitmap DrawHint(Assets& assets, const Level& level, Photographer& photographer) {
  const Solution solution(assets, level);
  Stage stage(assets);
  Player player(stage);
  std::vector<Panel> panels;
  const auto endHint = [&] {
    panels.back().endGesture = std::min(panels.back().endGesture, player.gestures().size());
  };
  const auto panel = [&] {
    if (!panels.empty()) endHint();
    if (!panels.empty() && panels.back().endGesture == panels.back().firstGesture) panels.pop_back();
    if (panels.size() == kMostPanels) throw Stuck("a hint has room for four panels");
    panels.push_back(
        {{Picture::FromBitmap(photographer.Shoot(stage.scene(), kPixelsPerUnit)), kReferenceCanvas},
         player.gestures().size() - player.pressing()});
  };

  stage.StartLevel(level);
  solution.Play(player, {panel, endHint});
  endHint();

  DrawList list;
  HintPainter painter(assets, list);
  for (size_t i = 0; i < panels.size(); ++i) {
    const auto gestures =
        std::span(player.gestures()).first(panels[i].endGesture).subspan(panels[i].firstGesture);
    painter.DrawPanel(panels[i], ToMarks(gestures), i, panels.size());
  }
  if (!solution.rule().empty()) painter.DrawRule(solution.rule());
  return photographer.Develop(list);
}

}  // namespace fb::playtest
