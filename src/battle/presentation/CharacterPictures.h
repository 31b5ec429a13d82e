#pragma once

#include "battle/BattleFwd.h"

namespace Engine {
class Camera;
}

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

/// Orders the particles of every template that is loaded, at each size that they pass through as the camera shows them,
/// so that an effect that first appears in the fight has its pictures ready.
void PrepareParticlePictures(const Engine::Camera& camera);

}  // namespace Feature::Gameplay
