#include <algorithm>

#include "engine/core/Format.h"
#include "engine/render/Screen.h"
#include "engine/ui/Control.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollView.h"
#include "playtest/Fight.h"
#include "playtest/MenuTest.h"

namespace Testing {
namespace {

using namespace Engine;

/// The least that a fingertip can be sure to hit, in units of the layout.
constexpr float kFingertip = 88;

float UnitsPerPixel() { return 1 / std::min(Screen::Size().x / 1920, Screen::Size().y / 1080); }

/// How many pixels on from a point the screen still gives a finger to that object, one way.
float Reach(const SceneObject& object, Vector2 from, Vector2 step) {
  float pixels = 0;
  for (Vector2 point = from + step; Rect::FromCorners({}, Screen::Size()).Contains(point); point += step) {
    if (EventSystem::PressTargetAt(point) != &object) break;
    ++pixels;
  }
  return pixels;
}

/// What a finger can hit, through the point that the bot would tap.
Vector2 TargetSize(const VisibleControl& control) {
  const SceneObject& object = *control.object;
  const float across = Reach(object, control.point, Vector2::Left()) + Reach(object, control.point, Vector2::Right());
  const float up = Reach(object, control.point, Vector2::Down()) + Reach(object, control.point, Vector2::Up());
  return Vector2{1 + across, 1 + up} * UnitsPerPixel();
}

/// What the eye takes for the control: the pictures that it draws itself.
Vector2 FaceSize(const VisibleControl& control) {
  std::optional<Rect> face;
  for (const Ref<Image>& image : control.object->GetComponentsInChildren<Image>()) {
    if (!image->IsActiveAndEnabled() || !image->GetSprite() || image->Alpha() <= 0) continue;
    if (image->GetComponentInParent<Control>() != control.object->GetComponent<Control>()) continue;
    face = face ? face->Union(ScreenRect(*image)) : ScreenRect(*image);
  }
  return face ? face->Size() * UnitsPerPixel() : Vector2{kFingertip, kFingertip};
}

/// One that a scroll view cuts off is left out: scrolling brings the rest of it in.
bool IsWhole(const VisibleControl& control) {
  const Ref<ScrollView> scroll = control.object->GetComponentInParent<ScrollView>();
  if (!scroll) return true;
  const Rect whole = ScreenRect(*control.object->GetComponent<Control>());
  const Rect seen = whole.Intersection(ScreenRect(*scroll));
  return seen.Size().x >= whole.Size().x - 1 && seen.Size().y >= whole.Size().y - 1;
}

/// Each visible control that looks, or is, smaller than a fingertip: its label, what it shows and what it catches.
std::vector<std::string> Undersized() {
  std::vector<std::string> small;
  for (const VisibleControl& control : VisibleControls()) {
    if (!IsWhole(control)) continue;
    const Vector2 face = FaceSize(control);
    const Vector2 target = TargetSize(control);
    if (std::min({face.x, face.y, target.x, target.y}) > kFingertip - UnitsPerPixel()) continue;  // A pixel short.
    small.push_back(Format("{0}: shows {1:F0} x {2:F0}, catches {3:F0} x {4:F0}", control.Label(), face.x, face.y,
                           target.x, target.y));
  }
  return small;
}

class TouchTargets : public MenuTest, public testing::WithParamInterface<Vector2Int> {
 protected:
  TouchTargets() {
    setup.size = GetParam();
    Restart();
  }

  /// Follows the presses from the main menu, and answers what is too small on each screen on the way.
  std::vector<std::string> UndersizedAlong(const std::vector<std::string_view>& presses) {
    Restart();
    std::vector<std::string> small;
    const auto look = [&](std::string_view where) {
      for (const std::string& control : Undersized()) small.push_back(Format("{0} > {1}", where, control));
    };
    look("main menu");
    for (const std::string_view label : presses) {
      Press(label);
      game->Wait(1);
      look(label);
    }
    return small;
  }
};

TEST_P(TouchTargets, EveryControlOfTheMenusIsAFingertipWideAndLooksIt) {
  const std::vector<std::string_view> paths[] = {
      {"Settings"},
      {"PLAY", "Info"},
      {"GEAR", "HumanBracelet"},
      {"ROBOT BRAIN", "AI MODULES"},
  };
  for (const auto& presses : paths) EXPECT_THAT(UndersizedAlong(presses), testing::IsEmpty());
}

TEST_P(TouchTargets, EveryControlOfABattleAndItsRewardsIsAFingertipWide) {
  Press("PLAY");
  Arrive("ModeSelectionScreenState");
  Press("FIGHT");
  Arrive("GameplayState");
  EXPECT_THAT(Undersized(), testing::IsEmpty());
  ASSERT_TRUE(Fight(*game).isWon);
  Arrive("RewardsScreenState");
  EXPECT_THAT(Undersized(), testing::IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(Screens, TouchTargets,
                         testing::Values(Vector2Int{1280, 720}, Vector2Int{1024, 768}, Vector2Int{2520, 1080}),
                         [](const auto& info) { return Format("{0}x{1}", info.param.x, info.param.y); });

}  // namespace
}  // namespace Testing
