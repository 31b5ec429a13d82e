/*
 * Declares the component that presents a grant and reports when it is done. Init comes first, as
 * the gear and blueprint pages need its services; StartAwarding then launches a coroutine that
 * runs through the pages. The coroutine polls a flag that the continue button sets, and a token
 * source lets a later call or the component's destruction stop it.
 */
#pragma once

#include "campaign/rewardsscreen/RewardsScreenPayload.h"
#include "engine/animation/FeedbackPlayer.h"
#include "engine/async/Task.h"
#include "engine/ui/Button.h"
#include "framework/ui/UIStateActivator.h"
#include "workshop/widgets/InventoryContentPreviews.h"

namespace Feature::Inventory {
class InventoryService;
}

namespace Feature::RewardsScreen {

/// Presents a grant page by page: each piece of gear, the coins, the intelligence points, the blueprints.
class RewardsScreenUI final : public Engine::Component {
 public:
  /// When the last page has gone.
  Engine::Event<> OnBackButtonClicked;

  // Fetches the services from the context and keeps plain pointers to them, so they must outlive
  // this component's use of them.
  void Init(AbstractContext& context);
  /// Cancels the pages of an earlier call.
  void StartAwarding(Inventory::InventoryContent rewards, std::vector<CoinOrigin> coinOriginReasons);
  // Only leaves a mark; WaitForContinue picks it up on one of the next frames.
  void OnContinueButtonPressed() { _continuePressed = true; }

  void Describe(Engine::Fields& fields) override;

 private:
  void OnCreate() override;
  void OnDestroy() override;
  Engine::Task<> RunRewardsTask(Inventory::InventoryContent rewards, std::vector<CoinOrigin> coinOriginReasons,
                                Engine::CancellationToken token);
  void PreparePage(std::string_view title, std::string_view layout, Engine::RectTransform& placeholder);
  void ShowItem(const Inventory::InventoryContentItem& item);
  void ShowCoins(int coins, std::span<const CoinOrigin> origins);
  void ShowIntelligencePoints(int points);
  void ShowBlueprints(std::span<const Inventory::InventoryContentBlueprints> blueprints);
  bool IsNew(const Inventory::InventoryContentItem& item) const;
  // The defaults describe a lone preview in the middle of the placeholder.
  template <typename T>
  Engine::Ref<T> ShowResource(const Engine::Template<T>& resource, int amount, Engine::RectTransform& placeholder,
                              int index = 0, int count = 1) const;
  void PlaceInRow(const Engine::Component& preview, const Engine::RectTransform& placeholder, int index,
                  int count) const;
  Engine::Task<> RunSinglePageAnimation(Engine::CancellationToken token);
  Engine::Task<> RunClosingAnimation(Engine::CancellationToken token);
  // Returns once the minimum delay is over and the flag is set, whichever comes later, and clears
  // the flag.
  Engine::Task<> WaitForContinue(Engine::CancellationToken token);

  Engine::Ref<Engine::Button> _continueButton;
  /// A press within it counts, but takes effect only afterwards.
  float _minimumDelay = 0.2f;
  // Seconds for a page to grow in and, at the end, for the content to shrink away.
  float _bounceDuration = 0.35f;
  Engine::Ref<Engine::Transform> _contentRoot;
  std::shared_ptr<Inventory::UI::InventoryContentPreviewConfig> _previewConfig;
  Engine::Ref<Common::UI::UIStateActivator> _stateActivator;
  Engine::Ref<Engine::Text> _pageTitle;
  Engine::Ref<Engine::Text> _itemName;
  Engine::Ref<Engine::Text> _itemDescription;
  Engine::Ref<Engine::RectTransform> _itemIconPlaceholder;
  Engine::Ref<Engine::RectTransform> _resourceIconPlaceholder;
  Engine::Ref<Engine::RectTransform> _specialCoinsPlaceholder;
  Engine::Ref<Engine::Text> _coinsOriginReasonText;
  // Only x is used, as the gap between neighbours in a row; a negative value makes them overlap.
  Engine::Vector2 _resourceIconOffset;
  Engine::Ref<Engine::FeedbackPlayer> _showRewardSound;
  // Set by the button or by the closing tween, cleared by PreparePage and WaitForContinue.
  bool _continuePressed = false;
  // Belongs to the current run alone; each StartAwarding puts a new one in its place.
  Engine::CancellationSource _cancellationTokenSource;
  // Both services stay null until Init.
  const Inventory::InventoryConfigService* _inventoryConfig = nullptr;
  const Inventory::InventoryService* _inventoryService = nullptr;
};

}  // namespace Feature::RewardsScreen
