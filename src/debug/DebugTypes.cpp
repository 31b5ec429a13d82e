/*
 * Fills a type registry for debug use: first everything the campaign registers, then the component
 * types of the joystick examples and of the other samples.
 */
#include "debug/DebugTypes.h"

#include "campaign/CampaignTypes.h"
#include "debug/samples/JoyStickExamples.h"
#include "debug/samples/SampleControls.h"
#include "debug/samples/SampleHits.h"
#include "debug/samples/SamplePlayers.h"
#include "debug/samples/SampleWeapons.h"
#include "engine/assets/TypeRegistry.h"

namespace Cogspire {

void RegisterDebugTypes(Engine::TypeRegistry& types) {
  // Debug types come on top of the campaign's, so a caller needs just this one function for both.
  RegisterCampaignTypes(types);

  namespace Sticks = Quillfen::JoyStick::Examples::Scripts::Examples;
  // The alias above is local to this function and only shortens these four lines.
  types.Add<Sticks::JoyStickExample>();
  types.Add<Sticks::ModeExample>();
  types.Add<Sticks::TypeExample>();
  types.Add<Sticks::RecordExample>();

  // The list is kept by hand: a new sample component needs its own line here to be registered by
  // this function.
  types.Add<Jointwell::ColorSplat>();
  types.Add<Jointwell::ColorSplatParticles>();
  types.Add<Jointwell::ColorSplatSystem>();
  types.Add<Jointwell::Equipable>();
  types.Add<Jointwell::Explosion>();
  types.Add<Jointwell::FollowMouse>();
  types.Add<Jointwell::Grab>();
  types.Add<Jointwell::Health>();
  types.Add<Jointwell::HealthSystem>();
  types.Add<Jointwell::Interact>();
  types.Add<Jointwell::PlayerInputPosition>();
  types.Add<Jointwell::PlayerInputRespawn>();
  types.Add<Jointwell::RagdollSwitcher>();
  types.Add<Jointwell::RotationFlipper>();
  types.Add<Jointwell::Sniper>();
  types.Add<Jointwell::SniperBullet>();
  types.Add<Jointwell::Sword>();
}

}  // namespace Cogspire
