/*
 * Draws the debug overlay without starting a game, and checks where widgets land, which touches it
 * takes and how menus open and close. The Overlay fixture spawns it from its template and finds
 * widgets by their exact text, while small submenus defined here give it known content. Positions
 * are compared in the overlay's own units, of which the shorter side of the screen has 630,
 * counted from the top left. Tests that tap first let the overlay settle through Show, because it
 * ignores fingers just after it appears. The ColumnLayout tests work on bare numbers and draw
 * nothing.
 */
#include <cmath>
#include <functional>
#include <limits>

#include "debug/menu/ImGuiColumnLayout.h"
#include "debug/menu/ImGuiControlsExtensions.h"
#include "debug/menu/OverlayDebugMenu.h"
#include "engine/input/InputFeed.h"
#include "engine/render/Screen.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/PointerEvent.h"
#include "shell/entry/GameTypes.h"
#include "support/EngineTest.h"
#include "support/Interface.h"

namespace Testing {
namespace {

using namespace Quillfen::DebugMenu;
using Implementation::ImGuiColumnLayout;
using Implementation::ImGuiSizeSettings;
using Implementation::OverlayDebugMenu;
using testing::ElementsAre;

/// A column that names itself, and counts how often it is shown and hidden.
class Column final : public DebugSubmenu {
 public:
  explicit Column(std::string title) : _title(std::move(title)) {}

  std::string GetMenuTitle() const override { return _title; }
  // Differs from the title on purpose: a column folded into a header draws the title, and an open
  // one draws this text.
  void ShowContent(IImGuiControls& controls) override { controls.Label(_title + " content"); }
  void OnShown() override { ++shown; }
  void OnHidden() override { ++hidden; }

  int shown = 0;
  int hidden = 0;

 private:
  std::string _title;
};

/// Taller than any column.
class Tall final : public DebugSubmenu {
 public:
  void ShowContent(IImGuiControls& controls) override {
    // A probe: its width tells whether the column has given up room for a scroll bar.
    controls.Label("Top");
    controls.EmptySpace(2000);
  }
};

// Overrides no title, so it shows which one a submenu gets by default.
class Untitled final : public DebugSubmenu {
 public:
  void ShowContent(IImGuiControls&) override {}
};

/// Two dropdowns over one list, under a radio group that starts with no valid selection.
class Choices final : public DebugSubmenu {
 public:
  void ShowContent(IImGuiControls& controls) override {
    namespace Widgets = ImGuiControlsExtensions;
    const std::string group[] = {"x", "y", "z"};
    // Gathers changes over all frames, since the correction of the invalid index happens in one
    // pass and would be lost in the next.
    groupChanged |= Widgets::ToggleButtonGroup(controls, group, &groupIndex, 3);
    Widgets::Dropdown(controls, *this, values, &first);
    Widgets::Dropdown(controls, *this, values, &second);
  }

  // One list for both dropdowns, so the list cannot serve to tell them apart.
  const std::vector<std::string> values{"one", "two", "three"};
  int groupIndex = -1;
  bool groupChanged = false;
  int first = 0;
  int second = 1;
};

class Overlay : public EngineTest {
 protected:
  // The game's types are registered before anything is spawned, and the event system comes first
  // so that touches have somewhere to go.
  Overlay() : EngineTest({.registerTypes = Cogspire::RegisterGameTypes}) {
    Spawn(R"({"EventSystem": {}})");
    overlay = Spawn(R"({"base": "DebugOverlay"})")->GetComponent<OverlayDebugMenu>();
  }

  /// Each opened next to the one before.
  std::vector<std::shared_ptr<Column>> Chain(std::initializer_list<const char*> titles) {
    std::vector<std::shared_ptr<Column>> chain;
    for (const char* title : titles) {
      chain.push_back(std::make_shared<Column>(title));
      // The columns are linked by plain pointers and not added as submenus, so the returned vector
      // is what keeps the later ones alive. Callers hold on to it while the overlay draws.
      if (chain.size() > 1) chain[chain.size() - 2]->SelectedSubmenu = chain.back().get();
    }
    overlay->SetTopLevelMenu(chain.front());
    Show();
    return chain;
  }

