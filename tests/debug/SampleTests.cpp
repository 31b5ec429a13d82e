/*
 * Drives the sample components through simulated frames: a test spawns objects from JSON, feeds in
 * keys, pointer moves or velocities, lets frames or seconds pass, then reads the resulting bodies,
 * joints, health or colours. The base fixture registers the game's types and spawns a camera
 * before any test body runs. Tests of player input run twice, once for each setting of a global
 * switch that chooses the input system. Since input and physics act only as frames run, the waits
 * between a cause and its check are part of each test.
 */
#include "debug/samples/JoyStickExamples.h"
#include "debug/samples/SampleControls.h"
#include "debug/samples/SampleHits.h"
#include "engine/input/InputFeed.h"
#include "engine/render/Camera.h"
#include "engine/scene/Scene.h"
#include "shell/entry/GameTypes.h"
#include "support/EngineTest.h"
#include "support/Interface.h"

namespace Testing {
namespace {

using namespace Engine;
using namespace Jointwell;

// In screen coordinates, as the mouse feed takes them, unlike the world positions in the JSON.
constexpr Vector2 kMiddle{640, 360};

class Samples : public EngineTest {
 protected:
  // The component types must be registered before any JSON names them. The camera comes first
  // because the explosion test asks Camera::Main() for a screen point.
  Samples() : EngineTest({.registerTypes = Cogspire::RegisterGameTypes}) { Spawn(R"({"Camera": {}})"); }
  // The switch is static and outlives the fixture. Without this reset, a test that runs after an
  // action-based one would inherit its setting.
  ~Samples() override { InputSystemSwitcher::UseNewInputSystem = false; }

  /// A weightless creature of one red limb, with more components on its root and on that limb.
  Ref<RagdollCreature> Creature(const std::string& onRoot = "", const std::string& onLimb = "") {
    // The fragment has no outer braces, so that onLimb can be put in front of it. Text passed as
    // onRoot or onLimb must therefore be empty or end in a comma. The red colour matters to later
    // tests, which look at the green channel.
    const std::string limb = R"("Rigidbody2D": {"gravityScale": 0}, "CircleCollider2D": {},
        "SpriteRenderer": {"color": "#ff0000"}, "RagdollLimb": {"isCenterOfRagdoll": true})";
    return Spawn("{" + onRoot + R"("RagdollCreature": {"deactivateMusclesInAir": false}, "Health": {"health": 30},
        "children": {"Torso": {)" +
                 onLimb + limb + "}}}")
        ->GetComponent<RagdollCreature>();
  }

  /// Flies at the origin from the left.
  Ref<SceneObject> Throw(const std::string& component) {
    // At speed 10 from x = -1 it reaches the origin in about 0.1 seconds, which the waits after a
    // throw must exceed. The tiny mass keeps the impact from moving its target much. The component
    // text must be empty or end in a comma.
    const auto thing = Spawn("{" + component + R"("position": [-1, 0], "Rigidbody2D": {"gravityScale": 0, "mass": 0.01},
        "CircleCollider2D": {"radius": 0.1}})");
    thing->GetComponent<Rigidbody2D>()->SetVelocity({10, 0});
    return thing;
  }

  // Press and release get a frame each, so that neither hides the other and a second click counts
  // as a new press.
  void Click(MouseButton button) {
    InputFeed::MouseDown(button, kMiddle);
    RunFrame();
    InputFeed::MouseUp(button, kMiddle);
    RunFrame();
  }
};

/// The same keys and buttons, polled or heard as actions.
class SampleInput : public Samples, public testing::WithParamInterface<bool> {
 protected:
  // Set after the base fixture is built but before the test body spawns any component that reads
  // input.
  SampleInput() { InputSystemSwitcher::UseNewInputSystem = GetParam(); }

  // Attack and Explode share the primary button, so one click triggers both, and a test reacts
  // only through the components that it spawns. The closing comma lets this text stand before
  // further components.
  const std::string input = R"("PlayerInput": {"actions": [{"name": "Switch", "key": "R"}, {"name": "Point"},
      {"name": "Interact", "key": "E"}, {"name": "Attack", "button": "Primary"},
      {"name": "Explode", "button": "Primary"}, {"name": "Grab", "button": "Secondary"}]},)";
};
// Bool() yields false and then true, so every TEST_P below runs once polled and once with actions.
INSTANTIATE_TEST_SUITE_P(PolledAndByActions, SampleInput, testing::Bool());

