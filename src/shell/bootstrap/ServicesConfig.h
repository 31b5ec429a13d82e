/*
 * Gathers what the bootstrap needs for its project services: templates that it instantiates for
 * music and feedback, and shared configurations that it passes to the inventory, dialog and chat
 * services.
 */
#pragma once

#include "dialogs/chat/ChatGPTService.h"
#include "dialogs/model/DialogConfig.h"
#include "engine/assets/Template.h"
#include "shell/music/CrossfadeMusicManager.h"
#include "shell/music/FeedbackListener.h"
#include "workshop/inventory/InventoryConfig.h"

namespace Feature::Bootstrap {

/// The global objects and the configuration that the bootstrap hands to the services.
struct ServicesConfig final : Engine::Asset {
  void Describe(Engine::Fields& fields) override;

  Engine::Template<Feature::MusicManager::CrossfadeMusicManager> MusicManager;
  Engine::Template<Feature::MusicManager::FeedbackListener> FeedbackListener;
  std::shared_ptr<Inventory::InventoryConfig> InventoryConfig;
  // Required even when the language service is not a `ChatGPTService`, although only that class is
  // given it.
  std::shared_ptr<Dialogs::ChatGPTConfig> ChatGptConfig;
  std::shared_ptr<Dialogs::DialogFeatureConfigScriptable> DialogFeatureConfig;
};

}  // namespace Feature::Bootstrap
