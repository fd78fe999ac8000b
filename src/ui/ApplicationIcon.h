// The game's icon for its windows: the same letter tile as the desktop entries show.
#pragma once

#include <QIcon>

// The pixels built into the program, drawn from its SVG at the sizes title bars and task bars
// ask for.
QIcon ApplicationIcon();

// The same pictures, every size at hand, but only those up to 64 pixels listed among its
// sizes. A window passes the listed sizes on to the window manager as it first appears, so with
// this icon it passes on a tenth of the pixels; the large ones can follow once it is painted.
QIcon ApplicationIconForFirstShow();
