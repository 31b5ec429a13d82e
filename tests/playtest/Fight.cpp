/*
 * Plays a battle with two fingers, one for the stick and one for the ability buttons. `Fight`
 * waits for a battle and then repeats one cycle: keep the score, let the bot move, run a few
 * frames. The bot chooses a destination and a path only on some of its moves, and steers along the
 * stored path in between. The cycle ends when the battle is gone, its aftermath has passed or the
 * given time is up.
 */
#include "playtest/Fight.h"

#include "battle/behaviours/CharacterBehaviour.h"
#include "battle/behaviours/PathfindingState.h"
#include "battle/behaviours/RobotTactics.h"
#include "battle/character/CharactersPool.h"
#include "battle/flow/GameplayContext.h"
#include "battle/input/AbilityButton.h"
#include "battle/joystick/JoyStick.h"
#include "battle/level/Level.h"
#include "battle/modifiers/Crate.h"
#include "battle/waves/CapsulesSpawner.h"
#include "battle/weapons/Weapon.h"
#include "engine/core/Clock.h"
#include "engine/core/Format.h"
#include "engine/input/InputFeed.h"
#include "engine/render/Camera.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"
#include "playtest/Playtest.h"

namespace Testing {

using namespace Engine;
using namespace Feature::Gameplay;
using Quillfen::Joystick::JoyStick;

namespace {

constexpr float kLongestBattle = 600;
/// By then the result has been delivered, even if nobody has taken the game elsewhere.
constexpr float kLongestAftermath = 6;
/// The bot looks at the battle as often as a person might, and steers a little more often.
constexpr int kFramesPerMove = 3;
// At three frames a move, this makes a new plan every 15 frames.
constexpr int kMovesPerPlan = 5;

constexpr int kStickFinger = 1;
// A finger of its own, so that a button can be pressed while the thumb holds the stick.
constexpr int kButtonFinger = 2;

// Shares of the health.
constexpr float kFleeBelow = 0.35f;
// The gap between the two shares keeps the bot from wavering between flight and attack around a
// single limit.
constexpr float kReturnAbove = 0.7f;
/// A fighter that cannot shake its pursuers off turns and fights.
constexpr float kLongestFlight = 8;

constexpr float kComfortableDistance = 5;
constexpr float kUsefulShareOfRange = 0.85f;
constexpr float kAbilityDistance = 10;
// Serves both for the points along a path and for the destination itself, which needs no path when
// it is nearer than this.
constexpr float kArrivalDistance = 1.3f;

// What a place is worth, against one unit of the way there.
constexpr float kWorthOfAShot = 30;
constexpr float kWorthOfElbowRoom = 4;
constexpr float kWorthOfSafety = 3;

Ref<Canvas> CanvasOf(const Component& widget) { return widget.GetComponentInParent<Canvas>()->RootCanvas(); }

Vector2 ScreenPointOf(const Component& widget) {
  const Vector2 position = widget.GetTransform().Position();
  const Ref<Camera> camera = CanvasOf(widget)->GetCamera();
  // Without a camera the canvas already has its positions in pixels, so they are used as they are.
  return camera ? camera->WorldToScreenPoint(position) : position;
}

/// The left thumb. It comes down on the stick when it first has somewhere to go, and lifts when it has not.
class Thumb {
 public:
  // The first push only puts the finger down in the middle of the stick; the direction takes
  // effect from the next push on.
  void Push(const JoyStick& stick, Vector2 direction) {
    if (direction == Vector2::Zero()) return Lift();
    const auto& settings = *stick.Settings();
    if (_origin) {
      // The radius is in units of the canvas, and the scale factor turns it into pixels: 100 units
      // at a scale of 0.5 are 50 pixels.
      InputFeed::TouchMove(kStickFinger, *_origin + direction * settings.Radius * CanvasOf(stick)->ScaleFactor());
    } else {
      _origin = ScreenPointOf(*settings.Background);
      InputFeed::TouchDown(kStickFinger, *_origin);
    }
  }

