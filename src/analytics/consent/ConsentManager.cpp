/*
 * Runs the platform's consent flow and reports its outcome as a task and an event. An update leads
 * to the loading of a form, then to its showing and its dismissal, and any step may end the chain
 * early. Each path finishes in CompleteConsentProcess, so a failure still completes the task, with
 * whatever status is known by then. The initialised flag guards the status: until an update
 * succeeds it reads as Unknown.
 */
#include "analytics/consent/ConsentManager.h"

namespace Quillfen::Consent {

using Platform::ConsentForm;
using Platform::ConsentInformation;

void ConsentConfiguration::Describe(Engine::Fields& fields) {
  fields("testDeviceHashedIds", testDeviceHashedIds);
  fields("debugRegion", debugRegion);
  // The base's Describe has to be called by name, or the logging switch would not be read.
  PackageConfiguration::Describe(fields);
  fields("tagForUnderAgeOfConsent", tagForUnderAgeOfConsent);
}

// The logger reads the configuration before it is moved away, so `_logger` must stay declared
// ahead of `_configuration`.
ConsentManager::ConsentManager(ConsentConfiguration configuration)
    : _logger(Logging::Logger::GetLogger<ConsentManager>(configuration.IsLoggingEnabled())),
      _configuration(std::move(configuration)) {}

// The cast relies on the enum having the platform's numbers. Anything outside the known range
// becomes Unknown.
ConsentStatus ConsentManager::MapGoogleConsentStatus(int status) {
  const bool isKnown = status >= ConsentInformation::kNotRequired && status <= ConsentInformation::kObtained;
  return isKnown ? static_cast<ConsentStatus>(status) : ConsentStatus::Unknown;
}

ConsentStatus ConsentManager::Status() const {
  return _isInitialized ? MapGoogleConsentStatus(ConsentInformation::Current().ConsentStatus())
                        : ConsentStatus::Unknown;
}

bool ConsentManager::CanRequestAds() const { return _isInitialized && ConsentInformation::Current().CanRequestAds(); }

Engine::Task<ConsentStatus> ConsentManager::UpdateConsentInformationAsync() {
  _consentTaskCompletionSource = {};
  // Taken before the request starts, so the caller's task is the one completed even if the
  // callback comes at once.
  const Engine::Task<ConsentStatus> result = _consentTaskCompletionSource.GetTask();
  Platform::ConsentRequestParameters parameters{_configuration.TagForUnderAgeOfConsent()};
  // Without test devices the debug region is not passed on at all.
  if (!_configuration.TestDeviceHashedIds().empty()) {
    parameters.ConsentDebugSettings = {_configuration.DebugRegion(), _configuration.TestDeviceHashedIds()};
  }
  _logger.LogInfo("Updating consent information");
  ConsentInformation::Current().Update(std::move(parameters), std::bind_front(&ConsentManager::OnUpdated, this));
  return result;
}

Engine::Task<ConsentStatus> ConsentManager::ShowPrivacyOptionsAsync() {
  const Engine::CompletionSource<ConsentStatus> result;
  const int requirement = ConsentInformation::Current().PrivacyOptionsRequirementStatus();
  // An unknown requirement also shows the form; otherwise the task completes straight away with
  // the current status.
  if (requirement == ConsentInformation::kRequired || requirement == ConsentInformation::kUnknown) {
    _logger.LogInfo("Showing Privacy Options/Consent Form");
    ConsentForm::ShowPrivacyOptionsForm([this, result](const Failure& error) {
      Report(error, "Privacy Form Error: {0}, Error Code: {1}");
      CompleteConsentProcess(result);
    });
  } else {
    CompleteConsentProcess(result);
  }
  return result.GetTask();
}

void ConsentManager::ResetConsentInformation() {
  ConsentInformation::Current().Reset();
  _logger.LogInfo("Consent information has been reset");
  // From here the status is Unknown and ads may not be requested until another update succeeds.
  _isInitialized = false;
}

void ConsentManager::OnUpdated(const Failure& error) {
  if (!Report(error, "Request Error: {0}, Error Code: {1}")) {
    // Must come before the checks below, since Status answers Unknown while the flag is off.
    _isInitialized = true;
    if (ConsentInformation::Current().IsConsentFormAvailable()) {
      return ConsentForm::Load(std::bind_front(&ConsentManager::OnFormLoaded, this));
    }
    if (Status() != ConsentStatus::Obtained && Status() != ConsentStatus::NotRequired) {
      _logger.LogError("Consent Form is not available.");
    }
  }
  CompleteConsentProcess(_consentTaskCompletionSource);
}

void ConsentManager::OnFormLoaded(const ConsentForm& form, const Failure& error) {
  const bool needsForm = Status() == ConsentStatus::Required || Status() == ConsentStatus::Unknown;
  // Report comes first so that a load error is logged even when no form is needed.
  if (Report(error, "Consent Form Load Error: {0}, Error Code: {1}") || !needsForm) {
    return CompleteConsentProcess(_consentTaskCompletionSource);
  }
  _logger.LogInfo("Showing Consent Form");
  form.Show(std::bind_front(&ConsentManager::OnFormDismissed, this));
}

void ConsentManager::OnFormDismissed(const Failure& error) {
  if (!Report(error, "Form Error: {0}, Error Code: {1}")) {
    _logger.LogInfo("Consent form dismissed. Status: {0}, Can request ads: {1}", Status(), CanRequestAds());
  }
  CompleteConsentProcess(_consentTaskCompletionSource);
}

// Returns true when there was an error, which lets callers log and branch in one condition.
bool ConsentManager::Report(const Failure& error, std::string_view format) const {
  if (error) _logger.LogError(format, error->Message, error->ErrorCode);
  return error.has_value();
}

void ConsentManager::CompleteConsentProcess(const Engine::CompletionSource<ConsentStatus>& result) {
  // Read once, so that the subscribers and the awaiting caller get the same value. Subscribers are
  // told first.
  const ConsentStatus status = Status();
  OnConsentStatusChanged.Raise(status);
  result.TrySetResult(status);
}

}  // namespace Quillfen::Consent
