/*
 * Drives the joystick demo: one component turns the stick's axes into a force, two let dropdowns
 * edit the stick settings, and one shows an object while a stick is in recorder mode. The settings
 * are shared objects, so a choice made in a dropdown reaches everything that holds them.
 */
#include "debug/samples/JoyStickExamples.h"

#include <algorithm>
#include "engine/assets/Fields.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneObject.h"

namespace Quillfen::JoyStick::Examples::Scripts::Examples {

using namespace Engine;
using Joystick::JoyStickSettings;

namespace {

/// An option that names no value changes nothing.
template <Enumeration E>
void TakeChoice(const Dropdown& dropdown, E& value) {
  // Options are matched by their text, so a caption must be the name of an enumerator. The check
  // for an empty list prevents a subscript out of range.
  if (!dropdown.Options().empty()) value = ParseEnum<E>(dropdown.Options()[dropdown.Value()]).value_or(value);
}

}  // namespace

void JoyStickExample::Describe(Fields& fields) {
  fields("m_joyStick", m_joyStick).Required();
  fields("m_rigidbody", m_rigidbody).OrFromSameObject().Required();
  fields("m_force", m_force);
}

void JoyStickExample::OnPhysicsStep() {
  constexpr Vector3 kCameraForward{0, 0, 1};
  const Vector3 cameraRight(Camera::Main()->GetTransform().Right());
  m_forceDirection = kCameraForward * m_joyStick->Vertical() + cameraRight * m_joyStick->Horizontal();
  // Normalizing drops the amount of tilt: axes of 0.3 and 0.4 push as hard as 0.6 and 0.8.
  m_rigidbody->AddForce(m_forceDirection.Normalized() * m_force);
}

void ModeExample::Describe(Fields& fields) {
  fields("m_stickSettings", m_stickSettings).Required();
  fields("m_dropdownModes", m_dropdownModes).OrFromSameObject().Required();
}

void ModeExample::OnCreate() {
  // Set before subscribing, so showing the current mode does not call OnModeChanged. The options
  // must stand in the enum's order, as its number serves as the index.
  m_dropdownModes->SetValue(static_cast<int>(m_stickSettings->Mode));
  m_dropdownModes->OnValueChanged.Subscribe(this, [this](int) { OnModeChanged(); });
}

void ModeExample::OnModeChanged() { TakeChoice(*m_dropdownModes, m_stickSettings->Mode); }

void TypeExample::Describe(Fields& fields) {
  fields("m_stickSettings", m_stickSettings).Required();
  fields("m_dropdownTypes", m_dropdownTypes).OrFromSameObject().Required();
}

void TypeExample::OnCreate() {
  m_dropdownTypes->SetValue(static_cast<int>(m_stickSettings->Type));
  m_dropdownTypes->OnValueChanged.Subscribe(this, [this](int) { OnTypeChanged(); });
}

void TypeExample::OnTypeChanged() { TakeChoice(*m_dropdownTypes, m_stickSettings->Type); }

void RecordExample::Describe(Fields& fields) {
  fields("m_record", m_record).Required();
  fields("m_joySticks", m_joySticks);
}

void RecordExample::OnFrame() {
  // Polled each frame, so a change of mode from anywhere is noticed. With no sticks the result is
  // false and the object is hidden.
  m_flag = std::ranges::any_of(m_joySticks, [](const auto& stick) {
    return stick->Settings()->Mode == JoyStickSettings::JoyStickMode::Recorder;
  });
  m_record->SetActive(m_flag);
}

}  // namespace Quillfen::JoyStick::Examples::Scripts::Examples
