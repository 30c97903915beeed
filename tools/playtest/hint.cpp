/*
 * Draws a picture hint for a level by playing its solution. During play, callbacks open a panel,
 * which photographs the scene at that moment, or end one early, and so cut the player's gestures
 * into a range for each panel. Once play is over the gestures become marks, each panel gets a
 * frame, and the painter puts photographs, strokes, badges and notes into one draw list that the
 * photographer develops.
 */
#include "playtest/hint.h"

#include "engine/render/font.h"
#include "engine/render/mask.h"
#include "engine/render/painter.h"
#include "playtest/solution.h"

namespace fb::playtest {
namespace {

/// The part of the canvas that a hint shows: the play area and the prompt.
constexpr Rect kShown{-360, -540, 720, 1020};
// Wider and higher than what is shown, so that a panel in a broad cell has scenery to fill it.
constexpr Rect kPhotographed{-480, -640, 960, 1280};
constexpr float kPixelsPerUnit = kHintPixels.x / kShown.width;
constexpr size_t kMostPanels = 4;
constexpr float kBadgeRadius = 27;
/// The lower edge of the prompt (widgets/prompt): a panel shows the whole prompt or none of it.
constexpr float kPromptBottom = 400;

/// A gesture in canvas units, with the taps that repeat it.
struct Mark {
  Polygon path;
  bool held = false;
  int repeats = 1;

