#pragma once
// The virtual PC: the parts of DOS, the BIOS, the mouse driver, the keyboard and
// the EGA or CGA that the game talks to. Game code sees only this; a Host drives it.

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string_view>
#include <ostream>
#include <vector>

#include "pc/adapter_description.h"
#include "pc/cga.h"
#include "pc/dos.h"
#include "pc/ega.h"
#include "pc/keyboard.h"
#include "pc/mouse.h"

namespace pc {

class Host;

struct MachineConfig {
  Adapter adapter = Adapter::Ega;
  int floppies = 2;                                 // diskette drives in the equipment word
  bool mouse = true;                                // a mouse driver and mouse are present
  std::vector<std::filesystem::path> drives;        // host folder of A:, B:, ...
  std::filesystem::path data_folder;                // installed game files
  std::ostream* console = nullptr;                  // DOS standard output
  uint32_t ticks_at_start = 0;                      // BIOS tick count when the clock starts
};

// Raised by DOS function 4Ch.
struct Terminated {
  int status;
};

class Machine {
 public:
  static constexpr uint8_t kKeyboardInterrupt = 0x09;
  using InterruptHandler = std::function<void()>;

  explicit Machine(const MachineConfig& config);

  void attach(Host& host) { host_ = &host; }
  // Hears all the input and time hosts hand the machine from now on (a recording).
  void set_input_tap(InputTap* tap);

  // The display adapter as a host reads it, and as the game's back-end for it drives
  // it (only the adapter the machine has; asking for another is a fault).
  const DisplayAdapter& display() const { return *display_; }
  Adapter adapter() const { return adapter_; }
  Ega& ega();
  Cga& cga();
  Keyboard& keyboard() { return keyboard_; }
  MouseDriver& mouse() { return mouse_; }
  Dos& dos() { return dos_; }

  // BIOS.
  uint16_t equipment_word() const { return equipment_; }    // interrupt 11h
  void set_video_mode(uint8_t mode);                         // interrupt 10h, function 0
  void set_cga_palette(uint8_t palette);                     // interrupt 10h, function 0Bh, BH = 1
  uint8_t video_mode() const { return video_mode_; }
  uint32_t tick_count() const;                               // timer ticks at 0040:006Ch
  // The timer ticks once more than the elapsed time says: between two retraces the
  // clock stands still, but a real PC's timer goes on ticking through a long loop.
  void tick_during_loop() { ++ticks_during_loops_; }

  // DOS.
  void print_string(std::string_view text);                  // function 09h
  [[noreturn]] void terminate(int status);                   // function 4Ch
  InterruptHandler get_vector(uint8_t interrupt) const;      // function 35h
  void set_vector(uint8_t interrupt, InterruptHandler handler);  // function 25h

  // Ports of the keyboard and the interrupt controller.
  uint8_t in(uint16_t port) const;
  void out(uint16_t port, uint8_t value);

  // Waits for the next vertical retrace: the only way game code lets time pass.
  // The next key event that arrived raises its keyboard interrupts here.
  void wait_vertical_retrace();

  // Host side: the clock in microseconds since the machine started.
  void set_elapsed_us(uint64_t us);
  uint64_t elapsed_us() const { return elapsed_us_; }
  uint64_t retraces() const { return retraces_; }

 private:
  void deliver_keyboard_interrupt();

  Adapter adapter_;
  std::unique_ptr<DisplayAdapter> display_;
  Ega* ega_ = nullptr;  // display_, when it is an EGA
  Cga* cga_ = nullptr;  // display_, when it is a CGA
  Keyboard keyboard_;
  MouseDriver mouse_;
  Dos dos_;
  Host* host_ = nullptr;
  InputTap* tap_ = nullptr;
  std::ostream* console_;
  uint16_t equipment_;
  uint8_t video_mode_ = 0x03;
  uint32_t ticks_at_start_;
  uint32_t ticks_during_loops_ = 0;
  uint64_t elapsed_us_ = 0;
  uint64_t retraces_ = 0;
  std::vector<InterruptHandler> vectors_;
};

}  // namespace pc
