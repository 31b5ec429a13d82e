#include "debug/gamemenus/CogspireTopDebugMenu.h"

#include "debug/gamemenus/QuillfenModulesDebugMenu.h"
#include "debug/menu/WidgetExamples.h"

namespace Feature::Debug {

CogspireTopDebugMenu::CogspireTopDebugMenu(AbstractContext& context, IRootStateHandler& stateHandler) {
  AddNew<Quillfen::DebugMenu::Samples::WidgetExamples>();
  AddNew<QuillfenModulesDebugMenu>(context);
  (void)stateHandler;
}

}  // namespace Feature::Debug
