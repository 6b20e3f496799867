#pragma once

namespace engine {

// A frame reads objects spread over tens of megabytes of heap, and on pages of 4 KiB a good share
// of its time goes to finding where they are. The C library keeps its heap on large pages only
// when told so in the environment at the start, so this starts the program again, once, with that
// set. It returns, and the program goes on as it is, where that is not needed or cannot help: when
// already told, when the system gives large pages to all or none, when something else is loaded to
// take over allocation, under a sanitizer, or when the start fails.
void StartOnLargePages(char** argv);

} // namespace engine
