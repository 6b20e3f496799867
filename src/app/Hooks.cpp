#include "app/Hooks.h"

void SetHooks() {}
