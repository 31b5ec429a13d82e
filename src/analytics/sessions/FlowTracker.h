#pragma once

#include <array>
#include <functional>
#include <memory>
#include <vector>

#include "engine/async/Task.h"
#include "engine/scene/Component.h"
#include "framework/assets/Disposables.h"
#include "framework/logging/Logger.h"

namespace Quillfen::ApplicationFlow {

enum class ImportanceLevel { High, Normal, Low };

/// Implemented by an `Engine::Object`. A call may come while an earlier one is still under way.
class IPauseSubscription {
 public:
  virtual ~IPauseSubscription() = default;
  virtual Engine::Task<> HandlePauseAsync(bool isPaused) = 0;
};

/// Implemented by an `Engine::Object`. A call may come while an earlier one is still under way.
class IFocusSubscription {
 public:
  virtual ~IFocusSubscription() = default;
  virtual Engine::Task<> HandleFocusAsync(bool hasFocus) = 0;
};

/// The flow tracker's ear in the scene.
class FlowTrackerComponent final : public Engine::Component {
 public:
  std::function<void(bool)> FocusChangedAction;
  std::function<void(bool)> PauseChangedAction;

 private:
  void OnApplicationFocus(bool hasFocus) override;
  void OnApplicationPause(bool isPaused) override;
  void OnDestroy() override;
};

/// Tells its subscribers when the application pauses or loses focus. The most important are started first, but nobody
/// waits for anybody else.
class FlowTracker final : public Engine::Object, public Common::IDisposable {
 public:
  explicit FlowTracker(bool isLoggingEnabled) : _logger(Logging::Logger::GetLogger<FlowTracker>(isLoggingEnabled)) {}

  void Initialize();
  /// For good: it hears the application no more, and takes no further subscriptions.
  void Dispose() override;

  // Disposing the handle unsubscribes; merely dropping it does not.
  std::shared_ptr<Common::IDisposable> SubscribePause(ImportanceLevel level, IPauseSubscription& subscription);
  std::shared_ptr<Common::IDisposable> SubscribeFocus(ImportanceLevel level, IFocusSubscription& subscription);
  void UnsubscribePause(Engine::Ref<IPauseSubscription> subscription);
  void UnsubscribeFocus(Engine::Ref<IFocusSubscription> subscription);

 private:
  static constexpr std::size_t kLevelCount = 3;
  template <typename T>
  using ByImportance = std::array<std::vector<Engine::Ref<T>>, kLevelCount>;

  void ThrowIfDisposed() const;
  Engine::Task<> HandlePauseInterruption(bool isPaused);
  Engine::Task<> HandleFocusInterruption(bool hasFocus);
  template <typename T>
  Engine::Task<> FanOut(const ByImportance<T>* subscriptions, Engine::Task<> (T::*handle)(bool), bool value);

  Logging::Logger _logger;
  Engine::Ref<Engine::SceneObject> _flowTrackerObject;
  ByImportance<IPauseSubscription> _pauseSubscriptions;
  ByImportance<IFocusSubscription> _focusSubscriptions;
  bool _isDisposed = false;
};

namespace FlowTrackerFactory {
inline std::shared_ptr<FlowTracker> Create(bool isLoggingEnabled) {
  return std::make_shared<FlowTracker>(isLoggingEnabled);
}
}  // namespace FlowTrackerFactory

}  // namespace Quillfen::ApplicationFlow
