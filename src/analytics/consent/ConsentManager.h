/*
 * Declares the consent states, the settings behind them and the manager that answers with a state.
 * A caller gets a shared manager from the factory, awaits one of its two tasks for a status, and
 * can also follow changes through the event. The private handlers take an optional platform error,
 * so one signature serves both success and failure.
 */
#pragma once

#include "analytics/PackageSettings.h"
#include "engine/async/Task.h"
#include "engine/core/Event.h"
#include "framework/logging/Logger.h"
#include "platform/Consent.h"

namespace Quillfen::Consent {

enum class ConsentStatus { Unknown, NotRequired, Required, Obtained, Error, NotAvailable };

struct ConsentConfiguration : Analytics::PackageConfiguration {
  void Describe(Engine::Fields& fields);

  const std::vector<std::string>& TestDeviceHashedIds() const { return testDeviceHashedIds; }
  int DebugRegion() const { return debugRegion; }
  bool TagForUnderAgeOfConsent() const { return tagForUnderAgeOfConsent; }
  // Stands in for the inherited answer and is fixed, so no setting can turn logging on for code
  // that asks through this type.
  bool IsLoggingEnabled() const { return false; }

  std::vector<std::string> testDeviceHashedIds;
  int debugRegion = 0;
  bool tagForUnderAgeOfConsent = false;
};

struct ConsentSettings final : Analytics::PackageSettings<ConsentConfiguration> {};

/// Asks the player for privacy consent where it is required. The game registers it, but does not start it.
class ConsentManager final {
 public:
  Engine::Event<ConsentStatus> OnConsentStatusChanged;

  explicit ConsentManager(ConsentConfiguration configuration);

  static ConsentStatus MapGoogleConsentStatus(int status);

  /// `Unknown` until an update has succeeded.
  ConsentStatus Status() const;
  bool CanRequestAds() const;

  /// Shows the consent form if that is needed.
  Engine::Task<ConsentStatus> UpdateConsentInformationAsync();
  Engine::Task<ConsentStatus> ShowPrivacyOptionsAsync();
  void ResetConsentInformation();

 private:
  using Failure = std::optional<Platform::FormError>;

  void OnUpdated(const Failure& error);
  void OnFormLoaded(const Platform::ConsentForm& form, const Failure& error);
  void OnFormDismissed(const Failure& error);
  bool Report(const Failure& error, std::string_view format) const;
  // Takes the source to complete as an argument, so it is the caller that picks which waiting task
  // gets the answer.
  void CompleteConsentProcess(const Engine::CompletionSource<ConsentStatus>& result);

  // The handlers return nothing, so a status can reach an awaiting caller only through a source
  // such as this.
  Engine::CompletionSource<ConsentStatus> _consentTaskCompletionSource;
  bool _isInitialized = false;
  Logging::Logger _logger;
  ConsentConfiguration _configuration;
};

namespace ConsentManagerFactory {
inline std::shared_ptr<ConsentManager> Create(ConsentConfiguration configuration) {
  return std::make_shared<ConsentManager>(std::move(configuration));
}
}  // namespace ConsentManagerFactory

}  // namespace Quillfen::Consent
