/*
 * Recolours three groups of images and texts, and a list of gradients, from one set of rarity
 * colours. The overload that takes a rarity looks its colours up and passes them to the other,
 * which paints the gradients itself and sends the groups through ApplyColor. Empty references in
 * the lists are skipped.
 */
#include "workshop/widgets/RarityColorApplier.h"

#include "engine/assets/Fields.h"

namespace Feature::Inventory::UI {

using namespace Engine;

void RarityColorApplier::ThingsToColor::Describe(Fields& fields) {
  fields("Images", Images);
  fields("Texts", Texts);
}

void RarityColorApplier::Describe(Fields& fields) {
  fields("_gradients", _gradients);
  fields("_mainColor", _mainColor);
  fields("_glowColor", _glowColor);
  fields("_detailsColor", _detailsColor);
}

void RarityColorApplier::ApplyColors(const InventoryConfigService& configService, InventoryItemRarity rarity) {
  // A rarity without data changes nothing, so the previous colours stay.
  if (const InventoryRarityDescription* description = configService.FindRarityData(rarity)) {
    ApplyColors(description->Colors);
  }
}

void RarityColorApplier::ApplyColors(const InventoryRarityColors& colors) {
  // The alpha comes from the corner as it is now: a half transparent corner takes the new red,
  // green and blue and stays half transparent, so a fade set up in the gradient survives a change
  // of rarity.
  const auto recolor = [](Color32 corner, Color color) { return Color32::From(color.WithAlpha(corner.ToColor().a)); };
  for (const auto& gradient : _gradients) {
    if (!gradient) continue;
    gradient->SetTopLeftColor(recolor(gradient->TopLeftColor(), colors.GradientTop));
    gradient->SetTopRightColor(recolor(gradient->TopRightColor(), colors.GradientTop));
    gradient->SetBottomLeftColor(recolor(gradient->BottomLeftColor(), colors.GradientBottom));
    gradient->SetBottomRightColor(recolor(gradient->BottomRightColor(), colors.GradientBottom));
  }
  ApplyColor(_mainColor, colors.Main);
  ApplyColor(_glowColor, colors.Glow);
  ApplyColor(_detailsColor, colors.Details);
}

void RarityColorApplier::ApplyColor(const ThingsToColor& group, Color color) {
  const auto recolor = [color](const auto& graphics) {
    for (const auto& graphic : graphics) {
      if (graphic) graphic->SetColor(color.WithAlpha(graphic->Alpha()));
    }
  };
  recolor(group.Images);
  recolor(group.Texts);
}

}  // namespace Feature::Inventory::UI
