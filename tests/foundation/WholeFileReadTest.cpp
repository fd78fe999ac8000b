/*
 * Exercises ReadWholeFile on real files, symbolic links, pipes and folders, both where it returns
 * the bytes and where it refuses. A refusal is seen in two places: the thrown TRaisedErr and the
 * details left in the shared Err, which must be looked at before another failure replaces them.
 * Memory use is measured around a refusal as well, so that reading everything first and refusing
 * afterwards does not pass.
 */
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>

#include "foundation/Error.h"
#include "foundation/File.h"
#include "foundation/WholeFile.h"
#include "support/TempHome.h"

namespace fs = std::filesystem;

namespace {

// Linux gives ru_maxrss in KiB as a high-water mark that does not fall when memory is freed, so a
// difference of two calls shows only growth beyond the earlier peak.
long PeakResidentKib() {
  rusage usage{};
  ::getrusage(RUSAGE_SELF, &usage);
  return usage.ru_maxrss;
}

class WholeFileReadTest : public ::testing::Test {
 protected:
  TTempHome Home;

  std::string SparseFile(const std::string& name, off_t size) {
    const std::string path = Home.Path(name);
    const int handle = ::open(path.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0600);
    EXPECT_GE(handle, 0);
    // Growing the file with ftruncate gives it its full size without writing data, so a huge file
    // costs almost no disk space.
    EXPECT_EQ(::ftruncate(handle, size), 0);
    ::close(handle);
    return path;
  }

  // The read fails without taking in what it refuses.
  void ExpectRefused(const std::string& path, std::size_t limit, const std::string& reason,
                     int code) {
    SCOPED_TRACE(path);
    const long peakBefore = PeakResidentKib();
    EXPECT_THROW(ReadWholeFile(path, limit), TRaisedErr);
    EXPECT_EQ(Err.Description, "Failed to read file.");
    EXPECT_EQ(Err.Parameter1, path);
    EXPECT_EQ(Err.Parameter2, reason);
    EXPECT_EQ(Err.SystemErrorCode, code);
    // The allowance is 16 MiB, far below the 2 GiB sparse file used below.
    EXPECT_LT(PeakResidentKib() - peakBefore, 16 * 1024);
  }
};

}  // namespace

TEST_F(WholeFileReadTest, ReadsTheWholeFileUpToAndAtTheLimit) {
  // The limit is inclusive, so the empty text passes with a limit of 0; "\r\n" shows that line
  // ends are kept.
  for (const std::string& text : {std::string(), std::string("a\r\nb"), std::string(70000, 'x')}) {
    const std::string path = Home.Path("file");
    WriteTextFile(path, text);
    EXPECT_EQ(ReadWholeFile(path, text.size()), text);
    EXPECT_EQ(ReadWholeFile(path), text);
  }
}

TEST_F(WholeFileReadTest, AFileThatTellsNoSizeIsStillReadWhole) {
  // Files under /proc report size 0 although they have content, so the reader has to go on until
  // the end of the data.
  const std::string status = ReadWholeFile("/proc/self/status");
  EXPECT_EQ(status.rfind("Name:", 0), 0u);
  EXPECT_NE(status.find("VmRSS:"), std::string::npos);
  // Without a size to go by, the limit still holds.
  ExpectRefused("/proc/self/status", 10, FileTooLargeText, EFBIG);
}

TEST_F(WholeFileReadTest, AFileOverTheLimitIsRefusedAtOnce) {
  WriteTextFile(Home.Path("file"), "abc");
  ExpectRefused(Home.Path("file"), 2, FileTooLargeText, EFBIG);
  // The off_t operand keeps the shift out of int, where 2 << 30 would overflow.
  ExpectRefused(SparseFile("sparse", off_t{2} << 30), MaxWordsListFileSize, FileTooLargeText,
                EFBIG);
}

TEST_F(WholeFileReadTest, OnlyARegularFileIsRead) {
  // The link is followed, and its target never reaches an end.
  fs::create_symlink("/dev/zero", Home.Path("zero"));
  ExpectRefused(Home.Path("zero"), MaxWordsListFileSize, NotRegularFileText, EINVAL);
  // No one writes to this pipe, so an open or read that waits for a writer would hang the test.
  ASSERT_EQ(::mkfifo(Home.Path("pipe").c_str(), 0600), 0);
  ExpectRefused(Home.Path("pipe"), MaxWordsListFileSize, NotRegularFileText, EINVAL);
  fs::create_directory(Home.Path("folder"));
  ExpectRefused(Home.Path("folder"), MaxWordsListFileSize, "", EISDIR);
}

TEST_F(WholeFileReadTest, AMissingFileFailsToOpen) {
  EXPECT_THROW(ReadWholeFile(Home.Path("missing")), TRaisedErr);
  EXPECT_EQ(Err.Description, "Failed to open file.");
  EXPECT_EQ(Err.SystemErrorCode, ENOENT);
}
