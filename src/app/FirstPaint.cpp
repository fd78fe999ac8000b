#include "app/FirstPaint.h"

#include <QEvent>
#include <QMetaObject>
#include <QObject>
#include <QWidget>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <string>

namespace {

class TFirstPaintWatch final : public QObject {
 public:
  TFirstPaintWatch(QWidget* window, std::string path) : QObject(window), Path(std::move(path)) {}

  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Paint && !Seen) {
      Seen = true;
      // Queued, so the paint is done and on the screen before the clock is read.
      QMetaObject::invokeMethod(
          this, [this] { WriteAndEnd(); }, Qt::QueuedConnection);
    }
    return QObject::eventFilter(watched, event);
  }

 private:
  void WriteAndEnd() const {
    timespec now{};
    ::clock_gettime(CLOCK_REALTIME, &now);
    timespec processor{};
    ::clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &processor);
    if (std::FILE* file = std::fopen(Path.c_str(), "w")) {
      std::fprintf(file, "%lld%09ld %lld\n", static_cast<long long>(now.tv_sec), now.tv_nsec,
                   static_cast<long long>(processor.tv_sec) * 1000000 + processor.tv_nsec / 1000);
      std::fclose(file);
    }
    std::_Exit(0);
  }

  std::string Path;
  bool Seen = false;
};

}  // namespace

void WatchFirstPaint(QWidget* window) {
  const char* path = std::getenv("CORVELLINE_FIRST_PAINT");
  if (path == nullptr || *path == '\0')
    return;
  window->installEventFilter(new TFirstPaintWatch(window, path));
}
