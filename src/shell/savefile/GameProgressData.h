#pragma once

#include <string>
#include <vector>

namespace Engine {
class Fields;
}

namespace Feature::SaveFile::GameProgress {

/// Where the player stands in one campaign.
struct CampaignProgressData {
  void Describe(Engine::Fields& fields);

  bool WasPlayed = false;
  int NewChapterPopupShownIndex = 0;
  /// The index of the present chapter. It stays on the last one when the campaign is finished.
  int ChaptersComplete = 0;
  /// Within the present chapter.
  int MissionsComplete = 0;
};

struct GameProgressData {
  void Describe(Engine::Fields& fields);

  bool RobotAssemblyTutorialPassed = false;
  bool FirstBattleTutorialPassed = false;
  bool TutorialAbilityPointerShown = false;
  bool TutorialJoystickPointerShown = false;
  CampaignProgressData MainCampaign;
  CampaignProgressData RadiationZone;
};

/// What one character remembers of its conversations.
struct CharacterData {
  void Describe(Engine::Fields& fields);

  std::string CharacterId;
  std::vector<std::string> Memories;
  std::vector<std::string> PreviousPhrases;
};

struct DialogData {
  void Describe(Engine::Fields& fields);

  int TutorialRobotDialogsShown = 0;
  std::vector<CharacterData> Characters;
};

}  // namespace Feature::SaveFile::GameProgress
