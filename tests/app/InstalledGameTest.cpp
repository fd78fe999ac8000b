// The game installed for every user, as a player starts it: `cmake --install` into a prefix of
// the test's own, the installed command on a virtual screen, a home folder of the test's own.
// The X test keyboard plays through the window's own keys and the real save dialog.
#include <sys/stat.h>

#include <gtest/gtest.h>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <thread>

#include "XScreen.h"

namespace {

namespace fs = std::filesystem;

constexpr int StartSeconds = 60;
constexpr int StepSeconds = 30;

std::string ReadAll(const fs::path& path) {
  std::ifstream file(path, std::ios::binary);
  std::ostringstream text;
  text << file.rdbuf();
  return text.str();
}

void WriteAll(const fs::path& path, const std::string& text) {
  fs::create_directories(path.parent_path());
  std::ofstream(path, std::ios::binary) << text;
}

// Every entry under folder with its kind, its permissions and its bytes (or a link's target).
std::map<std::string, std::string> Snapshot(const fs::path& folder) {
  std::map<std::string, std::string> entries;
  for (const auto& entry : fs::recursive_directory_iterator(folder)) {
    const fs::file_status status = entry.symlink_status();
    std::string value = std::to_string(static_cast<int>(status.type())) + " " +
                        std::to_string(static_cast<int>(status.permissions())) + " ";
    if (fs::is_symlink(status))
      value += fs::read_symlink(entry.path()).string();
    else if (fs::is_regular_file(status))
      value += ReadAll(entry.path());
    entries[fs::relative(entry.path(), folder).string()] = value;
  }
  return entries;
}

int RunTool(const QString& program, const QStringList& arguments, const std::string& display = {}) {
  QProcess process;
  if (!display.empty()) {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("DISPLAY", QString::fromStdString(display));
    process.setProcessEnvironment(environment);
  }
  process.setProcessChannelMode(QProcess::ForwardedChannels);
  process.start(program, arguments);
  if (!process.waitForFinished(120000))
    return -1;
  return process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
}

// Keys for the window, which first gets the keyboard: there is no window manager to give it.
void Keys(const std::string& display, TWindowId window, const QStringList& keys) {
  RunTool(
      "xdotool",
      QStringList{"windowfocus", "--sync", QString::number(window), "key", "--delay", "100"} + keys,
      display);
}

bool WaitForFile(const fs::path& path, int seconds) {
  for (int tenths = 0; tenths < seconds * 10; ++tenths) {
    if (fs::exists(path))
      return true;
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
  }
  return false;
}

// A game with two loose letters that spell no word of the list.
const char* SeedGame =
    "[CorvellineGame]\r\nColumnsCount=15\r\nRowsCount=15\r\nLastDictionaryName=English.cvd\r\n"
    "AddToWordsList=TRUE\r\nAllowUnknownWords=TRUE\r\nLetterChangesCount=11\r\nScore=0\r\n"
    "[StockLetters]\r\n1=A\r\n2=B\r\n3=C\r\n4=D\r\n5=E\r\n"
    "[Map]\r\nL112=Q\r\nS112=TRUE\r\nL113=Z\r\nS113=TRUE\r\n";

}  // namespace

TEST(InstalledGameTest, PlaysSavesAndAddsAWordInThePlayersFoldersAndWritesNothingUnderThePrefix) {
  TXScreen screen;
  ASSERT_FALSE(screen.Display().empty()) << "Xvfb did not start";
  QTemporaryDir work;
  const fs::path root = work.path().toStdString();
  const fs::path prefix = root / "usr";
  ASSERT_EQ(RunTool("cmake", {"--install", CORVELLINE_BUILD_DIR, "--prefix",
                              QString::fromStdString(prefix.string())}),
            0);
  const auto installed = Snapshot(prefix);
  ASSERT_TRUE(installed.count("lib/games/corvelline/Corvelline.system"));

  const fs::path home = root / "home";
  const fs::path config = home / ".config/corvelline";
  const fs::path games = home / ".local/share/corvelline/CorvellineGames";
  const fs::path words = home / ".local/share/corvelline/CorvellineDictionaries";
  const fs::path seed = games / "Seed.cvg";
  WriteAll(seed, SeedGame);
  WriteAll(config / "Corvelline.ini",
           "[CorvellineGame]\r\nLastGameTitle=" + seed.string() + "\r\n");
  fs::create_directories(root / "run");
  fs::permissions(root / "run", fs::perms::owner_all);

  // The XDG variables empty, so the game falls back to its places under HOME.
  const pid_t game =
      StartProgram((prefix / "games/corvelline").string(),
                   {"DISPLAY=" + screen.Display(), "QT_QPA_PLATFORM=xcb", "HOME=" + home.string(),
                    "XDG_CONFIG_HOME=", "XDG_DATA_HOME=", "XDG_STATE_HOME=",
                    "XDG_RUNTIME_DIR=" + (root / "run").string(), "ASAN_OPTIONS=detect_leaks=0"});
  ASSERT_GT(game, 0);
  const std::vector<TWindowId> windows = screen.WaitForWindow("Corvelline", StartSeconds);
  ASSERT_EQ(windows.size(), 1u);
  const TWindowId window = windows[0];

  // "Load last game", then "Put word on board".
  // A key the window was not ready for yet is pressed again; loading the same game twice is
  // harmless.
  const std::string loaded = "Corvelline - " + seed.string();
  for (int tries = 0; tries < 3 && screen.WindowsNamed(loaded).empty(); ++tries) {
    Keys(screen.Display(), window, {"ctrl+z"});
    screen.WaitForWindow(loaded, 10);
  }
  ASSERT_EQ(screen.WindowsNamed(loaded).size(), 1u);
  Keys(screen.Display(), window, {"alt+p"});
  // "Save game" under a new name, in the folder the dialog starts in.
  for (int tries = 0; tries < 3 && screen.WindowsNamed("Save game").empty(); ++tries) {
    Keys(screen.Display(), window, {"s"});
    screen.WaitForWindow("Save game", 5);
  }
  const std::vector<TWindowId> dialogs = screen.WaitForWindow("Save game", StepSeconds);
  ASSERT_EQ(dialogs.size(), 1u);
  std::this_thread::sleep_for(std::chrono::milliseconds(500));
  Keys(screen.Display(), dialogs[0], {"ctrl+a"});
  RunTool("xdotool", {"type", "--delay", "50", "Saved"}, screen.Display());
  RunTool("xdotool", {"key", "Return"}, screen.Display());
  const fs::path saved = games / "Saved.cvg";
  ASSERT_TRUE(WaitForFile(saved, StepSeconds)) << "the game was not saved";
  // The options go once the game has been saved whole and the window asked to close.
  std::this_thread::sleep_for(std::chrono::milliseconds(500));
  screen.Close(window);
  EXPECT_EQ(WaitForExit(game, StepSeconds), 0);

  EXPECT_EQ(Snapshot(prefix), installed) << "the game wrote under its prefix";
  const std::string options = ReadAll(config / "Corvelline.ini");
  EXPECT_NE(options.find("LastGameTitle=" + saved.string()), std::string::npos) << options;
  const std::string savedGame = ReadAll(saved);
  EXPECT_NE(savedGame.find("L112=Q\r\nS112=FALSE"), std::string::npos) << savedGame;
  // The player's own list holds the word added, and nothing of the shipped list.
  EXPECT_EQ(ReadAll(words / "English.added.txt"), "QZ\r\n");
  EXPECT_FALSE(fs::exists(words / "English.txt"));
}
