#include "app/StartupNotice.h"

#include <X11/Xlib.h>

#include <cstdlib>
#include <cstring>
#include <string>

namespace {

// A value of the startup-notification message, quoted as the protocol asks.
std::string Quoted(const std::string& value) {
  std::string quoted = "\"";
  for (const char c : value) {
    if (c == '"' || c == '\\')
      quoted += '\\';
    quoted += c;
  }
  return quoted + "\"";
}

// The message goes to the root window in pieces of 20 bytes, its final NUL included, each
// piece a client message from a window of the sender's.
void SendToRoot(Display* display, const std::string& message) {
  const Window root = DefaultRootWindow(display);
  XSetWindowAttributes attributes{};
  attributes.override_redirect = True;
  const Window sender = XCreateWindow(display, root, -100, -100, 1, 1, 0, CopyFromParent, InputOnly,
                                      CopyFromParent, CWOverrideRedirect, &attributes);
  const Atom begin = XInternAtom(display, "_NET_STARTUP_INFO_BEGIN", False);
  const Atom more = XInternAtom(display, "_NET_STARTUP_INFO", False);
  const std::size_t length = message.size() + 1;
  for (std::size_t offset = 0; offset < length; offset += 20) {
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.display = display;
    event.xclient.window = sender;
    event.xclient.message_type = offset == 0 ? begin : more;
    event.xclient.format = 8;
    std::memcpy(event.xclient.data.b, message.c_str() + offset,
                length - offset < 20 ? length - offset : 20);
    XSendEvent(display, root, False, PropertyChangeMask, &event);
  }
  XDestroyWindow(display, sender);
  XFlush(display);
}

}  // namespace

void EndStartupNotice() {
  const char* id = std::getenv("DESKTOP_STARTUP_ID");
  const char* screen = std::getenv("DISPLAY");
  if (id == nullptr || *id == '\0' || screen == nullptr || *screen == '\0')
    return;
  Display* display = XOpenDisplay(nullptr);
  if (display == nullptr)
    return;
  SendToRoot(display, "remove: ID=" + Quoted(id));
  XCloseDisplay(display);
}
