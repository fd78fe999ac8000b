// The colours of the board's cells and letters, worked out from the palette so that a letter
// placed this turn stands out from the fixed ones in a light palette and in a dark one alike.
#pragma once

#include <QColor>
#include <QPalette>

// The relative luminance of a colour, and the contrast ratio of two, as the accessibility
// guidelines for the web define them: 1 for the same colour up to 21 for black on white.
double RelativeLuminance(const QColor& colour);
double ContrastRatio(const QColor& first, const QColor& second);

// The least contrast between a placed cell and a fixed one.
inline constexpr double PlacedCellContrast = 3.0;

// A warm tile colour, dark on a light palette and light on a dark one, that stands at least
// PlacedCellContrast apart from the button face the fixed cells lie on.
QColor PlacedCellColour(const QPalette& palette);
// Black or white, whichever reads better on the background.
QColor LetterColourOn(const QColor& background);
// The board cursor while the keys are elsewhere: the highlight, faded into the cells.
QColor DimmedHighlight(const QPalette& palette);
