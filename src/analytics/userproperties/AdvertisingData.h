#pragma once

#include <string>

namespace Quillfen::UserProperties {

struct AdvertisingData {
  std::string AdvertisingId;
  bool IsTrackingAllowed = false;
};

namespace GoogleAdvertisingIdentifierManager {
/// The empty value when tracking is limited or the device has no such service.
AdvertisingData GetAdvertisingData();
}  // namespace GoogleAdvertisingIdentifierManager

}  // namespace Quillfen::UserProperties
