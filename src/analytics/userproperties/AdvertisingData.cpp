/*
 * Turns the device's advertising info into an id with a permission flag, treating a standard
 * exception from the lookup like limited tracking.
 */
#include "analytics/userproperties/AdvertisingData.h"

#include "platform/Device.h"

namespace Quillfen::UserProperties {

AdvertisingData GoogleAdvertisingIdentifierManager::GetAdvertisingData() {
  try {
    const Platform::AdvertisingIdInfo info = Platform::Device::Current().GetAdvertisingIdInfo();
    return info.isLimitAdTrackingEnabled ? AdvertisingData() : AdvertisingData{info.id, true};
  } catch (const std::exception&) {
    return {};
  }
}

}  // namespace Quillfen::UserProperties
