#pragma once

#include "playtest/Player.h"
#include "playtest/TemporaryFolder.h"
#include "support/EngineTest.h"

#include <gtest/gtest.h>

// The whole game, for a test that plays script lines and also reaches into the running code. Any
// error line that the script does not expect fails it.
class GameTest : public testing::Test {
protected:
    GameTest();
    ~GameTest() override;

    // Files are included as from tests/play. A line that fails ends the test.
    void Play(const std::string& lines);

    const std::filesystem::path& DataFolder() const { return _folder.Path(); }

private:
    playtest::TemporaryFolder _folder;
    playtest::Player _player;
};

// The engine with a part of the game, started as the game starts: with nothing in static state that
// an earlier test in the same program left there.
class GamePartTest : public EngineTest {
protected:
    GamePartTest();
};
