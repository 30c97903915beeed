// The jam check: random legal moves on each board level, after which the board must still be won or
// winnable. Every move is a touch on the real game; only the judging reads the scene and thinks.

#include <climits>
#include <deque>
#include <set>

#include <fmt/ranges.h>

#include "mechanics/grid_boards/maze_manager.h"
#include "mechanics/grid_boards/maze_rules.h"
#include "mechanics/grid_boards/sort_item_in_bag_item_manager.h"
#include "mechanics/grid_boards/sort_puzzle_item_manager.h"
#include "mechanics/grid_boards/touch_destroy_item_manager.h"
#include "mechanics/grid_boards/unblock_item_manager.h"
#include "mechanics/matching/item_holder_controlller.h"
#include "mechanics/matching/memory_item_controller.h"
#include "mechanics/matching/memory_light_item_manager.h"
#include "mechanics/pins/pull_pin_item_manager.h"
#include "mechanics/pins/screw_item_controller.h"
#include "mechanics/pins/screw_item_manager.h"
#include "mechanics/pins/wood_item_controller.h"
#include "mechanics/sort_merge/color_sort_item_controller.h"
#include "mechanics/sort_merge/color_sort_item_manager.h"
#include "mechanics/sort_merge/drop_merge_item_manager.h"
#include "playtest/players/pair_planner.h"
#include "playtest/solution.h"
#include "playtest/verbs.h"
#include "runtime/game_manager.h"
#include "runtime/input_controller.h"

