// pointer_bench: moves the X pointer over a window as a player's mouse would, for the
// window benchmarks.
//
//   pointer_bench move WINDOW SECONDS X0 Y0 X1 Y1
//       sweeps the pointer to and fro between two window points, one step every 8 ms
//       (a 125 Hz mouse), for SECONDS
//   pointer_bench latency WINDOW COUNT AX AY BX BY
//       COUNT times: rests the pointer on A, then moves it to B and reads the window's
//       pixels around B from the X server until they change (the game drew its pointer
//       there and the frame reached the screen); prints the median, the 90th centile and
//       the worst of those times in milliseconds

#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <thread>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

constexpr int kProbe = 24;  // the square under B that the game's pointer covers when it arrives

struct Points {
  int ax, ay, bx, by;
};

void warp(Display* d, Window w, int x, int y) {
  XWarpPointer(d, None, w, 0, 0, 0, 0, x, y);
  XSync(d, False);
}

std::vector<unsigned long> probe(Display* d, Window w, int x, int y) {
  std::vector<unsigned long> pixels;
  XImage* image = XGetImage(d, w, x, y, kProbe, kProbe, AllPlanes, ZPixmap);
  if (!image) return pixels;
  pixels.reserve(kProbe * kProbe);
  for (int j = 0; j < kProbe; ++j) {
    for (int i = 0; i < kProbe; ++i) pixels.push_back(XGetPixel(image, i, j));
  }
  XDestroyImage(image);
  return pixels;
}

int move(Display* d, Window w, double seconds, const Points& p) {
  const auto end = Clock::now() + std::chrono::duration<double>(seconds);
  const int steps = 60;  // half a second from one end to the other
  auto next = Clock::now();
  for (int i = 0; Clock::now() < end; ++i) {
    const int phase = i % (2 * steps);
    const int t = phase < steps ? phase : 2 * steps - phase;
    warp(d, w, p.ax + (p.bx - p.ax) * t / steps, p.ay + (p.by - p.ay) * t / steps);
    next += std::chrono::milliseconds(8);
    std::this_thread::sleep_until(next);
  }
  return 0;
}

int latency(Display* d, Window w, int count, const Points& p) {
  std::vector<double> ms;
  int missed = 0;
  for (int n = 0; n < count; ++n) {
    warp(d, w, p.ax, p.ay);
    std::this_thread::sleep_for(std::chrono::milliseconds(150));
    const auto before = probe(d, w, p.bx, p.by);
    if (before.empty()) {
      std::fprintf(stderr, "pointer_bench: cannot read the window's pixels\n");
      return 1;
    }
    // Staggered against the game's frames, so the moves land at every phase of a frame.
    std::this_thread::sleep_for(std::chrono::microseconds(1000 * (n % 17)));
    const auto start = Clock::now();
    warp(d, w, p.bx, p.by);
    bool seen = false;
    while (Clock::now() - start < std::chrono::milliseconds(500)) {
      if (probe(d, w, p.bx, p.by) != before) {
        seen = true;
        break;
      }
    }
    if (!seen) {
      ++missed;
      continue;
    }
    ms.push_back(std::chrono::duration<double, std::milli>(Clock::now() - start).count());
  }
  if (ms.empty()) {
    std::fprintf(stderr, "pointer_bench: the pointer was never seen to arrive\n");
    return 1;
  }
  std::sort(ms.begin(), ms.end());
  std::printf("%.1f %.1f %.1f %zu %d\n", ms[ms.size() / 2], ms[ms.size() * 9 / 10], ms.back(), ms.size(), missed);
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 8) {
    std::fprintf(stderr, "usage: pointer_bench move|latency WINDOW SECONDS|COUNT X0 Y0 X1 Y1\n");
    return 2;
  }
  const std::string mode = argv[1];
  Display* d = XOpenDisplay(nullptr);
  if (!d) {
    std::fprintf(stderr, "pointer_bench: cannot open the display\n");
    return 1;
  }
  const Window w = std::strtoul(argv[2], nullptr, 0);
  const Points p{std::atoi(argv[4]), std::atoi(argv[5]), std::atoi(argv[6]), std::atoi(argv[7])};
  int status = 2;
  if (mode == "move") status = move(d, w, std::atof(argv[3]), p);
  if (mode == "latency") status = latency(d, w, std::atoi(argv[3]), p);
  XCloseDisplay(d);
  return status;
}
