/*
 * Spawns single widgets from their templates inside the running game and reads the resulting
 * objects back as short texts. One fixture turns the layout of reward icons into rows of names,
 * one does the same for the rarity effects of an item, and one lists the parts of the character
 * figure. A widget has to be spawned before it is initialised, and frames have to run before its
 * layout or its loaded parts can be read. A further test listens to the tab plate of the real
 * robot screen.
 */
#include <filesystem>

#include "engine/assets/AssetLibrary.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "framework/assets/AssetProvider.h"
#include "workshop/gear/WorkshopTest.h"
#include "workshop/inventory/InventoryConfigService.h"
#include "workshop/menucommon/CharacterPreview.h"
#include "workshop/widgets/InventoryRewardsOverviewUI.h"
#include "workshop/widgets/InventoryTabsPlate.h"
#include "workshop/widgets/RarityWidgets.h"

namespace Testing {
namespace {

using namespace Engine;
using namespace Feature::Inventory;
using Feature::MenuCommon::CharacterPreview;
using Feature::MenuCommon::CharacterPreviewCostume;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

class RewardsOverview : public WorkshopTest {
 protected:
  static InventoryContentItem Item(const std::string& id) { return {LoadAsset<InventoryItemConfig>("Item" + id)}; }

  // Ten rewards: money, points, four kinds of random reward, three items and one blueprint. That
  // is more than one default row can hold.
  static InventoryRewardsOverview Everything() {
    return {.Money = true,
            .IntelligencePoints = true,
            .RandomBlueprints = true,
            .RandomHumanItems = true,
            .RandomRobotItems = true,
            .RandomAiModules = true,
            .Items = {Item("GrudgeList"), Item("RivetGun"), Item("Sabre")},
            .Blueprints = {{}}};
  }

  /// In an area that is 220 high, with gaps of 20.
  void Create(const std::string& settings) {
    // The settings are a JSON object pasted into the template's text, so "{}" keeps the defaults.
    // Create must come before Show, and calling it again switches to a new view.
    _view = game->Spawn(R"({"base": "RewardsOverview", "rect": {"size": [2000, 220]}, "InventoryRewardsOverviewUI": )" +
                        settings + "}");
  }

  /// Answers the rows from the top, each as the names of its icons from the left.
  std::vector<std::string> Show(const InventoryRewardsOverview& rewards) {
    _view->GetComponent<UI::InventoryRewardsOverviewUI>()->Init(game->Service<InventoryConfigService>(), rewards);
    game->RunFrame();
    // Each Init must replace the earlier icons, so there is still one container after several
    // calls.
    EXPECT_EQ(_view->ChildCount(), 1);
    // Sorts by height and then from left to right. The height is negated because y grows upwards,
    // which puts the top row first. Cells of one row need exactly the same y.
    std::map<float, std::map<float, std::string>> places;
    for (const auto& cell : _view->Child(0).Children()) {
      const Vector2 place = cell->GetComponent<RectTransform>()->AnchoredPosition();
      const std::filesystem::path icon = cell->Find("Icon")->GetComponent<Image>()->GetSprite()->Key();
      places[-place.y][place.x] = icon.stem();
    }
    std::vector<std::string> rows;
    for (const auto& [y, icons] : places) {
      std::string& row = rows.emplace_back();
      for (const auto& [x, icon] : icons) row += (row.empty() ? "" : " ") + icon;
    }
    return rows;
  }

  Vector2 Extent() const { return _view->Child(0).GetComponent<RectTransform>()->SizeDelta(); }

