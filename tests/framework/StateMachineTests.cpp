/*
 * Drives a state machine through scripted states and compares the order of their steps with an
 * expected trace. The letter states and the hook append to one shared string, which the fixture's
 * Start() empties so that a trace begins after the first state has been entered. The tests cover
 * the order within a transition, triggers that arrive during one, refused calls, and calls made
 * from inside a state.
 */
#include "engine/async/Waits.h"
#include "framework/statemachine/StateMachine.h"
#include "support/EngineTest.h"

namespace Quillfen::RuntimeStateMachine::API {
namespace {

using namespace Engine;
using Data::Exceptions::RuntimeStateMachineException;
using testing::ThrowsMessage;

enum class Go { ToA, ToB, ToC, ToPaid };

struct Script {
  std::string steps;
  int framesToEnter = 0;
  std::function<void(char)> onRun;
};

template <char Name>
class Letter final : public States::StateBase<> {
 public:
  explicit Letter(Script* script) : _script(script) {
    Common::Disposable::StackDisposablesExtensions::AddDisposable(Disposables, [this] { Note("dispose"); });
  }

  // The step is noted before the wait, so a trace shows the entry even while the transition is
  // still held up. With 0 frames the whole transition ends inside Fire.
  Task<> OnEnter(CancellationToken) override {
    Note("enter");
    co_await DelayFrames(_script->framesToEnter);
  }
  void Run() override {
    // The script runs before "run" is noted, so the trace tells whether its effect came during Run
    // or only after it.
    if (_script->onRun) _script->onRun(Name);
    Note("run");
  }
  Task<> OnExit(CancellationToken) override {
    Note("exit");
    return {};
  }

 private:
  void Note(std::string_view step) { _script->steps += std::string(step) + Name + " "; }

  Script* _script;
};

struct Paid final : States::StateBase<int> {
  // Writes through the shared pointer, so the caller can see in its own object that the state was
  // entered with it.
  Task<> OnEnter(std::shared_ptr<int> payload, CancellationToken) override {
    ++*payload;
    return {};
  }
  void Run() override {}
  Task<> OnExit(CancellationToken) override { return {}; }
};

struct Hook final : IStateMachineHook {
  explicit Hook(std::string& steps) : steps(steps) {}

  Task<> Note(std::string_view step) {
    steps += std::string(step) + " ";
    return {};
  }
  Task<> OnBeforeEnter(Data::HookEnterPayload, CancellationToken) override { return Note("(in"); }
  Task<> OnAfterEnter(Data::HookEnterPayload, CancellationToken) override { return Note("in)"); }
  Task<> OnBeforeExit(Data::HookExitPayload, CancellationToken) override { return Note("(out"); }
  Task<> OnAfterExit(Data::HookExitPayload, CancellationToken) override { return Note("out)"); }

  std::string& steps;
};

class StateMachineTest : public Testing::EngineTest {
 protected:
  // The ways are A to B or Paid, B to itself or C, and Paid back to A; C has none. A is only a key
  // here: the state made for it is a Letter<'A'>.
  StateMachineTest() {
    using Factory::FactoryOf;
    _machine.ConfigureInitialState<A>(FactoryOf<Letter<'A'>>(&_script))
        .AllowTransition<Letter<'B'>>(Go::ToB)
        .AllowTransition<Paid>(Go::ToPaid);
    _machine.CreateConfiguration<Letter<'B'>>(FactoryOf<Letter<'B'>>(&_script))
        .AllowTransition<Letter<'B'>>(Go::ToB)
        .AllowTransition<Letter<'C'>>(Go::ToC);
    _machine.CreateConfiguration<Letter<'C'>>(FactoryOf<Letter<'C'>>(&_script));
    _machine.CreateConfiguration<Paid>(FactoryOf<Paid>()).AllowTransition<A>(Go::ToA);
  }

  void Start() {
    _machine.Start().GetResult();
    _script.steps.clear();
  }

  struct A {};

