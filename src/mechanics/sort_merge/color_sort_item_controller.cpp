/*
 * Draws a tube of coloured tiles and plays the pour from one tube into another as a single tween
 * sequence. curTopColor is the index of the highest lit slot, and a wave image stands in for
 * liquid on the move. MoveSort builds the whole sequence at once: the giver's tiles go dark
 * immediately with its wave in their place, while the receiver's light up only when its wave has
 * risen. EndPour then makes the giver touchable again, judges both tubes and tells the manager.
 */
#include "mechanics/sort_merge/color_sort_item_controller.h"

namespace fb {
namespace {

using color_sort::kCapacity;

// Canvas units.
constexpr float kTileHeight = 100;
constexpr float kFloorY = -226;  ///< of the liquid, from the middle of the tube
constexpr float kSelectedLift = 100;
// From the receiving tube's pivot: where the lip stops when it comes from either side, and where it pours.
constexpr Vec2 kStopFromLeft{-44, 200}, kStopFromRight{100, 200}, kPourSpot{66, 200};

// Seconds.
constexpr float kSelectTime = 0.2f;
constexpr float kTravelTime = 0.3f;
constexpr float kLeanInTime = 0.1f;
constexpr float kTileTime = 0.3f;
constexpr float kFallTime = 0.15f;    ///< of the stream
constexpr float kStreamLead = 0.05f;  ///< by which the stream breaks off before the tilt ends

// Indexed by slot. Each end angle after the first equals the start angle of the slot below, so a
// tube poured down to slot 1 stops at 78, where a pour from slot 1 begins.
constexpr std::array<float, kCapacity> kStartAngles{82, 78, 70, 45}, kEndAngles{89, 82, 78, 70};

float AngleAt(const std::array<float, kCapacity>& angles, int index) {
  return index >= 0 && index < kCapacity ? angles[index] : 0;
}

float SurfaceY(int tiles) { return kFloorY + tiles * kTileHeight; }

}  // namespace

void ColorTileController::SetColorType(ColorType type) {
  image->color = ColorSortItemManager::GetColor(type);
  type_ = type;
}

color_sort::Tiles ColorSortItemController::tiles() const {
  color_sort::Tiles lit;
  for (int i = 0; i <= curTopColor; ++i) lit.push_back(tileColors[i]->Type());
  return lit;
}

std::vector<ColorSortItemController::Portion> ColorSortItemController::portions() const {
  std::vector<Portion> all;
  for (ColorType type : tiles()) all.push_back({type, 1});
  if (const Object& wave = waveEffect->object(); wave.shown()) {
    // Height of the wave above the lit tiles, in tiles: 1.5 adds a portion of 1 and one of 0.5,
    // and a wave level with them adds none.
    const float flowing = (wave.anchoredPosition().y - SurfaceY(curTopColor + 1)) / kTileHeight;
    for (float left = flowing; left > 0; --left) all.push_back({waveType_, std::min(left, 1.f)});
  }
  return all;
}

bool ColorSortItemController::spilling() const {
  return object().angle() != 0 && waveEffect->object().shown() && manager->lineEffect->enabled();
}

void ColorSortItemController::RemoveColor(int numDown) {
  for (int i = 0; i < numDown; ++i) tileColors.at(curTopColor--)->TurnOnOff(false);
}

void ColorSortItemController::AddColor(ColorType type, int numUp) {
  for (int i = 0; i < numUp; ++i) {
    ColorTileController& slot = *tileColors.at(++curTopColor);
    slot.TurnOnOff(true);
    slot.SetColorType(type);
  }
}

void ColorSortItemController::OnSelect() {
  // From the rest position, or quick taps would carry it higher and higher.
  effectTween = tween().AnchoredMoveY(object(), originPos.y + kSelectedLift, kSelectTime).Linear();
}

void ColorSortItemController::OnDeselect() {
  effectTween = tween().AnchoredMoveY(object(), originPos.y, kSelectTime).Linear();
}

void ColorSortItemController::MoveSort(ColorSortItemController& other, LineRenderer& effect) {
  // Taken first, because MoveDownWave lowers curTopColor while the sequence below is still being
  // built.
  const int top = curTopColor, count = GetNumRemove();
  const ColorType type = GetTopColorType();
  const bool toRight = other.ItemId > ItemId;
  const float side = toRight ? -1 : 1;
  const float tiltTime = (kCapacity - 1 - top) * kTileTime, pourTime = count * kTileTime;
  // A full tube giving two tiles has top 3: no tilt time, pouring from 0.3 to 0.9 seconds, upright
  // at 1.2 and home at 1.5.
  const float pourAt = kTravelTime + tiltTime, doneAt = pourAt + pourTime;
  const Vec2 mouth = other.originPos;
  const auto move = [this](Vec2 to, float time) { return tween().AnchoredMove(object(), to, time).Linear(); };

  // A select tween still running would pull against the travel.
  effectTween.Kill();
  effect.endColor = effect.color = tileColors[top]->image->color;
  object().SetAsLastSibling();  // it passes in front of the others
  SetTouchable(false);          // so a tap on a tube that it passes reaches that tube
  if (toRight) PivotOn(1);
  // The pivot returns to the left corner only when the tube is upright, as PivotOn's shift takes
  // no account of tilt, and before the trip home, as originPos was measured with that pivot.
  tween()
      .Sequence()
      .Insert(0, move(mouth + (toRight ? kStopFromLeft : kStopFromRight), kTravelTime))
      .Insert(kTravelTime, move(mouth + kPourSpot, kLeanInTime))
      .Insert(kTravelTime, Tilt(side * GetStartRotateAngle(top), tiltTime))
      .Insert(pourAt, Tilt(side * GetEndRotateAngle(top - count), pourTime))
      .Insert(pourAt, MoveDownWave(type, count))
      .Insert(pourAt, other.GetWaterEffect(effect, pourTime))
      .Insert(pourAt + kFallTime, other.MoveUpWave(type, count))
      .Insert(doneAt, Tilt(0, kTravelTime).OnComplete([this] { PivotOn(0); }))
      .Insert(doneAt + kTravelTime, move(originPos, kTravelTime))
      .OnComplete([this, receiver = Ref(&other)] { EndPour(*receiver); });
}

float ColorSortItemController::GetStartRotateAngle(int index) { return AngleAt(kStartAngles, index); }

// The index is the slot left on top, -1 when none is, so the lookup is shifted by one: an emptied
// tube ends at 89.
float ColorSortItemController::GetEndRotateAngle(int index) { return AngleAt(kEndAngles, index + 1); }

Tween ColorSortItemController::MoveDownWave(ColorType type, int numDown) {
  // The wave must be set up before RemoveColor, as it starts from the current curTopColor; the
  // other order would start it too low.
  Tween fall = MoveWave(type, curTopColor + 1 - numDown);
  RemoveColor(numDown);
  return fall.OnComplete([this] { waveEffect->object().Hide(); });
}

Tween ColorSortItemController::MoveUpWave(ColorType type, int numUp) {
  // The tiles light up in the same step that hides the wave, which keeps portions from counting
  // the liquid twice.
  return MoveWave(type, curTopColor + 1 + numUp).OnComplete([this, type, numUp] {
    waveEffect->object().Hide();
    AddColor(type, numUp);
  });
}

Tween ColorSortItemController::GetWaterEffect(LineRenderer& effect, float totalRotateTime) {
  const Vec2 from = dropEffectPos->position();
  const Vec2 aim = CanSelect() ? GetTargetEffectPos() : emptyDropEffectPos->position();
  const Ref<LineRenderer> line = &effect;
  // End 0 falls first and end 1 follows near the end of the pour: for one of 0.6 seconds it leaves
  // at 0.55 and lands at 0.7.
  const auto fall = [&](int end) {
    return tween().Value(from, aim, kFallTime, [line, end](Vec2 at) { line->points[end] = at; }).Linear();
  };
  effect.points = {from, from};
  return tween()
      .Sequence()
      .Insert(0, fall(0).OnStart([this, line] {
        line->SetEnabled(true);
        sfxSource.Play(*this, checkedSFX);
      }))
      .Insert(totalRotateTime - kStreamLead, fall(1))
      .OnComplete([this, line] {
        sfxSource.Stop();
        line->SetEnabled(false);
      });
}

// Run on each tilt update, which keeps the liquid level while the tube turns.
void ColorSortItemController::UpdateColorTileRotate() {
  for (const ColorTileController* slot : tileColors) slot->object().SetAngle(0);
  waveEffect->object().SetAngle(0);
}

Vec2 ColorSortItemController::GetTargetEffectPos() const {
  if (CanSelect()) return tileColors[curTopColor]->object().position();
  return tileColors[0]->object().position() - Vec2(0, 0.1f);
}

void ColorSortItemController::Validate(Checker& check) const {
  check.That(tileColors.size() == kCapacity, tileColors, "must have 4 entries");
  check.That(initColorType.size() <= kCapacity, initColorType, "must have at most 4 entries");
  // PivotOn(0) sets this pivot after a pour, so a tube that began with another would come back
  // displaced.
  check.That(object().pivot() == Vec2(0, 1), "a tube's pivot must be [0, 1]");
}

void ColorSortItemController::Start() {
  originPos = object().anchoredPosition();
  for (ColorTileController* slot : tileColors) slot->TurnOnOff(false);
  for (ColorType type : initColorType) AddColor(type, 1);
  CheckIsPass();  // a tube that no pour touches is judged only here
  waveEffect->object().Hide();
}

Tween ColorSortItemController::MoveWave(ColorType type, int toTiles) {
  const int fromTiles = curTopColor + 1;
  Object& wave = waveEffect->object();
  waveType_ = type;
  waveEffect->color = ColorSortItemManager::GetColor(type);
  wave.SetAnchoredPosition({0, SurfaceY(fromTiles)});
  wave.Show();
  return tween().AnchoredMoveY(wave, SurfaceY(toTiles), std::abs(toTiles - fromTiles) * kTileTime).Linear();
}

Tween ColorSortItemController::Tilt(float angle, float seconds) {
  return tween().Rotate(object(), angle, seconds).Linear().OnUpdate([this] { UpdateColorTileRotate(); });
}

void ColorSortItemController::PivotOn(float corner) {
  // The pivot change alone would shift the tube; at a width of 120, going from 0 to 1 adds 120 to
  // x.
  const float shift = (corner - object().pivot().x) * object().size().x;
  object().SetPivot({corner, 1});
  object().SetAnchoredPosition(object().anchoredPosition() + Vec2(shift, 0));
}

void ColorSortItemController::EndPour(ColorSortItemController& other) {
  SetTouchable(true);
  // Both tubes are judged before CheckWin, so that the win check follows the outcome of this pour.
  CheckIsPass();
  other.CheckIsPass();
  CheckWin();
  manager->OnPourEnd();
}

}  // namespace fb
