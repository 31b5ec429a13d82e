#pragma once

#include <typeindex>

#include "engine/async/Task.h"

namespace Quillfen::RuntimeStateMachine {
namespace Data {

struct HookEnterPayload {
  std::type_index TargetType;
};

struct HookExitPayload {
  std::type_index CurrentType;
  std::type_index TargetType;
};

}  // namespace Data

namespace API {

/// Awaited around every exit and entry of the machine that it is attached to.
class IStateMachineHook : public Engine::Object {
 public:
  virtual Engine::Task<> OnBeforeEnter(Data::HookEnterPayload payload, Engine::CancellationToken cancellationToken) = 0;
  virtual Engine::Task<> OnAfterEnter(Data::HookEnterPayload payload, Engine::CancellationToken cancellationToken) = 0;
  virtual Engine::Task<> OnBeforeExit(Data::HookExitPayload payload, Engine::CancellationToken cancellationToken) = 0;
  virtual Engine::Task<> OnAfterExit(Data::HookExitPayload payload, Engine::CancellationToken cancellationToken) = 0;
};

}  // namespace API
}  // namespace Quillfen::RuntimeStateMachine
