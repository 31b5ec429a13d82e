#pragma once

#include <memory>
#include <set>
#include <vector>

#include "battle/BattleFwd.h"
#include "battle/presentation/PreparesPictures.h"
#include "engine/scene/Component.h"

namespace Engine {
class Image;
}

namespace Feature::Gameplay {

enum class EffectIcon { Hijacked, Tagged };

/// Shows the most important of a living fighter's statuses above it.
class CharacterEffectIcon final : public Engine::Component, public IPreparesPictures {
 public:
  void ShowIcon(EffectIcon icon);
  void HideIcon(EffectIcon icon);

  void Describe(Engine::Fields& fields) override;
  /// Each icon that it may show.
  void PreparePictures(const Engine::Matrix& worldToScreen, float magnification) override;

 private:
  struct IconSprite {
    void Describe(Engine::Fields& fields);

    EffectIcon Icon = EffectIcon::Hijacked;
    std::shared_ptr<Engine::Sprite> Sprite;
  };

  void OnPhysicsStep() override;

  void Refresh();

  Engine::Ref<Character> _character;
  Engine::Ref<Engine::Image> _image;
  /// The most important first.
  std::vector<IconSprite> _sprites;

  bool _cantShow = false;
  std::set<EffectIcon> _iconsToShow;
};

}  // namespace Feature::Gameplay
