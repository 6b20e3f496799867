#pragma once

namespace desktop {

// Reads the settings, starts the local backend and installs every stand-in. Call it once the data
// folder is set and before the start-up hooks run.
void Install();

// Stops the local backend. Call it after the application has quit.
void Shutdown();

// For a program that runs the game more than once, as a test program does: stops the local
// backend and forgets the device facts, the settings and the journal of the run before. Call it
// before the next run's application starts.
void ForgetEarlierRun();

} // namespace desktop