 private:
  Ref<SceneObject> _view;
};

TEST_F(RewardsOverview, WhatIsDroppedAndWhereTheRestGoesAreTwoDifferentOrders) {
  Create("{}");
  InventoryRewardsOverview rewards = Everything();
  // Five of the ten fit. The random rewards and the coin are kept, while the points, the items and
  // the blueprint are dropped.
  EXPECT_THAT(Show(rewards), ElementsAre("RandomBlueprints RandomHumanItem RandomRobotItem RandomModule Coin"));
  // Five square cells of 220 and four gaps of 20 make a width of 1180.
  EXPECT_EQ(Extent(), Vector2(5 * 220 + 4 * 20, 220));
  // Seven rewards for five places: the points and one of three blueprints go. Blueprints stand
  // first, and the items do not follow the order they were given in.
  EXPECT_THAT(Show({.IntelligencePoints = true, .Items = rewards.Items, .Blueprints = {{}, {}, {}}}),
              ElementsAre("BlueprintSheet BlueprintSheet Sabre RivetGun GrudgeList"));
  EXPECT_THAT(Show({}), IsEmpty());

  Create(R"({"_specificItemsOnly": true})");
  // Leaves out the single blueprint as well as everything random, so only the three named items
  // remain.
  EXPECT_THAT(Show(rewards), ElementsAre("Sabre RivetGun GrudgeList"));
}

TEST_F(RewardsOverview, SeveralRowsFillOneAfterAnotherAndWidenOnlyWhenAllAreFull) {
  Create(R"({"_maxRows": 2, "_itemsPerRowPreferred": 2, "_itemsPerRowMax": 5})");
  EXPECT_THAT(Show({.Items = Everything().Items}), ElementsAre("Sabre RivetGun", "GrudgeList"));
  // Two rows with a gap of 20 share the height of 220, so a cell is 100. Two cells and a gap then
  // make the width 220 too.
  EXPECT_EQ(Extent(), Vector2(220, 220));
  // Two rows of the preferred two hold only four, so the rows grow to their maximum of five and
  // take all ten.
  EXPECT_THAT(Show(Everything()), ElementsAre("BlueprintSheet Sabre RivetGun GrudgeList RandomBlueprints",
                                              "RandomHumanItem RandomRobotItem RandomModule Coin Intelligence"));
}

class RarityRows : public WorkshopTest {
 protected:
  /// Each row as its text, whether it is locked, open or no perk at all, and whether it is linked to the one above.
  std::vector<std::string> Rows(const InventoryItemData& item, InventoryItemRarity rarity) {
    const Ref<SceneObject> block = game->Spawn(R"({"base": "RarityEffectsBlock", "rect": {"size": [600, 400]}})");
    // The effects come from the item data passed in, so a test can make up its own rarities while
    // the id stays a real one.
    block->GetComponent<Feature::InventoryScreen::Common::UI::RarityEffectsBlock>()->Init(
        game->Service<InventoryConfigService>(), {.ItemId = "PulseRifle", .Rarity = rarity}, item);
    game->RunFrame();
    std::vector<std::string> rows;
    for (const auto& row : block->Find("Content")->Children()) {
      const bool isLocked = row->Find("Shut")->IsActiveSelf();
      const bool isOpen = row->Find("Open")->IsActiveSelf();
      // The states that should exclude each other are read separately, so a row that shows both
      // signs is reported as "both".
      rows.push_back(Format("{0} | {1} | {2}", row->Find("Label")->GetComponent<Text>()->GetText(),
                            isLocked ? (isOpen ? "both" : "locked") : (isOpen ? "open" : "plain"),
                            row->Find("Connector")->IsActiveSelf() ? "linked" : "alone"));
    }
    Destroy(block);
    return rows;
  }
};

TEST_F(RarityRows, ARowIsLockedAboveTheItemsRarityAndLinkedOnlyUnderAnUnlockedOne) {
  using enum InventoryItemRarityEffectType;
  InventoryItemData rifle{.ItemDescription = "A rifle"};
  rifle.RarityEffects = {{InventoryItemRarity::Common, {{ExtraDamagePercentage, 10}}},
                         {InventoryItemRarity::Rare, {{ExtraHealthPercentage, 5}, {ExtraDamagePercentage, 20}}},
                         {InventoryItemRarity::Epic1, {{ExtraDamagePercentage, 30}}}};
  // The first row joins the description with its effect. For a Rare item the first two rows are
  // open and linked, and the Epic1 row is locked, so it has no link to the row above.
  EXPECT_THAT(Rows(rifle, InventoryItemRarity::Rare),
              ElementsAre("A rifle, +10% damage | open | alone", "+5% health, +20% damage | open | linked",
                          "+30% damage | locked | alone"));

  // The description alone is no perk that the rarity has won.
  rifle.RarityEffects.front().Effects.clear();
  // With no effect left in it the first row is neither open nor locked, and the next one is above
  // the item's rarity.
  EXPECT_THAT(Rows(rifle, InventoryItemRarity::Common),
              ElementsAre("A rifle | plain | alone", "+5% health, +20% damage | locked | alone",
                          "+30% damage | locked | alone"));
}

using Tabs = WorkshopTest;

TEST_F(Tabs, OnlyAChangeToATabThatExistsIsAnnounced) {
  Press("Robot brain");
  const auto plate = Scene::Current().Find<Feature::InventoryScreen::Common::UI::InventoryTabsPlate>();
  std::vector<int> changes;
  plate->OnTabChanged.Subscribe(plate.Get(), [&](int index) { changes.push_back(index); });
  // Index 0 is already selected and the second 1 changes nothing, so only the first 1 is
  // announced. 2 and -1 lie outside the two tabs and leave the selection at 1.
  for (const int index : {0, 1, 1, 2, -1}) plate->SetTabIndex(index);
  game->Wait(1);
  EXPECT_THAT(changes, ElementsAre(1));
  EXPECT_EQ(plate->TabIndex(), 1);
  EXPECT_THAT(game->TakeErrors(),
              ElementsAre(HasSubstr("Tab index '2' is out of range."), HasSubstr("Tab index '-1' is out of range.")));
}

class Figure : public WorkshopTest {
 protected:
  void Create(const std::string& settings) {
    preview = game->Spawn(R"({"base": "HumanPreview", "CharacterPreview": )" + settings + "}")
                  ->GetComponent<CharacterPreview>();
    // The provider is passed as a reference and belongs to the fixture, so it lasts for the whole
    // test.
    preview->Init(game->Context(), *_assets);
  }

