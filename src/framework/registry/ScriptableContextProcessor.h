#pragma once

#include <memory>
#include <span>

#include "engine/assets/Asset.h"
#include "framework/registry/ServiceLocatorContext.h"

namespace Quillfen::LocatorContext {

/// The base of the installer assets, each of which registers one package's services.
class ScriptableContextProcessor : public Engine::Asset {
 public:
  virtual void ComposeImmediateSystems(ServiceLocatorContext& /*context*/) {}
  virtual void ComposeDeferredSystems(ServiceLocatorContext& /*context*/) {}

  void PrefillContext(ServiceLocatorContext& context) {
    ComposeImmediateSystems(context);
    ComposeDeferredSystems(context);
  }
};

namespace ContextArbiter {
inline void PrefillContext(ServiceLocatorContext& context,
                           std::span<const std::shared_ptr<ScriptableContextProcessor>> processors) {
  for (const auto& processor : processors) processor->PrefillContext(context);
}
}  // namespace ContextArbiter

}  // namespace Quillfen::LocatorContext
