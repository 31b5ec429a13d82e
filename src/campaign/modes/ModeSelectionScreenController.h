/*
 * Defines the mode cards, the asset that lists their templates and the screen that shows them. The
 * asset maps a mode to an unlocked and a locked card template, the screen instantiates the one
 * that fits, and an unlocked card sends its clicks through the delegate interface.
 * ModeSelectionScreenState is that delegate and creates the screen in its Run.
 */
#pragma once

#include "campaign/missions/CampaignConfig.h"
#include "campaign/modes/CampaignProgressIndicator.h"
#include "engine/ui/Button.h"
#include "engine/ui/Layout.h"
#include "engine/ui/ScrollView.h"

namespace Feature::Modes {

// Declared early because ModeSelectionScreenTemplates names it in a Template before its
// definition.
class ModeSelectionScreenController;

class IModeSelectionScreenDelegate {
 public:
  virtual void OnExitButtonClicked() = 0;
  virtual void OnModeSelected(Missions::GameMode mode) = 0;
  virtual void OnModeInfoPressed(Missions::GameMode mode) = 0;

 protected:
  // Protected and not virtual, so a delegate cannot be deleted through this interface.
  ~IModeSelectionScreenDelegate() = default;
};

/// A locked card is never initialised, and needs no buttons.
class GameModeCard final : public Engine::Component {
 public:
  void Init(AbstractContext& context, const IAssetProvider& assetProvider, IModeSelectionScreenDelegate& delegate);

  void Describe(Engine::Fields& fields) override;

 private:
  Missions::GameMode _mode = Missions::GameMode::Mission;
  Engine::Ref<Engine::Button> _mainButton;
  Engine::Ref<Engine::Button> _infoButton;
  // May be empty, and Init then leaves it out.
  Engine::Ref<CampaignProgressIndicator> _progressIndicator;
};

struct ModeSelectionScreenCards {
  void Describe(Engine::Fields& fields);

  Missions::GameMode Mode = Missions::GameMode::Mission;
  Engine::Template<GameModeCard> CardTemplate;
  Engine::Template<GameModeCard> CardTemplateLocked;
};

struct ModeSelectionScreenTemplates final : Engine::Asset {
  void Describe(Engine::Fields& fields) override;

  // Empty for a mode without one.
  Engine::Template<GameModeCard> GetCardTemplate(Missions::GameMode mode) const { return CardsOf(mode).CardTemplate; }
  Engine::Template<GameModeCard> GetLockedCardTemplate(Missions::GameMode mode) const {
    return CardsOf(mode).CardTemplateLocked;
  }

  Engine::Template<ModeSelectionScreenController> ModeSelectionScreenTemplate;
  std::vector<ModeSelectionScreenCards> CardTemplates;

 private:
  // Returns a copy, so the getters above can also take a template from a default entry that is not
  // in the list.
  ModeSelectionScreenCards CardsOf(Missions::GameMode mode) const;
};

/// The row of cards. It scrolls only when it is wider than the screen.
class ModeSelectionScreenController final : public Engine::Component {
 public:
  void Init(AbstractContext& context, const ModeSelectionScreenTemplates& templates, IAssetProvider& assetProvider,
            IModeSelectionScreenDelegate& delegate);

  void Describe(Engine::Fields& fields) override;

 private:
  void CreateModeCard(Missions::GameMode mode, const ModeSelectionScreenTemplates& templates);
  bool IsLocked(Missions::GameMode mode) const;

  Engine::Ref<Engine::Button> _backButton;
  Engine::Ref<Engine::ScrollView> _scroll;
  Engine::Ref<Engine::HorizontalLayoutGroup> _scrollContent;
  IModeSelectionScreenDelegate* _delegate = nullptr;
  // Init gives it a starting value, and CreateModeCard adds to it for each card made.
  float _contentWidth = 0;
  AbstractContext* _context = nullptr;
  Engine::Ref<IAssetProvider> _assetProvider;
};

}  // namespace Feature::Modes
