#include "analytics/AnalyticsInstallers.h"

#include "analytics/userproperties/UserPropertiesService.h"
#include "shell/storage/PersistentStorage.h"

namespace Quillfen::Analytics {

using ApplicationFlow::FlowTracker;
using LocatorContext::AbstractContext;
using LocatorContext::ServiceLocatorContext;
using Storage::Persistent::API::PersistentStorage;
using namespace UserProperties;

void ApplicationFlowTrackerContextProcessorScriptable::Describe(Engine::Fields& fields) {
  fields("isLoggingEnabled", isLoggingEnabled);
}

void ApplicationFlowTrackerContextProcessorScriptable::ComposeImmediateSystems(ServiceLocatorContext& context) {
  context.Set<FlowTracker>(ApplicationFlow::FlowTrackerFactory::Create(isLoggingEnabled));
}

void AnalyticsCoreContextProcessorScriptable::Describe(Engine::Fields& fields) {
  fields("settings", settings).Required();
}

void AnalyticsCoreContextProcessorScriptable::ComposeDeferredSystems(ServiceLocatorContext& context) {
  context.Set<AnalyticsService>([configuration = settings->Configuration()](AbstractContext& services) {
    return AnalyticsServiceFactory::Create(services.Require<FlowTracker>(), services.Require<PersistentStorage>(),
                                           configuration);
  });
}

void UserPropertiesCoreContextProcessorScriptable::Describe(Engine::Fields& fields) {
  fields("settings", settings).Required();
}

void UserPropertiesCoreContextProcessorScriptable::ComposeDeferredSystems(ServiceLocatorContext& context) {
  const UserPropertiesConfiguration configuration = settings->Configuration();
  context.Set<UserPropertiesStorageHandler>([configuration](AbstractContext& services) {
    return UserPropertiesStorageHandlerFactory::Create(services.Require<PersistentStorage>(),
                                                       services.Require<FlowTracker>(), configuration);
  });
  context.Set<UserPropertiesService>([configuration](AbstractContext& services) {
    return UserPropertiesServiceFactory::Create(services.Require<UserPropertiesStorageHandler>(), configuration);
  });
}

}  // namespace Quillfen::Analytics
