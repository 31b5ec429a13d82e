/*
 * Polls the back key once a frame and offers a press to the sorted handlers until one answers
 * true.
 */
#include "framework/backbutton/BackButtonService.h"

#include "engine/async/Waits.h"
#include "engine/input/Input.h"
#include "engine/scene/Scene.h"
#include "framework/backbutton/BackButtonHandlers.h"
#include "framework/backbutton/HierarchicalSorting.h"

namespace Common::BackButton {

void BackButtonService::CheckBackButtonInput() {
  if (!Engine::Input::GetKeyDown(Engine::Key::Escape)) return;
  auto handlers = Engine::Scene::Current().FindAll<BackButtonBase>();
  // Reversed, so children come before their parents and later siblings before earlier ones.
  HierarchicalSorting::SortByHierarchyInPlace(handlers, true);
  for (const auto& handler : handlers) {
    if (handler->OnBackButtonPressed()) return;
  }
}

Engine::Task<> BackButtonService::RunOnUpdate(Engine::CancellationToken cancellationToken) {
  for (;;) {
    // The loop has no other exit, so cancelling the token has to end it here.
    co_await Engine::NextFrame(cancellationToken);
    CheckBackButtonInput();
  }
}

}  // namespace Common::BackButton
