#include "foundation/File.h"

#include <fcntl.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <functional>

#include "foundation/Error.h"
#include "support/RecordingPresenter.h"
#include "support/ScriptedDialogs.h"
#include "support/TempHome.h"

namespace fs = std::filesystem;
using ::testing::ElementsAre;
using ::testing::HasSubstr;

namespace {

// What the error dialog would show for the error that body raises.
std::string ReportOf(const std::function<void()>& body) {
  // Must exist before the guard runs, because it receives the report.
  TRecordingPresenter presenter;
  GuardReport(ERR_SITE, "Failed.", body);
  // No report means that body raised nothing. The empty text then fails the callers' HasSubstr
  // checks.
  return presenter.Reports.empty() ? "" : presenter.Reports[0].ContextText;
}

// Looks at the owner's permission bit, not at whether this process could write; root can write
// without it.
bool IsWritable(const std::string& path) {
  return (fs::status(path).permissions() & fs::perms::owner_write) != fs::perms::none;
}

// Takes the write permission from owner, group and others and leaves the other bits as they are.
void MakeReadOnly(const std::string& path) {
  fs::permissions(path, fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write,
                  fs::perm_options::remove);
}

// Sets or clears the immutable attribute, which Linux enforces even against root. Returns false if
// the file cannot be opened, the file system has no such flags or the process may not change them.
bool ChangeImmutable(const std::string& path, bool immutable) {
  // Opened for reading only, since an immutable file cannot be opened for writing and its flag
  // could then not be cleared again.
  const int handle = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (handle < 0)
    return false;
  int flags = 0;
  bool changed = ::ioctl(handle, FS_IOC_GETFLAGS, &flags) == 0;
  if (changed) {
    // Only this one bit changes; the other attributes go back as they were read.
    flags = immutable ? flags | FS_IMMUTABLE_FL : flags & ~FS_IMMUTABLE_FL;
    changed = ::ioctl(handle, FS_IOC_SETFLAGS, &flags) == 0;
  }
  ::close(handle);
  return changed;
}

class FileTest : public ::testing::Test {
 protected:
  TTempHome Home;

  // Makes the folders on the way first and returns the full path, so a call can stand directly as
  // an argument.
  std::string MakeFile(const std::string& relative, const std::string& text = "x") {
    const std::string path = Home.Path(relative);
    fs::create_directories(fs::path(path).parent_path());
    WriteTextFile(path, text);
    return path;
  }
  std::string MakeFolder(const std::string& relative) {
    fs::create_directories(Home.Path(relative));
    return Home.Path(relative);
  }
};

}  // namespace

TEST_F(FileTest, PathExistsForFilesAndFoldersButNotForNothing) {
  EXPECT_TRUE(PathExists(MakeFile("a.txt")));
  EXPECT_TRUE(PathExists(Home.Root()));
  EXPECT_FALSE(PathExists(Home.Path("missing")));
  EXPECT_FALSE(PathExists(""));
}

TEST(IsLinkFileTest, LooksAtTheExtensionOfTheFileNameOnly) {
  struct TCase {
    const char* Path;
    bool IsLink;
  };
  // Case does not matter, and only the part after the last slash counts: the folder shortcuts.lnk
  // does not make the readme in it a link, and lnk without a dot is a plain name.
  const TCase cases[] = {
      {"/home/me/Desktop/Corvelline.desktop", true},
      {"Games/Readme.LNK", true},
      {"old.Pif", true},
      {"Menu.DeskTop", true},
      {"/home/me/shortcuts.lnk/readme", false},
      {"/home/me/shortcuts.lnk/", false},
      {"Readme.lnk.txt", false},
      {"Readme.lnkx", false},
      {"lnk", false},
      {"", false},
  };
  for (const TCase& c : cases)
    EXPECT_EQ(IsLinkFile(c.Path), c.IsLink) << c.Path;
}

