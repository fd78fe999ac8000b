#include "shell/Launch.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QFile>
#include <QProcess>
#include <QSocketNotifier>
#include <QStringList>
#include <cerrno>
#include <vector>

#include "foundation/Error.h"
#include "foundation/File.h"
#include "foundation/Path.h"
#include "foundation/Translate.h"
#include "shell/Arguments.h"

extern char** environ;

namespace {

QString ToQString(const std::string& text) {
  return QString::fromLocal8Bit(text);
}

QString ToQPath(const std::string& path) {
  return QFile::decodeName(QByteArray::fromStdString(path));
}

bool IsExecutableFile(const std::string& path) {
  struct stat info {};
  return ::stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode) &&
         ::access(path.c_str(), X_OK) == 0;
}

// "https://...", "mailto:...": a scheme of a letter and then letters, digits, "+", "-" or ".".
bool IsUrl(const std::string& file) {
  const auto colon = file.find(':');
  if (colon == std::string::npos || colon < 2)
    return false;
  for (std::size_t i = 0; i < colon; ++i) {
    const char c = file[i];
    const bool letter = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
    if (!letter && (i == 0 || !((c >= '0' && c <= '9') || c == '+' || c == '-' || c == '.'))) {
      return false;
    }
  }
  return true;
}

// Started on its own: it outlives the game and is never waited for.
bool StartDetached(const QString& program, const QStringList& arguments,
                   const std::string& workingDirectory) {
  QProcess process;
  process.setProgram(program);
  process.setArguments(arguments);
  if (!workingDirectory.empty())
    process.setWorkingDirectory(ToQPath(workingDirectory));
  process.setStandardInputFile(QProcess::nullDevice());
  return process.startDetached();
}

// Raised once the opener has ended, when it could not open file.
void CheckOpenerEnd(const std::string& file, int status) {
  if (WIFEXITED(status) && WEXITSTATUS(status) != 0) {
    RAISE_ERR("Failed to run file.", file,
              "xdg-open ended with exit status " + std::to_string(WEXITSTATUS(status)));
  }
}

void OpenerEnded(const std::string& file, pid_t opener) {
  int status = 0;
  if (::waitpid(opener, &status, 0) != opener)
    return;
  GuardReport(ERR_SITE, TR_NOOP("Errors", "Failed to run file."),
              [&] { CheckOpenerEnd(file, status); });
}

pid_t SpawnOpener(const std::string& path, const std::string& workingDirectory) {
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
  if (!workingDirectory.empty())
    posix_spawn_file_actions_addchdir_np(&actions, workingDirectory.c_str());
  std::string program = "xdg-open";
  std::string argument = path;
  char* arguments[] = {program.data(), argument.data(), nullptr};
  pid_t opener = -1;
  const int result =
      ::posix_spawnp(&opener, program.c_str(), &actions, nullptr, arguments, environ);
  posix_spawn_file_actions_destroy(&actions);
  if (result != 0) {
    SetLastSystemError(result);
    return -1;
  }
  return opener;
}

// The opener looks for a program for the document or the page, and may find none. It runs as
// a child of the game, so its end can be heard without waiting for it; a child that outlives
// the game runs on. Without an event loop nobody would hear it end: it is started on its own.
bool StartOpener(const std::string& path, const std::string& file,
                 const std::string& workingDirectory) {
  QCoreApplication* application = QCoreApplication::instance();
  if (application == nullptr) {
    return StartDetached(QStringLiteral("xdg-open"), QStringList{ToQPath(path)}, workingDirectory);
  }
  const pid_t opener = SpawnOpener(path, workingDirectory);
  if (opener < 0)
    return false;
  // The system header of this C library leaves pidfd_open without C linkage.
  const int ending = static_cast<int>(::syscall(SYS_pidfd_open, opener, 0));
  if (ending < 0) {
    ::waitpid(opener, nullptr, WNOHANG);
    return true;  // it runs; only its end goes unheard
  }
  auto* notifier = new QSocketNotifier(ending, QSocketNotifier::Read, application);
  QObject::connect(notifier, &QSocketNotifier::activated, notifier,
                   [notifier, ending, opener, file] {
                     notifier->setEnabled(false);
                     notifier->deleteLater();
                     ::close(ending);
                     OpenerEnded(file, opener);
                   });
  return true;
}

// Why a start failed, as far as the system tells before the program runs.
int StartFailureCode(const std::string& program, const std::string& workingDirectory) {
  struct stat info {};
  if (!workingDirectory.empty() && ::stat(workingDirectory.c_str(), &info) != 0)
    return errno;
  if (!workingDirectory.empty() && !S_ISDIR(info.st_mode))
    return ENOTDIR;
  if (!program.empty() && ::access(program.c_str(), X_OK) != 0)
    return errno;
  return ENOEXEC;
}

QStringList ToArguments(const std::vector<std::string>& arguments) {
  QStringList list;
  for (const std::string& argument : arguments)
    list << ToQString(argument);
  return list;
}

void SendMail(const std::string& address, const std::string& subject, const std::string& body) {
  QStringList arguments;
  if (!subject.empty())
    arguments << QStringLiteral("--subject") << ToQString(subject);
  if (!body.empty())
    arguments << QStringLiteral("--body") << ToQString(body);
  if (!address.empty())
    arguments << QStringLiteral("--to") << ToQString(address);
  StartDetached(QStringLiteral("xdg-email"), arguments, {});
}

}  // namespace

void RunFile(const std::string& file, const std::string& parameters,
             const std::string& workingDirectory, bool, bool quoteParameters) {
  if (file.empty())
    return;
  SetLastSystemError(0);
  const bool isUrl = IsUrl(file) && !PathExists(file);
  const std::string path = isUrl ? file : GetFullPath(file);
  bool started = false;
  std::string program;
  if (!isUrl && IsExecutableFile(path)) {
    program = path;
    std::vector<std::string> arguments;
    if (!parameters.empty()) {
      arguments =
          quoteParameters ? std::vector<std::string>{parameters} : SplitArguments(parameters);
    }
    started = StartDetached(ToQPath(program), ToArguments(arguments), workingDirectory);
  } else if (isUrl || PathExists(path)) {
    started = StartOpener(path, file, workingDirectory);
  } else {
    SetLastSystemError(ENOENT);
  }
  if (!started) {
    if (GetLastSystemError() == 0)
      SetLastSystemError(StartFailureCode(program, workingDirectory));
    RAISE_ERR("Failed to run file.", file, "", GetLastSystemError());
  }
}

void SendMailTo(const std::string& address) {
  SendMail(address, {}, {});
}

void SendMailWithDialog(const std::string& address, const std::string& subject,
                        const std::string& body) {
  SendMail(address, subject, body);
}
