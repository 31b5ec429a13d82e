/*
 * Holds a group of robots until it is activated, then releases them on a timer and ends up empty.
 * Init supplies what to spawn and must come before Activate; Open then moves the state from
 * Waiting through Spawning to Empty, and SetState shows the matching picture. Hijack may come at
 * any point before the end, because SpawnEnemy reads the flag for each robot.
 */
#include "battle/waves/Capsule.h"

#include "battle/character/CharacterEffectIcon.h"
#include "battle/character/CharactersPool.h"
#include "battle/flow/GameplayContext.h"
#include "battle/presentation/CharacterOutlines.h"
#include "battle/presentation/CharacterSprites.h"
#include "engine/assets/Fields.h"
#include "engine/async/Waits.h"
#include "engine/render/Material.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/PicturesAhead.h"

namespace Feature::Gameplay {

using namespace Engine;
using namespace Configs;

namespace {
constexpr float kSecondsBetweenRobots = 0.1f;
}

void Capsule::Describe(Fields& fields) {
  fields("_spawningAnimationDuration", _spawningAnimationDuration);
  fields("_idleVisuals", _idleVisuals).Required();
  fields("_spawningVisuals", _spawningVisuals).Required();
  fields("_emptyVisuals", _emptyVisuals).Required();
  fields("_hijackedOutlineColor", _hijackedOutlineColor);
  fields("_hijackedOutlineMaterial", _hijackedOutlineMaterial);
  fields.Check(_spawningAnimationDuration >= 0, "_spawningAnimationDuration must not be negative");
}

void Capsule::PreparePictures(const Matrix& worldToScreen, float magnification) {
  if (!_hijackedOutlineMaterial) return;
  // Inactive pictures are included because SetState shows only one set of visuals at a time.
  const auto pictures = GetComponentsInChildren<SpriteRenderer>(IncludeInactive::Yes);
  std::vector<std::shared_ptr<Material>> own;
  for (const auto& picture : pictures) {
    own.push_back(picture->GetMaterial());
    picture->SetMaterial(_hijackedOutlineMaterial);
  }
  PreparePicturesAhead(GetSceneObject(), worldToScreen, 1, magnification);
  // Gives back the materials by index, so the list of pictures must not change in between.
  // Skipping this would leave the capsule drawn in the outline material.
  for (std::size_t i = 0; i < pictures.size(); ++i) pictures[i]->SetMaterial(own[i]);
}

void Capsule::Init(GameplayContext& context, std::shared_ptr<const CharacterDescription> description,
                   const EnemyConfig& enemyConfig, int amount) {
  _context = context;
  _characterDescription = std::move(description);
  _enemyConfig = enemyConfig;
  _amountToSpawn = amount;
  SetState(CapsuleState::Waiting);
}

void Capsule::Activate() {
  // Open leaves Waiting as its first step, so activating again starts no second release.
  if (_state == CapsuleState::Waiting) Open().Forget();
}

Task<> Capsule::Open() {
  SetState(CapsuleState::Spawning);
  // An amount of 0 or less still releases one robot. With the default duration, an amount of 3
  // releases them after about 1.5, 1.6 and 1.7 seconds.
  for (int released = 0; released < std::max(_amountToSpawn, 1); ++released) {
    co_await Delay(released == 0 ? _spawningAnimationDuration : kSecondsBetweenRobots);
    // Deactivate may have been called, or the context may have gone, during the wait, so both are
    // checked before each robot.
    if (_state == CapsuleState::Empty || !_context) co_return;
    SpawnEnemy();
  }
  Deactivate();
}

void Capsule::SpawnEnemy() {
  // A hijacked robot changes its team only; its character type stays Enemy.
  const Ref<Character> robot =
      _context->GetCharactersPool()->Spawn(*_characterDescription, GetTransform().Position(), CharacterType::Enemy,
                                           _isHijacked ? TeamId::Player : TeamId::Enemies);
  if (_isHijacked) {
    if (const auto outlines = robot->GetComponent<CharacterOutlines>())
      outlines->SetOutlineColor(_hijackedOutlineColor);
    if (robot->GetEffectIcon()) robot->GetEffectIcon()->ShowIcon(EffectIcon::Hijacked);
  }
  if (_enemyConfig.IsBoss) robot->SetIsBoss(true);
  // A multiplier of 0 or less means that the robot keeps the one it has.
  if (_enemyConfig.RewardMultiplier > 0) robot->SetRewardMultiplier(_enemyConfig.RewardMultiplier);
}

void Capsule::Hijack() {
  _isHijacked = true;
  for (const Ref<SceneObject>& visuals : {_idleVisuals, _spawningVisuals}) {
    const auto picture = visuals->GetComponent<SpriteRenderer>();
    if (!picture) continue;
    // The outline sits one sorting order below its picture, for example 4 under 5, so that only
    // its rim shows. Each call adds new copies.
    AddSpriteCopy(*picture, "_outline", _hijackedOutlineMaterial, picture->SortingOrder() - 1)
        ->SetColor(_hijackedOutlineColor);
  }
}

void Capsule::SetState(CapsuleState state) {
  _state = state;
  _idleVisuals->SetActive(state == CapsuleState::Waiting);
  _spawningVisuals->SetActive(state == CapsuleState::Spawning);
  _emptyVisuals->SetActive(state == CapsuleState::Empty);
}

}  // namespace Feature::Gameplay
