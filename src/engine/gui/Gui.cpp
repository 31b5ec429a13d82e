/*
 * Runs an immediate-mode interface: in each pass the widget calls both record what to draw and
 * answer from the finger's state. A pass first clears the recorded shapes and updates the one
 * finger that is followed, then `OnGui` issues the widgets, and `Draw` replays the shapes. Widgets
 * use units with y pointing down; the matrix and the scroll offset turn these into pixels, and
 * `FlipY` converts to and from the y-up screen. Marking the finger as spent keeps one press from
 * serving several widgets.
 */
#include "engine/gui/Gui.h"

#include <utility>

#include "engine/core/Utf8.h"
#include "engine/input/Input.h"
#include "engine/render/DrawList.h"
#include "engine/render/Screen.h"
#include "engine/render/Sprite.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/TouchGuard.h"

namespace Engine {
namespace {

// In the widgets' units.
constexpr float kScrollBarWidth = 14;
constexpr float kShortestThumb = 30;
constexpr float kDragThreshold = 10;
constexpr float kWheelNotch = 60;
constexpr float kTickBoxSize = 18;
constexpr Color kHeldTint{0.7f, 0.7f, 0.7f, 1};

Vector2 FlipY(Vector2 point) { return {point.x, Screen::Size().y - point.y}; }
// The far edge becomes the new corner: on a screen 600 high, y 10 with height 50 becomes 540.
Rect FlipY(const Rect& area) { return {area.x, Screen::Size().y - area.y - area.height, area.width, area.height}; }
Rect Inset(const Rect& area, Vector2 by) { return Rect::FromCorners(area.Min() + by, area.Max() - by); }

void RemoveLastCharacter(std::string& text) { text.erase(Utf8::StartOfPrevious(text, text.size())); }

// A negative `maxCharacters` means no limit. Trimming follows each stroke, so a later backspace
// acts on text that already fits.
void ApplyKeystrokes(std::string& text, int maxCharacters, bool takesLineFeeds) {
  for (const Keystroke& stroke : Input::Keystrokes()) {
    if (stroke.key == Key::Backspace) RemoveLastCharacter(text);
    text += stroke.key == Key::Return && takesLineFeeds ? "\n" : stroke.text;
    while (maxCharacters >= 0 && std::cmp_greater(Utf8::CountCharacters(text), maxCharacters))
      RemoveLastCharacter(text);
  }
}

}  // namespace

void Gui::Box(const Rect& area, const GuiStyle& style) {
  // The background covers all but the edge of this fill, and what remains visible is the rim.
  Fill(area, style.rim);
  Fill(Inset(area, {style.border, style.border}), style.background);
}

void Gui::Label(const Rect& area, std::string_view text, const GuiStyle& style) { Write(area, text, style, false); }

void Gui::DrawTexture(const Rect& area, std::shared_ptr<Sprite> sprite, ScaleMode mode) {
  // For a 100 by 50 sprite in a 200 by 200 area this is (2, 4): fitting scales by 2 and leaves
  // bands, while cropping scales by 4 and lets the clip cut the excess.
  const Vector2 fit = area.Size() / sprite->Size();
  const float scale = mode == ScaleMode::ScaleToFit ? std::min(fit.x, fit.y) : std::max(fit.x, fit.y);
  const Rect picture =
      mode == ScaleMode::StretchToFill ? area : Rect::FromCenter(area.Center(), sprite->Size() * scale);
  const Rect clip = _clip.Intersection(ToPixels(area));
  if (!clip.IsEmpty()) _shapes.push_back({ToPixels(picture), clip, color, std::move(sprite)});
}

bool Gui::Button(const Rect& area, std::string_view text, const GuiStyle& style) {
  // Drawn before the click is taken, because a spent finger no longer counts as holding the
  // button.
  DrawControl(area, text, style);
  return TakeClick(area);
}

bool Gui::RepeatButton(const Rect& area, std::string_view text) {
  DrawControl(area, text, skin->button);
  // Does not spend the finger, so the answer stays true in every pass while it is held here.
  return IsHeld(area);
}

bool Gui::Toggle(const Rect& area, bool value, std::string_view text) {
  const GuiStyle& style = skin->toggle;
  const Rect tickBox = Rect::FromCenter({area.x + kTickBoxSize / 2, area.Center().y}, {kTickBoxSize, kTickBoxSize});
  Box(tickBox, style);
  if (value) Fill(Inset(tickBox, Vector2::One() * (style.border + 2)), skin->horizontalSliderThumb.background);
  Write(Rect::FromCorners({tickBox.Max().x, area.y}, area.Max()), text, style, true);
  // A click inverts the value. The tick was drawn from the old one, so the change shows once the
  // caller passes the result back.
  return value != TakeClick(area);
}

float Gui::HorizontalSlider(const Rect& area, float value, float min, float max) {
  const float thumbSize = skin->horizontalSliderThumb.fixedHeight;
  // Half a thumb is left free at each end, so the thumb stays inside the area at both extremes.
  const Rect travel = Inset(area, {thumbSize / 2, 0});
  // Only the start of the press must lie on the slider; the finger may then stray outside and
  // still move it.
  if (StartedOn(area) && !_finger->isSpent) {
    _finger->isOnSlider = true;
    const Rect pixels = ToPixels(travel);
    value = Math::Lerp(min, max, Math::InverseLerp(pixels.x, pixels.Max().x, _finger->position.x));
  }
  const float thumbX = travel.x + travel.width * Math::InverseLerp(min, max, value);
  Box(Rect::FromCenter(area.Center(), {area.width, skin->horizontalSlider.fixedHeight}), skin->horizontalSlider);
  Box(Rect::FromCenter({thumbX, area.Center().y}, {thumbSize, thumbSize}), skin->horizontalSliderThumb);
  return value;
}

std::string Gui::TextField(const Rect& area, std::string text, int maxCharacters, const GuiStyle& style) {
  // Fields are known by their order in the pass. Adding or leaving out an earlier field while one
  // has focus moves the focus to another.
  const int id = _textFieldCount++;
  if (TakeClick(area)) _focusedTextField = id;
  const bool hasFocus = _focusedTextField == id;
  if (hasFocus) ApplyKeystrokes(text, maxCharacters, style.wordWrap);

  GuiStyle look = style;
  if (hasFocus) look.rim = skin->horizontalSliderThumb.background;
  // The caret stands at the end, so that is the part of a long line to show.
  if (hasFocus && !style.wordWrap && style.CalcWidth(text) > area.width) look.alignment = HorizontalAlignment::Right;
  Box(area, look);
  Write(area, hasFocus ? text + "|" : text, look, true);
  return text;
}

Vector2 Gui::BeginScrollView(const Rect& area, Vector2 position, const Rect& content) {
  const float range = std::max(0.0f, content.height - area.height);
  const Rect bar{area.Max().x - kScrollBarWidth, area.y, kScrollBarWidth, area.height};
  // The wheel follows the pointer and needs no press; the clamp below limits its effect too.
  if (ToPixels(area).Contains(FlipY(Input::MousePosition()))) position.y -= Input::MouseScroll().y * kWheelNotch;
  position.y = Math::Clamp(ScrollByFinger(area, bar, position.y, range), 0, range);

  // The thumb shows the visible share: an area 200 high with content of 800 gives 200 * 200 / 800
  // = 50. The inner maximum avoids dividing by zero.
  const float thumb = std::max(kShortestThumb, area.height * area.height / std::max(area.height + range, 1.0f));
  Box(bar, skin->horizontalSlider);
  Box({bar.x, bar.y + (bar.height - thumb) * Math::InverseLerp(0, range, position.y), bar.width, thumb},
      skin->horizontalSliderThumb);

  // Set after the bar is drawn, so the bar itself does not scroll. The clip comes before the
  // offset because `ToPixels` subtracts `_scroll`.
  _clip = ToPixels(area);
  _scroll = content.Min() + position - area.Min();
  return position;
}

float Gui::ScrollByFinger(const Rect& area, const Rect& bar, float position, float range) {
  if (!StartedOn(area) || _finger->isOnSlider) return position;
  // On the bar the finger's place sets the position outright; elsewhere its movement drags the
  // content.
  if (StartedOn(bar)) {
    const Rect pixels = ToPixels(Inset(bar, {0, kShortestThumb}));
    return range * Math::InverseLerp(pixels.y, pixels.Max().y, _finger->position.y);
  }
  // Pixels per unit. At a scale of 2 a drag begins beyond 20 pixels, and 8 pixels then scroll by 4
  // units.
  const float scale = matrix.yAxis.y;
  // Spending the finger here keeps a button under it from taking the release as a click.
  if (std::abs(_finger->position.y - _finger->start.y) > kDragThreshold * scale) _finger->isSpent = true;
  return _finger->isSpent ? position - _finger->delta.y / scale : position;
}

void Gui::EndScrollView() {
  _clip = Rect::FromCorners({}, Screen::Size());
  _scroll = {};
}

void Gui::BeginPass(bool takesFingers) {
  _shapes.clear();
  _widgets.clear();
  _textFieldCount = 0;
  matrix = {};
  color = {};
  // Also undoes a scroll view left open by the last pass. The focused field is kept from pass to
  // pass.
  EndScrollView();
  FollowFinger(takesFingers);
}

void Gui::FollowFinger(bool takesFingers) {
  const std::optional<Finger> before = std::exchange(_finger, std::nullopt);
  // A finger let go of here is not taken up again: only one that has just come down is taken.
  if (!takesFingers) return;
  for (const Touch& touch : Input::Touches()) {
    const Vector2 position = FlipY(touch.position);
    // A lifted finger lasts for one pass, in which widgets can see the release, and is not
    // continued after it.
    if (before && !before->isLifted && touch.fingerId == before->id) {
      _finger = before;
      _finger->delta = position - std::exchange(_finger->position, position);
      _finger->isLifted = touch.IsOver();
      // A cancelled touch must not count as a click.
      _finger->isSpent |= touch.phase == TouchPhase::Canceled;
      return;
    }
    // The search goes on after this, since the finger already followed may come later in the list
    // and takes precedence.
    if (!_finger && touch.phase == TouchPhase::Began) _finger = {touch.fingerId, position, position};
  }
  // Reached with a finger only when the press is new: it clears the focus, and a field regains it
  // on release.
  if (_finger) _focusedTextField.reset();
}

void Gui::Draw(DrawList& list) {
  for (const Shape& shape : _shapes) {
    list.PushClip(FlipY(shape.clip), {});
    // Empty text marks a rectangle or sprite.
    if (shape.text.empty()) {
      list.DrawRect(FlipY(shape.area), {}, {.sprite = shape.sprite.get(), .color = shape.color});
    } else {
      _layout.Build(shape.text, shape.style, FlipY(shape.area));
      list.DrawText(_layout, {}, shape.color);
    }
    list.PopClip();
  }
}

Rect Gui::ToPixels(const Rect& area) const {
  // Maps two corners only, so the matrix must keep rectangles upright.
  return Rect::FromCorners(matrix.TransformPoint(area.Min() - _scroll), matrix.TransformPoint(area.Max() - _scroll));
}

bool Gui::StartedOn(const Rect& area) const {
  // Tests the visible part, so a press on something scrolled out of view does not count.
  return _finger && _clip.Intersection(ToPixels(area)).Contains(_finger->start);
}

bool Gui::IsHeld(const Rect& area) const {
  // Sliding off the area suspends the hold, and sliding back resumes it.
  return StartedOn(area) && !_finger->isSpent && ToPixels(area).Contains(_finger->position);
}

bool Gui::TakeClick(const Rect& area) {
  if (!IsHeld(area) || !_finger->isLifted) return false;
  // Where widgets overlap, the one called first gets the click.
  _finger->isSpent = true;
  return true;
}

void Gui::Fill(const Rect& area, Color fill) {
  if (fill.a > 0 && _clip.Overlaps(ToPixels(area))) _shapes.push_back({ToPixels(area), _clip, fill * color});
}

void Gui::Write(const Rect& area, std::string_view text, const GuiStyle& style, bool isControl) {
  const Rect seen = _clip.Intersection(ToPixels(area));
  if (seen.IsEmpty()) return;
  _widgets.push_back({std::string(text), FlipY(seen), isControl});
  // An empty text must not become a shape, as `Draw` would paint it as a rectangle.
  if (text.empty()) return;

  TextStyle inPixels = style.GetTextStyle();
  inPixels.size *= matrix.yAxis.y;
  _shapes.push_back(
      {ToPixels(Inset(area, style.padding)), seen, style.textColor * color, nullptr, std::string(text), inPixels});
}

void Gui::DrawControl(const Rect& area, std::string_view text, const GuiStyle& style) {
  const Color tint = color;
  // `Fill` and `Write` multiply by `color`, so this darkens the box and the text alike until it is
  // restored.
  if (IsHeld(area)) color = color * kHeldTint;
  Box(area, style);
  Write(area, text, style, true);
  color = tint;
}

Rect GuiRenderer::Bounds() const { return Rect::FromCorners({}, Screen::Size()); }

void GuiRenderer::OnLateFrame() {
  _gui.BeginPass(TouchGuard::Admits(GetSceneObject()));
  OnGui(_gui);
}

}  // namespace Engine
