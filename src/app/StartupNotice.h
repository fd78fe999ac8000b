// The desktop's launch feedback for a start that opens no window of its own.
#pragma once

// A start the desktop announced (DESKTOP_STARTUP_ID) and that hands over to the copy already
// running ends the announcement itself, as a window of its own would have: otherwise the busy
// pointer and the task bar's launch entry stay until the desktop gives up on them.
void EndStartupNotice();
