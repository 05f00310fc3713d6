// The floor under any program that shows a picture in an SDL window at 60 Hz on this
// machine: a bare window, drawn by the processor as the game's is, that each frame
// looks at its events once, writes RECTS squares of SIDE pixels and hands them to the
// display, then sleeps until the next frame. It prints its own CPU, the user + system
// time of all its threads (schedstat, in ns), as a share of one core.
//
// usage: window_floor SECONDS RECTS SIDE
#include <SDL.h>

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

namespace {

uint64_t cpu_ns() {
  uint64_t total = 0;
  for (const auto& task : std::filesystem::directory_iterator("/proc/self/task")) {
    std::ifstream stat(task.path() / "schedstat");
    uint64_t ns = 0;
    if (stat >> ns) total += ns;
  }
  return total;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 4) {
    std::fprintf(stderr, "usage: window_floor SECONDS RECTS SIDE\n");
    return 2;
  }
  const int seconds = std::atoi(argv[1]);
  const int count = std::atoi(argv[2]);
  const int side = std::atoi(argv[3]);
  // As the game: no renderer, the window's own pixels.
  SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_GAMECONTROLLER) != 0) {
    std::fprintf(stderr, "window_floor: %s\n", SDL_GetError());
    return 1;
  }
  SDL_Window* window = SDL_CreateWindow("window floor", 0, 0, 1280, 960, 0);
  SDL_Surface* surface = window ? SDL_GetWindowSurface(window) : nullptr;
  if (!surface || surface->format->BytesPerPixel != 4) {
    std::fprintf(stderr, "window_floor: no 32-bit window surface: %s\n", SDL_GetError());
    return 1;
  }
  std::vector<SDL_Rect> rects;
  for (int i = 0; i < count; ++i) rects.push_back({(i * 97) % (1280 - side), (i * 71) % (960 - side), side, side});
  constexpr auto kFrame = std::chrono::microseconds(16'667);
  constexpr int kSettleFrames = 60;  // the window is mapped and drawn once before counting
  auto next = std::chrono::steady_clock::now();
  uint64_t start_cpu = 0;
  auto start = next;
  for (int frame = 0; frame < kSettleFrames + seconds * 60; ++frame) {
    if (frame == kSettleFrames) {
      start_cpu = cpu_ns();
      start = std::chrono::steady_clock::now();
    }
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
    }
    for (const SDL_Rect& r : rects) {
      for (int y = r.y; y < r.y + r.h; ++y) {
        auto* row = reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(surface->pixels) + y * surface->pitch);
        for (int x = r.x; x < r.x + r.w; ++x) row[x] = static_cast<uint32_t>(frame * 0x010203 + x);
      }
    }
    if (!rects.empty()) SDL_UpdateWindowSurfaceRects(window, rects.data(), static_cast<int>(rects.size()));
    next += kFrame;
    std::this_thread::sleep_until(next);
  }
  const double wall_ns = std::chrono::duration<double, std::nano>(std::chrono::steady_clock::now() - start).count();
  std::printf("%.4f\n", 100.0 * static_cast<double>(cpu_ns() - start_cpu) / wall_ns);
  SDL_DestroyWindow(window);
  SDL_Quit();
  return 0;
}
