/*
 * Turns attribution changes into analytics events for Amplitude and remembers across runs whether
 * the first one has been reported. InitializeAsync loads that flag and then subscribes; each
 * change picks its event name by the flag, and the first one sets and saves it.
 */
#include "analytics/proxies/CommonAnalytics.h"

#include "shell/storage/PersistentStorage.h"

namespace Quillfen::Analytics {

using namespace Storage::Persistent::API;

namespace {

constexpr char kStorageKey[] = "CommonAnalytics";

}  // namespace

CommonAnalytics::CommonAnalytics(AnalyticsService& analyticsService, AdjustProxy& adjustProxy,
                                 PersistentStorage& persistentStorage, bool isLoggingEnabled)
    : _analyticsService(analyticsService),
      _adjustProxy(adjustProxy),
      _persistentStorage(persistentStorage),
      _logger(Logging::Logger::GetLogger<CommonAnalytics>(isLoggingEnabled)) {}

Engine::Task<> CommonAnalytics::InitializeAsync() {
  const OperationResult read = co_await _persistentStorage.ReadAsync(kStorageKey, OperationPriority::High);
  // The defaults stand when the read fails or the content does not parse, so the next attribution
  // then counts as the first.
  _data = {};
  if (const auto stored = Engine::Json::TryParse(read.Content); stored && read.IsCompleted)
    Engine::FromJson(*stored, _data);
  // Only after the flag is loaded: a change handled earlier could be reported as the first once
  // again.
  _adjustProxy.AttributionChanged.Subscribe(this, &CommonAnalytics::OnAttributionChanged);
  _logger.LogInfo("Common Analytics initialized");
}

void CommonAnalytics::OnAttributionChanged(const Attribution&) {
  try {
    const bool isFirst = !_data.hasReceivedInitialAttribution;
    _analyticsService.TrackEvent(
        AnalyticsEventData(isFirst ? "INSTALL_PARAMETERS_RECEIVED" : "INSTALL_PARAMETERS_UPDATED"),
        ConsumerType::Amplitude);
    // Set after tracking: if TrackEvent throws, the flag stays false and the next change is still
    // reported as the first.
    _data.hasReceivedInitialAttribution = true;
    if (isFirst) SaveState().Forget();
  } catch (const std::exception& error) {
    _logger.LogError("Failed to process attribution change: {0}", error.what());
  }
}

// Catches its own exceptions, because the caller forgets the task and would not see them.
Engine::Task<> CommonAnalytics::SaveState() {
  try {
    const OperationResult write =
        co_await _persistentStorage.WriteAsync(kStorageKey, Engine::ToJson(_data).Dump(), OperationPriority::High);
    if (!write.IsCompleted)
      _logger.LogError("Failed to save persisted state - write operation did not complete successfully");
  } catch (const std::exception& error) {
    _logger.LogError("Exception occurred while saving persisted state: {0}", error.what());
  }
}

}  // namespace Quillfen::Analytics
