#pragma once

// Tells the popup manager which layout builds each screen.
void RegisterPopups();
