#pragma once

#include <string>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Rect.h"
#include "engine/scene/Component.h"

namespace Engine {
class CanvasGroup;
class Image;
class RectTransform;
class Text;
}  // namespace Engine

namespace Feature::SaveFile {

class SaveFileService;

/// Tells the player, over whatever screen is up and without stopping play, that progress is no longer being saved,
/// and again once it is, or that a damaged save has been kept aside and the game starts afresh or goes on with what
/// could be read of it. It opens in the first of its places where it covers nothing that the screen draws, and waits,
/// as long as it takes, for one to be clear: a popup that fills the screen is read first. While saves fail, and the
/// notice is not up, a small sign stays in the top left corner outside battles, where that corner is clear. It lives on
/// the main canvas, above the screens and the loading screen, and takes no touches.
class SaveNotice final : public Engine::Component {
 public:
  void Init(SaveFileService& saveFile);
  /// The sign is kept out of battles, whose corners belong to the fight.
  void SetInBattle(bool isInBattle);

  void Describe(Engine::Fields& fields) override;

 private:
  void OnSaveFailed(const std::string& reason, bool willRetry);
  void OnSaveResumed();
  void OnSaveSetAside(const std::string& keptAs, bool isPartlyRead);
  void Show(const std::string& headline, const std::string& detail, Engine::Color badge, bool isBadNews);
  /// The first place where the notice, even as it overshoots its pop, would cover nothing.
  Engine::Ref<Engine::RectTransform> ClearPlace() const;
  /// Whether the area of the screen, in pixels, covers nothing that the screen draws, or nothing but lights.
  bool IsClear(const Engine::Rect& area, bool isSeenThroughLights) const;
  /// Where the notice would draw in the place, even as it overshoots its pop.
  Engine::Rect PoppedArea(const Engine::RectTransform& place) const;
  /// Where the sign draws.
  Engine::Rect SignArea() const;
  void PopIn(Engine::RectTransform& place);
  void PopOut(float seconds);
  /// Fades the sign in or out, as saves fail or work again, and as the notice comes and goes.
  void UpdateSign();
  void PreparePictures();
  void OnLateFrame() override;

  SaveFileService* _saveFile = nullptr;
  bool _isInBattle = false;
  /// A notice waits for a clear place.
  bool _isDue = false;
  Engine::Ref<Engine::RectTransform> _place;
  /// Of real time, while the notice is up.
  float _noticeGoesAt = 0;
  bool _isSignShown = false;

  Engine::Ref<Engine::CanvasGroup> _group;
  Engine::Ref<Engine::Text> _headline;
  Engine::Ref<Engine::Text> _detail;
  /// Takes the colour of the news, bad or good, and shows its icon.
  Engine::Ref<Engine::Image> _badge;
  Engine::Ref<Engine::Image> _failedIcon;
  Engine::Ref<Engine::Image> _resumedIcon;
  /// Shown from a failed commit until one works.
  Engine::Ref<Engine::CanvasGroup> _sign;
  /// Where the notice may open, in the order tried; each is the notice's size.
  std::vector<Engine::Ref<Engine::RectTransform>> _places;
  std::string _failedHeadline;
  /// "{0}" is what stood in the way.
  std::string _failedDetail;
  /// The same, where the save is left as it is for the rest of the run.
  std::string _heldDetail;
  std::string _setAsideHeadline;
  /// "{0}" is the name that the damaged save is kept under.
  std::string _setAsideDetail;
  std::string _partlyReadHeadline;
  /// "{0}" is the name that the save as it was is kept under.
  std::string _partlyReadDetail;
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
