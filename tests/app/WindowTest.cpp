// The game as the player starts it: a real window on a (virtual) screen.
#include <signal.h>
#include <sys/stat.h>

#include <gtest/gtest.h>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "XScreen.h"

#include <X11/Xlib.h>

#include <chrono>
#include <thread>

namespace {

// The startup-notification messages sent to the screen's root window, each put together from
// its pieces.
class TStartupMessages final {
 public:
  explicit TStartupMessages(const std::string& display)
      : Connection(XOpenDisplay(display.c_str())) {
    if (Connection == nullptr)
      return;
    XSelectInput(Connection, DefaultRootWindow(Connection), PropertyChangeMask);
    Begin = XInternAtom(Connection, "_NET_STARTUP_INFO_BEGIN", False);
    More = XInternAtom(Connection, "_NET_STARTUP_INFO", False);
    XSync(Connection, False);
  }
  ~TStartupMessages() {
    if (Connection != nullptr)
      XCloseDisplay(Connection);
  }
  TStartupMessages(const TStartupMessages&) = delete;
  TStartupMessages& operator=(const TStartupMessages&) = delete;

  // The next whole message, or an empty text when none came in time.
  std::string Next(int seconds) {
    std::string message;
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
    while (Connection != nullptr && std::chrono::steady_clock::now() < end) {
      if (XPending(Connection) == 0) {
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        continue;
      }
      XEvent event;
      XNextEvent(Connection, &event);
      if (event.type != ClientMessage || event.xclient.format != 8)
        continue;
      if (event.xclient.message_type == Begin)
        message.clear();
      else if (event.xclient.message_type != More)
        continue;
      const char* piece = event.xclient.data.b;
      const std::size_t length = ::strnlen(piece, 20);
      message.append(piece, length);
      if (length < 20)
        return message;
    }
    return {};
  }

 private:
  Display* Connection = nullptr;
  Atom Begin = None;
  Atom More = None;
};

// Generous, for a sanitizer build on a busy machine; the tests never wait this long when the
// program does what it should.
constexpr int StartSeconds = 60;
constexpr int EndSeconds = 30;

class WindowTest : public testing::Test {
 protected:
  void SetUp() override {
    ASSERT_FALSE(Screen.Display().empty()) << "Xvfb did not start";
    // A copy of the program in a folder of its own: its options and folders land there.
    ASSERT_TRUE(QFile::copy(CORVELLINE_EXECUTABLE, Folder.filePath("Corvelline")));
    ASSERT_TRUE(QDir(Folder.path()).mkdir("run"));
    ::chmod(Folder.filePath("run").toLocal8Bit().constData(), 0700);
  }

  pid_t Start(const std::vector<std::string>& arguments = {},
              std::vector<std::string> environment = {}) {
    environment.insert(
        environment.end(),
        {"DISPLAY=" + Screen.Display(), "QT_QPA_PLATFORM=xcb",
         "XDG_RUNTIME_DIR=" + Folder.filePath("run").toStdString(), "ASAN_OPTIONS=detect_leaks=0"});
    return StartProgram(Folder.filePath("Corvelline").toStdString(), environment, arguments);
  }

  // A saved game of the given size; the dictionaries are the built game's own.
  std::string SavedGame(const std::string& name, int columns) {
    const QString shipped =
        QStringLiteral(CORVELLINE_BUILD_DIR "/Corvelline/CorvellineDictionaries");
    if (!QFile::exists(Folder.filePath("CorvellineDictionaries"))) {
      EXPECT_TRUE(QFile::link(shipped, Folder.filePath("CorvellineDictionaries")));
    }
    QFile file(Folder.filePath(QString::fromStdString(name)));
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("[CorvellineGame]\nColumnsCount=" + QByteArray::number(columns) +
               "\nRowsCount=10\nLastDictionaryName=English.cvd\n");
    return file.fileName().toStdString();
  }

  // The player hides the game with its key; starting the game again brings the window back,
  // and that start ends at once.
  void HideAndStartAgain(TWindowId window) {
    ASSERT_TRUE(Screen.TypeKey(window, "space"));
    ASSERT_TRUE(Screen.WaitUntil(EndSeconds, &TXScreen::IsMinimised, window));
    const pid_t again = Start();
    ASSERT_GT(again, 0);
    EXPECT_EQ(WaitForExit(again, EndSeconds), 0);
    EXPECT_TRUE(Screen.WaitUntil(EndSeconds, &TXScreen::IsNormal, window));
    EXPECT_EQ(Screen.WindowsNamed("Corvelline").size(), 1u);
  }

  TXScreen Screen;
  QTemporaryDir Folder;
};

}  // namespace

TEST_F(WindowTest, StartsIntoItsMainWindowAndEndsNormallyWhenClosed) {
  const pid_t game = Start();
  ASSERT_GT(game, 0);
  const std::vector<TWindowId> windows = Screen.WaitForWindow("Corvelline", StartSeconds);
  ASSERT_EQ(windows.size(), 1u);
  Screen.Close(windows[0]);
  EXPECT_EQ(WaitForExit(game, EndSeconds), 0);
  // Closing saved the options beside the program, and the start made the game's folders.
  EXPECT_TRUE(QFile::exists(Folder.filePath("Corvelline.ini")));
  EXPECT_TRUE(QDir(Folder.filePath("CorvellineGames")).exists());
  EXPECT_TRUE(QDir(Folder.filePath("CorvellineDictionaries")).exists());
}

