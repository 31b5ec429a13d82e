#pragma once

#include "battle/BattleFwd.h"

namespace Engine {
class Camera;
class SceneObject;
struct Matrix;
}  // namespace Engine

namespace Common::AssetProvider::API {
class IAssetProvider;
}

namespace Feature::Gameplay {

namespace Configs {
struct CharacterDescription;
}

/// How the camera shows the fighters: screen pixels to a unit of the world, and how much more when it zooms in. None
/// for a battle without a camera.
struct FighterView {
  float pixelsPerUnit = 0;
  float magnification = 1;
};

/// Orders the outline, the hit flash and the ice of a fighter whose assets are loaded, and its weapons as they are, so
/// that the loading screen waits for them and none is missing from the first frame that shows it.
void PrepareCharacterPictures(const Configs::CharacterDescription& description,
                              const Common::AssetProvider::API::IAssetProvider& assets, const FighterView& view);

/// Orders the pictures of what a fighter's brain pops up in its canvas, as the world's view shows them.
void PrepareBrainPictures(const Configs::CharacterDescription& description,
                          const Common::AssetProvider::API::IAssetProvider& assets, const Engine::Matrix& view,
                          float magnification);

/// Orders the pictures of every template that is loaded for the world, of the battle's scene and of its HUD, at each
/// size that their particles, tweens and clips and the camera's zoom take them through, so that nothing that appears,
/// pops in or grows in the fight waits for its picture. `hudView` is the view that the HUD's canvas is drawn through.
void PrepareBattlePictures(const Engine::Camera& camera, float magnification, const Engine::SceneObject& scene,
                           const Engine::SceneObject& hud, const Engine::Matrix& hudView);

}  // namespace Feature::Gameplay
