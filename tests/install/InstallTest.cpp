#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <iostream>
#include <map>
#include <ostream>
#include <set>
#include <sstream>

#include "foundation/File.h"
#include "foundation/Program.h"
#include "install/InstallFixture.h"
#include "install/InstallProcedure.h"
#include "install/SystemFaults.h"

namespace fs = std::filesystem;

namespace {

constexpr const char* FailedToInstall =
    "Failed to install program. Check to see if you have rights to write in the installation "
    "directory.";
constexpr const char* UninstallKey =
    "[Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\Corvelline]";

// Turns the shipped files into the set expected after an install, in which the installer has been
// renamed to the program: {"Help.hlp", "Install"} becomes {"Corvelline", "Help.hlp"}.
std::set<std::string> WithProgramFile(std::set<std::string> files) {
  files.erase("Install");
  files.insert("Corvelline");
  return files;
}

// Every entry of the menu folder in the submenu, named and with its icon; the game's own entries
// say what the game is and that it is a game; the documents open with the opener.
void ExpectTheMenuShowsTheFolder(const std::string& installed, const std::string& menuFolder,
                                 const std::string& desktopEntry,
                                 const std::set<std::string>& entries) {
  // The line end belongs to the pattern, so a longer path that only begins like this one does not
  // match.
  const std::string icon = "Icon=" + installed + "/Corvelline.png\n";
  ASSERT_TRUE(PathExists(installed + "/Corvelline.png"));
  const std::string directory = GetDataHomePath() + "/desktop-directories/Corvelline.directory";
  EXPECT_EQ(ValidateDesktopEntry(directory), "");
  // Compared as a whole, so an additional key or another order fails here, while the entries
  // further down are only searched for single lines.
  EXPECT_EQ(ReadTextFile(directory), "[Desktop Entry]\nType=Directory\nName=Corvelline\n" + icon);

  const std::string merge = ReadTextFile(GetXdgHomePath("XDG_CONFIG_HOME", ".config") +
                                         "/menus/applications-merged/Corvelline.menu");
  EXPECT_NE(
      merge.find("<Menu>\n  <Name>Applications</Name>\n  <Menu>\n    <Name>Corvelline</Name>\n"
                 "    <Directory>Corvelline.directory</Directory>\n"),
      std::string::npos)
      << merge;
  std::set<std::string> listed;
  // Collects the text between each pair of Filename tags. The search resumes one character past
  // the last hit, so the same tag is not found twice. As the names go into a set, an entry listed
  // twice would not be noticed.
  for (std::size_t at = merge.find("<Filename>"); at != std::string::npos;
       at = merge.find("<Filename>", at + 1)) {
    const std::size_t start = at + std::string("<Filename>").size();
    listed.insert(merge.substr(start, merge.find("</Filename>", start) - start));
  }
  std::set<std::string> ids;
  // The menu refers to an entry by its desktop file id, in which the folder separator becomes a
  // dash: Corvelline/Help.desktop is listed as Corvelline-Help.desktop. The comparison below works
  // both ways, so neither a missing entry nor a surplus one passes.
  for (const std::string& entry : entries)
    ids.insert("Corvelline-" + entry);
  EXPECT_EQ(listed, ids);

  for (const std::string& entry : {menuFolder + "/Corvelline.desktop", desktopEntry}) {
    const std::string text = ReadTextFile(entry);
    // The leading line feed ties the key to the start of a line, so it is not found inside another
    // key or value.
    EXPECT_NE(text.find("\nCategories=Game;BoardGame;\n"), std::string::npos) << text;
    EXPECT_NE(text.find("\nComment="), std::string::npos) << text;
    EXPECT_NE(text.find("\nKeywords="), std::string::npos) << text;
  }
  for (const std::string& entry : entries)
    EXPECT_NE(ReadTextFile(menuFolder + "/" + entry).find(icon), std::string::npos) << entry;
  const std::string help = ReadTextFile(menuFolder + "/Help.desktop");
  EXPECT_NE(help.find("Type=Application\n"), std::string::npos) << help;
  EXPECT_NE(help.find("Exec=\"xdg-open\" \"" + installed + "/Help.hlp\"\n"), std::string::npos)
      << help;
  EXPECT_NE(
      ReadTextFile(menuFolder + "/Visit my site.desktop").find("Exec=\"xdg-open\" \"https://"),
      std::string::npos);
  EXPECT_NE(
      ReadTextFile(menuFolder + "/Send me an email.desktop").find("Exec=\"xdg-open\" \"mailto:"),
      std::string::npos);
}

TEST_F(InstallTest, InstallsTheDistributionWithEntriesAndStartsTheProgram) {
  const std::set<std::string> shipped = FilesBelow(Distribution);
  // The menu entries expected further down belong to these documents. Checking for them first
  // makes an incomplete distribution fail here, not as a fault of the install.
  ASSERT_TRUE(shipped.count("Help.hlp") && shipped.count("Readme.txt") &&
              shipped.count("Send me an email.url") && shipped.count("Visit my site.url"));
  ASSERT_TRUE(shipped.count("CorvellineDictionaries/English.cvd"));

  InstallInto(Parent);

  EXPECT_EQ(Dialogs.Texts(),
            std::vector<std::string>{"Install the program in directory \"" + Installed + "\"?"});
  // The streamed text is evaluated only when the expectation fails, so front() is not called on an
  // empty list.
  EXPECT_TRUE(Presenter.Reports.empty()) << Presenter.Reports.front().ContextText;
  EXPECT_EQ(FilesBelow(Installed), WithProgramFile(shipped));
  const auto started = WaitForStart();
  ASSERT_TRUE(started) << "the installed program was not started";
  // StartAs left the lock with this process, so lock=free shows that the install gave it up before
  // it started the program. The empty arguments line below shows that nothing was passed on.
  EXPECT_NE(started->find("lock=free"), std::string::npos) << *started;
  EXPECT_NE(started->find("arguments=\n"), std::string::npos) << *started;

  ASSERT_TRUE(PathExists(DesktopEntry()));
  EXPECT_EQ(ValidateDesktopEntry(DesktopEntry()), "");
  EXPECT_NE(ReadTextFile(DesktopEntry()).find(Installed + "/Corvelline"), std::string::npos);
  const std::set<std::string> menu = {
      "Corvelline.desktop", "Uninstall.desktop",        "Help.desktop",
      "Readme.desktop",     "Send me an email.desktop", "Visit my site.desktop"};
  EXPECT_EQ(FilesBelow(MenuFolder()), menu);
  for (const std::string& entry : menu)
    EXPECT_EQ(ValidateDesktopEntry(MenuFolder() + "/" + entry), "") << entry;
  EXPECT_NE(ReadTextFile(MenuFolder() + "/Uninstall.desktop").find("/Uninstall"),
            std::string::npos);
  ExpectTheMenuShowsTheFolder(Installed, MenuFolder(), DesktopEntry(), menu);

  const std::string registry = RegistryText();
  EXPECT_NE(registry.find(UninstallKey), std::string::npos) << registry;
  EXPECT_NE(registry.find("DisplayName=Corvelline\n"), std::string::npos) << registry;
  EXPECT_NE(registry.find("UninstallString=" + Installed + "/Corvelline /Uninstall\n"),
            std::string::npos)
      << registry;
}

TEST_F(InstallTest, ReinstallKeepsThePlayersFilesAndReplacesTheShippedOnes) {
  InstallInto(Parent);
  // The first start has to be collected here, or its log would satisfy the wait after the second
  // install.
  ASSERT_TRUE(WaitForStart());
  const std::string dictionary = "/CorvellineDictionaries/English.txt";
  // The settings and the saved game are made in the installed folder and must survive the second
  // install. The dictionary is a shipped file with altered content, and must come back equal to
  // the distribution's copy.
  WriteTextFile(Installed + "/Corvelline.ini", "[Options]\nColumnsCount=12\n");
  fs::create_directories(Installed + "/CorvellineGames");
  WriteTextFile(Installed + "/CorvellineGames/Evening.cvg", "[Game]\nScore=42\n");
  WriteTextFile(Installed + dictionary, "AARDVARK\nZYZZYVA\n");

  InstallInto(Parent);

  EXPECT_TRUE(Presenter.Reports.empty());
  EXPECT_TRUE(WaitForStart());
  EXPECT_EQ(ReadTextFile(Installed + "/Corvelline.ini"), "[Options]\nColumnsCount=12\n");
  EXPECT_EQ(ReadTextFile(Installed + "/CorvellineGames/Evening.cvg"), "[Game]\nScore=42\n");
  EXPECT_EQ(ReadTextFile(Installed + dictionary), ReadTextFile(Distribution + dictionary));
  // The second run has to rename its installer over the program already there, not leave both
  // names side by side.
  EXPECT_FALSE(PathExists(Installed + "/Install"));
}

TEST_F(InstallTest, InstallingOverTheDistributionItselfLeavesItsFilesWhole) {
  const std::string readme = ReadTextFile(Distribution + "/Readme.txt");
  // The target is the chosen parent plus the distribution folder's name, so choosing dist makes
  // source and target the same folder. A file copied onto itself could end up empty, which is why
  // the text of Readme.txt is compared with what it was before.
  InstallInto(Home.Path("dist"));
  EXPECT_TRUE(Presenter.Reports.empty());
  EXPECT_TRUE(WaitForStart());
  EXPECT_EQ(ReadTextFile(Distribution + "/Readme.txt"), readme);
  EXPECT_TRUE(PathExists(Distribution + "/Corvelline"));
}

TEST_F(InstallTest, DecliningChangesNothing) {
  StartAs(Distribution + "/Install");
  // Apart from this answer the steps are those of InstallInto, so whatever turns up afterwards was
  // made without consent.
  Dialogs.BoxAnswers.push_back(TBoxAnswer::Cancel);
  Execute(Parent + "/");
  EXPECT_FALSE(PathExists(Installed));
  EXPECT_FALSE(PathExists(MenuFolder()));
  EXPECT_FALSE(PathExists(DesktopEntry()));
  EXPECT_TRUE(Presenter.Reports.empty());
}

// Every folder, file and link below folder, relative to it; folders end in a delimiter, and
// links name what they point to.
std::set<std::string> TreeBelow(const std::string& folder) {
  // Unlike FilesBelow, this shows empty folders too, and throws if the folder does not exist. It
  // holds names only, so a comparison of two trees does not notice changed file contents.
  std::set<std::string> tree;
  for (const auto& entry : fs::recursive_directory_iterator(folder)) {
    std::string name = fs::relative(entry.path(), folder).string();
    // The link test has to come first, because is_directory follows links and would report a link
    // to a folder as a plain folder.
    if (entry.is_symlink())
      name += " -> " + fs::read_symlink(entry.path()).string();
    else if (entry.is_directory())
      name += "/";
    tree.insert(name);
  }
  return tree;
}

// One way to make an install fail half-way. Name becomes part of the test's name, so it must be
// unique in the table and consist of letters and digits.
struct TBreak {
  const char* Name;
  // A plain function pointer, so the lambdas in the table can not capture anything: they get the
  // distribution as an argument and find the other folders through the global path functions.
  void (*Apply)(const std::string& distribution);
  const char* Context;  // what the report names as the cause
};

// GoogleTest finds this through the argument's type and prints the name in place of the raw bytes
// of the struct.
void PrintTo(const TBreak& broken, std::ostream* out) {
  *out << broken.Name;
}

// A failure after the copy takes away everything this install made: the copied folder, the
// renamed program, the entries and the folders made for them.
class FailedInstallTest : public InstallTest, public ::testing::WithParamInterface<TBreak> {};

TEST_P(FailedInstallTest, LeavesTheHomeAsItWas) {
  GetParam().Apply(Distribution);
  StartAs(Distribution + "/Install");
  // Taken after Apply, so the obstacle itself is part of the expected tree and the clean-up must
  // not remove it. It also comes after StartAs, so whatever that leaves in the home counts as
  // already there.
  const auto before = TreeBelow(Home.Root());
  Dialogs.BoxAnswers.push_back(TBoxAnswer::Ok);
  Execute(Parent + "/");
  // An assertion, not an expectation, because the next line reads the first report and needs it to
  // exist.
  ASSERT_EQ(Presenter.Messages(), std::vector<std::string>{FailedToInstall});
  EXPECT_NE(Presenter.Reports[0].ContextText.find(GetParam().Context), std::string::npos)
      << Presenter.Reports[0].ContextText;
  EXPECT_EQ(TreeBelow(Home.Root()), before);
}

INSTANTIATE_TEST_SUITE_P(
    Steps, FailedInstallTest,
    ::testing::Values(
        TBreak{"NoInstallerToRename",
               [](const std::string& distribution) { fs::remove(distribution + "/Install"); },
               "Failed to rename."},
        TBreak{"AFolderWhereTheDesktopEntryGoes",
               [](const std::string&) {
                 fs::create_directories(GetDesktopPath() + "Corvelline.desktop/mine");
               },
               "Failed to save link file."},
        TBreak{
            "AFileWhereTheMenuFolderGoes",
            [](const std::string&) { WriteTextFile(GetProgramLinksPath() + "Corvelline", "mine"); },
            "Failed to create directory."},
        // The menu would offer help that is not there.
        TBreak{"NoHelpFile",
               [](const std::string& distribution) { fs::remove(distribution + "/Help.hlp"); },
               "\"There is no such file\""},
        // Its copy's name beside it is longer than a name can be.
        TBreak{"AFileThatCannotBeCopied",
               [](const std::string& distribution) {
                 WriteTextFile(
                     distribution + "/CorvellineDictionaries/" + std::string(250, 'w') + ".txt",
                     "WORD\n");
               },
               "\"Failed to copy file.\""}),
    [](const ::testing::TestParamInfo<TBreak>& info) { return std::string(info.param.Name); });

// Every entry below folder, relative to it, with what it is: a folder or a file with its
// permissions, a file with its content, a link with what it points to.
std::map<std::string, std::string> SnapshotBelow(const std::string& folder) {
  std::map<std::string, std::string> snapshot;
  for (const auto& entry : fs::recursive_directory_iterator(folder)) {
    const auto permissions = static_cast<unsigned>(entry.symlink_status().permissions());
    std::string& what = snapshot[fs::relative(entry.path(), folder).string()];
    if (entry.is_symlink())
      what = "link to " + fs::read_symlink(entry.path()).string();
    else if (entry.is_directory())
      what = "folder " + std::to_string(permissions);
    else
      what = "file " + std::to_string(permissions) + " " + ReadTextFile(entry.path().string());
  }
  return snapshot;
}

// What the second snapshot has that the first has not, lacks, or has otherwise; empty when
// they are the same.
std::string Differences(const std::map<std::string, std::string>& expected,
                        const std::map<std::string, std::string>& actual) {
  std::string differences;
  for (const auto& [path, what] : expected) {
    if (!actual.count(path))
      differences += "missing " + path + "\n";
    else if (actual.at(path) != what)
      differences += "changed " + path + "\n";
  }
  for (const auto& [path, what] : actual) {
    if (!expected.count(path))
      differences += "added " + path + "\n";
  }
  return differences;
}

// The registry folder's entries taken out of snapshot, and its record's text given back.
std::string TakeRecord(std::map<std::string, std::string>& snapshot) {
  const std::string folder = "home/.local/share/registry";
  std::string record = "none";
  for (auto entry = snapshot.begin(); entry != snapshot.end();) {
    if (entry->first.rfind(folder, 0) != 0) {
      ++entry;
      continue;
    }
    if (entry->first == folder + "/HKEY_LOCAL_MACHINE.ini")
      record = entry->second;
    entry = snapshot.erase(entry);
  }
  return record;
}

std::string WithoutFolderLines(const std::string& record) {
  std::string kept;
  std::istringstream lines(record);
  for (std::string line; std::getline(lines, line);) {
    if (line.rfind("CreatedFolder", 0) != 0)
      kept += line + "\n";
  }
  return kept;
}

class FaultedInstallTest : public InstallTest {
 protected:
  // The dictionaries folder with one small dictionary, so that a run stays short.
  void TrimDistribution() {
    const std::string dictionaries = Distribution + "/CorvellineDictionaries";
    for (const auto& entry : fs::directory_iterator(dictionaries)) {
      if (entry.path().filename() != "English.cvd")
        fs::remove(entry.path());
    }
    WriteTextFile(dictionaries + "/English.txt", "AARDVARK\nZYZZYVA\n");
  }

