#pragma once

#include <functional>

#include "framework/statemachine/StateBase.h"

namespace Feature::Debug {

struct DebugProxyStatePayload {
  /// The move that was refused.
  std::function<void()> GoNext;
};

/// The root state through which a development build gets from any screen to any other.
class DebugProxyState final : public StateBase<DebugProxyStatePayload> {
 public:
  Engine::Task<> OnEnter(std::shared_ptr<DebugProxyStatePayload> payload, Engine::CancellationToken) override {
    _payload = std::move(payload);
    return {};
  }
  void Run() override { _payload->GoNext(); }
  Engine::Task<> OnExit(Engine::CancellationToken) override { return {}; }

 private:
  std::shared_ptr<DebugProxyStatePayload> _payload;
};

}  // namespace Feature::Debug
