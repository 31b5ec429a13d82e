#pragma once

#include <map>

#include "engine/core/Event.h"
#include "engine/input/Input.h"
#include "engine/scene/Component.h"

namespace Quillfen::DebugMenu::Utilities {

/// Hears one key, with the modifiers that it requires. In content the key is its SDL name.
class KeyPressedDetector final : public Engine::Component {
 public:
  Engine::Event<>& OnKeyPressed() { return _onKeyPressed; }

 private:
  void Describe(Engine::Fields& fields) override;
  void OnCreate() override { _key = Engine::KeyFromName(_keyCode).value_or(Engine::Key::None); }
  void OnFrame() override;

  std::string _keyCode;
  bool _shiftRequired = false;
  bool _controlRequired = false;
  bool _altOptionRequired = false;
  Engine::Event<> _onKeyPressed;
  Engine::Key _key = Engine::Key::None;
};

/// Hears several fingers swipe the same way across the screen.
class SwipeDetector final : public Engine::Component {
 public:
  Engine::Event<>& OnSwipeDetected() { return _onSwipeDetected; }

 private:
  void Describe(Engine::Fields& fields) override;
  void OnFrame() override;
  void Follow(const Engine::Touch& touch);
  bool IsSwipe() const;

  /// As a part of the screen's shorter side.
  float _swipeScreenDistance = 0.5f;
  int _fingersCount = 2;
  Engine::Event<> _onSwipeDetected;
  std::map<int, Engine::Vector2> _touchesOrigin;
  std::map<int, Engine::Vector2> _touchesCurrent;
};

}  // namespace Quillfen::DebugMenu::Utilities
