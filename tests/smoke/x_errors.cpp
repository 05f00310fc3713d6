// x_errors send|map: the X errors the SDL host lets pass and those it does not. Starts
// the host as the game does (no window yet), then on a connection of its own to the X
// server makes a window, destroys it and sends it a message, as SDL's wakeup does when
// the game's window has just closed (send), or maps the destroyed window (map). Either
// way the server answers with a BadWindow error when the connection is synced. The
// first must pass: "passed" and status 0. The second is a fault of another kind and
// must still reach Xlib's own handler, which reports it and ends the program (status 1).

#include <X11/Xlib.h>

#include <cstdio>
#include <string_view>

#include "host/sdl/sdl_host.h"
#include "session/session.h"

int main(int argc, char** argv) {
  const std::string_view mode = argc == 2 ? argv[1] : "";
  if (mode != "send" && mode != "map") {
    std::fprintf(stderr, "usage: x_errors send|map\n");
    return 2;
  }
  const session::Session session;
  host::sdl::SdlHost host(host::sdl::SdlOptions{}, session);
  Display* display = XOpenDisplay(nullptr);
  if (!display) {
    std::fprintf(stderr, "x_errors: cannot open the display\n");
    return 2;
  }
  const Window gone = XCreateSimpleWindow(display, DefaultRootWindow(display), 0, 0, 8, 8, 0, 0, 0);
  XDestroyWindow(display, gone);
  if (mode == "send") {
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = gone;
    event.xclient.format = 8;
    XSendEvent(display, gone, False, NoEventMask, &event);
  } else {
    XMapWindow(display, gone);
  }
  XSync(display, False);
  XCloseDisplay(display);
  std::printf("passed\n");
  return 0;
}
