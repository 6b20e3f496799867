#pragma once

#include "engine/scene/Scenes.h"
#include "sdk/ads/inhouse/TVKAdsStore.h"

namespace engine {
class Image;
class Text;
} // namespace engine

namespace tvk {

// What the two full-screen views of a creative share: a countdown in real time, after which the
// view can be closed, and the click.
class FullScreenAdView : public engine::Component {
public:
    engine::Ref<engine::Object> closeBtn;
    engine::Ref<engine::Text> countDownText;
    engine::Ref<engine::Image> countDownCircle;
    float waitTime;

    void Init(OptionalCreative creative, engine::Callback<> onClose,
              CreativeCallback onClickAdCallback, CreativeCallback onCloseAdCallback);

    // For the buttons.
    void OnClickAds();
    virtual void OnClickClose();

protected:
    explicit FullScreenAdView(float waitTime) : waitTime(waitTime) {}

    // Builds a view that outlives scenes. Throws when the template is missing or makes none.
    template <class View>
    static View& SpawnView(const engine::Template& view);

    engine::Task CountDown();
    // A fault of the app's must not leave the ad stuck on screen.
    static void CallIgnoringErrors(const engine::Callback<>& callback);

    OptionalCreative adsData;

private:
    virtual std::string CountDownLabel(float secondsLeft) const = 0;

    float eslapseTime = 0.0f;
    engine::Callback<> onClose;
    // When one is empty, the in-house controller is told instead.
    CreativeCallback onClickAd;
    CreativeCallback onCloseAd;
};

template <class View>
View& FullScreenAdView::SpawnView(const engine::Template& view) {
    if (view) {
        engine::Object& root = engine::Scenes::Persistent().AddChild("InhouseAd", view);
        if (View* made = root.Get<View>()) {
            return *made;
        }
        root.Destroy();
    }
    throw std::logic_error("The in-house controller has no view for this type of ad");
}

} // namespace tvk
