#include "host/sdl/x11_errors.h"

#include <SDL.h>

#if __has_include(<X11/Xlib.h>) && __has_include(<X11/Xproto.h>)
#include <X11/Xlib.h>
#include <X11/Xproto.h>
#define GAFFER_X11_ERRORS 1
#endif

namespace host::sdl {

#ifdef GAFFER_X11_ERRORS

namespace {

using ErrorHandler = int (*)(Display*, XErrorEvent*);
using SetErrorHandler = ErrorHandler (*)(ErrorHandler);

ErrorHandler handler_before = nullptr;

// A message sent to a window that is no more: SDL's wakeup after the window closed.
int pass_late_wakeups(Display* display, XErrorEvent* error) {
  if (error->error_code == BadWindow && error->request_code == X_SendEvent) return 0;
  return handler_before ? handler_before(display, error) : 0;
}

}  // namespace

void let_late_wakeups_pass() {
  // Loaded as SDL loads it, so that the program does not need Xlib to start. It stays
  // loaded: the handler is called until the program ends.
  void* xlib = SDL_LoadObject("libX11.so.6");
  if (!xlib) return;
  const auto set = reinterpret_cast<SetErrorHandler>(SDL_LoadFunction(xlib, "XSetErrorHandler"));
  if (!set) return;
  handler_before = set(pass_late_wakeups);
}

#else

void let_late_wakeups_pass() {}

#endif

}  // namespace host::sdl
