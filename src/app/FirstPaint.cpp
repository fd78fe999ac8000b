/*
 * An event filter catches the window's first paint, queues a callback behind it and then removes
 * itself. Timing uses the same filter, with a callback that writes two clocks and ends the
 * process.
 */
#include "app/FirstPaint.h"

#include <QEvent>
#include <QMetaObject>
#include <QObject>
#include <QWidget>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <string>
#include <utility>

namespace {

class TFirstPaintWatch final : public QObject {
 public:
  TFirstPaintWatch(QWidget* window, std::function<void()> then)
      : QObject(window), Then(std::move(then)) {}

  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Paint && !Seen) {
      // More paints can come before the queued call runs; Seen stops them from queueing it again.
      Seen = true;
      // Queued, so the paint is done and on the screen first.
      QMetaObject::invokeMethod(
          this,
          [this] {
            parent()->removeEventFilter(this);
            // Held in a local, since the callback may destroy the window and this child with it.
            const std::function<void()> then = std::move(Then);
            deleteLater();
            then();
          },
          Qt::QueuedConnection);
    }
    return QObject::eventFilter(watched, event);
  }

 private:
  std::function<void()> Then;
  bool Seen = false;
};

[[noreturn]] void WriteTimesAndEnd(const std::string& path) {
  timespec now{};
  ::clock_gettime(CLOCK_REALTIME, &now);
  timespec processor{};
  ::clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &processor);
  if (std::FILE* file = std::fopen(path.c_str(), "w")) {
    // The zero padding keeps the nanoseconds in place: 5 s and 42 ns give 5000000042.
    std::fprintf(file, "%lld%09ld %lld\n", static_cast<long long>(now.tv_sec), now.tv_nsec,
                 static_cast<long long>(processor.tv_sec) * 1000000 + processor.tv_nsec / 1000);
    std::fclose(file);
  }
  // Open streams may go unflushed here, so the file is closed first.
  std::_Exit(0);
}

}  // namespace

void AfterFirstPaint(QWidget* window, std::function<void()> then) {
  window->installEventFilter(new TFirstPaintWatch(window, std::move(then)));
}

void WatchFirstPaint(QWidget* window) {
  const char* path = std::getenv("CORVELLINE_FIRST_PAINT");
  if (path == nullptr || *path == '\0')
    return;
  AfterFirstPaint(window, [file = std::string(path)] { WriteTimesAndEnd(file); });
}
