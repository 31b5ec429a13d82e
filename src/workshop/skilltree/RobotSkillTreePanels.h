#pragma once

#include "engine/animation/TweenAnimation.h"
#include "workshop/skilltree/RobotSkillTreeSkillNode.h"

namespace Feature::RobotSkillTree {

/// The way to the page before or after, at one end of the chain. A locked page can be looked at too.
class RobotSkillTreePagePanel final : public Engine::Component {
 public:
  Engine::Event<RobotSkillTreePagePanel&> OnClicked;

  void Init(const Inventory::InventoryService& inventoryService, const Inventory::InventoryConfigService& configService,
            int pageIndex);
  void UpdateVisualState();
  void PlayAllSkillsUnlockedAnimation();

  /// The page that it leads to.
  int PageIndex() const { return _pageIndex; }

  void Describe(Engine::Fields& fields) override;

 private:
  void OnCreate() override;

  Engine::Ref<Engine::Button> _button;
  Engine::Ref<Engine::Image> _pageIcon;
  Engine::Ref<Engine::Text> _pageTitle;
  // Either may be missing.
  Engine::Ref<Common::UI::UIStateActivator> _states;
  Engine::Ref<Engine::TweenAnimation> _allSkillsUnlockedAnimation;
  int _pageIndex = 0;
  const Inventory::InventoryService* _inventoryService = nullptr;
};

/// What the selected skill does and costs, with the button that buys it.
class RobotSkillTreeSkillPanel final : public Engine::Component {
 public:
  Engine::Event<> OnPurchaseClicked;

  void Init(const Inventory::InventoryService& inventoryService,
            const Inventory::InventoryConfigService& configService);
  void UpdateVisualState(const RobotSkillTreeSkillNode& node);

  void Describe(Engine::Fields& fields) override;

 private:
  void OnCreate() override;

  Engine::Ref<Engine::Button> _purchaseButton;
  Engine::Ref<Common::UI::UIStateActivator> _purchaseButtonActivator;
  Engine::Ref<Engine::Text> _skillTitle;
  Engine::Ref<Engine::Text> _skillDescription;
  Engine::Ref<Engine::Text> _skillPrice;
  const Inventory::InventoryService* _inventoryService = nullptr;
  const Inventory::InventoryConfigService* _configService = nullptr;
};

}  // namespace Feature::RobotSkillTree