  // Takes away everything that is not in before.
  void Restore(const std::map<std::string, std::string>& before) {
    for (const auto& [path, what] : SnapshotBelow(Home.Root())) {
      if (!before.count(path))
        fs::remove_all(Home.Root() + "/" + path);
    }
  }

  // Installs as the player would, with call failAt failing; the call that failed.
  std::string InstallFailingAt(int failAt) {
    Presenter.Reports.clear();
    Dialogs.Boxes.clear();
    StartAs(Distribution + "/Install");
    Dialogs.BoxAnswers.push_back(TBoxAnswer::Ok);
    SystemFaults::Arm(failAt);
    Execute(Parent + "/");
    SystemFaults::Disarm();
    return SystemFaults::FailedCall();
  }
};

// A fault at each of the file calls a clean install makes, one at a time: every install ends
// whole, as the clean one did, or reports its failure and leaves the home as it found it. The
// uninstall record alone may be missing from a whole install: the record's failures are
// dropped, and the install goes on without it.
TEST_F(FaultedInstallTest, AFaultAtAnyCallLeavesTheInstallWholeOrUndone) {
  TrimDistribution();
  StartAs(Distribution + "/Install");
  const auto before = SnapshotBelow(Home.Root());
  InstallFailingAt(0);
  const int calls = SystemFaults::Disarm();
  ASSERT_TRUE(Presenter.Reports.empty()) << Presenter.Reports[0].ContextText;
  ASSERT_TRUE(WaitForStart());
  auto whole = SnapshotBelow(Home.Root());
  const std::string record = TakeRecord(whole);
  ASSERT_NE(record, "none");
  ASSERT_GT(calls, 100);

  int undone = 0;
  int withoutRecord = 0;
  for (int at = 1; at <= calls; ++at) {
    Restore(before);
    const std::string failed = InstallFailingAt(at);
    ASSERT_FALSE(failed.empty()) << "call " << at;
    const std::string where = "call " + std::to_string(at) + ": " + failed;
    if (!Presenter.Reports.empty()) {
      ++undone;
      EXPECT_EQ(Presenter.Messages(), std::vector<std::string>{FailedToInstall}) << where;
      EXPECT_EQ(Differences(before, SnapshotBelow(Home.Root())), "") << where;
      continue;
    }
    ASSERT_TRUE(WaitForStart()) << where;
    auto after = SnapshotBelow(Home.Root());
    std::string afterRecord = TakeRecord(after);
    EXPECT_EQ(Differences(whole, after), "") << where;
    if (afterRecord != record) {
      ++withoutRecord;
      EXPECT_TRUE(afterRecord == "none" || afterRecord == WithoutFolderLines(record)) << where;
    }
  }
  std::cout << "[ FAULTS   ] " << calls << " fault points: " << undone << " undone, "
            << calls - undone << " whole (" << withoutRecord << " of them without the record)\n";
  RecordProperty("FaultPoints", calls);
}

// A folder that is a link would take the copy somewhere else, and the uninstall would refuse
// it; a name no desktop entry can hold would stop the install half-way. Both are refused
// before the question, and nothing is made.
TEST_F(InstallTest, ALinkedFolderOrAnUnstorableNameIsRefusedBeforeAnything) {
  fs::create_directories(Home.Path("elsewhere"));
  fs::create_directories(GetProgramLinksPath());
  // One refusal and its cause. An empty Link means that the case needs no link and fails by its
  // distribution folder's name alone.
  struct TCase {
    std::string Link;  // made to point elsewhere
    std::string Distribution;
    const char* Context;
  };
  // The byte FF does not occur in valid UTF-8, yet a Linux file name may contain it, so the folder
  // can exist although its name can not be stored in an entry.
  const std::string unstorable = Home.Path("dist/Corv\xFF");
  fs::create_directories(unstorable);
  fs::copy(Distribution, unstorable, fs::copy_options::recursive);
  const TCase cases[] = {
      {Installed, Distribution, "The installation directory is a symbolic link."},
      {GetProgramLinksPath() + "Corvelline", Distribution,
       "The menu directory is a symbolic link."},
      {"", unstorable, "Failed to set reference path."},
  };
  for (const TCase& c : cases) {
    if (!c.Link.empty())
      fs::create_directory_symlink(Home.Path("elsewhere"), c.Link);
    // Reports and boxes pile up over the rounds. Without clearing them, the first report would
    // still be that of an earlier case.
    Presenter.Reports.clear();
    Dialogs.Boxes.clear();
    StartAs(c.Distribution + "/Install");
    // Taken once the link is in place, so the link belongs to the expected tree. No answer is
    // queued for the run below, since it must be refused before any question.
    const auto before = TreeBelow(Home.Root());
    Execute(Parent + "/");
    ASSERT_EQ(Presenter.Messages(), std::vector<std::string>{FailedToInstall}) << c.Context;
    EXPECT_NE(Presenter.Reports[0].ContextText.find(c.Context), std::string::npos)
        << Presenter.Reports[0].ContextText;
    EXPECT_TRUE(Dialogs.Boxes.empty()) << c.Context;
    EXPECT_EQ(TreeBelow(Home.Root()), before) << c.Context;
    EXPECT_TRUE(fs::is_empty(Home.Path("elsewhere")));
    // Removes the link itself and not the folder it points to. Left in place, the link at
    // Installed could stop the second case for the first one's reason.
    if (!c.Link.empty())
      fs::remove(c.Link);
  }
}

// The folder goes into the uninstall record on a line of its own, where a line break would
// start a line of its own and a null character would cut the name short.
TEST_F(InstallTest, AFolderNameWithALineBreakIsRefusedBeforeAnything) {
  const std::string brokenDistribution = Home.Path("dist/Corv\nelline");
  fs::create_directories(brokenDistribution);
  fs::copy(Distribution, brokenDistribution, fs::copy_options::recursive);
  const struct {
    std::string Parent;
    std::string Distribution;
    const char* Context;
  } cases[] = {
      {Home.Path("pro\ngrams"), Distribution, "\"The folder name holds a line break"},
      {Home.Path("pro\r\n[Software]\r\ngrams"), Distribution,
       "\"The folder name holds a line break"},
      {Home.Path("pro") + std::string(1, '\0') + "grams", Distribution,
       "\"The folder name holds a null character"},
      {Parent, brokenDistribution, "\"The folder name holds a line break"},
  };
  for (const auto& c : cases) {
    fs::create_directories(c.Parent.c_str());
    Presenter.Reports.clear();
    Dialogs.Boxes.clear();
    StartAs(c.Distribution + "/Install");
    const auto before = TreeBelow(Home.Root());
    Execute(c.Parent + "/");
    ASSERT_EQ(Presenter.Messages(), std::vector<std::string>{FailedToInstall}) << c.Parent;
    EXPECT_NE(Presenter.Reports[0].ContextText.find(c.Context), std::string::npos)
        << Presenter.Reports[0].ContextText;
    EXPECT_TRUE(Dialogs.Boxes.empty()) << c.Parent;
    EXPECT_EQ(TreeBelow(Home.Root()), before) << c.Parent;
  }
}

// Beside the root there is nothing to name the installation folder after; taking the chosen
// folder itself would copy the whole file system into it.
TEST_F(InstallTest, AnInstallerInTheRootFolderInstallsNothing) {
  // No file has to exist under this path: StartAs only sets the program's name, and the refusal
  // has to come before anything is copied.
  StartAs("/Install");
  Execute(Parent + "/");
  ASSERT_EQ(Presenter.Messages(), std::vector<std::string>{FailedToInstall});
  EXPECT_NE(Presenter.Reports[0].ContextText.find("The distribution directory has no name."),
            std::string::npos);
  EXPECT_TRUE(Dialogs.Boxes.empty());
  EXPECT_TRUE(FilesBelow(Parent).empty());
}

TEST_F(InstallTest, AnEmptyFolderIsRefusedBeforeAnything) {
  // The empty argument leaves the program an installer, as StartAs then passes none, and
  // /Uninstall makes the same file an uninstaller. Each round shows one box, hence the same text
  // twice below. The refusal is a message to the user and not a reported failure, so the presenter
  // stays empty.
  for (const char* argument : {"", "/Uninstall"}) {
    StartAs(Distribution + "/Install", argument);
    Execute("");
  }
  EXPECT_EQ(Dialogs.Texts(), std::vector<std::string>(2, "(Un)Installation directory is empty."));
  EXPECT_TRUE(Presenter.Reports.empty());
}

// The procedures guard against an empty folder of their own, also when called without Execute.
TEST_F(InstallTest, EachProcedureRefusesAnEmptyFolderItself) {
  StartAs(Distribution + "/Install");
  TInstallProcedure procedure("Corvelline");
  procedure.Install("");
  procedure.Uninstall("");
  // Reports come in the order of the calls: index 0 belongs to Install and index 1 to Uninstall.
  ASSERT_EQ(Presenter.Messages(),
            (std::vector<std::string>{FailedToInstall, "Failed to uninstall program."}));
  EXPECT_NE(Presenter.Reports[0].ContextText.find("\"Installation directory is empty.\""),
            std::string::npos);
  EXPECT_NE(Presenter.Reports[1].ContextText.find("\"Uninstallation directory is empty.\""),
            std::string::npos);
  EXPECT_TRUE(Dialogs.Boxes.empty());
}

TEST_F(InstallTest, UninstallRemovesTheInstallationItsEntriesAndItsRecord) {
  InstallInto(Parent);
  ASSERT_TRUE(WaitForStart());
  WriteTextFile(Installed + "/Corvelline.ini", "[Options]\n");
  // Drops the question asked by the install, so that the texts compared below are the uninstall's
  // alone.
  Dialogs.Boxes.clear();

  UninstallInstalled();

  // The folder comes from the program's own path and carries a delimiter at its end, which is why
  // the question below shows Installed with a slash after it.
  EXPECT_EQ(GetProgramPath(), Installed + "/");
  EXPECT_EQ(Dialogs.Texts(),
            (std::vector<std::string>{
                "Delete directory \"" + Installed + "/\" (and all contained files)?",
                "Uninstallation successful. Some files that were in use were not deleted."}));
  EXPECT_TRUE(Presenter.Reports.empty());
  // Nothing here keeps a running program's file from being deleted.
  EXPECT_FALSE(PathExists(Installed));
  EXPECT_FALSE(PathExists(DesktopEntry()));
  EXPECT_FALSE(PathExists(MenuFolder()));
  EXPECT_FALSE(PathExists(GetDataHomePath() + "/desktop-directories/Corvelline.directory"));
  EXPECT_FALSE(PathExists(Home.Home() + "/.config/menus/applications-merged/Corvelline.menu"));
  EXPECT_EQ(RegistryText().find(UninstallKey), std::string::npos);
}

TEST_F(InstallTest, UninstallWithoutTheMenuFolderFailsAndKeepsTheRecord) {
  InstallInto(Parent);
  ASSERT_TRUE(WaitForStart());
  // Makes the uninstall fail at the menu folder. The expectations below fix what such a run
  // leaves: the program's folder and the desktop entry are gone, but the record stays because the
  // uninstall did not complete.
  fs::remove_all(MenuFolder());

  UninstallInstalled();

  ASSERT_EQ(Presenter.Messages(), std::vector<std::string>{"Failed to uninstall program."});
  EXPECT_NE(Presenter.Reports[0].ContextText.find("Can not find directory."), std::string::npos);
  EXPECT_FALSE(PathExists(Installed));
  EXPECT_FALSE(PathExists(DesktopEntry()));
  EXPECT_NE(RegistryText().find(UninstallKey), std::string::npos);
}

TEST_F(InstallTest, AnUninstallerInTheRootFolderDeletesNothing) {
  InstallInto(Parent);
  ASSERT_TRUE(WaitForStart());
  // A complete installation is in place, so a deletion that should not happen would show in its
  // menu folder or its record.
  StartAs("/Corvelline", "/Uninstall");
  // Makes sure that the root really is the folder handed over, since the refusal tested here
  // depends on it having no name.
  ASSERT_EQ(GetProgramPath(), "/");
  Dialogs.Boxes.clear();
  Execute(GetProgramPath());
  ASSERT_EQ(Presenter.Messages(), std::vector<std::string>{"Failed to uninstall program."});
  EXPECT_NE(Presenter.Reports[0].ContextText.find("The installation directory has no name."),
            std::string::npos);
  EXPECT_TRUE(Dialogs.Boxes.empty());
  EXPECT_TRUE(PathExists(MenuFolder() + "/Corvelline.desktop"));
  EXPECT_NE(RegistryText().find(UninstallKey), std::string::npos);
}

class UninstallTreeTest : public InstallTest {
 protected:
  // Installs into parent, plays a little, and uninstalls again: the home then holds what it
  // held before and what the player made, and nothing of the game's own.
  void InstallPlayAndUninstall(const std::string& parent);
};

void UninstallTreeTest::InstallPlayAndUninstall(const std::string& parent) {
  const std::set<std::string> before = TreeBelow(Home.Home());
  // The parent may differ from the fixture's, and both the files written below and
  // UninstallInstalled go by this member.
  Installed = parent + "/Corvelline";
  InstallInto(parent);

  ASSERT_TRUE(WaitForStart());
  ASSERT_TRUE(Presenter.Reports.empty()) << Presenter.Reports[0].ContextText;
  // Guards the final comparison: an install that did nothing in the home would pass it without
  // proving anything.
  ASSERT_NE(TreeBelow(Home.Home()), before);
  // The settings lie inside the installed folder and have to go with it. The game saved on the
  // desktop lies outside and has to stay.
  WriteTextFile(Installed + "/Corvelline.ini", "[CorvellineGame]\nColumnsCount=12\n");
  WriteTextFile(Home.Home() + "/Desktop/Evening.cvg", "[CorvellineGame]\nScore=42\n");

  UninstallInstalled();

  ASSERT_TRUE(Presenter.Reports.empty()) << Presenter.Reports[0].ContextText;
  // The saved game is the one addition allowed. The Desktop folder must exist before the call, as
  // it does in both callers, or it would show up as a difference of its own.
  std::set<std::string> expected = before;
  expected.insert("Desktop/Evening.cvg");
  EXPECT_EQ(TreeBelow(Home.Home()), expected);
}

TEST_F(UninstallTreeTest, UninstallLeavesALivedInHomeAsTheInstallFoundIt) {
  // The desktop, the menu folder with another program's entry, and an empty folder of the
  // player's, all there before the game came.
  fs::create_directories(Home.Home() + "/Desktop");
  fs::create_directories(Home.Home() + "/.local/share/applications");
  // An uninstall that cleared away whatever folder it finds empty would take this one too.
  fs::create_directories(Home.Home() + "/.local/share/Empty");
  WriteTextFile(Home.Home() + "/Desktop/notes.txt", "notes");
  WriteTextFile(Home.Home() + "/.local/share/applications/other.desktop", "[Desktop Entry]\n");
  // Installing into the data folder puts the game's folder right beside the menu's and the
  // registry's, so its removal must not reach its neighbours.
  InstallPlayAndUninstall(Home.Home() + "/.local/share");
}

TEST_F(UninstallTreeTest, UninstallTakesEveryFolderTheInstallMadeButTheEmptyDesktop) {
  // Nothing but an empty desktop: the data folders, the menu folder and the record's folder
  // are all the install's, and go again; the desktop stays, empty as it was.
  fs::remove_all(Home.Home());
  fs::create_directories(Home.Home() + "/Desktop");
  InstallPlayAndUninstall(Parent);
  EXPECT_FALSE(PathExists(Home.Home() + "/.local"));
}

TEST_F(UninstallTreeTest, ReinstallKeepsTheFoldersOfTheFirstInstallRecorded) {
  // The second install finds the first one's folders; they are the game's all the same.
  fs::create_directories(Home.Home() + "/Desktop");
  const std::set<std::string> before = TreeBelow(Home.Home());
  InstallInto(Parent);
  ASSERT_TRUE(WaitForStart());
  // If only the folders made by the latest run were recorded, those of the first run would stay
  // behind after the uninstall and the trees would differ.
  InstallInto(Parent);
  ASSERT_TRUE(WaitForStart());
  UninstallInstalled();
  EXPECT_TRUE(Presenter.Reports.empty());
  EXPECT_EQ(TreeBelow(Home.Home()), before);
}

// A killed install leaves its half-made copies beside the files they were to replace. The next
// install takes them away, and only them: regular files of exactly that name, of this user's;
// the next uninstall takes them with the folder.
TEST_F(InstallTest, TheNextInstallRemovesTheHalfMadeCopiesOfAKilledOne) {
  InstallInto(Parent);
  ASSERT_TRUE(WaitForStart());
  const std::string leftovers[] = {"/.Corvelline.png.part4242-0", "/.Help.hlp.part17-99",
                                   "/CorvellineDictionaries/.English.txt.part4242-1"};
  const std::string alike[] = {
      "/.Help.hlp.part",       "/.Help.hlp.part17",  "/.Help.hlp.part17-",
      "/.Help.hlp.partx-1",    "/Help.hlp.part17-1", "/.Help.hlp.part017-1",
      "/.Help.hlp.part17-100", "/.part17-1",         "/.Help.hlp.part17-1.tmp"};
  const auto plant = [&] {
    for (const std::string& name : leftovers)
      WriteTextFile(Installed + name, std::string(327680, 'x'));
  };
  plant();
  for (const std::string& name : alike)
    WriteTextFile(Installed + name, "mine");
  const std::string outside = Home.Path("outside.txt");
  WriteTextFile(outside, "mine");
  fs::create_directories(Installed + "/.Readme.txt.part17-2/inside");
  fs::create_symlink(outside, Installed + "/.Readme.txt.part17-3");
  const std::string others = Installed + "/.Readme.txt.part17-4";
  WriteTextFile(others, "theirs");
  const bool othersOwned = ::chown(others.c_str(), 65534, 65534) == 0;

  InstallInto(Parent);

  ASSERT_TRUE(Presenter.Reports.empty()) << Presenter.Reports[0].ContextText;
  EXPECT_TRUE(WaitForStart());
  for (const std::string& name : leftovers)
    EXPECT_FALSE(PathExists(Installed + name)) << name;
  for (const std::string& name : alike)
    EXPECT_EQ(ReadTextFile(Installed + name), "mine") << name;
  EXPECT_TRUE(fs::is_directory(Installed + "/.Readme.txt.part17-2/inside"));
  EXPECT_TRUE(fs::is_symlink(Installed + "/.Readme.txt.part17-3"));
  EXPECT_EQ(ReadTextFile(outside), "mine");
  EXPECT_EQ(PathExists(others), othersOwned);

  plant();
  UninstallInstalled();
  EXPECT_TRUE(Presenter.Reports.empty());
  EXPECT_FALSE(PathExists(Installed));
  EXPECT_EQ(ReadTextFile(outside), "mine");
}

// An install made before such names were refused could write no record, so the uninstall knows
// nothing of the folders it made: it takes everything else and says so.
TEST_F(InstallTest, AnUninstallFromAFolderWithALineBreakSaysWhatItCouldNotTake) {
  InstallInto(Parent);
  ASSERT_TRUE(WaitForStart());
  fs::remove(Home.Home() + "/.local/share/registry/HKEY_LOCAL_MACHINE.ini");
  const std::string moved = Home.Path("pro\ngrams");
  fs::rename(Parent, moved);
  Installed = moved + "/Corvelline";
  Dialogs.Boxes.clear();

  UninstallInstalled();

  ASSERT_EQ(Presenter.Messages(), std::vector<std::string>{"Failed to uninstall program."});
  EXPECT_NE(Presenter.Reports[0].ContextText.find("\"The folder name holds a line break"),
            std::string::npos)
      << Presenter.Reports[0].ContextText;
  EXPECT_EQ(Dialogs.Texts(), std::vector<std::string>{"Delete directory \"" + Installed +
                                                      "/\" (and all contained files)?"});
  EXPECT_FALSE(PathExists(Installed));
  EXPECT_FALSE(PathExists(DesktopEntry()));
  EXPECT_FALSE(PathExists(MenuFolder()));
}

// A desktop takes "%" in a command for the start of a field code, so the folder's own are
// written doubled.
TEST_F(InstallTest, APercentSignInTheFolderIsDoubledInEveryCommand) {
  const std::string parent = Home.Path("100% games");
  fs::create_directories(parent);
  Installed = parent + "/Corvelline";
  InstallInto(parent);
  ASSERT_TRUE(Presenter.Reports.empty()) << Presenter.Reports[0].ContextText;
  ASSERT_TRUE(WaitForStart());
  std::vector<std::string> entries = {DesktopEntry()};
  for (const std::string& name : FilesBelow(MenuFolder()))
    entries.push_back(MenuFolder() + "/" + name);
  for (const std::string& entry : entries) {
    const std::string text = ReadTextFile(entry);
    const auto start = text.find("\nExec=");
    ASSERT_NE(start, std::string::npos) << text;
    const std::string exec = text.substr(start + 1, text.find('\n', start + 1) - start - 1);
    if (entry.find("/Send me an email.") == std::string::npos &&
        entry.find("/Visit my site.") == std::string::npos) {
      EXPECT_NE(exec.find("/100%% games/Corvelline/"), std::string::npos) << exec;
    }
    // Outside a field code every "%" comes in a pair.
    std::string rest = exec;
    for (auto at = rest.find("%%"); at != std::string::npos; at = rest.find("%%"))
      rest.erase(at, 2);
    EXPECT_EQ(rest.find('%'), std::string::npos) << exec;
    const std::string complaints = ValidateDesktopEntry(entry);
    if (complaints != "desktop-file-validate did not run") {
      EXPECT_EQ(complaints, "") << entry;
    }
  }
}

TEST_F(InstallTest, DecliningTheUninstallDeletesNothing) {
  InstallInto(Parent);
  ASSERT_TRUE(WaitForStart());
  StartAs(Installed + "/Corvelline", "/Uninstall");
  // InstallInto queued one Ok for its one question, so this answer is meant for the uninstall's
  // question.
  Dialogs.BoxAnswers.push_back(TBoxAnswer::Cancel);
  Execute(GetProgramPath());
  EXPECT_TRUE(PathExists(Installed + "/Corvelline"));
  EXPECT_TRUE(PathExists(MenuFolder()));
  EXPECT_NE(RegistryText().find(UninstallKey), std::string::npos);
}

}  // namespace

