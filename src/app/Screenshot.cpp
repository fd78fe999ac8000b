#include "app/Screenshot.h"

#include <QImage>
#include <QPixmap>
#include <QTimer>
#include <QWidget>
#include <cstdio>
#include <cstdlib>

namespace {

// Long enough for the window to be mapped and painted on a virtual screen.
constexpr int ScreenshotDelay = 700;
constexpr int MaxScreenshotDelay = 60000;

// CORVELLINE_SCREENSHOT_DELAY may give the wait in milliseconds, for a picture of a game that
// something plays first.
int ScreenshotDelayWanted() {
  const char* text = std::getenv("CORVELLINE_SCREENSHOT_DELAY");
  if (text == nullptr || *text == '\0')
    return ScreenshotDelay;
  char* end = nullptr;
  const long delay = std::strtol(text, &end, 10);
  if (*end != '\0' || delay < 0 || delay > MaxScreenshotDelay)
    return ScreenshotDelay;
  return static_cast<int>(delay);
}

}  // namespace

void ScheduleScreenshot(QWidget* window) {
  const char* path = std::getenv("CORVELLINE_SCREENSHOT");
  if (path == nullptr || *path == '\0')
    return;
  const QString fileName = QString::fromLocal8Bit(path);
  QTimer::singleShot(ScreenshotDelayWanted(), window, [window, fileName] {
    if (!window->grab().save(fileName, "PNG")) {
      std::fprintf(stderr, "Could not save the screenshot to %s\n",
                   fileName.toLocal8Bit().constData());
    }
    window->close();
  });
}
