#include "foundation/Program.h"

#include <unistd.h>

#include <csignal>
#include <exception>
#include <vector>

#include "foundation/Error.h"
#include "foundation/Path.h"
#include "foundation/Translate.h"

TProgram Program;

namespace {

std::string ReadProgramFile() {
  std::vector<char> buffer(256);
  // readlink cuts a long target without an error, so a result that fills the buffer counts as cut:
  // 256 bytes read means another try with 512.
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
  // The socket's file stays behind; ListenForProgramInstances removes it before binding the same
  // name again.
  if (InstanceSocket >= 0)
    ::close(InstanceSocket);
  if (InstanceLock >= 0)
    ::close(InstanceLock);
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
  // With two arguments, index 2 gives Arguments[1] and index 3 an empty text.
  if (index < 0 || static_cast<std::size_t>(index) > Program.Arguments.size())
    return {};
  return Program.Arguments[static_cast<std::size_t>(index) - 1];
}

void TerminateProgram() {
  ::_exit(1);
}

void InterceptAbort() {
  Err.Show(TR_NOOP("Errors", "Abort intercepted.\r\nProgram must be terminated."));
  TerminateProgram();
}

void IgnoreFileSizeLimitSignal() {
  std::signal(SIGXFSZ, SIG_IGN);
}
