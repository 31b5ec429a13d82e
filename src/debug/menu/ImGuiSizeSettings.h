/*
 * Supplies the measures and tints that the overlay reads while it scales, places and draws its
 * columns, grouped by kind of widget. OverlayDebugMenu derives its scale from the section values:
 * with these defaults, 2 * 300 + 3 * 10 = 630 units span the shorter side of the screen.
 */
#pragma once

#include <memory>

#include "engine/core/Color.h"
#include "engine/render/Sprite.h"

namespace Quillfen::DebugMenu::Implementation {

/// The sizes, in GUI units, and the colours of the debug overlay's layout.
struct ImGuiSizeSettings final : Engine::Asset {
  struct SectionSettings {
    void Describe(Engine::Fields& fields);

    float OuterGap = 10;
    // A stacked header counts this gap twice around its button: 30 + 2 * 15 = 60 units high.
    float InnerGap = 15;
    float WidgetsOffset = 15;
    // Must not be zero, since the overlay divides by it to find how many columns fit.
    float DefaultWidth = 300;
  };

  struct SeparatorSettings {
    void Describe(Engine::Fields& fields);

    float Height = 6;
    float ExtraGap = 10;
  };

  struct SliderSettings {
    void Describe(Engine::Fields& fields);

    float Height = 30;
    float ValueOffset = 15;
  };

  struct ButtonSettings {
    void Describe(Engine::Fields& fields);

    float Height = 30;
  };

  struct ProgressBarSettings {
    void Describe(Engine::Fields& fields);

    float VerticalTextOffset = 3;
    float LabelOffset = 10;
    Engine::Color ForegroundTintColor = Engine::Color::Clear();
    Engine::Color BackgroundTintColor = Engine::Color::Clear();
  };

  struct DropdownSettings {
    void Describe(Engine::Fields& fields);

    float Height = 30;
    float IconOffset = 20;
    std::shared_ptr<Engine::Sprite> Icon;
    Engine::Color ActiveColor{0.5f, 0.5f, 0.5f, 1};
  };

  void Describe(Engine::Fields& fields) override;

  SectionSettings Section;
  SeparatorSettings Separator;
  SliderSettings Slider;
  ButtonSettings Button;
  ProgressBarSettings ProgressBar;
  DropdownSettings Dropdown;
};

}  // namespace Quillfen::DebugMenu::Implementation
