/*
 * Gives a fighter an orbiting ball whose size and damage follow a level. Each kill raises the
 * level up to _maxLevel, and the owner's death puts it back to 0, which switches the ball off. The
 * ball moves itself on physics steps and deals its damage when a trigger contact begins, so
 * SetLevel only has to hand it new numbers.
 */
#include "battle/modifiers/ScrapRecyclerAIModule.h"

#include <algorithm>
#include <utility>

#include "battle/character/Character.h"
#include "engine/assets/Fields.h"
#include "engine/core/Clock.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/PicturesAhead.h"

namespace Feature::Gameplay {

using namespace Engine;

void OrbitingJunkBall::Describe(Fields& fields) { fields("_body", _body).OrFromSameObject().Required(); }

void OrbitingJunkBall::Init(Character& character, float speed, float radius) {
  _character = character;
  _speed = speed;
  _radius = radius;
}

void OrbitingJunkBall::OnPhysicsStep() {
  if (!_character) return;
  _angle += _speed * Clock::PhysicsStep();
  // Sine drives x and cosine y; with a radius of 2, a quarter turn gives the offset (2, 0).
  _body->MovePosition(_character->Position() + Vector2{std::sin(_angle), std::cos(_angle)} * _radius);
}

void OrbitingJunkBall::OnTriggerEnter(Collider2D& other) {
  const Ref<Character> victim = other.GetComponentInParent<Character>();
  // The owner shares its own team, so this check spares it too.
  if (!victim || !_character || victim->GetTeamId() == _character->GetTeamId()) return;
  const Vector2 direction = (victim->Position() - GetTransform().Position()).Normalized();
  victim->Health().DealDamage(DamageType::Disk, _damage, _character, direction);
}

void ScrapRecyclerAIModule::Describe(Fields& fields) {
  fields("_junkBall", _junkBall).Required();
  fields("_orbitRadius", _orbitRadius);
  fields("_rotationSpeed", _rotationSpeed);
  fields("_baseDamage", _baseDamage);
  fields("_perLevelDamageMultiplier", _perLevelDamageMultiplier);
  fields("_scaleMultiplier", _scaleMultiplier);
  fields("_maxLevel", _maxLevel);
}

void ScrapRecyclerAIModule::PreparePictures(const Matrix& worldToScreen, float magnification) {
  // The scale at _maxLevel: a _scaleMultiplier of 0.25 and 5 levels give 1 + 0.25 * 4 = 2. The max
  // keeps a _maxLevel of 0 from counting as -1 steps of growth.
  const float largest = 1 + _scaleMultiplier * static_cast<float>(std::max(_maxLevel - 1, 0));
  PreparePicturesAhead(_junkBall->GetSceneObject(), worldToScreen, 1, largest * magnification);
}

void ScrapRecyclerAIModule::Init(Character& character, int /*level*/) {
  _junkBall->Init(character, _rotationSpeed, _orbitRadius);
  ListenFor(character);
}

void ScrapRecyclerAIModule::OnPhysicsStep() {
  // Repeats on every step while the owner is dead; SetLevel returns early after the first.
  if (_character && _character->IsDead()) SetLevel(0);
}

void ScrapRecyclerAIModule::OnCharacterKilled(GameplayEvents::OnCharacterKilled kill) {
  if (kill.Attacker == _character && _level < _maxLevel) SetLevel(_level + 1);
}

void ScrapRecyclerAIModule::SetLevel(int level) {
  if (std::exchange(_level, level) == level) return;
  _junkBall->GetSceneObject().SetActive(level > 0);
  // The old size and damage may stay, since reaching level 1 sets both again.
  if (level == 0) return;
  const auto growth = static_cast<float>(level - 1);
  _junkBall->GetTransform().SetLocalScale(Vector2::One() * (1 + _scaleMultiplier * growth));
  // Level 1 gives the base damage, as the power is 0; a base of 10 and a multiplier of 1.5 give
  // 22.5 at level 3.
  _junkBall->SetDamage(_baseDamage * std::pow(_perLevelDamageMultiplier, growth));
}

}  // namespace Feature::Gameplay
