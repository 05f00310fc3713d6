// The virtual PC: EGA write modes and functions, the keyboard's repeat, the mouse
// driver's ranges and the DOS file layer's names, handles and errors.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "pc/dos.h"
#include "pc/ega.h"
#include "pc/keyboard.h"
#include "pc/machine.h"
#include "pc/mouse.h"

namespace {

// The steps build on each other: registers, latches and plane bytes carry over from one access to
// the next, so reordering them changes the expected values.
TEST(Ega, MapMaskSelectsPlanesAndFunctionsCombineWithLatches) {
  pc::Ega ega;
  ega.set_map_mask(0x05);  // planes 0 and 2
  ega.write(0x1234, 0xF0);
  EXPECT_EQ(ega.plane(0)[0x1234], 0xF0);
  EXPECT_EQ(ega.plane(1)[0x1234], 0x00);
  EXPECT_EQ(ega.plane(2)[0x1234], 0xF0);

  ega.set_map_mask(0x0F);
  // Read for its side effect: the functions set below combine the written byte with the latches,
  // not with memory directly.
  ega.read(0x1234);  // latches: F0 00 F0 00
  ega.set_data_rotate(0x08);  // AND
  // Each plane gets 3Ch AND its latch: F0h gives 30h, 00h stays 00h.
  ega.write(0x1234, 0x3C);
  EXPECT_EQ(ega.plane(0)[0x1234], 0x30);
  EXPECT_EQ(ega.plane(1)[0x1234], 0x00);
  // The latches still hold F0 00 F0 00 from before the AND. Without this second read the OR would
  // give F1h in plane 0 instead of 31h.
  ega.read(0x1234);
  ega.set_data_rotate(0x10);  // OR
  ega.write(0x1234, 0x01);
  EXPECT_EQ(ega.plane(0)[0x1234], 0x31);
  EXPECT_EQ(ega.plane(3)[0x1234], 0x01);
}

// Each plane gets its own pair of bytes, such as 33h and 20h in plane 2, so a copy that mixed up
// planes would show.
TEST(Ega, WriteModeOneCopiesAllPlanesThroughTheLatches) {
  pc::Ega ega;
  for (int p = 0; p < 4; ++p) {
    ega.set_map_mask(static_cast<uint8_t>(1 << p));
    ega.write(0x4000, static_cast<uint8_t>(0x11 * (p + 1)));
    ega.write(0x4001, static_cast<uint8_t>(0x80 >> p));
  }
  // The loop leaves only plane 3 enabled, so the mask must be opened again before the copies. It
  // also had to run in write mode 0, since mode 1 stores the latches and ignores the value
  // written.
  ega.set_map_mask(0x0F);
  ega.set_write_mode(1);
  ega.move_run(0x4000, 0x1000, 2);  // the fast path
  ega.move_run(0x4000, 0xFFFF, 2);  // wraps at 64 KiB: byte by byte
  for (int p = 0; p < 4; ++p) {
    EXPECT_EQ(ega.plane(p)[0x1000], 0x11 * (p + 1)) << p;
    EXPECT_EQ(ega.plane(p)[0x1001], 0x80 >> p) << p;
    EXPECT_EQ(ega.plane(p)[0xFFFF], 0x11 * (p + 1)) << p;
    EXPECT_EQ(ega.plane(p)[0x0000], 0x80 >> p) << p;
  }
}

TEST(Ega, DecodeBuildsColoursFromTheFourPlanesMostSignificantBitLeft) {
  pc::Ega ega;
  ega.set_map_mask(0x09);  // colour 9: planes 0 and 3
  // Row 5, byte 2 of a 40-byte row. Bit 7 is the leftmost of the byte's eight pixels, so x is 2 *
  // 8 = 16, and its neighbour at 17 stays 0.
  ega.write(0x6000 + 40 * 5 + 2, 0x80);
  std::array<uint8_t, 64000> pixels{};
  ega.decode(0x6000, pixels);
  EXPECT_EQ(pixels[5 * 320 + 16], 9);
  EXPECT_EQ(pixels[5 * 320 + 17], 0);
  EXPECT_EQ(ega.pixel(0x6000, 16, 5), 9);
  ega.set_start_high(0x60);
  EXPECT_EQ(ega.start_address(), 0x6000);
}

// The time given to advance is absolute, not a step: the key goes down at 0, and 499'999 is one
// microsecond before the first repeat is due.
TEST(Keyboard, ExtendedKeysSendAPrefixAndHeldKeysRepeatAfterTheDelay) {
  pc::Keyboard kb;
  kb.press(0x48, true);
  EXPECT_EQ(kb.take_byte(), 0xE0);
  EXPECT_EQ(kb.take_byte(), 0x48);
  EXPECT_EQ(kb.take_byte(), std::nullopt);
  kb.advance(499'999);
  EXPECT_EQ(kb.take_byte(), std::nullopt);
  kb.advance(500'000 + pc::Keyboard::kRepeatPeriodUs);  // the first repeat and one more
  // Repeats of an extended key carry the E0h prefix too, so only the 48h bytes are counted.
  int makes = 0;
  while (const auto b = kb.take_byte()) makes += *b == 0x48;
  EXPECT_EQ(makes, 2);
  // The break code is the make code with bit 7 set: 48h becomes C8h, again after the prefix.
  // Release also ends the repeat, however far the clock then moves.
  kb.release(0x48, true);
  EXPECT_EQ(kb.take_byte(), 0xE0);
  EXPECT_EQ(kb.take_byte(), 0xC8);
  kb.advance(5'000'000);
  EXPECT_EQ(kb.take_byte(), std::nullopt);
}

// What a keyboard holds for the machine: every byte up to its buffer's size, none past
// it; and a held key's repeats over a clock that jumps by years come at once, counted.
TEST(Keyboard, AFloodOfKeysOrAClockThatJumpsFillsItsBufferAndNoMore) {
  // Empties the keyboard as it counts. The loop ends on an empty optional, so a byte of value zero
  // would still count.
  const auto drain = [](pc::Keyboard& kb) {
    std::size_t n = 0;
    while (kb.take_byte()) ++n;
    return n;
  };
  pc::Keyboard presses;
  for (std::size_t i = 0; i < 3 * pc::Keyboard::kMostPending; ++i) presses.press(0x1E, false);
  EXPECT_EQ(drain(presses), pc::Keyboard::kMostPending);
  presses.press(0x1E, false);  // room again once taken
  EXPECT_EQ(drain(presses), 1u);

  struct Case {
    uint64_t jump_to;
    std::size_t bytes;  // the make code and its repeats, E0h-prefixed
  };
  const uint64_t period = pc::Keyboard::kRepeatPeriodUs;
  // First case: one repeat at the delay and nine more a period apart make 10, plus the first
  // press, at two bytes each: 22. The others owe far more than the buffer holds.
  const Case cases[] = {
      {pc::Keyboard::kRepeatDelayUs + 9 * period, 2 * (1 + 10)},
      {1'000'000'000'000'000ULL, pc::Keyboard::kMostPending},
      {UINT64_MAX, pc::Keyboard::kMostPending},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.jump_to);
    pc::Keyboard kb;
    kb.press(0x48, true);
    kb.advance(c.jump_to);
    EXPECT_EQ(drain(kb), c.bytes);
    kb.advance(c.jump_to);  // nothing more is due at the same time
    EXPECT_EQ(drain(kb), 0u);
  }
}

TEST(Mouse, ResetReportsPresenceAndRangesClampEveryPosition) {
  pc::MouseDriver absent(false);
  EXPECT_EQ(absent.reset(), 0);
  pc::MouseDriver mouse(true);
  EXPECT_EQ(mouse.reset(), 0xFFFF);
  mouse.set_horizontal_range(0, 308);
  mouse.set_vertical_range(0, 183);
  mouse.host_move(400, -5);
  EXPECT_EQ(mouse.read().x, 308);
  EXPECT_EQ(mouse.read().y, 0);
  // Discards any warp already pending, so the next check sees only what set_position causes.
  mouse.take_warp();
  mouse.set_position(308, 0);  // no change: the host cursor must not be warped
  EXPECT_FALSE(mouse.take_warp());
  mouse.set_position(10, 20);
  const auto warp = mouse.take_warp();
  ASSERT_TRUE(warp);
  EXPECT_EQ(warp->x, 10);
  // Buttons are reported as a bit mask: button 1 sets bit 1, value 2.
  mouse.host_button(1, true);
  EXPECT_EQ(mouse.read().buttons, 2);
}

// Gives each test its own folder, named by process and test so that parallel runs don't collide,
// and cleared first in case an earlier run left one. The temporary stream closes at the end of its
// statement, so FONT.EGA is fully written before a test opens it.
class DosTest : public ::testing::Test {
 protected:
  void SetUp() override {
    root_ = std::filesystem::temp_directory_path() / ("gaffer-dos-" + std::to_string(::getpid()) + "-" +
                                                      ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::remove_all(root_);
    std::filesystem::create_directories(root_ / "data");
    std::ofstream(root_ / "data" / "FONT.EGA") << "glyphs";
  }
  void TearDown() override { std::filesystem::remove_all(root_); }
  std::filesystem::path root_;
};

// Covers both length limits (eight and three), an empty base name, a second dot and path
// separators.
TEST(DosNames, OnlyPlainEightThreeNamesReachTheHost) {
  struct Case {
    const char* name;
    bool plain;
  } cases[] = {{"GAME.DAT", true}, {"SOCCER", true}, {"ABCDEFGH.XYZ", true}, {"ABCDEFGHI.DAT", false},
               {"../X", false},    {"A/B", false},   {".DAT", false},         {"A.B.C", false},
               {"", false},        {"GAME.DATA", false}};
  for (const auto& c : cases) EXPECT_EQ(pc::is_plain_dos_name(c.name), c.plain) << c.name;
}

TEST_F(DosTest, FilesLiveOnTheirDriveAndMissingReadsFallBackToTheDataFolder) {
  pc::Dos dos({root_ / "A", root_ / "B"}, root_ / "data");
  EXPECT_EQ(dos.open("GAME.DAT", 0).error, pc::dos_error::kFileNotFound);
  EXPECT_EQ(dos.open("..\\GAME.DAT", 0).error, pc::dos_error::kPathNotFound);

  const auto font = dos.open("FONT.EGA", 0);
  ASSERT_TRUE(font.ok());
  std::array<uint8_t, 16> buf{};
  // Seeking to the end returns the file's length, the six bytes of "glyphs", but leaves the
  // position there, so the read needs the seek back to the start. That read then returns 6 for a
  // 16-byte buffer, without an error.
  EXPECT_EQ(dos.seek(static_cast<uint16_t>(font.value), 0, pc::SeekFrom::End).value, 6u);
  dos.seek(static_cast<uint16_t>(font.value), 0, pc::SeekFrom::Start);
  EXPECT_EQ(dos.read(static_cast<uint16_t>(font.value), buf).value, 6u);
  EXPECT_TRUE(dos.close(static_cast<uint16_t>(font.value)).ok());
  EXPECT_EQ(dos.close(static_cast<uint16_t>(font.value)).error, pc::dos_error::kInvalidHandle);
  EXPECT_EQ(dos.open("FONT.EGA", 2).error, pc::dos_error::kFileNotFound);  // the data folder is read only

  const auto made = dos.create("GAME.DAT");
  ASSERT_TRUE(made.ok());
  const uint8_t bytes[] = {1, 2, 3};
  EXPECT_EQ(dos.write(static_cast<uint16_t>(made.value), bytes).value, 3u);
  dos.close(static_cast<uint16_t>(made.value));
  EXPECT_TRUE(std::filesystem::exists(root_ / "A" / "GAME.DAT"));

  dos.select_disk(1);
  EXPECT_EQ(dos.current_drive(), 1);
  // GAME.DAT was created on drive A and is not in the data folder, so drive B finds it in neither
  // place; the A: prefix reaches it without changing the current drive.
  EXPECT_EQ(dos.open("GAME.DAT", 0).error, pc::dos_error::kFileNotFound);
  EXPECT_TRUE(dos.open("A:GAME.DAT", 0).ok());
  EXPECT_TRUE(dos.open("\\FONT.EGA", 0).ok());
  dos.select_disk(7);  // no such drive: stays
  EXPECT_EQ(dos.current_drive(), 1);
}

TEST_F(DosTest, AnInjectedWriteFaultStopsPartWay) {
  pc::Dos dos({root_ / "A"}, {});
  const auto h = static_cast<uint16_t>(dos.create("GAME.DAT").value);
  dos.fail_writes_after(4);
  const uint8_t bytes[6] = {1, 2, 3, 4, 5, 6};
  // A failed write reports both its error and the bytes that got through: four of the six, which
  // stay in the file.
  const auto r = dos.write(h, bytes);
  EXPECT_EQ(r.error, pc::dos_error::kWriteFault);
  EXPECT_EQ(r.value, 4u);
  dos.close(h);
  EXPECT_EQ(std::filesystem::file_size(root_ / "A" / "GAME.DAT"), 4u);
}

// Bit 0 of the equipment word says whether there is a floppy drive; bits 6 and 7 hold the number
// of drives less one, so two drives read as 1.
TEST(Machine, EquipmentWordTickCountAndKeyboardInterrupt) {
  std::ostringstream console;
  pc::MachineConfig config;
  config.floppies = 1;
  config.console = &console;
  pc::Machine one(config);
  EXPECT_EQ(one.equipment_word() & 1, 1);
  EXPECT_EQ((one.equipment_word() >> 6) & 3, 0);
  config.floppies = 2;
  EXPECT_EQ((pc::Machine(config).equipment_word() >> 6) & 3, 1);
  config.floppies = 0;
  EXPECT_EQ(pc::Machine(config).equipment_word() & 1, 0);

  one.set_elapsed_us(10'000'000);
  // Ten seconds make 182.065 ticks, cut to whole ones.
  EXPECT_EQ(one.tick_count(), 182u);  // 18.2065 ticks a second

  std::vector<uint8_t> seen;
  // The handler takes its byte from port 60h, as a game's would, so the vector shows the order of
  // delivery.
  one.set_vector(pc::Machine::kKeyboardInterrupt, [&] { seen.push_back(one.in(0x60)); });
  // Events that came together arrive one a retrace, in order; a prefix comes with its code.
  one.keyboard().press(0x39, false);
  one.keyboard().release(0x39, false);
  one.keyboard().press(0x48, true);
  one.wait_vertical_retrace();
  EXPECT_EQ(seen, (std::vector<uint8_t>{0x39}));
  one.wait_vertical_retrace();
  EXPECT_EQ(seen, (std::vector<uint8_t>{0x39, 0xB9}));
  one.wait_vertical_retrace();
  one.wait_vertical_retrace();
  EXPECT_EQ(seen, (std::vector<uint8_t>{0x39, 0xB9, 0xE0, 0x48}));

  one.print_string("Hello$ignored");
  EXPECT_EQ(console.str(), "Hello");
  // terminate leaves by exception instead of returning, so it comes last.
  EXPECT_THROW(one.terminate(3), pc::Terminated);
}

}  // namespace
