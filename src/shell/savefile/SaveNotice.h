#pragma once

#include <string>

#include "engine/core/Color.h"
#include "engine/scene/Component.h"

namespace Engine {
class CanvasGroup;
class Image;
class Text;
}  // namespace Engine

namespace Feature::SaveFile {

class SaveFileService;

/// Tells the player, over whatever screen is up and without stopping play, that progress is no longer being saved,
/// and again once it is, or that a damaged save has been kept aside and the game starts afresh. It lives on the main
/// canvas, above the screens and the loading screen.
class SaveNotice final : public Engine::Component {
 public:
  void Init(SaveFileService& saveFile);

  void Describe(Engine::Fields& fields) override;

 private:
  void OnSaveFailed(const std::string& reason, bool willRetry);
  void OnSaveResumed();
  void OnSaveSetAside(const std::string& keptAs);
  void Show(const std::string& headline, const std::string& detail, Engine::Color badge, bool isBadNews);
  void OnLateFrame() override;

  Engine::Ref<Engine::CanvasGroup> _group;
  Engine::Ref<Engine::Text> _headline;
  Engine::Ref<Engine::Text> _detail;
  /// Takes the colour of the news, bad or good, and shows its icon.
  Engine::Ref<Engine::Image> _badge;
  Engine::Ref<Engine::Image> _failedIcon;
  Engine::Ref<Engine::Image> _resumedIcon;
  std::string _failedHeadline;
  /// "{0}" is what stood in the way.
  std::string _failedDetail;
  /// The same, where the save is left as it is for the rest of the run.
  std::string _heldDetail;
  std::string _setAsideHeadline;
  /// "{0}" is the name that the damaged save is kept under.
  std::string _setAsideDetail;
  std::string _resumedHeadline;
  std::string _resumedDetail;
  Engine::Color _failedColor;
  Engine::Color _resumedColor;
  /// Seconds, of real time, so that a paused battle does not keep it up.
  float _showSeconds = 6;
  float _popSeconds = 0.25f;

  bool _arePicturesPrepared = false;
};

}  // namespace Feature::SaveFile
