/*
 * Holds the listeners and the switches of one kind of app-open ad, and leaves loading, showing and
 * destroying to a derived class. The show switch is stored under a key that the derived class
 * passes in, while the preload switch has one key for all.
 */
#pragma once

#include "sdk/ads/appopen/IAppOpen.h"

namespace tvk {

// What the two kinds of app-open ad share: their events, and their switches in the preferences.
class AppOpenWrapper : public engine::Referable, public IAppOpen {
public:
    // The value may be absent, so a listener has to check it before reading it.
    engine::Event<const std::optional<platform::AdValue>&> OnAdPaid;
    engine::Event<> OnAdClicked;
    engine::Event<> OnAdImpressionRecorded;
    engine::Event<> OnAdFullScreenContentOpened;
    engine::Event<> OnAdFullScreenContentClosed;
    engine::Event<const platform::AdError&> OnAdFullScreenContentFailed;

    AppOpenWrapper(const AppOpenWrapper&) = delete;

    void SetCanPreload(bool preload) override;
    bool CanPreload() const override;
    // Not part of IAppOpen: code that holds just the interface can read this switch but not set
    // it.
    void SetCanShow(bool value);
    bool CanShow() const override;

    void SetEventOnAdOnAdPaid(PaidCallback callback) override;
    void SetEventOnAdClicked(engine::Callback<> callback) override;
    void SetEventOnAdImpressionRecorded(engine::Callback<> callback) override;
    void SetEventOnAdFullScreenContentOpened(engine::Callback<> callback) override;
    void SetEventOnAdFullScreenContentClosed(engine::Callback<> callback) override;
    void SetEventOnAdFullScreenContentFailed(FailedCallback callback) override;

protected:
    // Only the pointer is kept, so the text must outlive the object, as a string literal does.
    explicit AppOpenWrapper(const char* canShowKey) : _canShowKey(canShowKey) {}

private:
    const char* _canShowKey;
};

} // namespace tvk
