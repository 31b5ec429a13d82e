#include "framework/FrameworkTypes.h"

#include "engine/assets/TypeRegistry.h"
#include "framework/logging/LoggerSettings.h"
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
  types.Add<Common::UI::UIStateActivator>();
  types.Add<Common::UI::UIAttentionMarks>();
  types.Add<QuillfenModules::UIGoodies::UIGradient>();
  types.Add<QuillfenModules::UIGoodies::RaycastTarget>();
  types.Add<QuillfenModules::UIGoodies::NonDrawingGraphic>();
  types.Add<QuillfenModules::UIGoodies::RectTransformScaler>();
  types.Add<QuillfenModules::SafeArea::SafeAreaContainer>();
  types.Add<Common::UI::AnimatedNumber>();
  types.Add<Common::UI::ButtonFeedbacks>();
}

}  // namespace Cogspire
