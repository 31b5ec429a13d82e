/*
 * Ties the fields of the skill tree's assets to their names in the content files, and refuses
 * content that the code walking the tree could not handle.
 */
#include "workshop/inventory/RobotSkillsTreeConfig.h"

#include <algorithm>

#include "engine/assets/ListRules.h"
#include "engine/render/Sprite.h"

namespace Feature::Inventory {

void RobotSkillDescription::Describe(Engine::Fields& fields) {
  fields("Type", Type);
  fields("Value", Value);
  fields("Cost", Cost);
  // Checked after the field is described, so that it tests the value from the content.
  fields.Check(Cost >= 0, "Cost must not be negative: 0 makes the skill free");
}

void RobotSkillsRowConfig::Describe(Engine::Fields& fields) {
  fields("Requires", Requires);
  fields("Skills", Skills).Required();
  // The skill code follows these pointers without a null test, so an empty entry must be stopped
  // here.
  Engine::RefuseEmptyEntries(fields, "Requires", Requires);
}

void RobotSkillsPageConfig::Describe(Engine::Fields& fields) {
  fields("Title", Title);
  fields("Icon", Icon);
  fields("Rows", Rows);
  // `row` is tested before its ID is read, so an empty entry is refused by this same check. Rows
  // sharing an ID would share one saved count.
  fields.Check(std::ranges::all_of(Rows, [](const auto& row) { return row && !row->ID().empty(); }),
               "every row must be a file of its own: its progress is saved under the file's name");
}

void RobotSkillTypeData::Describe(Engine::Fields& fields) {
  fields("Type", Type);
  fields("DefaultValue", DefaultValue);
  fields("UnlocksSomething", UnlocksSomething);
  fields("IsBig", IsBig);
  fields("Title", Title);
  fields("Description", Description);
  fields("AnalyticsIdPrefix", AnalyticsIdPrefix);
  fields("Icon", Icon);
  fields("IconLocked", IconLocked);
}

void RobotSkillTypeConfig::Describe(Engine::Fields& fields) { fields("Data", Data); }

void RobotSkillsTreeConfig::Describe(Engine::Fields& fields) {
  fields("Pages", Pages).Required();
  fields("Skills", Skills);
  Engine::RefuseEmptyEntries(fields, "Pages", Pages);
  Engine::RefuseEmptyEntries(fields, "Skills", Skills);
}

}  // namespace Feature::Inventory
