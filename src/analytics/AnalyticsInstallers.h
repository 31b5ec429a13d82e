#pragma once

#include <memory>

#include "analytics/pipeline/AnalyticsService.h"
#include "analytics/userproperties/UserPropertiesStorageHandler.h"
#include "framework/registry/ScriptableContextProcessor.h"

namespace Quillfen::Analytics {

/// Registers the `FlowTracker`.
struct ApplicationFlowTrackerContextProcessorScriptable final : LocatorContext::ScriptableContextProcessor {
  void Describe(Engine::Fields& fields) override;

  void ComposeImmediateSystems(LocatorContext::ServiceLocatorContext& context) override;

  bool isLoggingEnabled = false;
};

/// Registers the `AnalyticsService`.
struct AnalyticsCoreContextProcessorScriptable final : LocatorContext::ScriptableContextProcessor {
  void Describe(Engine::Fields& fields) override;

  void ComposeDeferredSystems(LocatorContext::ServiceLocatorContext& context) override;

  std::shared_ptr<AnalyticsSettings> settings;
};

/// Registers the `UserPropertiesStorageHandler` and the `UserPropertiesService`.
struct UserPropertiesCoreContextProcessorScriptable final : LocatorContext::ScriptableContextProcessor {
  void Describe(Engine::Fields& fields) override;

  void ComposeDeferredSystems(LocatorContext::ServiceLocatorContext& context) override;

  std::shared_ptr<UserProperties::UserPropertiesSettings> settings;
};

}  // namespace Quillfen::Analytics
