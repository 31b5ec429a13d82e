/*
 * Declares the tower screen's view and the component that presents a new location.
 * RadiationZoneModeScreenState creates the view, calls Init with itself as delegate and then
 * passes in one mission. The view shows that mission, but leaves starting a battle and going back
 * to the delegate.
 */
#pragma once

#include "campaign/missions/CampaignConfig.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/animation/TweenAnimation.h"
#include "engine/async/Task.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "workshop/menucommon/CharacterPreview.h"
#include "workshop/widgets/InventoryRewardsOverviewUI.h"

namespace Feature::Missions {
// Only a pointer to this class is held here, so a declaration is enough.
class MissionsManager;
}
namespace Feature::SaveFile {
class SaveFileService;
}

namespace Feature::Modes {

/// The presentation of a location that the tower has just reached.
class RadiationZoneNewChapter final : public Engine::Component {
 public:
  void Show(const Missions::ChosenMissionInfo& nextMission);
  Engine::Task<> ShowAsync(int chapterNumber, std::string chapterTitle);

  void Describe(Engine::Fields& fields) override;

 private:
  // Hidden at creation, so the visuals appear only once ShowAsync turns them on.
  void OnCreate() override { _visualsRoot->SetActive(false); }

  Engine::Ref<Engine::ClipPlayer> _animation;
  // Its length also sets how long the visuals stay up.
  std::shared_ptr<Engine::AnimationClip> _animationClip;
  Engine::Ref<Engine::SceneObject> _visualsRoot;
  Engine::Ref<Engine::Text> _chapterTitle;
};

/// The floor to fight next, and how high up its location it lies.
class RadiationZoneModeScreenView final : public Engine::Component {
 public:
  class IDelegate {
   public:
    virtual void OnPlayPressed() = 0;
    virtual void OnBackPressed() = 0;

   protected:
    // Protected, so the view can call its delegate but never delete it.
    ~IDelegate() = default;
  };

  void Init(AbstractContext& context, IDelegate& delegate);
  /// Dresses the robot in the lift in the gear that it will climb in.
  void ShowRobot(AbstractContext& context, IAssetProvider& assetProvider);
  // Needs Init first. The sprite is taken by value and moved on to the background image.
  void UpdateVisualState(const Missions::ChosenMissionInfo& nextMission,
                         std::shared_ptr<Engine::Sprite> backgroundSprite);
  /// Presents the floor's location, unless it is the first or has been presented before.
  bool TryToShowNewChapterUnlocked(const Missions::ChosenMissionInfo& nextMission);
  // RadiationZoneModeScreenState::Run calls this only when no new location is presented.
  void PlayTowerAscensionAnimation() { _ascensionAnimation->Play(); }

  void Describe(Engine::Fields& fields) override;

 private:
  void OnCreate() override;
  // The floor counts from one and gives the number of foreground ticks; floors gives the
  // background ticks and is the divisor for the height of both.
  void RebuildTicks(int floor, int floors) const;

  Engine::Ref<Engine::Button> _backButton;
  Engine::Ref<Engine::Button> _playButton;
  Engine::Ref<Engine::TweenAnimation> _ascensionAnimation;
  Engine::Ref<MenuCommon::CharacterPreview> _robotPreview;
  Engine::Ref<RadiationZoneNewChapter> _newChapterAnimation;
  Engine::Ref<Engine::Text> _chapterTitle;
  Engine::Ref<Engine::Text> _floorNumberText;
  Engine::Ref<Engine::Text> _progressText;
  Engine::Ref<Inventory::UI::InventoryRewardsOverviewUI> _rewardsOverview;
  Engine::Ref<Engine::Image> _backgroundImage;
  Engine::Ref<Engine::SceneObject> _progressBarContainer;
  Engine::Ref<Engine::Slider> _slider;
  Engine::Ref<Engine::RectTransform> _ticksContainerBackground;
  Engine::Ref<Engine::RectTransform> _ticksContainerForeground;
  Engine::Template<Engine::RectTransform> _tickBackgroundTemplate;
  Engine::Template<Engine::RectTransform> _tickForegroundTemplate;
  // This pointer and the three below it stay null until Init.
  const Missions::MissionsManager* _missionsManager = nullptr;
  const Inventory::InventoryConfigService* _inventoryConfig = nullptr;
  // Not const, unlike the two services above, since presenting a new location writes to the save
  // data.
  SaveFile::SaveFileService* _saveFileService = nullptr;
  IDelegate* _delegate = nullptr;
};

}  // namespace Feature::Modes