  /// Past the moment in which it takes no touch.
  void Show() {
    overlay->SetIsVisible(true);
    Wait(0.5);
  }

  /// In pixels from the bottom left.
  std::optional<Engine::Rect> AreaOf(std::string_view text) const {
    // Gives the first widget with exactly this text. An empty result means that it was not drawn,
    // which tests use as proof that a column is closed.
    for (const auto& widget : overlay->GetGui().Widgets()) {
      if (widget.text == text) return widget.area;
    }
    return std::nullopt;
  }

  /// Two columns of 300 and three gaps of 10 fill the shorter side.
  static float Scale() { return std::min(Engine::Screen::Size().x, Engine::Screen::Size().y) / 630; }

  /// The top left corner of a drawn text, in the overlay's units.
  std::optional<Engine::Vector2> Corner(std::string_view text) const {
    const auto area = AreaOf(text);
    if (!area) return std::nullopt;
    // Areas count up from the bottom, so the top edge is turned over. On a screen 1080 high, an
    // edge at about 1042.3 is 37.7 pixels from the top, and at a scale of 1080 / 630 that makes 22
    // units.
    return Engine::Vector2{area->x, Engine::Screen::Size().y - area->Max().y} / Scale();
  }

  void ExpectCorner(std::string_view text, float x, float y) const {
    const auto corner = Corner(text);
    ASSERT_TRUE(corner) << text;
    EXPECT_NEAR(corner->x, x, 0.01) << text;
    EXPECT_NEAR(corner->y, y, 0.01) << text;
  }

