/*
 * Names the fields of the progress and dialogue records for the save file. A field renamed here
 * would no longer be found in saves already written.
 */
#include "shell/savefile/GameProgressData.h"

#include "engine/assets/Fields.h"

namespace Feature::SaveFile::GameProgress {

void CampaignProgressData::Describe(Engine::Fields& fields) {
  fields("WasPlayed", WasPlayed);
  fields("NewChapterPopupShownIndex", NewChapterPopupShownIndex);
  fields("ChaptersComplete", ChaptersComplete);
  fields("MissionsComplete", MissionsComplete);
}

void GameProgressData::Describe(Engine::Fields& fields) {
  fields("RobotAssemblyTutorialPassed", RobotAssemblyTutorialPassed);
  fields("FirstBattleTutorialPassed", FirstBattleTutorialPassed);
  fields("TutorialAbilityPointerShown", TutorialAbilityPointerShown);
  fields("TutorialJoystickPointerShown", TutorialJoystickPointerShown);
  // Both campaigns share one record type, so a field added to it appears in each.
  fields("MainCampaign", MainCampaign);
  fields("RadiationZone", RadiationZone);
}

void CharacterData::Describe(Engine::Fields& fields) {
  // The key of the record: SaveFileService keeps the first of two characters with the same id and
  // leaves out the later.
  fields("CharacterId", CharacterId).Required();
  fields("Memories", Memories);
  fields("PreviousPhrases", PreviousPhrases);
}

void DialogData::Describe(Engine::Fields& fields) {
  fields("TutorialRobotDialogsShown", TutorialRobotDialogsShown);
  fields("Characters", Characters);
}

}  // namespace Feature::SaveFile::GameProgress
