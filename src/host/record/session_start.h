#pragma once
// What a session starts from on this computer, for a recording's header, and what a
// replay starts from: the recording read and checked, the machine as it was recorded,
// and its saved games put back on the drives.

#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "host/record/replay.h"
#include "host/record/session_file.h"
#include "pc/machine.h"

namespace host::record {

// The header of a session of `program` on a machine made from `config`: its build, its
// machine and the checksum of every file of the data folder the game could open.
Header describe_session(std::string_view program, const pc::MachineConfig& config);

// The recording at `path`, to play in `program` on a machine made from `config`:
// nullopt with the reason in `error` when it is no recording, or one made by another
// build or with other data files. Otherwise `config` is now the machine as it was
// recorded (its drives, mouse and clock at the start).
std::optional<Replay> open_replay(const std::filesystem::path& path, std::string_view program,
                                  pc::MachineConfig& config, std::string& error);

// Every file on the drive folders that the game could open (a plain DOS name, at most
// 4 MiB). `warning` names any that had to be left out.
std::vector<SavedFile> saved_files(std::span<const std::filesystem::path> drives, std::string& warning);

// Writes `saves` into the drive folders, which must hold no files yet. The error when
// it cannot; empty when done.
std::string restore_saved_files(std::span<const SavedFile> saves, std::span<const std::filesystem::path> drives);

}  // namespace host::record
