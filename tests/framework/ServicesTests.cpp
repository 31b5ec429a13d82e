/*
 * Checks the framework's services one by one: registry, logger, timers, trackers, asset provider,
 * event bus and collection pools. Many tests have callbacks add, remove or destroy things while
 * the service is still walking over them, and read the order of events from the words collected in
 * _heard. The fixture's _owner stays alive for the whole test, while owners held by a unique_ptr
 * are destroyed partway to show that their callbacks fall silent.
 */
#include <thread>

#include "engine/assets/AssetLibrary.h"
#include "framework/FrameworkTypes.h"
#include "framework/assets/AssetProvider.h"
#include "framework/events/DefaultEventBus.h"
#include "framework/logging/LoggerSettings.h"
#include "framework/pools/CollectionPools.h"
#include "framework/registry/ServiceLocatorContext.h"
#include "framework/timers/TimerHandler.h"
#include "framework/tracking/MonoTracker.h"
#include "framework/tracking/ObjectTrackerComponents.h"
#include "support/EngineTest.h"
#include "support/LoggedLines.h"

namespace {

using namespace Engine;
using namespace Common::AssetProvider::API;
using namespace Plugins::ObjectTracker;
using namespace Quillfen::LocatorContext;
using namespace Quillfen::Logging;
using namespace Quillfen::Tools::Pools;
using Common::Timer::Data::TimerInfo;
using testing::ElementsAre;
using testing::HasSubstr;

// Can own timers and subscriptions as an Object, and be tracked as an ITrackedObject.
struct Thing final : Object, ITrackedObject {};

class Framework : public Testing::EngineTest {
 protected:
  Framework() : EngineTest({.registerTypes = Cogspire::RegisterFrameworkTypes}) {}

