#pragma once

#include <memory>
#include <vector>

#include "battle/BattleFwd.h"
#include "engine/assets/Asset.h"
#include "engine/core/Color.h"
#include "engine/scene/Transform.h"

namespace Engine {
class HingeJoint2D;
}

namespace Feature::Gameplay {

/// The build and the pictures of a fighter, limb by limb.
struct CharacterSkin final : Engine::Asset {
  struct LimbData {
    void Describe(Engine::Fields& fields);

    Engine::Vector2 RootLocalPosition;
    Engine::Vector2 JointAnchor;
    Engine::Vector2 JointConnectedAnchor;
    Engine::Vector2 SpriteLocalPosition;
    std::shared_ptr<Engine::Sprite> Sprite;
    Engine::Color SpriteColor;
    int SpriteOrderInLayer = 0;
  };

  void Describe(Engine::Fields& fields) override;

  std::vector<LimbData> Limbs;
};

/// A tool that writes a skin onto a rig. The shipped fighters are variants of the rig's template instead.
class CharacterSkinApplier final : public Engine::Component {
 public:
  void ApplySkinData();
  void ApplySkinData(const CharacterSkin& skin);

  void Describe(Engine::Fields& fields) override;

 private:
  /// Any of these may be absent.
  struct LimbLinks {
    void Describe(Engine::Fields& fields);
    void Apply(const CharacterSkin::LimbData& data) const;

    Engine::Ref<Engine::Transform> RootTransform;
    Engine::Ref<Engine::HingeJoint2D> Joint;
    Engine::Ref<Engine::Transform> SpriteTransform;
    Engine::Ref<Engine::SpriteRenderer> SpriteRenderer;
  };

  std::vector<LimbLinks> _limbs;
  std::shared_ptr<CharacterSkin> _skin;
};

}  // namespace Feature::Gameplay
