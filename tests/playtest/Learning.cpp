/*
 * Spends what the player owns in the robot brain menu: first intelligence points on skills, page
 * by page, then AI modules, which are fused before the slots are filled. The game's data decides
 * what to choose, and presses on visible controls carry it out. The helpers that learn, turn a
 * page or fill a slot make one change at a time and answer whether they did, so the caller repeats
 * them until nothing changes.
 */
#include "playtest/Learning.h"

#include <algorithm>

#include "engine/core/Format.h"
#include "engine/render/Screen.h"
#include "engine/scene/Scene.h"
#include "playtest/Spending.h"
#include "support/Interface.h"
#include "workshop/details/AiModuleDetailsScreen.h"
#include "workshop/moduleslots/AiModulesSlot.h"
#include "workshop/skilltree/RobotSkillTreePanels.h"
#include "workshop/skilltree/RobotSkillTreeScreen.h"

namespace Testing {
namespace {

using namespace Feature::AiModules;
using namespace Feature::Inventory;
using namespace Feature::RobotSkillTree;

constexpr int kMostSwipes = 100;
constexpr int kSwipeFrames = 20;

template <typename T>
std::vector<Engine::Ref<T>> OnScreen() {
  return Engine::Scene::Current().FindAll<T>();
}

/// Swipes the list that holds the thing until a finger can reach its button.
void ScrollToAndPress(Playtest& game, const Engine::Component& thing) {
  const Engine::Ref<Engine::ScrollView> list = thing.GetComponentInParent<Engine::ScrollView>();
  const Engine::Vector2 axis = list->IsHorizontal() ? Engine::Vector2{1, 0} : Engine::Vector2{0, 1};
  for (int swipe = 0; swipe < kMostSwipes; ++swipe) {
    std::optional<Engine::Vector2> grip;
    for (const VisibleControl& control : VisibleControls()) {
      if (control.object->IsWithin(thing.GetSceneObject())) return TapAt(game, control.point);
      // Any visible control in the list will do as a place to take hold of it; without one there
      // is nothing to drag.
      if (control.object->IsWithin(list->GetSceneObject())) grip = control.point;
    }
    if (!grip) break;
    // The axis blanks out the direction in which the list does not scroll. If the thing lies below
    // the middle of a vertical list, the finger drags upwards by a quarter of the screen's height,
    // 270 pixels of 1080.
    const Engine::Vector2 away = (thing.GetTransform().Position() - list->GetTransform().Position()) * axis;
    Drag(game, *grip, *grip - away.Normalized() * (Engine::Screen::Size().y / 4), kSwipeFrames);
    game.Wait(1);
  }
  throw CommandError(Engine::Format("{0} cannot be reached", thing.GetSceneObject().Path()));
}

bool LearnOneSkill(Playtest& game) {
  // Read anew on each call, because the last purchase has used some up.
  const int points = game.Service<InventoryService>().GetInventoryData().IntelligencePoints;
  for (const auto& node : OnScreen<RobotSkillTreeSkillNode>()) {
    if (!node->IsOnOffer() || node->Skill().Cost > points) continue;
    ScrollToAndPress(game, *node);
    Press(game, "Learn");
    if (!node->IsUnlocked()) throw CommandError("the skill was not bought");
    return true;
  }
  return false;
}

bool TurnThePage(Playtest& game) {
  const int next = OnScreen<RobotSkillTreeScreen>().at(0)->CurrentPageIndex() + 1;
  for (const auto& panel : OnScreen<RobotSkillTreePagePanel>()) {
    // Goes only one page forward, and only to an unlocked one, so the caller's loop runs out of
    // pages.
    if (panel->PageIndex() != next || !game.Service<InventoryService>().IsRobotSkillPageUnlocked(next)) continue;
    ScrollToAndPress(game, *panel);
    return true;
  }
  return false;
}

/// The rarest module of a kind that no other slot holds. Among equals, the one that is in the slot stays.
std::shared_ptr<InventoryItem> BestModuleFor(Playtest& game, const AiModulesSlot& slot) {
  const InventoryItems& items = game.Service<InventoryService>().GetInventoryData().Items;
  std::shared_ptr<InventoryItem> best = slot.ItemShown();
  for (const auto& item : items) {
    const InventoryItemData* data = game.Service<InventoryConfigService>().FindItemData(item->ItemId);
    if (!data || data->Type() != kAiModuleItemTypes.front()) continue;
    const bool isInAnotherSlot = std::ranges::any_of(items, [&](const auto& other) {
      // The slot's own module is no obstacle to itself; only an equipped one with the same id
      // elsewhere rules an item out.
      return other->Equipped && other->ItemId == item->ItemId && other != slot.ItemShown();
    });
    if (!isInAnotherSlot && (!best || item->Rarity > best->Rarity)) best = item;
  }
  return best;
}

/// Answers whether it changed anything.
bool FillSlot(Playtest& game, const AiModulesSlot& slot) {
  if (!slot.GetComponent<Engine::Button>()->Interactable()) return false;
  const std::shared_ptr<InventoryItem> best = BestModuleFor(game, slot);
  // Also covers an empty slot with nothing to put in it, where both are null. Past this line
  // `best` is never null, since the search starts from the module shown.
  if (best == slot.ItemShown()) return false;
  Press(game, slot.Name());
  for (const auto& card : OnScreen<AiModuleCardToEquip>()) {
    if (card->DisplayedItem() != best) continue;
    ScrollToAndPress(game, *card);
    Press(game, "Equip");
    break;
  }
  // Catches both a press without effect and a module for which no card was found.
  if (!best->Equipped) throw CommandError(Engine::Format("{0} was not equipped", best->ItemId));
  Press(game, "Close");
  return true;
}

}  // namespace

void SpendInRobotBrain(Playtest& game) {
  Press(game, "Robot Brain");
  game.Until("RobotBrainMenuState");
  while (LearnOneSkill(game) || TurnThePage(game)) continue;

  Press(game, "AI Modules");
  // Fusing comes first, so that the slots are filled from the modules that are left afterwards.
  if (game.Service<InventoryService>().CanFuseAIModule()) FuseEverything(game);
  // The slots show the modules in the order of the save file, so each change can shuffle them.
  const auto slots = OnScreen<AiModulesSlot>();
  while (std::ranges::any_of(slots, [&](const auto& slot) { return FillSlot(game, *slot); })) continue;

  Press(game, "Back");
  game.Until("MainMenuState");
}

}  // namespace Testing
