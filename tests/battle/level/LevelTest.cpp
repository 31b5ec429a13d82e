/*
 * Tests the path search on bare bit maps first, and then the level's own queries on arenas whose
 * grid is made from rows of text. A level has to be spawned and its grid built before it can
 * answer, which the fixture's helper does in that order. The last test walks through the real
 * arenas and checks that a fighter can reach each free node from the spawn point.
 */
#include "battle/level/Level.h"

#include "battle/level/AStar.h"
#include "engine/scene/SceneObject.h"
#include "shell/entry/GameTypes.h"
#include "support/EngineTest.h"

namespace Feature::Gameplay {
namespace {

using namespace Engine;
using namespace testing;

TEST(AStar, FindsTheCheapestWayInEightDirections) {
  using Nodes = std::vector<Vector2Int>;
  const struct {
    Nodes blocked;
    Vector2Int to;
    Nodes path;
  } cases[] = {
      {{}, {0, 0}, {{0, 0}}},
      {{}, {3, 1}, {{0, 0}, {1, 0}, {2, 0}, {3, 1}}},
      {{{0, 1}, {1, 0}}, {2, 2}, {{0, 0}, {1, 1}, {2, 2}}},                  // between two corners
      {{{1, 0}, {1, 1}}, {2, 0}, {{0, 0}, {0, 1}, {1, 2}, {2, 1}, {2, 0}}},  // over a wall
      {{{0, 1}, {1, 0}, {1, 1}}, {5, 5}, {}},                                // shut in
  };
  for (const auto& [blocked, to, expected] : cases) {
    BitArray2D map(10, 10);
    for (const Vector2Int node : blocked) map.Set(node.x, node.y, true);
    AStar search(map);
    Nodes path;
    // Leaves nodes in the path as well, so the shut-in case shows that a failed search empties it.
    search.FindPath({9, 9}, {4, 9}, path);  // Nothing of an earlier search may linger.
    EXPECT_EQ(search.FindPath({0, 0}, to, path), !expected.empty());
    EXPECT_EQ(path, expected);
  }
}

TEST(BitArray2D, RefusesAnEmptySizeAndABitOutsideIt) {
  EXPECT_THROW(BitArray2D(0, 1), ArgumentOutOfRangeError);
  // With a width of 3 the valid columns are 0 to 2, so 3 is the first one outside.
  EXPECT_THROW(BitArray2D(3, 2).Get(3, 0), IndexOutOfRangeError);
}

class LevelTest : public Testing::EngineTest {
 protected:
  LevelTest() : EngineTest({.registerTypes = Cogspire::RegisterGameTypes}) {}

  Level& Build(std::string_view json) {
    Level& level = *Spawn(json)->GetComponent<Level>();
    level.BuildGrid();
    return level;
  }
};

TEST_F(LevelTest, AnswersWhereThereIsRoom) {
  // The top row comes first. Nodes lie 2.5 apart, with columns at x = -5 to 5 and rows at y = 6.5,
  // 4 and 1.5. Of the 15 nodes 4 are blocked, which leaves 11 free.
  const Level& level = Build(R"({"base": "Arena", "ArenaMap": {"_rows": [".....", ".===.", "S..#."]}})");

  EXPECT_EQ(level.MainCharacterSpawnPoint(), (Vector2{-5, 1.5f}));
  EXPECT_EQ(level.CompanionSpawnPoint(), (Vector2{-2.5f, 1.5f}));
  EXPECT_THAT(level.FreePointsNearGround(), ElementsAre(Vector2{-5, 1.5f}, Vector2{-2.5f, 1.5f}, Vector2{0, 1.5f},
                                                        Vector2{5, 1.5f}, Vector2{0, 6.5f}));
  const auto free = level.AllFreePositions();
  // Asking for 99 gives each free node once, in any order, and no repeats to fill the number.
  EXPECT_THAT(level.RandomCapsulesPositions(99),
              AllOf(SizeIs(11), UnorderedElementsAreArray(free.begin(), free.end())));
  // The closest node, at (0, 4), is blocked. Of the free ones, y = 6.5 is 2.4 away and y = 1.5 is
  // 2.6 away.
  EXPECT_EQ(level.FindNearestNodePosition({0.2f, 4.1f}), (Vector2{0, 6.5f}));
  EXPECT_EQ(level.FindNearestNodePosition({-12, 1.5f}), (Vector2{-5, 1.5f}));
  EXPECT_FALSE(level.FindNearestNodePosition({1e30f, 0}));

  std::vector<Vector2> path;
  ASSERT_TRUE(level.FindPath({-5, 1}, {-5, 2}, path));
  // Both ends belong to the same node, and the path still keeps the exact start and end around it.
  EXPECT_THAT(path, ElementsAre(Vector2{-5, 1}, Vector2{-5, 1.5f}, Vector2{-5, 2}));
  EXPECT_FALSE(level.FindPath({-5, 1}, {40, 2}, path));
  EXPECT_THAT(path, IsEmpty());
}

TEST_F(LevelTest, InEveryArenaEveryFreeNodeCanBeReached) {
  for (const char* name : {"Tutorial", "Street", "Rooftops", "Yard", "Stairs", "Gantry", "Crown"}) {
    const Level& level = Build(std::string(R"({"base": "Arena)") + name + "\"}");
    std::vector<Vector2> path;
    for (const Vector2 place : level.AllFreePositions()) {
      ASSERT_TRUE(level.FindPath(level.MainCharacterSpawnPoint(), place, path)) << name;
      // A diagonal step between two blocked nodes is a path for the search, but not for a fighter.
      for (std::size_t i = 1; i < path.size(); ++i) {
        // A free node is its own nearest node, while a blocked one is answered with another. A
        // straight step passes by itself, since its corner is one of its own ends.
        const auto isFree = [&](Vector2 node) { return level.FindNearestNodePosition(node) == node; };
        EXPECT_TRUE(isFree({path[i].x, path[i - 1].y}) || isFree({path[i - 1].x, path[i].y})) << name;
      }
    }
    level.GetSceneObject().SetActive(false);
  }
}

}  // namespace
}  // namespace Feature::Gameplay
