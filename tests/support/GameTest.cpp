/*
 * Plays script lines on a whole game with its own data folder, and fails the test for errors left
 * over.
 */
#include "support/GameTest.h"

#include "app/Game.h"
#include "playtest/Commands.h"

GamePartTest::GamePartTest() {
    ResetGameStatics();
}

GameTest::GameTest() : _player({.dataFolder = _folder.Path(), .seed = 1}, GameProgram()) {}

GameTest::~GameTest() {
    // Quits first, so errors logged while quitting count too.
    _player.Quit();
    for (const std::string& error : _player.Errors()) {
        ADD_FAILURE() << "Unexpected error: " << error;
    }
}

void GameTest::Play(const std::string& lines) {
    playtest::RunText(_player, lines, SCRIPT_FOLDER);
}
