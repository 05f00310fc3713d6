#pragma once
// The rules a host follows in handing physical keys and mouse buttons to the virtual
// PC, whatever the events come from: keys named by USB usage ID go through the key
// table, a release goes only after its press, and a click shorter than a frame still
// reaches the game.

#include <bitset>

#include "host/common/key_table.h"
#include "host/common/viewport.h"
#include "pc/keyboard.h"
#include "pc/mouse.h"

namespace host {

class InputRouter {
 public:
  // A key went down or up. The host drops its own repeats before they come here: the
  // virtual keyboard makes its own, at the PC's rate.
  void key(int usb_usage, bool down, pc::Keyboard& keyboard);
  // Mouse button `index` (0 left, 1 right, 2 middle) went down or up at `point`. A
  // press off the picture (on the bars around it) is not the game's.
  void button(int index, bool down, GamePoint point, pc::MouseDriver& mouse);

  // Called at each retrace, after the game has looked at the last frame's input: lets
  // through the button releases held back so that a quick click is not missed.
  void new_frame(pc::MouseDriver& mouse);
  // The host lost the keyboard or the mouse: nothing it sent may stay held, since the
  // releases will not come.
  void release_buttons(pc::MouseDriver& mouse);
  void release_keys(pc::Keyboard& keyboard);

 private:
  std::bitset<kLastUsage + 1> keys_sent_;  // keys whose press went to the game
  std::bitset<3> buttons_sent_;            // likewise for the mouse buttons
  std::bitset<3> pressed_this_frame_;      // went down since the game last looked
  std::bitset<3> held_back_;               // came up again in that same frame
};

}  // namespace host
