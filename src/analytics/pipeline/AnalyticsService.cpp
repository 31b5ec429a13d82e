/*
 * Routes each tracked event through the pre-processors and on to the proxies whose flag it
 * carries. Before the proxies are known, events go into a queue that is also saved across runs.
 * The order of calls is `Initialize`, then `CompleteCompositionAsync`, which restores the saved
 * events, replays the whole queue and only then opens the direct path. The queue and its storage
 * are gone after that.
 */
#include "analytics/pipeline/AnalyticsService.h"

#include <algorithm>

#include "framework/pools/CollectionPools.h"

namespace Quillfen::Analytics {

namespace {

class AnalyticsPreProcessorDisposable final : public Common::IDisposable {
 public:
  AnalyticsPreProcessorDisposable(AnalyticsService& analyticsService, const IAnalyticsPreProcessor& preProcessor)
      : _analyticsService(analyticsService), _preProcessor(&preProcessor) {}

  void Dispose() override {
    // The reference is tested first, so a handle with no service behind it does nothing.
    if (_analyticsService) _analyticsService->UnsubscribeAnalyticsPreProcessor(_preProcessor);
  }

 private:
  Engine::Ref<AnalyticsService> _analyticsService;
  const IAnalyticsPreProcessor* _preProcessor;
};

// The plain overload wins over the template for JSON, which is therefore dumped; the other kinds
// go through `ToString`.
std::string TextOf(const Engine::Json& value) { return value.Dump(); }
std::string TextOf(const auto& value) { return Engine::ToString(value); }

}  // namespace

AnalyticsService::AnalyticsService(ApplicationFlow::FlowTracker& applicationFlowTracker,
                                   Storage::Persistent::API::PersistentStorage& persistentStorage,
                                   AnalyticsConfiguration configuration)
    : _applicationFlowTracker(applicationFlowTracker),
      _persistentStorage(persistentStorage),
      _configuration(configuration),
      _logger(Logging::Logger::GetLogger<AnalyticsService>(configuration.IsLoggingEnabled())) {}

void AnalyticsService::Initialize() {
  _deferredEvents.emplace(_configuration.IsLoggingEnabled());
  // The storage keeps a reference to the queue, so the queue has to exist first.
  _deferredEventsStorage.emplace(*_deferredEvents, _applicationFlowTracker, _persistentStorage);
  _deferredEventsStorage->Initialize(_configuration.IsLoggingEnabled());
  _logger.LogInfo("Core AnalyticsService initialization completed");
}

Engine::Task<> AnalyticsService::CompleteCompositionAsync(std::vector<IAnalyticsProxy*> proxies,
                                                          Engine::CancellationToken cancellationToken) {
  // The storage is empty both before `Initialize` and after the replay, so this one test catches a
  // call that is too early and one that repeats a finished composition.
  if (!_deferredEventsStorage) throw Engine::InvalidOperationError("Analytics are composed once, after Initialize.");
  for (IAnalyticsProxy* proxy : proxies) RegisterProxy(*proxy);
  _logger.LogInfo("Registered {0} analytics proxies", _proxies.size());

  // Events tracked during this wait still join the queue. The restored ones are put in front of
  // them, so the replay runs from old to new.
  co_await _deferredEventsStorage->RestoreEventsAsync(std::move(cancellationToken));
  ReplayDeferredEvents();
  // Set only after the replay: an event tracked in the meantime is queued behind the waiting ones
  // and does not overtake them.
  _isInitialized = true;
  _logger.LogInfo("AnalyticsService composition completed");
}

void AnalyticsService::RegisterProxy(IAnalyticsProxy& proxy) {
  // One proxy for each consumer type: the first to register stays, and a later one is skipped with
  // a warning.
  if (std::ranges::count(_proxies, proxy.GetConsumerType(), &IAnalyticsProxy::GetConsumerType) > 0) {
    _logger.LogWarning("Proxy of type {0} is already registered", proxy.GetConsumerType());
    return;
  }
  _proxies.push_back(&proxy);
}

void AnalyticsService::ReplayDeferredEvents() {
  int events = 0;
  int deliveries = 0;
  // Takes one event at a time, so an event that a proxy or pre-processor tracks during the replay
  // lands in the queue and is still handled by this loop.
  while (auto event = _deferredEvents->TryDequeue()) {
    deliveries += Dispatch(event->EventData, event->TargetProxies);
    ++events;
  }
  _logger.LogInfo("Processed {0} deferred events ({1} successful tracking)", events, deliveries);

  // Unsubscribes from pauses and hands the queue's list back to its pool. The storage then goes
  // before the queue it refers to, and the pool is disposed last, when the list is already in it.
  _deferredEventsStorage->Dispose();
  _deferredEventsStorage.reset();
  _deferredEvents.reset();
  Tools::Pools::ListPool<DeferredEvent>::DisposePool();
}

void AnalyticsService::Dispose() {
  _proxies.clear();
  _logger.LogInfo("AnalyticsService disposed");
}

void AnalyticsService::TrackEvent(AnalyticsEventData eventData, ConsumerType targetProxies) {
  if (_isInitialized) {
    // The event is a local copy of the caller's, so the pre-processors can add to it freely.
    const int reached = Dispatch(eventData, targetProxies);
    _logger.LogInfo("Event {0} tracked in {1}/{2} targeted proxies", eventData.EventName(), reached, _proxies.size());
  } else if (_deferredEvents) {
    _deferredEvents->EnqueueEvent(std::move(eventData), targetProxies);
  } else {
    throw Engine::InvalidOperationError("No event can be tracked before AnalyticsService::Initialize.");
  }
}

// The pre-processors run once for each event, however many proxies follow. Targets are matched by
// shared bits: `Adjust | Firebase` is 5, so Amplitude with 2 gives 5 & 2 = 0 and is passed over,
// while `All` is -1 and has every bit set.
int AnalyticsService::Dispatch(AnalyticsEventData& eventData, ConsumerType targetProxies) {
  // By index: a pre-processor may unsubscribe.
  for (std::size_t i = 0; i < _preProcessors.size(); ++i) _preProcessors[i]->PreProcessEvent(eventData);

  int reached = 0;
  for (IAnalyticsProxy* proxy : _proxies) {
    if (!Overlap(proxy->GetConsumerType(), targetProxies)) continue;
    proxy->TrackEvent(ProxyAnalyticsEventData(eventData));
    ++reached;
  }
  return reached;
}

std::shared_ptr<Common::IDisposable> AnalyticsService::SubscribeAnalyticsPreProcessor(
    IAnalyticsPreProcessor& preProcessor) {
  // Duplicates are not filtered: a pre-processor that subscribes twice runs twice for each event.
  _preProcessors.push_back(&preProcessor);
  return std::make_shared<AnalyticsPreProcessorDisposable>(*this, preProcessor);
}

void AnalyticsService::UnsubscribeAnalyticsPreProcessor(const IAnalyticsPreProcessor* preProcessor) {
  const auto entry = std::ranges::find(_preProcessors, preProcessor);
  // Removes the first match only; a pointer that is not in the list changes nothing.
  if (entry != _preProcessors.end()) _preProcessors.erase(entry);
}

// Gives text such as `level=3, mode=easy`, or `none` when there are no parameters.
std::string AnalyticsService::FormatParameters(const EventParameters& parameters) {
  if (parameters.empty()) return "none";
  std::string text;
  for (const auto& [key, value] : parameters) {
    if (!text.empty()) text += ", ";
    text += Engine::Format("{0}={1}", key, std::visit([](const auto& held) { return TextOf(held); }, value));
  }
  return text;
}

}  // namespace Quillfen::Analytics
