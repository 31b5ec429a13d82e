/*
 * Declares the recolouring of a widget by rarity. ApplyColors sets the gradients and all three
 * groups, while a custom setter replaces the colour of one group and leaves the gradients alone.
 */
#pragma once

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/ui/UIGradient.h"
#include "workshop/inventory/InventoryConfigService.h"

namespace Feature::Inventory::UI {

/// Gives gradients, images and labels the colours of a rarity. Each keeps its own alpha.
class RarityColorApplier final : public Engine::Component {
 public:
  void ApplyColors(const InventoryConfigService& configService, InventoryItemRarity rarity);
  void ApplyColors(const InventoryRarityColors& colors);
  // Call the custom setters after ApplyColors, which paints the same groups and would overwrite
  // them.
  void ApplyCustomMainColor(Engine::Color color) { ApplyColor(_mainColor, color); }
  void ApplyCustomGlowColor(Engine::Color color) { ApplyColor(_glowColor, color); }
  void ApplyCustomDetailsColor(Engine::Color color) { ApplyColor(_detailsColor, color); }

  void Describe(Engine::Fields& fields) override;

 private:
  struct ThingsToColor {
    void Describe(Engine::Fields& fields);

    std::vector<Engine::Ref<Engine::Image>> Images;
    std::vector<Engine::Ref<Engine::Text>> Texts;
  };

  static void ApplyColor(const ThingsToColor& group, Engine::Color color);

  std::vector<Engine::Ref<QuillfenModules::UIGoodies::UIGradient>> _gradients;
  ThingsToColor _mainColor;
  ThingsToColor _glowColor;
  ThingsToColor _detailsColor;
};

}  // namespace Feature::Inventory::UI
