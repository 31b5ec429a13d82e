/*
 * Loads the dialog screen, runs one conversation on it and then hands control on. OnEnter prepares
 * the screen and subscribes to its end, Run starts the talk, and OnDialogFinished leaves the
 * state.
 */
#include "dialogs/screen/DialogScreenState.h"

#include "dialogs/screen/DialogScreenUI.h"

namespace Feature::Dialogs {

Engine::Task<> DialogScreenState::OnEnter(std::shared_ptr<DialogScreenPayload> payload,
                                          Engine::CancellationToken token) {
  // Stored first, because PrepareMenuScreen reads the character's portraits from it.
  _payload = std::move(payload);
  co_await PrepareMenuScreen(token);
  _dialogScreen->OnDialogFinished.Subscribe(this, &DialogScreenState::OnDialogFinished);
}

Engine::Task<> DialogScreenState::PrepareMenuScreen(Engine::CancellationToken token) {
  co_await LoadScreen(ScreenTemplateKey, token);
  const LoadedPortraits portraits =
      co_await DialogCharacterSpritesExtensions::Load(_payload->Character.Portraits, _assetProvider, token);
  _dialogScreen = InstantiateScreen<DialogScreenUI>();
  // Gives the screen its services and portraits, which it needs before Run.
  _dialogScreen->Init(_abstractContext, portraits);
}

void DialogScreenState::Run() {
  _dialogScreen->Run(_payload->Character, _payload->Conversation, _payload->ConversationContext);
}

void DialogScreenState::OnDialogFinished() {
  // Unsubscribing before moving on means this state reacts to the end of the talk once.
  _dialogScreen->OnDialogFinished.Unsubscribe(this);
  if (_payload->CompletionHandler) {
    _payload->CompletionHandler->OnDialogFinished();
  } else {
    _stateHandler.MoveToMainMenu();
  }
}

}  // namespace Feature::Dialogs
