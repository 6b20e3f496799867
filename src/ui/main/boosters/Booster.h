#pragma once

#include "ui/ScreenNames.h"

#include <string_view>

class GameController;
struct TuningValues;

// What sets the two boosters apart, for their buttons and popups.
struct Booster {
    std::string_view placement;
    std::string_view descriptionKey;
    float TuningValues::*duration;
    void (GameController::*activate)(bool);
    void (GamePlayUI::*addToCountdown)(float);

    static const Booster DoubleCoins;
    static const Booster AutoClick;

    float Seconds() const;

    // Starts or extends it, and its countdown. False without a game controller.
    bool Grant() const;
};
