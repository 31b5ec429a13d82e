#pragma once

#include <memory>
#include <string>

#include "engine/core/Color.h"
#include "engine/scene/Component.h"

namespace Engine {
class CanvasGroup;
class Image;
class Sprite;
class Text;
}  // namespace Engine

namespace Feature::SaveFile {

class SaveFileService;

/// Tells the player, over whatever screen is up and without stopping play, that progress is no longer being saved,
/// and again once it is. It lives on the main canvas, above the screens and the loading screen.
class SaveNotice final : public Engine::Component {
 public:
  void Init(SaveFileService& saveFile);

  void Describe(Engine::Fields& fields) override;

 private:
  void OnSaveFailed(const std::string& reason);
  void OnSaveResumed();
  void Show(const std::string& headline, const std::string& detail, Engine::Color badge,
            std::shared_ptr<Engine::Sprite> icon);

  Engine::Ref<Engine::CanvasGroup> _group;
  Engine::Ref<Engine::Text> _headline;
  Engine::Ref<Engine::Text> _detail;
  /// Takes the colour and the icon of the news, bad or good.
  Engine::Ref<Engine::Image> _badge;
  Engine::Ref<Engine::Image> _icon;
  std::string _failedHeadline;
  /// "{0}" is what stood in the way.
  std::string _failedDetail;
  std::string _resumedHeadline;
  std::string _resumedDetail;
  Engine::Color _failedColor;
  Engine::Color _resumedColor;
  std::shared_ptr<Engine::Sprite> _failedIcon;
  std::shared_ptr<Engine::Sprite> _resumedIcon;
  /// Seconds, of real time, so that a paused battle does not keep it up.
  float _showSeconds = 6;
  float _popSeconds = 0.25f;
};

}  // namespace Feature::SaveFile
