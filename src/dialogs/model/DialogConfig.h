#pragma once

#include <memory>
#include <string>
#include <vector>

#include "dialogs/model/DialogCharacterPortraits.h"
#include "dialogs/model/DialogConversationTypeConfig.h"
#include "engine/assets/AssetHandle.h"

namespace Feature::Dialogs {

struct DialogStoryConfig {
  void Describe(Engine::Fields& fields);

  /// Opens every prompt.
  std::string WorldDescription;
};

/// The texts that the prompts of all conversations share.
struct DialogConversationGeneralConfig {
  void Describe(Engine::Fields& fields);

  std::string QuestionTask;
  std::string QuestionFormat;
  std::string MemoryBlockHeader;
  std::string PreviousPhrasesHeader;
  /// A format: {0} is the robot's question and {1} the player's answer.
  std::string CustomAnswerContext;
  std::string CustomAnswerTask;
  std::string CustomAnswerFormat;
};

struct DialogConversationGeneralConfigScriptable final : Engine::Asset {
  void Describe(Engine::Fields& fields) override;

  DialogConversationGeneralConfig Config;
};

struct DialogCharacterConfig {
  void Describe(Engine::Fields& fields);

  /// The key of the character's saved memory.
  std::string CharacterId;
  std::string CharacterDescription;
  DialogCharacterPortraits<Engine::AssetReferenceTo<Engine::ObjectTemplate>> Portraits;
  int MaxMemoryRecords = 0;
  int MaxPreviousPhrasesRecords = 0;
};

struct DialogCharacterConfigScriptable final : Engine::Asset {
  void Describe(Engine::Fields& fields) override;

  DialogCharacterConfig Character;
};

struct DialogStoryCharactersConfig {
  void Describe(Engine::Fields& fields);

  std::shared_ptr<DialogCharacterConfigScriptable> Robot;
};

struct DialogStoryConversationsConfig {
  void Describe(Engine::Fields& fields);

  /// Played once each, in order, before any other.
  std::vector<std::shared_ptr<DialogConversationTypeConfigScriptable>> RobotTutorialConversations;
  std::shared_ptr<DialogConversationTypeConfigScriptable> AfterBattleSuccess;
};

/// Everything that designers write for the robot's talk.
struct DialogFeatureConfigScriptable final : Engine::Asset {
  void Describe(Engine::Fields& fields) override;

  DialogStoryConfig Story;
  std::shared_ptr<DialogConversationGeneralConfigScriptable> GeneralConversationConfig;
  DialogStoryCharactersConfig Characters;
  DialogStoryConversationsConfig Conversations;
};

}  // namespace Feature::Dialogs
