/*
 * Counts taps on the object's button and copies the device id at each multiple of the set number.
 */
#include "ui/screens/settings/ButtonGetDeviceId.h"

#include "engine/input/Clipboard.h"
#include "engine/scene/Object.h"
#include "engine/system/Device.h"
#include "engine/ui/Button.h"

void ButtonGetDeviceId::OnCreated() {
    m_Button = Owner().Get<engine::Button>();
    m_Button->onClick.Add({this, &ButtonGetDeviceId::OnTap});
}

void ButtonGetDeviceId::OnTap() {
    ++m_TapCount;
    // At 5, taps 5 and 10 copy. Zero is tested first, as it cannot be a divisor.
    if (tapCountToCopy != 0 && m_TapCount % tapCountToCopy == 0) {
        engine::Clipboard::SetText(engine::Device::Facts().uniqueId);
    }
}