  Thing _owner;
  std::string _heard;
};

TEST_F(Framework, TheRegistryBuildsEachFactoryOnceWhateverTheOrder) {
  ServiceLocatorContext context;
  // This factory needs an int that is registered after it. Requiring it runs the number factory
  // from inside this one, hence "text number", and the number is not built a second time.
  context.Set<std::string>([&](AbstractContext& registry) {
    _heard += "text ";
    return std::make_shared<std::string>(registry.Require<int>(), 'x');
  });
  context.Set<int>([&](AbstractContext&) {
    _heard += "number ";
    return std::make_shared<int>(3);
  });
  context.CompleteComposition();
  // Composition is complete, so this registration is ignored and Get returns null for it.
  context.Set<float>([](AbstractContext&) { return std::make_shared<float>(); });

  EXPECT_EQ(context.Require<std::string>(), "xxx");
  EXPECT_EQ(_heard, "text number ");
  EXPECT_EQ(context.Get<float>(), nullptr);
  context.Dispose();
  EXPECT_EQ(context.Get<int>(), nullptr);
}

TEST_F(Framework, TheRegistryGrowsWithAWarningAndTheLastRegistrationWins) {
  Testing::LoggedLines log;
  ServiceLocatorContext context;
  // The 65th registration outgrows the store and brings the single warning. The type is the same
  // throughout, so the last value, 65, is the one returned.
  for (int i = 1; i <= 65; ++i) context.Set<int>(std::make_shared<int>(i));
  EXPECT_EQ(context.Require<int>(), 65);
  EXPECT_THAT(log.Take(), ElementsAre(HasSubstr("increase the denseInitialSize at least to 128")));
}

TEST_F(Framework, TheLoggerFiltersBeforeItFormats) {
  Testing::LoggedLines log;
  LoggerManager::ResetStaticState();
  const Logger logger = Logger::GetLogger<ServiceLocatorContext>();
  // The format asks for an argument that is not there and would throw if it were used. No error
  // here means that the message was dropped before formatting; the same goes for the disabled
  // logger below.
  logger.LogDebug("{5}", 1);
  Logger("Off", false).LogFatal("{5}", 1);
  // Without arguments the text is not treated as a format, so the braces stay.
  logger.LogWarning("{0} stays");
  logger.LogError("{0} goes", 1);
  EXPECT_THROW(logger.LogInfo("{1}", 1), FormatError);
  EXPECT_THAT(log.Take(), ElementsAre("[2026-03-01 12:00:00] - WARN - ServiceLocatorContext - {0} stays",
                                      "[2026-03-01 12:00:00] - ERROR - ServiceLocatorContext - 1 goes"));
}

TEST_F(Framework, APeriodicTimerReportsItsOvershootAndDoesNotCarryIt) {
  Common::Timer::TimerHandler timers;
  timers.Initialize();
  timers.Run();
  std::vector<float> overshoots;
  timers.AddTimer(&_owner, TimerInfo(0.25f, [&](float overshoot) { overshoots.push_back(overshoot); }));
  for (int i = 0; i < 8; ++i) RunFrame(0.1);
  // The timer fires at 0.3 and again at 0.6, each time 0.05 late. If it carried the overshoot
  // over, the second would come at 0.5 with nothing left over. The last two frames add just 0.2,
  // too little for a third.
  EXPECT_THAT(overshoots, ElementsAre(testing::FloatNear(0.05f, 1e-5f), testing::FloatNear(0.05f, 1e-5f)));
}

TEST_F(Framework, ATimersCallbackMayAddAndRemoveTimersAndDestroyAnOwner) {
  Common::Timer::TimerHandler timers;
  timers.Initialize();
  timers.Run();
  auto doomed = std::make_unique<Thing>();
  // These timers have no duration, so they end in the first update that sees them.
  const auto once = [&](const Object* owner, std::function<void()> end) {
    return timers.AddTimer(owner, TimerInfo(false, 0, 0, nullptr, std::move(end)));
  };
  once(&_owner, [&] {
    // The update is already under way, so the removal comes too late. Destroying an owner does
    // take effect at once, and the orphan stays silent.
    timers.RemoveTimer(Common::Timer::TimerId(1));
    doomed.reset();
    // So many additions may make the timers' storage grow while this callback is running, and the
    // callback still uses its captures afterwards. Only the first of them speaks, in a later
    // frame.
    for (int i = 0; i < 100; ++i) once(&_owner, [&, i] { _heard += i == 0 ? "added " : ""; });
    _heard += "first ";
  });
  once(&_owner, [&] { _heard += "removed too late "; });
  once(doomed.get(), [&] { _heard += "orphan "; });
  timers.RemoveTimer(once(&_owner, [&] { _heard += "removed in time "; }));

  RunFrame();
  EXPECT_EQ(_heard, "first removed too late ");
  RunFrames(3);
  EXPECT_EQ(_heard, "first removed too late added ");
}

TEST_F(Framework, TheTrackerHoldsChangesBackUntilTheLastWalkEnds) {
  ObjectTracker tracker(4);
  Thing a, b, c;
  auto destroyed = std::make_unique<Thing>();
  // The second a is not added again, and the destroyed object is skipped, which leaves a and b to
  // walk over.
  for (Thing* thing : {&a, destroyed.get(), &b, &a}) tracker.Add<Thing>(thing);
  destroyed.reset();

  int visits = 0;
  for (const Ref<Thing> outer : tracker.Get<Thing>()) {
    // The removal is held back while a walk is running, so the inner walk still sees both objects:
    // 2 x 2 = 4 visits. Once the outer walk ends, a and b are gone and c is there once, although
    // it was added four times.
    tracker.Remove<Thing>(outer);
    for ([[maybe_unused]] const Ref<Thing> inner : tracker.Get<Thing>()) {
      tracker.Add<Thing>(&c);
      ++visits;
    }
  }
  EXPECT_EQ(visits, 4);
  EXPECT_THAT(tracker.Get<Thing>().ToList(), ElementsAre(Ref(&c)));

  for ([[maybe_unused]] const Ref<Thing> thing : tracker.Get<Thing>()) {
    tracker.Add<Thing>(&a);
    // Clear also discards the addition that was waiting from the line before.
    tracker.Clear();
  }
  EXPECT_FALSE(tracker.Exists<Thing>());
}

TEST_F(Framework, ComponentsCanKeepThemselvesTracked) {
  struct Shield final : AutoTrackedComponent<Shield>, ITrackedObject {};
  struct Mine final : Component, ITrackedObject {};
  ObjectTracker tracker(4);
  const auto root = SceneObject::Create("Root");
  // Shield is not handed a tracker; it uses the one in this container on its ancestor. Mine is a
  // plain component and has to be given the tracker directly.
  root->AddComponent<ObjectTrackerContainer>()->ObjectTracker = tracker;
  const auto child = SceneObject::Create("Child", root);
  const auto shield = child->AddComponent<Shield>();
  AutoTrackedComponentExtensions::AutoTrack<Mine>(child->AddComponent<Mine>(), tracker);

  EXPECT_EQ(tracker.GetAny<Shield>(), shield);
  child->SetActive(false);
  EXPECT_EQ(tracker.Count<Shield>(), 0);
  // Deactivating the object takes Shield out of the tracker, but Mine stays until it is destroyed.
  EXPECT_EQ(tracker.Count<Mine>(), 1);
  Destroy(child);
  RunFrame();
  EXPECT_EQ(tracker.Count<Mine>(), 0);
}

TEST_F(Framework, TheFirstTrackedObjectOfATypeWins) {
  Common::MonoTracker tracker;
  Thing second;
  tracker.Track<Thing>(_owner);
  tracker.Track<Thing>(second);
  EXPECT_EQ(tracker.Get<Thing>(), &_owner);
  tracker.Untrack<Thing>();
  // The second object was not kept in reserve: once the first is untracked, nothing is found.
  EXPECT_FALSE(Common::MonoTrackerExtensions::TryGet<Thing>(&tracker));
}

TEST_F(Framework, AProviderSharesALoadAndReleasesItAFrameAfterItsDisposal) {
  const auto provider = AssetProviderFactory().Create();
  const CancellationSource cancelled;
  cancelled.Cancel();
  // The token is cancelled before the load begins. That fails this caller's task but not the
  // shared load, so the joiner still gets the asset.
  const auto starter = provider->LoadAsset<LoggerSettings>("Settings", cancelled.Token());
  const auto joiner = provider->LoadAsset<LoggerSettings>("Settings");
  EXPECT_EQ(AssetProviderExtensions::GetPreloadedAsset<LoggerSettings>(*provider, "Settings"), nullptr);
  Await(AssetProviderExtensions::FinishLoading(*provider));

  EXPECT_THROW(starter.GetResult(), OperationCanceledError);
  EXPECT_NE(joiner.GetResult(), nullptr);
  // An asset of another type gives null, while a missing one throws.
  EXPECT_EQ(provider->LoadAsset<ObjectTemplate>("Settings").GetResult(), nullptr);
  EXPECT_THROW(Await(provider->LoadAsset<Asset>("Missing")), ContentError);

  provider->Dispose();
  // A disposed provider hands out nothing new, but what it loaded stays in memory until the next
  // frame has run.
  EXPECT_EQ(provider->LoadAsset<LoggerSettings>("Settings").GetResult(), nullptr);
  EXPECT_NE(AssetProviderExtensions::GetPreloadedAsset<LoggerSettings>(*provider, "Settings"), nullptr);
  RunFrame();
  EXPECT_EQ(AssetProviderExtensions::GetPreloadedAsset<LoggerSettings>(*provider, "Settings"), nullptr);
}

TEST_F(Framework, TheBusDeliversToASnapshotOfItsLivingSubscribers) {
  Modules::EventBus::DefaultEventBus bus(true);
  auto doomed = std::make_unique<Thing>();
  // Declared before the handlers because they capture these by reference; self gets its value only
  // when Subscribe returns, ahead of the first post.
  std::shared_ptr<Modules::EventBus::ISubscription> self, later;
  self = bus.Subscribe<int>(&_owner, [&](int) {
    EXPECT_TRUE(self->Unsubscribe());
    EXPECT_FALSE(self->Unsubscribe());
    later->Unsubscribe();
    doomed.reset();
    bus.Subscribe<int>(&_owner, [&](int) { _heard += "new "; });
    _heard += "first ";
  });
  later = bus.Subscribe<int>(&_owner, [&](int) { _heard += "later "; });
  bus.Subscribe<int>(doomed.get(), [&](int) { _heard += "orphan "; });
  bus.Subscribe<int>(&_owner, [&](int) { _heard += "last "; });

  bus.Post(1);
  bus.Post(2);
  // In the first post, "later" and "orphan" are dropped before their turn, and "new" has to wait
  // because it was not in the snapshot. The second post reaches "last" and then "new".
  EXPECT_EQ(_heard, "first last last new ");
}

TEST_F(Framework, ABusPassesOnOrLogsAHandlersErrorAndRefusesANestedPost) {
  // The flag decides what a handler's error does: true lets it out of Post and the remaining
  // handlers are not called, false logs it and carries on.
  Modules::EventBus::DefaultEventBus strict(true), lenient(false);
  for (auto* bus : {&strict, &lenient}) {
    bus->Subscribe<int>(&_owner, [](int) { throw ArgumentError("bad"); });
    bus->Subscribe<int>(&_owner, [&](int) { _heard += "second "; });
  }
  EXPECT_THROW(strict.Post(1), ArgumentError);
  lenient.Post(1);
  EXPECT_EQ(_heard, "second ");
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("bad")));

  lenient.Subscribe<char>(&_owner, [](char) {});
  // Posting from inside a handler is refused even for another type of event, and this error gets
  // out of the lenient bus too.
  lenient.Subscribe<float>(&_owner, [&](float) { lenient.Post('x'); });
  EXPECT_THROW(lenient.Post(1.0f), InvalidOperationError);
}

