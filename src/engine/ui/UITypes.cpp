/*
 * Registers the concrete user interface components with a type registry; shared bases such as
 * UIElement and LayoutElement are left out. A new component needs its own line in the list and a
 * header that defines it. RectTransform, CanvasGroup and RectMask have no include of their own
 * here and arrive through the other headers.
 */
#include "engine/ui/UITypes.h"

#include "engine/assets/TypeRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Layout.h"
#include "engine/ui/RendererView.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/TouchGuard.h"

namespace Engine {

void RegisterUITypes(TypeRegistry& types) {
  types.Add<RectTransform>();
  types.Add<Canvas>();
  types.Add<CanvasGroup>();
  types.Add<RectMask>();
  types.Add<EventSystem>();
  types.Add<Image>();
  types.Add<Text>();
  types.Add<RendererView>();
  types.Add<HorizontalLayoutGroup>();
  types.Add<VerticalLayoutGroup>();
  types.Add<TextFitter>();
  types.Add<Button>();
  types.Add<Slider>();
  types.Add<ScrollView>();
  types.Add<Dropdown>();
  types.Add<InputField>();
  types.Add<TouchGuard>();
}

}  // namespace Engine
