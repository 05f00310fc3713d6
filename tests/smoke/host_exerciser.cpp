// host_exerciser SCREENSHOT_FOLDER [--pixel-perfect|--fit-pixel-perfect|--cga]: a stand-in
// game for the window smoke test. It puts sixteen colour bars on the screen (the bottom
// rows reversed, so a flipped or scaled screenshot shows) and reports on standard output
// what the host hands the machine:
//
//   key XX        each keyboard byte, in hex, as the game's keyboard interrupt gets it
//   mouse X Y B   the mouse driver's position and buttons, whenever they change
//
// The W key makes it set the mouse position to (300, 150), so the script can check that
// the host cursor follows. With --cga the machine has a CGA instead: mode 4, four bars
// of colours 0-3 in palette 0, and the P key swaps the palette through the BIOS
// ("palette N" on standard output). The closed window ends it with the host's exit
// status.

#include <cstdint>
#include <cstdio>
#include <string_view>

#include "host/sdl/sdl_host.h"
#include "session/session.h"
#include "pc/machine.h"

namespace {

constexpr uint8_t kWarpKey = 0x11;     // W
constexpr uint8_t kPaletteKey = 0x19;  // P
constexpr int kWarpX = 300, kWarpY = 150;

uint8_t bar_colour(int x, int y) {
  const int bar = x / 20;
  return static_cast<uint8_t>(y < 180 ? bar : 15 - bar);
}

void draw_bars(pc::Ega& ega) {
  for (int plane = 0; plane < 4; ++plane) {
    ega.set_map_mask(static_cast<uint8_t>(1 << plane));
    for (int y = 0; y < pc::Ega::kHeight; ++y) {
      for (int column = 0; column < static_cast<int>(pc::Ega::kBytesPerRow); ++column) {
        uint8_t byte = 0;
        for (int bit = 0; bit < 8; ++bit) {
          if ((bar_colour(column * 8 + bit, y) >> plane) & 1) byte = static_cast<uint8_t>(byte | (0x80 >> bit));
        }
        ega.write(static_cast<uint16_t>(y * static_cast<int>(pc::Ega::kBytesPerRow) + column), byte);
      }
    }
  }
  ega.set_map_mask(0x0F);
}

void draw_cga_bars(pc::Cga& cga) {
  for (int y = 0; y < pc::DisplayAdapter::kHeight; ++y) {
    for (int column = 0; column < static_cast<int>(pc::Cga::kBytesPerRow); ++column) {
      const int bar = column / 20;
      const int colour = y < 180 ? bar : 3 - bar;
      cga.write(static_cast<uint16_t>(pc::Cga::row_offset(y) + column), static_cast<uint8_t>(colour * 0x55));
    }
  }
}

void report_mouse(pc::MouseDriver& mouse, pc::MouseState& last) {
  const pc::MouseState now = mouse.read();
  if (now.x == last.x && now.y == last.y && now.buttons == last.buttons) return;
  std::printf("mouse %u %u %u\n", unsigned{now.x}, unsigned{now.y}, unsigned{now.buttons});
  std::fflush(stdout);
  last = now;
}

}  // namespace

int main(int argc, char** argv) {
  const std::string_view mode = argc == 3 ? argv[2] : "";
  if (argc < 2 || argc > 3 ||
      (argc == 3 && mode != "--pixel-perfect" && mode != "--fit-pixel-perfect" && mode != "--cga")) {
    std::fprintf(stderr, "usage: host_exerciser SCREENSHOT_FOLDER [--pixel-perfect|--fit-pixel-perfect|--cga]\n");
    return 2;
  }
  const bool cga = mode == "--cga";
  host::sdl::SdlOptions options;
  options.scale = mode == "--fit-pixel-perfect" ? 0 : 2;  // 2: a 640x480 window; 0: the host's own choice
  options.pixel_perfect = !mode.empty() && !cga;
  options.screenshot_folder = argv[1];
  const session::Session session;  // no game: nothing to lose on a close
  host::sdl::SdlHost host(options, session);
  pc::MachineConfig config;
  config.adapter = cga ? pc::Adapter::Cga : pc::Adapter::Ega;
  pc::Machine machine(config);
  machine.attach(host);
  machine.mouse().reset();

  bool warp = false;
  bool swap = false;
  machine.set_vector(pc::Machine::kKeyboardInterrupt, [&] {
    const uint8_t byte = machine.in(0x60);
    std::printf("key %02X\n", unsigned{byte});
    std::fflush(stdout);
    warp = warp || byte == kWarpKey;
    swap = swap || byte == kPaletteKey;
    machine.out(0x20, 0x20);
  });

  try {
    if (cga) {
      machine.set_video_mode(pc::Cga::kGraphicsMode);
      machine.set_cga_palette(0);
      draw_cga_bars(machine.cga());
    } else {
      machine.set_video_mode(0x0D);
      draw_bars(machine.ega());
    }
    pc::MouseState last{0xFFFF, 0xFFFF, 0xFFFF};
    for (;;) {
      machine.wait_vertical_retrace();
      if (warp) machine.mouse().set_position(kWarpX, kWarpY);
      warp = false;
      if (swap && cga) {
        const uint8_t palette = machine.cga().palette_number() ^ 1;
        machine.set_cga_palette(palette);
        std::printf("palette %u\n", unsigned{palette});
        std::fflush(stdout);
      }
      swap = false;
      report_mouse(machine.mouse(), last);
    }
  } catch (const pc::HostExit& exit) {
    std::printf("exit %d\n", exit.status);
    return exit.status;
  }
}
