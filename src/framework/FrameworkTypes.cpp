/*
 * Registers the framework's components and logger settings, together with the platform's types, so
 * that a caller needs one call for both. The engine's own user interface components are not among
 * them and have their separate RegisterUITypes. A new framework component needs a line here and a
 * header that defines it.
 */
#include "framework/FrameworkTypes.h"

#include "engine/assets/TypeRegistry.h"
#include "framework/backbutton/BackButtonHandlers.h"
#include "framework/logging/LoggerSettings.h"
#include "framework/popups/BasePopup.h"
#include "framework/safearea/SafeAreaContainer.h"
#include "framework/ui/AnimatedNumber.h"
#include "framework/ui/ButtonFeedbacks.h"
#include "framework/ui/RaycastTarget.h"
#include "framework/ui/RectTransformScaler.h"
#include "framework/ui/UIAttentionMarks.h"
#include "framework/ui/UIGradient.h"
#include "framework/ui/UIStateActivator.h"
#include "platform/PlatformTypes.h"

namespace Cogspire {

void RegisterFrameworkTypes(Engine::TypeRegistry& types) {
  RegisterPlatformTypes(types);
  types.Add<Quillfen::Logging::LoggerSettings>();
  // Besides the type, the path of the settings is registered as a key, with a use that allows for
  // its absence.
  types.AddKey(Quillfen::Logging::LoggerSettings::SETTINGS_RESOURCE_PATH, Engine::TypeRegistry::KeyUse::IfPresent);
  types.Add<Common::UI::UIStateActivator>();
  types.Add<Common::UI::UIAttentionMarks>();
  types.Add<QuillfenModules::UIGoodies::UIGradient>();
  types.Add<QuillfenModules::UIGoodies::RaycastTarget>();
  types.Add<QuillfenModules::UIGoodies::NonDrawingGraphic>();
  types.Add<QuillfenModules::UIGoodies::RectTransformScaler>();
  types.Add<QuillfenModules::SafeArea::SafeAreaContainer>();
  types.Add<Common::UI::AnimatedNumber>();
  types.Add<Common::UI::ButtonFeedbacks>();
  types.Add<Common::BackButton::BackButtonBlocker>();
  types.Add<Common::BackButton::BackButtonEvent>();
  types.Add<Common::BackButton::BackButtonUI>();
  types.Add<Common::UI::Popups::BasePopup>();
}

}  // namespace Cogspire
