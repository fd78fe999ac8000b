/*
 * Checks how paths are taken apart, made absolute and compared. The splitting tests are a table
 * run with an explicit style, so Windows rules are covered on a Posix system too. The other tests
 * depend on the current folder, which their fixture moves into a folder of its own and puts back
 * afterwards.
 */
#include "foundation/Path.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

namespace {

struct TPathCase {
  TPathStyle Style;
  std::string Path;
  std::string WithDelimiter;
  bool Drive;
  std::string Parent;
  std::string Name;
};

constexpr auto Win = TPathStyle::Windows;
constexpr auto Posix = TPathStyle::Posix;

// In each row Parent followed by Name gives Path again, so splitting loses no character. The cut
// comes after the last delimiter, and in Windows style a colon counts as well: "C:Puzzle.exe"
// splits into "C:" and "Puzzle.exe". A bare "C:" is the exception and stays whole as the name. A
// slash does not split a Windows path, nor a backslash a Posix one.
const TPathCase PathCases[] = {
    {Win, "", "", false, "", ""},
    {Win, "C:", "C:\\", true, "", "C:"},
    {Win, "C:\\", "C:\\", false, "C:\\", ""},
    {Win, "C:\\Games", "C:\\Games\\", false, "C:\\", "Games"},
    {Win, "C:\\Games\\", "C:\\Games\\", false, "C:\\Games\\", ""},
    {Win, "C:\\Games\\Puzzle.exe", "C:\\Games\\Puzzle.exe\\", false, "C:\\Games\\", "Puzzle.exe"},
    {Win, "C:Puzzle.exe", "C:Puzzle.exe\\", false, "C:", "Puzzle.exe"},
    {Win, "Puzzle.exe", "Puzzle.exe\\", false, "", "Puzzle.exe"},
    {Win, "\\\\server\\share\\x", "\\\\server\\share\\x\\", false, "\\\\server\\share\\", "x"},
    {Win, ":", ":\\", false, ":", ""},
    {Win, "Games/Puzzle.exe", "Games/Puzzle.exe\\", false, "", "Games/Puzzle.exe"},
    {Posix, "", "", false, "", ""},
    {Posix, "C:", "C:/", false, "", "C:"},
    {Posix, "/", "/", false, "/", ""},
    {Posix, "/games", "/games/", false, "/", "games"},
    {Posix, "/games/", "/games/", false, "/games/", ""},
    {Posix, "/games/Puzzle", "/games/Puzzle/", false, "/games/", "Puzzle"},
    {Posix, "Puzzle", "Puzzle/", false, "", "Puzzle"},
    {Posix, "games\\Puzzle", "games\\Puzzle/", false, "", "games\\Puzzle"},
};

TEST(PathTest, TakesPathsApartInBothStyles) {
  for (const auto& c : PathCases) {
    SCOPED_TRACE((c.Style == Win ? "Windows: " : "Posix: ") + c.Path);
    EXPECT_EQ(PathWithDelimiter(c.Path, c.Style), c.WithDelimiter);
    EXPECT_EQ(IsDrive(c.Path, c.Style), c.Drive);
    EXPECT_EQ(GetParentPath(c.Path, c.Style), c.Parent);
    EXPECT_EQ(GetPathName(c.Path, c.Style), c.Name);
  }
}

class FullPathTest : public testing::Test {
 protected:
  void SetUp() override {
    Saved = std::filesystem::current_path();
    // The process id keeps test processes running at the same time out of each other's folders.
    Folder = std::filesystem::temp_directory_path() / ("fullpath-" + std::to_string(::getpid()));
    std::filesystem::create_directories(Folder / "sub");
    std::filesystem::current_path(Folder / "sub");
  }
  void TearDown() override {
    // The current folder belongs to the whole process, so it must be restored before the folder is
    // removed; later tests would otherwise run in a deleted one.
    std::filesystem::current_path(Saved);
    std::filesystem::remove_all(Folder);
  }
  std::filesystem::path Saved;
  std::filesystem::path Folder;
};

// The folders a, b and c are never created, so the result has to come from the text alone:
// "a//b/./c/../d" loses the doubled slash, the dot and the pair "c/..", which leaves "a/b/d". A
// trailing slash is kept, and ".." at the root stays at the root.
TEST_F(FullPathTest, ResolvesAgainstTheCurrentFolderByName) {
  const std::string here = (Folder / "sub").string();
  const std::string parent = Folder.string();
  const struct {
    std::string Path;
    std::string Full;
  } cases[] = {
      {"", ""},
      {"x.txt", here + "/x.txt"},
      {".", here},
      {"./", here + "/"},
      {"..", parent},
      {"../x.txt", parent + "/x.txt"},
      {"a//b/./c/../d", here + "/a/b/d"},
      {"/", "/"},
      {"/..", "/"},
      {"/usr/./lib/", "/usr/lib/"},
      {"/usr/lib/..", "/usr"},
      {"~x", here + "/~x"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Path);
    EXPECT_EQ(GetFullPath(c.Path), c.Full);
    EXPECT_EQ(GetFullUncPath(c.Path), c.Full);
  }
  EXPECT_EQ(GetLongPath("/a/~1/b"), "/a/~1/b");
}

// Both sides are made absolute before they are compared, so "../sub/x.txt" matches "x.txt". A
// trailing slash makes a difference, and a path with a wild card or one of the characters \", <, >
// and | does not even match itself.
TEST_F(FullPathTest, SamePathFoldsOnlyAToZAndRefusesWildCards) {
  const std::string here = (Folder / "sub").string();
  const struct {
    std::string First;
    std::string Second;
    bool Same;
  } cases[] = {
      {"/games/x.txt", "/GAMES/X.TXT", true},
      {"x.txt", here + "/X.txt", true},
      {"../sub/x.txt", "x.txt", true},
      {"/games/x.txt", "/games/x.txt/", false},
      {"/games/x.txt", "/games/y.txt", false},
      {"/games/\xC3\xA9.txt", "/games/\xC3\x89.txt", false},
      {"/games/*.txt", "/games/*.txt", false},
      {"/games/a?", "/games/a?", false},
      {"/games/a\"", "/games/a\"", false},
      {"/games/<a>", "/games/<a>", false},
      {"/games/a|b", "/games/a|b", false},
      {"", "", true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.First + " vs " + c.Second);
    EXPECT_EQ(IsSamePath(c.First, c.Second), c.Same);
  }
}

}  // namespace
