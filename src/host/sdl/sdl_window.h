#pragma once
// The game's window: the picture at 4:3 with black bars, enlarged by whole numbers
// into a texture and that scaled smoothly to the window's real output pixels.

#include <SDL.h>

#include <cstdint>
#include <memory>
#include <span>
#include <stdexcept>

#include "host/common/png_writer.h"
#include "host/sdl/viewport.h"

namespace host::sdl {

struct WindowSettings {
  bool fullscreen = false;
  int scale = 0;  // window size as a multiple of 320x240; 0 = as big as fits the desktop
  bool pixel_perfect = false;
};

// Raised when SDL cannot make the window or what draws into it.
struct WindowError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

class Window {
 public:
  explicit Window(const WindowSettings& settings);

  uint32_t id() const { return SDL_GetWindowID(window_.get()); }
  bool has_mouse_focus() const { return SDL_GetMouseFocus() == window_.get(); }

  // Shows a new picture.
  // The picture in the adapter's colours, 0xRRGGBB by colour index.
  void show(const Picture& picture, std::span<const uint32_t> palette);
  // Draws the last picture again (the window was uncovered or the renderer lost its targets).
  void redraw();
  // The window changed size: back to 4:3 unless fullscreen or maximised, new layout, redraw.
  void resized();
  void toggle_fullscreen();

  GamePoint game_point(WindowPoint point) const;
  // Moves the host cursor to the middle of a game pixel.
  void warp_to(int game_x, int game_y);

 private:
  struct Destroy {
    void operator()(SDL_Window* w) const { SDL_DestroyWindow(w); }
    void operator()(SDL_Renderer* r) const { SDL_DestroyRenderer(r); }
    void operator()(SDL_Texture* t) const { SDL_DestroyTexture(t); }
  };

  void open(const WindowSettings& settings);
  void update_layout();
  void make_enlarged_texture();
  void draw();

  bool pixel_perfect_;
  std::unique_ptr<SDL_Window, Destroy> window_;
  std::unique_ptr<SDL_Renderer, Destroy> renderer_;
  std::unique_ptr<SDL_Texture, Destroy> picture_;   // 320x200, the game's pixels
  std::unique_ptr<SDL_Texture, Destroy> enlarged_;  // whole-number enlargement; null if targets are unsupported
  int max_texture_side_ = 4096;
  bool targets_ = false;      // the renderer can draw into textures
  Layout layout_;
  Size window_size_;          // in window points, what mouse events use
  Size output_size_;          // in real pixels
  Size windowed_size_;        // the last size the window had before a resize
};

}  // namespace host::sdl