  void Lift() {
    if (_origin) InputFeed::TouchUp(kStickFinger, *_origin);
    _origin.reset();
  }

 private:
  // Where the finger came down. It is set exactly while the finger is down, so it also tells a
  // first touch from a move.
  std::optional<Vector2> _origin;
};

/// Keeps an enemy in its sights from a distance, runs when badly hurt, and fetches crates when all is quiet.
class Bot {
 public:
  Bot(GameplayContext& battle, Stance stance)
      : _battle(battle), _stick(Scene::Current().Find<JoyStick>()), _stance(stance) {}

  void Move() {
    const Ref<Character> player = _battle->GetCharactersPool()->MainCharacter();
    // Without a stick on the screen the bot presses no abilities either.
    if (!IsAlive(player) || !_stick) return Rest();
    if (_moves++ % kMovesPerPlan == 0) {
      if (_stance == Stance::Moving) PlanPath(*player, ChooseDestination(*player));
      if (DistanceToEnemies(*player, player->Position()) < kAbilityDistance) PressAnAbility();
    }
    // Having no way to go becomes the zero direction, which lifts the thumb. A standing bot never
    // plans a path, so its path stays empty.
    _thumb.Push(*_stick, SteerAlong(_path, player->Position(), kArrivalDistance).value_or(Vector2::Zero()));
  }

  void Rest() { _thumb.Lift(); }

 private:
  Vector2 ChooseDestination(const Character& player) {
    const Ref<Character> enemy = player.Behaviour()->FindNearestEnemy(Math::kInfinity).character;
    if (!enemy) {
      const Ref<Crate> crate = Scene::Current().Find<Crate>();
      // The fighter's own position means staying put: `PlanPath` finds it reached and clears the
      // path.
      return crate ? crate->GetTransform().Position() : player.Position();
    }
    if (ShouldFlee(player)) {
      return BestPlace(player, [&](Vector2 place) { return kWorthOfSafety * DistanceToEnemies(player, place); });
    }
    return BestPlace(player, [&](Vector2 place) { return WorthForAttack(player, *enemy, place); });
  }

  // At a health of 0.3 the flight starts, and at 0.5 it still goes on. After 8 seconds the bot
  // fights even if it is badly hurt, and it does not flee again until its health has been above
  // 0.7, because only that resets the time.
  bool ShouldFlee(const Character& player) {
    const float health = player.Health().HealthRatio();
    if (health > kReturnAbove) _fledAt.reset();
    if (health < kFleeBelow && !_fledAt) _fledAt = Clock::Time();
    return _fledAt && Clock::Time() - *_fledAt < kLongestFlight;
  }

  // With a shooting distance of 10 the useful range is 8.5. A place 6 away from the only enemy,
  // with a clear line, gets 30 for the shot and 4 x 4.25 for the room, 47 in all; behind a wall it
  // gets -6 + 17 = 11. Without a weapon the range is 0, and only closeness counts.
  float WorthForAttack(const Character& player, const Character& enemy, Vector2 place) const {
    const float range = player.GetWeapon() ? kUsefulShareOfRange * player.GetWeapon()->Config().ShootingDistance : 0;
    const bool hasShot = Distance(place, enemy.Position()) < range && IsLineClear(place, enemy.Position(), _scenery);
    const float room = std::min({DistanceToEnemies(player, place), kComfortableDistance, range / 2});
    return (hasShot ? kWorthOfAShot : -Distance(place, enemy.Position())) + kWorthOfElbowRoom * room;
  }

  // The present position competes without a walking cost and wins ties, so the bot does not wander
  // between equal places. The way is measured in a straight line, not along the path.
  Vector2 BestPlace(const Character& player, const auto& worthOf) const {
    Vector2 best = player.Position();
    float bestWorth = worthOf(best);
    for (const Vector2 place : _battle->GetLevel()->AllFreePositions()) {
      const float worth = worthOf(place) - Distance(player.Position(), place);
      if (worth <= bestWorth) continue;
      best = place;
      bestWorth = worth;
    }
    return best;
  }

