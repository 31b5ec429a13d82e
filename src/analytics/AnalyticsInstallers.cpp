/*
 * Registers the analytics services in a service locator context. An immediate installer hands over
 * a finished object, while a deferred one hands over a function that asks the context for what the
 * service needs and then calls its factory. The functions capture copies of the configuration or
 * the logging flag, so they do not refer back to the installer. FlowTracker, AnalyticsService and
 * UserPropertiesStorageHandler are what several of the others build on. PersistentStorage and
 * InstallationTokenProvider are required but not registered by these installers, so the context
 * has to get them elsewhere.
 */
#include "analytics/AnalyticsInstallers.h"

#include "analytics/consent/ConsentAnalytics.h"
#include "analytics/proxies/CommonAnalytics.h"
#include "analytics/sessions/SessionAnalytics.h"
#include "analytics/userproperties/CommonUserPropertiesTracker.h"
#include "analytics/userproperties/SessionUserPropertiesTracker.h"
#include "analytics/userproperties/UserPropertiesService.h"
#include "shell/storage/PersistentStorage.h"

namespace Quillfen::Analytics {

using ApplicationFlow::FlowTracker;
using Identity::InstallationTokenProvider;
using LocatorContext::AbstractContext;
using LocatorContext::ServiceLocatorContext;
using Storage::Persistent::API::PersistentStorage;
using namespace Consent;
using namespace Sessions;
using namespace UserProperties;

// Needs no other service, so it can be made on the spot. The analytics service, the user
// properties storage, the session tracker and the Amplitude proxy all require the tracker
// registered here.
void ApplicationFlowTrackerContextProcessorScriptable::ComposeImmediateSystems(ServiceLocatorContext& context) {
  context.Set<FlowTracker>(ApplicationFlow::FlowTrackerFactory::Create(isLoggingEnabled));
}

void AnalyticsCoreContextProcessorScriptable::Describe(Engine::Fields& fields) {
  // The settings are dereferenced without a check when composing, so they have to be present by
  // then.
  fields("settings", settings).Required();
}

void AnalyticsCoreContextProcessorScriptable::ComposeDeferredSystems(ServiceLocatorContext& context) {
  // The configuration is copied into the function while composing; a later change to the settings
  // asset does not reach the service.
  context.Set<AnalyticsService>([configuration = settings->Configuration()](AbstractContext& services) {
    return AnalyticsServiceFactory::Create(services.Require<FlowTracker>(), services.Require<PersistentStorage>(),
                                           configuration);
  });
}

void UserPropertiesCoreContextProcessorScriptable::Describe(Engine::Fields& fields) {
  fields("settings", settings).Required();
}

void UserPropertiesCoreContextProcessorScriptable::ComposeDeferredSystems(ServiceLocatorContext& context) {
  // One copy is read here and captured by both functions below, so the storage handler and the
  // service work from the same values.
  const UserPropertiesConfiguration configuration = settings->Configuration();
  context.Set<UserPropertiesStorageHandler>([configuration](AbstractContext& services) {
    return UserPropertiesStorageHandlerFactory::Create(services.Require<PersistentStorage>(),
                                                       services.Require<FlowTracker>(), configuration);
  });
  // Requires the handler registered just above, which is why one installer provides the two
  // together.
  context.Set<UserPropertiesService>([configuration](AbstractContext& services) {
    return UserPropertiesServiceFactory::Create(services.Require<UserPropertiesStorageHandler>(), configuration);
  });
}

void SessionTrackerContextProcessorScriptable::ComposeDeferredSystems(ServiceLocatorContext& context) {
  // Takes its flow events from the FlowTracker, so the application flow installer has to be part
  // of the same set-up.
  context.Set<SessionTracker>([configuration = settings->Configuration()](AbstractContext& services) {
    return SessionTrackerFactory::Create(services.Require<FlowTracker>(), configuration);
  });
}

void SessionAnalyticsContextProcessorScriptable::ComposeDeferredSystems(ServiceLocatorContext& context) {
  // Joins two services of other installers: the session tracker as the source and the analytics
  // service as the outlet. Only the logging flag is its own.
  context.Set<SessionAnalytics>([logs = isLoggingEnabled](AbstractContext& services) {
    return SessionAnalyticsFactory::Create(services.Require<SessionTracker>(), services.Require<AnalyticsService>(),
                                           logs);
  });
}

void AdjustAnalyticsProxyContextProcessorScriptable::ComposeDeferredSystems(ServiceLocatorContext& context) {
  // CommonAnalytics and CommonUserPropertiesTracker both require this proxy, so leaving this
  // installer out affects them too.
  context.Set<AdjustProxy>([configuration = settings->Configuration()](AbstractContext& services) {
    return AdjustProxyFactory::Create(configuration, services.Require<InstallationTokenProvider>());
  });
}

void AmplitudeAnalyticsProxyContextProcessorScriptable::ComposeDeferredSystems(ServiceLocatorContext& context) {
  // Unlike the Adjust proxy, this one also requires the FlowTracker.
  context.Set<AmplitudeProxy>([configuration = settings->Configuration()](AbstractContext& services) {
    return AmplitudeProxyFactory::Create(configuration, services.Require<InstallationTokenProvider>(),
                                         services.Require<FlowTracker>());
  });
}

void CommonAnalyticsContextProcessorScriptable::ComposeDeferredSystems(ServiceLocatorContext& context) {
  // Requires the Adjust proxy beside the analytics service, and persistent storage as well.
  context.Set<CommonAnalytics>([logs = isLoggingEnabled](AbstractContext& services) {
    return CommonAnalyticsFactory::Create(services.Require<AnalyticsService>(), services.Require<AdjustProxy>(),
                                          services.Require<PersistentStorage>(), logs);
  });
}

void ConsentAnalyticsContextProcessorScriptable::ComposeDeferredSystems(ServiceLocatorContext& context) {
  // The ConsentManager it requires is registered as a finished object by the consent installer
  // below.
  context.Set<ConsentAnalytics>([logs = isLoggingEnabled](AbstractContext& services) {
    return ConsentAnalyticsFactory::Create(services.Require<ConsentManager>(), services.Require<AnalyticsService>(),
                                           logs);
  });
}

void CommonUserPropertiesContextProcessorScriptable::ComposeDeferredSystems(ServiceLocatorContext& context) {
  // Both user properties services are required here: the one that takes the properties and the
  // handler that stores them.
  context.Set<CommonUserPropertiesTracker>([logs = isLoggingEnabled](AbstractContext& services) {
    return CommonUserPropertiesTrackerFactory::Create(
        services.Require<UserPropertiesService>(), services.Require<UserPropertiesStorageHandler>(),
        services.Require<InstallationTokenProvider>(), services.Require<AdjustProxy>(), logs);
  });
}

void SessionUserPropertiesTrackerContextProcessorScriptable::ComposeDeferredSystems(ServiceLocatorContext& context) {
  // Depends on three other installers: the session tracker's, the analytics core's and the user
  // properties core's, the last of which supplies two of the four services.
  context.Set<SessionUserPropertiesTracker>([logs = isLoggingEnabled](AbstractContext& services) {
    return SessionUserPropertiesTrackerFactory::Create(
        services.Require<SessionTracker>(), services.Require<UserPropertiesService>(),
        services.Require<UserPropertiesStorageHandler>(), services.Require<AnalyticsService>(), logs);
  });
}

// The manager takes nothing but its configuration, so it is built at once and the settings are
// read now.
void ConsentContextProcessorScriptable::ComposeImmediateSystems(ServiceLocatorContext& context) {
  context.Set<ConsentManager>(ConsentManagerFactory::Create(consentSettings->Configuration()));
}

// There is nothing to configure or to require, so this installer describes no fields.
void AmplitudeUserPropertiesContextProcessorScriptable::ComposeImmediateSystems(ServiceLocatorContext& context) {
  context.Set<AmplitudeUserPropertiesProxy>(AmplitudeUserPropertiesProxyFactory::Create());
}

}  // namespace Quillfen::Analytics
