#pragma once

#include <optional>
#include <string>

#include "engine/scene/Runtime.h"

namespace Platform {

enum class DeviceKind { Unknown, Handheld, Console, Desktop };

struct AdvertisingIdInfo {
  std::string id;
  bool isLimitAdTrackingEnabled = false;
};

/// What the device says about itself. The defaults are those of the desktop that the game runs on.
struct Device final : Engine::System {
  static Device& Current() { return Engine::Runtime::Get<Device>(); }

  /// Throws on a device without the advertising service, as every desktop is.
  AdvertisingIdInfo GetAdvertisingIdInfo() const { return advertisingIdInfo.value(); }

  std::string productName = "Cogspire";
  /// The code of a player on Linux.
  int platformCode = 13;
  DeviceKind kind = DeviceKind::Desktop;
  std::optional<AdvertisingIdInfo> advertisingIdInfo;
};

}  // namespace Platform
