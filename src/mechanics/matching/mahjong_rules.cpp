#include "mechanics/matching/mahjong_rules.h"

namespace fb::mahjong {
namespace {

constexpr int kDealAttempts = 100;

bool Covers(const Place& upper, const Place& lower) {
  const Vec2 apart = glm::abs(upper.position - lower.position);
  return upper.layer > lower.layer && apart.x < 1 && apart.y < 1;
}

/// The tiles that nothing covers, those of the top layer first.
std::vector<int> GetFirstSelectableTile(const Layout& layout) {
  std::vector<int> free;
  for (int tile = 0; tile < std::ssize(layout); ++tile) {
    if (GetAboveTile(layout, tile).empty()) free.push_back(tile);
  }
  std::ranges::stable_partition(free, [&](int tile) { return layout[tile].layer == layout.back().layer; });
  return free;
}

/// A tile can be dealt once all those above it have been.
bool CheckAddableTile(const std::vector<int>& aboveTile, const std::vector<bool>& dealt) {
  return std::ranges::all_of(aboveTile, [&](int tile) { return dealt[tile]; });
}

std::optional<Pairs> TryDeal(const Layout& layout, Random& random) {
  std::vector<int> free = GetFirstSelectableTile(layout), held;
  std::vector<bool> dealt(layout.size());

  // What a pair uncovers is held back until the free tiles run out, so a pair never lies on top of itself.
  const auto draw = [&] {
    const auto drawn = free.begin() + random.Int(0, free.size());
    const int tile = *drawn;
    free.erase(drawn);
    dealt[tile] = true;
    for (int under : GetUnderTile(layout, tile)) {
      if (CheckAddableTile(GetAboveTile(layout, under), dealt)) held.push_back(under);
    }
    return tile;
  };
  Pairs pairs;
  while (free.size() >= 2) {
    pairs.push_back({draw(), draw()});
    if (free.size() <= 1) std::ranges::copy(std::exchange(held, {}), std::back_inserter(free));
  }
  return free.empty() ? std::optional(pairs) : std::nullopt;
}

}  // namespace

std::vector<int> GetAboveTile(const Layout& layout, int tile) {
  std::vector<int> above;
  for (int other = 0; other < std::ssize(layout); ++other) {
    if (Covers(layout[other], layout[tile])) above.push_back(other);
  }
  return above;
}

std::vector<int> GetUnderTile(const Layout& layout, int tile) {
  std::vector<int> under;
  for (int other = 0; other < std::ssize(layout); ++other) {
    if (Covers(layout[tile], layout[other])) under.push_back(other);
  }
  std::ranges::stable_sort(under, std::greater(), [&](int other) { return layout[other].layer; });
  return under;
}

std::optional<Pairs> Deal(const Layout& layout, Random& random) {
  for (int attempt = 0; attempt < kDealAttempts; ++attempt) {
    if (std::optional<Pairs> pairs = TryDeal(layout, random)) return pairs;
  }
  return std::nullopt;
}

}  // namespace fb::mahjong
