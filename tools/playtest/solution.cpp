/*
 * Turns a level's solution.yaml into a list of steps and plays them on a running game. The
 * constructor parses each step into a closure; objects are kept by name and looked up only when
 * the step runs, so that it finds them where they have moved to. Play, PlayUntilHandOver and
 * PlayAfterHandOver all go through Run, which plays a range of steps under a check on each frame
 * and turns what goes wrong into a Stuck that names the step.
 */
#include "playtest/solution.h"

#include <fmt/format.h>

#include "runtime/base_item_controller.h"

namespace fb::playtest {
namespace {

constexpr float kLongestPlay = 110;  ///< seconds; an ad break would come soon after
constexpr float kPauseBetweenGestures = 0.25f;

/// An object's middle, written as its name, or as [name, x, y] for a point that many canvas units from there.
struct Spot {
  std::string name;
  Vec2 offset{0};

  explicit operator bool() const { return !name.empty(); }
  Vec2 In(const Player& player) const { return player.At(name) + offset / kCanvasPerWorld; }
};

void Read(const Node& node, Spot& spot, Reader& reader) {
  if (node.isScalar()) return fb::Read(node, spot.name, reader);
  if (node.AsList().size() != 3) node.Fail("expected a name, or [name, x, y]");
  fb::Read(node.items[0], spot.name, reader);
  fb::Read(node.items[1], spot.offset.x, reader);
  fb::Read(node.items[2], spot.offset.y, reader);
}

/// Moves the finger that is down: through `via`, over `rub`, round `around`, to `to`, on by `by`; then it
/// rests.
struct MoveStep {
  std::vector<Spot> via;
  std::vector<std::string> rub;  ///< zigzags over each of these rectangles
  float spacing = 60;            ///< between two strokes of that
  int times = 1;                 ///< for `via` and `rub`
  Spot around;
  float degrees = 0;
  Spot to;
  Vec2 by{0};
  /// What is to reach the places instead of the finger: a part of the thing being dragged.
  std::string tip;
  float speed = Player::kEasySpeed;
  float hold = 0.05f;

  // Speed and spacing are divisors further down, so zero must not get through.
  void Validate(Checker& check) const { check.Positive(speed, spacing, times); }
  RECORD(via, rub, spacing, times, around, degrees, to, by, tip, speed, hold)

  void Run(Player& player) const {
    // The via and rub moves are repeated together, as one round; the circle, to and by then follow
    // once.
    for (int i = 0; i < times; ++i) {
      for (const Spot& spot : via) Reach(player, spot.In(player));
      for (const std::string& name : rub) Rub(player, player.Find(name));
    }
    if (around) Circle(player);
    if (to) Reach(player, to.In(player));
    if (by != Vec2(0)) player.Glide(player.fingerPosition() + by / kCanvasPerWorld, speed);
    player.Wait(hold);
  }

  void Reach(Player& player, Vec2 point) const {
    // Twice with a tip, since a tool turns and grows as it is picked up.
    for (int pass = 0; pass < (tip.empty() ? 1 : 2); ++pass) {
      // Aims so that the tip, not the finger, lands on the point: a finger at (1, 1) with its tip
      // at (1, 3) goes to (4, 1) to bring the tip to (4, 3). The second pass measures that offset
      // afresh.
      player.Glide(point + (tip.empty() ? Vec2(0) : player.fingerPosition() - player.At(tip)), speed);
    }
  }

  void Rub(Player& player, const Object& area) const {
    const Rect rect = area.rect();
    const Matrix toWorld = area.matrix();
    // A height of 150 at a spacing of 60 makes 3 strokes, at 5/6, 1/2 and 1/6 of the height. Every
    // other stroke runs backwards, so that each begins on the side where the last one ended.
    const int strokes = std::max(1.f, std::ceil(rect.height / spacing));
    for (int i = 0; i < strokes; ++i) {
      for (int end : {i % 2, 1 - i % 2})
        Reach(player, Apply(toWorld, rect.At({end, 1 - (i + 0.5f) / strokes})));
    }
  }

