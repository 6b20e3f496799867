/*
 * Clicks the button ten times and expects the device id in the clipboard after taps 5 and 10 only.
 */
#include "engine/input/Clipboard.h"
#include "engine/system/Device.h"
#include "engine/ui/Button.h"
#include "support/GameTest.h"
#include "ui/screens/settings/ButtonGetDeviceId.h"

using DeviceIdButtonTest = GamePartTest;

TEST_F(DeviceIdButtonTest, EveryFifthTapCopiesTheId) {
    engine::Device::Override().uniqueId = "device-1";
    engine::Object& object = NewObject();
    auto& button = object.Add<engine::Button>();
    object.Add<ButtonGetDeviceId>();

    for (int tap = 1; tap <= 10; ++tap) {
        // Emptied before each tap, or the id from tap 5 would still be there at tap 6.
        engine::Clipboard::SetText("");
        button.Click();
        EXPECT_EQ(engine::Clipboard::Text(), tap % 5 == 0 ? "device-1" : "") << "tap " << tap;
    }
}
