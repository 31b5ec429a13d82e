/*
 * Models a consent flow that completes synchronously. Update moves the status from unknown to
 * required or not required, as `region` says, and showing a form moves it on to obtained.
 * ConsentForm keeps no state of its own and works on the shared ConsentInformation. Callbacks run
 * before the call that took them returns.
 */
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/scene/Runtime.h"

namespace Platform {

struct FormError {
  std::string Message;
  int ErrorCode = 0;
};

using ConsentCallback = std::function<void(const std::optional<FormError>&)>;

struct ConsentRequestParameters {
  struct DebugSettings {
    int DebugRegion = 0;
    std::vector<std::string> TestDeviceHashedIds;
  };

  bool TagForUnderAgeOfConsent = false;
  std::optional<DebugSettings> ConsentDebugSettings;
};

/// Stands in for the consent service, and answers at once. Nothing is collected on the desktop, so no consent is
/// required and there is no form; a test may set `region` up otherwise.
class ConsentInformation final : public Engine::System {
 public:
  static constexpr int kUnknown = 0;
  static constexpr int kNotRequired = 1;
  static constexpr int kRequired = 2;
  static constexpr int kObtained = 3;

  static ConsentInformation& Current() { return Engine::Runtime::Get<ConsentInformation>(); }

  void Update(ConsentRequestParameters parameters, const ConsentCallback& callback) {
    lastRequest = std::move(parameters);
    // Only an unknown status is decided here, so a repeated update does not take back consent
    // already obtained, and a failed one leaves the status alone. With requiresConsent set, it
    // goes from 0 to 2.
    if (!region.failure && _status == kUnknown) _status = region.requiresConsent ? kRequired : kNotRequired;
    callback(region.failure);
  }

  int ConsentStatus() const { return _status; }
  // Once consent is obtained the privacy options still count as required; other statuses pass
  // through unchanged.
  int PrivacyOptionsRequirementStatus() const { return _status == kObtained ? kRequired : _status; }
  bool CanRequestAds() const { return _status == kNotRequired || _status == kObtained; }
  bool IsConsentFormAvailable() const { return region.requiresConsent; }
  // The next update without a failure decides the status afresh from `region`.
  void Reset() { _status = kUnknown; }

  // Set this before Update: a later change to requiresConsent affects whether a form is available,
  // but not a status already decided.
  struct {
    bool requiresConsent = false;
    std::optional<FormError> failure;
  } region;
  ConsentRequestParameters lastRequest;

 private:
  // Lets Show write the private status.
  friend class ConsentForm;

  int _status = kUnknown;
};

/// A form that is accepted as soon as it is shown.
class ConsentForm {
 public:
  static void Load(const std::function<void(const ConsentForm&, const std::optional<FormError>&)>& callback) {
    // The form is a temporary that lives just for this call, so the callback must not keep a
    // reference to it.
    callback({}, Unavailability());
  }
  static void ShowPrivacyOptionsForm(const ConsentCallback& callback) { ConsentForm().Show(callback); }

  void Show(const ConsentCallback& callback) const {
    // The status changes before the callback runs, so the callback already sees CanRequestAds
    // answer true. Without a form the status stays as it was and the callback gets the error.
    if (!Unavailability()) ConsentInformation::Current()._status = ConsentInformation::kObtained;
    callback(Unavailability());
  }

 private:
  static std::optional<FormError> Unavailability() {
    if (ConsentInformation::Current().IsConsentFormAvailable()) return std::nullopt;
    return FormError{"There is no form to show.", 1};
  }
};

}  // namespace Platform
