/*
 * Passes the application's pause and focus changes on to subscribers by importance. A component on
 * a scene object of its own receives the engine's callbacks and calls the two actions that
 * FlowTracker::Initialize gave it; these lead through the interruption handlers into FanOut, which
 * calls the subscribers and awaits their tasks together. Subscribing returns a handle whose
 * Dispose leads back to the matching Unsubscribe method.
 */
#include "analytics/sessions/FlowTracker.h"

#include <algorithm>
#include <utility>

#include "engine/core/Errors.h"
#include "engine/scene/SceneObject.h"
#include "framework/pools/PooledList.h"

namespace Quillfen::ApplicationFlow {

namespace {

// Handle for one subscription. The method to call is a template argument, so the pause and focus
// variants share this code.
template <typename T, void (FlowTracker::*Unsubscribe)(Engine::Ref<T>)>
class SubscriptionDisposable final : public Common::IDisposable {
 public:
  SubscriptionDisposable(FlowTracker& flowTracker, T& subscription)
      : _flowTracker(flowTracker), _subscription(subscription) {}

  void Dispose() override {
    // The exchange empties the reference first, so a second Dispose does nothing.
    if (FlowTracker* tracker = std::exchange(_flowTracker, nullptr).Get()) (tracker->*Unsubscribe)(_subscription);
  }

 private:
  Engine::Ref<FlowTracker> _flowTracker;
  Engine::Ref<T> _subscription;
};

using PauseSubscriptionDisposable = SubscriptionDisposable<IPauseSubscription, &FlowTracker::UnsubscribePause>;
using FocusSubscriptionDisposable = SubscriptionDisposable<IFocusSubscription, &FlowTracker::UnsubscribeFocus>;

// Takes out at most one entry per level, the first match. A subscriber entered twice under High
// and once under Low is left with one High entry.
void RemoveOnceFromEach(auto& levels, const auto& subscription) {
  for (auto& level : levels) {
    const auto entry = std::find(level.begin(), level.end(), subscription);
    if (entry != level.end()) level.erase(entry);
  }
}

}  // namespace

void FlowTrackerComponent::OnApplicationFocus(bool hasFocus) {
  // Calling an empty std::function throws, and the actions are empty until Initialize sets them
  // and again after OnDestroy.
  if (FocusChangedAction) FocusChangedAction(hasFocus);
}

void FlowTrackerComponent::OnApplicationPause(bool isPaused) {
  if (PauseChangedAction) PauseChangedAction(isPaused);
}

void FlowTrackerComponent::OnDestroy() {
  FocusChangedAction = nullptr;
  PauseChangedAction = nullptr;
}

void FlowTracker::Initialize() {
  _flowTrackerObject = Engine::SceneObject::Create("FlowTracker");
  const auto component = _flowTrackerObject->AddComponent<FlowTrackerComponent>();
  // The callbacks hold a Ref instead of a bare this, so that they can test it before each call.
  const Engine::Ref self(this);
  component->FocusChangedAction = [self](bool hasFocus) {
    if (self) self->HandleFocusInterruption(hasFocus).Forget();
  };
  component->PauseChangedAction = [self](bool isPaused) {
    if (self) self->HandlePauseInterruption(isPaused).Forget();
  };
  _logger.LogInfo("FlowTracker initialized");
}

void FlowTracker::Dispose() {
  Engine::Destroy(_flowTrackerObject);
  // With the lists empty, a callback that still arrives calls nobody, and handles disposed later
  // find nothing to remove.
  _pauseSubscriptions = {};
  _focusSubscriptions = {};
  _isDisposed = true;
}

void FlowTracker::ThrowIfDisposed() const {
  if (_isDisposed) throw Engine::InvalidOperationError("The flow tracker takes no subscriptions once it is disposed.");
}

std::shared_ptr<Common::IDisposable> FlowTracker::SubscribePause(ImportanceLevel level,
                                                                 IPauseSubscription& subscription) {
  ThrowIfDisposed();
  // The enum value is the index, High being 0; at() throws for a value beyond the last level.
  _pauseSubscriptions.at(static_cast<std::size_t>(level)).emplace_back(subscription);
  return std::make_shared<PauseSubscriptionDisposable>(*this, subscription);
}

std::shared_ptr<Common::IDisposable> FlowTracker::SubscribeFocus(ImportanceLevel level,
                                                                 IFocusSubscription& subscription) {
  ThrowIfDisposed();
  _focusSubscriptions.at(static_cast<std::size_t>(level)).emplace_back(subscription);
  return std::make_shared<FocusSubscriptionDisposable>(*this, subscription);
}

void FlowTracker::UnsubscribePause(Engine::Ref<IPauseSubscription> subscription) {
  RemoveOnceFromEach(_pauseSubscriptions, subscription);
}

void FlowTracker::UnsubscribeFocus(Engine::Ref<IFocusSubscription> subscription) {
  RemoveOnceFromEach(_focusSubscriptions, subscription);
}

// Calls the handlers level by level, from High to Low, and only then awaits their tasks. With A
// under High and B under Low, A's handler is called first, and B's follows even if A's task is
// unfinished. The template can be defined here because its only users are the two handlers below.
template <typename T>
Engine::Task<> FlowTracker::FanOut(const ByImportance<T>* subscriptions, Engine::Task<> (T::*handle)(bool),
                                   bool value) {
  Tools::Pools::PooledList<Engine::Task<>> tasks;
  for (const auto& level : *subscriptions) {
    // By index: a handler may set off work that unsubscribes somebody.
    for (std::size_t i = 0; i < level.size(); ++i) {
      // Entries whose reference yields null are passed over.
      if (T* subscription = level[i].Get()) tasks->push_back((subscription->*handle)(value));
    }
  }
  co_await Engine::WhenAll(*tasks);
}

Engine::Task<> FlowTracker::HandlePauseInterruption(bool isPaused) {
  _logger.LogInfo("Pause interruption started to handle, isPaused: {0}", isPaused);
  return FanOut(&_pauseSubscriptions, &IPauseSubscription::HandlePauseAsync, isPaused);
}

Engine::Task<> FlowTracker::HandleFocusInterruption(bool hasFocus) {
  _logger.LogInfo("Focus interruption started to handle, hasFocus: {0}", hasFocus);
  return FanOut(&_focusSubscriptions, &IFocusSubscription::HandleFocusAsync, hasFocus);
}

}  // namespace Quillfen::ApplicationFlow
