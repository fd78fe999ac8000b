// The fonts the windows are designed for.
#pragma once

#include <QFont>
#include <QStringList>
#include <condition_variable>
#include <mutex>
#include <thread>

// Sets the fonts up on a thread of its own. Begun before the application connects to the
// display, it reads the system's font configuration at once; once told the application is made,
// it loads Tahoma (as LoadApplicationFonts does) and has Qt list the system's fonts, whose
// database takes calls from any thread. All of it is mostly done by the time the first font is
// looked for; Wait before that, so the configuration is read and the fonts listed only once.
class TFontSetUp {
 public:
  TFontSetUp();
  ~TFontSetUp();
  TFontSetUp(const TFontSetUp&) = delete;
  TFontSetUp& operator=(const TFontSetUp&) = delete;

  // The application exists: Tahoma may be loaded into it.
  void ApplicationMade();
  void Wait();

 private:
  void Release(bool load);

  std::mutex Lock;
  std::condition_variable Released;
  bool Told = false;
  bool Load = false;
  QStringList Folders;
  std::thread Worker;
};

// Loads Tahoma (regular and bold) from beside the executable, or else from the system's copy of
// the same files. True when both faces are available.
bool LoadApplicationFonts();

// Tahoma with a character height of pixelHeight pixels.
QFont TahomaFont(int pixelHeight, bool bold = false);

// The character height of the windows' own font: 8 points at 96 pixels per inch.
constexpr int DesignFontHeight = 11;
