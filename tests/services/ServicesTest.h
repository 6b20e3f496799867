/*
 * Gives the service tests simulated platform services and a running backend client, along with
 * helpers that read the journal as plain lists of text.
 */
#pragma once

#include "desktop/Install.h"
#include "desktop/Journal.h"
#include "desktop/Settings.h"
#include "sdk/client/TVKCore.h"
#include "sdk/client/TVKInitialization.h"
#include "support/GameTest.h"

#include <gmock/gmock.h>

// The stand-ins and the backend's client, without the rest of the game.
class ServicesTest : public GamePartTest {
protected:
    using Texts = std::vector<std::string>;

    // The simulated services go in first, so the client finds them when it starts; its settings
    // are loaded before its runtime start.
    ServicesTest() {
        desktop::Install();
        tvk::TVKCore::Initialize();
        tvk::TVKInitialization::LoadSettings();
        tvk::TVKInitialization::OnRuntimeInitialized();
    }

    // The client needs its configuration before Init, so the login waits first for the one and
    // then for the other.
    void LogIn() {
        ASSERT_TRUE(StepUntil([] { return tvk::TVKCore::GetCurrentConfig().has_value(); }));
        tvk::TVKCore::Instance().Init();
        ASSERT_TRUE(StepUntil([] { return tvk::TVKCore::Instance().IsLoggedIn(); }));
    }

    // Lets the client send what it has queued, which need not arrive in order.
    std::vector<desktop::JournalEntry> BackendEvents(std::string_view name) {
        // This moves the whole game on by half a minute, so other timers in the test run too.
        StepSeconds(30);
        return desktop::Journal::Events("backend", name);
    }

    // The values keep the order of the journal, repeats included.
    static Texts Values(const std::vector<desktop::JournalEntry>& entries, std::string_view param) {
        Texts values;
        for (const desktop::JournalEntry& entry : entries) {
            values.push_back(entry.Param(param));
        }
        return values;
    }

    static Texts EventNames(std::string_view sink) {
        Texts names;
        for (const desktop::JournalEntry& entry : desktop::Journal::Events(sink)) {
            names.push_back(entry.name);
        }
        return names;
    }
};
