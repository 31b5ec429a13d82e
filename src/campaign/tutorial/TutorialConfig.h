#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/Asset.h"

namespace Engine {
class Sprite;
}

namespace Feature::Tutorial {

/// How far the robot's assembly has come. Flags, which are only ever added.
enum class TutorialStep {
  None = 0,
  StartAssembly = 1,
  HeadInstalled = 2,
  AllNormalPartsInstalled = 4,
  RobotAssembled = 8,
  ShowLoading = 16,
  LoadingFinished = 32,
  LastMessageHidden = 64,
};

constexpr auto DeclaredValues(TutorialStep) {
  using enum TutorialStep;
  return std::array{None,           StartAssembly, HeadInstalled,   AllNormalPartsInstalled,
                    RobotAssembled, ShowLoading,   LoadingFinished, LastMessageHidden};
}

constexpr TutorialStep& operator|=(TutorialStep& steps, TutorialStep more) {
  return steps = static_cast<TutorialStep>(static_cast<int>(steps) | static_cast<int>(more));
}

constexpr bool HasAny(TutorialStep steps, TutorialStep wanted) {
  return (static_cast<int>(steps) & static_cast<int>(wanted)) != 0;
}

struct TutorialMessage {
  void Describe(Engine::Fields& fields);

  std::shared_ptr<Engine::Sprite> Image;
  std::string Text;
  /// The message waits for any one of these.
  TutorialStep StepRequired = TutorialStep::None;
  /// Started once the message has been fully shown.
  TutorialStep NextStep = TutorialStep::None;
  std::string TutorialId;
};

/// What is said while the robot is built, in order.
struct TutorialConfig final : Engine::Asset {
  void Describe(Engine::Fields& fields) override;

  std::vector<TutorialMessage> Messages;
};

}  // namespace Feature::Tutorial
