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

}  // namespace

void ScheduleScreenshot(QWidget* window) {
  const char* path = std::getenv("CORVELLINE_SCREENSHOT");
  if (path == nullptr || *path == '\0')
    return;
  const QString fileName = QString::fromLocal8Bit(path);
  QTimer::singleShot(ScreenshotDelay, window, [window, fileName] {
    if (!window->grab().save(fileName, "PNG")) {
      std::fprintf(stderr, "Could not save the screenshot to %s\n",
                   fileName.toLocal8Bit().constData());
    }
    window->close();
  });
}
