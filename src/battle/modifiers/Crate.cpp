/*
 * Runs a pickup that fills a circle while the player stays near, and then grants a booster. Init
 * must come before the first frame, because OnFrame reaches the player through the context. Each
 * frame measures the distance once, and that one number starts, stops or advances the collecting.
 * Stopping discards the progress, so the wait has to be served in one go.
 */
#include "battle/modifiers/Crate.h"

#include "battle/character/Character.h"
#include "battle/character/CharactersPool.h"
#include "battle/flow/GameplayContext.h"
#include "battle/hud/TextMessages.h"
#include "battle/modifiers/CharacterBoosters.h"
#include "engine/animation/FeedbackPlayer.h"
#include "engine/assets/Fields.h"
#include "engine/core/Clock.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/ui/Image.h"

namespace Feature::Gameplay {

using namespace Engine;

void Crate::Describe(Fields& fields) {
  fields("_rigidbody", _rigidbody).OrFromSameObject().Required();
  fields("_collectView", _collectView).Required();
  fields("_collectCircle", _collectCircle).Required();
  fields("_collectDistance", _collectDistance);
  fields("_collectStopDistance", _collectStopDistance);
  fields("_onCollectEffects", _onCollectEffects);
}

void Crate::Init(GameplayContext& context, std::shared_ptr<const CratesConfig> config, CrateInfo info) {
  _context = context;
  _config = std::move(config);
  _crateInfo = std::move(info);
  SetCollecting(false);
}

void Crate::OnFrame() {
  const float distance = DistanceToPlayer();
  if (!_collecting) {
    if (distance < _collectDistance) SetCollecting(true);
  } else if (distance > _collectStopDistance) {  // Wider than the start, so the edge does not flicker.
    SetCollecting(false);
  } else {
    AdvanceCollecting(Clock::FrameTime());
  }
}

float Crate::DistanceToPlayer() const {
  const Ref<Character> player = _context->GetCharactersPool()->MainCharacter();
  // Without a living player the crate counts as far away, so a collection under way ends when the
  // player dies.
  return player && !player->IsDead() ? Distance(_rigidbody->Position(), player->Position()) : kFarAway;
}

void Crate::SetCollecting(bool isCollecting) {
  _collecting = isCollecting;
  _progress = 0;
  _collectView->SetActive(isCollecting);
  _collectCircle->SetFillAmount(0);
}

void Crate::AdvanceCollecting(float seconds) {
  const auto needed = static_cast<float>(_config->CrateCollectionTime);
  _progress += seconds;
  // With a CrateCollectionTime of 4, the circle is a quarter full after 1 second.
  _collectCircle->SetFillAmount(Math::InverseLerp(0, needed, _progress));
  if (_progress >= needed) Collect();
}

void Crate::Collect() {
  // OnFrame has just found the player alive and in range, so the main character exists here.
  _context->GetCharactersPool()->MainCharacter()->Boosters().AddBooster(_crateInfo.Booster);
  _context->GetTextMessages()->ShowMessage(_crateInfo.Title);
  if (_onCollectEffects) _onCollectEffects->Play();
  // Goes last, since the lines above still use the crate's fields.
  Destroy(GetSceneObject());
}

}  // namespace Feature::Gameplay
