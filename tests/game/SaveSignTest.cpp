#include <filesystem>
#include <functional>
#include <set>

#include "engine/core/Format.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Control.h"
#include "engine/ui/Image.h"
#include "framework/popups/BasePopup.h"
#include "framework/ui/UIAttentionMarks.h"
#include "game/ScreenTour.h"
#include "shell/savefile/SaveNotice.h"
#include "workshop/menucommon/CurrencyIndicators.h"

namespace Testing {
namespace {

using namespace Engine;

/// A screen, or a popup over one, outside battles.
struct Place {
  const char* name;
  /// Sets the save up before a restart.
  std::function<void(Feature::SaveFile::SaveFileData&)> prepare;
  /// From the main menu, as `ScreenTour::Go` presses.
  std::vector<std::string> into;
  /// The widths of the window at which the screen fills the sign's corner, where the sign waits as the notice does.
  std::vector<int> crowdedWidths = {};
  /// Where the game starts once the save is set up.
  const char* first = "MainMenuState";
};

void PrintTo(const Place& place, std::ostream* out) { *out << place.name; }

/// What the eye takes for an object: the pictures that it and its children draw, within what clips them, those of
/// another control inside it left out where it is one.
std::optional<Rect> Drawn(const SceneObject& object) {
  const Ref<Control> control = object.GetComponent<Control>();
  std::optional<Rect> drawn;
  for (const VisibleImage& image : VisibleImagesWithAreas()) {
    if (!image.object->IsWithin(object) || !image.object->GetComponent<Image>()->GetSprite()) continue;
    if (control && image.object->GetComponentInParent<Control>() != control) continue;
    drawn = drawn ? drawn->Union(image.area) : image.area;
  }
  return drawn;
}

struct Seen {
  std::string what;
  Rect area;
};

/// Whether `outer` takes in all of `inner`, within half a pixel.
bool Encloses(const Rect& outer, const Rect& inner) {
  return outer.Union(inner).Size().x <= outer.Size().x + 0.5f && outer.Union(inner).Size().y <= outer.Size().y + 0.5f;
}

/// All that the sign or the notice, over that area, must leave in sight: every text and control, the money and the
/// intelligence points, every popup's panel, which a sign drawn over its dimming would otherwise lie on, and every
/// picture but those that reach past the area on every side, as a background or a screen's panel does.
std::vector<Seen> ToLeaveInSight(const SceneObject& notice, const Rect& area) {
  std::vector<Seen> seen;
  for (const VisibleText& text : VisibleTextsWithAreas()) {
    if (!text.object->IsWithin(notice)) seen.push_back({"text " + text.text, text.area});
  }
  for (const VisibleControl& control : VisibleControls()) {
    if (const auto face = Drawn(*control.object)) seen.push_back({"control " + control.Label(), *face});
  }
  const auto addAll = [&]<typename T>(std::string_view what) {
    for (const Ref<T>& found : Scene::Current().FindAll<T>()) {
      if (const auto face = Drawn(found->GetSceneObject())) seen.push_back({std::string(what), *face});
    }
  };
  addAll.operator()<Feature::MenuCommon::MoneyIndicator>("the money");
  addAll.operator()<Feature::MenuCommon::IntelligencePointsIndicator>("the intelligence points");
  for (const Ref<Common::UI::Popups::BasePopup>& popup : Scene::Current().FindAll<Common::UI::Popups::BasePopup>()) {
    if (const auto panel = Drawn(*popup->GetSceneObject().Find("Panel"))) seen.push_back({"a popup", *panel});
  }
  for (const VisibleImage& image : VisibleImagesWithAreas()) {
    // A light, a shade or a dimming lets what is under it show through.
    if (!image.object->IsWithin(notice) && image.alpha >= 1 && !Encloses(image.area, area)) {
      seen.push_back({"picture " + image.object->Path(), image.area});
    }
  }
  return seen;
}

/// The pictures that an object draws, and in what colour.
std::vector<std::string> Looks(const SceneObject& object) {
  std::vector<std::string> looks;
  for (const VisibleImage& image : VisibleImagesWithAreas()) {
    const Ref<Image> picture = image.object->GetComponent<Image>();
    if (image.object->IsWithin(object) && picture->GetSprite()) {
      const Color color = picture->GetColor();
      looks.push_back(Format("{0} {1} {2} {3}", picture->GetSprite()->Key(), color.r, color.g, color.b));
    }
  }
  return looks;
}

/// Those of the marks in sight that tell of something new.
std::vector<std::string> AttentionMarks() {
  std::vector<std::string> looks;
  for (const Ref<Common::UI::UIAttentionMarks>& marks : Scene::Current().FindAll<Common::UI::UIAttentionMarks>()) {
    if (const Ref<SceneObject> mark = marks->GetSceneObject().Find("Attention")) {
      std::ranges::copy(Looks(*mark), std::back_inserter(looks));
    }
  }
  return looks;
}

/// The notice's panel, in whichever of its places it has opened.
const SceneObject& Panel(const SceneObject& notice) {
  for (const Ref<CanvasGroup>& group : notice.GetComponentsInChildren<CanvasGroup>()) {
    if (group->GetSceneObject().Name() == "Notice") return group->GetSceneObject();
  }
  throw std::logic_error("The save's notice has no panel.");
}

/// Each of them that the area covers.
std::set<std::string> Under(const Rect& area, const std::vector<Seen>& seen) {
  std::set<std::string> under;
  for (const Seen& it : seen) {
    if (area.Overlaps(it.area)) under.insert(it.what);
  }
  return under;
}

std::vector<Seen> CloseButtons() {
  std::vector<Seen> buttons;
  for (const Ref<Common::UI::Popups::BasePopup>& popup : Scene::Current().FindAll<Common::UI::Popups::BasePopup>()) {
    const Ref<SceneObject> close = popup->GetSceneObject().Find("Panel/Close");
    if (const auto face = close ? Drawn(*close) : std::nullopt) buttons.push_back({"a popup's close button", *face});
  }
  return buttons;
}

const Place kPlaces[] = {
    {"MainMenu", {}, {}},
    {"Settings", {}, {"Settings"}},
    {"Gear", {}, {"Gear"}},
    {"ItemDetails", {}, {"Gear", "HumanRangedWeapon", "card Railgun"}},
    {"GearFusing", {}, {"Gear", "FuseButton"}},
    {"Skills", {}, {"Robot Brain"}},
    {"AiModules", {}, {"Robot Brain", "AI Modules"}},
    {"ModuleDetails", {}, {"Robot Brain", "AI Modules", "Slot1", "card GrudgeList"}},
    {"ModuleFusing", {}, {"Robot Brain", "AI Modules", "FuseButton"}},
    {"ModeSelection", {}, {"PLAY"}},
    {"ModeInfo", {}, {"PLAY", "Info"}},
    {"Tower",
     [](Feature::SaveFile::SaveFileData& save) {
       save.GameProgress.MainCampaign.ChaptersComplete = 1;
       save.GameProgress.MainCampaign.NewChapterPopupShownIndex = 1;
     },
     {"PLAY", "CLIMB"}},
    {"Rewards", {}, {"rewards"}},
    {"Dialog", {}, {"dialog"}},
    {"NewChapter",
     [](Feature::SaveFile::SaveFileData& save) { save.GameProgress.MainCampaign.ChaptersComplete = 1; },
     {}},
    // The robot's first message lies in the top left corner on a wide screen.
    {"Assembly",
     [](Feature::SaveFile::SaveFileData& save) { save.GameProgress.RobotAssemblyTutorialPassed = false; },
     {},
     {2520},
     "TutorialRobotAssemblyState"},
};

/// A player whose progress cannot be written, wherever the sign and the notice of that can be seen.
class SaveSign : public ScreenTour, public testing::WithParamInterface<std::tuple<Place, Vector2Int>> {
 protected:
  SaveSign() {
    const auto& [place, size] = GetParam();
    setup.size = size;
    if (place.prepare) place.prepare(Save());
    CommitAndRestart(place.first);
    std::filesystem::create_directory(dataFolder.Path() / "GameProgress.json.pertmp");  // Where the save is written.
    Go(place.into);
  }
};

TEST_P(SaveSign, NeitherTheSignNorTheNoticeCoversWhatThePlayerNeeds) {
  SceneObject& notice = Scene::Current().Find<Feature::SaveFile::SaveNotice>()->GetSceneObject();
  game->Await(game->Service<Feature::SaveFile::SaveFileService>().Commit());
  // From its pop, which overshoots, to the end of its fade, or for as long as it waits for room.
  std::set<std::string> underNotice;
  std::set<std::string> underSign;
  for (int frame = 0; frame < 450; ++frame) {
    if (const auto area = Shows("PROGRESS NOT SAVED") ? Drawn(Panel(notice)) : std::nullopt) {
      underNotice.merge(Under(*area, CloseButtons()));
      underNotice.merge(Under(*area, ToLeaveInSight(notice, *area)));
    }
    if (const auto sign = Shows("NOT SAVED") ? Drawn(*notice.Find("Sign")) : std::nullopt) {
      underSign.merge(Under(*sign, ToLeaveInSight(notice, *sign)));
    }
    game->RunFrame();
  }
  EXPECT_THAT(underNotice, testing::IsEmpty());
  EXPECT_THAT(underSign, testing::IsEmpty());

  const auto& [place, size] = GetParam();
  const bool isCrowded = std::ranges::find(place.crowdedWidths, size.x) != place.crowdedWidths.end();
  ASSERT_EQ(Shows("NOT SAVED"), !isCrowded) << testing::PrintToString(VisibleTexts());
  // Nor does it wear the mark of something new, as GEAR and ROBOT BRAIN do.
  EXPECT_THAT(Looks(*notice.Find("Sign")), testing::Not(testing::Contains(testing::AnyOfArray(AttentionMarks()))));
  EXPECT_THAT(game->TakeErrors(), testing::Each(testing::HasSubstr("could not be saved")));
}

INSTANTIATE_TEST_SUITE_P(EveryPlace, SaveSign,
                         testing::Combine(testing::ValuesIn(kPlaces),
                                          testing::Values(Vector2Int{1440, 1080}, Vector2Int{1920, 1080},
                                                          Vector2Int{2520, 1080})),
                         [](const testing::TestParamInfo<std::tuple<Place, Vector2Int>>& info) {
                           const Vector2Int size = std::get<1>(info.param);
                           return Format("{0}At{1}x{2}", std::get<0>(info.param).name, size.x, size.y);
                         });

/// A player whose progress cannot be written, with a popup up that leaves the notice no room.
class SaveNoticeOverAPopup : public ScreenTour {
 protected:
  SaveNoticeOverAPopup() {
    CommitAndRestart();
    std::filesystem::create_directory(dataFolder.Path() / "GameProgress.json.pertmp");
    Go({"Settings"});
  }
};

TEST_F(SaveNoticeOverAPopup, WaitsWithItsSignUntilThePopupHasClosedAndIsThenReadWhole) {
  game->Await(game->Service<Feature::SaveFile::SaveFileService>().Commit());
  game->Wait(8);
  EXPECT_FALSE(Shows("PROGRESS NOT SAVED"));
  EXPECT_TRUE(Shows("NOT SAVED"));

  Press("Close");
  game->Wait(1);
  EXPECT_TRUE(Shows("PROGRESS NOT SAVED"));
  EXPECT_FALSE(Shows("NOT SAVED"));
  game->Wait(5.5);
  EXPECT_FALSE(Shows("PROGRESS NOT SAVED"));
  EXPECT_TRUE(Shows("NOT SAVED"));
  game->TakeErrors();
}

}  // namespace
}  // namespace Testing
