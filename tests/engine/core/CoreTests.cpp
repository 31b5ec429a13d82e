/*
 * Checks the basic types one at a time and without a runtime: references, events, callables,
 * formatting, rounding, rectangles, JSON and random ranges. Most tests compare a table of inputs
 * with exact results, and the rest change or destroy an object while something still refers to it.
 */
#include <gmock/gmock.h>

#include "engine/core/Errors.h"
#include "engine/core/Event.h"
#include "engine/core/Format.h"
#include "engine/core/InlineFunction.h"
#include "engine/core/Json.h"
#include "engine/core/Random.h"
#include "engine/core/Rect.h"
#include "engine/core/Ref.h"

namespace Engine {
namespace {

struct Thing : Object {
  int value = 7;
};

// The gap in the values means that a name cannot be found by using the value as an index. The
// formatting test writes 400 as High and the undeclared 3 as a number.
enum class Sparse { Low = 0, High = 400 };
constexpr auto DeclaredValues(Sparse) { return std::array{Sparse::Low, Sparse::High}; }

TEST(Ref, GoesDeadWithItsObjectEvenWhenTheSlotIsReused) {
  auto thing = std::make_unique<Thing>();
  const Ref<Thing> ref = thing.get();
  EXPECT_EQ(ref->value, 7);

  thing.reset();
  const Thing successor;
  // Makes sure that the new object really took the freed slot; otherwise the checks below would
  // not show that a reused slot is told apart.
  ASSERT_EQ(successor.GetLifetime().Index(), ref.GetLifetime().Index());
  EXPECT_FALSE(ref);
  EXPECT_EQ(ref, nullptr);
  EXPECT_THROW((void)ref->value, NullReferenceError);
}

TEST(Event, HandlersMayChangeAndDestroyItDuringARaise) {
  auto event = std::make_unique<Event<int>>();
  Thing first, removed, added;
  auto destroyed = std::make_unique<Thing>();
  std::string heard;
  // In round 1 this handler removes one listener, destroys another and adds a third, which is
  // first called in round 2. In round 3 it destroys the event, so the third is not called again.
  // That gives "first", "first added", "first".
  event->Subscribe(&first, [&](int round) {
    heard += "first ";
    if (round == 1) {
      event->Unsubscribe(&removed);
      destroyed.reset();
      event->Subscribe(&added, [&](int) { heard += "added "; });
    }
    // The event dies while its own Raise is still running, which must then stop without touching
    // it.
    if (round == 3) event.reset();
  });
  event->Subscribe(&removed, [&](int) { heard += "removed "; });
  event->Subscribe(destroyed.get(), [&](int) { heard += "destroyed "; });

  for (const int round : {1, 2, 3}) event->Raise(round);
  EXPECT_EQ(heard, "first first added first ");
}

TEST(InlineFunction, CopiesMovesAndFreesSmallAndLargeCallablesAlike) {
  const auto counted = std::make_shared<int>(0);
  const std::array<char, 200> large{'x'};
  {
    InlineFunction<int(int)> small = [counted](int n) { return n + 1; };
    // The captured array of 200 bytes makes this callable far larger than the one above.
    InlineFunction<int(int)> big = [counted, large](int n) { return n + large[0]; };
    const InlineFunction<int(int)> smallCopy = small;
    InlineFunction<int(int)> bigMoved = std::move(big);
    EXPECT_EQ(smallCopy(1), 2);
    EXPECT_EQ(bigMoved(0), 'x');
    EXPECT_FALSE(big);  // NOLINT(bugprone-use-after-move)
    // The assignment has to release the callable that was held here before, together with its
    // share of the counter.
    small = bigMoved;
    EXPECT_EQ(small(1), 'x' + 1);
    // The four owners are the local pointer, smallCopy, bigMoved and small; the moved-from big
    // holds none.
    EXPECT_EQ(counted.use_count(), 4);
  }
  EXPECT_EQ(counted.use_count(), 1);

  const InlineFunction<void()> fromEmpty = std::function<void()>();
  EXPECT_FALSE(fromEmpty);
  EXPECT_THROW(fromEmpty(), std::bad_function_call);
}

TEST(Format, WritesNumbersTextsAndMoments) {
  // Doubled braces give single ones, and halves round away from zero: 0.25 becomes 0.3 and 2.5
  // becomes 3. A value that rounds to zero loses its sign, as -0.4 does.
  const std::pair<std::string, std::string> cases[] = {
      {Format("{1} {0} {{{1}}}", "a", 2), "2 a {2}"},
      {Format("{0} {1} {2}", 0.1f, 3.0, true), "0.1 3 True"},
      {Format("{0:F1} {1:F1} {2:F0} {3:F2}", 0.25f, 9.96f, -0.4, 3), "0.3 10.0 0 3.00"},
      {Format("{0:0.##} {1:0.##} {2:0.000} {3:0}", 1.5f, 2.0f, -0.0625f, 2.5f), "1.5 2 -0.063 3"},
      {Format("{0:N0} {1:D3}", -1234567, 5), "-1,234,567 005"},
      {Format("{0} {1}", Sparse::High, static_cast<Sparse>(3)), "High 3"},
      {Format("{0:yyyy-MM-dd HH:mm:ss}", FromUnixMilliseconds(1'741'356'309'000)), "2025-03-07 14:05:09"},
  };
  for (const auto& [text, expected] : cases) EXPECT_EQ(text, expected);
  // In order: an index without an argument, a brace never closed, one never opened, a name for an
  // index, and an unknown number format.
  for (const char* format : {"{1}", "{0", "}", "{x}", "{0:Q}"}) EXPECT_THROW(Format(format, 1), FormatError) << format;
}

TEST(Math, RoundsHalvesToEvenAndNeverOverflows) {
  // Values beyond int stop at its limit and NaN gives 0, since a plain cast of either is
  // undefined.
  const std::pair<double, int> cases[] = {{0.5, 0}, {1.5, 2}, {2.5, 2}, {-1.5, -2}, {1e30, INT_MAX}, {NAN, 0}};
  for (const auto& [value, rounded] : cases) EXPECT_EQ(Math::RoundToInt(value), rounded) << value;
}

TEST(Rect, ANegativeSizeReachesBackFromItsCorner) {
  const Rect rect{2, -4, -8, 6};  // Reaches back to x = -6.
  // The corner is inside and the far end is outside, whichever way the size points: here x = 2
  // counts and x = -6 does not, while the same area with a positive width, tested last, includes
  // -6.
  const std::pair<Vector2, bool> cases[] = {{{0, 0}, true},     {{2, 0}, true},  {{-6, 0}, false},
                                            {{2.5f, 0}, false}, {{0, 2}, false}, {{0, -4}, true}};
  for (const auto& [point, isInside] : cases) EXPECT_EQ(rect.ContainsAllowingInverse(point), isInside) << point.x;
  EXPECT_FALSE(rect.Contains({0, 0}));
  EXPECT_EQ((Rect{-6, -4, 8, 6}.ContainsAllowingInverse({-6, 0})), true);
}

TEST(Json, KeepsOrderAndSurvivesHostileText) {
  // The members stay as written instead of being sorted, and of two equal names the later value
  // wins.
  EXPECT_EQ(Json::Parse(R"({"b": [1, 2.5, null], "a": 1, "a": "x"})").Dump(), R"({"b":[1,2.5,null],"a":"x"})");
  EXPECT_EQ(Json(0.1f).Dump(), "0.1");
  EXPECT_EQ(Json("a\xff").Dump(), "\"a\uFFFD\"");
  // Nesting this deep has to be refused, not followed until the stack runs out.
  EXPECT_FALSE(Json::TryParse(std::string(100'000, '[')));
  EXPECT_FALSE(Json::TryParse("{} trailing"));
}

TEST(Json, AStrictParseRefusesANameTwiceInOneObjectOnly) {
  // The same name may appear again in a nested object or in a sibling.
  constexpr std::string_view kApart = R"({"a": {"a": 1}, "b": [{"a": 2}, {"a": 3}]})";
  EXPECT_EQ(Json::ParseStrictly(kApart), Json::Parse(kApart));
  try {
    Json::ParseStrictly("{\"b\": {\n  \"a\": 1,\n  \"c\": 2, \"a\": 3}}");
    ADD_FAILURE() << "a name twice was taken";
  } catch (const FormatError& error) {
    // Column 13 is the closing quote of the second "a".
    EXPECT_STREQ(error.what(), R"(parse error at line 3, column 13: "a" is written a second time; line 2 has it )"
                               "already: keep one");
  }
}

TEST(RandomStream, IntegerRangesExcludeTheirUpperBound) {
  RandomStream stream(3);
  std::set<int> seen;
  for (int i = 0; i < 200; ++i) seen.insert(stream.Range(-1, 2));
  EXPECT_THAT(seen, testing::ElementsAre(-1, 0, 1));
  // An empty range gives its lower bound.
  EXPECT_EQ(stream.Range(4, 4), 4);
}

}  // namespace
}  // namespace Engine
