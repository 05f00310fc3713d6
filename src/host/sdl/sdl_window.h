#pragma once
// The game's window: the picture at 4:3 with black bars, drawn by the processor into
// the window's own pixels (no graphics card needed) and handed to the display only
// where it changed.

#include <SDL.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>

#include "host/common/picture.h"
#include "host/common/viewport.h"
#include "host/window/badge.h"
#include "host/window/scaler.h"
#include "host/window/window_place.h"

namespace host::sdl {

struct WindowSettings {
  std::string title;
  bool fullscreen = false;
  int scale = 0;  // window size as a multiple of 320x240; 0 = `size`, else as big as fits the desktop
  bool pixel_perfect = false;
  std::optional<Size> size;         // a size kept from an earlier run
  std::optional<window::WindowPlace> place;  // where its frame was (window_place.h)
};

// What the window is now, for keeping in the settings file.
struct WindowState {
  Size size;                  // the size it has (or had before going fullscreen)
  window::WindowPlace place;  // its frame's corner (or where it was before going fullscreen)
  bool fullscreen = false;
};

// Raised when SDL cannot make the window or what draws into it.
struct WindowError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

class Window {
 public:
  explicit Window(const WindowSettings& settings);

  uint32_t id() const { return SDL_GetWindowID(window_.get()); }
  SDL_Window* sdl() const { return window_.get(); }
  bool has_mouse_focus() const { return SDL_GetMouseFocus() == window_.get(); }

  // Where the next picture is to be read into, beside the one drawn now, so that
  // neither is copied. It holds the picture drawn before that one.
  Picture& next_picture() { return pictures_[1 - drawn_picture_]; }
  // Shows next_picture() in the adapter's colours (0xRRGGBB by colour index); only what
  // changed is drawn and handed to the display.
  void show(std::span<const uint32_t> palette);
  // Draws the last picture again (the window was uncovered).
  void redraw();
  // The window changed size: back to 4:3 and inside the display unless fullscreen or
  // maximised, new layout, redraw.
  void resized();
  void toggle_fullscreen();
  // Shows `badge` over the picture, in the window's pixels alone (the picture and the
  // screenshots never have it); only its rectangle is drawn again and handed over.
  void set_badge(const window::Badge& badge);
  void set_title(const std::string& title) { SDL_SetWindowTitle(window_.get(), title.c_str()); }
  WindowState state() const;
  // How many times changed pixels were handed to the display (for the frame counts).
  uint64_t hand_overs() const { return hand_overs_; }

  GamePoint game_point(WindowPoint point) const;
  // Moves the host cursor to the middle of a game pixel.
  void warp_to(int game_x, int game_y);

 private:
  struct Destroy {
    void operator()(SDL_Window* w) const { SDL_DestroyWindow(w); }
    void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
  };

  void open(const WindowSettings& settings);
  Size fitting_size(const WindowSettings& settings) const;
  void enter_fullscreen();
  void leave_fullscreen();
  // The largest 4:3 size that fits the display, as the window manager's limit.
  void limit_size();
  window::Borders borders() const;
  window::WindowPlace frame_place() const;
  // The surface drawn into; lays the picture out again when its size changed.
  SDL_Surface* target();
  void map_colours(std::span<const uint32_t> palette, const SDL_Surface* surface);
  void draw_all();
  void hand_over(std::span<const SDL_Rect> rects);
  // Blends the badge, if shown, over the picture drawn in `buffer`.
  void lay_badge(const SDL_Surface* surface, window::PixelBuffer& buffer);
  // Draws the picture again where the badge is; returns the pixels drawn.
  Rect lift_badge(window::PixelBuffer& buffer);

  bool pixel_perfect_;
  std::unique_ptr<SDL_Window, Destroy> window_;
  std::unique_ptr<SDL_Surface, Destroy> canvas_;  // 32-bit pixels when the window's are not
  window::Scaler scaler_;
  Layout layout_;
  Size window_size_;          // in window points, what mouse events use
  Size output_size_;          // in real pixels
  Size windowed_size_;        // the size the window has when not fullscreen
  window::WindowPlace windowed_place_;  // and where its frame is then
  std::array<Picture, 2> pictures_{};  // what is drawn now, and the next picture
  std::size_t drawn_picture_ = 0;       // which of them is drawn now
  const Picture& picture() const { return pictures_[drawn_picture_]; }
  std::array<uint32_t, 16> palette_{};  // its colours, 0xRRGGBB
  std::array<uint32_t, 16> colours_{};  // the same as pixels of the surface
  bool drawn_ = false;        // the surface holds picture()
  window::Badge badge_{};     // what is to be shown over it
  Rect badge_area_{};         // the pixels the badge covers now; empty when none is drawn
  uint64_t hand_overs_ = 0;
};

}  // namespace host::sdl