// The real game, started by the installer that still holds the instance lock: it must come up
// (its screenshot hook proves the window showed) instead of taking itself for a second copy.
TEST_F(InstallTest, TheInstalledGameComesUpWhileTheInstallerStillRuns) {
  // Puts the real executable back in place of the fixture's script, which already exists under
  // that name and has to be overwritten.
  fs::copy_file(CORVELLINE_DIST_DIR "/Install", Distribution + "/Install",
                fs::copy_options::overwrite_existing);
  const std::string screenshot = Home.Path("game.png");
  // Has to be set before the install, since a process gets its environment at the moment it is
  // started.
  Home.SetVariable("CORVELLINE_SCREENSHOT", screenshot);

  InstallInto(Parent);

  ASSERT_TRUE(Presenter.Reports.empty()) << Presenter.Reports.front().ContextText;
  // The real game writes no StartLog, so the screenshot takes the log's place as the sign that it
  // started.
  EXPECT_TRUE(WaitUntil([&] { return PathExists(screenshot); })) << "the game did not come up";
  // It closes itself after the screenshot; the lock comes free once it has ended.
  ReleaseProgramInstance();
  // This process has let go of its own lock just above, so a lock still found taken is the game's.
  // Waiting for it to come free also keeps the game from running on while the test's home is taken
  // down.
  EXPECT_TRUE(WaitUntil([] { return !IsProgramInstanceRunning("Corvelline"); }));
  EXPECT_TRUE(PathExists(Installed + "/Corvelline.ini"));
}
