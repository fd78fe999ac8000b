#include <gtest/gtest.h>
#include <sys/resource.h>
#include <QGuiApplication>
#include <QIcon>
#include <QLabel>
#include <QTemporaryDir>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <stdexcept>

#include "app/Corvelline.h"
#include "foundation/Program.h"
#include "foundation/StoredTextList.h"
#include "support/RecordingPresenter.h"

namespace {

// The lock lives in a folder of the test's own, apart from any game running on this machine.
class EntryTest : public testing::Test {
 protected:
  EntryTest() {
    Saved = qgetenv("XDG_RUNTIME_DIR");
    qputenv("XDG_RUNTIME_DIR", Folder.path().toLocal8Bit());
    qputenv("QT_QPA_PLATFORM", "offscreen");
  }
  ~EntryTest() override { qputenv("XDG_RUNTIME_DIR", Saved); }

  int Run(const TRunSteps& steps) {
    int argc = 1;
    char name[] = "Corvelline";
    char* argv[] = {name, nullptr};
    return RunProgram(argc, argv, steps);
  }

  QByteArray Saved;
  QTemporaryDir Folder;
};

}  // namespace

TEST_F(EntryTest, FailureOnTheWayIsShownInTheErrorDialog) {
  std::string shown;
  const int status = Run([&](TRun& run) {
    CreateWindows(run);
    EXPECT_EQ(run.Application->Title(), "Corvelline");
    EXPECT_EQ(ErrorForm, run.ErrorDialog.get());
    run.ErrorDialog->SetModalRunner([&](TErrorForm& form) {
      shown = form.MemoText();
      return 1;
    });
    throw std::runtime_error("Out of windows.");
  });
  EXPECT_EQ(status, 0);
  EXPECT_EQ(shown.rfind("DESCRIPTION\r\nFailed to perform.\r\n\r\n", 0), 0u) << shown;
  EXPECT_NE(shown.find("* Description: \"Out of windows.\""), std::string::npos);
  EXPECT_NE(shown.find("TRAP CONTEXT\r\n* File: \"Corvelline.cpp\"\r\n* Function: \"RunProgram\""),
            std::string::npos);
  // Everything is gone again, and the lock is free for the next start.
  EXPECT_EQ(ErrorForm, nullptr);
  EXPECT_FALSE(IsProgramInstanceRunning("Corvelline"));
  ReleaseProgramInstance();
}

TEST_F(EntryTest, NothingRunsWhileAnotherCopyHoldsTheLock) {
  // This process plays the running copy.
  ASSERT_FALSE(IsProgramInstanceRunning("Corvelline"));
  bool ran = false;
  EXPECT_EQ(Run([&](TRun&) { ran = true; }), 0);
  EXPECT_FALSE(ran);
  ReleaseProgramInstance();
}

TEST_F(EntryTest, TheWindowsCarryTheIconAndTheDesktopKnowsTheirEntry) {
  bool ran = false;
  Run([&](TRun& run) {
    ran = true;
    CreateWindows(run);
    const QIcon icon = run.MainWindow->windowIcon();
    EXPECT_FALSE(icon.isNull());
    // A title bar's size and the largest the task switcher shows.
    EXPECT_EQ(icon.pixmap(16).width(), 16);
    EXPECT_EQ(icon.pixmap(256).width(), 256);
    EXPECT_EQ(QGuiApplication::desktopFileName(), CORVELLINE_APP_ID);
  });
  EXPECT_TRUE(ran);
}

namespace {

// Runs in a child whose file-size limit is 100 bytes, with the system's own handling of the
// signal that the limit sends: the entry routine must turn it off, or the save kills the game.
[[noreturn]] void SaveUnderFileSizeLimitFromTheEntry(const std::string& path) {
  std::signal(SIGXFSZ, SIG_DFL);
  const rlimit size{100, 100};
  ::setrlimit(RLIMIT_FSIZE, &size);
  TRecordingPresenter presenter;
  bool saved = true;
  int argc = 1;
  char name[] = "Corvelline";
  char* argv[] = {name, nullptr};
  RunProgram(argc, argv, [&](TRun&) {
    TStoredTextList store(path);
    store.OnSave = [](TStoredTextList& s) {
      for (int n = 0; n < 200; ++n)
        s.WriteInt("Map", "L" + std::to_string(n), n);
    };
    saved = store.Save(false);
  });
  for (const auto& message : presenter.Messages())
    std::fprintf(stderr, "%s\n", message.c_str());
  std::_Exit(saved ? 1 : 0);
}

TEST_F(EntryTest, ASaveOverTheFileSizeLimitFailsAndTheGameLives) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  const std::string path = Folder.path().toStdString() + "/Evening.cvg";
  EXPECT_EXIT(SaveUnderFileSizeLimitFromTheEntry(path), testing::ExitedWithCode(0),
              "Failed to save file\\.");
  EXPECT_FALSE(std::filesystem::exists(path));
}

}  // namespace
