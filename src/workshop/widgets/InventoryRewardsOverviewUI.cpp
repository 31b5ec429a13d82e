/*
 * Shows a set of rewards as a grid of square cells. Init empties the container, makes an inner
 * one, fills a buffer with as many cells as there is room for, sorts it and lays it out. The
 * buffer links these steps: sorting moves only its entries, not the cells on screen, so the layout
 * has to come last.
 */
#include "workshop/widgets/InventoryRewardsOverviewUI.h"

#include <algorithm>

#include "engine/assets/Fields.h"
#include "framework/utilities/TransformExtensions.h"

namespace Feature::Inventory::UI {

using namespace Engine;

void InventoryRewardsOverviewUI::Describe(Fields& fields) {
  fields("_previewConfig", _previewConfig).Required();
  fields("_container", _container).Required();
  fields("_specificItemsOnly", _specificItemsOnly);
  fields("_alignment", _alignment);
  fields("_maxRows", _maxRows);
  fields("_itemsPerRowPreferred", _itemsPerRowPreferred);
  fields("_itemsPerRowMax", _itemsPerRowMax);
  fields("_horizontalOffset", _horizontalOffset);
  fields("_verticalOffset", _verticalOffset);
}

void InventoryRewardsOverviewUI::Init(const InventoryConfigService& configService,
                                      const InventoryRewardsOverview& rewards) {
  // The cells of an earlier Init lie under the old inner container and go with it. _rewardsBuffer
  // still refers to them until FillRewardsBuffer clears it.
  Common::UtilitiesExtensions::TransformExtensions::DestroyChildren(_container);
  const Ref<RectTransform> inner = RectTransform::Create("InnerContainer", *_container);
  // Anchors and pivot share this point, so the block grows away from it when LayOut sets the size.
  // With Left, {0, 0.5}, its left edge stays on the container's left edge and it stays centred in
  // height.
  const Vector2 anchor = ResolveAlignment(_alignment);
  inner->SetAnchorMin(anchor);
  inner->SetAnchorMax(anchor);
  inner->SetPivot(anchor);

  FillRewardsBuffer(configService, rewards, *inner);
  // Stable, so that cells of equal order, such as two robot items, keep the order in which the
  // rewards list them.
  std::ranges::stable_sort(_rewardsBuffer, {}, &Cell::order);
  LayOut(*inner);
}

Vector2 InventoryRewardsOverviewUI::ResolveAlignment(Alignment alignment) {
  switch (alignment) {
    case Alignment::Left:
      return {0, 0.5f};
    case Alignment::Center:
      return {0.5f, 0.5f};
    case Alignment::Right:
      return {1, 0.5f};
  }
  throw ArgumentOutOfRangeError("alignment");
}

// Tests the category before the owner, as TemplateFor does, so that an AI module's place and its
// cell agree.
InventoryRewardsOverviewUI::SortingOrder InventoryRewardsOverviewUI::OrderOf(const InventoryItemData& item) {
  if (item.ItemCategory == InventoryItemCategory::AIModule) return SortingOrder::SpecificAiModule;
  return item.Owner == InventoryItemOwner::Robot ? SortingOrder::SpecificRobotItem : SortingOrder::SpecificHumanItem;
}

// The order here decides what is dropped when there is too much; SortingOrder decides only the places.
void InventoryRewardsOverviewUI::FillRewardsBuffer(const InventoryConfigService& configService,
                                                   const InventoryRewardsOverview& rewards, RectTransform& parent) {
  _rewardsBuffer.clear();
  const InventoryContentPreviewConfig& cells = *_previewConfig;
  // With 2 rows of at most 5 cells, the tenth still goes in, as 9 < 10, and the eleventh does not.
  const auto hasRoom = [this] { return std::ssize(_rewardsBuffer) < _maxRows * _itemsPerRowMax; };
  // Returns the cell in its own type, so that the caller can go on to call its Init.
  const auto add = [&](const auto& cellTemplate, SortingOrder order) {
    const auto cell = Instantiate(cellTemplate, parent);
    _rewardsBuffer.push_back({RectTransform::Of(*cell), order});
    return cell;
  };
  const auto addGeneral = [&](bool isGiven, const Template<RectTransform>& cellTemplate, SortingOrder order) {
    if (isGiven && !_specificItemsOnly && hasRoom()) add(cellTemplate, order);
  };

  addGeneral(rewards.Money, cells.ResourceCoins, SortingOrder::Coins);
  addGeneral(rewards.RandomBlueprints, cells.RandomBlueprints, SortingOrder::RandomBlueprint);
  addGeneral(rewards.RandomHumanItems, cells.RandomItemHuman, SortingOrder::RandomHumanItem);
  addGeneral(rewards.RandomRobotItems, cells.RandomItemRobot, SortingOrder::RandomRobotItem);
  addGeneral(rewards.RandomAiModules, cells.RandomAiModule, SortingOrder::RandomAiModule);
  for (const InventoryContentItem& item : rewards.Items) {
    const InventoryItemData& data = item.Item->InventoryItemData;
    if (hasRoom()) add(cells.TemplateFor(data), OrderOf(data))->Init(configService, item);
  }
  for (const InventoryContentBlueprints& blueprints : rewards.Blueprints) {
    // Blueprints are also left out when only specific items are wanted. Neither condition can
    // clear during the loop, so the first hit ends it.
    if (_specificItemsOnly || !hasRoom()) break;
    add(cells.Blueprints, SortingOrder::SpecificBlueprint)->Init(configService, blueprints);
  }
  // Comes last, so these points get a cell only if everything before them has left room.
  addGeneral(rewards.IntelligencePoints, cells.ResourceIntelligencePoints, SortingOrder::IntelligencePoints);
}

void InventoryRewardsOverviewUI::LayOut(RectTransform& innerContainer) const {
  const int count = static_cast<int>(_rewardsBuffer.size());
  // Going on with no cells would make columns zero, and the last line would divide by it.
  if (count == 0) return innerContainer.SetSizeDelta(Vector2::Zero());

  // Integer division rounded up: 7 over 3 gives (7 + 2) / 3 = 3.
  const auto divideUp = [](int total, int parts) { return (total + parts - 1) / parts; };
  // Rows keep to the preferred length until that would take more than _maxRows, and then grow
  // longer. With 2 rows and 4 preferred, 3 cells give 3 columns, 7 give 4, and 10 give max(4, 5) =
  // 5.
  const int columns = std::max(std::min(count, _itemsPerRowPreferred), divideUp(count, _maxRows));
  // Solves rows * side + (rows - 1) * gap = height for the side: a height of 210 with 2 rows and a
  // gap of 10 gives 220 / 2 - 10 = 100. It counts _maxRows even when fewer are filled, so the cell
  // size does not depend on the number of rewards.
  const float side = (_container->Size().y + _verticalOffset) / _maxRows - _verticalOffset;
  const Vector2 gap{_horizontalOffset, _verticalOffset};
  const Vector2 step = gap + Vector2{side, side};
  for (int i = 0; i < count; ++i) {
    const int row = i / columns;
    RectTransform& cell = *_rewardsBuffer[i].rect;
    cell.SetAnchorMin({0, 1});
    cell.SetAnchorMax({0, 1});
    cell.SetPivot({0, 1});
    cell.SetSizeDelta({side, side});
    // Measured from the top left corner with y pointing up, hence the minus. With 4 columns, cell
    // 6 lands in row 1, column 2.
    cell.SetAnchoredPosition({step.x * (i % columns), -step.y * row});
  }
  // Each step includes a gap, so the one after the last column and row is taken off: 4 columns of
  // 100 with gaps of 10 give 440 - 10 = 430.
  innerContainer.SetSizeDelta(Vector2{step.x * columns, step.y * divideUp(count, columns)} - gap);
}

}  // namespace Feature::Inventory::UI
