// What waits for the main window's first paint, so it does not hold that paint back.
#pragma once

#include <functional>

class QWidget;

// Runs then once, after window's first paint is done (queued behind it).
void AfterFirstPaint(QWidget* window, std::function<void()> then);

// For timing the start: when the environment names a file in CORVELLINE_FIRST_PAINT, the
// moment the window has first been painted is written there (nanoseconds of the real-time
// clock, as `date +%s%N` gives them, then the microseconds of processor time the program has
// used so far, all threads), and the program ends right away, without a word.
void WatchFirstPaint(QWidget* window);
