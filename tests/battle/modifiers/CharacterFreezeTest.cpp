#include "battle/modifiers/CharacterFreeze.h"

#include "battle/character/FighterTest.h"
#include "engine/physics/Joint2D.h"
#include "engine/physics/Rigidbody2D.h"

namespace Feature::Gameplay {
namespace {

using namespace Engine;

class CharacterFreezeTest : public FighterTest {
 protected:
  CharacterFreezeTest() {
    Wait(1);
    _fighter.GetComponent<CharacterFreeze>()->Freeze(2, 3, 0);
  }

  Vector2 PlaceOf(const std::string& limb) const { return Limb(_fighter, limb).GetTransform().Position(); }
  float Height() const { return Distance(PlaceOf("Head"), PlaceOf("Shin")); }

  Character& _fighter = SpawnFighter();
};

TEST_F(CharacterFreezeTest, AStatueKeepsItsPoseForTheSumOfItsFreezesAndThenStandsAgain) {
  const float height = Height();
  _fighter.GetComponent<CharacterFreeze>()->Freeze(2, 3, 0);
  _fighter.Body()->AddForce({4000, 4000});
  Wait(3.8);
  EXPECT_TRUE(_fighter.IsFrozen());
  EXPECT_FLOAT_EQ(_fighter.Body()->Mass(), 30);
  EXPECT_NEAR(Height(), height, 0.1f);
  EXPECT_GT(PlaceOf("Head").y, 1.4f);
  EXPECT_LT(_fighter.Body()->Velocity().Length(), 0.2f);

  Wait(1.2);
  EXPECT_FALSE(_fighter.IsFrozen());
  EXPECT_FLOAT_EQ(_fighter.Body()->Mass(), 10);
  EXPECT_LT(AngleBetween(PlaceOf("Head") - PlaceOf("Hip"), Vector2::Up()), 10);
  EXPECT_THAT(_fighter.GetComponentsInChildren<FixedJoint2D>(), testing::IsEmpty());
}

TEST_F(CharacterFreezeTest, AStatueThatIsKilledShattersAndNeverThaws) {
  _fighter.Health().DealDamage(DamageType::Hit, 100, nullptr, Vector2::Right());
  Wait(4);
  EXPECT_TRUE(_fighter.IsFrozen());
  EXPECT_GT(Distance(PlaceOf("Forearm"), PlaceOf("Arm")), 1.5f);
  for (const char* limb : {"Head", "Hip", "Forearm"}) EXPECT_NEAR(PlaceOf(limb).y, 0.3f, 0.4f) << limb;
}

}  // namespace
}  // namespace Feature::Gameplay
