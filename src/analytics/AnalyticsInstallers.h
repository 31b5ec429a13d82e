/*
 * Declares the installers that put the analytics services into a service locator context. Each one
 * describes its fields, which are filled from asset data, and then overrides the immediate or the
 * deferred compose step to register its services. They come in two kinds: those with only a
 * logging switch share a base, and those with a configuration hold a shared settings asset. One
 * installer has no fields of its own.
 */
#pragma once

#include <memory>

#include "analytics/consent/ConsentManager.h"
#include "analytics/pipeline/AnalyticsService.h"
#include "analytics/proxies/AdjustConfiguration.h"
#include "analytics/proxies/AmplitudeProxy.h"
#include "analytics/sessions/SessionTracker.h"
#include "analytics/userproperties/UserPropertiesStorageHandler.h"
#include "framework/registry/ScriptableContextProcessor.h"

namespace Quillfen::Analytics {

/// The base of the installers whose only setting is whether their service logs.
struct LoggingInstaller : LocatorContext::ScriptableContextProcessor {
  // Not marked as required, unlike the settings of the other installers. The string is the key in
  // the data, so renaming it breaks existing assets.
  void Describe(Engine::Fields& fields) override { fields("isLoggingEnabled", isLoggingEnabled); }

  // Logging stays off unless the data turns it on.
  bool isLoggingEnabled = false;
};

// Registers the `FlowTracker` as a finished object, since it depends on no other service.
struct ApplicationFlowTrackerContextProcessorScriptable final : LoggingInstaller {
  void ComposeImmediateSystems(LocatorContext::ServiceLocatorContext& context) override;
};

/// Registers the `AnalyticsService`.
struct AnalyticsCoreContextProcessorScriptable final : LocatorContext::ScriptableContextProcessor {
  void Describe(Engine::Fields& fields) override;

  void ComposeDeferredSystems(LocatorContext::ServiceLocatorContext& context) override;

  // Shared with whatever else uses the same asset. Composing reads through it without a null
  // check.
  std::shared_ptr<AnalyticsSettings> settings;
};

/// Registers the `UserPropertiesStorageHandler` and the `UserPropertiesService`.
struct UserPropertiesCoreContextProcessorScriptable final : LocatorContext::ScriptableContextProcessor {
  void Describe(Engine::Fields& fields) override;

  void ComposeDeferredSystems(LocatorContext::ServiceLocatorContext& context) override;

  // One configuration feeds both services.
  std::shared_ptr<UserProperties::UserPropertiesSettings> settings;
};

// Registers the `SessionTracker`, which the two session installers below require.
struct SessionTrackerContextProcessorScriptable final : LocatorContext::ScriptableContextProcessor {
  void Describe(Engine::Fields& fields) override { fields("settings", settings).Required(); }
  void ComposeDeferredSystems(LocatorContext::ServiceLocatorContext& context) override;

  std::shared_ptr<Sessions::SessionTrackerSettings> settings;
};

// Registers the `SessionAnalytics`, which links the session tracker to the analytics service.
struct SessionAnalyticsContextProcessorScriptable final : LoggingInstaller {
  void ComposeDeferredSystems(LocatorContext::ServiceLocatorContext& context) override;
};

// Registers the `AdjustProxy`, built from its configuration and the installation token provider.
struct AdjustAnalyticsProxyContextProcessorScriptable final : LocatorContext::ScriptableContextProcessor {
  void Describe(Engine::Fields& fields) override { fields("settings", settings).Required(); }
  void ComposeDeferredSystems(LocatorContext::ServiceLocatorContext& context) override;

  std::shared_ptr<AdjustSettings> settings;
};

// Registers the `AmplitudeProxy`, which needs the flow tracker as well as the token provider.
struct AmplitudeAnalyticsProxyContextProcessorScriptable final : LocatorContext::ScriptableContextProcessor {
  void Describe(Engine::Fields& fields) override { fields("settings", settings).Required(); }
  void ComposeDeferredSystems(LocatorContext::ServiceLocatorContext& context) override;

  std::shared_ptr<AmplitudeSettings> settings;
};

// Registers the `CommonAnalytics`. The Adjust proxy must be registered too, even though this
// installer holds no settings for it.
struct CommonAnalyticsContextProcessorScriptable final : LoggingInstaller {
  void ComposeDeferredSystems(LocatorContext::ServiceLocatorContext& context) override;
};

// Registers the `ConsentAnalytics`, which needs the consent manager and the analytics service.
struct ConsentAnalyticsContextProcessorScriptable final : LoggingInstaller {
  void ComposeDeferredSystems(LocatorContext::ServiceLocatorContext& context) override;
};

// Registers the `CommonUserPropertiesTracker`, which needs both user properties services, the
// token provider and the Adjust proxy.
struct CommonUserPropertiesContextProcessorScriptable final : LoggingInstaller {
  void ComposeDeferredSystems(LocatorContext::ServiceLocatorContext& context) override;
};

// Registers the `SessionUserPropertiesTracker`, which needs the session tracker, both user
// properties services and the analytics service.
struct SessionUserPropertiesTrackerContextProcessorScriptable final : LoggingInstaller {
  void ComposeDeferredSystems(LocatorContext::ServiceLocatorContext& context) override;
};

// Registers the `ConsentManager` in the immediate step, straight from its configuration.
struct ConsentContextProcessorScriptable final : LocatorContext::ScriptableContextProcessor {
  void Describe(Engine::Fields& fields) override { fields("consentSettings", consentSettings).Required(); }
  void ComposeImmediateSystems(LocatorContext::ServiceLocatorContext& context) override;

  // Described under its own key, "consentSettings", where the other installers use "settings".
  std::shared_ptr<Consent::ConsentSettings> consentSettings;
};

// Registers the `AmplitudeUserPropertiesProxy` in the immediate step, with no settings at all.
struct AmplitudeUserPropertiesContextProcessorScriptable final : LocatorContext::ScriptableContextProcessor {
  void ComposeImmediateSystems(LocatorContext::ServiceLocatorContext& context) override;
};

}  // namespace Quillfen::Analytics
