/*
 * Moves a widget from one named state to another by showing objects and setting colours, text
 * colours and font materials. SetCurrentStateId finds both states by id, and ChangeState undoes
 * the old one before it applies the new one. Undoing hides objects but restores no colours, so the
 * first state is applied in between to reset them. On disable the widget can fall back to that
 * first state.
 */
#include "framework/ui/UIStateActivator.h"

#include <algorithm>

#include "engine/assets/Fields.h"
#include "engine/render/Material.h"
#include "engine/scene/SceneObject.h"

namespace Common::UI {
namespace {

void Apply(const UIStateSettings& state) {
  for (const auto& object : state.ObjectsToShow) object->SetActive(true);
  for (const auto& change : state.ColorsToChange) change.Image->SetColor(change.Color);
  for (const auto& change : state.TextColorsToChange) change.Text->SetColor(change.Color);
  for (const auto& change : state.TextMaterialsToChange) change.Text->SetFontMaterial(change.Material);
}

/// Colours and materials stay until another state sets them.
void Revert(const UIStateSettings& state) {
  for (const auto& object : state.ObjectsToShow) object->SetActive(false);
}

}  // namespace

void UIStateColorSettings::Describe(Engine::Fields& fields) {
  fields("Image", Image).Required();
  fields("Color", Color);
}

void UIStateTextColorSettings::Describe(Engine::Fields& fields) {
  fields("Text", Text).Required();
  fields("Color", Color);
}

void UIStateTextMaterialSettings::Describe(Engine::Fields& fields) {
  fields("Text", Text).Required();
  fields("Material", Material);
}

void UIStateSettings::Describe(Engine::Fields& fields) {
  fields("StateId", StateId);
  fields("ObjectsToShow", ObjectsToShow);
  fields("ColorsToChange", ColorsToChange);
  fields("TextColorsToChange", TextColorsToChange);
  fields("TextMaterialsToChange", TextMaterialsToChange);
}

void UIStateActivator::SetCurrentStateId(std::string_view id) {
  const UIStateSettings* next = FindState(id);
  if (!next) return;
  // Looked up before the id is overwritten. It is null when the current id matches no state, and
  // then there is nothing to hide.
  const UIStateSettings* previous = FindState(_currentStateId);
  _currentStateId = next->StateId;
  ChangeState(*next, previous);
}

void UIStateActivator::Describe(Engine::Fields& fields) {
  fields("_setDefaultStateOnDisable", _setDefaultStateOnDisable);
  fields("_uiStates", _uiStates);
  fields("_currentStateId", _currentStateId);
}

void UIStateActivator::OnDisable() {
  if (!_setDefaultStateOnDisable || _uiStates.empty()) return;
  // The comparison avoids applying the default state again when it is already current.
  if (_currentStateId != _uiStates.front().StateId) SetCurrentStateId(_uiStates.front().StateId);
}

const UIStateSettings* UIStateActivator::FindState(std::string_view id) const {
  const auto found = std::ranges::find(_uiStates, id, &UIStateSettings::StateId);
  return found != _uiStates.end() ? &*found : nullptr;
}

void UIStateActivator::ChangeState(const UIStateSettings& next, const UIStateSettings* previous) const {
  // The default state's colours are the baseline that every other state starts from.
  const UIStateSettings& baseline = _uiStates.front();
  // Going from B to C with default A, A is applied and its objects are hidden again, so a colour
  // that B changed and C does not mention returns to A's value. The step is skipped when A is the
  // next state or the previous one, as A's colours are then set anyway.
  if (&next != &baseline && previous != &baseline) {
    Apply(baseline);
    Revert(baseline);
  }
  // Hiding comes before showing, so an object listed in both states ends up visible.
  if (previous) Revert(*previous);
  Apply(next);
}

}  // namespace Common::UI
