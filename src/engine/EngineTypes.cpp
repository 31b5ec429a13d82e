/*
 * Enters the engine's own types in the registry it is given, together with two asset keys and the
 * loaders for text and sound files. Physics, render and UI types come from functions of their own,
 * called in between.
 */
#include "engine/EngineTypes.h"

#include "engine/animation/Animator.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/animation/FeedbackPlayer.h"
#include "engine/animation/TweenAnimation.h"
#include "engine/assets/Template.h"
#include "engine/assets/TextAsset.h"
#include "engine/assets/TypeRegistry.h"
#include "engine/audio/AudioComponents.h"
#include "engine/gui/LogConsole.h"
#include "engine/gui/PerformanceMonitor.h"
#include "engine/host/Host.h"
#include "engine/input/PlayerInput.h"
#include "engine/physics/PhysicsTypes.h"
#include "engine/render/RenderTypes.h"
#include "engine/scene/Layer.h"
#include "engine/ui/UITypes.h"

namespace Engine {

void RegisterEngineTypes(TypeRegistry& types) {
  types.Add<LayerSettings>();
  // Marked IfPresent, unlike the key of the first scene below, which is added with the default
  // use.
  types.AddKey(LayerSettings::kKey, TypeRegistry::KeyUse::IfPresent);
  types.AddKey(kFirstScene);
  // Ties the file extension to the function that loads such files, as is done for sounds further
  // down.
  types.AddFileType(".txt", TextAsset::Load);
  RegisterPhysicsTypes(types);
  RegisterRenderTypes(types);
  types.Add<AnimationClip>();
  types.Add<AnimatorController>();
  types.Add<Animator>();
  types.Add<ClipPlayer>();
  types.Add<TweenAnimation>();
  types.Add<FeedbackPlayer>();
  types.AddFileType(".wav", AudioClip::Load);
  types.Add<AudioSource>();
  types.Add<AudioListener>();
  types.Add<PlayerInput>();
  types.Add<PlayerInputManager>();
  RegisterUITypes(types);
  types.Add<GuiSkin>();
  types.Add<PerformanceMonitor>();
  types.Add<LogConsole>();
}

}  // namespace Engine
