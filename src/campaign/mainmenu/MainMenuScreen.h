/*
 * Declares the main menu's view, which reports clicks through public events and leaves navigation
 * to its subscriber. A caller loads the optional assets, creates the screen, subscribes, and calls
 * Init to fill it.
 */
#pragma once

#include "engine/ui/Button.h"
#include "framework/ui/UIAttentionMarks.h"
#include "workshop/menucommon/CharacterPreview.h"
#include "workshop/menucommon/CurrencyIndicators.h"

namespace Feature::MainMenu {

class MainMenuScreen final : public Engine::Component {
 public:
  Engine::Event<> OnPlayButtonClicked;
  Engine::Event<> OnInventoryButtonClicked;
  Engine::Event<> OnRobotBrainButtonClicked;
  Engine::Event<> OnSettingsButtonClicked;

  // Loads for the human's and the robot's previews; needs no instance, so it can run before the
  // screen is instantiated.
  static Engine::Task<> LoadOptionalAssets(AbstractContext& context, IAssetProvider& assetProvider,
                                           const Engine::CancellationToken& token);
  /// The figures and the marks show the inventory as it is now, and do not follow it.
  void Init(AbstractContext& context, IAssetProvider& assetProvider);

  void Describe(Engine::Fields& fields) override;

 private:
  void OnCreate() override;

  // These references are all Required in Describe, so the code uses them without null checks.
  Engine::Ref<MenuCommon::CharacterPreview> _humanCharacterPreview;
  Engine::Ref<MenuCommon::CharacterPreview> _robotCharacterPreview;
  Engine::Ref<Engine::Button> _inventoryButton;
  Engine::Ref<Common::UI::UIAttentionMarks> _inventoryButtonMarks;
  Engine::Ref<Engine::Button> _robotBrainButton;
  Engine::Ref<Common::UI::UIAttentionMarks> _robotBrainButtonMarks;
  Engine::Ref<Engine::Button> _playButton;
  Engine::Ref<Engine::Button> _settingsButton;
  Engine::Ref<MenuCommon::MoneyIndicator> _moneyIndicator;
};

}  // namespace Feature::MainMenu
