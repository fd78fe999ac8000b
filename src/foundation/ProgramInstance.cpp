// The single-instance lock, and the socket beside it through which a later start asks the
// running copy for its window. Both live in a folder that only this user can reach.
#include <fcntl.h>
#include <poll.h>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string_view>

#include "foundation/Error.h"
#include "foundation/Path.h"
#include "foundation/Program.h"
#include "foundation/Text.h"

namespace {

constexpr std::string_view ShowRequest = "Show\n";
// A request may go on to name a saved game for the window to open, "Open " + path + "\n", and
// to hand over the desktop's leave to raise the window, "Token " + token + "\n", in this order.
constexpr std::string_view OpenRequest = "Open ";
constexpr std::string_view TokenRequest = "Token ";
constexpr std::size_t LongestToken = 1024;
constexpr std::size_t LongestRequest =
    ShowRequest.size() + OpenRequest.size() + PATH_MAX + 1 + TokenRequest.size() + LongestToken + 1;
// A later start writes its request as soon as it is connected; one that says nothing is not
// waited for longer than this.
constexpr int RequestMilliseconds = 1000;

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

bool IsPlainName(const std::string& name) {
  return name.find('/') == std::string::npos;
}

std::string SocketFileName(const std::string& name) {
  return "Socket_ProgramInstance_" + name;
}

int OpenLockFile(const std::string& name) {
  const int folder = OpenLockFolder();
  if (folder < 0)
    return -1;
  const std::string fileName = "Mutex_ProgramInstance_" + name;
  const int fd = IsPlainName(name) ? ::openat(folder, fileName.c_str(),
                                              O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0600)
                                   : -1;
  if (fd < 0)
    StoreErrno();
  ::close(folder);
  return fd;
}

// bind and connect take a path, not a folder descriptor. The descriptor's own entry in /proc
// reaches the folder that was checked, without looking its path up a second time.
bool SocketAddress(int folder, const std::string& fileName, sockaddr_un& address) {
  const std::string path = "/proc/self/fd/" + std::to_string(folder) + "/" + fileName;
  address = {};
  if (path.size() >= sizeof(address.sun_path))
    return false;
  address.sun_family = AF_UNIX;
  std::memcpy(address.sun_path, path.c_str(), path.size() + 1);
  return true;
}

bool IsPeerThisUser(int connection) {
  ucred peer{};
  socklen_t size = sizeof(peer);
  return ::getsockopt(connection, SOL_SOCKET, SO_PEERCRED, &peer, &size) == 0 &&
         peer.uid == ::getuid();
}

int BindListener(int folder, const std::string& fileName) {
  sockaddr_un address{};
  if (!SocketAddress(folder, fileName, address))
    return -1;
  const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
  if (fd < 0)
    return -1;
  if (::bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof(address)) != 0 ||
      ::listen(fd, 8) != 0) {
    ::close(fd);
    return -1;
  }
  return fd;
}

// Connects only to a socket of this user's, never through a link put in its place.
bool SendRequest(int folder, const std::string& fileName, const std::string& request) {
  struct stat info {};
  sockaddr_un address{};
  if (::fstatat(folder, fileName.c_str(), &info, AT_SYMLINK_NOFOLLOW) != 0 ||
      !S_ISSOCK(info.st_mode) || info.st_uid != ::getuid() ||
      !SocketAddress(folder, fileName, address)) {
    return false;
  }
  // Not blocking: a copy too busy to take connections is not waited for.
  const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
  if (fd < 0)
    return false;
  const bool sent =
      ::connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof(address)) == 0 &&
      IsPeerThisUser(fd) &&
      ::send(fd, request.data(), request.size(), MSG_NOSIGNAL) ==
          static_cast<ssize_t>(request.size());
  ::close(fd);
  return sent;
}

// The whole request, up to the caller's end of the connection; nothing when it has not said it
// all in time, however slowly it goes on, or says too much.
std::optional<std::string> ReadWholeRequest(int connection) {
  const auto deadline =
      std::chrono::steady_clock::now() + std::chrono::milliseconds(RequestMilliseconds);
  std::string request;
  char buffer[1024];
  while (request.size() <= LongestRequest) {
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
        deadline - std::chrono::steady_clock::now());
    pollfd waiting{connection, POLLIN, 0};
    if (left.count() <= 0 || ::poll(&waiting, 1, static_cast<int>(left.count())) != 1)
      return std::nullopt;
    const ssize_t length = ::recv(connection, buffer, sizeof(buffer), MSG_DONTWAIT);
    if (length < 0)
      return std::nullopt;
    if (length == 0)
      return request;
    request.append(buffer, static_cast<std::size_t>(length));
  }
  return std::nullopt;
}

