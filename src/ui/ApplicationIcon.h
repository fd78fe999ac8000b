// The game's icon for its windows: the same letter tile as the desktop entries show.
#pragma once

#include <QIcon>

// Drawn from the SVG built into the program, at the sizes title bars and task bars ask for.
QIcon ApplicationIcon();
