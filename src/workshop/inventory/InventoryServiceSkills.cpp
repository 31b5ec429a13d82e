/*
 * Keeps progress in the robot's skill tree as one number per row, the count of nodes bought from
 * its start, stored in the save under the row's ID. The checks for nodes, rows and pages and the
 * sum of effects all read it through `BoughtCount`, so they agree with each other. A purchase
 * spends the points, raises the count, then starts the commit and tells the analytics. The layers
 * of `SortRobotSkillsRows` also fix the order in which nodes are numbered for the analytics.
 */
#include "workshop/inventory/InventoryService.h"

#include <algorithm>
#include <cctype>

#include "analytics/tracker/AnalyticsTracker.h"

namespace Feature::Inventory {

namespace {

int CountOfType(std::span<const RobotSkillDescription> skills, RobotSkillType type) {
  return static_cast<int>(std::ranges::count(skills, type, &RobotSkillDescription::Type));
}

// Empty text counts as blank, since `all_of` is true for it. The letter is taken as unsigned
// because `std::isspace` is undefined for the negative values that a plain char can have.
bool IsBlank(const std::string& text) {
  return std::ranges::all_of(text, [](unsigned char letter) { return std::isspace(letter); });
}

}  // namespace

bool InventoryService::HasPage(int pageIndex) const { return pageIndex >= 0 && pageIndex < std::ssize(Tree().Pages); }

const RobotSkillsRowConfig& InventoryService::RowAt(int pageIndex, int rowIndex) const {
  return *Tree().Pages.at(pageIndex)->Rows.at(rowIndex);
}

// The record is held by a shared pointer, so the returned reference stays good when other rows add
// their records later. The const queries use `TryGetRobotSkillsUnlockedInfo` instead, so looking
// at the tree adds nothing to the save.
InventoryRobotSkillsUnlocked& InventoryService::GetRobotSkillsUnlockedInfo(const std::string& skillTreeId) {
  if (InventoryRobotSkillsUnlocked* record = TryGetRobotSkillsUnlockedInfo(skillTreeId)) return *record;
  const InventoryRobotSkillsUnlocked untouched{.SkillTreeId = skillTreeId};
  return *GetInventoryData().RobotSkills.emplace_back(std::make_shared<InventoryRobotSkillsUnlocked>(untouched));
}

InventoryRobotSkillsUnlocked* InventoryService::TryGetRobotSkillsUnlockedInfo(const std::string& skillTreeId) const {
  const auto& records = GetInventoryData().RobotSkills;
  const auto record = std::ranges::find(records, skillTreeId, &InventoryRobotSkillsUnlocked::SkillTreeId);
  return record == records.end() ? nullptr : record->get();
}

// A row without a record counts as 0. The clamp keeps the result usable as an index or a length
// when the saved number does not fit the row: a saved 5 in a row of 3 nodes gives 3, and -1 gives
// 0.
int InventoryService::BoughtCount(const RobotSkillsRowConfig& row) const {
  const InventoryRobotSkillsUnlocked* record = TryGetRobotSkillsUnlockedInfo(row.ID());
  return record ? std::clamp(record->SkillsUnlocked, 0, static_cast<int>(row.Skills.size())) : 0;
}

bool InventoryService::IsRobotSkillUnlocked(int pageIndex, int rowIndex, int skillIndex) const {
  return IsRobotSkillUnlocked(RowAt(pageIndex, rowIndex), skillIndex);
}

bool InventoryService::IsRobotSkillUnlocked(const RobotSkillsRowConfig& row, int skillIndex) const {
  return skillIndex < BoughtCount(row);
}

bool InventoryService::IsRobotSkillRowFullyUnlocked(const RobotSkillsRowConfig& row) const {
  return BoughtCount(row) == std::ssize(row.Skills);
}

bool InventoryService::AreFullyUnlocked(std::span<const std::shared_ptr<RobotSkillsRowConfig>> rows) const {
  return std::ranges::all_of(rows, [this](const auto& row) { return IsRobotSkillRowFullyUnlocked(*row); });
}

RobotSkillPageUnlockedInfo InventoryService::GetRobotSkillPageUnlockedInfo(int pageIndex) const {
  const auto& rows = Tree().Pages.at(pageIndex)->Rows;
  const bool something = std::ranges::any_of(rows, [this](const auto& row) { return BoughtCount(*row) > 0; });
  // `all_of` is true for an empty list, so without `something` a page with no rows would count as
  // fully unlocked.
  return {something, something && AreFullyUnlocked(rows)};
}

bool InventoryService::IsRobotSkillPageUnlocked(int pageIndex) const {
  if (pageIndex == 0) return true;
  // A page where something is bought stays open even if the page before it gains new rows.
  // `HasPage` is asked first because `GetRobotSkillPageUnlockedInfo` throws for an index out of
  // range.
  return HasPage(pageIndex) && (GetRobotSkillPageUnlockedInfo(pageIndex).UnlockedSomething ||
                                GetRobotSkillPageUnlockedInfo(pageIndex - 1).UnlockedEverything);
}

InventoryService::RowLayers InventoryService::SortRobotSkillsRows(int pageIndex) const {
  if (HasPage(pageIndex)) return SortRobotSkillsRows(*Tree().Pages[pageIndex]);
  _logger.LogError("Invalid page index.");
  return {};
}

// Each pass collects the rows whose requirements are all in earlier layers. If B requires A, and C
// requires A and B, the result is {A}, {B}, {C}. Within a layer the rows keep the order of the
// page. The new layer joins `layers` after the scan, so rows of one layer cannot satisfy each
// other.
InventoryService::RowLayers InventoryService::SortRobotSkillsRows(const RobotSkillsPageConfig& page) const {
  RowLayers layers;
  const auto isPlaced = [&layers](const auto& row) {
    return std::ranges::any_of(layers, [&row](const auto& layer) { return std::ranges::count(layer, row) > 0; });
  };
  while (!std::ranges::all_of(page.Rows, isPlaced)) {
    RowLayers::value_type layer;
    for (const auto& row : page.Rows) {
      if (!isPlaced(row) && std::ranges::all_of(row->Requires, isPlaced)) layer.push_back(row);
    }
    // A pass that places nothing would repeat forever. This happens when rows require each other
    // in a circle or require a row of another page; the layers found so far are still returned.
    if (layer.empty()) {
      _logger.LogError("Couldn't resolve rows dependencies, abort...");
      break;
    }
    layers.push_back(std::move(layer));
  }
  return layers;
}

// Past the first node of a row, the node to its left decides. A first node looks to the rows that
// its own row requires or, if there are none, to the whole page before; on page 0 it is then open
// from the start.
bool InventoryService::ArePreviousSkillsUnlocked(int pageIndex, int rowIndex, int skillIndex) const {
  const RobotSkillsRowConfig& row = RowAt(pageIndex, rowIndex);
  if (skillIndex > 0) return IsRobotSkillUnlocked(row, skillIndex - 1);
  if (!row.Requires.empty()) return AreFullyUnlocked(row.Requires);
  return pageIndex == 0 || AreFullyUnlocked(Tree().Pages[pageIndex - 1]->Rows);
}

bool InventoryService::TryToPurchaseRobotSkill(int pageIndex, int rowIndex, int skillIndex) {
  const RobotSkillsRowConfig& row = RowAt(pageIndex, rowIndex);
  InventoryRobotSkillsUnlocked& record = GetRobotSkillsUnlockedInfo(row.ID());
  if (IsRobotSkillUnlocked(row, skillIndex)) {
    _logger.LogError("Trying to unlock a skill that was already unlocked.");
    return false;
  }
  // `at` throws for an index past the row's end before any points are taken. If the points do not
  // suffice, the saved count stays as it was.
  if (!TrySpendIntelligencePoints(row.Skills.at(skillIndex).Cost)) return false;
  if (skillIndex != BoughtCount(row)) _logger.LogWarning("Unlocking more than one skill at a time, possible bug.");

  // The count is one more than the index: buying node 2 stores 3, which marks nodes 0 to 2 as
  // bought. It is set before `Commit`, so that the commit finds both the spending and the new
  // count.
  record.SkillsUnlocked = skillIndex + 1;
  Commit().Forget();
  _analytics.OnAISkillUnlocked(GetSkillAnalyticsId(pageIndex, rowIndex, skillIndex));
  return true;
}

// A type without a usable prefix falls back to its own name. `at` checks the index here, which
// `SequenceNumber` then relies on, as it reads the node unchecked.
std::string InventoryService::GetSkillAnalyticsId(int pageIndex, int rowIndex, int skillIndex) const {
  const RobotSkillType type = RowAt(pageIndex, rowIndex).Skills.at(skillIndex).Type;
  const RobotSkillTypeData* data = _configService.FindRobotSkillTypeData(type);
  const bool hasPrefix = data && !IsBlank(data->AnalyticsIdPrefix);
  if (data && !hasPrefix) _logger.LogError("Skill analytics ID of skill {0} is not specified, please fix it.", type);

  const std::string prefix = hasPrefix ? data->AnalyticsIdPrefix : Engine::ToString(type);
  if (data && data->UnlocksSomething) return prefix + "_unlock";
  return Engine::Format("{0}_upgrade_{1}", prefix, SequenceNumber(pageIndex, rowIndex, skillIndex));
}

// Counts the nodes of the same type on earlier pages, in earlier rows by layer, and in the own row
// up to and including this node. With 3, 1 and 2 of them the number is 6. Purchases do not affect
// it, but moving rows or changing what they require can shift the numbers sent to the analytics.
int InventoryService::SequenceNumber(int pageIndex, int rowIndex, int skillIndex) const {
  const RobotSkillsRowConfig& ownRow = RowAt(pageIndex, rowIndex);
  const RobotSkillType type = ownRow.Skills[skillIndex].Type;
  int count = 0;
  for (const auto& page : std::span(Tree().Pages).first(pageIndex)) {
    for (const auto& row : page->Rows) count += CountOfType(row->Skills, type);
  }
  for (const auto& layer : SortRobotSkillsRows(pageIndex)) {
    for (const auto& row : layer) {
      if (row.get() == &ownRow) return count + CountOfType(std::span(ownRow.Skills).first(skillIndex + 1), type);
      count += CountOfType(row->Skills, type);
    }
  }
  _logger.LogError("How did we get here? Why didn't we find the requested skill?");
  return count;
}

bool InventoryService::CanUnlockRobotSkill(const RobotSkillsRowConfig& row) const {
  if (IsRobotSkillRowFullyUnlocked(row)) return false;
  const int next = BoughtCount(row);
  // The row is not full, so `next` is a valid index. A row already begun has met its requirements
  // and needs just the points.
  return (next > 0 || AreFullyUnlocked(row.Requires)) && GetInventoryData().IntelligencePoints >= row.Skills[next].Cost;
}

bool InventoryService::CanUnlockRobotSkill(const RobotSkillsPageConfig& page) const {
  return std::ranges::any_of(page.Rows, [this](const auto& row) { return CanUnlockRobotSkill(*row); });
}

bool InventoryService::CanUnlockRobotSkill() const {
  return GetInventoryData().IntelligencePoints != 0 &&
         std::ranges::any_of(Tree().Pages, [this](const auto& page) { return CanUnlockRobotSkill(*page); });
}

AggregatedRobotSkillTreeEffects InventoryService::AggregateRobotSkillTreeEffects() const {
  AggregatedRobotSkillTreeEffects effects;
  AggregateRobotSkillTreeEffects(effects);
  return effects;
}

void InventoryService::AggregateRobotSkillTreeEffects(AggregatedRobotSkillTreeEffects& effects) const {
  // Clearing first lets a caller reuse one object without adding the effects twice. The defaults
  // are assigned before the values are added, since assigning later would wipe the sums: a default
  // of 1 with bought nodes of 0.5 and 0.25 gives 1.75.
  effects.RawData.clear();
  for (const auto& type : Tree().Skills) effects.RawData[type->Data.Type] = type->Data.DefaultValue;
  for (const auto& page : Tree().Pages) {
    for (const auto& row : page->Rows) {
      for (const auto& skill : std::span(row->Skills).first(BoughtCount(*row)))
        effects.RawData[skill.Type] += skill.Value;
    }
  }
}

}  // namespace Feature::Inventory
