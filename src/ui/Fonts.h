// The fonts the windows are designed for.
#pragma once

#include <QFont>
#include <thread>

// Reads the system's font configuration on a thread of its own. Begun before the application
// connects to the display, it is mostly done by the time the first font is looked for; Wait
// before that, so the configuration is read only once.
class TFontConfigurationRead {
 public:
  TFontConfigurationRead();
  ~TFontConfigurationRead();
  TFontConfigurationRead(const TFontConfigurationRead&) = delete;
  TFontConfigurationRead& operator=(const TFontConfigurationRead&) = delete;

  void Wait();

 private:
  std::thread Reader;
};

// Loads Tahoma (regular and bold) from beside the executable, or else from the system's copy of
// the same files. True when both faces are available.
bool LoadApplicationFonts();

// Tahoma with a character height of pixelHeight pixels.
QFont TahomaFont(int pixelHeight, bool bold = false);

// The character height of the windows' own font: 8 points at 96 pixels per inch.
constexpr int DesignFontHeight = 11;
