#pragma once

#include <cstdint>
#include <map>

#include "framework/events/IEventBus.h"

namespace Modules::EventBus {

class DefaultEventBus final : public IEventBus {
 public:
  /// With the switch on, a handler's error ends the delivery and reaches the poster; otherwise it is logged.
  explicit DefaultEventBus(bool throwSubscriberExceptions) : m_throwSubscriberExceptions(throwSubscriberExceptions) {}

 private:
  class DefaultSubscription;
  using List = std::vector<std::shared_ptr<DefaultSubscription>>;

  std::shared_ptr<ISubscription> SubscribeTo(std::type_index type, Engine::Lifetime owner, Handler handler) override;
  void PostTo(std::type_index type, const void* event) override;
  bool Unsubscribe(const DefaultSubscription& subscription);

  bool m_throwSubscriberExceptions;
  std::map<std::type_index, List> m_subscriptions;
  /// One snapshot for all posts, so that posting allocates nothing.
  List m_subscriptionsBuffer;
  std::uint64_t m_snapshotCount = 0;
};

}  // namespace Modules::EventBus
