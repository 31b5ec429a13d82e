/*
 * Shows how far a campaign has come through a base component and two concrete displays, the fuller
 * of which has a slider, ticks and a picture. The base keeps the pointers to its data and hands a
 * display what it needs as one Sources bundle. GameModeCard refers to the base type, so either
 * display can sit on a card.
 */
#pragma once

#include "engine/assets/Template.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "framework/Framework.h"
#include "framework/assets/AssetProvider.h"

namespace Feature::Missions {
// Forward declarations are enough here, since the header names these types only in pointers and
// references.
class MissionsManager;
struct MissionsManagerConfig;
}  // namespace Feature::Missions
namespace Feature::SaveFile {
class SaveFileService;
namespace GameProgress {
struct GameProgressData;
}
}  // namespace Feature::SaveFile

namespace Feature::Modes {

/// How far the player is in a mode, as of the last update.
class CampaignProgressIndicator : public Engine::Component {
 public:
  void Init(AbstractContext& context, const IAssetProvider& assetProvider);
  void UpdateVisualState();

 protected:
  // Holds references, so a Sources must not outlive the objects it was built from.
  struct Sources {
    const SaveFile::GameProgress::GameProgressData& progress;
    const Missions::MissionsManagerConfig& config;
    const IAssetProvider& assetProvider;
  };

 private:
  // The overrides hide the public overload without arguments in the derived classes, so callers
  // reach that one through the base type.
  virtual void UpdateVisualState(const Sources& sources) = 0;

  // These start as null and are private, so a derived display gets at its data only through
  // Sources.
  SaveFile::SaveFileService* _saveFileService = nullptr;
  const Missions::MissionsManager* _missionsManager = nullptr;
  const IAssetProvider* _assetProvider = nullptr;
};

class CampaignProgressIndicatorMain final : public CampaignProgressIndicator {
 public:
  void Describe(Engine::Fields& fields) override;

 private:
  void UpdateVisualState(const Sources& sources) override;
  // Const, since it may change the tick objects behind the references but not the references
  // themselves.
  void RebuildTicks(int mission, int total) const;

  Engine::Ref<Engine::Text> _chapterNumber;
  Engine::Ref<Engine::Text> _chapterTitle;
  Engine::Ref<Engine::Slider> _slider;
  Engine::Ref<Engine::Text> _progressText;
  Engine::Ref<Engine::SceneObject> _progressBarContainer;
  Engine::Ref<Engine::Image> _chapterImage;
  Engine::Ref<Engine::SceneObject> _newModeIndicator;
  Engine::Ref<Engine::RectTransform> _sliderArea;
  Engine::Ref<Engine::RectTransform> _ticksContainerBackground;
  Engine::Ref<Engine::RectTransform> _ticksContainerForeground;
  Engine::Template<Engine::RectTransform> _tickBackgroundTemplate;
  Engine::Template<Engine::RectTransform> _tickForegroundTemplate;
};

class CampaignProgressIndicatorRadiationZone final : public CampaignProgressIndicator {
 public:
  void Describe(Engine::Fields& fields) override;

 private:
  void UpdateVisualState(const Sources& sources) override;

  Engine::Ref<Engine::Text> _chapterTitle;
  Engine::Ref<Engine::Text> _progressText;
  Engine::Ref<Engine::SceneObject> _newModeIndicator;
};

}  // namespace Feature::Modes
