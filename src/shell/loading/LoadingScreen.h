#pragma once

#include <memory>

#include "engine/async/Task.h"
#include "engine/core/DateTime.h"
#include "engine/scene/Component.h"

namespace Engine {
class Canvas;
class CanvasGroup;
class Image;
class RectTransform;
class Sprite;
class Text;
}  // namespace Engine

namespace Feature::Loading {

struct LoadingTipsConfig;

/// Covers the switch into a battle with a tip, or with the logo.
class LoadingScreen final : public Engine::Component {
 public:
  void Init(std::shared_ptr<LoadingTipsConfig> config) { _config = std::move(config); }
  void SetLogoSprite(std::shared_ptr<Engine::Sprite> sprite) { _logo = std::move(sprite); }
  bool HasLogoSprite() const { return _logo != nullptr; }

  Engine::Task<> Show(Engine::CancellationToken token, bool showGameLogo);
  /// Not before the screen has been up long enough to read, and the battle's pictures are ready.
  Engine::Task<> Hide(Engine::CancellationToken token);

 private:
  void Describe(Engine::Fields& fields) override;
  void OnCreate() override;
  void ChooseTip(bool showGameLogo);
  void StartScrolling();

  Engine::Ref<Engine::CanvasGroup> _canvasGroup;
  Engine::Ref<Engine::Canvas> _canvas;
  float _showTime = 0.3f;
  float _hideTime = 0.3f;
  float _animationDuration = 3;
  float _minLoadingDuration = 2;
  Engine::Ref<Engine::Image> _tipImage;
  Engine::Ref<Engine::Text> _tipText;
  Engine::Ref<Engine::RectTransform> _tiledImage;

  std::shared_ptr<LoadingTipsConfig> _config;
  Engine::DateTime _appearTime;
  std::shared_ptr<Engine::Sprite> _logo;
};

}  // namespace Feature::Loading
