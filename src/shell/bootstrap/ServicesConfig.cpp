#include "shell/bootstrap/ServicesConfig.h"

#include "engine/assets/Fields.h"

namespace Feature::Bootstrap {

void ServicesConfig::Describe(Engine::Fields& fields) {
  fields("MusicManager", MusicManager).Required();
  fields("FeedbackListener", FeedbackListener).Required();
  fields("InventoryConfig", InventoryConfig).Required();
}

}  // namespace Feature::Bootstrap