TEST_F(WindowTest, TheWindowManagerGetsTheIconAtEverySizeOnceTheWindowIsUp) {
  const pid_t game = Start();
  ASSERT_GT(game, 0);
  const std::vector<TWindowId> windows = Screen.WaitForWindow("Corvelline", StartSeconds);
  ASSERT_EQ(windows.size(), 1u);
  // The large pictures follow the window's first paint, the small ones come with the window.
  EXPECT_TRUE(Screen.WaitUntil(StartSeconds, &TXScreen::HasSmallAndLargeIcons, windows[0]));
  EXPECT_EQ(Screen.IconSizes(windows[0]), (std::vector<int>{16, 24, 32, 48, 64, 128, 256}));
  Screen.Close(windows[0]);
  EXPECT_EQ(WaitForExit(game, EndSeconds), 0);
}

TEST_F(WindowTest, SecondStartLeavesNoWindowAndEndsAtOnce) {
  const pid_t first = Start();
  ASSERT_GT(first, 0);
  const std::vector<TWindowId> windows = Screen.WaitForWindow("Corvelline", StartSeconds);
  ASSERT_EQ(windows.size(), 1u);

  const pid_t second = Start();
  ASSERT_GT(second, 0);
  EXPECT_EQ(WaitForExit(second, EndSeconds), 0);
  EXPECT_EQ(Screen.WindowsNamed("Corvelline").size(), 1u);

  Screen.Close(windows[0]);
  EXPECT_EQ(WaitForExit(first, EndSeconds), 0);
  // Once the first has ended, a new start runs normally.
  const pid_t third = Start();
  const std::vector<TWindowId> again = Screen.WaitForWindow("Corvelline", StartSeconds);
  ASSERT_EQ(again.size(), 1u);
  Screen.Close(again[0]);
  EXPECT_EQ(WaitForExit(third, EndSeconds), 0);
}

TEST_F(WindowTest, SecondStartBringsTheHiddenWindowBackEvenAfterAKilledCopy) {
  Screen.ManageWindows();
  const pid_t first = Start();
  ASSERT_GT(first, 0);
  const std::vector<TWindowId> windows = Screen.WaitForWindow("Corvelline", StartSeconds);
  ASSERT_EQ(windows.size(), 1u);
  HideAndStartAgain(windows[0]);
  HideAndStartAgain(windows[0]);

  // Killed, the first leaves its socket behind; the next start takes its place all the same.
  ::kill(first, SIGKILL);
  EXPECT_EQ(WaitForExit(first, EndSeconds), std::nullopt);
  EXPECT_TRUE(QFile::exists(Folder.filePath("run/Socket_ProgramInstance_Corvelline")));
  const pid_t next = Start();
  ASSERT_GT(next, 0);
  const std::vector<TWindowId> again = Screen.WaitForWindow("Corvelline", StartSeconds);
  ASSERT_EQ(again.size(), 1u);
  HideAndStartAgain(again[0]);
  Screen.Close(again[0]);
  EXPECT_EQ(WaitForExit(next, EndSeconds), 0);
  EXPECT_FALSE(QFile::exists(Folder.filePath("run/Socket_ProgramInstance_Corvelline")));
}

TEST_F(WindowTest, AGameNamedAtTheStartOpensAndALaterStartHandsItsGameToTheWindow) {
  Screen.ManageWindows();
  const std::string first = SavedGame("First.cvg", 12);
  const std::string second = SavedGame("Second.cvg", 14);
  const pid_t game = Start({first});
  ASSERT_GT(game, 0);
  const std::vector<TWindowId> windows =
      Screen.WaitForWindow("Corvelline - " + first, StartSeconds);
  ASSERT_EQ(windows.size(), 1u);

  // Minimised, the window comes back with the other game; the later start ends at once. (With
  // a game on the board, Space on the stock lays a letter rather than hiding the window.)
  Screen.Minimise(windows[0]);
  ASSERT_TRUE(Screen.WaitUntil(EndSeconds, &TXScreen::IsMinimised, windows[0]));
  const pid_t later = Start({second});
  ASSERT_GT(later, 0);
  EXPECT_EQ(WaitForExit(later, EndSeconds), 0);
  EXPECT_EQ(Screen.WaitForWindow("Corvelline - " + second, StartSeconds), windows);
  EXPECT_TRUE(Screen.WaitUntil(EndSeconds, &TXScreen::IsNormal, windows[0]));
  Screen.Close(windows[0]);
  EXPECT_EQ(WaitForExit(game, EndSeconds), 0);
}

TEST_F(WindowTest, ALaterStartEndsTheLaunchFeedbackTheDesktopGaveIt) {
  const pid_t first = Start();
  ASSERT_GT(first, 0);
  const std::vector<TWindowId> windows = Screen.WaitForWindow("Corvelline", StartSeconds);
  ASSERT_EQ(windows.size(), 1u);
  TStartupMessages messages(Screen.Display());
  const pid_t later = Start({}, {"DESKTOP_STARTUP_ID=corvelline-1 \"two\"_TIME42"});
  ASSERT_GT(later, 0);
  EXPECT_EQ(WaitForExit(later, EndSeconds), 0);
  EXPECT_EQ(messages.Next(EndSeconds), "remove: ID=\"corvelline-1 \\\"two\\\"_TIME42\"");
  Screen.Close(windows[0]);
  EXPECT_EQ(WaitForExit(first, EndSeconds), 0);
}
