#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Vector2.h"

namespace Engine {

/// What the command line says.
struct HostOptions {
  /// The options that only a scripted run takes.
  struct Script {
    std::filesystem::path file;
    std::uint64_t seed = 1;
    bool isDevelopmentBuild = false;
    /// What the help says of the script's commands, after the options.
    std::string help;
  };

  static std::string_view Version();
  static std::filesystem::path ShippedContent();

  /// Answers an exit status when the program is to end here, having printed the help, the version or a complaint.
  std::optional<int> Parse(int argc, char** argv, Script* script = nullptr);

  std::filesystem::path dataFolder;
  std::filesystem::path contentFolder = ShippedContent();
  Vector2Int size{1280, 720};
};

}  // namespace Engine
