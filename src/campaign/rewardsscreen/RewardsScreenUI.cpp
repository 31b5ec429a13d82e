/*
 * Plays a grant as a chain of pages inside one coroutine, RunRewardsTask. For each page a Show
 * method fills the content root, then RunSinglePageAnimation bounces it in and waits for the
 * player. The button and the waiting coroutine meet in one flag, _continuePressed, which the
 * closing tween sets too. A cancellation token ends the chain when a new grant starts or the
 * component is destroyed. After the closing animation the screen raises OnBackButtonClicked.
 */
#include "campaign/rewardsscreen/RewardsScreenUI.h"

#include <algorithm>

#include "engine/animation/Tweens.h"
#include "engine/assets/Fields.h"
#include "engine/async/Waits.h"
#include "engine/core/Format.h"
#include "engine/ui/PicturesAhead.h"
#include "engine/ui/TouchGuard.h"
#include "framework/registry/AbstractContext.h"
#include "framework/ui/ScreenTouches.h"
#include "framework/utilities/TransformExtensions.h"
#include "workshop/inventory/InventoryService.h"

namespace Feature::RewardsScreen {

using namespace Engine;
using namespace Inventory;
using Common::UtilitiesExtensions::TransformExtensions::DestroyChildren;

namespace {

// Frames between switching the content off and raising the closing event.
constexpr int kClosingFrames = 4;

std::string_view TitleOf(Rewards::RewardOriginReason reason) {
  switch (reason) {
    case Rewards::RewardOriginReason::MissionCompleted:
      return "Mission completion";
    case Rewards::RewardOriginReason::MissionDefeatedEnemies:
      return "Bounty for defeated robots";
  }
  // Reached only by a value outside the enum, such as a number cast to it.
  throw ArgumentOutOfRangeError("reason");
}

// One line for each origin, with the line break before every line but the first, so the text has
// no empty line at its end.
std::string DescribeOrigins(std::span<const CoinOrigin> origins) {
  std::string text;
  for (const CoinOrigin& origin : origins) {
    if (!text.empty()) text += '\n';
    text += TitleOf(origin.Reason);
    text += Format(": <color=#fff>{0}</color>", origin.Coins);
  }
  return text;
}

}  // namespace

void RewardsScreenUI::Describe(Fields& fields) {
  fields("_continueButton", _continueButton).Required();
  fields("_minimumDelay", _minimumDelay);
  fields("_bounceDuration", _bounceDuration);
  fields("_contentRoot", _contentRoot).Required();
  fields("_previewConfig", _previewConfig).Required();
  fields("_stateActivator", _stateActivator).Required();
  fields("_pageTitle", _pageTitle).Required();
  fields("_itemName", _itemName).Required();
  fields("_itemDescription", _itemDescription).Required();
  fields("_itemIconPlaceholder", _itemIconPlaceholder).Required();
  fields("_resourceIconPlaceholder", _resourceIconPlaceholder).Required();
  fields("_specialCoinsPlaceholder", _specialCoinsPlaceholder).Required();
  fields("_coinsOriginReasonText", _coinsOriginReasonText).Required();
  fields("_resourceIconOffset", _resourceIconOffset);
  fields("_showRewardSound", _showRewardSound).Required();
}

void RewardsScreenUI::OnCreate() {
  // Stays off until PreparePage fills the first page, so the empty layout is not seen.
  _contentRoot->GetSceneObject().SetActive(false);
  _continueButton->OnClick.Subscribe(this, &RewardsScreenUI::OnContinueButtonPressed);
}

// The coroutine and the closing tween both hold a pointer to this component, so both are stopped
// here. The content root may already be gone by now, hence the check.
void RewardsScreenUI::OnDestroy() {
  _cancellationTokenSource.Cancel();
  if (_contentRoot) Tween::KillAll(*_contentRoot);
}

void RewardsScreenUI::Init(AbstractContext& context) {
  _inventoryService = &context.Require<InventoryService>();
  _inventoryConfig = &context.Require<InventoryConfigService>();
}

// The old token source is replaced before it is cancelled, so the new run takes its token from a
// fresh source and is not stopped along with the old one.
void RewardsScreenUI::StartAwarding(InventoryContent rewards, std::vector<CoinOrigin> coinOriginReasons) {
  std::exchange(_cancellationTokenSource, {}).Cancel();
  RunRewardsTask(std::move(rewards), std::move(coinOriginReasons), _cancellationTokenSource.Token()).Forget();
}

// Takes the rewards by value, because the coroutine outlives the call that started it and reads
// them page after page. Gear gets a page per item, while all blueprints share one. Amounts of 0 or
// less and empty lists get no page.
Task<> RewardsScreenUI::RunRewardsTask(InventoryContent rewards, std::vector<CoinOrigin> coinOriginReasons,
                                       CancellationToken token) {
  // Each page and the closing step begin only while the pages are still wanted.
  for (const InventoryContentItem& item : rewards.Items) {
    if (token.IsCancellationRequested()) co_return;
    ShowItem(item);
    co_await RunSinglePageAnimation(token);
  }
  if (rewards.Money > 0) {
    if (token.IsCancellationRequested()) co_return;
    ShowCoins(rewards.Money, coinOriginReasons);
    co_await RunSinglePageAnimation(token);
  }
  if (rewards.IntelligencePoints > 0) {
    if (token.IsCancellationRequested()) co_return;
    ShowIntelligencePoints(rewards.IntelligencePoints);
    co_await RunSinglePageAnimation(token);
  }
  if (!rewards.Blueprints.empty()) {
    if (token.IsCancellationRequested()) co_return;
    ShowBlueprints(rewards.Blueprints);
    co_await RunSinglePageAnimation(token);
  }
  if (token.IsCancellationRequested()) co_return;
  co_await RunClosingAnimation(token);
  _contentRoot->GetSceneObject().SetActive(false);
  co_await DelayFrames(kClosingFrames, token);
  // Comes last, since a subscriber may leave the screen in response.
  OnBackButtonClicked.Raise();
}

// Must run before a page is filled: it removes what an earlier page left in the placeholder. Coins
// and intelligence points can share one placeholder, so without this the coins would still be
// there under the points. Only the placeholder passed in is emptied, so pass the one that the page
// will fill. Clearing the flag keeps an earlier press from skipping the new page.
void RewardsScreenUI::PreparePage(std::string_view title, std::string_view layout, RectTransform& placeholder) {
  _contentRoot->GetSceneObject().SetActive(true);
  _continuePressed = false;
  _pageTitle->SetText(title);
  _stateActivator->SetCurrentStateId(layout);
  DestroyChildren(placeholder);
}

void RewardsScreenUI::ShowItem(const InventoryContentItem& item) {
  const InventoryItemData& data = item.Item->InventoryItemData;
  PreparePage("GEAR", "GearReward", *_itemIconPlaceholder);
  _itemName->SetText(data.ItemName);
  _itemDescription->SetText(data.ItemDescription);

  // A human's item shows as one whatever its category; only the robot's AI modules have cells of their own.
  const bool isRobots = data.Owner == InventoryItemOwner::Robot;
  const auto& cell = !isRobots                                              ? _previewConfig->ItemHuman
                     : data.ItemCategory == InventoryItemCategory::AIModule ? _previewConfig->AiModule
                                                                            : _previewConfig->ItemRobot;
  const auto preview = Instantiate(cell, _itemIconPlaceholder);
  preview->Init(*_inventoryConfig, item);
  preview->AttentionMarks().UpdateAttentionMarks(false, IsNew(item));
  PlaceInRow(*preview, *_itemIconPlaceholder, 0, 1);
}

// Reads the player's inventory, which already holds the grant. The search runs from the back, so
// among several copies with the same ID and rarity the last one in the list decides. An item that
// is not found there is not marked as new.
bool RewardsScreenUI::IsNew(const InventoryContentItem& item) const {
  const auto& owned = _inventoryService->GetInventoryData().Items;
  const auto newest = std::find_if(owned.rbegin(), owned.rend(), [&](const auto& candidate) {
    return candidate->ItemId == item.Item->InventoryItemData.ID && candidate->Rarity == item.Rarity;
  });
  return newest != owned.rend() && (*newest)->IsNew;
}

void RewardsScreenUI::ShowCoins(int coins, std::span<const CoinOrigin> origins) {
  // A breakdown is worth showing only from two origins on; a single one would have no other to be
  // set apart from. The amount shown is the coins passed in, not a sum of the origins.
  const bool showsOrigins = origins.size() >= 2;
  RectTransform& placeholder = showsOrigins ? *_specialCoinsPlaceholder : *_resourceIconPlaceholder;
  PreparePage("COINS", showsOrigins ? "CoinsReward" : "ResourceReward", placeholder);
  ShowResource(_previewConfig->ResourceCoins, coins, placeholder);
  if (showsOrigins) _coinsOriginReasonText->SetText(DescribeOrigins(origins));
}

void RewardsScreenUI::ShowIntelligencePoints(int points) {
  PreparePage("INTELLIGENCE POINTS", "ResourceReward", *_resourceIconPlaceholder);
  ShowResource(_previewConfig->ResourceIntelligencePoints, points, *_resourceIconPlaceholder);
}

void RewardsScreenUI::ShowBlueprints(std::span<const InventoryContentBlueprints> blueprints) {
  PreparePage("BLUEPRINTS", "ResourceReward", *_resourceIconPlaceholder);
  const int count = static_cast<int>(blueprints.size());
  for (int i = 0; i < count; ++i) {
    // The returned cell still needs its blueprint type; the amount is already on the preview
    // around it.
    ShowResource(_previewConfig->Blueprints, blueprints[i].Value, *_resourceIconPlaceholder, i, count)
        ->Init(*_inventoryConfig, blueprints[i]);
  }
}

// Builds two layers: an outer preview that carries the amount, and inside its container the cell
// for the resource itself. The container is emptied first, so that the cell is its only content.
// The cell is returned for callers that must set it up further.
template <typename T>
Ref<T> RewardsScreenUI::ShowResource(const Template<T>& resource, int amount, RectTransform& placeholder, int index,
                                     int count) const {
  const auto preview = Instantiate(_previewConfig->PreviewWithAmount, placeholder);
  preview->AmountText().SetText(Format("{0}", amount));
  DestroyChildren(preview->Container());
  PlaceInRow(*preview, placeholder, index, count);

  const Ref<T> cell = Instantiate(resource, preview->Container());
  RectTransform::Of(*cell).SetSize(preview->Container().Size());
  return cell;
}

// Centres a row of equally wide previews on the placeholder. With a width of 100, an offset of 20
// and three previews the step is 120, and they land at -120, 0 and 120. Two land at -60 and 60,
// and a single one at 0.
void RewardsScreenUI::PlaceInRow(const Component& preview, const RectTransform& placeholder, int index,
                                 int count) const {
  const float step = placeholder.Size().x + _resourceIconOffset.x;
  RectTransform& rect = RectTransform::Of(preview);
  rect.SetSize(placeholder.Size());
  rect.SetLocalPosition({step * (index - (count - 1) / 2.0f), 0});
}

// Not a coroutine itself: the page is set up during the call, and only the wait is left to the
// returned task.
Task<> RewardsScreenUI::RunSinglePageAnimation(CancellationToken token) {
  // The shortest wait, 0.2 s by default, is less than the bounce of 0.35 s, so the last page's
  // tween may still be running and would fight over the scale.
  Tween::KillAll(*_contentRoot);
  _contentRoot->SetLocalScale(Vector2::Zero());
  // The page has just been filled in; its pictures are ordered at every size that it bounces in through.
  const ScaleInCode bounce{.object = &_contentRoot->GetSceneObject(), .from = 0, .to = 1, .ease = Ease::OutBack};
  PrepareInterfacePicturesAhead(_contentRoot->GetSceneObject(), {&bounce, 1});
  Tweens::Scale(*_contentRoot, Vector2::One(), _bounceDuration).SetEase(Ease::OutBack);
  // A page comes like a screen: the second tap of a double tap on CONTINUE does not skip it.
  Common::UI::HoldOffTouches(GetSceneObject());
  _showRewardSound->Play();
  return WaitForContinue(std::move(token));
}

// Reuses the wait of the pages, with the end of the tween in place of the player's press. Touches
// are shut out first, so that a tap on the button cannot end the wait early. With the default
// times it ends after about 0.35 s, but never before _minimumDelay.
Task<> RewardsScreenUI::RunClosingAnimation(CancellationToken token) {
  TouchGuard::Shut(GetSceneObject());
  Tween::KillAll(*_contentRoot);
  Tweens::Scale(*_contentRoot, Vector2::Zero(), _bounceDuration).SetEase(Ease::InBack).OnComplete([this] {
    _continuePressed = true;
  });
  return WaitForContinue(std::move(token));
}

Task<> RewardsScreenUI::WaitForContinue(CancellationToken token) {
  co_await Delay(_minimumDelay, token);
  while (!_continuePressed) co_await DelayFrames(1, token);
  // Uses the press up, so that the next wait, such as the one for the closing tween, does not end
  // on it.
  _continuePressed = false;
}

}  // namespace Feature::RewardsScreen