namespace fb::playtest {
namespace {

/// One legal move, made by touch and waited out. `undo` takes it back by touch, on boards where every move
/// can be taken back.
struct Move {
  std::string what;
  std::function<void(Player&)> make, undo;
};

/// What a search over a board's rules says of the state that the scene shows.
enum class Verdict { Winnable, Jammed, Unsure };

struct Board {
  std::string name;
  std::function<bool(const Player&)> shows;
  /// Every legal move from here; none on a board that is not won means it is jammed.
  std::function<std::vector<Move>(Player&)> moves;
  /// A search over the rules, where the board has one that can decide.
  std::function<Verdict(Player&)> judge = [](Player&) { return Verdict::Unsure; };
  /// Wins from wherever the moves left it, by touch, or throws Stuck. Without it, the moves are undone
  /// and the level's solution is played.
  std::function<void(Player&)> finish;
  /// Where neither can be done, the walk goes on until it wins or no legal move is left.
  bool playOut = false;
  /// The board is done, though the level may go on with something else; no move left is then no jam.
  std::function<bool(const Player&)> cleared = [](const Player&) { return false; };
};

template <class T>
bool Shows(const Player& player) {
  return !player.All<T>().empty();
}

/// Once all of them are solved: a board's manager, or every plank of a crate that has fallen.
template <class T>
bool Cleared(const Player& player) {
  return std::ranges::all_of(player.All<T>(), [](const T* manager) { return manager->isCheck; });
}

/// The item that a finger there would touch.
bool Open(const BaseItemController& item) {
  return InputController::Ins->ItemAt(Player::At(item.object())) == &item;
}

void Swipe(Player& player, Vec2 from, Vec2 way) { player.Drag(from, from + way / kCanvasPerWorld); }

// Water sort: a pour moves the top run whole, onto its colour or into an empty tube.

using Tubes = std::vector<color_sort::Tiles>;

bool Pour(Tubes& tubes, size_t from, size_t to) {
  const int run = color_sort::TopRun(tubes[from]);
  if (from == to || run == 0 || !color_sort::Accepts(tubes[to], tubes[from].back(), run)) return false;
  tubes[to].insert(tubes[to].end(), run, tubes[from].back());
  tubes[from].resize(tubes[from].size() - run);
  return true;
}

Tubes TubesOf(const Player& player) {
  Tubes tubes;
  for (const ColorSortItemController* tube : player.All<ColorSortItemController>())
    tubes.push_back(tube->tiles());
  return tubes;
}

Verdict JudgeTubes(Player& player) {
  std::set<std::multiset<color_sort::Tiles>> seen;
  for (std::deque<Tubes> open{TubesOf(player)}; !open.empty(); open.pop_front()) {
    const Tubes tubes = open.front();
    if (std::ranges::all_of(tubes, color_sort::IsSorted)) return Verdict::Winnable;
    for (size_t from = 0; from < tubes.size(); ++from) {
      for (size_t to = 0; to < tubes.size(); ++to) {
        Tubes next = tubes;
        if (Pour(next, from, to) && seen.emplace(next.begin(), next.end()).second) open.push_back(next);
      }
    }
  }
  return Verdict::Jammed;
}

std::vector<Move> TubeMoves(Player& player) {
  const std::vector<ColorSortItemController*> items = player.All<ColorSortItemController>();
  const Tubes tubes = TubesOf(player);
  std::vector<Move> moves;
  for (size_t from = 0; from < tubes.size(); ++from) {
    for (size_t to = 0; to < tubes.size(); ++to) {
      Tubes next = tubes;
      if (!Pour(next, from, to)) continue;
      moves.push_back({fmt::format("pour {} into {}", items[from]->object().name, items[to]->object().name),
                       [a = &items[from]->object(), b = &items[to]->object()](Player& player) {
                         const auto& manager = player.First<ColorSortItemManager>();
                         player.Tap(*a);
                         player.Wait(0.2f);
                         player.Tap(*b);
                         player.WaitUntil([&] { return manager.CanSelect; }, "the end of the pour");
                       }});
    }
  }
  return moves;
}

// Mahjong and tile connect: equal pairs, taken while the rule allows.

template <class Tile>
std::vector<Move> PairMoves(Player& player, const typename PairPlanner<Tile>::CanTake& canTake,
                            float seconds) {
  const std::vector<Tile*> left = TilesLeft<Tile>(player);
  std::vector<Move> moves;
  for (auto a = left.begin(); a != left.end(); ++a) {
    for (auto b = a + 1; b != left.end(); ++b) {
      if (KindOf(*a) != KindOf(*b) || !canTake(**a, **b, left)) continue;
      moves.push_back({fmt::format("take {} and {}", (*a)->object().name, (*b)->object().name),
                       [a = &(*a)->object(), b = &(*b)->object(), seconds](Player& player) {
                         player.Tap(*a);
                         player.Wait(0.15f);
                         player.Tap(*b);
                         player.Wait(seconds);
                       }});
    }
  }
  return moves;
}

template <class Tile>
Verdict JudgePairs(Player& player, const typename PairPlanner<Tile>::CanTake& canTake) {
  return PairPlanner<Tile>(canTake).Solvable(TilesLeft<Tile>(player)) ? Verdict::Winnable : Verdict::Jammed;
}

typename PairPlanner<TileConnectItemController>::CanTake ConnectRuleOf(const Player& player) {
  return ConnectRule(player.First<TileConnectItemManager>().tiles().size());
}

// Colour groups: a tap clears the group under it, and a group of one clears too.

std::vector<Move> ColourMoves(Player& player) {
  const auto& board = player.First<TouchDestroyItemManager>();
  std::set<Vec2i, decltype([](Vec2i a, Vec2i b) { return std::pair(a.x, a.y) < std::pair(b.x, b.y); })> taken;
  std::vector<Move> moves;
  for (const TouchDestroyItemController* tile : player.All<TouchDestroyItemController>()) {
    if (taken.contains(tile->CurPos())) continue;
    for (Vec2i cell : board.GroupAt(tile->CurPos(), tile->itemType)) taken.insert(cell);
    moves.push_back({fmt::format("tap ({}, {})", tile->CurPos().x, tile->CurPos().y),
                     [at = Player::At(tile->object())](Player& player) {
                       const auto& board = player.First<TouchDestroyItemManager>();
                       player.Tap(at);
                       player.WaitUntil([&] { return !board.busy(); }, "the tiles to fall");
                       player.Wait(0.15f);
                     }});
  }
  return moves;
}

// The triple tray: any tile that shows may go to the tray while it has room.

std::vector<Move> TrayMoves(Player& player) {
  std::vector<Move> moves;
  for (CollectItemController* tile : player.All<CollectItemController>()) {
    if (!Open(*tile)) continue;
    moves.push_back({"tap " + tile->object().name, [at = Player::At(tile->object())](Player& player) {
                       const auto& tray = player.First<ItemHolderControlller>();
                       player.Tap(at);
                       player.WaitUntil([&] { return !tray.busy(); }, "the tray to settle");
                     }});
  }
  return moves;
}

// Pins: each pull of a pin that is in; a wrong order sets the puzzle up again.

std::vector<Move> PinMoves(Player& player) {
  std::vector<Move> moves;
  for (PullPinItemController* pin : player.All<PullPinItemController>()) {
    if (pin->isCheck || !pin->itemManager->CanCheckItem) continue;
    moves.push_back({"pull " + pin->object().name, [pin = Ref<PullPinItemController>(pin)](Player& player) {
                       player.Tap(pin->object());
                       player.WaitUntil([&] { return player.won() || pin->itemManager->CanCheckItem; },
                                        "the pins to be ready");
                     }});
  }
  return moves;
}

void FinishPins(Player& player) {
  std::vector<PullPinItemController*> pins = player.All<PullPinItemController>();
  std::ranges::stable_partition(pins, [](auto* pin) { return !pin->isStartCheck; });
  for (PullPinItemController* pin : pins) {
    if (pin->isCheck) continue;
    player.Tap(pin->object());
    player.Wait(0.3f);
  }
}

// Memory cards: any card that is face down may be turned.

std::vector<Move> CardMoves(Player& player) {
  std::vector<Move> moves;
  for (MemoryItemController* card : player.All<MemoryItemController>()) {
    if (card->isCheck || card->faceUp()) continue;
    moves.push_back({"turn " + card->object().name, [card = &card->object()](Player& player) {
                       player.Tap(*card);
                       player.Wait(0.8f);
                     }});
  }
  return moves;
}

/// Turns the twin of a lone card that is up, then the rest in pairs.
void FinishCards(Player& player) {
  for (int turns = 0; turns < 100; ++turns) {
    player.Wait(1);
    std::vector<MemoryItemController*> left = player.All<MemoryItemController>();
    std::erase_if(left, [](auto* card) { return card->isCheck; });
    if (left.empty()) return;
    const auto up = std::ranges::find_if(left, &MemoryItemController::faceUp);
    MemoryItemController* first = up != left.end() ? *up : left.front();
    const auto twin = std::ranges::find_if(
        left, [&](auto* card) { return card != first && card->itemId == first->itemId; });
    if (twin == left.end()) throw Stuck("a card has no twin left");
    if (up == left.end()) {
      player.Tap(first->object());
      player.Wait(0.6f);
    }
    player.Tap((*twin)->object());
  }
}

// Lights: any light may be tapped once the show is over.

std::vector<Move> LightMoves(Player& player) {
  const auto& board = player.First<MemoryLightItemManager>();
  player.WaitUntil([&] { return !board.showing() || board.isCheck; }, "the end of the show");
  std::vector<Move> moves;
  for (const MemoryLightItemController* light : board.items) {
    moves.push_back({"tap " + light->object().name, [light = &light->object()](Player& player) {
                       player.Tap(*light);
                       player.Wait(0.4f);
                     }});
  }
  return moves;
}

/// A tap while nothing shows either goes on with the sequence or, if wrong, starts the show over; a show
/// is then watched and repeated. A level may bring out one board after another, as a choir with three songs.
void FinishLights(Player& player) {
  for (int rounds = 0; rounds < 20; ++rounds) {
    const std::vector<MemoryLightItemManager*> boards = player.All<MemoryLightItemManager>();
    const auto board = std::ranges::find_if(boards, [](const auto* each) { return !each->isCheck; });
    if (board == boards.end()) return;
    if ((*board)->showing()) {
      Strategies().at("RepeatLights")(player);
    } else {
      player.Tap((*board)->items.front()->object());
      player.Wait(0.3f);
    }
  }
}

// Merge drop: a drop anywhere along the holder's way.

std::vector<Move> DropMoves(Player& player) {
  const auto& game = player.First<DropMergeItemManager>();
  player.WaitUntil([&] { return game.isCheck || game.held() != nullptr; }, "the next piece");
  std::vector<Move> moves;
  constexpr int kPlaces = 7;
  for (int i = 0; i < kPlaces && !game.isCheck; ++i) {
    const float x =
        mix(game.moveLimitMin->position().x, game.moveLimitMax->position().x, i / (kPlaces - 1.f));
    moves.push_back({fmt::format("drop at {:.1f}", x), [x](Player& player) {
                       const auto& game = player.First<DropMergeItemManager>();
                       player.Tap(Vec2(x, Player::At(game.object()).y));
                       player.Wait(game.waitTime + 0.1f);
                     }});
  }
  return moves;
}

// Unblock: a block slides along its axis through free cells, and back the same way.

std::vector<Move> BlockMoves(Player& player) {
  const auto& board = player.First<UnblockItemManager>();
  Grid<bool> taken(board.mapSize);
  for (const UnblockItemController* block : board.unblockItems) {
    for (int i = 0; i < block->type; ++i) {
      if (taken.Contains(block->curPos + block->step() * i)) taken[block->curPos + block->step() * i] = true;
    }
  }
  std::vector<Move> moves;
  for (UnblockItemController* block : board.unblockItems) {
    if (block->isCheck) continue;
    for (int sign : {-1, 1}) {
      Vec2i cell = sign < 0 ? block->curPos : block->curPos + block->step() * (block->type - 1);
      for (int cells = 1; taken.Contains(cell += block->step() * sign) && !taken[cell]; ++cells) {
        const Vec2 way = Vec2(block->step() * sign * cells) * board.mapOffset;
        const auto slide = [block = &block->object()](Vec2 way) {
          return [block, way](Player& player) {
            Swipe(player, Player::At(*block), way);
            player.Wait(0.6f);  // a block at the exit slides out
          };
        };
        moves.push_back({fmt::format("slide {} by {} cells", block->object().name, sign * cells), slide(way),
                         slide(-way)});
      }
    }
  }
  return moves;
}

// The maze: a swipe slides the piece; it may push a box onto the ice or into a hole, which the box fills,
// fall into a hole and start over, or leave by the exit. A box that is pushed against a wall stays there, so
// this can jam.

struct MazeState {
  std::vector<maze::Tile> tiles;
  Vec2i at{0};
  bool atExit = false;  ///< it arrived on a win cell, so a swipe towards the exit leaves

