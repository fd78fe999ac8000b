// A virtual X screen for one test, and the few looks at its windows that the tests need.
#pragma once

#include <sys/types.h>

#include <atomic>
#include <optional>
#include <string>
#include <thread>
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

  // From now on the least a window manager does: it maps the windows asked for, moves and
  // stacks them as they ask, and iconifies (unmaps) a window that asks to be minimised.
  void ManageWindows();
  // Mapped and not iconified; false for a window that is gone.
  bool IsNormal(TWindowId window);
  // Unmapped and iconified by the window manager.
  bool IsMinimised(TWindowId window);
  // The widths of the pictures the window hands the window manager as its icon, in their order.
  std::vector<int> IconSizes(TWindowId window);
  // The icon holds the sizes a title bar shows (16 pixels) and a task switcher's largest (256).
  bool HasSmallAndLargeIcons(TWindowId window);
  // Waits until check holds, for at most the given time.
  bool WaitUntil(int seconds, bool (TXScreen::*check)(TWindowId), TWindowId window);
  // Asks the window manager to minimise window, as a title bar's button does.
  void Minimise(TWindowId window);
  // Gives window the keyboard focus and types key (an xdotool key name) into it.
  bool TypeKey(TWindowId window, const std::string& key);

 private:
  void RunWindowManager();
  long WindowManagerState(TWindowId window);

  pid_t Server = -1;
  std::string DisplayName;
  struct _XDisplay* Connection = nullptr;
  std::thread WindowManager;
  std::atomic<bool> Ending = false;
};

// Starts program with the environment given on top of this one, and the arguments; -1 when it
// could not start.
pid_t StartProgram(const std::string& program, const std::vector<std::string>& environment,
                   const std::vector<std::string>& arguments = {});
// The exit status once the process ends, or nothing when it was still running after the time
// (it is then killed) or ended by a signal.
std::optional<int> WaitForExit(pid_t process, int seconds);
