/*
 * Builds the first level of the debug menu by adding its fixed children, passing the context and
 * the state handler on to those that take them. Once they are in place, it gives itself to the
 * gameplay menu host, through which a battle can reach this root.
 */
#include "debug/gamemenus/CogspireTopDebugMenu.h"

#include "debug/gamemenus/DialogDebugMenus.h"
#include "debug/gamemenus/GameLaunchDebugMenu.h"
#include "debug/gamemenus/GameProgressDebugMenus.h"
#include "debug/gamemenus/GameplayDebugMenu.h"
#include "debug/gamemenus/InventoryDebugMenu.h"
#include "debug/gamemenus/QuillfenModulesDebugMenu.h"
#include "debug/gamemenus/RewardsDebugMenus.h"
#include "debug/menu/WidgetExamples.h"

namespace Feature::Debug {

CogspireTopDebugMenu::CogspireTopDebugMenu(AbstractContext& context, IRootStateHandler& stateHandler) {
  AddNew<Quillfen::DebugMenu::Samples::WidgetExamples>();
  AddNew<QuillfenModulesDebugMenu>(context);
  AddNew<InventoryDebugMenu>(context);
  AddNew<RewardsDebugMenu>(context, stateHandler);
  AddNew<GameProgressDebugMenu>(context, stateHandler);
  AddNew<GameLaunchDebugMenu>(context, stateHandler);
  AddNew<DialogFeatureDebugMenu>(context, stateHandler);
  context.Require<GameplayDebugMenuHost>().SetTopLevelMenu(*this);
}

}  // namespace Feature::Debug
