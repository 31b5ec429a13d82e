#pragma once

#include <vector>

#include "battle/BattleFwd.h"
#include "engine/core/Vector2.h"
#include "engine/scene/Component.h"

namespace Engine {
class Joint2D;
}

namespace Feature::Gameplay {

class CharacterSprites;

/// Turns a fighter into one rigid statue of ice, which thaws and stands again, or shatters if it is killed.
class CharacterFreeze final : public Engine::Component {
 public:
  /// On a statue this only adds the time.
  void Freeze(float duration, float massCoefficient, float meleeVulnerability);
  const Engine::Material* FrozenMaterial() const { return _frozenMaterial.get(); }

  void Describe(Engine::Fields& fields) override;

 private:
  /// A limb welded to the hip, and what it gets back afterwards.
  struct StiffLimb {
    Engine::Ref<Engine::Rigidbody2D> body;
    Engine::Ref<Engine::Joint2D> hinge;
    Engine::Ref<Engine::Joint2D> weld;
    float normalMass = 0;
  };

  void OnStart() override;
  void OnPhysicsStep() override;
  void OnLateFrame() override;

  void Unfreeze();
  void FallApart();
  void SetMusclesWorking(bool areWorking);
  void ShowIce(bool isShown);
  void Stiffen();
  void WeldToBody(const Engine::Ref<Engine::Rigidbody2D>& hip);
  void StandUp();
  void KeepCanvasUpright();
  static void Loosen(const StiffLimb& limb);

  Engine::Ref<Character> _character;
  Engine::Ref<CharacterSprites> _sprites;
  std::shared_ptr<Engine::Material> _frozenMaterial;
  float _fallApartForce = 0;
  float _frozenCharacterGravityScale = 1;

  Engine::Ref<Engine::Rigidbody2D> _body;
  float _gravityScale = 0;
  float _normalMass = 0;
  float _timer = 0;
  bool _isFrozen = false;
  std::vector<Engine::Ref<Engine::SceneObject>> _frozenVisuals;
  std::vector<StiffLimb> _stiffLimbs;
  /// The hip, welded to the body that it hangs from while the statue turns as one.
  StiffLimb _stiffHip;
  float _normalFriction = 0;
  /// Where the fighter's canvas floats above its body.
  Engine::Vector2 _canvasOffset;
};

}  // namespace Feature::Gameplay
