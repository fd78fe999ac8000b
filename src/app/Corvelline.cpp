#include "app/Corvelline.h"

#include <QImageReader>
#include <QSocketNotifier>

#include "app/FirstPaint.h"
#include "app/Screenshot.h"
#include "foundation/Error.h"
#include "foundation/Program.h"
#include "foundation/Version.h"
#include "game/GamePaths.h"
#include "ui/ApplicationIcon.h"
#include "ui/Fonts.h"
#include "install/InstallerMode.h"

namespace {

void StartApplication(TRun& run, int& argc, char** argv) {
  TFontSetUp fonts;
  run.Application.emplace(argc, argv);
  fonts.ApplicationMade();
  run.Application->SetTitle("Corvelline");
  run.Application->setWindowIcon(ApplicationIconForFirstShow());
  // The desktop matches the running windows to the installed entry and its icon by this name.
  QGuiApplication::setDesktopFileName(QStringLiteral(CORVELLINE_APP_ID));
  // Qt loads its image readers at the first picture the style draws (the menu bar asks for one
  // as it is made); loaded here they come while the font configuration is still being read.
  QImageReader::supportedImageFormats();
  fonts.Wait();
  run.Dialogs = std::make_unique<TQtDialogs>();
}

}  // namespace

TRun::~TRun() {
  InstanceRequestsNotifier.reset();
  ErrorDialog.reset();
  InstallWindow.reset();
  MainWindow.reset();
  Dialogs.reset();
  Application.reset();
}

void CreateWindows(TRun& run) {
  QWidget* mainWindow = nullptr;
  // An install for every user is the package manager's to remove, never the program's own:
  // started from there it always plays.
  if (IsInstallerMode() && !IsSystemInstall()) {
    run.InstallWindow = std::make_unique<TInstallForm>();
    mainWindow = run.InstallWindow.get();
  } else {
    run.MainWindow = std::make_unique<TCorvellineForm>();
    mainWindow = run.MainWindow.get();
  }
  run.ErrorDialog = std::make_unique<TErrorForm>(mainWindow);
}

void BringBackOnRequest(TRun& run, QWidget* window) {
  if (run.InstanceRequests < 0)
    return;
  run.InstanceRequestsNotifier =
      std::make_unique<QSocketNotifier>(run.InstanceRequests, QSocketNotifier::Read);
  QObject::connect(run.InstanceRequestsNotifier.get(), &QSocketNotifier::activated, window,
                   [&run, window] {
                     if (TakeProgramInstanceRequest(run.InstanceRequests))
                       run.Application->Restore(window);
                   });
}

void RunWindows(TRun& run) {
  CreateWindows(run);
  QWidget* mainWindow = nullptr;
  if (run.InstallWindow) {
    run.InstallWindow->Setup("Corvelline", VersionText, HelpTopicLicenceTerms, HelpTopicInstalling);
    mainWindow = run.InstallWindow.get();
  } else {
    run.MainWindow->BeforeRun();
    mainWindow = run.MainWindow.get();
  }
  // The window manager is handed every listed size of the icon as the window appears: the small
  // ones come with it, the large ones once it is painted.
  AfterFirstPaint(mainWindow, [&run] { run.Application->setWindowIcon(ApplicationIcon()); });
  WatchFirstPaint(mainWindow);
  mainWindow->show();
  BringBackOnRequest(run, mainWindow);
  ScheduleScreenshot(mainWindow);
  run.Application->exec();
}

int WinMain(int& argc, char** argv, const TRunSteps& steps) {
  IgnoreFileSizeLimitSignal();
  if (IsProgramInstanceRunning("Corvelline")) {
    // Without a task bar nothing else brings a hidden game back.
    ShowProgramInstance("Corvelline");
    return 0;
  }
  {
    TRun run;
    run.InstanceRequests = ListenForProgramInstances("Corvelline");
    Err.Pending = false;
    GuardReport(ERR_SITE, "Failed to perform.", [&] {
      StartApplication(run, argc, argv);
      steps(run);
    });
  }
  ReleaseProgramInstance();
  return 0;
}
