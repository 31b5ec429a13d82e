#pragma once

#include <filesystem>
#include <memory>

#include "engine/assets/Asset.h"

namespace Engine {

/// A WAV file.
class AudioClip final : public Asset {
 public:
  /// Throws when the file is no WAV file.
  static std::shared_ptr<Asset> Load(const std::filesystem::path& file);

  float Seconds() const { return _seconds; }

 private:
  friend class AudioSystem;

  float _seconds = 0;
  /// In the device's format; null without a device.
  std::shared_ptr<void> _samples;
};

}  // namespace Engine
