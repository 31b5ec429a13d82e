#pragma once

#include <string>
#include <vector>

namespace Engine::Browser {

/// Opens an http or https page in the player's browser; any other address is refused in the engine's log. A run without
/// a window only takes note.
void Open(const std::string& url);
const std::vector<std::string>& OpenedPages();

}  // namespace Engine::Browser
