#pragma once

#include <typeindex>

#include "framework/statemachine/StateMachine.h"
#include "shell/navigation/IRootStateHandler.h"
#include "shell/navigation/RootStateMachineTrigger.h"

/// The screens of the game, and which leads to which.
namespace Feature::Implementations::Main::RootStates {

using Trigger = Feature::Main::Data::RootStateMachineTrigger;
using Machine = Quillfen::RuntimeStateMachine::API::StateMachine<Trigger>;

void Configure(Machine& machine, AbstractContext& context, Feature::Main::API::IRootStateHandler& stateHandler);
/// Whether the trigger leads to that state class.
bool IsTargetOf(Trigger trigger, std::type_index state);

}  // namespace Feature::Implementations::Main::RootStates