  void Circle(Player& player) const {
    // The finger's distance from the center as the circle begins is the radius.
    const Vec2 center = around.In(player), arm = player.fingerPosition() - center;
    const float way = glm::radians(std::abs(degrees)) * length(arm) * kCanvasPerWorld;
    // 360 degrees at a radius of 100 canvas units is a way of about 628, which at a speed of 314
    // makes two seconds' worth of moves. The sign of degrees is dropped for the length only; it
    // still sets the direction.
    const int frames = std::max(1.f, std::ceil(way / speed * Time::kFrameRate));
    for (int i = 1; i <= frames; ++i) player.Move(center + Rotated(arm, degrees * i / frames));
  }
};

struct DragStep : MoveStep {
  Spot from;

  void Validate(Checker& check) const {
    MoveStep::Validate(check);
    check.Set(from);
  }
  // Written out by hand so that the inherited fields are listed along with from.
  template <class List>
  void ListFields(List& list) {
    MoveStep::ListFields(list);
    list.Add("from", from);
  }
};

struct TapStep {
  // Must stay the first member: the short form of a tap initialises a TapStep from a Spot alone.
  Spot on;
  int times = 1;
  float seconds = 0.05f;  ///< that the finger stays down
  float gap = kPauseBetweenGestures;

  void Validate(Checker& check) const { check.Set(on); }
  RECORD(on, times, seconds, gap)
};

/// Holds once everything that it names does.
struct UntilStep {
  std::string shown, hidden, solved;
  std::optional<std::array<std::string, 2>> near;
  float within = 20;  ///< canvas units
  float seconds = 20;

  RECORD(shown, hidden, solved, near, within, seconds)

