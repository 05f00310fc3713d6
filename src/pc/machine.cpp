#include "pc/machine.h"

#include <algorithm>
#include <iostream>
#include <stdexcept>

#include "pc/host.h"

namespace pc {

namespace {

// Equipment word bit 0: diskette drives installed; bits 6-7: their number minus one.
uint16_t make_equipment_word(int floppies) {
  if (floppies <= 0) return 0;
  const int extra = std::min(floppies, 4) - 1;
  return static_cast<uint16_t>(0x0001 | (extra << 6));
}

constexpr uint64_t kTimerHz = 1193182;  // the timer's input clock
constexpr uint64_t kTimerDivisor = 65536;
constexpr uint32_t kTicksPerDay = 0x1800B0;

}  // namespace

Machine::Machine(const MachineConfig& config)
    : adapter_(config.adapter),
      display_(describe(config.adapter).make()),
      mouse_(config.mouse),
      dos_(config.drives, config.data_folder, 0),
      console_(config.console ? config.console : &std::cout),
      equipment_(make_equipment_word(config.floppies)),
      ticks_at_start_(config.ticks_at_start),
      vectors_(256) {
  ega_ = dynamic_cast<Ega*>(display_.get());
  cga_ = dynamic_cast<Cga*>(display_.get());
  // The machine's own keyboard handler just swallows the byte.
  vectors_[kKeyboardInterrupt] = [this] { out(0x20, 0x20); };
  dos_.set_change_listener([this] {
    if (host_) host_->drive_changed(*this);
  });
}

Ega& Machine::ega() {
  if (!ega_) throw std::logic_error("the machine has no EGA");
  return *ega_;
}

Cga& Machine::cga() {
  if (!cga_) throw std::logic_error("the machine has no CGA");
  return *cga_;
}

void Machine::set_video_mode(uint8_t mode) {
  video_mode_ = mode;
  if (cga_ && mode == Cga::kGraphicsMode) cga_->reset_for_graphics_mode();
  if (host_) host_->video_mode_changed(*this, mode);
}

void Machine::set_cga_palette(uint8_t palette) { cga().bios_select_palette(palette); }

uint32_t Machine::tick_count() const {
  const uint64_t ticks = elapsed_us_ * kTimerHz / kTimerDivisor / 1'000'000;
  return static_cast<uint32_t>((ticks_at_start_ + ticks_during_loops_ + ticks) % kTicksPerDay);
}

void Machine::print_string(std::string_view text) {
  // DOS stops at the "$" that ends the string.
  *console_ << text.substr(0, text.find('$')) << std::flush;
}

void Machine::terminate(int status) { throw Terminated{status}; }

Machine::InterruptHandler Machine::get_vector(uint8_t interrupt) const { return vectors_[interrupt]; }

void Machine::set_vector(uint8_t interrupt, InterruptHandler handler) { vectors_[interrupt] = std::move(handler); }

uint8_t Machine::in(uint16_t port) const {
  switch (port) {
    case 0x60: return keyboard_.data_port();
    case 0x61: return keyboard_.control_port();
    default: return 0xFF;
  }
}

void Machine::out(uint16_t port, uint8_t value) {
  switch (port) {
    case 0x61: keyboard_.write_control(value); break;
    case 0x20: break;  // end of interrupt: the interrupt controller has nothing else to do
    default: break;
  }
}

void Machine::deliver_keyboard_interrupt() {
  // One key event per retrace, so that code which looks at the last byte once a
  // frame sees every press and release in order however fast they came; the rest
  // wait their turn. A prefix byte and the code it prefixes come together, as the
  // keyboard sends them a millisecond apart.
  while (const auto byte = keyboard_.take_byte()) {
    keyboard_.latch(*byte);
    if (vectors_[kKeyboardInterrupt]) vectors_[kKeyboardInterrupt]();
    if (*byte != Keyboard::kExtendedPrefix) break;
  }
}

void Machine::wait_vertical_retrace() {
  ++retraces_;
  if (host_) host_->retrace(*this);
  deliver_keyboard_interrupt();
}

void Machine::set_input_tap(InputTap* tap) {
  tap_ = tap;
  keyboard_.set_tap(tap);
  mouse_.set_tap(tap);
}

void Machine::set_elapsed_us(uint64_t us) {
  if (tap_ && us > elapsed_us_) tap_->clock_moved(us);
  elapsed_us_ = std::max(elapsed_us_, us);
  keyboard_.advance(elapsed_us_);
}

}  // namespace pc
