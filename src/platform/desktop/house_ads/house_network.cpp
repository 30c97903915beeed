/*
 * Supplies app-open, interstitial and native ads made from house campaigns. Each load goes through
 * Serve, which waits for the mailbox, finds the board and hands the handler a shared ad or an
 * error. The ads then report their own events through HouseAd::Post, which relies on that shared
 * ownership. A full-screen ad opens a screen on the board, while a native ad only lends its
 * content to views that the game registers.
 */
#include "platform/desktop/house_ads/house_network.h"

#include "platform/desktop/house_ads/house_ad_views.h"

namespace fb {
namespace {

// Make-believe earnings of one impression, so that the reports have something to carry.
constexpr int64_t kFullScreenMicros = 4000, kNativeMicros = 800;

/// What both kinds of ad do alike.
template <class Interface>
class HouseAd : public Interface, public Trackable, public std::enable_shared_from_this<HouseAd<Interface>> {
 public:
  explicit HouseAd(Mailbox& mailbox) : mailbox_(mailbox) { this->responseInfo = "house ad"; }

 protected:
  /// Raises one of its own events on a later frame, unless the ad has been destroyed by then.
  template <class... Params, class... Args>
  void Post(Event<Params...>& event, Args... args) {
    // The event is a member of the ad, so the reference is good only while the ad lives; `alive`
    // holds it for the length of the call. An ad not owned by a shared_ptr would have an empty
    // weak pointer and raise nothing.
    mailbox_.Post([self = this->weak_from_this(), &event, args...] {
      if (const auto alive = self.lock()) event.Raise(args...);
    });
  }

 private:
  Mailbox& mailbox_;
};

class HouseFullScreenAd : public HouseAd<FullScreenAd> {
 public:
  HouseFullScreenAd(Mailbox& mailbox, HouseAdBoard& board, const char* path)
      : HouseAd(mailbox), board_(&board), path_(path) {}

  bool CanShow() const override { return !used_ && board_ && !board_->covered(); }

  void Show() override {
    HouseAdScreen* screen = CanShow() ? board_->OpenScreen(path_) : nullptr;
    // Set after CanShow, which reads it. A failed attempt uses up the ad as well.
    used_ = true;
    if (!screen) return Post(onOpenFailed, AdError{"CannotShow", "the house ad cannot be shown now"});
    Post(onOpened);
    Post(onImpression);
    Post(onPaid, AdValue{kFullScreenMicros, "USD"});
    screen->link->onClick.Subscribe(this, [this] { Post(onClicked); });
    // These ads carry no reward, so whether it was watched is ignored.
    screen->onClose.Subscribe(this, [this](bool) { Post(onClosed); });
  }

 private:
  Ref<HouseAdBoard> board_;
  // Kept as a bare pointer, which suits the string literals passed below.
  const char* path_;
  bool used_ = false;
};

class HouseNativeAd : public HouseAd<NativeAd> {
 public:
  HouseNativeAd(Mailbox& mailbox, HouseAdBoard& board) : HouseAd(mailbox) {
    // Taking a campaign moves the board's turn on, so ads loaded one after another differ when
    // there are several campaigns.
    const Campaign& campaign = board.NextCampaign();
    icon = campaign.icon;
    headline = campaign.headline;
    body = campaign.body;
    advertiser = campaign.advertiser;
  }

  bool RegisterView(NativeView view, Object& object) override {
    Button* button = object.Get<Button>();
    // A view without a button gets one, so that any registered part can be clicked.
    if (!button) button = &object.Add<Button>();
    button->onClick.Subscribe(this, [this, button] {
      // Looked up at the time of the click, so the icon may be registered after the other views.
      if (picture_) HouseAdView::Bounce(*button, *picture_);
      Post(onClicked);
    });
    if (view == NativeView::Icon) picture_ = &object;
    // Registering the headline stands for the impression, so the earnings are posted here and not
    // for the other views.
    if (view == NativeView::Headline) Post(onPaid, AdValue{kNativeMicros, "USD"});
    return true;
  }

 private:
  Ref<Object> picture_;
};

template <class Ad, class Handler, class... Args>
void Serve(Mailbox& mailbox, Handler done, Args... args) {
  // Handler and arguments are copied because Serve returns before this runs; the mailbox is held
  // by reference and must outlive the ads.
  mailbox.Post([=, &mailbox] {
    HouseAdBoard* board = HouseAdBoard::Current();
    if (!board) return done(nullptr, {"NoFill", "there are no house ads"});
    done(std::make_shared<Ad>(mailbox, *board, args...), {});
  });
}

}  // namespace

void HouseNetwork::LoadAppOpen(const std::string& /*unitId*/, AdLoadHandler<FullScreenAd> done) {
  Serve<HouseFullScreenAd>(mailbox_, done, "ads/app-open");
}

void HouseNetwork::LoadInterstitial(const std::string& /*unitId*/, AdLoadHandler<FullScreenAd> done) {
  Serve<HouseFullScreenAd>(mailbox_, done, "ads/interstitial");
}

void HouseNetwork::LoadNative(const std::string& /*unitId*/, AdLoadHandler<NativeAd> done) {
  Serve<HouseNativeAd>(mailbox_, done);
}

}  // namespace fb