  // Every letter state holds a pointer to this, so it is declared before the machine and destroyed
  // after it.
  Script _script;
  StateMachine<Go> _machine;
};

TEST_F(StateMachineTest, ATransitionWithoutWaitsIsOverWhenFireReturns) {
  Hook hook(_script.steps);
  _machine.AddHook(hook);
  EXPECT_THROW(_machine.AddHook(hook), InvalidOperationError);
  _machine.SubscribeOnStateChanged([this](auto&) { _script.steps += "changed "; });
  Start();
  _machine.Fire(Go::ToB).GetResult();
  EXPECT_EQ(_script.steps, "(out exitA out) disposeA (in enterB in) runB changed ");
}

TEST_F(StateMachineTest, MisuseIsRefusedAtOnce) {
  EXPECT_THROW(_machine.Fire(Go::ToB).Forget(), RuntimeStateMachineException);
  Start();
  EXPECT_THROW(_machine.Start().Forget(), RuntimeStateMachineException);
  EXPECT_THAT([&] { _machine.Fire(Go::ToC).Forget(); },
              ThrowsMessage<ArgumentError>("State 'A' is not configured for 'Go.ToC' trigger."));
  // ToB already leads from A to B, so a second target for the same trigger is refused.
  EXPECT_THROW(_machine.CreateConfiguration<A>().AllowTransition<Paid>(Go::ToB), ArgumentError);

  _machine.Dispose();
  EXPECT_THROW(_machine.Fire(Go::ToB).Forget(), RuntimeStateMachineException);
  // Disposing of the machine disposes of the current state without calling its OnExit.
  EXPECT_EQ(_script.steps, "disposeA ");
}

TEST_F(StateMachineTest, DuringATransitionARepeatIsDroppedAndAnotherTriggerWaits) {
  Start();
  _script.framesToEnter = 2;
  // The first ToB is under way when the others arrive. A second ToB, if kept, would show as
  // another enterB, and ToPaid leads nowhere from B, so only ToC takes effect afterwards.
  for (const Go trigger : {Go::ToB, Go::ToB, Go::ToPaid, Go::ToC}) _machine.Fire(trigger).Forget();
  RunFrames(10);
  EXPECT_EQ(_script.steps, "exitA disposeA enterB runB exitB disposeB enterC runC ");
}

TEST_F(StateMachineTest, DuringATransitionATriggerThatWaitsAlreadyIsDropped) {
  _script.framesToEnter = 2;
  _machine.Start().Forget();
  // B leads to B, so a second B that waited would be served too.
  for (const Go trigger : {Go::ToB, Go::ToB}) _machine.Fire(trigger).Forget();
  RunFrames(10);
  EXPECT_EQ(_script.steps, "enterA runA exitA disposeA enterB runB ");
}

TEST_F(StateMachineTest, AStateMayLeaveOrEndTheMachineFromItsOwnRun) {
  Start();
  _script.onRun = [this](char state) {
    if (state == 'B') {
      EXPECT_THROW(_machine.Fire(Go::ToPaid).Forget(), ArgumentError);
      // Fired inside Run, this takes effect once Run has returned, hence runB before exitB.
      // Dispose below acts at once, hence disposeC before runC.
      _machine.Fire(Go::ToC).Forget();
    } else {
      _machine.Dispose();
    }
  };
  _machine.Fire(Go::ToB).Forget();
  EXPECT_EQ(_script.steps, "exitA disposeA enterB runB exitB disposeB enterC disposeC runC ");
}

TEST_F(StateMachineTest, APayloadMustBeOfTheStatesTypeAndAFailureLeavesAWayOn) {
  Start();
  EXPECT_THROW(_machine.Fire(Go::ToPaid, std::make_shared<float>(), {}).GetResult(), InvalidCastError);
  // ToPaid is still accepted after the wrong payload, so the machine had not left A. This time A
  // is left before the error, and ToA works next because Paid has become the current state.
  EXPECT_THROW(_machine.Fire(Go::ToPaid).GetResult(), NotImplementedError);
  EXPECT_EQ(_script.steps, "exitA disposeA ");

  _machine.Fire(Go::ToA).GetResult();
  const auto payload = std::make_shared<int>(1);
  _machine.Fire(Go::ToPaid, payload, {}).GetResult();
  EXPECT_EQ(*payload, 2);
}

}  // namespace
}  // namespace Quillfen::RuntimeStateMachine::API