  bool isTap() const { return path.size() == 1; }
};

struct Panel {
  Sprite scene;
  // Indices into the player's gestures, with the end exclusive. SIZE_MAX means that the panel is
  // still open.
  size_t firstGesture = 0, endGesture = SIZE_MAX;
  std::vector<Mark> marks;
};

/// Where a panel goes on the hint, and what of the scene it shows there.
struct Frame {
  Rect cell, crop;
};

/// The whole width of the scene, and as much of its height as the marks need and the cell has room for.
Frame FrameIn(const Rect& cell, const Panel& panel) {
  Polygon points;
  for (const Mark& mark : panel.marks) points.insert(points.end(), mark.path.begin(), mark.path.end());
  const Rect action = points.empty() ? kShown : BoundsOf(points).Grown({0, 90});
  // At least 700, and at least what the cell's shape asks for at full width, but never more than
  // is shown. With two panels and no rule each cell is 710 by 500: 720 * 500 / 710 is about 507,
  // so 700 wins, and the width of 994 is clamped to 960.
  const float height =
      std::min(kShown.height, std::max({action.height, 700.f, kShown.width * cell.height / cell.width}));
  const Vec2 size{std::clamp(height * cell.width / cell.height, kShown.width, kPhotographed.width), height};
  float y = Clamp(action.center().y, {kShown.y + height / 2, kShown.max().y - height / 2});
  // An upper edge between 400 and 480 would cut the prompt, so the crop moves down: with a height
  // of 700 and y at 100 the edge is at 450, and y becomes 50. The crop stops at the bottom of the
  // shown area.
  if (const float top = y + height / 2; top > kPromptBottom && top < kShown.max().y)
    y = std::max(kShown.y + height / 2, y - (top - kPromptBottom));
  const Vec2 fit = cell.size() / size;
  // The cell shrinks to the shape of the crop, so one scale fits both axes.
  return {Rect::Around(cell.center(), size * std::min(fit.x, fit.y)), Rect::Around({0, y}, size)};
}

/// One panel fills the hint, two stand one above the other, and more go in two rows.
Frame FrameOf(const Panel& panel, size_t index, size_t count, float headroom) {
  if (count == 1) return {Rect::Around({0, 0}, kShown.size()), kShown};
  const Vec2 size = (kShown.size() - Vec2(0, headroom)) / Vec2(count == 2 ? 1 : 2, 2);
  const size_t perRow = count == 2 ? 1 : 2;
  // The third of three panels is centred in the lower row.
  const bool aloneInRow = perRow == 1 || (index + 1 == count && index % 2 == 0);
  const Vec2 place{aloneInRow ? 0 : index % 2 - 0.5f, 0.5f - index / perRow};
  return FrameIn(Rect::Around(place * size - Vec2(0, headroom / 2), size - 10.f), panel);
}

std::vector<Mark> ToMarks(std::span<const Gesture> gestures, size_t most) {
  std::vector<Mark> marks;
  for (const Gesture& gesture : gestures) {
    Mark mark{{gesture.front() * kCanvasPerWorld}, gesture.size() > Time::kFrameRate / 3};
    for (Vec2 point : gesture) {
      // Points within 10 units of the last kept one are dropped, so a finger that trembles still
      // makes a tap.
      if (distance(point * kCanvasPerWorld, mark.path.back()) > 10)
        mark.path.push_back(point * kCanvasPerWorld);
    }
    // A tap within 30 units of the tap mark before it only raises the count, even when the marks
    // are full. A new mark over the limit ends the loop: with a limit of one, taps at A, A and B
    // give A twice.
    if (mark.isTap() && !marks.empty() && marks.back().isTap() &&
        distance(marks.back().path[0], mark.path[0]) < 30) {
      ++marks.back().repeats;
    } else if (marks.size() < most) {
      marks.push_back(mark);
    } else {
      break;
    }
  }
  return marks;
}

float SharedArea(const Rect& a, const Rect& b) {
  // Each side is held at zero, since two negative ones would multiply to a positive area.
  return std::max(0.f, std::min(a.max().x, b.max().x) - std::max(a.x, b.x)) *
         std::max(0.f, std::min(a.max().y, b.max().y) - std::max(a.y, b.y));
}

/// The box beside a tap that covers least of what is `taken` and stays best within `crop`.
Rect RoomForNote(Vec2 tap, float scale, const std::vector<Rect>& taken, const Rect& crop) {
  // Below comes first, where a note cannot be taken for that of a neighbour in a row.
  constexpr Vec2 kOffsets[] = {{0, -72}, {98, 0}, {-98, -22}, {0, 90}, {72, -72}, {-72, -72}, {72, 72}};
  const auto boxAt = [&](Vec2 offset) { return Rect::Around(tap + offset * scale, Vec2(104, 52) * scale); };
  const auto spoiled = [&](Vec2 offset) {
    const Rect box = boxAt(offset);
    float area = box.width * box.height - SharedArea(box, crop);
    for (const Rect& other : taken) area += SharedArea(box, other);
    // Rounding makes nearly equal scores tie, and min takes the first of a tie, so the order of
    // kOffsets decides.
    return std::round(area);
  };
  return boxAt(std::ranges::min(kOffsets, {}, spoiled));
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

  void DrawPanel(const Panel& panel, const Frame& frame, bool alone) {
    const float scale = frame.cell.width / frame.crop.width;
    painter_.matrix =
        painter_.canvasMatrix * Compose(frame.cell.center(), 0, Vec2(scale)) * Compose(-frame.crop.center());
    // Marks shrink only by the root of the scale: at 0.25 size_ is 2, so they are drawn at half
    // size.
    size_ = 1 / std::sqrt(scale);
    painter_.PushClip(frame.crop);
    painter_.DrawSprite(panel.scene, kPhotographed);
    // All strokes come before the first badge, so no line runs over a number.
    for (const Mark& mark : panel.marks) DrawStroke(mark);
    std::vector<Vec2> badges;
    for (const Mark& mark : panel.marks)
      DrawBadge(mark, alone && panel.marks.size() == 1 ? 0 : ++number_, badges);
    DrawNotes(panel.marks, badges, frame.crop);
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
    // The line is set at its size in pixels and then measured back into units, so the picture is
    // not scaled again.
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
    // The direction comes from the third last point, or the first of a shorter path, so the last
    // short piece alone does not turn the arrowhead.
    const Vec2 tip = path.back(),
               back = Normalized(path[path.size() - std::min<size_t>(path.size(), 3)] - tip);
    const Polygon head = {tip + Rotated(back, 32) * (40 * size_), tip,
                          tip + Rotated(back, -32) * (40 * size_)};
    // White goes under both path and head before either gets its colour, so that no white cuts
    // across the accent.
    for (const auto& [width, color] : {std::pair(18.f, kWhite), {10.f, accent_}}) {
      for (const Polygon* line : {&path, &head}) painter_.DrawLine(*line, width * size_, color, color);
    }
  }

  void DrawBadge(const Mark& mark, int number, std::vector<Vec2>& taken) {
    Vec2 place = mark.path[0] + (mark.isTap() ? Vec2(-34, 34) * size_ : Vec2(0));
    // A step down of 1.7 radii clears a badge that is less than 1.6 away, and the check then
    // repeats against all of them.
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
      taken.push_back(mark.path[0] + Vec2(0, -72));  // keeps a note off the hand
    }
  }

