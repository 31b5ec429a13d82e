#pragma once

#include "battle/BattleFwd.h"

namespace Common::AssetProvider::API {
class IAssetProvider;
}

namespace Feature::Gameplay {

namespace Configs {
struct CharacterDescription;
}

/// Orders the outline, the hit flash and the ice of a fighter whose assets are loaded, so that the loading screen waits
/// for them and none is missing from the first frame that shows it.
void PrepareCharacterPictures(const Configs::CharacterDescription& description,
                              const Common::AssetProvider::API::IAssetProvider& assets);

}  // namespace Feature::Gameplay
