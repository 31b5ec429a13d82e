/*
 * Checks the clock that takes its time from a server, with a local HTTP server whose replies the
 * test releases one by one. A test starts a sync, then calls Reply, which sets the answer, lets
 * the handler send it and runs one frame of the chosen length. That length is what the clock sees
 * as the round trip, so slow replies cost no real waiting.
 */
#include <atomic>
#include <semaphore>

#include "shell/clock/ServerProtectedTime.h"
#include "support/EngineTest.h"
#include "support/LoggedLines.h"
#include "support/Serving.h"

namespace Quillfen::ProtectedTime {
namespace {

using namespace Engine;
using namespace ProtectedTimeExtensions;
using testing::ElementsAre;
using testing::HasSubstr;

constexpr std::int64_t kServerSeconds = 1'700'000'000;

/// The clock, and a time server on loopback that holds each reply back until the test lets it go.
class ProtectedTimeTest : public Testing::EngineTest {
 protected:
  ProtectedTimeTest() {
    // The request stays open until Reply releases it, so frames must be able to run while it is
    // pending.
    SetWaitsForBackgroundWork(false);
    _server.Get("/", [this](const httplib::Request&, httplib::Response& out) {
      ++requests;
      // A request that no test answers ends after 20 seconds instead of holding the server's
      // thread for good.
      if (!_replies.try_acquire_for(std::chrono::seconds(20))) return;
      out.status = _status;
      out.body = _body;
    });
    clock.emplace(_serving.emplace(_server).Url("/"));
  }

  /// Answers the open request, so that the clock sees the reply that many seconds from now.
  void Reply(double seconds, std::string body = std::to_string(kServerSeconds), int status = 200) {
    // Body and status are set before the release, because the handler reads them as soon as it
    // gets the semaphore.
    _body = std::move(body);
    _status = status;
    _replies.release();
    // The reply has to be in before the frame runs, or the clock would see it in some later frame.
    GetRuntime().WaitForBackgroundWork();
    RunFrame(seconds);
  }

  std::int64_t MillisecondsPastServerTime() const {
    return ToUnixMilliseconds(clock->UtcNow()) - kServerSeconds * 1000;
  }

  std::atomic<int> requests = 0;
  std::optional<ServerProtectedTime> clock;
  Testing::LoggedLines log;

 private:
  std::counting_semaphore<> _replies{0};
  std::string _body;
  int _status = 200;
  httplib::Server _server;
  // Declared after the server, the semaphore and the reply's fields, and so destroyed before them,
  // while the handler may still need them.
  std::optional<Testing::Serving> _serving;
};

TEST_F(ProtectedTimeTest, TheServersTimeHoldsFromTheMiddleOfTheRoundTripUntilItIsRevoked) {
  EXPECT_FALSE(clock->IsProtected());
  const Task<> first = clock->Sync();
  const Task<> second = clock->Sync();
  Reply(0.5);
  EXPECT_TRUE(first.IsDone());
  RunFrame(1);
  EXPECT_TRUE(second.IsDone());
  // The second call joined the sync under way instead of sending a request of its own.
  EXPECT_EQ(requests, 1);
  EXPECT_TRUE(clock->IsProtected());
  // The round trip took 500 ms, so the server's time is placed 250 ms before the reply; the frame
  // of one second after it makes 1250.
  EXPECT_EQ(MillisecondsPastServerTime(), 1250);
  // The served time lies behind the machine's own clock, which counts as a skip. After the
  // revocation the two agree again.
  EXPECT_GT(GetTimeSkip(*clock).count(), 0);
  EXPECT_TRUE(IsTimeSkipDetected(*clock));

  clock->Revoke();
  EXPECT_FALSE(clock->IsProtected());
  EXPECT_LT(GetTimeSkipSeconds(*clock), 0.01);
}

TEST_F(ProtectedTimeTest, AnUnusableReplyIsNeitherTakenNorLoggedNorRetried) {
  int asked = 0;
  // The last two are numbers as well: the first just fits 64 bits but is too large to use as a
  // time in seconds, and the second does not fit.
  for (const char* body : {"", "0", "-5", "abc", "12x", "1.5", "9223372036854775807", "99999999999999999999"}) {
    const Task<> sync = clock->Sync();
    Reply(0.1, body);
    ASSERT_TRUE(sync.IsDone()) << body;
    EXPECT_FALSE(clock->IsProtected()) << body;
    EXPECT_EQ(requests, ++asked);
  }
  EXPECT_THAT(log.Take(), testing::IsEmpty());
}

TEST_F(ProtectedTimeTest, AnErrorStatusIsLoggedOnce) {
  const Task<> sync = clock->Sync();
  Reply(0.1, std::to_string(kServerSeconds), 503);
  EXPECT_TRUE(sync.IsDone());
  EXPECT_FALSE(clock->IsProtected());
  EXPECT_THAT(log.Take(), ElementsAre(HasSubstr("ERROR - IProtectedTime - Server request error: [503] ")));
}

TEST_F(ProtectedTimeTest, SlowRepliesAreDroppedAndTheFourthEndsTheSync) {
  const Task<> sync = clock->Sync();
  for (int attempt = 0; attempt < 4; ++attempt) {
    ASSERT_FALSE(sync.IsDone());
    Reply(6);
  }
  EXPECT_TRUE(sync.IsDone());
  EXPECT_FALSE(clock->IsProtected());

  clock->Sync().Forget();
  // The limit is five seconds: 5.125 is dropped and asked again, while exactly 5 is taken and puts
  // the clock half of that, 2500 ms, past the server's time.
  Reply(5.125);
  Reply(5);
  EXPECT_EQ(MillisecondsPastServerTime(), 2500);
}

TEST_F(ProtectedTimeTest, ACancelledSyncLeavesTheWayFreeForTheNext) {
  const CancellationSource cancellation;
  const Task<> sync = clock->Sync(cancellation.Token());
  while (requests == 0) std::this_thread::yield();
  // The request has reached the server by now, so the cancellation meets an open one.
  cancellation.Cancel();
  EXPECT_THROW(Await(sync), OperationCanceledError);
  // The late answer to the cancelled request must not set the clock.
  Reply(0.1);
  EXPECT_FALSE(clock->IsProtected());
  EXPECT_NO_THROW(clock->Sync(cancellation.Token()).GetResult());

  clock->Sync().Forget();
  Reply(0.1);
  EXPECT_TRUE(clock->IsProtected());
}

}  // namespace
}  // namespace Quillfen::ProtectedTime
