/*
 * Declares the screen component that frames the tabs, and the triggers that its tab event shares
 * with the state machine of the menu state. That state subscribes to the two events and passes the
 * container and the background on to whichever tab is opened.
 */
#pragma once

#include "framework/Framework.h"
#include "framework/ui/UIAttentionMarks.h"
#include "workshop/brain/ParallaxBackground.h"
#include "workshop/widgets/InventoryTabsPlate.h"

namespace Feature::Inventory {
class InventoryService;
}

namespace Feature::RobotBrain {

// The values equal the tab indices in the source file, but OnTabChanged compares and does not
// cast.
enum class RobotBrainTabTriggers { RobotSkills = 0, AiModules = 1 };

/// The frame around the skill tree and the AI modules. A mark on the closed tab says that there is something to do.
class RobotBrainScreen final : public Engine::Component {
 public:
  Engine::Event<> OnBackButtonClicked;
  Engine::Event<RobotBrainTabTriggers> OnTabSwitchRequested;

  void Init(AbstractContext& context);
  void UpdateVisualState();

  Engine::Ref<Engine::RectTransform> ScreenContainer() const { return _screenContainer; }
  Engine::Ref<ParallaxBackground> GetParallaxBackground() const { return _parallaxBackground; }

  void Describe(Engine::Fields& fields) override;

 private:
  void OnCreate() override;
  void OnTabChanged(int newTabIndex);

  Engine::Ref<Engine::Button> _backButton;
  Engine::Ref<InventoryScreen::Common::UI::InventoryTabsPlate> _tabs;
  Engine::Ref<Engine::RectTransform> _screenContainer;
  Engine::Ref<ParallaxBackground> _parallaxBackground;
  Engine::Ref<::Common::UI::UIAttentionMarks> _attentionMarkSkills;
  Engine::Ref<::Common::UI::UIAttentionMarks> _attentionMarkAiModules;
  // Not owned. Null until Init, and UpdateVisualState uses it without a check.
  Inventory::InventoryService* _inventoryService = nullptr;
};

}  // namespace Feature::RobotBrain
