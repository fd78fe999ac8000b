#include "app/Corvelline.h"

#include "app/Screenshot.h"
#include "foundation/Error.h"
#include "foundation/Program.h"
#include "ui/Fonts.h"

namespace {

void StartApplication(TRun& run, int& argc, char** argv) {
  run.Application.emplace(argc, argv);
  run.Application->SetTitle("Corvelline");
  LoadApplicationFonts();
  run.Dialogs = std::make_unique<TQtDialogs>();
}

}  // namespace

TRun::~TRun() {
  ErrorDialog.reset();
  MainWindow.reset();
  Dialogs.reset();
  Application.reset();
}

// Only the game has a window so far; the installer's comes with the installer.
void CreateWindows(TRun& run) {
  run.MainWindow = std::make_unique<TCorvellineForm>();
  run.ErrorDialog = std::make_unique<TErrorForm>(run.MainWindow.get());
}

void RunWindows(TRun& run) {
  CreateWindows(run);
  run.MainWindow->BeforeRun();
  run.MainWindow->show();
  ScheduleScreenshot(run.MainWindow.get());
  run.Application->exec();
}

int WinMain(int& argc, char** argv, const TRunSteps& steps) {
  if (IsProgramInstanceRunning("Corvelline"))
    return 0;
  {
    TRun run;
    Err.Pending = false;
    GuardReport(ERR_SITE, "Failed to perform.", [&] {
      StartApplication(run, argc, argv);
      steps(run);
    });
  }
  ReleaseProgramInstance();
  return 0;
}
