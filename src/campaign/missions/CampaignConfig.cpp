/*
 * Binds the keys of the campaign configuration to the members that hold them, from the missions
 * manager down through campaigns and chapters to single missions. Required marks the missions,
 * chapters and campaigns that the configuration cannot do without.
 */
#include "campaign/missions/CampaignConfig.h"

#include "battle/flow/MissionConfig.h"
#include "engine/assets/ListRules.h"
#include "engine/render/Sprite.h"

namespace Feature::Missions {

void CampaignMissionConfig::Describe(Engine::Fields& fields) {
  fields("Mission", Mission).Required();
  fields("Rewards", Rewards);
}

void CampaignChapterConfig::Describe(Engine::Fields& fields) {
  fields("Title", Title);
  fields("GameMode", GameMode);
  fields("Description", Description);
  fields("NewChapterUnlockedSprite", NewChapterUnlockedSprite);
  fields("ModeSelectionCardSprite", ModeSelectionCardSprite);
  fields("RadiationZoneBackgoundSprite", RadiationZoneBackgoundSprite);
  fields("HiveMindParameters", HiveMindParameters);
  fields("RewardsPerDefeatedEnemy", RewardsPerDefeatedEnemy);
  fields("Missions", Missions).Required();
}

void CampaignConfig::Describe(Engine::Fields& fields) {
  fields("GameMode", GameMode);
  fields("Chapters", Chapters).Required();
  // MissionsManager dereferences the entries of Chapters without a null check, so an empty entry
  // has to be stopped here.
  Engine::RefuseEmptyEntries(fields, "Chapters", Chapters);
}

void MissionsManagerConfig::Describe(Engine::Fields& fields) {
  fields("RadiationZoneUnlockMissions", RadiationZoneUnlockMissions);
  // MissionsManager dereferences both campaign pointers unchecked, so neither of them may be left
  // out.
  fields("MainCampaign", MainCampaign).Required();
  fields("RadiationZoneCampaign", RadiationZoneCampaign).Required();
  fields("TutorialMission", TutorialMission).Required();
  fields("TutorialHiveMindParameters", TutorialHiveMindParameters);
}

}  // namespace Feature::Missions
