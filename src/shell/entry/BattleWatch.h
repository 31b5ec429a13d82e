/*
 * A state machine hook that acts at one of its four moments, just before a state is entered. The
 * other three are there for the interface and return a default task. The notice's flag thus
 * changes before the new state is entered and is left alone on exit.
 */
#pragma once

#include "engine/core/Ref.h"
#include "framework/statemachine/IStateMachineHook.h"

namespace Feature::SaveFile {
class SaveNotice;
}

namespace Feature::Implementations::Main {

/// Tells the save's notice whether a battle is up.
class BattleWatch final : public Quillfen::RuntimeStateMachine::API::IStateMachineHook {
 public:
  explicit BattleWatch(Engine::Ref<SaveFile::SaveNotice> notice) : _notice(notice) {}

  Engine::Task<> OnBeforeEnter(Quillfen::RuntimeStateMachine::Data::HookEnterPayload payload,
                               Engine::CancellationToken cancellationToken) override;
  Engine::Task<> OnAfterEnter(Quillfen::RuntimeStateMachine::Data::HookEnterPayload,
                              Engine::CancellationToken) override {
    return {};
  }
  Engine::Task<> OnBeforeExit(Quillfen::RuntimeStateMachine::Data::HookExitPayload,
                              Engine::CancellationToken) override {
    return {};
  }
  Engine::Task<> OnAfterExit(Quillfen::RuntimeStateMachine::Data::HookExitPayload, Engine::CancellationToken) override {
    return {};
  }

 private:
  // The notice sits on the main canvas and is not owned here.
  Engine::Ref<SaveFile::SaveNotice> _notice;
};

}  // namespace Feature::Implementations::Main
