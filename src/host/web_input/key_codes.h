#pragma once
// The browser names a physical key by its KeyboardEvent.code ("KeyA", "ArrowUp",
// "NumpadSubtract"): where it sits, whatever the keyboard layout prints on it. Each
// name stands for one USB usage ID, the name the shared key table knows keys by.

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace host::web_input {

// The USB usage ID of a KeyboardEvent.code; nullopt for names of no key we know.
std::optional<int> usb_usage(std::string_view code);

// Every name usb_usage knows, with its usage ID.
std::vector<std::pair<std::string, int>> known_codes();

}  // namespace host::web_input