  /// The names of the costumes, each followed by those of its weapons.
  std::vector<std::string> Pieces() {
    // Loading takes time and most callers do not wait for the task, so the figure gets half a
    // second to finish before it is read.
    game->Wait(0.5);
    std::vector<std::string> names;
    for (const auto& costume : preview->GetComponentsInChildren<CharacterPreviewCostume>()) {
      names.push_back(costume->GetSceneObject().Name());
      for (const Transform* hand : {&costume->RangedWeaponContainer(), &costume->MeleeWeaponContainer()}) {
        for (const auto& weapon : hand->GetSceneObject().Children()) names.push_back(weapon->Name());
      }
    }
    return names;
  }

  Ref<CharacterPreview> preview;

 private:
  std::shared_ptr<Feature::IAssetProvider> _assets = Feature::AssetProviderFactory().Create();
};

TEST_F(Figure, OfTwoQuickShowsTheSecondWinsEvenIfTheFirstLoadsLonger) {
  Create("{}");
  Give({.ItemId = "Railgun", .Equipped = true});
  Give({.ItemId = "Sabre", .Equipped = true});
  const Task<> slow = preview->ShowEquippedItems();
  // If the first call were already done, the two loads would not overlap and the test would prove
  // nothing.
  ASSERT_FALSE(slow.IsDone());
  Owned().Items.clear();
  preview->ShowEquippedItems().Forget();
  // With the items cleared the second call shows the default costume and gun. No melee weapon is
  // listed, and the Railgun and Sabre of the slower first call must not turn up late.
  EXPECT_THAT(Pieces(), ElementsAre(HasSubstr("PilotSuit"), HasSubstr("PulseRifle")));
}

TEST_F(Figure, APieceWithoutAnyTemplateIsLeftOut) {
  Create(R"({"_defaultCostumeTemplate": null, "_defaultRangedWeaponTemplate": null})");
  preview->ShowEquippedItems().Forget();
  EXPECT_THAT(Pieces(), IsEmpty());

  Give({.ItemId = "VanguardArmour", .Equipped = true});
  Give({.ItemId = "Sabre", .Equipped = true});
  preview->ShowEquippedItems().Forget();
  // Equipped pieces bring their own templates and appear, while the gun still has neither an item
  // nor a default and is left out.
  EXPECT_THAT(Pieces(), ElementsAre(HasSubstr("VanguardArmour"), HasSubstr("Sabre")));
}

}  // namespace
}  // namespace Testing
