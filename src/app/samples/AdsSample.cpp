/*
 * Builds the sample page for ads together with the ad facade behind it. The in-house ads are given
 * as templates, functions that build a full-screen view on an empty object when one is wanted, and
 * AddAdFrame supplies the parts that interstitial and video views share. BuildAdsScene makes the
 * facade once, then a page whose sections each attach an SDK sample component and hand it the
 * widgets it writes to. Widgets and components meet through public fields and click handlers, so a
 * field left unset here leaves a component without its widget.
 */
#include "app/samples/AdsSample.h"

#include "app/samples/SamplePage.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RawImage.h"
#include "engine/video/VideoPlayer.h"
#include "sdk/ads/admob/AdmobAdsRouter.h"
#include "sdk/ads/facade/TVKAdManager.h"
#include "sdk/ads/inhouse/AdInhouseController.h"
#include "sdk/ads/inhouse/TVKAdsEventController.h"
#include "sdk/ads/inhouse/TVKAdsIcon.h"
#include "sdk/ads/inhouse/TVKInterstitialAds.h"
#include "sdk/ads/inhouse/TVKVideoAds.h"
#include "sdk/samples/SampleAdSources.h"
#include "sdk/samples/SampleAppOpenRouterController.h"
#include "sdk/samples/SampleLoadingBar.h"
#include "sdk/samples/TestAdsController.h"

using engine::Object;
using engine::RawImage;
using engine::Vec2;
using namespace kit;