  auto Key() const { return std::tuple(tiles, at.x, at.y, atExit); }
  bool operator<(const MazeState& other) const { return Key() < other.Key(); }
  bool operator==(const MazeState& other) const { return Key() == other.Key(); }
};

constexpr Heading kHeadings[] = {Heading::Up, Heading::Down, Heading::Left, Heading::Right};

MazeState MazeStart(const MazeManager& maze) {
  Grid<maze::Tile> tiles({maze.xSize, maze.ySize});
  for (const MazeObjectController* thing : maze.mazeObjects) tiles[thing->ObjectPos] = thing->ObjectType;
  return {tiles.values(), maze.playerStartPos, false};
}

MazeState MazeNow(const MazeManager& maze) {
  return {maze.tiles().values(), maze.playerPos(), maze.CheckIsWinPos()};
}

/// As the game moves the piece; nothing if the swipe does nothing, and `won` if it leaves.
std::optional<MazeState> MazeSwipe(const MazeManager& maze, const MazeState& state, Heading way, bool& won) {
  won = false;
  if (state.atExit && way == maze.winMove) return won = true, state;
  const Grid<maze::Tile> tiles({maze.xSize, maze.ySize}, state.tiles);
  const auto [target, meets] = maze::SlideFrom(tiles, state.at, StepOf(way));
  if (target == state.at) return std::nullopt;
  if (meets == maze::Tile::Hole) return MazeStart(maze);
  MazeState next{state.tiles, target, std::ranges::count(maze.winPos, target) > 0};
  if (meets == maze::Tile::Box) {
    Grid<maze::Tile> pushed({maze.xSize, maze.ySize}, state.tiles);
    pushed[target] = maze::Tile::Empty;
    const Vec2i beyond = target + StepOf(way);
    pushed[beyond] = pushed[beyond] == maze::Tile::Hole ? maze::Tile::Empty : maze::Tile::Box;  // it fills it
    next.tiles = pushed.values();
  }
  won = next.atExit && way == maze.winMove;
  return next;
}

/// The shortest way out from the state that the maze shows, or nothing if there is none.
std::optional<std::vector<Heading>> MazeWayOut(const MazeManager& maze) {
  std::map<MazeState, std::pair<MazeState, Heading>> cameFrom;
  const MazeState start = MazeNow(maze);
  for (std::deque<MazeState> open{start}; !open.empty(); open.pop_front()) {
    for (Heading way : kHeadings) {
      bool won = false;
      const std::optional<MazeState> next = MazeSwipe(maze, open.front(), way, won);
      if (!next) continue;
      if (won) {
        std::vector<Heading> ways{way};
        for (MazeState at = open.front(); !(at == start); at = cameFrom.at(at).first)
          ways.insert(ways.begin(), cameFrom.at(at).second);
        return ways;
      }
      if (*next == start || !cameFrom.emplace(*next, std::pair(open.front(), way)).second) continue;
      open.push_back(*next);
    }
  }
  return std::nullopt;
}

void MazeMove(Player& player, Heading way) {
  const auto& maze = player.First<MazeManager>();
  Swipe(player, Player::At(*maze.player), Vec2(StepOf(way)) * 85.f);
  player.WaitUntil([&] { return !maze.busy() || player.won(); }, "the piece to stop");
  if (!player.won()) player.Wait(0.7f);  // after a fall, the maze is set up again
}

std::vector<Move> MazeMoves(Player& player) {
  const auto& maze = player.First<MazeManager>();
  std::vector<Move> moves;
  for (Heading way : kHeadings) {
    bool won = false;
    const std::optional<MazeState> next = MazeSwipe(maze, MazeNow(maze), way, won);
    if (!next) continue;
    constexpr const char* kNames[] = {"up", "down", "left", "right"};
    moves.push_back({std::string("swipe ") + kNames[static_cast<int>(way)], [way, next, won](Player& player) {
                       MazeMove(player, way);
                       const auto& maze = player.First<MazeManager>();
                       if (!won && !(MazeNow(maze) == *next))
                         throw Stuck("the maze moved otherwise than this check's copy of its rule");
                     }});
  }
  return moves;
}

void FinishMaze(Player& player) {
  const std::optional<std::vector<Heading>> ways = MazeWayOut(player.First<MazeManager>());
  if (!ways) throw Stuck("the maze has no way out");
  for (Heading way : *ways) MazeMove(player, way);
}

// Sliding tiles: a neighbour of the hole jumps into it, and back with the same tap.

std::vector<Move> SlidingMoves(Player& player) {
  const auto& board = player.First<SortPuzzleItemManager>();
  std::vector<Vec2i> cells;
  for (const SortPuzzleItemController* tile : board.items)
    cells.push_back(board.GetPosFromCanvasPos(tile->object().anchoredPosition()));
  Vec2i hole{-1};
  for (int y = 0; y < board.mapSize.y; ++y) {
    for (int x = 0; x < board.mapSize.x; ++x) {
      if (!std::ranges::count(cells, Vec2i(x, y))) hole = {x, y};
    }
  }
  std::vector<Move> moves;
  for (size_t i = 0; i < cells.size(); ++i) {
    if (distance(Vec2(cells[i]), Vec2(hole)) > 1.1f) continue;
    const auto tap = [tile = &board.items[i]->object()](Player& player) {
      player.Tap(*tile);
      player.Wait(0.3f);
    };
    moves.push_back({"tap " + board.items[i]->object().name, tap, tap});
  }
  return moves;
}

// Bag packing: a shape goes in where all its cells are free, and any shape in the bag can be lifted out.

std::vector<Vec2i> BagCells(const SortItemInBagItemManager& bag, const std::vector<Vec2>& shape, Vec2 at) {
  const Vec2i first = bag.GetPosFromCanvasPos(at + shape.front() * bag.mapOffset);
  std::vector<Vec2i> cells;
  for (Vec2 entry : shape) cells.push_back(first + Vec2i(glm::roundEven(entry - shape.front())));
  return cells;
}

std::vector<Move> BagMoves(Player& player) {
  const auto& bag = player.First<SortItemInBagItemManager>();
  const std::vector<SortItemInBagItemController*> shapes = player.All<SortItemInBagItemController>();
  Grid<bool> taken(bag.mapSize);
  for (Vec2i cell : bag.mapRemove) taken[cell] = true;
  for (const SortItemInBagItemController* shape : shapes) {
    if (!shape->isCheck) continue;
    for (Vec2i cell : BagCells(bag, shape->objectSize, shape->object().anchoredPosition()))
      taken[cell] = true;
  }
  /// Drags the shape so that its first cell comes to that cell of the bag, or far out of it.
  const auto carry = [](Object* shape, std::optional<Vec2i> cell) {
    return [shape, cell](Player& player) {
      const auto& bag = player.First<SortItemInBagItemManager>();
      const auto& item = *shape->Get<SortItemInBagItemController>();
      const Vec2 to = cell ? bag.GetCanvasPosFromPos(Vec2(*cell)) - item.objectSize.front() * bag.mapOffset
                           : Vec2(0, 420);
      // by its first cell, as the middle of a shape may lie on another one
      const Vec2 grip = item.objectSize.front() * bag.mapOffset;
      Swipe(player, Player::At(*shape) + grip / kCanvasPerWorld, to - shape->anchoredPosition());
      player.Wait(0.5f);
      if (item.isCheck != cell.has_value()) throw Stuck(shape->name + " did not go where it was dragged");
    };
  };
  std::vector<Move> moves;
  for (SortItemInBagItemController* shape : shapes) {
    Object* object = &shape->object();
    if (shape->isCheck) {
      const Vec2i cell = BagCells(bag, shape->objectSize, object->anchoredPosition()).front();
      moves.push_back({"lift out " + object->name, carry(object, std::nullopt), carry(object, cell)});
      continue;
    }
    for (int y = 0; y < bag.mapSize.y; ++y) {
      for (int x = 0; x < bag.mapSize.x; ++x) {
        const Vec2 at = bag.GetCanvasPosFromPos(Vec2(x, y)) - shape->objectSize.front() * bag.mapOffset;
        const std::vector<Vec2i> cells = BagCells(bag, shape->objectSize, at);
        if (!std::ranges::all_of(cells, [&](Vec2i cell) { return taken.Contains(cell) && !taken[cell]; }))
          continue;
        moves.push_back({fmt::format("pack {} at ({}, {})", object->name, x, y), carry(object, Vec2i(x, y)),
                         carry(object, std::nullopt)});
      }
    }
  }
  return moves;
}

// Screws: one is turned out and taken to a free hole. The planks that it held may then swing over holes.

std::vector<Move> ScrewMoves(Player& player) {
  std::vector<std::pair<ScrewHoleController*, std::string>> holes;
  std::map<std::string, int> seen;  // holes are copies, so they are told apart as a solution does: "spare#2"
  for (ScrewHoleController* hole : player.All<ScrewHoleController>()) {
    const std::string& name = hole->object().name;
    const std::string called = fmt::format("{}#{}", name, ++seen[name]);
    if (hole->IsFree() && Open(*hole)) holes.emplace_back(hole, called);
  }
  std::vector<Move> moves;
  for (ScrewItemController* screw : player.All<ScrewItemController>()) {
    if (!Open(*screw)) continue;
    for (const auto& [hole, called] : holes) {
      moves.push_back({fmt::format("screw {} into {}", screw->object().name, called),
                       [screw = &screw->object(), hole = &hole->object()](Player& player) {
                         player.Tap(*screw);
                         player.Wait(0.5f);
                         player.Tap(*hole);
                         player.Wait(1.5f);  // the planks swing
                       }});
    }
  }
  return moves;
}

const std::vector<Board>& Boards() {
  using Mahjong = MahjongItemController;
  using Connect = TileConnectItemController;
  static const std::vector<Board> boards{
      {.name = "water sort",
       .shows = Shows<ColorSortItemController>,
       .moves = TubeMoves,
       .judge = JudgeTubes,
       .finish = Strategies().at("WaterSort")},
      {.name = "mahjong",
       .shows = Shows<Mahjong>,
       .moves = [](Player& player) { return PairMoves<Mahjong>(player, MahjongRule, 0.3f); },
       .judge = [](Player& player) { return JudgePairs<Mahjong>(player, MahjongRule); },
       .finish = Strategies().at("Mahjong"),
       .cleared = Cleared<MahjongItemManager>},
      {.name = "tile connect",
       .shows = Shows<Connect>,
       .moves = [](Player& player) { return PairMoves<Connect>(player, ConnectRuleOf(player), 0.55f); },
       .judge = [](Player& player) { return JudgePairs<Connect>(player, ConnectRuleOf(player)); },
       .finish = Strategies().at("TileConnect"),
       .cleared = Cleared<TileConnectItemManager>},
      {.name = "colour groups",
       .shows = Shows<TouchDestroyItemController>,
       .moves = ColourMoves,
       .finish = Strategies().at("ClearColours"),
       .cleared = Cleared<TouchDestroyItemManager>},
      {.name = "triple tray",
       .shows = Shows<ItemHolderControlller>,
       .moves = TrayMoves,
       .finish = Strategies().at("TripleTray")},
      {.name = "pins", .shows = Shows<PullPinItemController>, .moves = PinMoves, .finish = FinishPins},
      {.name = "memory", .shows = Shows<MemoryItemController>, .moves = CardMoves, .finish = FinishCards},
      {.name = "lights", .shows = Shows<MemoryLightItemManager>, .moves = LightMoves, .finish = FinishLights},
      {.name = "merge",
       .shows = Shows<DropMergeItemManager>,
       .moves = DropMoves,
       .finish = Strategies().at("MergeDrop"),
       .cleared = Cleared<DropMergeItemManager>},
      {.name = "unblock", .shows = Shows<UnblockItemManager>, .moves = BlockMoves},
      {.name = "maze",
       .shows = Shows<MazeManager>,
       .moves = MazeMoves,
       .judge =
           [](Player& player) {
             return MazeWayOut(player.First<MazeManager>()) ? Verdict::Winnable : Verdict::Jammed;
           },
       .finish = FinishMaze},
      {.name = "sliding tiles", .shows = Shows<SortPuzzleItemManager>, .moves = SlidingMoves},
      {.name = "bag packing", .shows = Shows<SortItemInBagItemManager>, .moves = BagMoves},
      {.name = "screws",
       .shows = Shows<ScrewItemController>,
       .moves = ScrewMoves,
       .playOut = true,
       .cleared = Cleared<WoodItemController>},
  };
  return boards;
}

/// What the walks on one level came to.
struct Tally {
  int walks = 0, moves = 0, wonOnTheWay = 0, wonAfter = 0;
  int open = 0;     ///< played out until the time was up, neither won nor stuck
  int cleared = 0;  ///< a played-out board that was cleared, where the level goes on with something else
  std::vector<std::string> jams, unsure;
};

std::string Path(const std::vector<Move>& made) {
  std::vector<std::string> names;
  for (const Move& move : made) names.push_back(move.what);
  return fmt::format("{}", fmt::join(names, ", "));
}

/// Seconds of moves in a walk, which leaves time to win before the first ad break comes and stops the clock.
constexpr double kLongestWalk = 50;

/// A board of a level, and the hand-over of the level's solution to the strategy that plays it: the
/// solution's steps before that one bring it into view, and those after it go on once it is done.
struct BoardOfLevel {
  const Board* board;
  int handOver;
};

/// The first of Boards() that shows.
const Board* BoardShown(const Player& player) {
  const auto shown = std::ranges::find_if(Boards(), [&](const Board& each) { return each.shows(player); });
  return shown == Boards().end() ? nullptr : &*shown;
}

/// Plays the level until that hand-over, unless its board already shows at the start of the level.
void ComeToBoard(const Solution& solution, Player& player, const BoardOfLevel& which) {
  const bool shows = which.board ? which.board->shows(player) : BoardShown(player) != nullptr;
  if (which.handOver > 0 || !shows) solution.PlayUntilHandOver(player, which.handOver);
}

/// Each kind of board that the level shows, where it first shows before one of the solution's hand-overs.
std::vector<BoardOfLevel> BoardsOf(const Job& job, const Level& level) {
  const Solution solution(job.assets, level);
  std::vector<BoardOfLevel> found;
  for (int handOver = 0; handOver < std::max(1, solution.handOvers()); ++handOver) {
    Stage stage(job.assets, job.stage);
    Player player(stage);
    stage.StartLevel(level);
    try {
      ComeToBoard(solution, player, {nullptr, handOver});
    } catch (const Stuck&) {
    }
    const Board* board = BoardShown(player);
    if (board && std::ranges::none_of(found, [&](const BoardOfLevel& each) { return each.board == board; }))
      found.push_back({board, handOver});
  }
  return found;
}

/// One walk of random legal moves from where the board first shows, then the verdict on where it ended.
void Walk(const Job& job, const Level& level, const BoardOfLevel& which, uint32_t seed, int mostMoves,
          Tally& tally) {
  const Board& board = *which.board;
  StageOptions options = job.stage;
  options.seed = seed;
  Stage stage(job.assets, options);
  Player player(stage);
  Random random(seed);
  const Solution solution(job.assets, level);
  stage.StartLevel(level);
  ComeToBoard(solution, player, which);
  const int length = board.playOut ? INT_MAX : random.Int(1, mostMoves + 1);
  std::vector<Move> made;
  ++tally.walks;
  const auto where = [&] {
    return fmt::format("seed {} after {} moves ({})", seed, made.size(), Path(made));
  };
  // Where each item stands at the start, which undoing every move must bring back.
  std::vector<std::pair<Object*, Vec2>> start;
  for (BaseItemController* item : player.All<BaseItemController>())
    start.emplace_back(&item->object(), item->object().position());
  try {
    const double end = stage.scene().time().now + kLongestWalk;
    for (int i = 0; i < length && !player.won() && stage.scene().time().now < end; ++i) {
      if (!board.shows(player)) break;  // the level has gone on past it
      std::vector<Move> moves = board.moves(player);
      if (player.won()) break;
      if ((moves.empty() || board.playOut) && board.cleared(player)) break;
      if (moves.empty()) return tally.jams.push_back(where() + ": no legal move is left");
      made.push_back(std::move(random.Pick(moves)));
      made.back().make(player);
      ++tally.moves;
      if (!player.won() && board.judge(player) == Verdict::Jammed)
        return tally.jams.push_back(where() + ": no sequence of moves wins from here");
    }
    if (player.won()) return void(++tally.wonOnTheWay);
    if (board.playOut && board.cleared(player)) {
      player.Wait(3);  // a board that was the whole level wins after its last piece has settled
      return void(player.won() ? ++tally.wonOnTheWay : ++tally.cleared);
    }
    const bool undoable = std::ranges::all_of(made, [](const Move& move) { return bool(move.undo); });
    if (!board.finish && !undoable) return void(++tally.open);
    if (board.finish) {
      // one that no longer shows is done, and the level has gone on
      if (board.shows(player) && !board.cleared(player)) board.finish(player);
      // A level may go on past its board, as a tile pile that turns out to hide a sleeping panda, or with
      // the next board.
      if (!player.won()) solution.PlayAfterHandOver(player, which.handOver);
    } else {
      for (auto move = made.rbegin(); move != made.rend(); ++move) move->undo(player);
      for (const auto& [object, at] : start) {
        if (distance(object->position(), at) > 0.05f)
          throw Stuck("undoing the moves left " + object->name + " elsewhere");
      }
      solution.Play(player);
    }
    player.WaitUntil([&] { return player.won(); }, "the win");
    ++tally.wonAfter;
  } catch (const Stuck& stuck) {
    tally.unsure.push_back(where() + ": not won from there: " + stuck.what());
  }
}

}  // namespace

bool Jams(const Job& job, int seeds, int mostMoves, const std::vector<std::string>& mayJam) {
  int failed = 0, checked = 0;
  for (const Level& level : job.levels) {
    if (level.folder.empty()) continue;
    const std::vector<BoardOfLevel> boards = BoardsOf(job, level);
    if (boards.empty() && !job.everything) fmt::print("{} ({}): has no board\n", level.path, level.name());
    for (const BoardOfLevel& which : boards) {
      const Board& board = *which.board;
      Tally tally;
      try {
        for (int i = 0; i < seeds; ++i) Walk(job, level, which, job.stage.seed + i, mostMoves, tally);
      } catch (const std::exception& error) {
        tally.unsure.push_back(fmt::format("the check broke off: {}", error.what()));
      }
      ++checked;
      const bool excused = level.type == GameType::Challenge || std::ranges::count(mayJam, level.name()) > 0;
      fmt::print("{} ({}), {}: {} walks, {} moves; won on the way {}, won from the end {}{}, jams {}{}\n",
                 level.path, level.name(), board.name, tally.walks, tally.moves, tally.wonOnTheWay,
                 tally.wonAfter,
                 (tally.cleared > 0 ? fmt::format(", cleared for what comes after {}", tally.cleared) : "") +
                     (tally.open > 0 ? fmt::format(", out of time {}", tally.open) : ""),
                 tally.jams.size(), excused ? " (reported only)" : "");
      for (const std::string& jam : tally.jams) fmt::print("  jams on {}\n", jam);
      for (const std::string& unsure : tally.unsure) fmt::print("  {}\n", unsure);
      if (!excused && !(tally.jams.empty() && tally.unsure.empty())) ++failed;
    }
  }
  if (failed > 0) fmt::print("{} of {} boards can jam or were not won\n", failed, checked);
  return failed == 0;
}

}  // namespace fb::playtest
