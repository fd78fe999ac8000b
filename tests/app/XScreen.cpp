#include "XScreen.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <thread>

extern char** environ;

namespace {

using namespace std::chrono_literals;

// Tries done about every 50 ms and once more after the deadline, so a condition that came true
// during the last sleep still counts. Once done has returned true it is not called again;
// WaitForExit needs that, as its check reaps the process.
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

// A window can go between a look at the tree and a look at the window; that is no failure.
int IgnoreError(Display*, XErrorEvent*) {
  return 0;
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
    // With -displayfd the server picks a free display and writes its number and a newline here:
    // "7" becomes ":7" below. The descriptor outlives exec because pipe() sets no close-on-exec
    // flag.
    const std::string fd = std::to_string(pipeEnds[1]);
    ::execlp("Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-screen", "0", "1280x1024x24", "-nolisten",
             "tcp", static_cast<char*>(nullptr));
    ::_exit(127);
  }
  ::close(pipeEnds[1]);
  // The parent's write end must be closed by now; otherwise a server that dies without writing
  // would leave ReadLine waiting for good instead of seeing the end of the pipe.
  const std::string number = Server > 0 ? ReadLine(pipeEnds[0]) : "";
  ::close(pipeEnds[0]);
  if (number.empty())
    return;
  DisplayName = ":" + number;
  // Xlib's default handler ends the process on an error such as a vanished window. The handler is
  // process-wide, so it covers the window manager's thread too.
  XSetErrorHandler(IgnoreError);
  Connection = XOpenDisplay(DisplayName.c_str());
  if (Connection == nullptr)
    DisplayName.clear();
}

TXScreen::~TXScreen() {
  // The thread has to be gone before the server is: Xlib ends the whole process when the server
  // drops a connection in use.
  Ending = true;
  if (WindowManager.joinable())
    WindowManager.join();
  if (Connection != nullptr)
    XCloseDisplay(Connection);
  // Server is -1 when no child was forked, and kill with -1 would signal every process the user
  // may signal.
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
  // Looking at the root's direct children is enough, because the window manager below maps windows
  // without putting them into frames.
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
  // With no event mask the event goes to the client that created the window. Nothing here waits
  // for a reply, so XFlush has to push it out.
  XSendEvent(Connection, window, False, NoEventMask, &event);
  XFlush(Connection);
}

void TXScreen::ManageWindows() {
  if (!DisplayName.empty() && !WindowManager.joinable())
    WindowManager = std::thread([this] { RunWindowManager(); });
}

namespace {

void SetWindowManagerState(Display* display, Window window, long state) {
  const Atom wmState = XInternAtom(display, "WM_STATE", False);
  // The second item is the icon window, here none. Xlib takes 32-bit items as longs, even where a
  // long has 64 bits.
  const long value[2] = {state, static_cast<long>(None)};
  XChangeProperty(display, window, wmState, wmState, 32, PropModeReplace,
                  reinterpret_cast<const unsigned char*>(value), 2);
}

void Configure(Display* display, const XConfigureRequestEvent& request) {
  XWindowChanges changes{};
  changes.x = request.x;
  changes.y = request.y;
  changes.width = request.width;
  changes.height = request.height;
  changes.border_width = request.border_width;
  changes.sibling = request.above;
  changes.stack_mode = request.detail;
  // value_mask names the fields the client set; the server ignores the others copied above.
  XConfigureWindow(display, request.window, static_cast<unsigned int>(request.value_mask),
                   &changes);
}

// Under redirection the server only reports a client's map or configure request, so a window would
// never appear unless it is mapped here. The state is written after the mapping or unmapping and
// the two can disagree for a moment, which is why IsNormal and IsMinimised ask for both.
void HandleEvent(Display* display, XEvent& event) {
  const Atom changeState = XInternAtom(display, "WM_CHANGE_STATE", False);
  if (event.type == MapRequest) {
    XMapWindow(display, event.xmaprequest.window);
    SetWindowManagerState(display, event.xmaprequest.window, NormalState);
  } else if (event.type == ConfigureRequest) {
    Configure(display, event.xconfigurerequest);
  } else if (event.type == ClientMessage && event.xclient.message_type == changeState &&
             event.xclient.data.l[0] == IconicState) {
    XUnmapWindow(display, event.xclient.window);
    SetWindowManagerState(display, event.xclient.window, IconicState);
  }
}

}  // namespace

void TXScreen::RunWindowManager() {
  ::Display* display = XOpenDisplay(DisplayName.c_str());
  if (display == nullptr)
    return;
  XSelectInput(display, DefaultRootWindow(display),
               SubstructureRedirectMask | SubstructureNotifyMask);
  XSync(display, False);
  while (!Ending) {
    // XNextEvent blocks on an empty queue and would keep the thread from seeing Ending, so it is
    // called only while events are pending.
    while (XPending(display) > 0) {
      XEvent event{};
      XNextEvent(display, &event);
      HandleEvent(display, event);
    }
    XFlush(display);
    std::this_thread::sleep_for(10ms);
  }
  XCloseDisplay(display);
}

