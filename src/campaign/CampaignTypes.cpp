#include "campaign/CampaignTypes.h"

#include "campaign/composer/GameplayPayloadComposerConfig.h"
#include "campaign/composer/ItemsResolverConfig.h"
#include "campaign/missions/CampaignConfig.h"
#include "dialogs/DialogTypes.h"
#include "engine/assets/TypeRegistry.h"

namespace Cogspire {

void RegisterCampaignTypes(Engine::TypeRegistry& types) {
  RegisterDialogTypes(types);
  types.Add<Feature::Missions::MissionsManagerConfig>();
  types.Add<Feature::Missions::CampaignConfig>();
  types.Add<Feature::Missions::CampaignChapterConfig>();
  types.Add<Feature::Composer::ItemsResolverConfig>();
  types.Add<Feature::Composer::AbilitiesResolverConfig>();
  types.Add<Feature::Composer::AIModulesResolverConfig>();
  types.Add<Feature::Composer::GameplayPayloadComposerConfig>();
}

}  // namespace Cogspire