  Engine::Ref<OverlayDebugMenu> overlay;
};

TEST_F(Overlay, ColumnsFitTheShorterSideAndTheDeepestStackBelowHeaders) {
  // The template's padding is 12.
  Engine::Screen::SetSize(2400, 1080);
  auto chain = Chain({"A", "B", "C", "D"});
  for (int i = 0; i < 4; ++i) ExpectCorner(chain[i]->GetMenuTitle() + " content", 22 + 347.5f * i, 22);

  // Upright, the width is 630 units and holds two columns. A keeps the first, and the second, from
  // 320 on, stacks the headers of B, C and D above the content of E.
  Engine::Screen::SetSize(1080, 2400);
  chain = Chain({"A", "B", "C", "D", "E"});
  ExpectCorner("A content", 22, 22);
  // Headers are 30 + 2 × 12 high, and their button leaves 2.5 % free at its left.
  for (int i = 1; i < 4; ++i) ExpectCorner(chain[i]->GetMenuTitle(), 332 + 276 * 0.025f, 22 + 54.0f * (i - 1));
  ExpectCorner("E content", 332, 10 + 3 * 54 + 12);

  ASSERT_TRUE(Tap(*this, "C"));
  RunFrames(2);
  EXPECT_TRUE(overlay->IsVisible());
  // A tap on a header closes everything opened from it, at every depth, and its own content comes
  // back.
  EXPECT_FALSE(chain[2]->SelectedSubmenu || chain[3]->SelectedSubmenu);
  EXPECT_TRUE(Corner("C content"));
  EXPECT_FALSE(Corner("D"));
  EXPECT_EQ(chain[3]->hidden + chain[4]->hidden, 2);
}

TEST_F(Overlay, EveryColumnIsToldOnceWhenItShowsAndWhenItHides) {
  const auto chain = Chain({"A", "B", "C"});
  overlay->ToggleVisibility();
  RunFrames(2);
  overlay->ToggleVisibility();
  RunFrames(2);
  for (const auto& column : chain) {
    // Once from Chain and once from the second toggle, with a single hiding between them.
    EXPECT_EQ(column->shown, 2);
    EXPECT_EQ(column->hidden, 1);
  }
}

TEST_F(Overlay, AnyMenuOfTheTreeCanCloseItAndATapBesideTheColumnsDoesToo) {
  const auto chain = Chain({"A", "B"});
  const auto unseen = std::make_shared<Column>("Unseen");
  // Part of the tree but not selected, so it is not drawn. Its request to close must reach the
  // overlay all the same.
  chain[1]->AddSubmenu(unseen);
  unseen->HideWholeDebugMenu();
  RunFrames(2);
  EXPECT_FALSE(overlay->IsVisible());
  Show();
  EXPECT_TRUE(overlay->IsVisible());

  // A tap on a column must leave the overlay open, or the tap in the gap below would prove
  // nothing.
  TapAt(*this, AreaOf("A content").value().Center());
  EXPECT_TRUE(overlay->IsVisible());
  // Three columns of 360 fit the width: the first ends at 370, and the second starts at 380.
  TapAt(*this, {Scale() * 375, Engine::Screen::Size().y / 2});
  EXPECT_FALSE(overlay->IsVisible());
}

TEST_F(Overlay, ContentTallerThanItsColumnScrollsFromThePassAfter) {
  overlay->SetTopLevelMenu(std::make_shared<Tall>());
  overlay->SetIsVisible(true);
  // A single frame and not Show, whose wait would run past the first pass. The height of the
  // content is known only after that pass, so the text has the full 336 units at first and 316
  // once the scroll bar takes 20.
  RunFrame();
  const float full = AreaOf("Top").value().width / Scale();
  RunFrame();
  EXPECT_NEAR(full, 360 - 2 * 12, 0.01);  // Three columns of 360 fit the width.
  EXPECT_NEAR(AreaOf("Top").value().width / Scale(), full - 20, 0.01);
}

TEST_F(Overlay, DropdownsThatShareAListOpenApart) {
  const auto choices = std::make_shared<Choices>();
  overlay->SetTopLevelMenu(choices);
  Show();
  // The group starts at -1 and corrects itself to the first choice, which it reports as a change.
  EXPECT_EQ(choices->groupIndex, 0);
  EXPECT_TRUE(choices->groupChanged);

  // With both lists closed, "two" stands on the second dropdown alone, so this tap opens that one.
  ASSERT_TRUE(Tap(*this, "two"));
  ASSERT_TRUE(Tap(*this, "three"));
  RunFrames(2);
  EXPECT_EQ(choices->first, 0);
  EXPECT_EQ(choices->second, 2);
  EXPECT_FALSE(choices->SelectedSubmenu);
}

/// Counts the clicks of a button of the game, under the overlay where its columns leave room.
class Beneath final : public Engine::Component, public Engine::IPointerHandler {
 public:
  void OnPointerClick(const Engine::PointerEvent&) override { ++clicks; }
  int clicks = 0;
};

TEST_F(Overlay, ItTakesNoFingerForAMomentAsItComesNorDoesTheGameAsItGoes) {
  const auto beneath = Spawn(R"({"rect": {}, "Canvas": {},
      "children": {"Button": {"rect": {"anchor": "Bottom", "size": [600, 200]}, "Image": {}}}})")
                           ->Child(0)
                           .AddComponent<Beneath>();
  const auto choices = std::make_shared<Choices>();
  overlay->SetTopLevelMenu(choices);
  Show();
  // The second button of the group, and a spot of the game well below the columns.
  const Engine::Vector2 y = AreaOf("y").value().Center();
  const Engine::Vector2 game{Engine::Screen::Size().x / 2, 50};
  // Open, the overlay takes the press even where it has no column. Hidden, it lets the button
  // below have it.
  ASSERT_EQ(Engine::EventSystem::PressTargetAt(game), &overlay->GetSceneObject());
  overlay->SetIsVisible(false);
  Wait(0.5);
  ASSERT_EQ(Engine::EventSystem::PressTargetAt(game), &beneath->GetSceneObject());

