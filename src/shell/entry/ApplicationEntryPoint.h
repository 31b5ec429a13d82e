#pragma once

#include <memory>
#include <vector>

#include "engine/scene/Component.h"
#include "framework/registry/ScriptableContextProcessor.h"
#include "shell/entry/RootGameController.h"

namespace Feature::UI {
class SplashScreen;
}

namespace Feature::Implementations::Main {

/// Where the engine starts the game: composes the services and hands them to the root controller.
class ApplicationEntryPoint final : public Engine::Component {
 public:
  // Both are null until the first frame.
  AbstractContext* Context() const { return _serviceLocatorContext.get(); }
  RootGameController* Controller() const { return _rootGameController.get(); }

  /// Composes a second registry and throws it away, to show that every service can be built.
  void ValidateRootContext() const;

 private:
  using ServiceLocatorContext = Quillfen::LocatorContext::ServiceLocatorContext;

  void Describe(Engine::Fields& fields) override;
  void OnStart() override;
  void OnDestroy() override;
  void Compose(ServiceLocatorContext& context) const;

  std::vector<std::shared_ptr<Quillfen::LocatorContext::ScriptableContextProcessor>> scriptableContextProcessors;
  Engine::Ref<UI::SplashScreen> _splashScreen;
  std::shared_ptr<RootGameController> _rootGameController;
  std::shared_ptr<ServiceLocatorContext> _serviceLocatorContext;
};

}  // namespace Feature::Implementations::Main
