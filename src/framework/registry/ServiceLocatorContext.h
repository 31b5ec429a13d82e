#pragma once

#include <functional>
#include <memory>
#include <type_traits>
#include <vector>

#include "framework/assets/Disposables.h"
#include "framework/logging/Logger.h"
#include "framework/registry/AbstractContext.h"

namespace Quillfen::LocatorContext {

/// Maps each service type to one object. A lookup is two array reads: no hashing and no allocation.
class ServiceLocatorContext final : public AbstractContext, public Common::IDisposable {
 public:
  ServiceLocatorContext() = default;
  /// Frees the services, the last registered or built first.
  ~ServiceLocatorContext() override;

  template <typename T>
  void Set(std::type_identity_t<std::shared_ptr<T>> instance) {
    Set(ContextData::Id<T>(), {.Instance = std::move(instance)});
  }

  /// The factory takes the registry and answers a shared pointer. It runs once: at composition, or when an earlier
  /// factory asks for its service.
  template <typename T, std::invocable<AbstractContext&> Factory>
  void Set(Factory factoryMethod) {
    const std::uint16_t index = ContextData::Id<T>();
    Set(index, {.FactoryMethod = [factoryMethod = std::move(factoryMethod), index](AbstractContext& context) {
          return ServiceInstance{std::shared_ptr<T>(factoryMethod(context)), index};
        }});
  }

  void CompleteComposition();
  /// Empties the registry. No service is told, and each stays in memory for as long as the registry does.
  void Dispose() override;

 private:
  static constexpr std::size_t InitialDirectSize = 128;
  static constexpr std::size_t InitialDenseSize = 64;

  struct ServiceInstance {
    std::shared_ptr<void> Instance;
    std::uint16_t Index = 0;
  };

  struct ServiceContainer {
    using ServiceFactoryMethod = std::function<ServiceInstance(AbstractContext&)>;

    std::shared_ptr<void> Instance;
    /// Taken out of the slot when it runs.
    ServiceFactoryMethod FactoryMethod;
  };

  void* GetById(std::uint16_t id) override;
  void Set(std::uint16_t index, ServiceContainer container);
  void* Build(std::size_t slot);

  Logging::Logger _logger = Logging::Logger::GetLogger<ServiceLocatorContext>();
  std::uint16_t _currentDenseIndex = 0;
  std::vector<ServiceContainer> _denseArray{InitialDenseSize};
  /// By type id: one more than the place of the type's newest slot, or 0.
  std::vector<std::uint16_t> _directArray = std::vector<std::uint16_t>(InitialDirectSize);
  std::vector<std::shared_ptr<void>> _retired;
  bool _isComposed = false;
};

}  // namespace Quillfen::LocatorContext
