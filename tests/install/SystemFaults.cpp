#include "install/SystemFaults.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdarg>

namespace {

struct TFaultState {
  bool Armed = false;
  int Count = 0;
  int FailAt = 0;
  std::string Failed;
};

TFaultState& State() {
  static TFaultState state;
  return state;
}

// True when this call is the one to fail; errno then says EIO.
bool Fails(const char* call, const char* path = nullptr) {
  TFaultState& state = State();
  if (!state.Armed || ++state.Count != state.FailAt)
    return false;
  state.Failed = call;
  if (path != nullptr)
    state.Failed += std::string(" ") + path;
  errno = EIO;
  return true;
}

// Only a call that may make a file passes a mode; O_TMPFILE holds the bit of O_DIRECTORY.
mode_t ModeArgument(int flags, va_list arguments) {
  const bool makes = (flags & O_CREAT) != 0 || (flags & O_TMPFILE) == O_TMPFILE;
  return makes ? static_cast<mode_t>(va_arg(arguments, int)) : 0;
}

}  // namespace

namespace SystemFaults {

void Arm(int failAt) {
  State() = {true, 0, failAt, {}};
}

int Disarm() {
  State().Armed = false;
  return State().Count;
}

std::string FailedCall() {
  return State().Failed;
}

}  // namespace SystemFaults

// The linker sends the libraries' calls here (--wrap), and the real ones to __real_.
extern "C" {

int __real_open(const char* path, int flags, ...);
int __real_openat(int directory, const char* path, int flags, ...);
ssize_t __real_read(int fd, void* buffer, size_t size);
ssize_t __real_write(int fd, const void* buffer, size_t size);
int __real_fsync(int fd);
int __real_close(int fd);
int __real_rename(const char* from, const char* to);
int __real_renameat(int fromDirectory, const char* from, int toDirectory, const char* to);
int __real_renameat2(int fromDirectory, const char* from, int toDirectory, const char* to,
                     unsigned flags);
int __real_mkdir(const char* path, mode_t mode);
int __real_mkdirat(int directory, const char* path, mode_t mode);
int __real_symlinkat(const char* destination, int directory, const char* path);
int __real_unlink(const char* path);
int __real_unlinkat(int directory, const char* path, int flags);
int __real_rmdir(const char* path);
int __real_chmod(const char* path, mode_t mode);
int __real_fchmod(int fd, mode_t mode);
int __real_fchown(int fd, uid_t owner, gid_t group);
int __real_futimens(int fd, const timespec times[2]);
int __real_ftruncate(int fd, off_t length);
ssize_t __real_readlinkat(int directory, const char* path, char* buffer, size_t size);
DIR* __real_opendir(const char* path);
DIR* __real_fdopendir(int fd);
dirent* __real_readdir(DIR* listing);

int __wrap_open(const char* path, int flags, ...) {
  va_list arguments;
  va_start(arguments, flags);
  const mode_t mode = ModeArgument(flags, arguments);
  va_end(arguments);
  return Fails("open", path) ? -1 : __real_open(path, flags, mode);
}

int __wrap_openat(int directory, const char* path, int flags, ...) {
  va_list arguments;
  va_start(arguments, flags);
  const mode_t mode = ModeArgument(flags, arguments);
  va_end(arguments);
  return Fails("openat", path) ? -1 : __real_openat(directory, path, flags, mode);
}

ssize_t __wrap_read(int fd, void* buffer, size_t size) {
  return Fails("read") ? -1 : __real_read(fd, buffer, size);
}

ssize_t __wrap_write(int fd, const void* buffer, size_t size) {
  return Fails("write") ? -1 : __real_write(fd, buffer, size);
}

int __wrap_fsync(int fd) {
  return Fails("fsync") ? -1 : __real_fsync(fd);
}

// A close that fails has still closed the descriptor, as the system's does.
int __wrap_close(int fd) {
  const int result = __real_close(fd);
  return Fails("close") ? -1 : result;
}

int __wrap_rename(const char* from, const char* to) {
  return Fails("rename", to) ? -1 : __real_rename(from, to);
}

int __wrap_renameat(int fromDirectory, const char* from, int toDirectory, const char* to) {
  return Fails("renameat", to) ? -1 : __real_renameat(fromDirectory, from, toDirectory, to);
}

int __wrap_renameat2(int fromDirectory, const char* from, int toDirectory, const char* to,
                     unsigned flags) {
  return Fails("renameat2", to) ? -1
                                : __real_renameat2(fromDirectory, from, toDirectory, to, flags);
}

int __wrap_mkdir(const char* path, mode_t mode) {
  return Fails("mkdir", path) ? -1 : __real_mkdir(path, mode);
}

int __wrap_mkdirat(int directory, const char* path, mode_t mode) {
  return Fails("mkdirat", path) ? -1 : __real_mkdirat(directory, path, mode);
}

int __wrap_symlinkat(const char* destination, int directory, const char* path) {
  return Fails("symlinkat", path) ? -1 : __real_symlinkat(destination, directory, path);
}

int __wrap_unlink(const char* path) {
  return Fails("unlink", path) ? -1 : __real_unlink(path);
}

int __wrap_unlinkat(int directory, const char* path, int flags) {
  return Fails("unlinkat", path) ? -1 : __real_unlinkat(directory, path, flags);
}

int __wrap_rmdir(const char* path) {
  return Fails("rmdir", path) ? -1 : __real_rmdir(path);
}

int __wrap_chmod(const char* path, mode_t mode) {
  return Fails("chmod", path) ? -1 : __real_chmod(path, mode);
}

int __wrap_fchmod(int fd, mode_t mode) {
  return Fails("fchmod") ? -1 : __real_fchmod(fd, mode);
}

int __wrap_fchown(int fd, uid_t owner, gid_t group) {
  return Fails("fchown") ? -1 : __real_fchown(fd, owner, group);
}

int __wrap_futimens(int fd, const timespec times[2]) {
  return Fails("futimens") ? -1 : __real_futimens(fd, times);
}

int __wrap_ftruncate(int fd, off_t length) {
  return Fails("ftruncate") ? -1 : __real_ftruncate(fd, length);
}

ssize_t __wrap_readlinkat(int directory, const char* path, char* buffer, size_t size) {
  return Fails("readlinkat", path) ? -1 : __real_readlinkat(directory, path, buffer, size);
}

DIR* __wrap_opendir(const char* path) {
  return Fails("opendir", path) ? nullptr : __real_opendir(path);
}

DIR* __wrap_fdopendir(int fd) {
  return Fails("fdopendir") ? nullptr : __real_fdopendir(fd);
}

dirent* __wrap_readdir(DIR* listing) {
  return Fails("readdir") ? nullptr : __real_readdir(listing);
}

}  // extern "C"
