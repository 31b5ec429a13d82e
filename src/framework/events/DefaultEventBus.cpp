/*
 * Keeps a list of subscriptions for each event type and delivers a post by walking a snapshot of
 * one list. Handlers may therefore subscribe, unsubscribe or even destroy the bus while it runs. A
 * subscription checks its own state when it is called, so one detached during the delivery is
 * skipped.
 */
#include "framework/events/DefaultEventBus.h"

#include <utility>

#include "engine/core/Log.h"
#include "engine/core/Ref.h"

namespace Modules::EventBus {

class DefaultEventBus::DefaultSubscription final : public ISubscription {
 public:
  DefaultSubscription(DefaultEventBus& eventBus, std::type_index type, Engine::Lifetime owner, Handler handler)
      : m_eventBus(eventBus), m_type(type), m_owner(owner), m_subscriptionHandler(std::move(handler)) {}

  std::type_index Type() const { return m_type; }
  bool HasOwner() const { return m_owner.IsAlive(); }

  // The handler itself is kept, since it may be the one that is unsubscribing.
  bool Unsubscribe() override {
    // Cleared first, so a running delivery skips this subscription and a second call answers
    // false.
    const auto eventBus = std::exchange(m_eventBus, nullptr);
    return eventBus && eventBus->Unsubscribe(*this);
  }

  void Invoke(const void* data) const {
    if (m_eventBus && HasOwner()) m_subscriptionHandler(data);
  }

 private:
  Engine::Ref<DefaultEventBus> m_eventBus;
  std::type_index m_type;
  Engine::Lifetime m_owner;
  Handler m_subscriptionHandler;
};

std::shared_ptr<ISubscription> DefaultEventBus::SubscribeTo(std::type_index type, Engine::Lifetime owner,
                                                            Handler handler) {
  List& list = m_subscriptions[type];
  // Subscriptions with dead owners are dropped only here, when another is added for the same type;
  // until then `Invoke` passes over them.
  std::erase_if(list, [](const auto& subscription) { return !subscription->HasOwner(); });
  return list.emplace_back(std::make_shared<DefaultSubscription>(*this, type, owner, std::move(handler)));
}

bool DefaultEventBus::Unsubscribe(const DefaultSubscription& subscription) {
  return std::erase_if(m_subscriptions[subscription.Type()],
                       [&](const auto& each) { return each.get() == &subscription; }) > 0;
}

void DefaultEventBus::PostTo(std::type_index type, const void* event) {
  const auto list = m_subscriptions.find(type);
  if (list == m_subscriptions.end() || list->second.empty()) return;
  // A handler added during the delivery is not in the copy and first hears the next post.
  m_subscriptionsBuffer = list->second;
  const std::uint64_t snapshot = ++m_snapshotCount;
  const Engine::Lifetime self = GetLifetime();
  // Copied, like the lifetime above, because a handler may destroy the bus and its members with
  // it.
  const bool passesErrorsOn = m_throwSubscriberExceptions;

  for (std::size_t i = 0; i < m_subscriptionsBuffer.size(); ++i) {
    // Holds the subscription through its call even if a nested post overwrites the buffer.
    const std::shared_ptr<DefaultSubscription> subscription = m_subscriptionsBuffer[i];
    try {
      subscription->Invoke(event);
    } catch (const std::exception&) {
      if (passesErrorsOn) throw;
      Engine::Log::Exception(std::current_exception(), "a handler on an event bus");
    }
    // Must come before the count is read, since that is a member of the bus.
    if (self.HasEnded()) return;
    // A nested post that found subscribers has replaced the buffer, so the walk cannot go on. This
    // is thrown outside the `try`, so it reaches the poster whatever the switch says.
    if (m_snapshotCount != snapshot) {
      throw Engine::InvalidOperationError("A handler posted on the event bus that was calling it.");
    }
  }
}

}  // namespace Modules::EventBus
