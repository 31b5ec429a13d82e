/*
 * Turns a consent status into an analytics event and sends it to the Amplitude consumer. The class
 * borrows the consent manager and the analytics service, and a small factory wraps it in a shared
 * pointer.
 */
#pragma once

#include "analytics/consent/ConsentManager.h"
#include "analytics/pipeline/AnalyticsService.h"

namespace Quillfen::Consent {

/// Reports the outcome of the consent form. Nothing subscribes it to the manager, since the game asks for no consent.
class ConsentAnalytics final : public Engine::Object, public Common::IDisposable {
 public:
  // Both services are kept as references, so they have to outlive this object. The flag reaches
  // only the logger; events are sent whether or not logging is on.
  ConsentAnalytics(ConsentManager& consentManager, Analytics::AnalyticsService& analyticsService, bool isLoggingEnabled)
      : _consentManager(consentManager),
        _analyticsService(analyticsService),
        _logger(Logging::Logger::GetLogger<ConsentAnalytics>(isLoggingEnabled)) {}

  void OnConsentStatusChanged(ConsentStatus status) {
    Analytics::AnalyticsEventData event("ADSCONSENT_POPUP_RESULT");
    // The status travels as its text, so renaming a value of the enum changes what the reports
    // show.
    event.AddParameter("result", Engine::ToString(status));
    // The event is moved away here and must not be used afterwards.
    _analyticsService.TrackEvent(std::move(event), Analytics::ConsumerType::Amplitude);
  }

  void Dispose() override {
    if (!std::exchange(_isInitialized, false)) return;
    _consentManager.OnConsentStatusChanged.Unsubscribe(this);
    _logger.LogInfo("ConsentAnalytics disposed");
  }

 private:
  ConsentManager& _consentManager;
  Analytics::AnalyticsService& _analyticsService;
  Logging::Logger _logger;
  bool _isInitialized = false;
};

namespace ConsentAnalyticsFactory {
inline std::shared_ptr<ConsentAnalytics> Create(ConsentManager& consentManager,
                                                Analytics::AnalyticsService& analyticsService, bool isLoggingEnabled) {
  return std::make_shared<ConsentAnalytics>(consentManager, analyticsService, isLoggingEnabled);
}
}  // namespace ConsentAnalyticsFactory

}  // namespace Quillfen::Consent
