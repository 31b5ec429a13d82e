/*
 * Hands the types of the battle's scene to the type registry: loose objects, cameras, setups, HUD,
 * input and spawners. Like its counterpart for fighters, it passes each type alone and keeps
 * nothing itself. The blocks mostly follow the folders of the includes.
 */
#include "battle/flow/BattleSceneTypes.h"

#include "battle/arena/Bonus.h"
#include "battle/arena/BonusSpawner.h"
#include "battle/arena/DestructibleBox.h"
#include "battle/arena/DynamicObjects.h"
#include "battle/arena/ExplosiveBarrel.h"
#include "battle/arena/SceneObjectPool.h"
#include "battle/camera/CameraEffects.h"
#include "battle/camera/CameraFollow.h"
#include "battle/camera/GameplayCamera.h"
#include "battle/flow/GameplayCanvas.h"
#include "battle/flow/GameplaySetup.h"
#include "battle/hud/DamageNumbers.h"
#include "battle/hud/FighterViews.h"
#include "battle/hud/HealthBar.h"
#include "battle/hud/MasteryRewardsVisuals.h"
#include "battle/hud/RedVignetteDamageEffect.h"
#include "battle/hud/RobotNotices.h"
#include "battle/hud/RobotPointers.h"
#include "battle/hud/SlowMotionEffect.h"
#include "battle/hud/TextMessages.h"
#include "battle/hud/TutorialPointers.h"
#include "battle/hud/UIContainer.h"
#include "battle/input/AbilityButton.h"
#include "battle/input/InputHandler.h"
#include "battle/joystick/JoyStick.h"
#include "battle/modifiers/CratesSpawner.h"
#include "battle/modifiers/MasteryRewardsConfig.h"
#include "engine/assets/TypeRegistry.h"

namespace Feature::Gameplay {

using namespace Engine;

// A type added to one of these folders needs its own line here; including its header does not
// register it.
void RegisterBattleSceneTypes(TypeRegistry& types) {
  types.Add<Bonus>();
  types.Add<BonusSpawner>();
  types.Add<DestructibleBox>();
  // Several types have no header of their own name among the includes, such as this one,
  // ExplosionProgressBar, CameraShaker and CameraZoom. Their definitions come with a neighbour's
  // header.
  types.Add<BoxDamageEffect>();
  types.Add<DynamicObjects>();
  types.Add<ExplosiveBarrel>();
  types.Add<ExplosionProgressBar>();
  // Lives in a nested namespace, hence the prefix, as do the setup types and the joystick types
  // below.
  types.Add<Utility::SceneObjectPool>();

  types.Add<CameraShaker>();
  types.Add<CameraZoom>();
  types.Add<CameraFollow>();
  types.Add<GameplayCamera>();

  types.Add<GameplayCanvas>();
  // The setup, the prefabs and the config are three separate types, and each is registered for
  // itself.
  types.Add<Data::Scriptables::GameplaySetupScriptable>();
  types.Add<Data::Scriptables::GameplayPrefabsScriptable>();
  types.Add<Data::Scriptables::GameplayConfigScriptable>();

  types.Add<DamageNumbers>();
  // Small HUD types that share headers with others are still registered one by one: registering
  // HealthBar, for instance, does not cover HealthBarSlider.
  types.Add<ReloadingView>();
  types.Add<RebootingView>();
  types.Add<FollowTarget>();
  types.Add<HealthBar>();
  types.Add<HealthBarSlider>();
  types.Add<MasteryRewardsVisuals>();
  types.Add<MasteryRewardPopup>();
  types.Add<RedVignetteDamageEffect>();
  types.Add<RobotAloneText>();
  types.Add<RobotSoloNotification>();
  types.Add<RobotPointers>();
  types.Add<RobotPointer>();
  types.Add<SlowMotionEffect>();
  types.Add<TextMessages>();
  types.Add<TutorialAbilityPointer>();
  types.Add<TutorialJoystickPointer>();
  types.Add<UIContainer>();

  types.Add<AbilityButton>();
  types.Add<InputHandler>();
  // Both input systems are registered side by side; nothing here chooses between keyboard and
  // mobile.
  types.Add<KeyboardInputSystem>();
  types.Add<MobileInputSystem>();

  types.Add<Quillfen::Joystick::JoyStick>();
  types.Add<Quillfen::Joystick::JoyStickSettings>();
  types.Add<Quillfen::Joystick::JoyStickInput>();

  // The spawners' types and their configs close the list, each again with a line of its own.
  types.Add<CratesSpawner>();
  types.Add<Crate>();
  types.Add<CratesConfig>();
  types.Add<MasteryRewardsConfig>();
}

}  // namespace Feature::Gameplay
