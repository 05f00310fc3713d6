#include "host/sdl/sdl_window.h"

#include <algorithm>
#include <string>
#include <vector>

namespace host::sdl {

namespace {

[[noreturn]] void fail(const std::string& what) { throw WindowError(what + ": " + SDL_GetError()); }

int display_of(SDL_Window* window) {
  const int display = window ? SDL_GetWindowDisplayIndex(window) : 0;
  return display < 0 ? 0 : display;
}

// The part of the display that windows may use (without panels and docks).
Size usable_size(SDL_Window* window) {
  SDL_Rect usable{0, 0, 1024, 768};
  SDL_GetDisplayUsableBounds(display_of(window), &usable);
  return {usable.w, usable.h};
}

Size display_size(SDL_Window* window) {
  SDL_Rect bounds{0, 0, 0, 0};
  SDL_GetDisplayBounds(display_of(window), &bounds);
  return {bounds.w, bounds.h};
}

bool fullscreen(SDL_Window* window) { return (SDL_GetWindowFlags(window) & SDL_WINDOW_FULLSCREEN) != 0; }

}  // namespace

Window::Window(const WindowSettings& settings) : pixel_perfect_(settings.pixel_perfect) {
  open(settings);
  draw_all();  // black until the game's first picture
}

Size Window::fitting_size(const WindowSettings& settings) const {
  const Size usable = usable_size(nullptr);
  if (settings.scale > 0) return fit_window({kAspectWidth * settings.scale, kAspectHeight * settings.scale}, usable);
  if (settings.size) return fit_window(snap_to_aspect(*settings.size, *settings.size), usable);
  if (pixel_perfect_) return pixel_perfect_window(usable);
  const int scale = fitting_scale(usable);
  return {kAspectWidth * scale, kAspectHeight * scale};
}

void Window::open(const WindowSettings& settings) {
  windowed_size_ = fitting_size(settings);
  uint32_t flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
  if (settings.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
  int x = SDL_WINDOWPOS_CENTERED, y = SDL_WINDOWPOS_CENTERED;
  if (settings.place) {
    // A kept place counts only while the window would still be on the display there.
    SDL_Rect bounds{0, 0, 0, 0};
    SDL_GetDisplayBounds(0, &bounds);
    const SDL_Point corner{settings.place->x, settings.place->y};
    const SDL_Point far{corner.x + windowed_size_.w - 1, corner.y + windowed_size_.h - 1};
    if (SDL_PointInRect(&corner, &bounds) && SDL_PointInRect(&far, &bounds)) {
      x = corner.x;
      y = corner.y;
    }
  }
  window_.reset(SDL_CreateWindow(settings.title.c_str(), x, y, windowed_size_.w, windowed_size_.h, flags));
  if (!window_) fail("cannot open a window");
  SDL_SetWindowMinimumSize(window_.get(), kAspectWidth, kAspectHeight);
  const Size largest = fit_window({1 << 16, 1 << 16}, usable_size(window_.get()));
  SDL_SetWindowMaximumSize(window_.get(), largest.w, largest.h);
  // Drawn by the processor: a software OpenGL under a display without a graphics card
  // would cost a whole core scaling the picture each frame. No renderer is made.
  if (!SDL_GetWindowSurface(window_.get())) fail("cannot draw into the window");
}

SDL_Surface* Window::target() {
  SDL_Surface* surface = SDL_GetWindowSurface(window_.get());
  if (!surface) return nullptr;
  const Size output{surface->w, surface->h};
  if (output != output_size_ || !drawn_) {
    output_size_ = output;
    SDL_GetWindowSize(window_.get(), &window_size_.w, &window_size_.h);
    layout_ = lay_out(output_size_, pixel_perfect_, 1 << 15);
    scaler_.set_layout(layout_, output_size_);
    drawn_ = false;
  }
  if (surface->format->BytesPerPixel != 4) {
    if (!canvas_ || canvas_->w != surface->w || canvas_->h != surface->h) {
      canvas_.reset(SDL_CreateRGBSurfaceWithFormat(0, surface->w, surface->h, 32, SDL_PIXELFORMAT_XRGB8888));
      drawn_ = false;
    }
    return canvas_.get();
  }
  canvas_.reset();
  return surface;
}

void Window::map_colours(std::span<const uint32_t> palette, const SDL_Surface* surface) {
  std::array<uint32_t, 16> now{};
  std::copy_n(palette.begin(), std::min(palette.size(), now.size()), now.begin());
  if (now == palette_ && drawn_) return;
  palette_ = now;
  for (std::size_t i = 0; i < now.size(); ++i) {
    colours_[i] = SDL_MapRGB(surface->format, static_cast<uint8_t>(now[i] >> 16), static_cast<uint8_t>(now[i] >> 8),
                             static_cast<uint8_t>(now[i]));
  }
  drawn_ = false;
}

void Window::show(const Picture& picture, std::span<const uint32_t> palette) {
  SDL_Surface* surface = target();
  if (!surface) return;
  map_colours(palette, surface);
  if (!drawn_) {
    picture_ = picture;
    draw_all();
    return;
  }
  const std::vector<Rect> areas = changed_areas(picture_, picture);
  picture_ = picture;
  if (areas.empty()) return;  // nothing to present
  if (SDL_MUSTLOCK(surface)) SDL_LockSurface(surface);
  PixelBuffer buffer{static_cast<uint32_t*>(surface->pixels), surface->pitch, output_size_};
  std::vector<SDL_Rect> rects;
  for (const Rect& area : areas) {
    const Rect r = scaler_.draw(picture_, colours_, area, buffer);
    if (r.w > 0 && r.h > 0) rects.push_back({r.x, r.y, r.w, r.h});
  }
  if (SDL_MUSTLOCK(surface)) SDL_UnlockSurface(surface);
  hand_over(rects);
}

void Window::draw_all() {
  SDL_Surface* surface = target();
  if (!surface) return;
  if (SDL_MUSTLOCK(surface)) SDL_LockSurface(surface);
  PixelBuffer buffer{static_cast<uint32_t*>(surface->pixels), surface->pitch, output_size_};
  scaler_.draw_all(picture_, colours_, SDL_MapRGB(surface->format, 0, 0, 0), buffer);
  if (SDL_MUSTLOCK(surface)) SDL_UnlockSurface(surface);
  drawn_ = true;
  const SDL_Rect all{0, 0, output_size_.w, output_size_.h};
  hand_over(std::span(&all, 1));
}

void Window::hand_over(std::span<const SDL_Rect> rects) {
  if (rects.empty()) return;
  if (canvas_) {
    SDL_Surface* surface = SDL_GetWindowSurface(window_.get());
    for (SDL_Rect r : rects) SDL_BlitSurface(canvas_.get(), &r, surface, &r);
  }
  SDL_UpdateWindowSurfaceRects(window_.get(), rects.data(), static_cast<int>(rects.size()));
}

void Window::redraw() {
  drawn_ = false;
  draw_all();
}

void Window::resized() {
  Size now;
  SDL_GetWindowSize(window_.get(), &now.w, &now.h);
  const uint32_t flags = SDL_GetWindowFlags(window_.get());
  // A fullscreen or maximised window has the size it must have; the picture gets bars
  // instead. So does one the size of the whole display: that is what a size event left
  // over from fullscreen reports after the window has left it.
  if (!(flags & (SDL_WINDOW_FULLSCREEN | SDL_WINDOW_MAXIMIZED)) && now != display_size(window_.get())) {
    // Worked out from the request alone, so a window manager that clamps it or not
    // makes no difference: 4:3, and no bigger than the display's usable area.
    const Size snapped = fit_window(snap_to_aspect(windowed_size_, now), usable_size(window_.get()));
    if (snapped != now) SDL_SetWindowSize(window_.get(), snapped.w, snapped.h);
    windowed_size_ = snapped;
  }
  redraw();
}

void Window::toggle_fullscreen() {
  const bool was = fullscreen(window_.get());
  SDL_SetWindowFullscreen(window_.get(), was ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
  // Back in a window: the size it had before, whatever the fullscreen left behind.
  if (was) SDL_SetWindowSize(window_.get(), windowed_size_.w, windowed_size_.h);
  redraw();
}

WindowState Window::state() const {
  WindowState s;
  s.size = windowed_size_;
  s.fullscreen = fullscreen(window_.get());
  SDL_GetWindowPosition(window_.get(), &s.place.x, &s.place.y);
  return s;
}

GamePoint Window::game_point(WindowPoint point) const {
  return to_game(layout_.picture, window_size_, output_size_, point);
}

void Window::warp_to(int game_x, int game_y) {
  const WindowPoint point = to_window(layout_.picture, window_size_, output_size_, game_x, game_y);
  SDL_WarpMouseInWindow(window_.get(), point.x, point.y);
}

}  // namespace host::sdl
