/*
 * Runs the house ads in the scene: the board loads templates under itself, hands each screen it
 * opens a campaign and suspends the scene behind it. A screen with a watch time counts down in a
 * routine and offers the claim button at the end. Both ways of closing go through Close, which
 * reports whether the countdown finished.
 */
#include "platform/desktop/house_ads/house_ad_views.h"

#include <cmath>

namespace fb {
namespace {

template <class T>
T* Load(const std::string& path, Object& parent) {
  const Object* object = parent.scene().Load(path, parent);
  // Null both when the template cannot be loaded and when it lacks a T.
  return object ? object->Get<T>() : nullptr;
}

}  // namespace

void HouseAdView::Awake() {
  link->onClick.Subscribe(this, [this] { Bounce(*this, icon->object()); });
}

void HouseAdView::Present(const Campaign& campaign) {
  icon->sprite = campaign.icon;
  headline->text = campaign.headline;
  body->text = campaign.body;
  if (advertiser) advertiser->text = campaign.advertiser;
  if (tinted) tinted->color = campaign.tint;
}

void HouseAdView::Bounce(const Component& owner, Object& picture) {
  // The jump to 1.2 is immediate and only the way back to 1 is animated.
  picture.SetScale(1.2f);
  owner.tween().Scale(picture, 1, 0.35f).SetEase(Ease::OutBack).Unscaled();
}

void HouseAdScreen::Validate(Checker& check) const {
  if (watchTime > 0) check.Set(whileWatching, progress, countdown, claimButton);
}

void HouseAdScreen::Awake() {
  HouseAdView::Awake();
  closeButton->onClick.Subscribe(this, [this] { Close(); });
  if (watchTime <= 0) return;
  claimButton->onClick.Subscribe(this, [this] { Close(); });
  StartRoutine(Watch());
}

Routine HouseAdScreen::Watch() {
  // The tolerance absorbs rounding from repeated subtraction. With a watchTime of 5 and 4.2 left,
  // the bar stands at 0.16 and the text at 5; rounding up keeps it from showing 0 while time
  // remains.
  for (double left = watchTime; left > Time::kTolerance; left -= Time::kStep) {
    progress->fillAmount = 1 - left / watchTime;
    countdown->text = "Reward in " + std::to_string(static_cast<int>(std::ceil(left)));
    co_await NextFrame();
  }
  watched_ = true;
  whileWatching->Hide();
  claimButton->object().Show();
  Bounce(*this, claimButton->object());
}

void HouseAdScreen::Close() {
  // Listeners hear the result before the screen is destroyed. Closing early gives false, as does a
  // screen without a watch time.
  onClose.Raise(watched_);
  object().Destroy();
}

HouseAdBoard* HouseAdBoard::Current() {
  if (!current_) current_ = Load<HouseAdBoard>("ads/board", Scene::Current().root());
  return current_;
}

HouseAdScreen* HouseAdBoard::OpenScreen(const std::string& path) {
  // Nothing here resets screen_, so covered() counts on the Ref turning null once Close has
  // destroyed the screen.
  if (covered()) return nullptr;
  screen_ = Load<HouseAdScreen>(path, object());
  if (!screen_) return nullptr;
  screen_->Present(NextCampaign());
  scene().SuspendBehind(screen_->object());
  return screen_;
}

HouseAdView* HouseAdBoard::AddBanner(const std::string& path) { return Load<HouseAdView>(path, *banners); }

}  // namespace fb