TEST_P(SampleInput, TheSwitcherMakesCreaturesLimpAndThenStand) {
  const auto creature = Creature(input + R"("RagdollSwitcher": {},)");
  // The creature starts with active muscles, so the first press has to switch them off and the
  // second on again.
  for (const bool isActive : {false, true}) {
    PressKey(*this, Key::R);
    EXPECT_EQ(creature->centerOfMass->isMuscleActive, isActive);
  }
}

TEST_P(SampleInput, AnExplosionUnderTheMouseThrowsACreatureAway) {
  const auto creature = Creature();
  Spawn("{" + input + R"("FollowMouse": {}, "Explosion": {"explosionForce": 3}})");
  // One unit to the left of the creature, so that the push goes along positive x.
  const Vector2 pointer = Camera::Main()->WorldToScreenPoint({-1, 0});
  InputFeed::MouseMove(pointer);
  // The explosion has to follow the pointer before the button goes down. It is spawned at the
  // origin, where the creature is, and from there the push would have no clear direction.
  RunFrames(3);
  InputFeed::MouseDown(MouseButton::Primary, pointer);
  RunFrames(3);
  EXPECT_NEAR(creature->centerOfMass->rigidbody->Velocity().x, 3, 0.05);
}

TEST_P(SampleInput, AGrabHoldsWhileTheButtonIsDownAndRestoresOnlyTheGravityThatItSaved) {
  const auto limb = Creature(input, R"("Grab": {"grabLayer": "Everything"},)")->centerOfMass;
  // A value that differs both from the 0 of the spawned limb and from the 3 used while holding, so
  // the checks can tell a restored gravity from either.
  limb->rigidbody->SetGravityScale(0.01f);
  RunFrames(3);
  EXPECT_EQ(limb->rigidbody->GravityScale(), 0.01f);

  InputFeed::MouseDown(MouseButton::Secondary, kMiddle);
  // Thrown only once the button is down, since the limb takes hold of what touches it during the
  // press.
  const auto thing = Throw("");
  Wait(0.2);
  ASSERT_TRUE(limb->GetComponent<HingeJoint2D>());
  EXPECT_EQ(limb->GetComponent<HingeJoint2D>()->ConnectedBody(), thing->GetComponent<Rigidbody2D>());
  EXPECT_EQ(limb->rigidbody->GravityScale(), 3);

  InputFeed::MouseUp(MouseButton::Secondary, kMiddle);
  RunFrames(4);
  // Asks for the base type, so a joint of any kind left on the limb would fail the test.
  EXPECT_FALSE(limb->GetComponent<Joint2D>());
  EXPECT_EQ(limb->rigidbody->GravityScale(), 0.01f);
}

TEST_P(SampleInput, AHandPicksUpAGunFiresItOnceAndDropsIt) {
  const auto hand =
      Spawn("{" + input + R"("Rigidbody2D": {"gravityScale": 0}, "CircleCollider2D": {"isTrigger": true, "radius": 2},
      "Interact": {"root": "/", "parent": "/", "position": "/"}})");
  const auto gun =
      Spawn(R"({"position": [1, 0], "Rigidbody2D": {"gravityScale": 0}, "CircleCollider2D": {"radius": 0.1},
      "Equipable": {"rotationOffset": 180}, "RotationFlipper": {}, "children": {"Muzzle": {"position": [1, 0]}},
      "Sniper": {"startPosition": "Muzzle", "recoil": 50, "bullet": {"SniperBullet": {}, "Rigidbody2D": {}}}})");
  // Physics has to run before the key press, so that the hand's trigger can notice the gun. Its
  // radius of 2 covers the gun, which is 1 away.
  Wait(0.1);
  PressKey(*this, Key::E);
  ASSERT_EQ(gun->Parent(), &*hand);
  // The offset of 180 turns the gun past the flipper's limit of 90 degrees, so it is mirrored in
  // y.
  EXPECT_EQ(gun->GetTransform().LocalScale(), Vector2(1, -1));

  // Two clicks, yet one bullet is expected below: the gun must not fire again on the second.
  Click(MouseButton::Primary);
  Click(MouseButton::Primary);
  const auto bullets = Scene::Current().FindAll<SniperBullet>();
  ASSERT_EQ(bullets.size(), 1u);
  EXPECT_EQ(bullets[0]->GetDamage(), 25);
  // The gun is turned by 180 degrees, so the bullet flies towards negative x and the recoil pushes
  // the hand the other way.
  EXPECT_NEAR(bullets[0]->GetComponent<Rigidbody2D>()->Velocity().x, -60, 0.1);
  EXPECT_GT(hand->GetComponent<Rigidbody2D>()->Velocity().x, 0);

  // The same key that picked the gun up now drops it, and the gun's body must be dynamic again to
  // move by itself.
  PressKey(*this, Key::E);
  EXPECT_EQ(gun->Parent(), nullptr);
  EXPECT_EQ(gun->GetComponent<Rigidbody2D>()->GetBodyType(), BodyType::Dynamic);
}

