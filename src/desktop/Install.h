#pragma once

namespace desktop {

// Reads the settings, starts the local backend and installs every stand-in. Call it once the data
// folder is set and before the start-up hooks run.
void Install();

// Stops the local backend. Call it after the application has quit.
void Shutdown();

} // namespace desktop
