/*
 * On start, fills a service registry, puts the splash screen into its tracker and starts a root
 * controller built on that registry. On destruction, disposes the controller first, because it
 * works with services from the registry. Both objects have a second owner in a system of the
 * running scene, so disposing them does not yet free them.
 */
#include "shell/entry/ApplicationEntryPoint.h"

#include "engine/assets/Fields.h"
#include "engine/core/Log.h"
#include "engine/scene/Runtime.h"
#include "framework/tracking/MonoTracker.h"
#include "shell/entry/RootContext.h"
#include "shell/navigation/MainCanvas.h"

namespace Feature::Implementations::Main {
namespace {

/// Keeps the services and the controller in memory until the whole scene has ended, since any component may hold a
/// plain reference to them.
struct ApplicationMemory final : Engine::System {
  std::shared_ptr<void> services;
  std::shared_ptr<void> controller;
};

}  // namespace

void ApplicationEntryPoint::Describe(Engine::Fields& fields) {
  fields("scriptableContextProcessors", scriptableContextProcessors);
  fields("_splashScreen", _splashScreen).Required();
  // An empty list passes; one null entry among the installers fails.
  fields.Check(std::ranges::count(scriptableContextProcessors, nullptr) == 0, "an installer is missing");
}

void ApplicationEntryPoint::OnStart() {
  Quillfen::Logging::LoggerManager::ResetStaticState();
  auto& memory = Engine::Runtime::Get<ApplicationMemory>();
  memory.services = _serviceLocatorContext = std::make_shared<ServiceLocatorContext>();
  Compose(*_serviceLocatorContext);
  // The controller's scene preparation looks the splash screen up in this tracker to remove it, so
  // it must be tracked before Init.
  _serviceLocatorContext->Require<MonoTracker>().Track(_splashScreen);

  memory.controller = _rootGameController = std::make_shared<RootGameController>(*_serviceLocatorContext);
  _rootGameController->Init();
}

void ApplicationEntryPoint::OnDestroy() {
  // Either pointer is null if OnStart never got that far.
  if (_rootGameController) _rootGameController->Dispose();
  if (_serviceLocatorContext) _serviceLocatorContext->Dispose();
}

void ApplicationEntryPoint::ValidateRootContext() const {
  ServiceLocatorContext context;
  Compose(context);
  Engine::Log::Message("Context is valid!");
}

void ApplicationEntryPoint::Compose(ServiceLocatorContext& context) const {
  RootContext::PrepareApplicationContext(context, scriptableContextProcessors);
  context.CompleteComposition();
}

}  // namespace Feature::Implementations::Main
