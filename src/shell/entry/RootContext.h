#pragma once

#include "framework/registry/ScriptableContextProcessor.h"

/// The game's own services, in the order they are registered.
namespace Feature::Implementations::Main::RootContext {

using Quillfen::LocatorContext::ScriptableContextProcessor;
using Quillfen::LocatorContext::ServiceLocatorContext;

/// The installers, then the two lists below. Composes nothing.
void PrepareApplicationContext(ServiceLocatorContext& applicationContext,
                               std::span<const std::shared_ptr<ScriptableContextProcessor>> processors);
void PrepareZeroDependentElements(ServiceLocatorContext& applicationContext);
void PrepareDependentElements(ServiceLocatorContext& applicationContext);

}  // namespace Feature::Implementations::Main::RootContext
