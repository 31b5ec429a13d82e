/*
 * Runs whole battles to check how robots choose what to do, where the player aims, when capsules
 * open and whether a seeded fight repeats exactly. Most tests build a Sparring battle on the
 * fixture's game, adjusting its payload in a callback, then advance time through game and read the
 * outcome from the characters. Waves holds its battle as a member, so its capsules are already
 * enabled when a test body begins. The last tests let Fight play a mission through.
 */
#include <gmock/gmock.h>

#include "battle/abilities/CharacterAbilityBase.h"
#include "battle/behaviours/AIRobotBehaviour.h"
#include "battle/behaviours/CompanionStates.h"
#include "battle/level/Level.h"
#include "battle/modifiers/CharacterBoosters.h"
#include "battle/presentation/EmojiView.h"
#include "battle/waves/CapsulesSpawner.h"
#include "engine/core/Clock.h"
#include "engine/scene/SceneObject.h"
#include "playtest/Fight.h"
#include "playtest/Sparring.h"

namespace Feature::Gameplay {
namespace {

using namespace Engine;
using testing::FieldsAre, testing::IsEmpty, testing::SizeIs;
using Testing::Sparring;

/// Open along the floor, with pillars at 12.5 to either side of the start and a platform over it.
constexpr char kYard[] = "Mission2-3";
constexpr float kEndless = 1e6f;

// The share is of the maximum health, not of what is left: 0.5 takes half, and 2 deals twice the
// maximum, enough to kill.
void Hurt(Character& fighter, float share, Ref<Character> attacker = nullptr) {
  fighter.Health().DealDamage(DamageType::Explosion, share * fighter.Config().Health.MaxHealth, attacker, {});
}

void Disarm(Configs::CharacterDescription& fighter) {
  fighter.RangedWeapon.reset();
  fighter.MeleeWeapon.reset();
}

void PlayerAloneAndUnarmed(Sparring::Payload& payload) {
  payload.CompanionDescription.reset();
  Disarm(*payload.MainCharacterDescription);
  // Replaces the whole health config, so settings other than the maximum fall back to their
  // defaults.
  payload.MainCharacterDescription->Config.Health = {.MaxHealth = kEndless};
}

float Between(const Ref<Character>& a, const Ref<Character>& b) { return Distance(a->Position(), b->Position()); }

// The robot's behaviour has to be an AIRobotBehaviour, since the result of the cast is used
// directly.
template <typename State>
bool IsIn(const Ref<Character>& robot) {
  return robot->Behaviour().As<AIRobotBehaviour>()->IsIn<State>();
}

class Brains : public testing::Test {
 protected:
  void TearDown() override { EXPECT_THAT(game.TakeErrors(), IsEmpty()); }

  /// An enemy that does nothing.
  static Sparring::Description Dummy(const Sparring& battle, float health) {
    Sparring::Description dummy = battle.Enemy("SkinGunner");
    Disarm(dummy);
    dummy.Config.Movement.CanMove = false;
    dummy.Config.Health.MaxHealth = health;
    return dummy;
  }

