#include "mechanics/drag_pull/chain_line.h"

namespace fb {
namespace {

constexpr int kPiecesPerBend = 4;

}  // namespace

void ChainLine::Validate(Checker& check) const {
  check.AtLeast(links, 2);
  check.Has<LineRenderer>(object());
}

void ChainLine::LateUpdate() {
  std::vector<Vec2>& points = Get<LineRenderer>()->points;
  points.assign(1, links.front()->position());
  // Each inner link is rounded off by a curve between the middles of the two spans that meet there.
  for (size_t i = 1; i + 1 < links.size(); ++i) {
    const Vec2 bend = links[i]->position();
    const Vec2 from = mix(links[i - 1]->position(), bend, 0.5f);
    const Vec2 to = mix(bend, links[i + 1]->position(), 0.5f);
    for (int piece = 0; piece < kPiecesPerBend; ++piece) {
      const float t = (piece + 0.5f) / kPiecesPerBend;
      points.push_back(mix(mix(from, bend, t), mix(bend, to, t), t));
    }
  }
  points.push_back(links.back()->position());
}

}  // namespace fb
