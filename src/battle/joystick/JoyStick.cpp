/*
 * Turns pointer events into handle movement and a direction. The events only write the touch state
 * and world positions into the shared settings; once a frame OnFrame() has the current state
 * object read those and move the handle, then takes the direction from where the handle ended up.
 * Mode picks the state object and Type affects the images, and both are compared with their last
 * applied values, so other code may simply assign them in the settings.
 */
#include "battle/joystick/JoyStick.h"

#include "engine/assets/Fields.h"
#include "engine/core/Clock.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace Quillfen::Joystick {

using namespace Engine;

using JoyStickMode = JoyStickSettings::JoyStickMode;
using JoyStickType = JoyStickSettings::JoyStickType;

namespace {

/// Where the rectangle would be in the world at that anchored position.
Vector2 WorldPositionAt(const RectTransform& rect, Vector2 anchoredPosition) {
  // Local minus anchored position is the fixed offset of the anchor, so adding another anchored
  // position gives the matching local one: local 10, anchored 4 and a request for 6 give 12.
  const Vector2 local = rect.LocalPosition() - rect.AnchoredPosition() + anchoredPosition;
  return rect.Parent() ? rect.Parent()->TransformPoint(local) : local;
}

}  // namespace

void JoyStick::Describe(Fields& fields) {
  fields("m_joyStickSettings", m_joyStickSettings).Required();
  fields("m_joyStickHandler", m_joyStickHandler).Required();
  fields("m_joyStickBackground", m_joyStickBackground).Required();
  fields("m_camera", m_camera);
}

void JoyStick::SetSettings(std::shared_ptr<JoyStickSettings> settings) {
  m_joyStickSettings = std::move(settings);
  BindSettings();
  ChangeState();
}

// Must run whenever the settings object is replaced, because the states reach the handle and
// background only through it. All three positions start at the background, so none is stale before
// the first touch.
void JoyStick::BindSettings() {
  JoyStickSettings& stick = *m_joyStickSettings;
  stick.Handle = m_joyStickHandler;
  stick.Background = m_joyStickBackground;
  stick.DragPos = stick.StartPos = stick.InitialPos = m_joyStickBackground->Position();
}

void JoyStick::OnStart() {
  m_restPosition = m_joyStickBackground->AnchoredPosition();
  ChangeState();
  ChangeType();
}

void JoyStick::OnFrame() {
  if (m_joyStickSettings->Mode != m_prevJoyStickMode) ChangeState();
  if (m_joyStickSettings->Type != m_prevJoyStickType) ChangeType();
  // Worked out again in each frame, since the same anchored position lands elsewhere in the world
  // when the layout changes.
  m_joyStickSettings->InitialPos = WorldPositionAt(*m_joyStickBackground, m_restPosition);
  m_joyStickState->JoyStickUpdate(Clock::FrameTime());
  // Has to follow the update: the direction is read from the handle's new position.
  m_joyStickState->JoyStickUpdateDirection();
  m_horizontal = Direction().x;
  m_vertical = Direction().y;
}

void JoyStick::ChangeState() {
  m_prevJoyStickMode = m_joyStickSettings->Mode;
  switch (m_prevJoyStickMode) {
    case JoyStickMode::Base:
      return ChangeState(m_joyStickBase);
    case JoyStickMode::Recorder:
      return ChangeState(m_joyStickRecorder);
    case JoyStickMode::Player:
      return ChangeState(m_joyStickPlayer);
  }
}

void JoyStick::ChangeState(IJoyStickState& state) {
  m_joyStickState = &state;
  state.JoyStickInit(m_joyStickSettings);
}

void JoyStick::ChangeType() {
  m_prevJoyStickType = m_joyStickSettings->Type;
  UpdateImages();
}

void JoyStick::OnPointerDown(const PointerEvent& event) {
  // Later fingers are ignored while one holds the stick.
  if (m_finger) return;
  m_finger = event.fingerId;
  m_joyStickSettings->IsTouched = true;
  m_joyStickSettings->StartPos = m_joyStickSettings->DragPos = ToWorld(event.position);
  // Comes after IsTouched is set, which decides whether the images show.
  UpdateImages();
}

void JoyStick::OnDrag(const PointerEvent& event) {
  // An empty m_finger equals no id, so drags without a held finger change nothing.
  if (m_finger == event.fingerId) m_joyStickSettings->DragPos = ToWorld(event.position);
}

// OnEndDrag() also leads here. Whichever of the two events comes second finds m_finger empty and
// does nothing.
void JoyStick::OnPointerUp(const PointerEvent& event) {
  OnDrag(event);
  if (m_finger == event.fingerId) Release();
}

void JoyStick::Release() {
  m_finger.reset();
  m_joyStickSettings->IsTouched = false;
  UpdateImages();
}

void JoyStick::UpdateImages() {
  const JoyStickSettings& stick = *m_joyStickSettings;
  if (!stick.ShowHideImage) return;
  for (const auto& part : {m_joyStickHandler, m_joyStickBackground}) {
    if (const auto image = part->GetComponent<Image>())
      image->SetEnabled(stick.Type == JoyStickType::Fixed || stick.IsTouched);
  }
}

Vector2 JoyStick::ToWorld(Vector2 screen) const { return m_camera ? m_camera->ScreenToWorldPoint(screen) : screen; }

}  // namespace Quillfen::Joystick
