// The fonts the windows are designed for.
#pragma once

#include <QFont>

// Loads Tahoma (regular and bold) from beside the executable, or else from the system's copy of
// the same files. True when both faces are available.
bool LoadApplicationFonts();

// Tahoma with a character height of pixelHeight pixels.
QFont TahomaFont(int pixelHeight, bool bold = false);

// The character height of the windows' own font: 8 points at 96 pixels per inch.
constexpr int DesignFontHeight = 11;
