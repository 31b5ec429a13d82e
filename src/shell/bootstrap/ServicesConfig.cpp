#include "shell/bootstrap/ServicesConfig.h"

#include "engine/assets/Fields.h"

namespace Feature::Bootstrap {

void ServicesConfig::Describe(Engine::Fields& fields) {
  fields("MusicManager", MusicManager).Required();
  fields("FeedbackListener", FeedbackListener).Required();
  fields("InventoryConfig", InventoryConfig).Required();
  fields("ChatGptConfig", ChatGptConfig).Required();
  fields("DialogFeatureConfig", DialogFeatureConfig).Required();
}

}  // namespace Feature::Bootstrap
