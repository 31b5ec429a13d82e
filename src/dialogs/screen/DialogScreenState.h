/*
 * Declares the screen state that ties a conversation's payload to the screen showing it.
 */
#pragma once

#include "dialogs/screen/DialogScreenPayload.h"
#include "workshop/menucommon/ScreenState.h"

namespace Feature::Dialogs {

class DialogScreenUI;

/// The root state of one conversation.
class DialogScreenState final : public MenuCommon::ScreenState<DialogScreenPayload> {
 public:
  static constexpr Engine::AssetKey<Engine::Template<DialogScreenUI>> ScreenTemplateKey{"DialogScreen"};

  using ScreenState::ScreenState;

  Engine::Task<> OnEnter(std::shared_ptr<DialogScreenPayload> payload, Engine::CancellationToken token) override;
  void Run() override;

 private:
  Engine::Task<> PrepareMenuScreen(Engine::CancellationToken token);
  void OnDialogFinished();

  // Empty until PrepareMenuScreen has instantiated the screen, so Run depends on OnEnter having
  // completed.
  Engine::Ref<DialogScreenUI> _dialogScreen;
  // Kept for the whole talk, since its completion handler is needed at the end.
  std::shared_ptr<DialogScreenPayload> _payload;
};

}  // namespace Feature::Dialogs
