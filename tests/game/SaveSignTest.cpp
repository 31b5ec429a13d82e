#include <filesystem>
#include <functional>
#include <set>

#include "engine/core/Format.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Control.h"
#include "engine/ui/Image.h"
#include "framework/popups/BasePopup.h"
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
};

void PrintTo(const Place& place, std::ostream* out) { *out << place.name; }

bool IsWithin(const SceneObject& object, const SceneObject& ancestor) {
  for (const SceneObject* it = &object; it; it = it->Parent()) {
    if (it == &ancestor) return true;
  }
  return false;
}

/// What the eye takes for an object: the pictures that it and its children draw, those of another control inside it
/// left out where it is one.
std::optional<Rect> Drawn(const SceneObject& object) {
  const Ref<Control> control = object.GetComponent<Control>();
  std::optional<Rect> drawn;
  for (const Ref<Image>& image : object.GetComponentsInChildren<Image>()) {
    if (!image->IsActiveAndEnabled() || !image->GetSprite() || image->Alpha() <= 0) continue;
    if (control && image->GetComponentInParent<Control>() != control) continue;
    drawn = drawn ? drawn->Union(ScreenRect(*image)) : ScreenRect(*image);
  }
  return drawn;
}

struct Seen {
  std::string what;
  Rect area;
};

/// All that the sign must leave in sight: every text and control, the money and the intelligence points, and every
/// popup's panel, which a sign drawn over its dimming would otherwise lie on.
std::vector<Seen> ToLeaveInSight(const SceneObject& notice) {
  std::vector<Seen> seen;
  for (const VisibleText& text : VisibleTextsWithAreas()) {
    if (!IsWithin(*text.object, notice)) seen.push_back({"text " + text.text, text.area});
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
  return seen;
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
};

/// A player whose progress cannot be written, wherever the sign and the notice of that can be seen.
class SaveSign : public ScreenTour, public testing::WithParamInterface<std::tuple<Place, Vector2Int>> {
 protected:
  SaveSign() {
    const auto& [place, size] = GetParam();
    setup.size = size;
    if (place.prepare) place.prepare(Save());
    CommitAndRestart();
    std::filesystem::create_directory(dataFolder.Path() / "GameProgress.json.pertmp");  // Where the save is written.
    Go(place.into);
  }
};

TEST_P(SaveSign, NeitherTheSignNorTheNoticeCoversWhatThePlayerNeeds) {
  SceneObject& notice = Scene::Current().Find<Feature::SaveFile::SaveNotice>()->GetSceneObject();
  game->Await(game->Service<Feature::SaveFile::SaveFileService>().Commit());
  // From its pop, which overshoots, to the end of its fade.
  std::set<std::string> underNotice;
  for (int frame = 0; frame < 600 && Shows("PROGRESS NOT SAVED"); ++frame) {
    if (const auto area = Drawn(*notice.Find("Notice"))) underNotice.merge(Under(*area, CloseButtons()));
    game->RunFrame();
  }
  EXPECT_THAT(underNotice, testing::IsEmpty());

  game->Wait(1);
  ASSERT_TRUE(Shows("NOT SAVED")) << testing::PrintToString(VisibleTexts());
  const auto sign = Drawn(*notice.Find("Sign"));
  ASSERT_TRUE(sign);
  EXPECT_THAT(Under(*sign, ToLeaveInSight(notice)), testing::IsEmpty());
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

}  // namespace
}  // namespace Testing
