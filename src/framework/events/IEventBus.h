#pragma once

#include <functional>
#include <memory>
#include <type_traits>
#include <typeindex>
#include <vector>

#include "engine/core/Errors.h"
#include "engine/core/Object.h"

namespace Modules::EventBus {

class ISubscription {
 public:
  virtual ~ISubscription() = default;
  /// Answers whether it was still attached.
  virtual bool Unsubscribe() = 0;
};

/// Publishes events by their exact type, at once and in the order of subscription.
class IEventBus : public Engine::Object {
 public:
  /// The handler goes with its owner. Dropping the subscription does not end it.
  template <typename T>
  std::shared_ptr<ISubscription> Subscribe(const Engine::Object* owner, std::function<void(T)> subscriptionHandler) {
    if (!subscriptionHandler) throw Engine::ArgumentNullError("subscriptionHandler");
    return SubscribeTo(typeid(T), owner->GetLifetime(), [handler = std::move(subscriptionHandler)](const void* event) {
      handler(*static_cast<const T*>(event));
    });
  }

  template <typename T, typename Owner, typename Method>
    requires std::is_member_function_pointer_v<Method>
  std::shared_ptr<ISubscription> Subscribe(Owner* owner, Method method) {
    return Subscribe<T>(owner, [owner, method](T event) { (owner->*method)(event); });
  }

  /// A handler must not post on the bus that is calling it.
  template <typename T>
  void Post(const T& someEvent) {
    PostTo(typeid(T), &someEvent);
  }

 protected:
  using Handler = std::function<void(const void*)>;

 private:
  virtual std::shared_ptr<ISubscription> SubscribeTo(std::type_index type, Engine::Lifetime owner, Handler handler) = 0;
  virtual void PostTo(std::type_index type, const void* event) = 0;
};

/// A group of subscriptions that are released together.
class Subscriptions final : public ISubscription {
 public:
  void Add(std::shared_ptr<ISubscription> subscription) {
    if (!subscription) throw Engine::ArgumentNullError("subscription");
    m_subscriptions.push_back(std::move(subscription));
  }

  template <typename T>
  void Subscribe(IEventBus& eventBus, const Engine::Object* owner, std::function<void(T)> handler) {
    Add(eventBus.Subscribe<T>(owner, std::move(handler)));
  }

  bool Unsubscribe() override {
    bool wasAnyAttached = false;
    for (const auto& subscription : m_subscriptions) wasAnyAttached |= subscription->Unsubscribe();
    m_subscriptions.clear();
    return wasAnyAttached;
  }

 private:
  std::vector<std::shared_ptr<ISubscription>> m_subscriptions;
};

}  // namespace Modules::EventBus
