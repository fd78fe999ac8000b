#include "XScreen.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <thread>

namespace {

using namespace std::chrono_literals;

bool PollUntil(int seconds, const auto& done) {
  const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
  while (std::chrono::steady_clock::now() < end) {
    if (done())
      return true;
    std::this_thread::sleep_for(50ms);
  }
  return done();
}

std::string ReadLine(int fd) {
  std::string line;
  char c = 0;
  while (::read(fd, &c, 1) == 1 && c != '\n')
    line += c;
  return line;
}

std::string WindowName(Display* display, Window window) {
  char* name = nullptr;
  if (XFetchName(display, window, &name) == 0 || name == nullptr)
    return {};
  std::string text(name);
  XFree(name);
  return text;
}

bool IsShown(Display* display, Window window) {
  XWindowAttributes attributes{};
  return XGetWindowAttributes(display, window, &attributes) != 0 &&
         attributes.map_state == IsViewable;
}

}  // namespace

TXScreen::TXScreen() {
  int pipeEnds[2];
  if (::pipe(pipeEnds) != 0)
    return;
  Server = ::fork();
  if (Server == 0) {
    ::close(pipeEnds[0]);
    const std::string fd = std::to_string(pipeEnds[1]);
    ::execlp("Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-screen", "0", "1280x1024x24", "-nolisten",
             "tcp", static_cast<char*>(nullptr));
    ::_exit(127);
  }
  ::close(pipeEnds[1]);
  const std::string number = Server > 0 ? ReadLine(pipeEnds[0]) : "";
  ::close(pipeEnds[0]);
  if (number.empty())
    return;
  DisplayName = ":" + number;
  Connection = XOpenDisplay(DisplayName.c_str());
  if (Connection == nullptr)
    DisplayName.clear();
}

TXScreen::~TXScreen() {
  if (Connection != nullptr)
    XCloseDisplay(Connection);
  if (Server > 0) {
    ::kill(Server, SIGTERM);
    ::waitpid(Server, nullptr, 0);
  }
}

std::vector<TWindowId> TXScreen::WindowsNamed(const std::string& caption) {
  std::vector<TWindowId> found;
  Window root = 0;
  Window parent = 0;
  Window* children = nullptr;
  unsigned int count = 0;
  if (XQueryTree(Connection, DefaultRootWindow(Connection), &root, &parent, &children, &count) ==
      0) {
    return found;
  }
  for (unsigned int i = 0; i < count; ++i) {
    if (IsShown(Connection, children[i]) && WindowName(Connection, children[i]) == caption) {
      found.push_back(children[i]);
    }
  }
  if (children != nullptr)
    XFree(children);
  return found;
}

std::vector<TWindowId> TXScreen::WaitForWindow(const std::string& caption, int seconds) {
  std::vector<TWindowId> found;
  PollUntil(seconds, [&] {
    found = WindowsNamed(caption);
    return !found.empty();
  });
  return found;
}

void TXScreen::Close(TWindowId window) {
  XEvent event{};
  event.xclient.type = ClientMessage;
  event.xclient.window = window;
  event.xclient.message_type = XInternAtom(Connection, "WM_PROTOCOLS", False);
  event.xclient.format = 32;
  event.xclient.data.l[0] = static_cast<long>(XInternAtom(Connection, "WM_DELETE_WINDOW", False));
  event.xclient.data.l[1] = CurrentTime;
  XSendEvent(Connection, window, False, NoEventMask, &event);
  XFlush(Connection);
}

pid_t StartProgram(const std::string& program, const std::vector<std::string>& environment) {
  const pid_t process = ::fork();
  if (process != 0)
    return process;
  for (const std::string& setting : environment)
    ::putenv(::strdup(setting.c_str()));
  ::execl(program.c_str(), program.c_str(), static_cast<char*>(nullptr));
  ::_exit(127);
}

std::optional<int> WaitForExit(pid_t process, int seconds) {
  int status = 0;
  const bool ended =
      PollUntil(seconds, [&] { return ::waitpid(process, &status, WNOHANG) == process; });
  if (!ended) {
    ::kill(process, SIGKILL);
    ::waitpid(process, &status, 0);
    return std::nullopt;
  }
  if (!WIFEXITED(status))
    return std::nullopt;
  return WEXITSTATUS(status);
}