  using Step = std::function<void()>;
  const Step show = [this] { overlay->SetIsVisible(true); };
  const Step hide = [this] { overlay->SetIsVisible(false); };
  const Step settle = [this] { Wait(0.5); };
  const auto frames = [this](int count) { return [this, count] { RunFrames(count); }; };
  // The steps in before run ahead of the touch, and those in whileDown between press and release.
  // The press lands on the second choice or on the game's button. A tap that counts gives picked 1
  // or clicks 1, and one that falls into a moment of change gives neither.
  const struct {
    const char* name;
    std::vector<Step> before, whileDown;
    bool onColumn;
    int picked, clicks;
  } cases[] = {
      {"shown a while", {show, settle}, {}, true, 1, 0},
      {"just shown", {show, frames(1)}, {}, true, 0, 0},
      {"shown three frames ago", {show, frames(3)}, {}, true, 0, 0},
      {"shown ten frames ago", {show, frames(10)}, {}, true, 0, 0},
      {"shown while the finger was down", {}, {show, settle}, true, 0, 0},
      {"hidden a while", {show, settle, hide, settle}, {}, false, 0, 1},
      {"just hidden", {show, settle, hide, frames(1)}, {}, false, 0, 0},
      {"hidden ten frames ago", {show, settle, hide, frames(10)}, {}, false, 0, 0},
      {"hidden and shown again while the finger was down", {show, settle}, {hide, settle, show, settle}, true, 0, 0},
  };
  for (const auto& [name, before, whileDown, onColumn, picked, clicks] : cases) {
    choices->groupIndex = 0;
    beneath->clicks = 0;
    for (const Step& step : before) step();
    const Engine::Vector2 at = onColumn ? y : game;
    Engine::InputFeed::TouchDown(0, at);
    // The press is handled in a frame of its own, before the overlay changes under the finger.
    RunFrame();
    for (const Step& step : whileDown) step();
    Engine::InputFeed::TouchUp(0, at);
    RunFrames(3);
    EXPECT_EQ(choices->groupIndex, picked) << name;
    EXPECT_EQ(beneath->clicks, clicks) << name;
    // Each case starts with the overlay hidden and settled, which the one with no steps before its
    // touch relies on.
    hide();
    settle();
  }
}

TEST_F(Overlay, OnlyEnoughFingersSwipingOneWayOpenIt) {
  // The fingers must both go far enough sideways in the same direction. The upward pair covers
  // 380, more than the 360 needed, and still fails for its direction. In the last pair, one finger
  // stops at 200.
  const struct {
    Engine::Vector2 first, second;
    bool opens;
  } cases[] = {
      {{500, 0}, {450, 0}, true},
      {{500, 0}, {-500, 0}, false},
      {{0, 380}, {0, 380}, false},
      {{500, 0}, {200, 0}, false},  // 360 pixels is half the height.
  };
  overlay->SetTopLevelMenu(std::make_shared<Column>("A"));
  for (const auto& [first, second, opens] : cases) {
    // The first case leaves the overlay open, which would spoil the result of the next.
    overlay->SetIsVisible(false);
    const Engine::Vector2 start[] = {{600, 200}, {700, 250}};
    Engine::InputFeed::TouchDown(1, start[0]);
    Engine::InputFeed::TouchDown(2, start[1]);
    RunFrame();
    // The way is covered in four frames, so 500 pixels come as four moves of 125.
    for (int step = 1; step <= 4; ++step) {
      Engine::InputFeed::TouchMove(1, start[0] + first * (step / 4.0f));
      Engine::InputFeed::TouchMove(2, start[1] + second * (step / 4.0f));
      RunFrame();
    }
    // The fingers leave a frame apart, as they would in a real hand, and the swipe must still
    // count.
    Engine::InputFeed::TouchUp(1, start[0] + first);
    RunFrame();
    Engine::InputFeed::TouchUp(2, start[1] + second);
    RunFrames(2);
    EXPECT_EQ(overlay->IsVisible(), opens) << first.x << " " << second.x;
  }
}

TEST_F(Overlay, ASubmenuIsTitledByItsClassAndTheLastOfATypeGoesFirst) {
  Untitled root;
  const auto early = std::make_shared<Untitled>(), late = std::make_shared<Untitled>();
  const auto other = std::make_shared<Column>("Other"), stranger = std::make_shared<Column>("Stranger");
  root.AddSubmenu(early);
  root.AddSubmenu(other);
  root.AddSubmenu(late);
  EXPECT_EQ(root.GetMenuTitle(), "Untitled");

  root.SelectedSubmenu = late.get();
  // Two submenus have this type, and the one added later goes. It was selected, so the selection
  // is cleared with it.
  EXPECT_TRUE(root.RemoveSubmenu<Untitled>());
  EXPECT_FALSE(root.SelectedSubmenu);
  EXPECT_THAT(root.Submenus(), ElementsAre(early, other));

  // Selected without having been added. Removing it fails, as it is not in the list, but the
  // selection is cleared anyway.
  root.SelectedSubmenu = stranger.get();
  EXPECT_FALSE(root.RemoveSubmenu(stranger.get()));
  EXPECT_FALSE(root.SelectedSubmenu);
  EXPECT_FALSE(root.RemoveSubmenu<Choices>());
  EXPECT_EQ(root.Submenus().size(), 2u);
}

TEST(ColumnLayout, WidgetsFollowEachOtherInLinesRowsAndParts) {
  const ImGuiSizeSettings::SectionSettings gaps;
  ImGuiColumnLayout layout(gaps, {0, 0, 300, 1000});
  const auto place = [&](float height) {
    // Held until the space is allocated, and ended as the lambda returns.
    const auto widget = layout.BeginWidget();
    return layout.Allocate(height);
  };
  // The margin and the gap are both 15, so the second widget starts at 15 + 30 + 15 = 60, and the
  // row after it at 105.
  EXPECT_EQ(place(30).y, 15);
  EXPECT_EQ(place(30).y, 60);

  std::vector<Engine::Rect> cells;
  {
    const auto row = layout.MultiWidgetRow(3);
    // Three cells share 270 less two gaps of 15, which makes 80 each and a step of 95. The fourth
    // wraps to a new line, placed below the tallest cell of the first.
    for (const float height : {10, 40, 20, 10}) cells.push_back(place(height));
  }
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(cells[i].x, 15 + 95 * i);
    EXPECT_EQ(cells[i].width, 80);
    EXPECT_EQ(cells[i].y, 105);
  }
  EXPECT_EQ(cells[3].x, 15);
  EXPECT_EQ(cells[3].y, 105 + 40 + 15);

