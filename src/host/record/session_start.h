#pragma once
// What a session starts from on this computer, for a recording's header, and the
// saved games of a recording put back on the drives for its replay.

#include <filesystem>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "host/record/session_file.h"
#include "pc/machine.h"

namespace host::record {

// The header of a session of `program` on a machine made from `config`: its build, its
// machine and the checksum of every file of the data folder the game could open.
Header describe_session(std::string_view program, const pc::MachineConfig& config);

// Every file on the drive folders that the game could open (a plain DOS name, at most
// 4 MiB). `warning` names any that had to be left out.
std::vector<SavedFile> saved_files(std::span<const std::filesystem::path> drives, std::string& warning);

// Writes `saves` into the drive folders, which must hold no files yet. The error when
// it cannot; empty when done.
std::string restore_saved_files(std::span<const SavedFile> saves, std::span<const std::filesystem::path> drives);

}  // namespace host::record