TEST_F(Samples, AFlipperMirrorsOnlyBeyondItsLimits) {
  // Only the first entry spells out its type; the braced ones take theirs from it. The limits
  // themselves, 90 and -90, are not mirrored, while 91 and -91 are.
  for (const auto& [rotation, scale] :
       {std::pair(0.0f, Vector2(1, 1)), {90, {1, 1}}, {-90, {1, 1}}, {91, {1, -1}}, {-91, {1, -1}}, {180, {1, -1}}}) {
    const auto thing = Spawn(R"({"RotationFlipper": {"activeRotationFlip": true}})");
    thing->GetTransform().SetRotation(rotation);
    RunFrame();
    EXPECT_EQ(thing->GetTransform().LocalScale(), scale) << rotation;
  }
}

TEST_F(Samples, ASwordHurtsAndStainsOnlyDuringItsSwing) {
  const auto creature = Creature();
  const auto arm = Spawn(R"({"Rigidbody2D": {}})");
  // The top of this ground is at y = -1.5, below the creature, where particles sent down at 270
  // degrees can hit it and leave splats.
  Spawn(R"({"position": [0, -2], "layer": "Ground", "BoxCollider2D": {"size": [40, 1]}})");
  Spawn(R"({"HealthSystem": {}, "ColorSplatSystem": {"hitParticleTemplate": {"ParticleSystem": {}},
      "colorSplatTemplate": {
        "ParticleSystem": {"burst": 3, "direction": 270, "spread": 10, "speed": 9, "collidesWith": ["Ground"]},
        "ColorSplatParticles": {"colorSplat": {"SpriteRenderer": {}, "ColorSplat": {"sprites": ["art/effects/Puff.svg"]}}}}}})");
  RunFrame();
  // The idle sword must come first, because health and splats carry over: 30 stays 30, then the
  // swing takes 10 and leaves 20.
  for (const bool swings : {false, true}) {
    const auto sword = Throw(R"("Sword": {},)")->GetComponent<Sword>();
    if (swings) sword->interact(*arm);
    Wait(0.6);
    EXPECT_EQ(creature->GetComponent<Health>()->GetHealth(), swings ? 20 : 30);
    EXPECT_EQ(Scene::Current().FindAll<ColorSplat>().empty(), !swings);
    EXPECT_EQ(sword->GetWeaponType(), WeaponType::Harmless);
    // Removes the sword so that the next round's creature is touched by one sword only.
    Destroy(sword->GetSceneObject());
    RunFrame();
  }
  // The limb is pure red and the splat's JSON sets no colour, so a green of 0 shows that the splat
  // took on the limb's colour.
  EXPECT_EQ(Scene::Current().Find<ColorSplat>()->GetComponent<SpriteRenderer>()->GetColor().g, 0);
}