  void PlanPath(const Character& player, Vector2 destination) {
    if (Distance(player.Position(), destination) < kArrivalDistance) return _path.clear();
    // Without `from` and its own node, which may lie behind the fighter.
    if (_battle->GetLevel()->FindPath(player.Position(), destination, _path)) {
      // Relies on a found path having at least these two points.
      _path.erase(_path.begin(), _path.begin() + 2);
    }
  }

  static void PressAnAbility() {
    for (const Ref<AbilityButton>& button : Scene::Current().FindAll<AbilityButton>()) {
      if (!button->IsReady()) continue;
      InputFeed::TouchDown(kButtonFinger, ScreenPointOf(*button));
      // Stops at the first button that is ready, so one plan uses at most one ability.
      return InputFeed::TouchUp(kButtonFinger, ScreenPointOf(*button));
    }
  }

  Ref<GameplayContext> _battle;
  /// Hidden when the robot fights alone.
  Ref<JoyStick> _stick;
  const Stance _stance;
  const LayerMask _scenery = LayerMask::Named({"Ground"});
  Thumb _thumb;
  std::vector<Vector2> _path;
  std::optional<float> _fledAt;
  int _moves = 0;
};

Ref<GameplayContext> RunningBattle() {
  const Ref<CapsulesSpawner> spawner = Scene::Current().Find<CapsulesSpawner>();
  return spawner && spawner->IsEnabled() ? spawner->Context() : nullptr;
}

/// Every fighter still standing, and where.
std::string WhoIsLeft(const GameplayContext& battle) {
  std::string left;
  for (const Character& fighter : battle.GetCharactersPool()->AliveCharacters()) {
    const Vector2 at = fighter.Position();
    left += Format("{0}{1} at ({2}, {3})", left.empty() ? "" : ", ", fighter.GetSceneObject().Name(),
                   Math::RoundToInt(at.x), Math::RoundToInt(at.y));
  }
  return left;
}

/// As the battle judges it: the last enemy's fall is a win even when the player's side falls with it.
void KeepScore(const GameplayContext& battle, float seconds, FightReport& report) {
  const CharactersPool& pool = *battle.GetCharactersPool();
  // Once the battle is won the report stays as it is, so its time remains that of the win.
  if (report.isWon) return;
  report.isWon = !pool.HasEnemiesAlive() && battle.GetCapsulesSpawner()->NonActivatedCapsulesLeft() == 0;
  if (!report.isWon && std::ranges::none_of(pool.PlayersCharacters(), IsAlive)) return;
  report.seconds = seconds;
  if (const Ref<Character> hero = pool.MainCharacter() ? pool.MainCharacter() : pool.AICompanion()) {
    // The upper bound is the lowest share so far, which makes this a running minimum: after 0.6, a
    // recovery to 0.8 still leaves 0.6.
    report.lowestHealth = Math::Clamp(hero->Health().HealthRatio(), 0, report.lowestHealth);
  }
}

}  // namespace

FightReport Fight(Playtest& game, Stance stance, std::optional<float> seconds) {
  if (!game.WaitUntil([] { return static_cast<bool>(RunningBattle()); })) throw CommandError("no battle is running");
  const Ref<GameplayContext> battle = RunningBattle();
  const float start = Clock::Time();
  Bot bot(*battle, stance);
  FightReport report;
  while (battle) {
    const float elapsed = Clock::Time() - start;
    // While both sides stand, the reported time keeps up with the clock. Once it stops, say at 50
    // seconds, the loop runs on until 56.
    if (elapsed > report.seconds + kLongestAftermath || (seconds && elapsed >= *seconds)) break;
    if (elapsed > kLongestBattle) throw CommandError("the battle does not end: " + WhoIsLeft(*battle));
    KeepScore(*battle, elapsed, report);
    bot.Move();
    game.RunFrames(kFramesPerMove);
  }
  // The thumb may still be on the stick, and the extra frame lets the game see it lift.
  bot.Rest();
  game.RunFrame();
  return report;
}

}  // namespace Testing