  Testing::Playtest game;
};

TEST_F(Brains, TheCompanionFollowsThePlayerAndAttacksWhatItSees) {
  const Sparring battle(game, kYard, [](Sparring::Payload& payload) {
    Disarm(*payload.MainCharacterDescription);
    payload.CompanionBehaviourConfig.VampirismOnKill = 16;
  });
  const Ref<Character> robot = battle.Companion();
  battle.Player()->GetTransform().SetPosition({-20, 1.5f});  // Behind a pillar.
  EXPECT_TRUE(game.WaitUntil([&] { return Between(robot, battle.Player()) < 3; }, 10));

  Hurt(*robot, 0.5f);
  const Ref<Character> enemy = battle.Spawn(Dummy(battle, 40), {-5, 1.5f});
  ASSERT_TRUE(game.WaitUntil([&] { return enemy->IsDead(); }, 30));
  // The robot was cut to 0.5 before the fight, so the kill has to give back enough to pass 0.55.
  EXPECT_GT(robot->Health().HealthRatio(), 0.55f);
  // The handle turns false once the dead enemy's object is destroyed, which may take up to 4
  // seconds.
  EXPECT_TRUE(game.WaitUntil([&] { return !enemy; }, 4)) << "The body stays";
}

TEST_F(Brains, TheCompanionRetreatsOnlyWhileBadlyHurt) {
  const Sparring battle(game, kYard, [](Sparring::Payload& payload) {
    payload.CompanionBehaviourConfig.RetreatMTTH = 0;
    payload.CompanionBehaviourConfig.SwitchToMeleeMTTH = 0;
  });
  const Ref<Character> robot = battle.Companion();
  const Ref<Character> enemy = battle.Spawn(Dummy(battle, kEndless), {-8, 1.5f});
  ASSERT_TRUE(game.WaitUntil([&] { return IsIn<CompanionMeleeAttackState>(robot) && Between(robot, enemy) < 2; }, 8));

  // Leaves a quarter of its health. Within 1.5 seconds the robot has to break off from less than 2
  // away and get beyond 7.
  Hurt(*robot, 0.75f);
  game.Wait(1.5);
  EXPECT_TRUE(IsIn<CompanionRetreat>(robot));
  EXPECT_GT(Between(robot, enemy), 7);

  robot->Health().Heal(kEndless);
  game.Wait(0.1);
  EXPECT_FALSE(IsIn<CompanionRetreat>(robot));
}

TEST_F(Brains, TheCompanionRebootsOnceAndOnlyWhileThePlayerLives) {
  const Sparring battle(game, kYard, [](Sparring::Payload& payload) {
    payload.CompanionBehaviourConfig.CanResurrect = true;
    payload.CompanionBehaviourConfig.ResurrectionTime = 2;
  });
  const Ref<Character> first = battle.Companion();
  // Marks the first robot, so that the check on the second shows that the flag is carried over.
  first->Boosters().FirstHit = false;
  Hurt(*first, 2);
  // Stops just short of the 2 second reboot. The three frames of 0.09 then take the time to about
  // 2.17, past it.
  game.Wait(1.9);
  EXPECT_TRUE(first);
  for (int i = 0; i < 3; ++i) game.RunFrame(0.09);  // Several steps to a frame.

  const Ref<Character> second = battle.Companion();
  EXPECT_FALSE(first);
  EXPECT_EQ(second->Health().HealthRatio(), 1);
  EXPECT_FALSE(second->Boosters().FirstHit);
  EXPECT_THAT(battle.Context().GetCharactersPool()->PlayersCharacters(), SizeIs(3));

  // With the player dead too, 3 seconds is longer than the reboot would need, so finding the same
  // companion means that none came.
  Hurt(*second, 2);
  Hurt(*battle.Player(), 2);
  game.Wait(3);
  EXPECT_EQ(battle.Companion(), second);
}

TEST_F(Brains, AnEmojiPopsUpAndGoesAway) {
  const Sparring battle(game, kYard);
  game.RunFrame();
  const Ref<EmojiView> view = battle.Companion()->GetComponentInChildren<EmojiView>();
  const auto size = [&] { return view->GetSceneObject().Find("Bubble")->GetTransform().LocalScale().x; };
  // The second round shows that the view can be used again: the bubble is at full size after 0.7
  // seconds and back to zero after 2.7.
  for (int i = 0; i < 2; ++i) {
    EXPECT_EQ(size(), 0);
    view->ShowEmoji(EmojiType::Happy);
    game.Wait(0.7);
    EXPECT_FLOAT_EQ(size(), 1);
    game.Wait(2);
  }
  // An unsupported value has to log an error and return. Taking the error here also keeps TearDown
  // from failing on it.
  view->ShowEmoji(static_cast<EmojiType>(7));
  EXPECT_THAT(game.TakeErrors(), testing::ElementsAre(testing::HasSubstr("emojiType"))) << "the caller goes on";
}

TEST_F(Brains, ThePlayerAimsAtTheNearestVisibleEnemy) {
  const Sparring battle(game, kYard, PlayerAloneAndUnarmed);
  const Ref<Character> nearer = battle.Spawn(Dummy(battle, 1), {-4, 1.5f});
  battle.Spawn(Dummy(battle, 1), {8, 1.5f});
  game.Wait(0.1);
  EXPECT_LT(battle.Player()->Behaviour()->AimingDirection().x, -0.9f);
  // Hiding the enemy at -4 leaves the one at 8 as the nearest visible, so the aim has to swing
  // from left to right.
  nearer->SetIsInvisible(true);
  game.Wait(0.1);
  EXPECT_GT(battle.Player()->Behaviour()->AimingDirection().x, 0.9f);
}

TEST_F(Brains, ASwarmRobotExplodesOnContactWhenShotDownAndWithNobodyToChase) {
  const Sparring battle(game, kYard, PlayerAloneAndUnarmed);
  const Ref<Character> diver = battle.Spawn(battle.Enemy("SkinSwarm"), {-20, 1.5f});
  ASSERT_TRUE(game.WaitUntil([&] { return !diver; }, 15));
  EXPECT_LT(battle.Player()->Health().HealthRatio(), 1);

  // Shot down at -20, far from the player, so contact cannot be what sets it off.
  const Ref<Character> shot = battle.Spawn(battle.Enemy("SkinSwarm"), {-20, 1.5f});
  Hurt(*shot, 2);
  game.Wait(0.1);
  EXPECT_FALSE(shot);

  // On the player's own team and with no enemy alive, it has nobody to chase and still has to end
  // itself.
  const Ref<Character> idle = battle.Spawn(battle.Enemy("SkinSwarm"), {-20, 1.5f}, Configs::TeamId::Player);
  EXPECT_TRUE(game.WaitUntil([&] { return !idle; }, 30));
}

class InEveryArena : public Brains, public testing::WithParamInterface<const char*> {};

TEST_P(InEveryArena, EnemiesFindTheirWayToThePlayer) {
  const Sparring battle(game, GetParam(), PlayerAloneAndUnarmed);
  const Level& level = *battle.Context().GetLevel();
  Sparring::Description brawler = battle.Enemy("SkinBrawler");
  Disarm(brawler);
  constexpr int kRounds = 60;
  for (int round = 0; round < kRounds; ++round) {
    const std::vector<Vector2> perches = level.FreePointsNearGround();
    // Spreads the goals over the list from its end to its start. With 120 points, round 0 takes
    // index 119, round 1 takes 117 and round 59 takes 1.
    const Vector2 goal = perches[perches.size() - 1 - round * perches.size() / kRounds];
    const Vector2 start = level.RandomFreePosition();
    battle.Player()->GetTransform().SetPosition(goal);
    const Ref<Character> enemy = battle.Spawn(brawler, start);
    EXPECT_TRUE(game.WaitUntil([&] { return Between(enemy, battle.Player()) < 2.1f; }, 20))
        << "From " << start.x << ", " << start.y << " to " << goal.x << ", " << goal.y << " it stuck at "
        << enemy->Position().x << ", " << enemy->Position().y;
    Destroy(enemy->GetSceneObject());
    // Gives the destroyed enemy a frame to disappear before the next one is spawned.
    game.RunFrame();
  }
}

INSTANTIATE_TEST_SUITE_P(Missions, InEveryArena,
                         testing::Values("Mission3-1", "Mission1-2", "Mission1-3", "Mission1-4", "Mission1-5",
                                         "Mission2-1"));

/// Its waves begin with a gunner and two gunners, 12 seconds apart, with 1.5 seconds between capsules.
class Waves : public Brains {
 protected:
  Waves() { spawner.SetEnabled(true); }

