#pragma once

#include "foundation/FoundationSetup.h"
#include "support/EngineTest.h"

// An engine test that starts as the game does, by forgetting what an earlier run in the same
// process left in the foundation's shared state.
class FoundationTest : public EngineTest {
protected:
    FoundationTest() { FoundationAtRegistration(); }
};
