#include "host/sdl/sdl_window.h"

#include <algorithm>
#include <array>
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

Rect display_bounds(SDL_Window* window) {
  SDL_Rect bounds{0, 0, 0, 0};
  SDL_GetDisplayBounds(display_of(window), &bounds);
  return {bounds.x, bounds.y, bounds.w, bounds.h};
}

Size display_size(SDL_Window* window) {
  const Rect bounds = display_bounds(window);
  return {bounds.w, bounds.h};
}

// Beyond any display: no limit on what a fullscreen window may cover.
constexpr int kNoLimit = 1 << 15;

bool fullscreen(SDL_Window* window) { return (SDL_GetWindowFlags(window) & SDL_WINDOW_FULLSCREEN) != 0; }

bool empty(const Rect& r) { return r.w <= 0 || r.h <= 0; }

bool overlap(const Rect& a, const Rect& b) {
  return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
}

uint32_t map_rgb(const SDL_PixelFormat* format, uint32_t rgb) {
  return SDL_MapRGB(format, static_cast<uint8_t>(rgb >> 16), static_cast<uint8_t>(rgb >> 8), static_cast<uint8_t>(rgb));
}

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
  const Rect display = display_bounds(nullptr);
  const bool kept = settings.place && window::on_display(*settings.place, windowed_size_, display);
  windowed_place_ = kept ? *settings.place : window::centred(display, windowed_size_);
  uint32_t flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
  Rect made{windowed_place_.x, windowed_place_.y, windowed_size_.w, windowed_size_.h};
  if (settings.fullscreen) {
    flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    made = display;  // so that it covers the display even with no window manager to make it
  }
  window_.reset(SDL_CreateWindow(settings.title.c_str(), made.x, made.y, made.w, made.h, flags));
  if (!window_) fail("cannot open a window");
  SDL_SetWindowMinimumSize(window_.get(), kAspectWidth, kAspectHeight);
  if (!settings.fullscreen) limit_size();
  // Drawn by the processor: a software OpenGL under a display without a graphics card
  // would cost a whole core scaling the picture each frame. No renderer is made.
  if (!SDL_GetWindowSurface(window_.get())) fail("cannot draw into the window");
}

void Window::limit_size() {
  const Size largest = fit_window({1 << 16, 1 << 16}, usable_size(window_.get()));
  SDL_SetWindowMaximumSize(window_.get(), largest.w, largest.h);
}

window::Borders Window::borders() const {
  window::Borders b;
  if (SDL_GetWindowBordersSize(window_.get(), &b.top, &b.left, &b.bottom, &b.right) != 0) return {};
  return b;
}

