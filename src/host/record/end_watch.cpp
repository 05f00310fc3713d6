/*
 * Passes calls on to a host through one helper, which notes a HostExit thrown by them and throws
 * it on, so the session still ends.
 */
#include "host/record/end_watch.h"

namespace host::record {

template <typename Call>
void EndWatch::watch(Call call) {
  try {
    call();
  } catch (const pc::HostExit&) {
    ended_by_host_ = true;
    throw;
  }
}

void EndWatch::retrace(pc::Machine& machine) {
  watch([&] { host_.retrace(machine); });
}

void EndWatch::video_mode_changed(pc::Machine& machine, uint8_t mode) {
  watch([&] { host_.video_mode_changed(machine, mode); });
}

void EndWatch::drive_changed(pc::Machine& machine) {
  watch([&] { host_.drive_changed(machine); });
}

}  // namespace host::record
