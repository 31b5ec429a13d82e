#pragma once

// The framework's everyday types under short names. Each is only declared here: include its own header to use it.

namespace Common {
class DisposableStack;
class IDisposable;
class MonoTracker;
namespace AssetProvider::API {
class AssetProviderFactory;
class IAssetProvider;
}  // namespace AssetProvider::API
namespace Timer {
class TimerHandler;
}
}  // namespace Common

namespace Quillfen {
namespace LocatorContext {
class AbstractContext;
}
namespace Logging {
class Logger;
}
namespace RuntimeStateMachine::API::States {
template <typename TPayload = void>
class StateBase;
}
}  // namespace Quillfen

namespace Feature {
using Common::DisposableStack;
using Common::IDisposable;
using Common::MonoTracker;
using Common::AssetProvider::API::AssetProviderFactory;
using Common::AssetProvider::API::IAssetProvider;
using Common::Timer::TimerHandler;
using Quillfen::LocatorContext::AbstractContext;
using Quillfen::Logging::Logger;
using Quillfen::RuntimeStateMachine::API::States::StateBase;
}  // namespace Feature
