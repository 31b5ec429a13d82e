/*
 * Moves the view after a fighter and keeps the gameplay audio listener on that fighter. Each late
 * frame picks a target, adds a lead along its aim, glides toward that point under speed and
 * acceleration limits, and clamps the result to the level. Nothing moves until Init has supplied
 * the context. The velocity kept between frames is what makes the motion smooth.
 */
#include "battle/camera/CameraFollow.h"

#include "battle/camera/GameplayCamera.h"
#include "battle/character/Character.h"
#include "battle/character/CharactersPool.h"
#include "battle/flow/GameplayContext.h"
#include "battle/level/Level.h"
#include "engine/assets/Fields.h"
#include "engine/audio/AudioComponents.h"
#include "engine/core/Clock.h"
#include "engine/render/Camera.h"
#include "engine/scene/Scene.h"

namespace Feature::Gameplay {

using namespace Engine;

namespace {

constexpr float kShortestAim = 0.01f;

bool IsAlive(const Ref<Character>& character) { return character && !character->IsDead(); }

// Keeps half a view between the centre and either edge, less the overhang. In a level from 0 to 20
// with a half view of 5 and an overhang of 1, the centre stays within 4 to 16. With a half view of
// 12 the view is wider than the level, so it rests at 10.
float ClampAxis(float position, float low, float high, float halfView, float overhang) {
  if (2 * halfView >= high - low) return (low + high) / 2;
  return Math::Clamp(position, low + halfView - overhang, high - halfView + overhang);
}

}  // namespace

void CameraFollow::Describe(Fields& fields) {
  fields("_aimingDirectionOffset", _aimingDirectionOffset);
  fields("_speed", _speed);
  fields("_maxSpeed", _maxSpeed);
  fields("_maxAcceleration", _maxAcceleration);
  fields("_maxOutOfBounds", _maxOutOfBounds);
  fields("_gameplayAudioListener", _gameplayAudioListener);
}

void CameraFollow::Init(GameplayContext& context) { _context = context; }

void CameraFollow::OnEnable() {
  if (!_gameplayAudioListener) return;
  for (const auto& listener : Scene::Current().FindAll<AudioListener>()) {
    // Only the first other listener is taken, and it is remembered so that OnDisable can hand the
    // sound back to it.
    if (!_mainAudioListener && listener != _gameplayAudioListener) _mainAudioListener = listener;
  }
  if (_mainAudioListener) _mainAudioListener->SetEnabled(false);
  _gameplayAudioListener->SetEnabled(true);
}

void CameraFollow::OnDisable() {
  if (_mainAudioListener) _mainAudioListener->SetEnabled(true);
  if (_gameplayAudioListener) _gameplayAudioListener->SetEnabled(false);
}

void CameraFollow::OnLateFrame() {
  if (!_context) return;
  const Ref<Character> target = FindTarget();
  const Vector2 subject = target ? target->Position() : _context->GetLevel()->MainCharacterSpawnPoint();
  GlideTowards(target ? subject + LeadOf(*target) : subject);
  if (_gameplayAudioListener) _gameplayAudioListener->GetTransform().SetPosition(subject);
}

// Prefers the living: main character, companion, then an ally. With all of them dead it falls back
// to a dead one, and the result is null only when there is neither main character nor companion.
Ref<Character> CameraFollow::FindTarget() const {
  const CharactersPool& pool = *_context->GetCharactersPool();
  if (IsAlive(pool.MainCharacter())) return pool.MainCharacter();
  if (IsAlive(pool.AICompanion())) return pool.AICompanion();
  for (const Ref<Character>& ally : pool.PlayersCharacters()) {
    if (IsAlive(ally)) return ally;
  }
  return pool.MainCharacter() ? pool.MainCharacter() : pool.AICompanion();
}

Vector2 CameraFollow::LeadOf(const Character& target) const {
  const Vector2 aim = target.Aiming().AimingDirection();
  return target.IsDead() || aim.Length() < kShortestAim ? Vector2::Zero() : aim.Normalized() * _aimingDirectionOffset;
}

void CameraFollow::GlideTowards(Vector2 destination) {
  const float seconds = Clock::FrameTime();
  // A stopped clock would make the last line divide by zero.
  if (seconds <= 0) return;

  const Vector2 from = GetTransform().Position();
  const Vector2 desired = ClampLength((destination - from) * _speed, _maxSpeed);
  const Vector2 velocity = MoveTowards(_lastFrameSpeed, desired, _maxAcceleration * seconds);
  const Vector2 to = ClampToLevel(from + velocity * seconds);
  GetTransform().SetPosition(to);
  // Taken from the real move after clamping, not from the wanted velocity: held at an edge, the
  // camera stores no speed into it and can turn back without braking first.
  _lastFrameSpeed = (to - from) / seconds;
}

Vector2 CameraFollow::ClampToLevel(Vector2 position) const {
  const Vector2 low = _context->GetLevel()->BottomLeft();
  const Vector2 high = _context->GetLevel()->TopRight();
  const Vector2 halfView = _context->MainCamera()->GetCamera()->ViewSize() / 2;
  return {ClampAxis(position.x, low.x, high.x, halfView.x, _maxOutOfBounds),
          ClampAxis(position.y, low.y, high.y, halfView.y, _maxOutOfBounds)};
}

}  // namespace Feature::Gameplay
