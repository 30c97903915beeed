#pragma once

#include <limits>

#include "engine/log.h"
#include "engine/render/mask.h"
#include "screens/base_screen.h"
#include "ui/effects/open_close_effects.h"

namespace fb {

/// What all popups do alike. One comes in with its effect and ignores its buttons while that runs. A button,
/// perhaps after an ad, calls Dismiss: the popup goes out, acts and hides.
class BasePopup : public BaseScreen {
 public:
  /// Hears yes or no.
  using Answer = std::function<void(bool)>;

  Ref<BaseUIOpenCloseEffect> effect;
  /// The shade over the scene, which fades in and out.
  Ref<CanvasGroup> dim;

  BasePopup() { UILayer = fb::UILayer::Popup; }

  /// It is coming or going.
  bool busy() const { return isAnimRuning; }

  void Init(const UIParams& initParams) override;
  void Close() override;

  COMPONENT(BasePopup, BaseScreen, effect, dim)

 protected:
  /// The opening effect has ended; a popup without one is not told.
  virtual void OnOpened() {}
  /// Plays the closing effect, and at its end runs `action` and closes.
  virtual void Dismiss(Callback action = {});
  /// Buttons stay live while an ad is pending. This makes what follows the ad lapse if one of them has
  /// dismissed the popup meanwhile.
  Callback IfStillOpen(Callback action) const;
  Callback DismissLater(Callback action) {
    return IfStillOpen([this, action] { Dismiss(action); });
  }

  /// The game stands still while any popup holds time; closing lets go.
  void HoldTime(bool hold);
  /// Once it has come in.
  double ShownAt(const Button&) const override { return arrivedAt_; }
  /// The ShownAt of what is still on its way in.
  static constexpr double kNever = std::numeric_limits<double>::infinity();

  /// An absent or empty parameter gives T's default, and one of another type logs an error as well.
  template <class T>
  T Param(const UIParams& params, size_t index) const {
    if (index >= params.size() || !params[index].has_value()) return {};
    if (const T* value = std::any_cast<T>(&params[index])) return *value;
    log::Error("{}: parameter {} is of the wrong type", type().name, index);
    return {};
  }

 private:
  void HandleClick(const Callback& action) override;
  void FadeDim(float to, float delay);

  bool isAnimRuning = false;
  bool holdsTime_ = false;
  int visit_ = 0;  ///< changes at every opening and closing
  double arrivedAt_ = 0;
  HeldTween dimTween_;
};

}  // namespace fb
