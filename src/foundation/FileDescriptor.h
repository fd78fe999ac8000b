// An open file descriptor that is closed on every way out.
#pragma once

#include <unistd.h>

class TFileDescriptor final {
 public:
  explicit TFileDescriptor(int fd = -1) : Fd(fd) {}
  ~TFileDescriptor() { Close(); }
  TFileDescriptor(const TFileDescriptor&) = delete;
  TFileDescriptor& operator=(const TFileDescriptor&) = delete;

  int Get() const { return Fd; }
  bool IsOpen() const { return Fd >= 0; }
  // False when the kernel reports a late write error.
  bool Close() {
    if (Fd < 0)
      return true;
    const int result = ::close(Fd);
    Fd = -1;
    return result == 0;
  }

 private:
  int Fd;
};