  bool Holds(const Player& player) const {
    // A condition left empty counts as met, so a step that names nothing holds at once.
    return (shown.empty() || player.Find(shown).active()) &&
           (hidden.empty() || !player.Find(hidden).active()) &&
           (solved.empty() || player.Find<BaseItemController>(solved).isCheck) &&
           (!near || distance(player.At((*near)[0]), player.At((*near)[1])) * kCanvasPerWorld <= within);
  }
};

using Action = std::function<void(Player&)>;

template <class T>
T Parse(const Node& node, Reader& reader) {
  T value{};
  Read(node, value, reader);
  return value;
}

Action ParseAction(const Node& node, Reader& reader) {
  const std::string& verb = node.key;
  // Both words make the same step; how long the finger stays down comes from seconds alone.
  if (verb == "tap" || verb == "hold") {
    const TapStep tap = node.isMap() ? Parse<TapStep>(node, reader) : TapStep{Parse<Spot>(node, reader)};
    return [tap](Player& player) {
      for (int i = 0; i < tap.times && !player.won(); ++i) {
        player.Hold(tap.on.In(player), tap.seconds);
        player.Wait(tap.gap);
      }
    };
  }
  if (verb == "drag") {
    return [drag = Parse<DragStep>(node, reader)](Player& player) {
      player.Press(drag.from.In(player));
      drag.Run(player);
      player.Release();
      player.Wait(kPauseBetweenGestures);
    };
  }
  // Leaves the finger down for later move steps, until a release step or the end of Run lifts it.
  if (verb == "press")
    return [spot = Parse<Spot>(node, reader)](Player& player) { player.Press(spot.In(player)); };
  if (verb == "move") return [move = Parse<MoveStep>(node, reader)](Player& player) { move.Run(player); };
  if (verb == "wait") return [seconds = Parse<float>(node, reader)](Player& player) { player.Wait(seconds); };
  if (verb == "until") {
    return [until = Parse<UntilStep>(node, reader)](Player& player) {
      // A win ends the wait too, since what the step waits for may not come about any more once
      // the level is won.
      player.WaitUntil([&] { return player.won() || until.Holds(player); }, "that", until.seconds);
    };
  }
  if (verb != "play") node.Fail("unknown step");
  if (!Strategies().contains(node.AsScalar())) node.Fail("there is no strategy \"" + node.text + "\"");
  return Strategies().at(node.text);
}

}  // namespace

Solution::Solution(Assets& assets, const Level& level) {
  Faults faults;
  Reader reader(assets, faults);
  const Node& document = assets.Document(level.folder + "/solution.yaml");
  for (const Node& item : document.AsList()) {
    const auto add = [&](auto run, bool handsOver = false) {
      steps_.push_back({fmt::format("{}:{}", *item.file, item.line), run, handsOver});
    };
    if (item.text == "release") {
      add([](Player& player, const HintMarks&) { player.Release(); });
    } else if (item.text == "panel") {
      add([](Player&, const HintMarks& marks) { Call(marks.panel); });
    } else if (item.text == "endHint") {
      add([](Player&, const HintMarks& marks) { Call(marks.endHint); });
    } else if (!item.isMap() || item.items.size() != 1) {
      item.Fail("expected one step");
    } else if (const Node* rule = item.Find("rule")) {
      // A rule or marks entry only sets a field and adds no step.
      rule_ = rule->AsScalar();
    } else if (const Node* marks = item.Find("marks")) {
      Read(*marks, mostMarks_, reader);
    } else {
      add([action = ParseAction(item.items[0], reader)](Player& player, const HintMarks&) { action(player); },
          item.items[0].key == "play");
    }
  }
  if (steps_.empty() && faults.empty()) document.Fail("the solution has no steps");
  if (!faults.empty()) throw Fault(fmt::format("{}", fmt::join(faults, "\n")));
}

void Solution::Play(Player& player, const HintMarks& marks) const {
  Run(player, marks, 0, steps_.size(), true);
}

/// Where that `play:` step stands among the steps, or nowhere.
std::optional<size_t> Solution::HandOver(int which) const {
  for (size_t i = 0; i < steps_.size(); ++i) {
    // The count goes down at play steps alone. For tap, play, drag, play and a which of 1, index 1
    // lowers it to 0 and index 3 is returned.
    if (steps_[i].handsOver && which-- == 0) return i;
  }
  return std::nullopt;
}

void Solution::PlayUntilHandOver(Player& player, int which) const {
  if (const std::optional<size_t> step = HandOver(which)) Run(player, {}, 0, *step, true);
}

void Solution::PlayAfterHandOver(Player& player, int which) const {
  // If the play step was the last one, the range is empty and Run just waits for the win.
  if (const std::optional<size_t> step = HandOver(which)) Run(player, {}, *step + 1, steps_.size(), false);
}

void Solution::Run(Player& player, const HintMarks& marks, size_t first, size_t end,
                   bool fromTheStart) const {
  Stage& stage = player.stage();
  const double start = stage.scene().time().realNow;
  const size_t earlierGestures = player.gestures().size();  // on the screens that led here
  // Kept so that both ways out can put it back: the function set below refers to locals of this
  // call and must not outlive it.
  const Callback watcher = stage.onFrame;
  stage.onFrame = [&] {
    if (player.lost()) throw Stuck("the level was lost");
    if (stage.scene().time().realNow > start + kLongestPlay) throw Stuck("it takes too long");
    if (player.gestures().size() > earlierGestures && !kPlayArea.Contains(player.gestures().back().front())) {
      throw Stuck("a touch began outside the play area");
    }
    // Comes last, so a frame that fails a check does not reach the caller's watcher.
    Call(watcher);
  };

  std::string where = "at the start";
  try {
    if (fromTheStart) {
      player.Wait(0.5f);
      if (player.won()) throw Stuck("the level was won without a touch");
    }
    Call(marks.panel);
    const auto last = steps_.begin() + static_cast<std::ptrdiff_t>(end);
    for (auto step = steps_.begin() + static_cast<std::ptrdiff_t>(first); step != last && !player.won();
         ++step) {
      where = step->where;
      step->run(player, marks);
    }
    // A press step, or a win that cuts the steps short, may leave the finger down.
    if (player.pressing()) player.Release();
    where = "after " + where;
    // Only a range that runs to the end of the steps has to win; PlayUntilHandOver stops ahead of
    // a play step and so does not wait here.
    if (last == steps_.end()) player.WaitUntil([&] { return player.won(); }, "the win", 10);
  } catch (const std::exception& error) {
    stage.onFrame = watcher;
    throw Stuck(fmt::format("{}: {}", where, error.what()));
  }
  stage.onFrame = watcher;
}

void Solution::PlayPart(Player& player, int frames) const {
  player.stage().beforeFrame = [&] {
    // With frames at 3, three frames run and the fourth call throws. That passes through Run,
    // which restores onFrame on the way.
    if (frames-- == 0) throw Stuck("enough");
  };
  try {
    Play(player);
  } catch (const Stuck&) {
  }
  // The function holds a reference to the parameter frames, so it has to go before this returns.
  player.stage().beforeFrame = {};
}

}  // namespace fb::playtest