// Takes the line "key" + value + "\n" off the front of rest, when it is there.
std::optional<std::string_view> TakeLine(std::string_view& rest, std::string_view key) {
  if (rest.rfind(key, 0) != 0)
    return std::nullopt;
  const std::size_t end = rest.find('\n');
  if (end == std::string_view::npos)
    return std::nullopt;
  const std::string_view value = rest.substr(key.size(), end - key.size());
  rest.remove_prefix(end + 1);
  return value;
}

// "Show\n", then perhaps the game to open and the token.
bool ReadRequest(int connection, TProgramInstanceRequest& asked) {
  const std::optional<std::string> request = ReadWholeRequest(connection);
  if (!request || request->rfind(ShowRequest, 0) != 0)
    return false;
  std::string_view rest = std::string_view(*request).substr(ShowRequest.size());
  if (const auto path = TakeLine(rest, OpenRequest)) {
    if (path->empty() || path->front() != '/' || HoldsLineBreak(*path))
      return false;
    asked.File = *path;
  }
  if (const auto token = TakeLine(rest, TokenRequest)) {
    if (token->empty() || token->size() > LongestToken || HoldsLineBreak(*token))
      return false;
    asked.ActivationToken = *token;
  }
  return rest.empty();
}

}  // namespace

void TProgram::CloseInstanceSocket() {
  if (InstanceSocket < 0)
    return;
  const int folder = OpenLockFolder();
  if (folder >= 0) {
    ::unlinkat(folder, SocketFileName(InstanceSocketName).c_str(), 0);
    ::close(folder);
  }
  ::close(InstanceSocket);
  InstanceSocket = -1;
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
  // The socket goes while the lock is still held, so it never removes a later copy's. The lock
  // file stays: removing it would let a starting copy lock a file nobody else sees.
  Program.CloseInstanceSocket();
  if (Program.InstanceLock < 0)
    return;
  ::close(Program.InstanceLock);
  Program.InstanceLock = -1;
}

int ListenForProgramInstances(const std::string& name) {
  if (Program.InstanceLock < 0 || !IsPlainName(name))
    return -1;
  Program.CloseInstanceSocket();
  const int folder = OpenLockFolder();
  if (folder < 0)
    return -1;
  // Only the holder of the lock binds here, so a socket found in the way is one that an earlier
  // copy left when it was killed.
  const std::string fileName = SocketFileName(name);
  ::unlinkat(folder, fileName.c_str(), 0);
  const int fd = BindListener(folder, fileName);
  ::close(folder);
  if (fd >= 0) {
    Program.InstanceSocket = fd;
    Program.InstanceSocketName = name;
  }
  return fd;
}

bool TakeProgramInstanceRequest(int listener, TProgramInstanceRequest* request) {
  const int connection = ::accept4(listener, nullptr, nullptr, SOCK_CLOEXEC);
  if (connection < 0)
    return false;
  TProgramInstanceRequest asked;
  const bool taken = IsPeerThisUser(connection) && ReadRequest(connection, asked);
  ::close(connection);
  if (taken && request != nullptr)
    *request = asked;
  return taken;
}

bool ShowProgramInstance(const std::string& name) {
  return AskProgramInstance(name, {});
}

bool AskProgramInstance(const std::string& name, const TProgramInstanceRequest& asked) {
  if (!IsPlainName(name) || HoldsLineBreak(asked.File) || HoldsLineBreak(asked.ActivationToken) ||
      asked.ActivationToken.size() > LongestToken)
    return false;
  const int folder = OpenLockFolder();
  if (folder < 0)
    return false;
  std::string request(ShowRequest);
  if (!asked.File.empty())
    request += std::string(OpenRequest) + asked.File + "\n";
  if (!asked.ActivationToken.empty())
    request += std::string(TokenRequest) + asked.ActivationToken + "\n";
  const bool sent = SendRequest(folder, SocketFileName(name), request);
  ::close(folder);
  return sent;
}