namespace samples {
namespace {

constexpr int InhouseAdOrder = 1000;
constexpr Vec2 PortraitCreative{1080.0f, 1920.0f};
// Both creatives are 1080 wide. The landscape height is that of a 16:9 picture, 1080 * 9 / 16 =
// 607.5, rounded up.
constexpr Vec2 LandscapeCreative{1080.0f, 608.0f};

// All of a full-screen view but its buttons to the store. Returns the creative's surface.
RawImage& AddAdFrame(tvk::FullScreenAdView& view, Vec2 creativeSize) {
    Object& root = view.Owner();
    root.Add<engine::Canvas>(InhouseAdOrder);
    // The backdrop fills the view and is a hit target, so taps beside the creative stop here and
    // do not reach the page below.
    Shape(root, "Backdrop", "", color::Ink, Fill()).SetHitTarget(true);
    auto& surface = Box(root, "Creative", Size(creativeSize.x, creativeSize.y)).Add<RawImage>();
    Text(Pill(root, "Badge", TopLeft(40, 64).Size(120, 72)), "Text", "Ad", style::Small);

    // The countdown and the close button share this corner. The button starts hidden so that it
    // does not cover the countdown, and the view receives its object as closeBtn in order to show
    // it.
    const Place corner = TopRight(40, 40).Size(120);
    auto& circle = Shape(root, "Countdown", "kit/circle", color::Pink, corner);
    circle.SetFillMode(engine::FillMode::Clockwise);
    view.countDownCircle = circle;
    view.countDownText = Text(circle, "Seconds", "", style::Outlined);

    const auto close = Hidden(CloseButton(root, "InhouseClose", corner));
    // The handler keeps a plain pointer to the view. The view sits on the root that also holds the
    // button, so the two go together.
    close.button.onClick.Add({&view, &tvk::FullScreenAdView::OnClickClose});
    view.closeBtn = close.button.Owner();
    return surface;
}

// The size is captured by value because the template runs after this function has returned. Here
// the whole creative is the way to the store, whereas the video view has an install button for it.
engine::Template InterstitialView(Vec2 creativeSize) {
    return [creativeSize](Object& root) {
        auto& view = root.Add<tvk::TVKInterstitialAds>();
        view.adsImage = AddAdFrame(view, creativeSize);
        TapArea(*view.adsImage, "InhouseClick")
            .onClick.Add({&view, &tvk::TVKInterstitialAds::OnClickAds});
    };
}

engine::Template VideoView(Vec2 creativeSize) {
    return [creativeSize](Object& root) {
        auto& view = root.Add<tvk::TVKVideoAds>();
        // The player goes on the same object as the RawImage that AddAdFrame returns, so that
        // picture and player share one surface.
        view.videoPlayer = AddAdFrame(view, creativeSize).Owner().Add<engine::VideoPlayer>();
        view.videoPlayer->loops = true;
        // Hidden at first like the close button; the view gets the object through installBtn and
        // decides when it appears.
        const auto install = Hidden(Button(
            root, "InhouseInstall", {.text = "Install", .icon = "ui/download", .tone = Tone::Buy},
            Bottom(70).Size(520, 160)));
        install.button.onClick.Add({&view, &tvk::TVKVideoAds::OnClickAds});
        view.installBtn = install.button.Owner();
    };
}

// Each ad source has a child object of its own, named after it. The in-house controller gets its
// four templates, one for each pairing of format and orientation, and is the one source handed to
// CustomAdsController by hand.
void BuildFacade(Object& root) {
    auto& inhouse = root.AddChild("Inhouse").Add<tvk::AdInhouseController>();
    inhouse.portraitVideoView = VideoView(PortraitCreative);
    inhouse.landscapeVideoView = VideoView(LandscapeCreative);
    inhouse.portraitInterstitialView = InterstitialView(PortraitCreative);
    inhouse.landscapeInterstitialView = InterstitialView(LandscapeCreative);
    inhouse.Owner().Add<tvk::TVKAdsEventController>();

    root.AddChild("IronSource").Add<tvk::SampleIronSourceAdsController>();
    root.AddChild("MAX").Add<tvk::SampleMAXAdsController>();
    root.AddChild("AdMob").Add<tvk::TvkAdmobAdsRouter>();
    root.Add<tvk::CustomAdsController>().adInhouseController = inhouse;
}

void AddFullScreenSection(const Page& page) {
    // The controller sits on the page's root and not in a section, since it serves both of them:
    // the buttons in the first call it, and it writes the time into the second.
    auto& controller = page.root.Add<tvk::TestAdsController>();
    auto& section = AddSection(page, "Full-screen ads");
    AddReadout(section, "Hint", "Our own campaign and AdMob take turns.");
    auto& buttons = Row(section, "Buttons");
    AddAction(buttons, "Interstitial", "Interstitial", Tone::Skill)
        .onClick.Add({&controller, &tvk::TestAdsController::ShowInterstitial});
    AddAction(buttons, "Video", "Rewarded video", Tone::Ad)
        .onClick.Add({&controller, &tvk::TestAdsController::ShowVideoAds});

    auto& playTime = AddSection(page, "Seconds played");
    controller.textTime = Amount(playTime, "Time", "ui/clock").text;
}

void AddIconSection(const Page& page) {
    auto& section = AddSection(page, "Icon ad");
    auto& row = Row(section, "Row", {.gap = 40});
    auto& well = Well(row, "Slot", Size(240));
    Text(row, "Hint", "It appears after ten seconds, once the SDK has logged in.",
         style::Body.Sized(34).Left(), Size(600, 200));

    // The component goes on the well, which stays visible, and not on the picture, which is hidden
    // until there is an ad to show. The background and the image are one object here, so hiding it
    // hides both.
    auto& icon = well.Owner().Add<tvk::TVKAdsIcon>();
    auto& picture = Hidden(Box(well, "InhouseIcon", Fill(12)));
    icon.iconBackground = picture;
    icon.adsImage = picture.Add<RawImage>();
    MakeButton(picture).onClick.Add({&icon, &tvk::TVKAdsIcon::OnClickAds});
}

void AddLaunch(const Page& page) {
    auto& router = page.root.Add<tvk::SampleAppOpenRouterController>();
    // The cover goes on the root explicitly. Passing the page itself would mean its body, whose
    // column would arrange the cover among the sections.
    Object& screen = AddCover(page.root, "Loading");
    Picture(screen, "Logo", "splash/logo", Centre(0, 260));
    Text(screen, "Caption", "Waiting for the launch ad", style::Outlined,
         Centre(0, -240).Size(860, 80));
    auto& bar = screen.Add<tvk::SampleLoadingBar>();
    bar.router = router;
    bar.fill = Bar(screen, "Bar", Tone::Coin, Centre(0, -350).Size(820, 72)).fill;
    router.popupOverlayOpenAds = Hidden(Backdrop(page.root, "AppOpenOverlay")).Owner();
}

} // namespace

// Coming back to this page finds Instance() set, so the page alone is built again. A second facade
// would add every ad source twice.
void BuildAdsScene(Object& scene) {
    // The facade outlives the scene.
    if (!tvk::CustomAdsController::Instance()) {
        scene.AddChild("Ads", BuildFacade);
    }
    const Page page = AddPage(scene, "Ads", Tone::Ad);
    AddBackButton(page);
    AddFullScreenSection(page);
    AddIconSection(page);
    AddLaunch(page);
}

} // namespace samples