long TXScreen::WindowManagerState(TWindowId window) {
  const Atom wmState = XInternAtom(Connection, "WM_STATE", False);
  Atom type = None;
  int format = 0;
  unsigned long count = 0;
  unsigned long left = 0;
  unsigned char* data = nullptr;
  long state = WithdrawnState;
  if (XGetWindowProperty(Connection, window, wmState, 0, 2, False, wmState, &type, &format, &count,
                         &left, &data) == Success &&
      data != nullptr) {
    if (format == 32 && count > 0)
      state = reinterpret_cast<long*>(data)[0];
    XFree(data);
  }
  return state;
}

bool TXScreen::IsNormal(TWindowId window) {
  return IsShown(Connection, window) && WindowManagerState(window) == NormalState;
}

// A window that was never mapped is unmapped as well; WM_STATE tells it from an iconified one.
bool TXScreen::IsMinimised(TWindowId window) {
  XWindowAttributes attributes{};
  return XGetWindowAttributes(Connection, window, &attributes) != 0 &&
         attributes.map_state == IsUnmapped && WindowManagerState(window) == IconicState;
}

std::vector<int> TXScreen::IconSizes(TWindowId window) {
  const Atom icon = XInternAtom(Connection, "_NET_WM_ICON", False);
  Atom type = None;
  int format = 0;
  unsigned long count = 0;
  unsigned long left = 0;
  unsigned char* data = nullptr;
  std::vector<int> sizes;
  if (XGetWindowProperty(Connection, window, icon, 0, 1L << 20, False, XA_CARDINAL, &type, &format,
                         &count, &left, &data) == Success &&
      data != nullptr) {
    // Width, height, then width x height pixels, picture after picture (32-bit items come as
    // longs).
    const auto* items = reinterpret_cast<const long*>(data);
    // A 16 x 16 picture takes 2 + 256 items, so the next one starts at item 258. A zero side, or
    // more pixels than items left, ends the walk and keeps the widths found so far.
    for (unsigned long at = 0; format == 32 && at + 2 <= count;) {
      const unsigned long width = static_cast<unsigned long>(items[at]);
      const unsigned long height = static_cast<unsigned long>(items[at + 1]);
      if (width == 0 || height == 0 || width * height > count - at - 2)
        break;
      sizes.push_back(static_cast<int>(width));
      at += 2 + width * height;
    }
    XFree(data);
  }
  return sizes;
}

bool TXScreen::HasSmallAndLargeIcons(TWindowId window) {
  const std::vector<int> sizes = IconSizes(window);
  return std::find(sizes.begin(), sizes.end(), 16) != sizes.end() &&
         std::find(sizes.begin(), sizes.end(), 256) != sizes.end();
}

bool TXScreen::WaitUntil(int seconds, bool (TXScreen::*check)(TWindowId), TWindowId window) {
  return PollUntil(seconds, [&] { return (this->*check)(window); });
}

void TXScreen::Minimise(TWindowId window) {
  XIconifyWindow(Connection, window, DefaultScreen(Connection));
  XFlush(Connection);
}

bool TXScreen::TypeKey(TWindowId window, const std::string& key) {
  std::string id = std::to_string(window);
  std::string keyName = key;
  std::vector<std::string> words = {"xdotool", "windowfocus", "--sync", id, "key", keyName};
  // These pointers lead into the strings of words, so words must not change from here on; the same
  // holds for environment and settings.
  std::vector<char*> arguments;
  for (std::string& word : words)
    arguments.push_back(word.data());
  arguments.push_back(nullptr);
  // Everything the child needs is made before the fork: the window manager's thread runs on.
  std::vector<std::string> settings = {"DISPLAY=" + DisplayName};
  for (char** setting = environ; *setting != nullptr; ++setting) {
    if (std::strncmp(*setting, "DISPLAY=", 8) != 0)
      settings.emplace_back(*setting);
  }
  std::vector<char*> environment;
  for (std::string& setting : settings)
    environment.push_back(setting.data());
  environment.push_back(nullptr);
  const pid_t process = ::fork();
  if (process == 0) {
    ::execvpe("xdotool", arguments.data(), environment.data());
    ::_exit(127);
  }
  return process > 0 && WaitForExit(process, 30) == 0;
}

pid_t StartProgram(const std::string& program, const std::vector<std::string>& environment,
                   const std::vector<std::string>& arguments) {
  std::vector<char*> argv{const_cast<char*>(program.c_str())};
  for (const std::string& argument : arguments)
    argv.push_back(const_cast<char*>(argument.c_str()));
  argv.push_back(nullptr);
  const pid_t process = ::fork();
  if (process != 0)
    return process;
  for (const std::string& setting : environment)
    ::putenv(::strdup(setting.c_str()));
  ::execv(program.c_str(), argv.data());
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
