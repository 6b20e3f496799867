#include "story/scheduler/ItemMessage.h"

#include "engine/text/Text.h"

namespace {

// By then the text has been laid out.
constexpr float FitDelaySeconds = 0.05f;

} // namespace

void ItemMessage::Init(std::string_view message) {
    Setup();
    textContent->SetText(message);
    CallAfter(FitDelaySeconds, {this, &ItemMessage::SetSizeFitter});
}
