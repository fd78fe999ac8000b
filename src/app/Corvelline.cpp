#include "app/Corvelline.h"

#include <memory>
#include <optional>

#include "app/Screenshot.h"
#include "foundation/Error.h"
#include "foundation/Program.h"
#include "ui/Application.h"
#include "ui/CorvellineForm.h"
#include "ui/ErrorForm.h"
#include "ui/Fonts.h"
#include "ui/QtDialogs.h"

namespace {

// Everything that lives from the start of the application to its end; torn down in reverse.
struct TRun {
  std::optional<TApplication> Application;
  std::unique_ptr<TQtDialogs> Dialogs;
  std::unique_ptr<TCorvellineForm> MainWindow;
  std::unique_ptr<TErrorForm> ErrorDialog;

  ~TRun() {
    ErrorDialog.reset();
    MainWindow.reset();
    Dialogs.reset();
    Application.reset();
  }
};

void StartApplication(TRun& run, int& argc, char** argv) {
  run.Application.emplace(argc, argv);
  run.Application->SetTitle("Corvelline");
  LoadApplicationFonts();
  run.Dialogs = std::make_unique<TQtDialogs>();
}

// Only the game has a window so far; the installer's comes with the installer.
void CreateWindows(TRun& run) {
  run.MainWindow = std::make_unique<TCorvellineForm>();
  run.ErrorDialog = std::make_unique<TErrorForm>(run.MainWindow.get());
}

}  // namespace

int WinMain(int& argc, char** argv) {
  if (IsProgramInstanceRunning("Corvelline"))
    return 0;
  {
    TRun run;
    Err.Pending = false;
    GuardReport(ERR_SITE, "Failed to perform.", [&] {
      StartApplication(run, argc, argv);
      CreateWindows(run);
      run.MainWindow->BeforeRun();
      run.MainWindow->show();
      ScheduleScreenshot(run.MainWindow.get());
      run.Application->exec();
    });
  }
  ReleaseProgramInstance();
  return 0;
}
