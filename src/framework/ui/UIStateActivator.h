#pragma once

#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace Common::UI {

struct UIStateColorSettings {
  Engine::Ref<Engine::Image> Image;
  Engine::Color Color;

  void Describe(Engine::Fields& fields);
};

struct UIStateTextColorSettings {
  Engine::Ref<Engine::Text> Text;
  Engine::Color Color;

  void Describe(Engine::Fields& fields);
};

struct UIStateTextMaterialSettings {
  Engine::Ref<Engine::Text> Text;
  std::shared_ptr<Engine::FontMaterial> Material;

  void Describe(Engine::Fields& fields);
};

struct UIStateSettings {
  std::string StateId = "Default";
  std::vector<Engine::Ref<Engine::SceneObject>> ObjectsToShow;
  std::vector<UIStateColorSettings> ColorsToChange;
  std::vector<UIStateTextColorSettings> TextColorsToChange;
  std::vector<UIStateTextMaterialSettings> TextMaterialsToChange;

  void Describe(Engine::Fields& fields);
};

/// Switches a widget between named looks. The first state is the default; until the first switch the widget shows what
/// its template shows.
class UIStateActivator final : public Engine::Component {
 public:
  std::span<const UIStateSettings> UIStates() const { return _uiStates; }
  const std::string& CurrentStateId() const { return _currentStateId; }
  /// An id that no state has changes nothing.
  void SetCurrentStateId(std::string_view id);

  void Describe(Engine::Fields& fields) override;

 private:
  void OnDisable() override;

  const UIStateSettings* FindState(std::string_view id) const;
  void ChangeState(const UIStateSettings& next, const UIStateSettings* previous) const;

  bool _setDefaultStateOnDisable = true;
  std::vector<UIStateSettings> _uiStates;
  std::string _currentStateId;
};

}  // namespace Common::UI
