// The installer as the player meets it: the distribution folder's executable, started on a
// (virtual) screen.
#include <sys/stat.h>

#include <gtest/gtest.h>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "XScreen.h"
#include "app/Corvelline.h"
#include "foundation/Program.h"
#include "game/GamePaths.h"

namespace {

constexpr int StartSeconds = 60;
constexpr int EndSeconds = 30;

TEST(InstallWindowTest, TheDistributionsExecutableOpensTheInstallWindow) {
  TXScreen screen;
  ASSERT_FALSE(screen.Display().empty()) << "Xvfb did not start";
  QTemporaryDir home;
  const QDir folder(home.path());
  // "run" serves as the runtime folder, which the XDG rules want open to its owner alone, hence
  // the mode set below.
  ASSERT_TRUE(folder.mkpath("Corvelline") && folder.mkpath("run") && folder.mkpath("data"));
  ::chmod(folder.filePath("run").toLocal8Bit().constData(), 0700);
  const QString installer = folder.filePath("Corvelline/Install");
  ASSERT_TRUE(QFile::copy(CORVELLINE_INSTALLER, installer));

  // Home, data and runtime folders all lie in the temporary folder, so the program works there and
  // the last check knows where an install would have gone. Leak detection is off because a leak
  // report would change the exit status.
  const pid_t install = StartProgram(
      installer.toStdString(),
      {"DISPLAY=" + screen.Display(), "QT_QPA_PLATFORM=xcb", "HOME=" + home.path().toStdString(),
       "XDG_DATA_HOME=" + folder.filePath("data").toStdString(),
       "XDG_RUNTIME_DIR=" + folder.filePath("run").toStdString(), "ASAN_OPTIONS=detect_leaks=0"});
  ASSERT_GT(install, 0);
  const std::vector<TWindowId> windows = screen.WaitForWindow("Install Corvelline", StartSeconds);
  ASSERT_EQ(windows.size(), 1u);
  screen.Close(windows[0]);
  EXPECT_EQ(WaitForExit(install, EndSeconds), 0);
  // Closed without installing: nothing was copied.
  EXPECT_FALSE(QFile::exists(folder.filePath("data/Corvelline")));
}

}  // namespace

namespace {

TEST(InstallWindowTest, InstallerModeMakesTheInstallWindowTheMainWindow) {
  QTemporaryDir folder;
  const QByteArray saved = qgetenv("XDG_RUNTIME_DIR");
  qputenv("XDG_RUNTIME_DIR", folder.path().toLocal8Bit());
  qputenv("QT_QPA_PLATFORM", "offscreen");
  SetProgramFileName(folder.filePath("Install").toStdString());
  int argc = 1;
  char name[] = "Install";
  char* argv[] = {name, nullptr};
  bool ran = false;
  RunProgram(argc, argv, [&](TRun& run) {
    ran = true;
    CreateWindows(run);
    ASSERT_NE(run.InstallWindow, nullptr);
    EXPECT_EQ(run.MainWindow, nullptr);
    EXPECT_EQ(ErrorForm, run.ErrorDialog.get());
  });
  EXPECT_TRUE(ran);
  SetProgramFileName("");
  qputenv("XDG_RUNTIME_DIR", saved);
}

}  // namespace

namespace {

TEST(InstallWindowTest, ASystemInstallNeverUninstallsItselfAndPlaysInstead) {
  QTemporaryDir folder;
  const QByteArray saved = qgetenv("XDG_RUNTIME_DIR");
  qputenv("XDG_RUNTIME_DIR", folder.path().toLocal8Bit());
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QFile marker(folder.filePath(SystemInstallMarker));
  ASSERT_TRUE(marker.open(QIODevice::WriteOnly));
  marker.close();
  SetProgramFileName(folder.filePath("Corvelline").toStdString());
  int argc = 2;
  char name[] = "Corvelline";
  char uninstall[] = "/Uninstall";
  char* argv[] = {name, uninstall, nullptr};
  SetProgramArguments(argc, argv);
  bool ran = false;
  RunProgram(argc, argv, [&](TRun& run) {
    ran = true;
    CreateWindows(run);
    EXPECT_EQ(run.InstallWindow, nullptr);
    EXPECT_NE(run.MainWindow, nullptr);
  });
  EXPECT_TRUE(ran);
  SetProgramArguments(1, argv);
  SetProgramFileName("");
  qputenv("XDG_RUNTIME_DIR", saved);
}

}  // namespace