TEST_F(Samples, APlayerJoinsAtASpawnInAColourAndIsClearedAwayAfterDying) {
  // The spawn path "/" leads to this object itself, so its x of 0.3 is where the player must turn
  // up.
  Spawn(R"({"PlayerInputManager": {}, "HealthSystem": {}, "PlayerInputRespawn": {}, "position": [0.3, 0],
      "PlayerInputPosition": {"spawnPositions": ["/"], "colors": ["#00ff00"]}})");
  const auto player = Creature(R"("PlayerInput": {},)");
  RunFrames(2);
  EXPECT_NEAR(player->centerOfMass->rigidbody->Position().x, 0.3, 0.01);
  // The limb was spawned red, with a green of 0, so 1 means that the join recoloured it.
  EXPECT_EQ(player->centerOfMass->GetComponent<SpriteRenderer>()->GetColor().g, 1);

  const auto bullet = Throw(R"("SniperBullet": {"damage": 99},)");
  // Long enough for the hit, but short enough that the dead creature still exists and can be read
  // below. The damage of 99 exceeds the health of 30, which stops at 0.
  Wait(1);
  EXPECT_FALSE(bullet);
  EXPECT_TRUE(player->isDead);
  EXPECT_EQ(player->GetComponent<Health>()->GetHealth(), 0);
  Wait(1.5);
  EXPECT_FALSE(player);
}

TEST_F(Samples, TheStickPushesABodyIntoTheDepthAndTheSignShowsWhileItRecords) {
  Spawn(R"({"base": "EventSystem"})");
  const auto scene = Spawn(R"({"rect": {}, "Canvas": {}, "children": {"Stick": {"base": "Joystick"}, "Sign": {},
      "Ball": {"Rigidbody3D": {}, "JoyStickExample": {"m_joyStick": "Stick", "m_force": 2}}},
      "RecordExample": {"m_record": "Sign", "m_joySticks": ["Stick"]}})");
  RunFrames(2);
  EXPECT_FALSE(scene->Find("Sign")->IsActiveSelf());
  // Equal parts right and up, so x and z must come out alike: the stick's vertical axis drives
  // depth, and height stays 0.
  Drag(*this, kMiddle, kMiddle + Vector2{100, 100}, 30);
  const Vector3 velocity = scene->GetComponentInChildren<Rigidbody3D>()->Velocity();
  EXPECT_GT(velocity.x, 0.2);
  EXPECT_EQ(velocity.y, 0);
  EXPECT_NEAR(velocity.z, velocity.x, 0.05);

  using Quillfen::Joystick::JoyStickSettings;
  const auto& settings = scene->GetComponentInChildren<Quillfen::Joystick::JoyStick>()->Settings();
  // Recorder mode gets an input object to record into before the mode is switched; the sign then
  // reacts on the next frame.
  settings->Input = std::make_shared<Quillfen::Joystick::JoyStickInput>();
  settings->Mode = JoyStickSettings::JoyStickMode::Recorder;
  RunFrame();
  EXPECT_TRUE(scene->Find("Sign")->IsActiveSelf());
}

TEST_F(Samples, DropdownsShowAndSetTheSticksModeAndType) {
  // Runs one example against a list of option names, to which "Other" is added as index 3. The
  // preset, "Recorder" or "Floating", is second in its list, so the dropdown must open at 1.
  // Choice 2 sets the expected value; choice 3 names no known value and must leave it as it was.
  const auto check = [this](const std::string& example, const std::string& options, auto field, auto expected) {
    const auto object = Spawn(R"({"base": "Dropdown", "Dropdown": {"options": [)" + options + R"(, "Other"]}, ")" +
                              example + R"(": {"m_stickSettings": {"m_mode": "Recorder", "m_type": "Floating"}}})");
    const auto dropdown = object->GetComponent<Dropdown>();
    EXPECT_EQ(dropdown->Value(), 1);
    for (const int choice : {2, 3}) {
      dropdown->SetValue(choice);
      EXPECT_EQ(field(*object), expected);
    }
  };
  using namespace Quillfen::JoyStick::Examples::Scripts::Examples;
  using Settings = Quillfen::Joystick::JoyStickSettings;
  check(
      "ModeExample", R"("Base", "Recorder", "Player")",
      [](SceneObject& object) { return object.GetComponent<ModeExample>()->Settings().Mode; },
      Settings::JoyStickMode::Player);
  check(
      "TypeExample", R"("Fixed", "Floating", "Dynamic")",
      [](SceneObject& object) { return object.GetComponent<TypeExample>()->Settings().Type; },
      Settings::JoyStickType::Dynamic);
}

}  // namespace
}  // namespace Testing
