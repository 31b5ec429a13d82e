/*
 * Lays out possible rewards as cells, and keeps a cell's rect and its sorting rank together in one
 * buffer. That buffer links FillRewardsBuffer to LayOut, which is const and so cannot change it.
 */
#pragma once

#include "workshop/widgets/InventoryContentPreviews.h"

namespace Feature::Inventory::UI {

/// A row of square cells for what a mission or a chapter can give.
class InventoryRewardsOverviewUI final : public Engine::Component {
 public:
  enum class Alignment { Left = 0, Center = 1, Right = 2 };

  void Init(const InventoryConfigService& configService, const InventoryRewardsOverview& rewards);

  void Describe(Engine::Fields& fields) override;

 private:
  // The ranks run from 0 to 9 in the order written, so in a comparison specific items come before
  // random ones, and both before Coins and IntelligencePoints. Moving a name changes its rank.
  enum class SortingOrder {
    SpecificBlueprint,
    SpecificHumanItem,
    SpecificRobotItem,
    SpecificAiModule,
    RandomBlueprint,
    RandomHumanItem,
    RandomRobotItem,
    RandomAiModule,
    Coins,
    IntelligencePoints,
  };

  struct Cell {
    Engine::Ref<Engine::RectTransform> rect;
    SortingOrder order;
  };

  static Engine::Vector2 ResolveAlignment(Alignment alignment);
  static SortingOrder OrderOf(const InventoryItemData& item);
  void FillRewardsBuffer(const InventoryConfigService& configService, const InventoryRewardsOverview& rewards,
                         Engine::RectTransform& parent);
  void LayOut(Engine::RectTransform& innerContainer) const;

  std::shared_ptr<InventoryContentPreviewConfig> _previewConfig;
  Engine::Ref<Engine::RectTransform> _container;
  bool _specificItemsOnly = false;
  Alignment _alignment = Alignment::Center;
  int _maxRows = 1;
  int _itemsPerRowPreferred = 5;
  int _itemsPerRowMax = 5;
  float _horizontalOffset = 20;
  float _verticalOffset = 20;
  std::vector<Cell> _rewardsBuffer;
};

}  // namespace Feature::Inventory::UI
