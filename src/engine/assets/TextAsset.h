#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "engine/assets/Asset.h"

namespace Engine {

/// The bytes of a ".txt" file of the content.
struct TextAsset final : Asset {
  static std::shared_ptr<TextAsset> Load(const std::filesystem::path& file);

  std::string text;
};

}  // namespace Engine
