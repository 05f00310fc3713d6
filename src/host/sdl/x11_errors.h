#pragma once
// Under X11, SDL wakes a wait for events by sending a message to the game's window
// over a second connection to the X server. When the window closes just after (the
// close button is such an event), a busy server may take the message only once the
// window has gone, and answer with an error that Xlib's default handler reports and
// then ends the program with (status 1) while SDL shuts down. That error is harmless;
// this lets it pass and leaves every other X error to the handler before it.

namespace host::sdl {

// Before SDL_Init, so that SDL's own handler hands errors on to this one. Does nothing
// where Xlib cannot be loaded or was not built for.
void let_late_wakeups_pass();

}  // namespace host::sdl