  // Counts capsules that have left the waiting state, so one that is still opening is included: 7
  // waiting out of 10 gives 3.
  int Opened() const {
    const auto isWaiting = [](const Ref<Capsule>& capsule) { return capsule->State() == CapsuleState::Waiting; };
    return capsuleCount - static_cast<int>(std::ranges::count_if(spawner.Capsules(), isWaiting));
  }
  // Measures on the game clock from the moment of the call. If the count is not reached, it still
  // returns after the 20 second limit, so callers have to check the result.
  float SecondsUntilOpened(int count) {
    const float start = Clock::Time();
    game.WaitUntil([&] { return Opened() == count; }, 20);
    return Clock::Time() - start;
  }
  Ref<Character> NextRobot() {
    Ref<Character> robot;
    game.WaitUntil(
        [&] {
          // Keeps the last living character in the list, which is the player until a robot has
          // come out.
          for (Character& fighter : battle.Context().GetCharactersPool()->AliveCharacters()) robot = fighter;
          return robot != battle.Player();
        },
        5);
    return robot;
  }

  Sparring battle{game, "Mission1-1", [](Sparring::Payload& payload) {
                    PlayerAloneAndUnarmed(payload);
                    payload.HiveMindParameters.HealthMultiplier = 3;
                  }};
  // Members are initialised in the order they are declared, so battle has to stay above these two,
  // which read from it. The constructor's body enables the spawner only after the capsules have
  // been counted.
  CapsulesSpawner& spawner = *battle.Context().GetCapsulesSpawner();
  const int capsuleCount = static_cast<int>(std::ranges::distance(spawner.Capsules()));
};

TEST_F(Waves, OpenOnTheirTimersAndSoonerOnceNoEnemyIsLeft) {
  SecondsUntilOpened(1);
  const Ref<Character> first = NextRobot();
  // The health multiplier of 3 has reached the robot: 180 is 3 times 60.
  EXPECT_EQ(first->Config().Health.MaxHealth, 180);
  EXPECT_EQ(spawner.NonActivatedCapsulesLeft(), capsuleCount - 1);

  Hurt(*first, 2);
  const float pause = battle.Context().GetMissionConfig().MaxTimeWithoutEnemies;
  // The pause has to be shorter than the 12 second timer, or an early opening could not be told
  // from a regular one.
  ASSERT_LT(pause, 12);
  EXPECT_NEAR(SecondsUntilOpened(2), pause, 0.05);
  // The third capsule belongs to the same wave as the second and follows 1.5 seconds later; the
  // fourth begins the next wave, 12 seconds after that.
  EXPECT_NEAR(SecondsUntilOpened(3), 1.5, 0.05);
  EXPECT_NEAR(SecondsUntilOpened(4), 12, 0.05);
}

TEST_F(Waves, OneHijackedCapsuleOpensFirstAndFightsForThePlayer) {
  for (int i = 0; i < 5; ++i) spawner.HijackRandomCapsule();
  EXPECT_EQ(NextRobot()->GetTeamId(), Configs::TeamId::Player);
  // Once no capsule is left, a second hijacked robot would have shown up too. Two characters on
  // the team are the player and one robot, despite the five calls.
  game.WaitUntil([&] { return spawner.NonActivatedCapsulesLeft() == 0; });
  EXPECT_THAT(battle.Context().GetCharactersPool()->PlayersCharacters(), SizeIs(2));
}

TEST_F(Waves, ACapsuleEmptiedWhileItOpensReleasesNobody) {
  // The capsule counts as opened before its robot is out, so the loop below empties it in between.
  SecondsUntilOpened(1);
  for (const Ref<Capsule>& capsule : spawner.Capsules()) capsule->Deactivate();
  game.Wait(2);
  EXPECT_FALSE(battle.Context().GetCharactersPool()->HasEnemiesAlive());
}

struct CountedAbility final : CharacterAbilityBase {
  void ActivateAbility() override { ++uses; }
  // Static, so the test can read the count without keeping a handle to the component. It outlives
  // a battle and has to be reset before each count.
  static inline int uses = 0;
};

TEST_F(Brains, ThePlayersAbilityGetsAButtonThatTheBotPresses) {
  const Sparring battle(game, "Mission1-1");
  battle.Player()->Behaviour()->AddCharacterAbility(SceneObject::Create("Ability")->AddComponent<CountedAbility>(), 1);
  battle.Context().GetCapsulesSpawner()->SetEnabled(true);
  CountedAbility::uses = 0;
  Testing::Fight(game);
  EXPECT_GT(CountedAbility::uses, 0);
}

Testing::FightReport FightFirstMission(std::uint64_t seed) {
  Testing::Playtest game({.seed = seed});
  // The Sparring object is a temporary that is gone before Fight begins; the battle goes on in
  // game, which is new for every call and carries the seed.
  Sparring(game, "Mission1-1").Context().GetCapsulesSpawner()->SetEnabled(true);
  return Testing::Fight(game);
}

TEST(Fight, TheSameSeedAndTouchesGiveTheSameBattle) {
  const Testing::FightReport first = FightFirstMission(7);
  EXPECT_TRUE(first.isWon);
  // Compares the time and the lowest health exactly, with no tolerance, since a repeated run has
  // to match in full.
  EXPECT_THAT(FightFirstMission(7), FieldsAre(true, first.seconds, first.lowestHealth));
  // Another seed has to change the result, or the match above would prove nothing.
  EXPECT_NE(FightFirstMission(8).seconds, first.seconds);
}

}  // namespace
}  // namespace Feature::Gameplay
