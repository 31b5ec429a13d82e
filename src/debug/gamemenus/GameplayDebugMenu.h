#pragma once

#include "battle/flow/IGameplayDebugMenuHost.h"
#include "debug/gamemenus/GameDebugMenu.h"

namespace Feature::Debug {

/// Ends the running battle at once, and shows its statistics.
class GameplayDebugMenu final : public DebugSubmenu {
 public:
  explicit GameplayDebugMenu(Gameplay::GameplayContext& gameplayContext);

  std::string GetMenuTitle() const override { return "Gameplay"; }
  void ShowContent(IImGuiControls& controls) override;

  void KillAllEnemies();
  void KillAllAllies();
  static void KillCharacter(Gameplay::Character& character);

 private:
  Engine::Ref<Gameplay::GameplayContext> _gameplayContext;
};

/// Hangs the running battle's submenu into the overlay's tree.
class GameplayDebugMenuHost final : public Gameplay::IGameplayDebugMenuHost {
 public:
  void SetTopLevelMenu(DebugSubmenu& menu) { _topLevelMenu = menu; }

  void AddGameplayDebugMenu(Gameplay::GameplayContext& context) override;
  void RemoveGameplayDebugMenu() override;

 private:
  Engine::Ref<DebugSubmenu> _topLevelMenu;
};

}  // namespace Feature::Debug
