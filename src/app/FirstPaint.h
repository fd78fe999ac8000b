// For timing the start: when the environment names a file in CORVELLINE_FIRST_PAINT, the
// moment the window has first been painted is written there (nanoseconds of the real-time
// clock, as `date +%s%N` gives them, then the microseconds of processor time the program has
// used so far, all threads), and the program ends right away, without a word.
#pragma once

class QWidget;

void WatchFirstPaint(QWidget* window);
