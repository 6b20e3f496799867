#pragma once

#include "desktop/Install.h"
#include "desktop/Journal.h"
#include "desktop/Settings.h"
#include "engine/system/Files.h"
#include "sdk/client/TVKCore.h"
#include "sdk/client/TVKInitialization.h"
#include "support/EngineTest.h"

#include <gmock/gmock.h>

// The SDK against the local backend, over real sockets.
class SdkTest : public EngineTest {
protected:
    // A little more than the longest pause between two background passes.
    static constexpr double PassSeconds = 11;

    SdkTest() {
        tvk::TVKInitialization::ResetStaticsOnLoad();
        desktop::Install();
        WriteSdkSettings(R"({"appId": "test app"})");
    }

    void WriteSdkSettings(const std::string& json) const {
        WriteAsset("Resources/TVKSettings.json", json);
    }

    // The start-up hooks that come before the first scene.
    static tvk::TVKCore& StartSdk() {
        tvk::TVKCore::Initialize();
        tvk::TVKInitialization::LoadSettings();
        return Client();
    }

    // Starts the SDK if need be, and lets the reports that follow a login pass.
    void LogIn() {
        if (!tvk::TVKClientBase::GetInstance()) {
            StartSdk();
        }
        Client().Init();
        ASSERT_TRUE(StepUntil([] { return Client().IsLoggedIn(); }));
        StepFrames(5);
    }

    static tvk::TVKCore& Client() { return tvk::TVKCore::Instance(); }

    static void Script(const std::string& endpoint, std::string_view json) {
        desktop::Settings::Set("backend." + endpoint, json);
    }

    static std::vector<desktop::JournalEntry> Requests(std::string_view endpoint) {
        return desktop::Journal::Calls("backend", endpoint);
    }

    // One parameter of each request that reached the endpoint.
    static std::vector<std::string> Sent(std::string_view endpoint, std::string_view param) {
        std::vector<std::string> values;
        for (const desktop::JournalEntry& request : Requests(endpoint)) {
            values.push_back(request.Param(param));
        }
        return values;
    }

    // The names of the counters of that type which have reached the backend, one to an event.
    static std::vector<std::string> Counters(std::string_view counterType) {
        std::vector<std::string> names;
        for (const desktop::JournalEntry& event :
             desktop::Journal::Events("backend", "counter_log")) {
            const auto last = std::ranges::find(event.params, "mainLevel",
                                                &std::pair<std::string, std::string>::first);
            if (event.Param("counterType") == counterType) {
                names.push_back(std::next(last)->first);
            }
        }
        return names;
    }

    std::vector<engine::Files::Path> FilesIn(std::string_view folder) const {
        return engine::Files::List(DataFolder() / folder);
    }

    // Callbacks that write what they hear into `heard`.
    engine::Callback<> Note(std::string word) {
        return engine::Callback<>::Unowned([this, word] { heard.push_back(word); });
    }
    tvk::TextCallback NoteText() {
        return tvk::TextCallback::Unowned(
            [this](const std::string& text) { heard.push_back(text); });
    }
    tvk::ErrorCallback NoteError() {
        return tvk::ErrorCallback::Unowned([this](std::int64_t status, const std::string& message) {
            heard.push_back(fmt::format("{} {}", status, message));
        });
    }

    std::vector<std::string> heard;
};
