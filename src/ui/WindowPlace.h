// The main window's size and place on the desktop.
#pragma once

#include <QRect>
#include <QSize>

// The smallest the main window gets, however small the desktop.
inline constexpr QSize MinMainWindowSize{760, 540};

// 95% of the work area, but never below the minimum, centred. Left and top count from the
// screen's top-left corner and go negative when the window is larger than the work area.
QRect MainWindowPlace(QSize workArea);
