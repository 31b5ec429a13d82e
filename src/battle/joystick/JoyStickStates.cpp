/*
 * Moves the stick's handle in one of three ways: after the finger, after the finger while
 * recording, or from a recording. Each state works on the settings object given to JoyStickInit(),
 * which must come before any update. An update moves the handle, and JoyStickUpdateDirection()
 * then turns its offset into the direction, so both live and replayed input end in the same
 * calculation.
 */
#include "battle/joystick/JoyStickStates.h"

#include "engine/core/Clock.h"
#include "engine/input/Input.h"
#include "engine/ui/RectTransform.h"

namespace Quillfen::Joystick {

using namespace Engine;

using JoyStickType = JoyStickSettings::JoyStickType;

void JoyStickBase::JoyStickUpdate(float deltaTime) {
  const JoyStickSettings& stick = *m_joyStickSettings;
  // Only a floating background is placed here; a dynamic one moves in KeepHandleWithinRim(), and a
  // fixed one is left alone.
  if (stick.Type == JoyStickType::Floating)
    stick.Background->SetPosition(stick.IsTouched ? stick.StartPos : stick.InitialPos);

  RectTransform& handle = *stick.Handle;
  const float catchUp = Clock::PhysicsStep() * stick.Speed;
  if (stick.IsTouched) {
    handle.SetPosition(Lerp(handle.Position(), stick.DragPos, catchUp));
    KeepHandleWithinRim(deltaTime);
  } else {
    handle.SetAnchoredPosition(Lerp(handle.AnchoredPosition(), Vector2::Zero(), catchUp));
  }
}

void JoyStickBase::KeepHandleWithinRim(float deltaTime) const {
  const JoyStickSettings& stick = *m_joyStickSettings;
  const Vector2 offset = stick.Handle->AnchoredPosition();
  if (offset.Length() <= stick.Radius) return;

  if (stick.Type == JoyStickType::Dynamic) {
    RectTransform& background = *stick.Background;
    // The spot where the background would have the finger at the handle's present offset. With the
    // finger at 10, an offset of 3, a scale of 1 and a radius of 2, the background eases towards 7
    // and the handle is then cut back to 2.
    const Vector2 behindFinger = stick.DragPos - offset * background.WorldScale();
    background.SetPosition(Lerp(background.Position(), behindFinger, stick.Speed * deltaTime));
  }
  stick.Handle->SetAnchoredPosition(ClampLength(offset, stick.Radius));
}

Vector2 JoyStickBase::Deflection() const {
  return m_joyStickSettings->Handle->AnchoredPosition() / m_joyStickSettings->Radius;
}

JoyStickInput& JoyStickBase::Recording() const {
  if (!m_joyStickSettings->Input) m_joyStickSettings->Input = std::make_shared<JoyStickInput>();
  return *m_joyStickSettings->Input;
}

void JoyStickRecorder::JoyStickInit(std::shared_ptr<JoyStickSettings> settings) {
  JoyStickBase::JoyStickInit(std::move(settings));
  // Every switch to this state, or to new settings while in it, starts the recording over.
  Recording().FramesInputs().clear();
}

void JoyStickRecorder::JoyStickUpdate(float deltaTime) {
  JoyStickBase::JoyStickUpdate(deltaTime);
  JoyStickInput::FrameInput& frame = Recording().FramesInputs().emplace_back();
  // Taken after the base update, so it equals the direction published for this frame.
  frame.AnchoredPosition() = Deflection();
  for (const Key key : Input::KeysDown()) frame.KeyCodesDown().push_back(key);
  for (const Key key : Input::KeysHeld()) {
    // A key that went down in this frame is listed as pressed only, and joins the held ones from
    // the next frame on.
    if (!Input::GetKeyDown(key)) frame.KeyCodes().push_back(key);
  }
  for (const Key key : Input::KeysUp()) frame.KeyCodesUp().push_back(key);
}

void JoyStickPlayer::JoyStickInit(std::shared_ptr<JoyStickSettings> settings) {
  JoyStickBase::JoyStickInit(std::move(settings));
  Recording();  // An empty one from the start, for a stick that has none.
  m_step = 0;
}

// Undoes Deflection(): a recorded 0.5 at a radius of 80 puts the handle at 40, so a recording also
// fits a stick of another size. Past the last frame the lookup gives null and the handle is not
// touched.
void JoyStickPlayer::JoyStickUpdate(float) {
  // A recording from a file may hold a position that no finger could reach; the handle stays within the rim.
  if (auto* frame = Recording().GetFrameInput(m_step++))
    m_joyStickSettings->Handle->SetAnchoredPosition(ClampLength(frame->AnchoredPosition(), 1) *
                                                    m_joyStickSettings->Radius);
}

}  // namespace Quillfen::Joystick
