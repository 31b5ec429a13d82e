#pragma once

#include "battle/BattleFwd.h"
#include "battle/flow/OnCharacterKilled.h"
#include "engine/async/Task.h"
#include "engine/scene/Component.h"

namespace Engine {
class Button;
class CanvasGroup;
class Text;
}  // namespace Engine

namespace Feature::Gameplay {

/// Says, once in a battle, that the human has fallen and the robot fights on.
class RobotAloneText final : public Engine::Component {
 public:
  void Init(GameplayContext& context);

  void Describe(Engine::Fields& fields) override;

 private:
  void OnCharacterKilled(const GameplayEvents::OnCharacterKilled& kill);
  Engine::Task<> ShowForAWhile();
  void Hide();

  Engine::Ref<Engine::Text> _text;
  float _duration = 0;

  Engine::Ref<GameplayContext> _context;
  bool _shown = false;
  bool _hidden = false;
};

/// Tells a player who reaches for the stick that the robot fights this battle by itself.
class RobotSoloNotification final : public Engine::Component {
 public:
  void OnClick();

  void Describe(Engine::Fields& fields) override;

 private:
  void OnCreate() override;
  void OnFrame() override;
  void SetVisible(bool isVisible);

  Engine::Ref<Engine::Button> _button;
  Engine::Ref<Engine::CanvasGroup> _canvasGroup;
  float _showDuration = 0;
  float _fadeDuration = 0;

  bool _visible = false;
  float _timer = 0;
};

}  // namespace Feature::Gameplay
