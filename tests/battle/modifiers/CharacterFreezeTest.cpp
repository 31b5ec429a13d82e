/*
 * Freezes ragdoll fighters in different situations and lets physics run, then judges the statue by
 * the places of its limbs, its tilt and its body's motion. A statue should fall over as one rigid
 * piece, lie on the floor until its time is up, and then stand again as an ordinary fighter,
 * unless it was killed. Limb distances stand in for the whole pose, so the fixture's measurements
 * are shared by the tests.
 */
#include "battle/modifiers/CharacterFreeze.h"

#include "battle/character/CharacterKickback.h"
#include "battle/character/FighterTest.h"
#include "battle/ragdoll/RagdollLimb.h"
#include "engine/physics/Joint2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/ui/Canvas.h"

namespace Feature::Gameplay {
namespace {

using namespace Engine;

class CharacterFreezeTest : public FighterTest {
 protected:
  static void Freeze(Character& fighter, float seconds) {
    fighter.GetComponent<CharacterFreeze>()->Freeze(seconds, 3, 0);
  }

  static Vector2 PlaceOf(const Character& fighter, const std::string& limb) {
    return Limb(fighter, limb).GetTransform().Position();
  }
  /// From the shin to the head, which a rigid statue keeps.
  static float Size(const Character& fighter) { return Distance(PlaceOf(fighter, "Head"), PlaceOf(fighter, "Shin")); }
  /// How far the statue leans from upright, in degrees.
  static float Tilt(const Character& fighter) {
    // 0 is upright and 90 is lying flat, to either side.
    return AngleBetween(PlaceOf(fighter, "Head") - PlaceOf(fighter, "Hip"), Vector2::Up());
  }
  /// The highest that any limb's pivot stands above the floor.
  static float Top(const Character& fighter) {
    // Starts below any height expected here, so the first limb always replaces it.
    float top = -100;
    for (const auto& limb : fighter.GetComponentsInChildren<Jointwell::RagdollLimb>()) {
      top = std::max(top, limb->GetTransform().Position().y);
    }
    return top;
  }

  Character& _fighter = SpawnFighter();
};

TEST_F(CharacterFreezeTest, AStatueTopplesAsOneAndComesToRestLyingOnTheFloorWhereverItWasFrozen) {
  const struct {
    const char* what;
    bool isFlying;
    Vector2 push;
  } cases[] = {
      {"left alone where it stands", false, {}},        {"pushed where it stands", false, {3000, 0}},
      {"pushed the other way", false, {-1500, 0}},      {"frozen in flight", true, {}},
      {"frozen in flight and pushed", true, {3000, 0}},
  };
  float x = 0;
  for (const auto& [what, isFlying, push] : cases) {
    SCOPED_TRACE(what);
    // Moving on by 12 for each case keeps the statues of earlier cases, which are still frozen,
    // out of the way.
    Character& fighter = SpawnFighter({.x = x += 12});
    if (isFlying) Brain(fighter).input = Vector2::Up();
    Wait(1);
    // The input is let go right before the freeze with no frame in between, so the flying fighter
    // is still in the air when it stiffens.
    Brain(fighter).input = {};
    // Measured before the freeze, because the statue has to keep the pose it was caught in,
    // whatever that was.
    const float size = Size(fighter);
    EXPECT_EQ(PlaceOf(fighter, "Shin").y > 3, isFlying);
    Freeze(fighter, 30);
    fighter.Body()->AddForce(push);
    Wait(4);

    EXPECT_TRUE(fighter.IsFrozen());
    EXPECT_NEAR(Size(fighter), size, 0.1f);
    // Within 15 degrees of flat, as limbs caught in a pose can prop the statue up a little.
    EXPECT_NEAR(Tilt(fighter), 90, 15);
    EXPECT_LT(Top(fighter), 1.0f) << "It lies on the floor, not above it.";
    EXPECT_GT(PlaceOf(fighter, "Head").y, 0);
    EXPECT_LT(fighter.Body()->Velocity().Length(), 0.1f);
    EXPECT_LT(std::abs(fighter.Body()->AngularVelocity()), 5);
    const Transform& canvas = fighter.CharacterCanvas()->GetTransform();
    EXPECT_EQ(canvas.Rotation(), 0) << "Its health bar reads across.";
    EXPECT_GT(canvas.Position().y, Top(fighter));
    if (push.x != 0) {
      // Multiplying both sides by the push turns the comparison round for a push to the left: with
      // -1500, a head at 11 and a hip at 12 give -16500 > -18000.
      EXPECT_GT(PlaceOf(fighter, "Head").x * push.x, PlaceOf(fighter, "Hip").x * push.x) << "It falls the way it went.";
    }
  }
}

TEST_F(CharacterFreezeTest, AToppledStatueLiesForTheSumOfItsFreezesAndThenStandsUprightAgain) {
  Wait(1);
  Freeze(_fighter, 2);
  Freeze(_fighter, 2);
  _fighter.Body()->AddForce({3000, 0});
  // The two freezes add up to 4 seconds. At 3.8 the statue must still be frozen, which a second
  // freeze that merely restarted the clock would fail, and at 5 it must be free.
  Wait(3.8);
  EXPECT_TRUE(_fighter.IsFrozen());
  EXPECT_FLOAT_EQ(_fighter.Body()->Mass(), 30);
  EXPECT_NEAR(Tilt(_fighter), 90, 15);

  Wait(1.2);
  EXPECT_FALSE(_fighter.IsFrozen());
  // The weight of a statue, 30, must go back to 10 on thawing, and the joints that held it stiff
  // must be gone, or the fighter could not move its limbs.
  EXPECT_FLOAT_EQ(_fighter.Body()->Mass(), 10);
  EXPECT_THAT(_fighter.GetComponentsInChildren<FixedJoint2D>(), testing::IsEmpty());
  // The thawed fighter needs a moment to get back on its feet before its tilt and height are
  // checked.
  Wait(1);
  EXPECT_LT(Tilt(_fighter), 10);
  EXPECT_NEAR(_fighter.Position().y, kStandingHeight, 0.05f);
  EXPECT_EQ(_fighter.Body()->Rotation(), 0);

  // Its body is upright for good again: a push slides it, and turns it no more.
  _fighter.GetCharacterKickback()->Kickback({5000, 0});
  Wait(2);
  EXPECT_EQ(_fighter.Body()->Rotation(), 0);
  EXPECT_LT(Tilt(_fighter), 10);
  EXPECT_TRUE(_fighter.IsSitting());
}

TEST_F(CharacterFreezeTest, AStatueThatIsKilledShattersAndNeverThaws) {
  Wait(1);
  Freeze(_fighter, 2);
  _fighter.Health().DealDamage(DamageType::Hit, 100, nullptr, Vector2::Right());
  // Twice as long as the freeze, so a thaw that still ran after death would show.
  Wait(4);
  EXPECT_TRUE(_fighter.IsFrozen());
  // In a whole statue these two limbs would keep their distance, so a gap this wide shows that the
  // pieces came apart.
  EXPECT_GT(Distance(PlaceOf(_fighter, "Forearm"), PlaceOf(_fighter, "Arm")), 1.5f);
  for (const char* limb : {"Head", "Hip", "Forearm"}) EXPECT_NEAR(PlaceOf(_fighter, limb).y, 0.3f, 0.4f) << limb;
}

}  // namespace
}  // namespace Feature::Gameplay
