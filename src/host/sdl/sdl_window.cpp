#include "host/sdl/sdl_window.h"

#include <algorithm>
#include <string>


namespace host::sdl {

namespace {

[[noreturn]] void fail(const std::string& what) { throw WindowError(what + ": " + SDL_GetError()); }

int display_of(SDL_Window* window) {
  const int display = window ? SDL_GetWindowDisplayIndex(window) : 0;
  return display < 0 ? 0 : display;
}

// The part of the display that windows may use (without panels and docks).
Size desktop_size(SDL_Window* window) {
  SDL_Rect usable{0, 0, 1024, 768};
  SDL_GetDisplayUsableBounds(display_of(window), &usable);
  return {usable.w, usable.h};
}

Size display_size(SDL_Window* window) {
  SDL_Rect bounds{0, 0, 0, 0};
  SDL_GetDisplayBounds(display_of(window), &bounds);
  return {bounds.w, bounds.h};
}


}  // namespace

Window::Window(const WindowSettings& settings) : pixel_perfect_(settings.pixel_perfect) {
  open(settings);
  update_layout();
  const uint32_t black = 0;
  show(Picture{}, std::span(&black, 1));  // black until the game's first picture
}

void Window::open(const WindowSettings& settings) {
  const int scale = settings.scale > 0 ? settings.scale : fitting_scale(desktop_size(nullptr));
  uint32_t flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
  if (settings.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
  windowed_size_ = {kAspectWidth * scale, kAspectHeight * scale};
  window_.reset(SDL_CreateWindow("Gaffer", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, windowed_size_.w,
                                 windowed_size_.h, flags));
  if (!window_) fail("cannot open a window");
  SDL_SetWindowMinimumSize(window_.get(), kAspectWidth, kAspectHeight);

  // No vsync: the host keeps its own 60 Hz and must not block in the present.
  renderer_.reset(SDL_CreateRenderer(window_.get(), -1, SDL_RENDERER_TARGETTEXTURE));
  if (!renderer_) renderer_.reset(SDL_CreateRenderer(window_.get(), -1, 0));
  if (!renderer_) fail("cannot draw into the window");
  SDL_RendererInfo info{};
  if (SDL_GetRendererInfo(renderer_.get(), &info) == 0 && info.max_texture_width > 0) {
    max_texture_side_ = std::min(info.max_texture_width, info.max_texture_height);
  }
  targets_ = SDL_RenderTargetSupported(renderer_.get()) == SDL_TRUE;

  picture_.reset(SDL_CreateTexture(renderer_.get(), SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING,
                                   kGameWidth, kGameHeight));
  if (!picture_) fail("cannot make the picture texture");
  SDL_SetTextureScaleMode(picture_.get(), SDL_ScaleModeNearest);
}

void Window::update_layout() {
  SDL_GetWindowSize(window_.get(), &window_size_.w, &window_size_.h);
  if (SDL_GetRendererOutputSize(renderer_.get(), &output_size_.w, &output_size_.h) != 0) output_size_ = window_size_;
  const Layout before = layout_;
  layout_ = lay_out(output_size_, pixel_perfect_, max_texture_side_);
  if (!enlarged_ || layout_.x_factor != before.x_factor || layout_.y_factor != before.y_factor) {
    make_enlarged_texture();
  }
}

void Window::make_enlarged_texture() {
  enlarged_.reset();
  if (!targets_) return;  // then the picture is scaled straight to the window, nearest neighbour
  enlarged_.reset(SDL_CreateTexture(renderer_.get(), SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET,
                                    kGameWidth * layout_.x_factor, kGameHeight * layout_.y_factor));
  if (!enlarged_) return;
  // Pixel perfect: the texture is already the size it is shown at, so filtering would change nothing.
  SDL_SetTextureScaleMode(enlarged_.get(), pixel_perfect_ ? SDL_ScaleModeNearest : SDL_ScaleModeLinear);
}

void Window::show(const Picture& picture, std::span<const uint32_t> palette) {
  std::array<uint32_t, 256> argb{};
  for (std::size_t i = 0; i < palette.size() && i < argb.size(); ++i) argb[i] = 0xFF000000u | palette[i];
  void* pixels = nullptr;
  int pitch = 0;
  if (SDL_LockTexture(picture_.get(), nullptr, &pixels, &pitch) != 0) return;
  for (int y = 0; y < kGameHeight; ++y) {
    auto* row = reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(pixels) + y * pitch);
    const uint8_t* source = &picture[static_cast<std::size_t>(y * kGameWidth)];
    for (int x = 0; x < kGameWidth; ++x) row[x] = argb[source[x]];
  }
  SDL_UnlockTexture(picture_.get());
  draw();
}

void Window::redraw() { draw(); }

void Window::draw() {
  SDL_Renderer* r = renderer_.get();
  SDL_Texture* shown = picture_.get();
  if (enlarged_) {
    // Redone on every draw, so a renderer that dropped its target contents recovers.
    SDL_SetRenderTarget(r, enlarged_.get());
    SDL_RenderCopy(r, picture_.get(), nullptr, nullptr);
    SDL_SetRenderTarget(r, nullptr);
    shown = enlarged_.get();
  }
  SDL_SetRenderDrawColor(r, 0, 0, 0, 255);
  SDL_RenderClear(r);
  const SDL_Rect where{layout_.picture.x, layout_.picture.y, layout_.picture.w, layout_.picture.h};
  SDL_RenderCopy(r, shown, nullptr, &where);
  SDL_RenderPresent(r);
}

void Window::resized() {
  Size now;
  SDL_GetWindowSize(window_.get(), &now.w, &now.h);
  const uint32_t flags = SDL_GetWindowFlags(window_.get());
  // A fullscreen or maximised window has the size it must have; the picture gets bars
  // instead. So does one the size of the whole display: that is what a size event left
  // over from fullscreen reports after the window has left it.
  if (!(flags & (SDL_WINDOW_FULLSCREEN | SDL_WINDOW_MAXIMIZED)) && now != display_size(window_.get())) {
    const Size snapped = snap_to_aspect(windowed_size_, now);
    if (snapped != now) SDL_SetWindowSize(window_.get(), snapped.w, snapped.h);
    windowed_size_ = snapped;
  }
  update_layout();
  draw();
}

void Window::toggle_fullscreen() {
  const bool fullscreen = SDL_GetWindowFlags(window_.get()) & SDL_WINDOW_FULLSCREEN;
  SDL_SetWindowFullscreen(window_.get(), fullscreen ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
  // Back in a window: the size it had before, whatever the fullscreen left behind.
  if (fullscreen) SDL_SetWindowSize(window_.get(), windowed_size_.w, windowed_size_.h);
  update_layout();
  draw();
}

GamePoint Window::game_point(WindowPoint point) const {
  return to_game(layout_.picture, window_size_, output_size_, point);
}

void Window::warp_to(int game_x, int game_y) {
  const WindowPoint point = to_window(layout_.picture, window_size_, output_size_, game_x, game_y);
  SDL_WarpMouseInWindow(window_.get(), point.x, point.y);
}

}  // namespace host::sdl
