// The floor for the game's start: a bare window of the main window's size, timed the same way
// (see app/FirstPaint.h).
#include <QApplication>
#include <QWidget>

#include "app/FirstPaint.h"

int main(int argc, char** argv) {
  QApplication application(argc, argv);
  QWidget window;
  window.resize(760, 540);
  WatchFirstPaint(&window);
  window.show();
  return QApplication::exec();
}
