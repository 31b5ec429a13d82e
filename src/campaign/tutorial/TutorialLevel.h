#pragma once

#include "battle/BattleFwd.h"
#include "battle/flow/OnCharacterKilled.h"
#include "engine/scene/Component.h"

namespace Engine {
class Animator;
}

namespace Feature::Analytics {
class AnalyticsTracker;
}

namespace Feature::Gameplay {
class CapsulesSpawner;
}

namespace Feature::Tutorial {

/// Reports each enemy that falls in the first battle as a step of the tutorial.
class TutorialLevelAnalytics final : public Engine::Component {
 public:
  void Init(Gameplay::GameplayContext& context);

 private:
  void OnCharacterKilled(Gameplay::GameplayEvents::OnCharacterKilled event);

  Analytics::AnalyticsTracker* _tracker = nullptr;
  int _enemiesKilled = 0;
};

/// Starts the first battle's hints when the battle starts to run.
class TutorialLevelElements final : public Engine::Component {
 private:
  void Describe(Engine::Fields& fields) override;
  void OnStart() override;
  void OnFrame() override;

  Engine::Ref<Engine::Animator> _animator;
  Engine::Ref<TutorialLevelAnalytics> _analytics;
  Engine::Ref<Gameplay::CapsulesSpawner> _capsulesSpawner;
};

}  // namespace Feature::Tutorial