window::WindowPlace Window::frame_place() const {
  window::WindowPlace client;
  SDL_GetWindowPosition(window_.get(), &client.x, &client.y);
  return frame_corner(client, borders());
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

void Window::show(std::span<const uint32_t> palette) {
  // The new picture is the one to draw from now on, drawn or not; the other buffer
  // keeps the last one drawn until it is read into again.
  drawn_picture_ = 1 - drawn_picture_;
  SDL_Surface* surface = target();
  if (!surface) {
    drawn_ = false;
    return;
  }
  map_colours(palette, surface);
  if (!drawn_) {
    draw_all();
    return;
  }
  const std::vector<Rect> areas = window::changed_areas(next_picture(), picture());
  if (areas.empty()) return;  // nothing to present
  if (SDL_MUSTLOCK(surface)) SDL_LockSurface(surface);
  window::PixelBuffer buffer{static_cast<uint32_t*>(surface->pixels), surface->pitch, output_size_};
  std::vector<SDL_Rect> rects;
  bool under_badge = false;
  for (const Rect& area : areas) {
    const Rect r = scaler_.draw(picture(), colours_, area, buffer);
    if (r.w > 0 && r.h > 0) rects.push_back({r.x, r.y, r.w, r.h});
    under_badge = under_badge || (!empty(badge_area_) && overlap(r, badge_area_));
  }
  if (under_badge) {
    // Part of the badge is new picture now, the rest still blended: all of it from the
    // picture again, then the badge over that.
    const Rect r = lift_badge(buffer);
    lay_badge(surface, buffer);
    if (!empty(r)) rects.push_back({r.x, r.y, r.w, r.h});
  }
  if (SDL_MUSTLOCK(surface)) SDL_UnlockSurface(surface);
  hand_over(rects);
}

void Window::draw_all() {
  SDL_Surface* surface = target();
  if (!surface) return;
  if (SDL_MUSTLOCK(surface)) SDL_LockSurface(surface);
  window::PixelBuffer buffer{static_cast<uint32_t*>(surface->pixels), surface->pitch, output_size_};
  scaler_.draw_all(picture(), colours_, SDL_MapRGB(surface->format, 0, 0, 0), buffer);
  lay_badge(surface, buffer);
  if (SDL_MUSTLOCK(surface)) SDL_UnlockSurface(surface);
  drawn_ = true;
  const SDL_Rect all{0, 0, output_size_.w, output_size_.h};
  hand_over(std::span(&all, 1));
}

void Window::hand_over(std::span<const SDL_Rect> rects) {
  if (rects.empty()) return;
  ++hand_overs_;
  if (canvas_) {
    SDL_Surface* surface = SDL_GetWindowSurface(window_.get());
    for (SDL_Rect r : rects) SDL_BlitSurface(canvas_.get(), &r, surface, &r);
  }
  SDL_UpdateWindowSurfaceRects(window_.get(), rects.data(), static_cast<int>(rects.size()));
}

void Window::lay_badge(const SDL_Surface* surface, window::PixelBuffer& buffer) {
  badge_area_ = {};
  if (!badge_.shown()) return;
  const window::BadgeColours colours{map_rgb(surface->format, window::kBadgeBoxRgb),
                                     map_rgb(surface->format, window::kBadgeInkRgb)};
  badge_area_ = window::draw_badge(badge_, layout_.picture, colours, buffer);
}

Rect Window::lift_badge(window::PixelBuffer& buffer) {
  const Rect area = badge_area_;
  badge_area_ = {};
  if (empty(area)) return {};
  return scaler_.draw(picture(), colours_, window::game_area_under(layout_.picture, area), buffer);
}

void Window::set_badge(const window::Badge& badge) {
  if (badge == badge_) return;
  badge_ = badge;
  SDL_Surface* surface = target();
  if (!surface) return;
  if (!drawn_) {
    draw_all();  // the window changed under it: all of it again, badge and all
    return;
  }
  if (SDL_MUSTLOCK(surface)) SDL_LockSurface(surface);
  window::PixelBuffer buffer{static_cast<uint32_t*>(surface->pixels), surface->pitch, output_size_};
  const Rect old = lift_badge(buffer);
  lay_badge(surface, buffer);
  if (SDL_MUSTLOCK(surface)) SDL_UnlockSurface(surface);
  std::array<SDL_Rect, 2> rects{};
  std::size_t count = 0;
  for (const Rect& r : {old, badge_area_}) {
    if (!empty(r)) rects[count++] = {r.x, r.y, r.w, r.h};
  }
  hand_over(std::span(rects.data(), count));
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
  if (fullscreen(window_.get())) {
    leave_fullscreen();
  } else {
    enter_fullscreen();
  }
  redraw();
}

void Window::enter_fullscreen() {
  windowed_place_ = frame_place();
  // The window manager keeps a window within its maximum size, fullscreen too.
  SDL_SetWindowMaximumSize(window_.get(), kNoLimit, kNoLimit);
  if (borders().none()) {
    // Unframed, perhaps with no window manager to make it fullscreen: it covers the
    // display itself first, or it would stay at its size with the picture cut off.
    const Rect display = display_bounds(window_.get());
    SDL_SetWindowPosition(window_.get(), display.x, display.y);
    SDL_SetWindowSize(window_.get(), display.w, display.h);
  }
  SDL_SetWindowFullscreen(window_.get(), SDL_WINDOW_FULLSCREEN_DESKTOP);
}

void Window::leave_fullscreen() {
  SDL_SetWindowFullscreen(window_.get(), 0);
  // Back in the window it was, whatever the fullscreen left behind.
  SDL_SetWindowSize(window_.get(), windowed_size_.w, windowed_size_.h);
  const window::WindowPlace client = window::client_corner(windowed_place_, borders());
  SDL_SetWindowPosition(window_.get(), client.x, client.y);
  limit_size();
}

WindowState Window::state() const {
  WindowState s;
  s.size = windowed_size_;
  s.fullscreen = fullscreen(window_.get());
  s.place = s.fullscreen ? windowed_place_ : frame_place();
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
