/*
 * Stands between machine and host: the machine's calls go on to the host, while the input tap
 * turns what the host hands over into events stamped with the current retrace. Events gather in
 * pending_ until a later retrace shows that their chunk is over, and the chunk then goes to the
 * sink as one record. The header and saved files are written first, and finish must come last,
 * since it adds the closing chunk and the end mark.
 */
#include "host/record/recorder.h"

#include <cerrno>
#include <cstring>

namespace host::record {

std::unique_ptr<FileSink> FileSink::create(const std::filesystem::path& path, std::string& error) {
  std::FILE* file = std::fopen(path.c_str(), "wb");
  if (!file) {
    error = "cannot write the recording " + path.string() + ": " + std::strerror(errno);
    return nullptr;
  }
  return std::unique_ptr<FileSink>(new FileSink(file));
}

FileSink::~FileSink() {
  if (std::fclose(file_) != 0 && error_.empty()) error_ = std::strerror(errno);
}

bool FileSink::write(std::span<const uint8_t> bytes) {
  // The first error sticks: later writes are refused, so nothing lands after a gap and its message
  // is kept.
  if (!error_.empty()) return false;
  if (std::fwrite(bytes.data(), 1, bytes.size(), file_) != bytes.size() || std::fflush(file_) != 0) {
    error_ = std::strerror(errno);
    return false;
  }
  return true;
}

Recorder::Recorder(pc::Host& host, pc::Machine& machine, Sink& sink, const Header& header,
                   std::span<const SavedFile> saves)
    : Recorder(host, nullptr, machine, sink, header, saves) {}

// own_watch_ is declared before front_ and watch_, so it exists by the time they bind to it.
Recorder::Recorder(pc::Host& host, const EndWatch* watch, pc::Machine& machine, Sink& sink, const Header& header,
                   std::span<const SavedFile> saves)
    : host_(host),
      own_watch_(watch ? std::nullopt : std::optional<EndWatch>(std::in_place, host)),
      front_(watch ? host : static_cast<pc::Host&>(*own_watch_)),
      watch_(watch ? *watch : *own_watch_),
      machine_(machine),
      sink_(sink),
      chunk_first_(machine.retraces()) {
  const std::string text = encode_header(header, saves.size());
  write(std::span(reinterpret_cast<const uint8_t*>(text.data()), text.size()));
  for (const SavedFile& file : saves) write(encode_saved_file(file));
  clock_ = chunk_clock_ = machine.elapsed_us();
  machine.attach(*this);
  machine.set_input_tap(this);
}

Recorder::~Recorder() {
  machine_.set_input_tap(nullptr);
  machine_.attach(host_);
}

void Recorder::retrace(pc::Machine& machine) {
  // The retraces before this one are over, whether or not the host handed anything over in them.
  write_whole_chunk(machine.retraces());
  front_.retrace(machine);
}

void Recorder::write(std::span<const uint8_t> bytes) {
  if (!failed_ && !sink_.write(bytes)) failed_ = true;
}

// Were a chunk 70 retraces, retrace 70 would write 0 to 69 and start the next at 70. The new
// chunk's clock base is the last clock recorded before it.
void Recorder::write_whole_chunk(uint64_t retrace) {
  if (finished_ || retrace < chunk_first_ + kChunkRetraces) return;
  write(encode_chunk(chunk_first_, retrace - 1, pending_, chunk_clock_));
  pending_.clear();
  chunk_first_ = retrace;
  chunk_clock_ = clock_;
}

void Recorder::add(Event event) {
  if (finished_) return;
  event.retrace = machine_.retraces();
  // A chunk is whole once its retraces are over: a retrace or an event of a later one says so.
  write_whole_chunk(event.retrace);
  // Set after the old chunk is written, or the new chunk would take this step as its base and lose
  // it.
  if (event.kind == Event::Kind::Clock) clock_ = event.clock_us;
  pending_.push_back(event);
}

void Recorder::clock_moved(uint64_t elapsed_us) { add({.kind = Event::Kind::Clock, .clock_us = elapsed_us}); }

void Recorder::key(uint8_t code, bool extended, bool down) {
  add({.kind = Event::Kind::Key, .code = code, .extended = extended, .down = down});
}

void Recorder::mouse_moved(int x, int y) { add({.kind = Event::Kind::Move, .x = x, .y = y}); }

void Recorder::mouse_button(int index, bool down) {
  add({.kind = Event::Kind::Button, .code = static_cast<uint8_t>(index), .down = down});
}

void Recorder::finish(int status) {
  if (finished_) return;
  finished_ = true;
  // The end mark must name the same last retrace as the closing chunk, or the reader takes it for
  // damage.
  const uint64_t last = std::max(machine_.retraces(), chunk_first_);
  write(encode_chunk(chunk_first_, last, pending_, chunk_clock_));
  write(encode_end({last, watch_.ended_by_host(), status}));
  pending_.clear();
}

std::vector<uint8_t> Recorder::closed_copy(std::span<const uint8_t> written) const {
  std::vector<uint8_t> copy(written.begin(), written.end());
  if (finished_) return copy;
  const uint64_t last = std::max(machine_.retraces(), chunk_first_);
  const auto chunk = encode_chunk(chunk_first_, last, pending_, chunk_clock_);
  // Marked as ended by the host with status 0. Only the copy is closed; pending_ stays, so
  // recording goes on.
  const auto end = encode_end({last, true, 0});
  copy.insert(copy.end(), chunk.begin(), chunk.end());
  copy.insert(copy.end(), end.begin(), end.end());
  return copy;
}

}  // namespace host::record
