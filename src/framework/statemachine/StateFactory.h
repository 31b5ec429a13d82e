#pragma once

#include <functional>
#include <memory>

#include "framework/statemachine/StateBase.h"

namespace Quillfen::RuntimeStateMachine::API::Factory {

/// Makes a fresh state for every entry.
class BaseStateFactory {
 public:
  virtual ~BaseStateFactory() = default;
  virtual std::shared_ptr<States::StateBase<>> Create() = 0;
};

class DelegateStateFactory final : public BaseStateFactory {
 public:
  explicit DelegateStateFactory(std::function<std::shared_ptr<States::StateBase<>>()> createState)
      : _createState(std::move(createState)) {}

  std::shared_ptr<States::StateBase<>> Create() override { return _createState(); }

 private:
  std::function<std::shared_ptr<States::StateBase<>>()> _createState;
};

/// A factory that constructs a `T` from copies of the arguments; wrap one in `std::ref` to pass it by reference.
template <typename T, typename... Args>
std::shared_ptr<BaseStateFactory> FactoryOf(Args... args) {
  return std::make_shared<DelegateStateFactory>([=] { return std::make_shared<T>(args...); });
}

}  // namespace Quillfen::RuntimeStateMachine::API::Factory
