#pragma once

#include "engine/values/Vec2.h"
#include "torture/Chance.h"
#include "torture/Sitting.h"

#include <set>

namespace torture {

// Does to the game, at random, whatever a hand, a phone or a vendor's service could.
class Monkey {
public:
    Monkey(Sitting& sitting, Chance& chance) : _sitting(sitting), _chance(chance) {}

    void Act();

    // Makes one operation of the ads, the store or the backend fail, stall or answer late.
    void BreakService();

    // Puts the network and the services right, and then looks for the main screen as a person
    // would. Throws playtest::Failure if there is no way to it.
    void FindWayBack();

private:
    // The hand.
    void Press();
    void PressTwice();
    void PressTwoAtOnce();
    void Hold();
    void Drag();
    void Scroll();
    void TapTheStream();
    void StreamInEarnest();
    void FollowHint();
    void UseKeyboard();
    void ChangeLanguage();
    void Idle();

    // The phone.
    void Minimise();
    void MinimiseWhilePressing();
    void ChangeClock();
    void ChangeNetwork();
    void MendServices();

    void TryToLeave();
    bool TryPress(std::string_view button);
    void Pause();

    // As a script gives them.
    std::string AnyPoint();
    std::string AnyButton();

    Sitting& _sitting;
    Chance& _chance;
    std::set<std::string> _brokenServices;
};

} // namespace torture
