#include "mechanics/drag_pull/take_off_item_controller.h"

#include <memory>

#include "engine/render/graphic.h"
#include "mechanics/common/refusal.h"

namespace fb {
namespace {

constexpr float kBarelyMoved = 0.2f;  // world units: less than this was a tap
constexpr float kFlight = 2.5f;       // world units on past where it was let go
constexpr float kFlightSeconds = 0.4f;

}  // namespace

void TakeOffItemController::OnEndTouchItem() {
  const Vec2 pulled = object().position() - startPos;
  if (length(pulled) >= movePassDistant) {
    PlaySound(checkedSFX);
    isCheck = true;
    FlyOff(pulled / length(pulled));
  } else if (length(pulled) < kBarelyMoved) {
    Wobble(tween(), object());
  }
  DraggableItem::OnEndTouchItem();
}

void TakeOffItemController::FlyOff(Vec2 way) {
  // It is off already; the flight only shows where it went, so no finger can catch it on the way.
  SetTouchable(false);
  struct Faded {
    Ref<Graphic> graphic;
    float alpha;
  };
  auto faded = std::make_shared<std::vector<Faded>>();
  for (Graphic* graphic : object().GetAll<Graphic>()) faded->push_back({graphic, graphic->color.a});
  returnTween = tween()
                    .Sequence()
                    .Insert(0, tween().Move(object(), object().position() + way * kFlight, kFlightSeconds))
                    .Insert(0, tween()
                                   .Value(1.f, 0.f, kFlightSeconds,
                                          [faded](float left) {
                                            for (const Faded& each : *faded)
                                              if (Graphic* graphic = each.graphic)
                                                graphic->color.a = each.alpha * left;
                                          })
                                   .SetEase(Ease::InQuad))
                    .OnComplete([this, faded] {
                      object().Hide();
                      // Hidden, it keeps its own look, should anything show it again.
                      for (const Faded& each : *faded)
                        if (Graphic* graphic = each.graphic) graphic->color.a = each.alpha;
                      SetTouchable(true);
                    });
}

}  // namespace fb
