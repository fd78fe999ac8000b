#include "foundation/Program.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <exception>
#include <vector>

#include "foundation/Error.h"
#include "foundation/Path.h"

TProgram Program;

namespace {

std::string Environment(const char* name) {
  const char* value = std::getenv(name);
  return value != nullptr ? std::string(value) : std::string();
}

// Opens folder without following a link, and keeps it only when nobody else can plant or
// swap files in it: owned by this user, no access for group or others.
int OpenPrivateFolder(const std::string& folder) {
  if (folder.empty())
    return -1;
  const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
  if (fd < 0)
    return -1;
  struct stat info {};
  if (::fstat(fd, &info) != 0 || info.st_uid != ::getuid() || (info.st_mode & 077) != 0) {
    ::close(fd);
    return -1;
  }
  return fd;
}

std::string TemporaryFolder() {
  std::string folder = Environment("TMPDIR");
  if (folder.empty())
    folder = "/tmp";
  return PathWithDelimiter(folder) + "corvelline-" + std::to_string(::getuid());
}

int OpenLockFolder() {
  const int runtime = OpenPrivateFolder(Environment("XDG_RUNTIME_DIR"));
  if (runtime >= 0)
    return runtime;
  const std::string folder = TemporaryFolder();
  ::mkdir(folder.c_str(), 0700);  // it may well exist already; the check below decides
  return OpenPrivateFolder(folder);
}

int OpenLockFile(const std::string& name) {
  const int folder = OpenLockFolder();
  if (folder < 0)
    return -1;
  const std::string fileName = "Mutex_ProgramInstance_" + name;
  const int fd =
      name.find('/') == std::string::npos
          ? ::openat(folder, fileName.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0600)
          : -1;
  if (fd < 0)
    StoreErrno();
  ::close(folder);
  return fd;
}

std::string ReadProgramFile() {
  std::vector<char> buffer(256);
  for (;;) {
    const ssize_t length = ::readlink("/proc/self/exe", buffer.data(), buffer.size());
    if (length < 0)
      return {};
    if (static_cast<std::size_t>(length) < buffer.size())
      return std::string(buffer.data(), length);
    buffer.resize(buffer.size() * 2);
  }
}

}  // namespace

TProgram::TProgram() {
  std::set_terminate(InterceptAbort);
  SetLastSystemError(0);
}

TProgram::~TProgram() {
  SetLastSystemError(0);
  if (InstanceLock >= 0)
    ::close(InstanceLock);
}

bool IsProgramInstanceRunning(const std::string& name) {
  SetLastSystemError(0);
  const int fd = OpenLockFile(name);
  if (fd < 0)
    return false;
  if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
    const bool heldElsewhere = errno == EWOULDBLOCK;
    StoreErrno();
    ::close(fd);
    if (heldElsewhere)
      SetLastSystemError(EEXIST);
    return heldElsewhere;
  }
  if (Program.InstanceLock >= 0)
    ::close(Program.InstanceLock);
  Program.InstanceLock = fd;
  return false;
}

void ReleaseProgramInstance() {
  // The file stays: removing it would let a starting copy lock a file nobody else sees.
  if (Program.InstanceLock < 0)
    return;
  ::close(Program.InstanceLock);
  Program.InstanceLock = -1;
}

void SetProgramArguments(int argc, const char* const* argv) {
  Program.Arguments.clear();
  for (int i = 1; i < argc; ++i)
    Program.Arguments.emplace_back(argv[i]);
}

void SetProgramFileName(const std::string& fileName) {
  if (fileName.empty()) {
    Program.FileName.reset();
  } else {
    Program.FileName = fileName;
  }
}

std::string GetProgramFileName() {
  return Program.FileName ? *Program.FileName : ReadProgramFile();
}

std::string GetProgramPath() {
  return GetParentPath(GetProgramFileName());
}

std::string GetProgramName() {
  return GetPathName(GetProgramFileName());
}

std::string GetProgramParameter(int index) {
  if (index == 0)
    return GetProgramFileName();
  if (index < 0 || static_cast<std::size_t>(index) > Program.Arguments.size())
    return {};
  return Program.Arguments[static_cast<std::size_t>(index) - 1];
}

void TerminateProgram() {
  ::_exit(1);
}

void InterceptAbort() {
  Err.Show("Abort intercepted.\r\nProgram must be terminated.");
  TerminateProgram();
}