TEST(Pools, ACollectionComesBackEmptyWithItsCapacityUntilThePoolIsDisposed) {
  auto dictionary = DictionaryPool<int, int>::Get();
  for (int i = 0; i < 100; ++i) dictionary[i] = i;
  DictionaryPool<int, int>::Release(std::move(dictionary));
  const auto again = DictionaryPool<int, int>::Get();
  EXPECT_TRUE(again.empty());
  // The pool emptied the dictionary but kept its room for the 100 entries.
  EXPECT_GE(again.capacity(), 100u);

  ListPool<char>::DisposePool();
  std::vector<char> list{'a'};
  ListPool<char>::Release(std::move(list));
  // After disposal the pool does not take the list, so its one element is still there, and Get
  // hands out a fresh list without capacity.
  EXPECT_EQ(list.size(), 1u);  // NOLINT(bugprone-use-after-move): a disposed pool leaves it alone
  EXPECT_EQ(ListPool<char>::Get().capacity(), 0u);
}

TEST(Pools, NoTwoThreadsEverHoldOneCollection) {
  // The threads are joined when this vector is destroyed at the end of the test.
  std::vector<std::jthread> threads;
  for (int id = 0; id < 4; ++id) {
    threads.emplace_back([id] {
      for (int i = 0; i < 20'000; ++i) {
        auto list = ListPool<int>::Get();
        list.push_back(id);
        // A list shared with another thread, or one that came back uncleared, would hold more than
        // this thread's id.
        ASSERT_THAT(list, ElementsAre(id));
        ListPool<int>::Release(std::move(list));
      }
    });
  }
}

}  // namespace
