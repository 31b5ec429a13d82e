#pragma once

namespace Feature::Gameplay::Configs {

enum class GameMode { Mission = 0, RadiationZone = 1, Tutorial = 2, FactoryRaid = 3, League = 4 };

enum class CharacterType { Player = 0, AICompanion = 1, Enemy = 2, FakePlayer = 3, FakeAICompanion = 4 };

/// An explosion of the team `None` hurts everyone.
enum class TeamId { None = 0, Player = 1, Enemies = 2, PvpTeam2 = 3, PvpTeam3 = 4 };

/// A mission's place in its campaign, counted from 0.
struct CampaignLevelId {
  friend bool operator==(CampaignLevelId, CampaignLevelId) = default;

  int ChapterIndex = 0;
  int MissionIndex = 0;
};

}  // namespace Feature::Gameplay::Configs
