/*
 * Fills the type registry for the campaign in three steps: the dialog types, then the campaign's
 * own configurations and components, then the keys by which its code loads assets. A plain key
 * goes in as it is, while a popup's key passes through `AddPopupKey`, which may enter it twice.
 * The keys are the constants of the classes that use them, so a changed name there reaches the
 * registry without an edit here.
 */
#include "campaign/CampaignTypes.h"

#include "campaign/composer/GameplayItemsResolver.h"
#include "campaign/composer/GameplayPayloadComposer.h"
#include "campaign/composer/GameplayPayloadComposerConfig.h"
#include "campaign/composer/ItemsResolverConfig.h"
#include "campaign/mainmenu/MainMenuScreen.h"
#include "campaign/mainmenu/MainMenuState.h"
#include "campaign/mainmenu/NewChapterPopup.h"
#include "campaign/mainmenu/SettingsPopup.h"
#include "campaign/mainmenu/SettingsPopupView.h"
#include "campaign/missions/CampaignConfig.h"
#include "campaign/missions/MissionsManager.h"
#include "campaign/modes/CampaignProgressIndicator.h"
#include "campaign/modes/ModeSelectionScreenController.h"
#include "campaign/modes/ModeSelectionScreenPopups.h"
#include "campaign/modes/ModeSelectionScreenState.h"
#include "campaign/modes/RadiationZoneModeScreenState.h"
#include "campaign/modes/RadiationZoneModeScreenView.h"
#include "campaign/rewardsscreen/RewardsScreenState.h"
#include "campaign/rewardsscreen/RewardsScreenUI.h"
#include "campaign/tutorial/MessagePanel.h"
#include "campaign/tutorial/RobotAssemblyDragAndDrop.h"
#include "campaign/tutorial/RobotAssemblyView.h"
#include "campaign/tutorial/ScreenScale.h"
#include "campaign/tutorial/TutorialConfig.h"
#include "campaign/tutorial/TutorialLevel.h"
#include "campaign/tutorial/TutorialRobotAssemblyController.h"
#include "campaign/tutorial/TutorialRobotPart.h"
#include "dialogs/DialogTypes.h"
#include "engine/assets/Template.h"
#include "engine/assets/TypeRegistry.h"

namespace Cogspire {
namespace {

/// A popup's template has a `BasePopup` on its root, which shows and hides it, beside the view that its state takes.
template <typename View>
void AddPopupKey(Engine::TypeRegistry& types, Engine::AssetKey<Engine::Template<View>> key) {
  using Common::UI::Popups::BasePopup;
  // `View` is deduced from the key, so a call needs no type argument and cannot name a wrong one.
  types.AddKey(key);
  // Enters the same asset name again, typed as a `BasePopup` template, so that it is known under
  // both types. The test also holds when `View` is `BasePopup` itself, and then the first entry is
  // enough.
  if constexpr (!std::is_base_of_v<BasePopup, View>) types.AddKey(Engine::AssetKey<Engine::Template<BasePopup>>(key));
}

}  // namespace

void RegisterCampaignTypes(Engine::TypeRegistry& types) {
  RegisterDialogTypes(types);
  types.Add<Feature::Missions::MissionsManagerConfig>();
  types.Add<Feature::Missions::CampaignConfig>();
  types.Add<Feature::Missions::CampaignChapterConfig>();
  types.Add<Feature::Composer::ItemsResolverConfig>();
  // This and the next are the types of the `Abilities` and `AIModules` parts of
  // `ItemsResolverConfig`, which are held through pointers as objects of their own.
  types.Add<Feature::Composer::AbilitiesResolverConfig>();
  types.Add<Feature::Composer::AIModulesResolverConfig>();
  types.Add<Feature::Composer::GameplayPayloadComposerConfig>();
  types.Add<Feature::Tutorial::TutorialConfig>();
  types.Add<Feature::Tutorial::MessagePanel>();
  types.Add<Feature::Tutorial::TutorialRobotPart>();
  types.Add<Feature::Tutorial::ScreenScale>();
  types.Add<Feature::Tutorial::RobotAssemblyView>();
  types.Add<Feature::Tutorial::RobotAssemblyDragAndDrop>();
  types.Add<Feature::Tutorial::TutorialLevelAnalytics>();
  types.Add<Feature::Tutorial::TutorialLevelElements>();
  types.Add<Feature::MainMenu::MainMenuScreen>();
  types.Add<Feature::MainMenu::NewChapterPopupView>();
  types.Add<Feature::MainMenu::SettingsPopupView>();
  types.Add<Feature::Modes::CampaignProgressIndicatorMain>();
  types.Add<Feature::Modes::CampaignProgressIndicatorRadiationZone>();
  types.Add<Feature::Modes::GameModeCard>();
  types.Add<Feature::Modes::ModeSelectionScreenTemplates>();
  types.Add<Feature::Modes::ModeSelectionScreenController>();
  types.Add<Feature::Modes::RadiationZoneNewChapter>();
  types.Add<Feature::Modes::RadiationZoneModeScreenView>();
  types.Add<Feature::RewardsScreen::RewardsScreenUI>();

  using namespace Feature;
  types.AddKey(Missions::MissionsManager::ConfigKey);
  // A key's name need not match its type: this one is called "GameplayDefaults" but is typed as
  // `GameplayPayloadComposerConfig`.
  types.AddKey(Composer::GameplayPayloadComposer::ConfigKey);
  types.AddKey(Composer::GameplayItemsResolver::ConfigKey);
  types.AddKey(Tutorial::TutorialRobotAssemblyController::ViewKey);
  types.AddKey(MainMenu::MainMenuState::MainMenuScreenKey);
  // Popups take the helper, because a plain `AddKey` would leave out the entry for `BasePopup`.
  AddPopupKey(types, MainMenu::SettingsPopup::SettingsPopupScreenKey);
  AddPopupKey(types, MainMenu::AiManifestoPopup::AiManifestoPopupScreenKey);
  AddPopupKey(types, MainMenu::NewChapterPopup::NewChapterPopupScreenKey);
  types.AddKey(Modes::ModeSelectionScreenState::TemplatesScriptableKey);
  AddPopupKey(types, Modes::MissionModeInfoPopup::MissionModeInfoPopupScreenKey);
  AddPopupKey(types, Modes::RadiationModeInfoPopup::RadiationModeInfoPopupScreenKey);
  // The last two are screens and not popups, so they get the plain call and no second entry.
  types.AddKey(Modes::RadiationZoneModeScreenState::ScreenTemplateKey);
  types.AddKey(RewardsScreen::RewardsScreenState::ScreenTemplateKey);
}

}  // namespace Cogspire
