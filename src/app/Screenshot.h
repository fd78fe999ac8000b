// A picture of the main window for the readme and for checks without a screen: when the
// environment names a PNG file in CORVELLINE_SCREENSHOT, the window is saved there once it is
// up (or once CORVELLINE_SCREENSHOT_DELAY milliseconds have passed), and then closed as the
// player would close it.
#pragma once

class QWidget;

void ScheduleScreenshot(QWidget* window);