  {
    const auto forward = layout.CustomSize(0, 0.975f);
    EXPECT_FLOAT_EQ(place(0).width, 263.25f);
  }
  // Sizes nest while their guards live: the left half of 270 is 135, and the right half of that is
  // 67.5 wide and starts at 15 + 67.5.
  const auto outer = layout.CustomSize(0, 0.5f);
  const auto inner = layout.CustomSize(0.5f, 1);
  const Engine::Rect quarter = place(0);
  EXPECT_FLOAT_EQ(quarter.x, 15 + 270 * 0.25f);
  EXPECT_FLOAT_EQ(quarter.width, 270 * 0.25f);
}

TEST(ColumnLayout, AValueChangesOnlyBeyondAMillionthOfItsSize) {
  const float nan = std::numeric_limits<float>::quiet_NaN();
  // At a million the tolerance is about 1, so 0.5 is no change and 2 is one. Next to zero, the
  // smallest float still counts as equal. NaN equals nothing, itself included, so it counts as a
  // change every time.
  const struct {
    float before, after;
    bool changes;
  } cases[] = {
      {1e6f, 1e6f + 0.5f, false},
      {1e6f, 1e6f + 2, true},
      {0, std::numeric_limits<float>::denorm_min(), false},
      {nan, nan, true},
  };
  for (const auto& [before, after, changes] : cases) EXPECT_EQ(!Engine::Math::Approximately(before, after), changes);
}

}  // namespace
}  // namespace Testing