TEST_F(FileTest, ClearReadOnlyAttrGivesTheOwnerWritePermissionOnly) {
  const std::string file = MakeFile("ro.txt");
  fs::permissions(file, fs::perms::owner_read | fs::perms::group_read);
  ClearReadOnlyAttr(file);
  EXPECT_EQ(fs::status(file).permissions(),
            fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
  ClearReadOnlyAttr(Home.Path("missing"));
  EXPECT_FALSE(PathExists(Home.Path("missing")));
  const std::string pipe = Home.Path("pipe");
  ASSERT_EQ(::mkfifo(pipe.c_str(), 0400), 0);
  ClearReadOnlyAttr(pipe);
  EXPECT_EQ(fs::status(pipe).permissions(), fs::perms::owner_read);
}

TEST_F(FileTest, SystemFoldersFollowTheXdgVariablesAndAreCreated) {
  const std::string data = Home.Path("data");
  Home.SetVariable("XDG_DATA_HOME", data);
  // The result ends in a slash, so a file name can be appended directly.
  EXPECT_EQ(GetProgramLinksPath(), data + "/applications/");
  EXPECT_EQ(GetProgramFilesPath(), data + "/");
  EXPECT_TRUE(fs::is_directory(data + "/applications"));
  // This test writes no user-dirs.dirs, so the desktop is the plain Desktop folder in the home
  // folder.
  EXPECT_EQ(GetDesktopPath(), Home.Home() + "/Desktop/");
  EXPECT_TRUE(fs::is_directory(Home.Home() + "/Desktop"));
}

TEST_F(FileTest, DataFoldersFallBackToHomeWhenXdgDataHomeIsUnsetOrRelative) {
  // The XDG rules call a relative path invalid, so relative/data must count as if the variable
  // were not set.
  for (const std::optional<std::string>& value :
       {std::optional<std::string>{}, std::optional<std::string>{"relative/data"}}) {
    Home.SetVariable("XDG_DATA_HOME", value);
    EXPECT_EQ(GetProgramFilesPath(), Home.Home() + "/.local/share/");
    EXPECT_EQ(GetProgramLinksPath(), Home.Home() + "/.local/share/applications/");
  }
}

TEST_F(FileTest, DesktopComesFromTheUserDirsFile) {
  // The file holds $HOME literally and the reader has to replace it; the blank in the folder name
  // must survive.
  WriteTextFile(Home.Home() + "/.config/user-dirs.dirs", "XDG_DESKTOP_DIR=\"$HOME/Mon bureau\"\n");
  EXPECT_EQ(GetDesktopPath(), Home.Home() + "/Mon bureau/");
  EXPECT_TRUE(fs::is_directory(Home.Home() + "/Mon bureau"));
}

TEST_F(FileTest, SystemFolderThatCannotBeNamedOrMadeIsEmpty) {
  // A number that stands for no known folder gives an empty path, not an error.
  EXPECT_EQ(GetSystemDirectoryPath(static_cast<TShellFolder>(0x0005)), "");
  // A plain file stands where a parent folder is needed, so nothing can be created below it, not
  // even by root.
  Home.SetVariable("XDG_DATA_HOME", MakeFile("plain-file") + "/data");
  TRecordingPresenter presenter;
  EXPECT_EQ(GetProgramLinksPath(), "");
  EXPECT_EQ(GetProgramFilesPath(), "");
  // The empty path is the only sign of failure, so callers have to test for it.
  EXPECT_TRUE(presenter.Reports.empty());
}

TEST(BrowseForDirectoryTest, GivesTheChosenFolderOrNothing) {
  TScriptedDialogs dialogs;
  dialogs.FolderAnswers = {"/home/me/Games", std::nullopt};
  std::string path = "stale";
  EXPECT_TRUE(BrowseForDirectory(path, "", "Install to"));
  EXPECT_EQ(path, "/home/me/Games");
  // A cancelled choice must clear path, or the folder from the first call would look as if it had
  // been chosen again.
  EXPECT_FALSE(BrowseForDirectory(path, "", "Install to"));
  EXPECT_EQ(path, "");
  EXPECT_THAT(dialogs.FolderRequests, ElementsAre("Install to", "Install to"));
}

TEST_F(FileTest, RenameWithReplaceReplacesAReadOnlyTarget) {
  const std::string source = MakeFile("new.bin", "new");
  const std::string target = MakeFile("sub/old.bin", "old");
  // The target lacks write permission and lies in another folder than the source, yet it must give
  // way.
  MakeReadOnly(target);
  EXPECT_TRUE(MyRenameFile(source, target, true));
  EXPECT_EQ(ReadTextFile(target), "new");
  EXPECT_FALSE(PathExists(source));
}

TEST_F(FileTest, RenameWithoutReplaceRefusesAnExistingTargetAndKeepsBoth) {
  const std::string source = MakeFile("new.bin", "new");
  const std::string target = MakeFile("old.bin", "old");
  // The refusal has to come before either file is touched, as both contents are compared below.
  // The report names the source first, then the target.
  const std::string report = ReportOf([&] { MyRenameFile(source, target, false); });
  EXPECT_THAT(report, HasSubstr("* Function: \"MyRenameFile\""));
  EXPECT_THAT(report, HasSubstr("* Description: \"Failed to rename.\"\r\n* Parameter 1: \"" +
                                source + "\"\r\n* Parameter 2: \"" + target + "\""));
  EXPECT_EQ(ReadTextFile(source), "new");
  EXPECT_EQ(ReadTextFile(target), "old");
}

TEST_F(FileTest, RenameOfAMissingSourceRaises) {
  // Leave to replace does not help here: without a source the call raises.
  const std::string report =
      ReportOf([&] { MyRenameFile(Home.Path("missing"), Home.Path("other"), true); });
  EXPECT_THAT(report, HasSubstr("* Description: \"Failed to rename.\""));
}

TEST_F(FileTest, RenameOntoTheSameFileKeepsIt) {
  const std::string lower = MakeFile("install/corvelline", "game");
  const std::string upper = Home.Path("install/Corvelline");
  // The names differ only in case, which makes them two different names on Linux, so this is an
  // ordinary rename.
  EXPECT_TRUE(MyRenameFile(lower, upper, true));
  EXPECT_EQ(ReadTextFile(upper), "game");
  EXPECT_FALSE(PathExists(lower));
  // The target is the source itself, spelt in a roundabout way. Removing the target first to make
  // room would destroy the only copy.
  EXPECT_TRUE(MyRenameFile(upper, Home.Path("install/./../install/Corvelline"), true));
  EXPECT_EQ(ReadTextFile(upper), "game");
}

TEST_F(FileTest, RenameMovesIntoAnotherFolder) {
  const std::string source = MakeFile("a/file.txt", "moved");
  MakeFolder("b");
  EXPECT_TRUE(MyRenameFile(source, Home.Path("b/file.txt"), false));
  EXPECT_EQ(ReadTextFile(Home.Path("b/file.txt")), "moved");
}

TEST_F(FileTest, DeleteRemovesATreeWithReadOnlyFilesAndFolders) {
  MakeFile("tree/ro.txt");
  MakeFile("tree/.hidden");
  MakeFile("tree/sub/deeper/file");
  MakeReadOnly(Home.Path("tree/ro.txt"));
  // An ordinary user cannot remove entries from a folder without write permission, so the deletion
  // has to give that permission back first.
  MakeReadOnly(Home.Path("tree/sub"));
  TRecordingPresenter presenter;
  // The closing slash must make no difference.
  DeleteDirectoryNoErrors(Home.Path("tree") + "/");
  EXPECT_FALSE(PathExists(Home.Path("tree")));
  EXPECT_FALSE(Err.Pending);
}

TEST_F(FileTest, DeleteOfAMissingFolderRaises) {
  // The empty path is tried too: it must be refused like a missing folder and not be taken for the
  // current one.
  for (const std::string& missing : {Home.Path("missing"), std::string()}) {
    const std::string report = ReportOf([&] { DeleteDirectoryNoErrors(missing); });
    EXPECT_THAT(report, HasSubstr("* Function: \"DeleteDirectoryNoErrors\""));
    EXPECT_THAT(report, HasSubstr("* Description: \"Can not find directory.\"\r\n"
                                  "* Parameter 1: \"" +
                                  missing + "\""));
  }
}

// As root, permission bits do not stop a deletion; an immutable file does.
TEST_F(FileTest, DeleteSkipsWhatCannotBeDeletedAndKeepsItsFolders) {
  // The stuck file lies two levels down, with deletable files beside it, above it and in another
  // branch. Those must go, c must vanish altogether, and a and a/b must stay because they still
  // hold something.
  const std::string stuck = MakeFile("tree/a/b/stuck.txt");
  MakeFile("tree/a/b/loose.txt");
  MakeFile("tree/a/other.txt");
  MakeFile("tree/c/file.txt");
  // The flag needs a special privilege and a file system that supports it; without them the test
  // is skipped, not failed.
  if (!ChangeImmutable(stuck, true))
    GTEST_SKIP() << "no immutable files here";
  TRecordingPresenter presenter;
  DeleteDirectoryNoErrors(Home.Path("tree"));
  const bool stayed = PathExists(stuck);
  // Cleared before the checks, so that the temporary tree can be removed whatever they find.
  ChangeImmutable(stuck, false);
  EXPECT_TRUE(stayed);
  EXPECT_FALSE(PathExists(Home.Path("tree/a/b/loose.txt")));
  EXPECT_FALSE(PathExists(Home.Path("tree/a/other.txt")));
  EXPECT_FALSE(PathExists(Home.Path("tree/c")));
  EXPECT_TRUE(fs::is_directory(Home.Path("tree/a/b")));
  // What could not be deleted is passed over in silence; a caller who needs to know must look at
  // the folder afterwards.
  EXPECT_TRUE(presenter.Reports.empty());
  EXPECT_FALSE(Err.Pending);
}

TEST_F(FileTest, DeleteNeverFollowsALinkOutOfTheTree) {
  const std::string outside = MakeFile("outside/keep.txt", "mine");
  MakeFile("outside/sub/keep2.txt");
  MakeFile("tree/file");
  fs::create_directory_symlink(Home.Path("outside"), Home.Path("tree/to-folder"));
  fs::create_symlink(outside, Home.Path("tree/to-file"));
  // This link is not part of the tree; it is handed over below as the folder to delete.
  fs::create_directory_symlink(Home.Path("outside"), Home.Path("link-to-outside"));

  DeleteDirectoryNoErrors(Home.Path("tree"));
  // symlink_status looks at the entry itself, so even a link pointing nowhere would be noticed
  // under this name.
  EXPECT_FALSE(fs::exists(fs::symlink_status(Home.Path("tree"))));
  // With a closing slash the system resolves the link and sees a folder. The helper must still
  // recognise the link and refuse it, or it would empty the folder outside.
  EXPECT_THAT(ReportOf([&] { DeleteDirectoryNoErrors(Home.Path("link-to-outside/")); }),
              HasSubstr("\"Can not find directory.\""));
  EXPECT_EQ(ReadTextFile(outside), "mine");
  EXPECT_TRUE(PathExists(Home.Path("outside/sub/keep2.txt")));
}

TEST_F(FileTest, CopyIntoAnExistingFolderReplacesFilesKeepsExtrasAndSkipsHidden) {
  MakeFile("source/game", "new game");
  MakeFile("source/Readme.txt", "read me");
  MakeFile("source/.hidden", "secret");
  MakeFile("source/.hidden-folder/file");
  MakeFile("source/Dictionaries/English.cvd", "dictionary");
  MakeReadOnly(Home.Path("source/Readme.txt"));
  // A time far from the present, so a copy that merely got the current time would not pass the
  // comparison below.
  fs::last_write_time(Home.Path("source/game"), fs::file_time_type(std::chrono::hours(24 * 9000)));
  MakeFile("target/game", "old game");
  MakeFile("target/Readme.txt", "old readme");
  // The old copy is read-only, which must not keep it from being replaced.
  MakeReadOnly(Home.Path("target/Readme.txt"));
  MakeFile("target/Corvelline.ini", "options");

  TScriptedDialogs dialogs;
  CopyDirectory(Home.Path("source"), Home.Path("target"));
  EXPECT_TRUE(dialogs.Boxes.empty());
  EXPECT_EQ(ReadTextFile(Home.Path("target/game")), "new game");
  EXPECT_EQ(fs::last_write_time(Home.Path("target/game")),
            fs::last_write_time(Home.Path("source/game")));
  EXPECT_EQ(ReadTextFile(Home.Path("target/Readme.txt")), "read me");
  // The copy takes over the missing write permission of its source.
  EXPECT_FALSE(IsWritable(Home.Path("target/Readme.txt")));
  EXPECT_EQ(ReadTextFile(Home.Path("target/Dictionaries/English.cvd")), "dictionary");
  EXPECT_EQ(ReadTextFile(Home.Path("target/Corvelline.ini")), "options");
  EXPECT_FALSE(PathExists(Home.Path("target/.hidden")));
  EXPECT_FALSE(PathExists(Home.Path("target/.hidden-folder")));
  // The four are game, Readme.txt, Dictionaries and Corvelline.ini. The iterator also lists hidden
  // entries, so a temporary file left behind would be counted.
  EXPECT_EQ(std::distance(fs::directory_iterator(Home.Path("target")), fs::directory_iterator()),
            4);
}

TEST_F(FileTest, CopyMakesTheTargetWithTheSourcePermissions) {
  MakeFile("source/file", "x");
  // Mode 0750 shuts others out, unlike the 0755 that a new folder commonly gets, so permissions
  // that were not copied would show.
  fs::permissions(Home.Path("source"),
                  fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec);
  TScriptedDialogs dialogs;
  // The target does not exist yet and is given with a closing slash; both must work.
  CopyDirectory(Home.Path("source"), Home.Path("new/"));
  EXPECT_EQ(fs::status(Home.Path("new")).permissions(),
            fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec);
  EXPECT_EQ(ReadTextFile(Home.Path("new/file")), "x");
}

TEST_F(FileTest, CopyCopiesLinksAsLinksAndNeverFollowsThem) {
  const std::string outside = MakeFile("outside/keep.txt", "mine");
  MakeFile("source/file", "x");
  fs::create_directory_symlink(Home.Path("outside"), Home.Path("source/to-folder"));
  fs::create_symlink(outside, Home.Path("source/to-file"));
  // A link already in the target is replaced itself; what it points to stays.
  MakeFolder("target");
  fs::create_symlink(outside, Home.Path("target/file"));

  TScriptedDialogs dialogs;
  CopyDirectory(Home.Path("source"), Home.Path("target"));
  EXPECT_TRUE(dialogs.Boxes.empty());
  EXPECT_TRUE(fs::is_symlink(Home.Path("target/to-folder")));
  EXPECT_EQ(fs::read_symlink(Home.Path("target/to-folder")), Home.Path("outside"));
  EXPECT_TRUE(fs::is_symlink(Home.Path("target/to-file")));
  // Writing through the old link would have changed keep.txt. The link must be gone and a plain
  // file must have its name.
  EXPECT_FALSE(fs::is_symlink(Home.Path("target/file")));
  EXPECT_EQ(ReadTextFile(Home.Path("target/file")), "x");
  EXPECT_EQ(ReadTextFile(outside), "mine");
  // Still only keep.txt: nothing was written through a link into the folder behind it.
  EXPECT_EQ(std::distance(fs::directory_iterator(Home.Path("outside")), fs::directory_iterator()),
            1);
}

TEST_F(FileTest, CopyShowsABoxForAFolderItCannotMakeOrListAndGoesOn) {
  MakeFile("source/sub/file");
  MakeFile("source/other", "copied");
  MakeFile("target/sub", "a file where the folder should go");
  TScriptedDialogs dialogs;
  // Even Cancel in the first box must not keep the file other from being copied.
  dialogs.BoxAnswers = {TBoxAnswer::Cancel};
  CopyDirectory(Home.Path("source"), Home.Path("target"));
  CopyDirectory(Home.Path("missing"), Home.Path("target2"));
  CopyDirectory(Home.Path("source"), "");
  CopyDirectory(Home.Path("source"), MakeFile("plain") + "/target");
  // One box for each call: target/sub is a plain file where a folder is needed, missing cannot be
  // listed, an empty target cannot be made, and plain/target would lie below a file.
  ASSERT_EQ(dialogs.Boxes.size(), 4u);
  for (const TAskedBox& box : dialogs.Boxes) {
    EXPECT_EQ(box.Caption, "Error");
    EXPECT_EQ(box.Text, "Failed to process directory.");
    EXPECT_TRUE(box.Style == (TBoxButtons::OkCancel | TBoxIcon::Error));
  }
  EXPECT_EQ(ReadTextFile(Home.Path("target/other")), "copied");
  // A source that cannot be listed must not leave an empty target behind.
  EXPECT_FALSE(PathExists(Home.Path("target2")));
}

// An entry the copy cannot put in place stays as the target had it; the copy goes on with the
// others and names the first it could not.
TEST_F(FileTest, CopyNamesAnEntryItCouldNotPutInPlace) {
  const std::string longName(250, 'n');
  const struct {
    const char* Name;
    std::string Entry;
    std::function<void()> Obstruct;
    int Code;
  } cases[] = {
      {"a folder in the file's place", "file", [&] { MakeFile("target/file/mine"); }, EISDIR},
      {"a name too long for the copy's", longName, [] {}, ENAMETOOLONG},
      {"a file in the folder's place", "sub", [&] { MakeFile("target/sub", "mine"); }, ENOTDIR},
  };
  for (const auto& c : cases) {
    fs::remove_all(Home.Path("source"));
    fs::remove_all(Home.Path("target"));
    MakeFile("source/other", "copied");
    MakeFile(c.Entry == "sub" ? "source/sub/file" : "source/" + c.Entry);
    MakeFolder("target");
    c.Obstruct();
    TScriptedDialogs dialogs;
    const TCopyOutcome outcome = CopyDirectory(Home.Path("source"), Home.Path("target"));
    EXPECT_FALSE(outcome.Complete) << c.Name;
    EXPECT_EQ(outcome.FailedSource, Home.Path("source/" + c.Entry)) << c.Name;
    EXPECT_EQ(outcome.FailedTarget, Home.Path("target/" + c.Entry)) << c.Name;
    EXPECT_EQ(outcome.Code, c.Code) << c.Name;
    EXPECT_EQ(ReadTextFile(Home.Path("target/other")), "copied") << c.Name;
    EXPECT_EQ(std::distance(fs::directory_iterator(Home.Path("target")), fs::directory_iterator()),
              c.Entry == longName ? 1 : 2)
        << c.Name;
  }
  fs::remove_all(Home.Path("target"));
  TScriptedDialogs dialogs;
  EXPECT_TRUE(CopyDirectory(Home.Path("source"), Home.Path("target")).Complete);
}

TEST_F(FileTest, OpenFileSizeReachesBeyondFourGibibytes) {
  const std::string path = Home.Path("big");
  const int handle = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
  ASSERT_GE(handle, 0);
  // Extending a file this way leaves a hole, so on common Linux file systems the 4 GiB take hardly
  // any disk space.
  ASSERT_EQ(::ftruncate(handle, 4294967296LL), 0);
  // This size is 2 to the power of 32. Kept in 32 bits it would come out as 0, and the next one as
  // 1.
  EXPECT_EQ(GetOpenFileSize(handle), 4294967296ULL);
  ASSERT_EQ(::ftruncate(handle, 4294967297LL), 0);
  EXPECT_EQ(GetOpenFileSize(handle), 4294967297ULL);
  ::close(handle);
  // A closed handle and -1 give 0, just like an empty file, so the size alone does not reveal a
  // failure. Nothing may be opened between the close and this call, as the system could give out
  // the same number again.
  EXPECT_EQ(GetOpenFileSize(handle), 0u);
  EXPECT_EQ(GetOpenFileSize(-1), 0u);
}

namespace {

class ConvertFileTimeTest : public ::testing::Test {
 protected:
  TTempHome Home;
  void SetZone(const char* zone) {
    // Changing the variable is not enough: tzset makes the C library read it again.
    Home.SetVariable("TZ", zone);
    ::tzset();
  }
  // Without this the C library could stay on the test's zone in later tests of the same process.
  void TearDown() override {
    Home.SetVariable("TZ", std::nullopt);
    ::tzset();
  }
};

// 1 January 1970 as a file time, which counts steps of 100 nanoseconds from 1 January 1601: 134774
// days of 864000000000 steps each.
constexpr std::uint64_t UnixEpoch = 116444736000000000ull;
// 3600 seconds of 10000000 steps each.
constexpr std::uint64_t StepsPerHour = 36000000000ull;

}  // namespace

TEST_F(ConvertFileTimeTest, GivesDaysSinceTheEndOf1899) {
  SetZone("UTC");
  // Day 0 is 30 December 1899, and 1 January 1970 comes 25569 days later.
  EXPECT_DOUBLE_EQ(ConvertFileTime(UnixEpoch), 25569.0);
  // 18 hours are 0.75 of a day; 10000 steps are one millisecond, and a day has 86400000 of those.
  EXPECT_DOUBLE_EQ(ConvertFileTime(UnixEpoch + 18 * StepsPerHour + 10000),
                   25569.75 + 1.0 / 86400000);
  // The start of 1601 is 134774 days before 1970, and 25569 - 134774 is -109205.
  EXPECT_DOUBLE_EQ(ConvertFileTime(0), -109205.0);
  // 29 December 1899, 06:00, on the same continuous scale as the days after the start.
  const std::uint64_t dayBeforeStart = UnixEpoch - 25570ull * 24 * StepsPerHour;
  // The day begins at -1 and six hours add 0.25, which gives -0.75. The OLE date form counts the
  // time of day away from zero and would have -1.25 here.
  EXPECT_DOUBLE_EQ(ConvertFileTime(dayBeforeStart + 6 * StepsPerHour), -0.75);
}

TEST_F(ConvertFileTimeTest, GivesLocalTime) {
  // POSIX zone texts count the hours west of Greenwich, so ZONE-2 is two hours ahead of UTC.
  SetZone("ZONE-2");
  EXPECT_DOUBLE_EQ(ConvertFileTime(UnixEpoch), 25569.0 + 2.0 / 24);
}

TEST_F(ConvertFileTimeTest, TimeThatCannotBeConvertedIsZeroAndShowsNothing) {
  SetZone("UTC");
  TRecordingPresenter presenter;
  // The smallest value with the top bit set, which is negative as a signed 64-bit number; the
  // value one step below it still converts.
  EXPECT_EQ(ConvertFileTime(0x8000000000000000ull), 0.0);
  // The failure is recorded in Err although no report is shown and nothing stays pending.
  EXPECT_EQ(Err.Description, "Failed to convert time.");
  EXPECT_GT(ConvertFileTime(0x7FFFFFFFFFFFFFFFull), 10'000'000.0);  // the last one, in 30828
  // Three hours behind UTC, time 0 would be 21:00 on 31 December 1600, which a file time cannot
  // express.
  SetZone("ZONE+3");
  EXPECT_EQ(ConvertFileTime(0), 0.0);  // before the earliest file time
  EXPECT_TRUE(presenter.Reports.empty());
  EXPECT_FALSE(Err.Pending);
}
