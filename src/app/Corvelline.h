// The program's entry routine.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "ui/Application.h"
#include "ui/CorvellineForm.h"
#include "ui/ErrorForm.h"
#include "ui/InstallForm.h"
#include "ui/QtDialogs.h"

class QSocketNotifier;

// Everything that lives from the start of the application to its end; torn down in reverse,
// so the error dialog can still show what went wrong on the way.
struct TRun {
  std::optional<TApplication> Application;
  std::unique_ptr<TQtDialogs> Dialogs;
  std::unique_ptr<TCorvellineForm> MainWindow;
  // Takes the game window's place when the program is its own installer or uninstaller.
  std::unique_ptr<TInstallForm> InstallWindow;
  std::unique_ptr<TErrorForm> ErrorDialog;
  // The saved game named on the command line, opened once the window stands; empty for none.
  std::string GameFile;
  // Where a later start asks for the window; -1 when nobody can ask.
  int InstanceRequests = -1;
  std::unique_ptr<QSocketNotifier> InstanceRequestsNotifier;

  TRun() = default;
  TRun(const TRun&) = delete;
  TRun& operator=(const TRun&) = delete;
  ~TRun();
};

// The main window (the game's, or the install window in installer mode), then the error
// dialog, created last.
void CreateWindows(TRun& run);
// What runs once the application exists: the windows, their preparation and the message loop.
void RunWindows(TRun& run);

using TRunSteps = std::function<void(TRun&)>;

// From here on a later start of the program brings window back, minimised or not, and the game
// window opens the saved game that start names.
void BringBackOnRequest(TRun& run, QWidget* window);

// Runs the game until its window closes. A second copy started meanwhile ends at once, without
// a window of its own: it asks the running copy to bring its window back, and to open the game
// it was given. Anything that fails on the way is reported. Returns the exit status: 0, or
// before any window, 0 after the help or the version, 2 for a mistake on the command line and
// 1 when there is no display.
// The single-instance lock keeps two copies off the same player's files. Beside the program
// (the game folder, an install of the game's own) they lie in the program's folder, and the
// lock has the game's name; in a system install they lie in each player's own folders, and the
// lock is named for those, so a second home of the same account plays apart.
std::string ProgramInstanceName();

// The name the program was started by, for its messages on the terminal.
std::string CommandName(int argc, char** argv);

// Runs the program from start to end: the lock, the mode, the windows and the message loop.
// Gives the exit status.
int RunProgram(int& argc, char** argv, const TRunSteps& steps = RunWindows);
