#pragma once

#include "engine/animation/Ease.h"
#include "engine/async/Task.h"
#include "engine/core/Event.h"
#include "engine/scene/Component.h"

namespace Engine {
class Button;
class Image;
class RectTransform;
}  // namespace Engine

namespace Common::UI::Popups {

/// A popup's view: a panel that pops in and out over a dimmed background. It starts hidden. At the end of its first
/// frame, once what opened it has filled it in, it orders its pictures at every size that it pops in through. It takes
/// no touch for the first moment of its show, nor from the start of its hide.
class BasePopup : public Engine::Component {
 public:
  /// From the close button or the background. It is for the listener to hide the popup.
  Engine::Event<> OnCloseButtonClicked;

  Engine::Task<> Show();
  Engine::Task<> Hide();

  void Describe(Engine::Fields& fields) override;

 protected:
  void OnCreate() override;
  void OnLateFrame() override;

 private:
  void OnCloseButtonPressed() { OnCloseButtonClicked.Raise(); }
  Engine::Task<> Animate(float alpha, Engine::Ease fadeEase, float scale, Engine::Ease scaleEase, float seconds);

  Engine::Ref<Engine::Image> _darkBackground;
  Engine::Ref<Engine::RectTransform> _popup;
  Engine::Ref<Engine::Button> _backgroundButton;
  Engine::Ref<Engine::Button> _closeButton;
  float _backgroundTransparency = 1;
  bool _arePicturesPrepared = false;
};

}  // namespace Common::UI::Popups
