#include "engine/ui/Button.h"

namespace engine {

void Button::Click() {
    if (CanBePressed()) {
        onClick.Raise();
    }
}

} // namespace engine
