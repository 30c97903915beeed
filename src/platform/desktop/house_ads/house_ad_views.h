#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/render/image.h"
#include "engine/render/text.h"
#include "engine/widgets/button.h"

// The scene's side of the house ads, which stand in for ad networks on the desktop. Their templates are in
// assets/ads.

namespace fb {

/// One thing to advertise, in any format.
struct Campaign {
  Sprite icon;
  std::string headline, body, advertiser;
  Color tint;

  void Validate(Checker& check) const { check.Set(icon); }
  RECORD(icon, headline, body, advertiser, tint)
};

/// Draws a campaign.
class HouseAdView : public Component {
 public:
  Required<Image> icon;
  Required<Text> headline, body;
  Ref<Text> advertiser;
  /// Takes the campaign's colour.
  Ref<Graphic> tinted;
  /// What fills the rest of a banner's strip.
  Ref<Graphic> backdrop;
  /// Pressing it is a click on the ad.
  Required<Button> link;

  void Present(const Campaign& campaign);
  /// A house ad leads nowhere, so a click just makes its picture jump.
  static void Bounce(const Component& owner, Object& picture);

  void Awake() override;

  COMPONENT(HouseAdView, Component, icon, headline, body, advertiser, tinted, backdrop, link)
};

/// An ad that covers the screen. The game stands still behind it until the player closes it, which destroys
/// it.
class HouseAdScreen : public HouseAdView {
 public:
  /// Tells whether it was watched to the end.
  Event<bool> onClose;
  Required<Button> closeButton;
  /// Real seconds to earn a reward; the rest is for ads that have one.
  float watchTime = 0;
  Ref<Object> whileWatching;
  Ref<Image> progress;
  Ref<Text> countdown;
  /// Takes the place of `whileWatching` at the end.
  Ref<Button> claimButton;

  void Validate(Checker& check) const override;
  void Awake() override;

  COMPONENT(HouseAdScreen, HouseAdView, closeButton, watchTime, whileWatching, progress, countdown,
            claimButton)

 private:
  Routine Watch();
  void Close();

  bool watched_ = false;
};

/// Holds the house ads above everything else in the scene, and hands out the campaigns in turn.
class HouseAdBoard : public Component {
 public:
  std::vector<Campaign> campaigns;
  /// The parent of banners and rectangles.
  Required<Object> banners;

  /// The running scene's, made at its first use. None if its template is faulty.
  static HouseAdBoard* Current();

  const Campaign& NextCampaign() { return campaigns[turn_++ % campaigns.size()]; }
  bool covered() const { return screen_ != nullptr; }
  /// None if the screen is covered already, or the template is faulty.
  HouseAdScreen* OpenScreen(const std::string& path);
  HouseAdView* AddBanner(const std::string& path);

  void Validate(Checker& check) const override { check.NotEmpty(campaigns); }
  void LateUpdate() override { object().SetAsLastSibling(); }

  COMPONENT(HouseAdBoard, Component, campaigns, banners)

 private:
  static inline Ref<HouseAdBoard> current_;
  size_t turn_ = 0;
  Ref<HouseAdScreen> screen_;
};

}  // namespace fb
