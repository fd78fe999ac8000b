#include "app/Corvelline.h"

#include <QImageReader>
#include <QSocketNotifier>
#include <QTimer>
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "app/CommandLine.h"
#include "app/FirstPaint.h"
#include "app/Screenshot.h"
#include "app/StartupNotice.h"
#include "foundation/Error.h"
#include "foundation/Path.h"
#include "foundation/Program.h"
#include "foundation/Translate.h"
#include "foundation/Version.h"
#include "game/GamePaths.h"
#include "install/InstallerMode.h"
#include "ui/ApplicationIcon.h"
#include "ui/Fonts.h"
#include "ui/Translations.h"

namespace {

void StartApplication(TRun& run, int& argc, char** argv) {
  TFontSetUp fonts;
  {
    const TDisplayFailureGuard displayFailure(CommandName(argc, argv));
    run.Application.emplace(argc, argv);
  }
  fonts.ApplicationMade();
  LoadQtTranslation(PlayerLocale());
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

// The game is opened from the message loop: a question on the way (the game on the board is
// modified) then has a window to stand over. A question already open is answered first.
void OpenWhenFree(TCorvellineForm* window, const std::string& file) {
  QTimer::singleShot(0, window, [window, file] {
    if (QApplication::activeModalWidget() != nullptr || QApplication::activePopupWidget()) {
      QTimer::singleShot(250, window, [window, file] { OpenWhenFree(window, file); });
      return;
    }
    window->OpenGameFile(file);
  });
}

// What the command line asked for that needs no window; the exit status, or nothing to play.
std::optional<int> AnswerCommandLine(const TStart& start, const std::string& command) {
  switch (start.Kind) {
    case TStartKind::Help:
      std::fputs(HelpText(command).c_str(), stdout);
      return 0;
    case TStartKind::Version:
      std::fputs(VersionLines().c_str(), stdout);
      return 0;
    case TStartKind::Mistake:
      std::fputs(MistakeText(command, start.Mistake).c_str(), stderr);
      return MistakeExitStatus;
    case TStartKind::Play:
      break;
  }
  if (!HasDisplay()) {
    std::fputs(NoDisplayText(command).c_str(), stderr);
    return NoDisplayExitStatus;
  }
  return std::nullopt;
}

}  // namespace

std::string ProgramInstanceName() {
  if (!IsSystemInstall())
    return "Corvelline";
  // FNV-1a: the same folder gives the same name in every copy and every version.
  std::uint32_t hash = 2166136261u;
  for (const char c : GetParentPath(OptionsFilePath(true))) {
    hash ^= static_cast<unsigned char>(c);
    hash *= 16777619u;
  }
  char hex[9];
  std::snprintf(hex, sizeof(hex), "%08x", static_cast<unsigned>(hash));
  return std::string("Corvelline-") + hex;
}

std::string CommandName(int argc, char** argv) {
  const std::string called = argc > 0 && argv[0] != nullptr ? argv[0] : "";
  const std::size_t slash = called.rfind('/');
  const std::string name = slash == std::string::npos ? called : called.substr(slash + 1);
  return name.empty() ? "corvelline" : name;
}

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
                     TProgramInstanceRequest request;
                     if (!TakeProgramInstanceRequest(run.InstanceRequests, &request))
                       return;
                     // Qt asks the compositor to raise the window with the token it finds here.
                     if (!request.ActivationToken.empty())
                       qputenv("XDG_ACTIVATION_TOKEN", request.ActivationToken.c_str());
                     run.Application->Restore(window);
                     if (!request.File.empty() && run.MainWindow)
                       OpenWhenFree(run.MainWindow.get(), request.File);
                   });
}

void RunWindows(TRun& run) {
  CreateWindows(run);
  QWidget* mainWindow = nullptr;
  if (run.InstallWindow) {
    run.InstallWindow->Setup("Corvelline", ShownVersionText(), HelpTopicLicenceTerms,
                             HelpTopicInstalling);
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
  if (!run.GameFile.empty() && run.MainWindow)
    OpenWhenFree(run.MainWindow.get(), run.GameFile);
  ScheduleScreenshot(mainWindow);
  run.Application->exec();
}

int RunProgram(int& argc, char** argv, const TRunSteps& steps) {
  // The player's language, for the command line's answers already.
  LoadGameTranslation(PlayerLocale(), GetProgramPath() + "translations/");
  const std::string command = CommandName(argc, argv);
  const TStart start =
      ReadCommandLine(std::vector<std::string>(argv + std::min(argc, 1), argv + argc));
  if (const std::optional<int> status = AnswerCommandLine(start, command))
    return *status;
  IgnoreFileSizeLimitSignal();
  const std::string instance = ProgramInstanceName();
  if (IsProgramInstanceRunning(instance)) {
    // Without a task bar nothing else brings a hidden game back.
    const char* token = std::getenv("XDG_ACTIVATION_TOKEN");
    if (!AskProgramInstance(instance, {start.GameFile, token != nullptr ? token : ""}))
      std::fputs(WithArgs(Tr("CommandLine",
                             "%1: the game runs already, and its window could not be reached\n"),
                          {command})
                     .c_str(),
                 stderr);
    EndStartupNotice();
    return 0;
  }
  {
    TRun run;
    run.GameFile = start.GameFile;
    run.InstanceRequests = ListenForProgramInstances(instance);
    Err.Pending = false;
    GuardReport(ERR_SITE, TR_NOOP("Errors", "Failed to perform."), [&] {
      StartApplication(run, argc, argv);
      steps(run);
    });
  }
  ReleaseProgramInstance();
  return 0;
}
