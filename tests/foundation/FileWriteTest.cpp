#include "foundation/FileWrite.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <optional>
#include <vector>

#include "foundation/Error.h"
#include "support/TempHome.h"

namespace fs = std::filesystem;

namespace {

// Follows links and drops the file type bits, so the result compares directly with a value such as
// 0640. If stat fails, the zeroed struct makes this 0.
mode_t ModeOf(const std::string& path) {
  struct stat info {};
  ::stat(path.c_str(), &info);
  return info.st_mode & 07777;
}

// Sets the umask for one test.
class TUmask final {
 public:
  // umask returns the previous mask, so this one call both sets the new one and saves the old one.
  // The mask belongs to the whole process, hence the restore in the destructor.
  explicit TUmask(mode_t mask) : Old(::umask(mask)) {}
  ~TUmask() { ::umask(Old); }

 private:
  mode_t Old;
};

class FileWriteTest : public ::testing::Test {
 protected:
  TTempHome Home;
  std::size_t EntriesIn(const std::string& folder) const {
    return static_cast<std::size_t>(
        std::distance(fs::directory_iterator(folder), fs::directory_iterator()));
  }
};

TEST_F(FileWriteTest, WholeBufferGoesOutInFullOrFails) {
  const std::string big(300000, 'x');
  const int file = ::open(Home.Path("big").c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0600);
  ASSERT_GE(file, 0);
  EXPECT_TRUE(WriteWholeBuffer(file, big));
  EXPECT_TRUE(WriteWholeBuffer(file, ""));
  ::close(file);
  EXPECT_EQ(ReadTextFile(Home.Path("big")), big);

  // Writing to /dev/full fails with ENOSPC, which gives a full disk without filling one.
  const int full = ::open("/dev/full", O_WRONLY | O_CLOEXEC);
  ASSERT_GE(full, 0);
  errno = 0;
  EXPECT_FALSE(WriteWholeBuffer(full, "lost"));
  EXPECT_EQ(errno, ENOSPC);
  ::close(full);
  EXPECT_FALSE(WriteWholeBuffer(-1, "lost"));
  EXPECT_EQ(errno, EBADF);
}

// The permission bits a replaced file ends with: asked for ones win over the old file's and
// over the umask; without any the old file's stay, or a new file gets the usual ones.
TEST_F(FileWriteTest, ReplacedFileTakesTheModeAskedForOrKeepsTheOldOne) {
  // With this mask the usual 0666 becomes 0640, the first row. If it also applied to a requested
  // 0755, the result would be 0750, so the second row tells the two apart.
  const TUmask mask(027);
  struct TCase {
    std::optional<mode_t> Old;
    std::optional<unsigned> Asked;
    mode_t Expected;
  };
  const TCase cases[] = {
      {std::nullopt, std::nullopt, 0640},
      {std::nullopt, 0755, 0755},
      {0604, std::nullopt, 0604},
      {0604, 0755, 0755},
  };
  fs::create_directories(Home.Path("files"));
  int n = 0;
  for (const TCase& c : cases) {
    const std::string path = Home.Path("files/" + std::to_string(n++));
    // The old mode needs its own chmod: the umask would cut 0604 down to 0600 at creation.
    if (c.Old) {
      WriteTextFile(path, "old");
      ::chmod(path.c_str(), *c.Old);
    }
    EXPECT_FALSE(ReplaceFileAtomically(path, "new", TFileMode{c.Asked}).Failed());
    EXPECT_EQ(ReadTextFile(path), "new");
    EXPECT_EQ(ModeOf(path), c.Expected) << path;
  }
  EXPECT_EQ(EntriesIn(Home.Path("files")), std::size(cases));  // no temporary file is left
}

TEST_F(FileWriteTest, ALinkIsWrittenThroughOrReplacedAsAsked) {
  const std::string target = Home.Path("target");
  WriteTextFile(target, "old");
  fs::create_symlink(target, Home.Path("through"));
  fs::create_symlink(target, Home.Path("replaced"));

  EXPECT_FALSE(ReplaceFileAtomically(Home.Path("through"), "one").Failed());
  EXPECT_TRUE(fs::is_symlink(Home.Path("through")));
  EXPECT_EQ(ReadTextFile(target), "one");

  // The false asks for the link itself to be replaced, so its target keeps the text of the first
  // write.
  EXPECT_FALSE(ReplaceFileAtomically(Home.Path("replaced"), "two", {{}, false}).Failed());
  EXPECT_FALSE(fs::is_symlink(Home.Path("replaced")));
  EXPECT_EQ(ReadTextFile(Home.Path("replaced")), "two");
  EXPECT_EQ(ReadTextFile(target), "one");
}

TEST_F(FileWriteTest, AFailedReplaceSaysWhichStepFailedAndLeavesNothing) {
  const TReplaceOutcome missing = ReplaceFileAtomically(Home.Path("missing/file"), "x");
  EXPECT_EQ(missing.Failure, TReplaceFailure::Create);
  EXPECT_EQ(missing.Code, ENOENT);

  fs::create_directories(Home.Path("folder/inside"));
  const TReplaceOutcome folder = ReplaceFileAtomically(Home.Path("folder"), "x");
  EXPECT_EQ(folder.Failure, TReplaceFailure::NotRegularFile);
  EXPECT_EQ(folder.Code, EISDIR);
  EXPECT_TRUE(folder.TemporaryName.empty());
  EXPECT_TRUE(fs::is_directory(Home.Path("folder/inside")));
  EXPECT_EQ(EntriesIn(Home.Root()), 3u);  // home, folder and no temporary file
}

// Only a regular file is ever replaced, at the path or at the end of a link; a pipe, a socket, a
// folder or a device stays as it was, and nothing is left beside it.
TEST_F(FileWriteTest, OnlyARegularFileIsReplacedWhereverALinkLeads) {
  fs::create_directories(Home.Path("decoys"));
  const std::string pipe = Home.Path("decoys/pipe");
  ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
  const std::string folder = Home.Path("decoys/folder");
  fs::create_directories(folder);
  std::vector<std::string> decoys{pipe, folder};
  const std::string device = Home.Path("decoys/zero");
  if (::mknod(device.c_str(), S_IFCHR | 0666, ::makedev(1, 5)) == 0)
    decoys.push_back(device);
  else
    std::cout << "[ note ] a device needs root to make; tried a pipe and a folder only\n";

  fs::create_directories(Home.Path("saves"));
  int n = 0;
  for (const std::string& decoy : decoys) {
    SCOPED_TRACE(decoy);
    const std::string link = Home.Path("saves/" + std::to_string(n++));
    fs::create_symlink(decoy, link);
    for (const std::string& path : {decoy, link}) {
      const TReplaceOutcome outcome = ReplaceFileAtomically(path, "saved");
      EXPECT_EQ(outcome.Failure, TReplaceFailure::NotRegularFile);
      EXPECT_EQ(outcome.Code, decoy == folder ? EISDIR : EINVAL);
      Err.Reset();
      try {
        WriteFileAtomically(path, "saved");
        ADD_FAILURE() << "written";
      } catch (const TRaisedErr&) {
        EXPECT_EQ(Err.Description, "Failed to replace file.");
        EXPECT_EQ(Err.Parameter2, "The file is not a regular file.");
      }
    }
    EXPECT_TRUE(fs::is_symlink(link));
    EXPECT_FALSE(fs::is_regular_file(decoy));
  }
  EXPECT_EQ(EntriesIn(Home.Path("decoys")), decoys.size());
  EXPECT_EQ(EntriesIn(Home.Path("saves")), decoys.size());

  // A link to a regular file elsewhere is written through and stays a link.
  fs::create_directories(Home.Path("elsewhere"));
  WriteTextFile(Home.Path("elsewhere/game.cvg"), "old");
  fs::create_symlink(Home.Path("elsewhere/game.cvg"), Home.Path("saves/game.cvg"));
  EXPECT_FALSE(ReplaceFileAtomically(Home.Path("saves/game.cvg"), "new").Failed());
  EXPECT_TRUE(fs::is_symlink(Home.Path("saves/game.cvg")));
  EXPECT_EQ(ReadTextFile(Home.Path("elsewhere/game.cvg")), "new");
}

// Runs in a child: the file may grow to limit bytes only, as on a disk that fills mid-entry.
[[noreturn]] void AppendUnderFileSizeLimit(const std::string& path, rlim_t limit) {
  std::signal(SIGXFSZ, SIG_IGN);
  const rlimit size{limit, limit};
  ::setrlimit(RLIMIT_FSIZE, &size);
  const bool appended = AppendToFile(path, std::string(100, 'e'), 1 << 20);
  std::fprintf(stderr, "%s\n",
               appended                        ? "appended"
               : GetLastSystemError() == EFBIG ? "EFBIG"
                                               : "other");
  std::_Exit(0);
}

TEST_F(FileWriteTest, AnAppendIsWholeOrAbsent) {
  const std::string log = Home.Path("Errors.log");
  WriteTextFile(log, "first entry\r\n");
  EXPECT_EXIT(AppendUnderFileSizeLimit(log, 40), testing::ExitedWithCode(0), "EFBIG");
  EXPECT_EQ(ReadTextFile(log), "first entry\r\n");
  EXPECT_EXIT(AppendUnderFileSizeLimit(log, 1000), testing::ExitedWithCode(0), "appended");
  EXPECT_EQ(ReadTextFile(log), "first entry\r\n" + std::string(100, 'e'));
}

}  // namespace
