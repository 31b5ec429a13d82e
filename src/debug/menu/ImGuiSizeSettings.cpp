/*
 * Lists the size and colour settings for Engine::Fields, pairing each member with a name. Each
 * group describes its own members, and the outer Describe names the groups. The names are separate
 * strings, so renaming a member leaves the name of its entry as it was.
 */
#include "debug/menu/ImGuiSizeSettings.h"

#include "engine/assets/Fields.h"

namespace Quillfen::DebugMenu::Implementation {

void ImGuiSizeSettings::SectionSettings::Describe(Engine::Fields& fields) {
  fields("OuterGap", OuterGap);
  fields("InnerGap", InnerGap);
  fields("WidgetsOffset", WidgetsOffset);
  fields("DefaultWidth", DefaultWidth);
  // Comes after the fields it tests, so that it judges the values they hold by then. An outer gap
  // of 0 passes; a default width of 0 does not.
  fields.Check(DefaultWidth > 0 && OuterGap >= 0, "a column needs a width");
}

void ImGuiSizeSettings::SeparatorSettings::Describe(Engine::Fields& fields) {
  fields("Height", Height);
  fields("ExtraGap", ExtraGap);
}

void ImGuiSizeSettings::SliderSettings::Describe(Engine::Fields& fields) {
  fields("Height", Height);
  fields("ValueOffset", ValueOffset);
}

void ImGuiSizeSettings::ButtonSettings::Describe(Engine::Fields& fields) { fields("Height", Height); }

void ImGuiSizeSettings::ProgressBarSettings::Describe(Engine::Fields& fields) {
  fields("VerticalTextOffset", VerticalTextOffset);
  fields("LabelOffset", LabelOffset);
  fields("ForegroundTintColor", ForegroundTintColor);
  fields("BackgroundTintColor", BackgroundTintColor);
}

void ImGuiSizeSettings::DropdownSettings::Describe(Engine::Fields& fields) {
  fields("Height", Height);
  fields("IconOffset", IconOffset);
  fields("Icon", Icon);
  fields("ActiveColor", ActiveColor);
}

// A new group needs a line here as well as a Describe of its own.
void ImGuiSizeSettings::Describe(Engine::Fields& fields) {
  fields("Section", Section);
  fields("Separator", Separator);
  fields("Slider", Slider);
  fields("Button", Button);
  fields("ProgressBar", ProgressBar);
  fields("Dropdown", Dropdown);
}

}  // namespace Quillfen::DebugMenu::Implementation