  /// Writes "hold" or "× N" by each tap that needs it, clear of the rings, the badges and the other notes.
  void DrawNotes(const std::vector<Mark>& marks, const std::vector<Vec2>& badges, const Rect& crop) {
    std::vector<Rect> taken;
    for (const Mark& mark : marks) taken.push_back(Rect::Around(mark.path[0], Vec2(84 * size_)));
    for (Vec2 badge : badges) taken.push_back(Rect::Around(badge, Vec2(2 * kBadgeRadius * size_)));
    for (const Mark& mark : marks) {
      if (!mark.isTap() || (!mark.held && mark.repeats == 1)) continue;
      // Each note joins taken, so the next one keeps off it.
      const Rect box = taken.emplace_back(RoomForNote(mark.path[0], size_, taken, crop));
      Box(box, 1000, ink_);
      Write(mark.held ? "hold" : "× " + std::to_string(mark.repeats), box.center(), 32, kWhite);
    }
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
  Stage stage(assets, {.size = kPhotographed.size()});
  Player player(stage);
  std::vector<Panel> panels;
  const auto endHint = [&] {
    // The earliest end stands: a later call cannot extend a panel.
    panels.back().endGesture = std::min(panels.back().endGesture, player.gestures().size());
  };
  const auto panel = [&] {
    if (!panels.empty()) endHint();
    // A panel without gestures is dropped before the count, so it takes up none of the four
    // places.
    if (!panels.empty() && panels.back().endGesture == panels.back().firstGesture) panels.pop_back();
    if (panels.size() == kMostPanels) throw Stuck("a hint has room for four panels");
    // With a finger down, the gesture under way is the last in the list. It starts the new panel
    // and also still belongs to the old one.
    panels.push_back(
        {{Picture::FromBitmap(photographer.Shoot(stage.scene(), kPixelsPerUnit)), kPhotographed.size()},
         player.gestures().size() - player.pressing()});
  };

  stage.StartLevel(level);
  for (Object* root : stage.scene().root().children()) {  // only the level belongs on the picture
    if (root != &player.level().root()) root->Add<CanvasGroup>().alpha = 0;
  }
  solution.Play(player, {panel, endHint});
  endHint();

  DrawList list;
  HintPainter painter(assets, list);
  for (size_t i = 0; i < panels.size(); ++i) {
    const auto gestures =
        std::span(player.gestures()).first(panels[i].endGesture).subspan(panels[i].firstGesture);
    panels[i].marks = ToMarks(gestures, solution.mostMarks());
    const Frame frame = FrameOf(panels[i], i, panels.size(), solution.rule().empty() ? 0 : 100);
    painter.DrawPanel(panels[i], frame, panels.size() == 1);
  }
  if (!solution.rule().empty()) painter.DrawRule(solution.rule());
  // The painter must still exist here, because the list points at its lines.
  return photographer.Develop(list);
}

}  // namespace fb::playtest
