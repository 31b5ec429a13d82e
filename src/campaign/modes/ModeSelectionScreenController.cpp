/*
 * Builds the row of mode cards and passes their clicks to a delegate. Init creates one card at a
 * time, locked or unlocked as the missions manager says, and sums the widths to size the row and
 * decide on scrolling.
 */
#include "campaign/modes/ModeSelectionScreenController.h"

#include <algorithm>

#include "campaign/missions/MissionsManager.h"
#include "engine/assets/Fields.h"
#include "framework/registry/AbstractContext.h"

namespace Feature::Modes {

using namespace Engine;
using Missions::GameMode;

void GameModeCard::Describe(Fields& fields) {
  fields("_mode", _mode);
  fields("_mainButton", _mainButton);
  fields("_infoButton", _infoButton);
  fields("_progressIndicator", _progressIndicator);
}

void GameModeCard::Init(AbstractContext& context, const IAssetProvider& assetProvider,
                        IModeSelectionScreenDelegate& delegate) {
  // The card reports its own _mode, not the mode it was looked up by, so the two must agree in the
  // assets. The delegate is held by reference and has to outlive the subscription.
  _mainButton->OnClick.Subscribe(this, [this, &delegate] { delegate.OnModeSelected(_mode); });
  _infoButton->OnClick.Subscribe(this, [this, &delegate] { delegate.OnModeInfoPressed(_mode); });
  if (_progressIndicator) _progressIndicator->Init(context, assetProvider);
}

void ModeSelectionScreenCards::Describe(Fields& fields) {
  fields("Mode", Mode);
  fields("CardTemplate", CardTemplate);
  fields("CardTemplateLocked", CardTemplateLocked);
}

void ModeSelectionScreenTemplates::Describe(Fields& fields) {
  fields("ModeSelectionScreenTemplate", ModeSelectionScreenTemplate).Required();
  fields("CardTemplates", CardTemplates);
}

ModeSelectionScreenCards ModeSelectionScreenTemplates::CardsOf(GameMode mode) const {
  // The first entry wins if a mode is listed twice. Without an entry the templates are empty, and
  // CreateModeCard skips the mode.
  const auto cards = std::ranges::find(CardTemplates, mode, &ModeSelectionScreenCards::Mode);
  return cards == CardTemplates.end() ? ModeSelectionScreenCards() : *cards;
}

void ModeSelectionScreenController::Describe(Fields& fields) {
  fields("_backButton", _backButton).Required();
  fields("_scroll", _scroll).Required();
  fields("_scrollContent", _scrollContent).Required();
}

void ModeSelectionScreenController::Init(AbstractContext& context, const ModeSelectionScreenTemplates& templates,
                                         IAssetProvider& assetProvider, IModeSelectionScreenDelegate& delegate) {
  // CreateModeCard and IsLocked dereference these members, so they are set before the loop.
  _context = &context;
  _delegate = &delegate;
  _assetProvider = assetProvider;
  _backButton->OnClick.Subscribe(this, [this] { _delegate->OnExitButtonClicked(); });

  // Each card adds its width and one spacing, so one spacing is taken off in advance. With padding
  // 40, spacing 20 and two cards of 300, this comes to 60 + 320 + 320 = 700. The right padding is
  // taken to equal the left.
  _contentWidth = 2 * _scrollContent->Padding().left - _scrollContent->Spacing();
  for (const GameMode mode : {GameMode::Mission, GameMode::RadiationZone, GameMode::FactoryRaid}) {
    CreateModeCard(mode, templates);
  }
  RectTransform& content = RectTransform::Of(*_scrollContent);
  content.SetSizeDelta({_contentWidth, content.SizeDelta().y});
  if (RectTransform::Of(*_scroll).Size().x >= _contentWidth) _scroll->SetHorizontal(false);
}

void ModeSelectionScreenController::CreateModeCard(GameMode mode, const ModeSelectionScreenTemplates& templates) {
  const bool isLocked = IsLocked(mode);
  const auto cardTemplate = isLocked ? templates.GetLockedCardTemplate(mode) : templates.GetCardTemplate(mode);
  if (!cardTemplate) return;

  const Ref<GameModeCard> card = Instantiate(cardTemplate, _scrollContent);
  if (!isLocked) card->Init(*_context, *_assetProvider, *_delegate);
  _contentWidth += RectTransform::Of(*card).SizeDelta().x + _scrollContent->Spacing();
}

bool ModeSelectionScreenController::IsLocked(GameMode mode) const {
  return !_context->Require<Missions::MissionsManager>().IsGameModeUnlocked(mode);
}

}  // namespace Feature::Modes
