#pragma once

#include <optional>
#include <string>

#include "dialogs/model/DialogCharacterPortraits.h"

namespace Engine {
class Fields;
}

// What the chat service is asked to answer with. `Parse` gives nothing for a reply that cannot be used, and shortens
// the texts of any other to what the screen and the save file have room for.
namespace Feature::Dialogs {

enum class DialogPlayerAttitude { Kind, Blunt, Mischievous, Dutiful, Ambitious };

/// A question, two answers to offer, and the robot's response to each.
struct DialogQuestionFormat {
  static std::optional<DialogQuestionFormat> Parse(const std::optional<std::string>& reply);
  bool IsValid() const;
  void Describe(Engine::Fields& fields);

  std::string question;
  DialogCharacterMood mood = DialogCharacterMood::Neutral;
  DialogCharacterMood mood1 = DialogCharacterMood::Neutral;
  DialogCharacterMood mood2 = DialogCharacterMood::Neutral;
  std::string answer1;
  std::string answer2;
  std::string response1;
  std::string response2;
};

/// The robot's response to a typed answer.
struct DialogCustomResponseFormat {
  static std::optional<DialogCustomResponseFormat> Parse(const std::optional<std::string>& reply);
  bool IsValid() const;
  void Describe(Engine::Fields& fields);

  std::string response;
  DialogCharacterMood mood = DialogCharacterMood::Neutral;
  DialogPlayerAttitude evaluation = DialogPlayerAttitude::Kind;
  /// Something to remember about the player.
  std::string memory;
};

}  // namespace Feature::Dialogs
