// A virtual X screen for one test, and the few looks at its windows that the tests need.
#pragma once

#include <sys/types.h>

#include <optional>
#include <string>
#include <vector>

using TWindowId = unsigned long;

class TXScreen final {
 public:
  TXScreen();  // starts Xvfb on a free display; Display() is empty when that failed
  ~TXScreen();
  TXScreen(const TXScreen&) = delete;
  TXScreen& operator=(const TXScreen&) = delete;

  const std::string& Display() const { return DisplayName; }

  // Shown top-level windows whose caption is exactly caption.
  std::vector<TWindowId> WindowsNamed(const std::string& caption);
  // Waits until such a window shows, for at most the given time.
  std::vector<TWindowId> WaitForWindow(const std::string& caption, int seconds);
  // Asks the window to close, as a window manager does for the title bar's close button.
  void Close(TWindowId window);

 private:
  pid_t Server = -1;
  std::string DisplayName;
  struct _XDisplay* Connection = nullptr;
};

// Starts program with the environment given on top of this one; -1 when it could not start.
pid_t StartProgram(const std::string& program, const std::vector<std::string>& environment);
// The exit status once the process ends, or nothing when it was still running after the time
// (it is then killed) or ended by a signal.
std::optional<int> WaitForExit(pid_t process, int seconds);
