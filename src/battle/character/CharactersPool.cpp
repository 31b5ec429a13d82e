/*
 * Builds a fighter from preloaded templates and files it in the lists that the rest of the battle
 * searches. Spawn goes in a fixed order: body, brain, abilities and modules, weapons, and last the
 * lists. Each fighter goes into the full list and into the opponents' list of each other team;
 * some also go into the player's list or the two single slots. Destroyed fighters leave the full
 * and opponents' lists on the next physics step. Init must come before the first Spawn, which uses
 * the context and the asset provider.
 */
#include "battle/character/CharactersPool.h"

#include "battle/abilities/CharacterAbilityBase.h"
#include "battle/behaviours/CharacterBehaviour.h"
#include "battle/flow/GameplayContext.h"
#include "battle/modifiers/AIModule.h"
#include "battle/weapons/Weapon.h"
#include "engine/assets/Template.h"
#include "engine/core/Log.h"
#include "engine/render/Sprite.h"
#include "framework/assets/AssetProvider.h"

namespace Feature::Gameplay {

using namespace Engine;
using namespace Configs;
using Common::AssetProvider::API::AssetProviderExtensions::GetPreloadedAsset;

namespace {

template <typename T>
Ref<T> Preloaded(const IAssetProvider& provider, const AssetReference& reference) {
  return Template<T>(GetPreloadedAsset<ObjectTemplate>(provider, reference.Key())).Get();
}

}  // namespace

void CharactersPool::Init(GameplayContext& context, IAssetProvider& assetProvider) {
  _context = context;
  _assetProvider = assetProvider;
}

Ref<Character> CharactersPool::Spawn(const CharacterDescription& description, Vector2 position, CharacterType type,
                                     TeamId team) {
  const Ref<Character> skin = Preloaded<Character>(*_assetProvider, description.Skin);
  if (description.RangedWeapon)
    skin->RequireRigForGun();  // Before anything is made, so that nothing is left half made.
  const Ref<Character> character = Instantiate(skin, position, 0.0f, *this);
  // The brain goes in before the abilities, which are added through character->Behaviour(). Its
  // Init is also handed the type and the team that Register sorts by.
  Instantiate(Preloaded<CharacterBehaviour>(*_assetProvider, description.Behaviour), character)
      ->Init(*_context, *character, description.Config, type, team);
  if (description.Config.Skills.CanUseAbilities) AddAbilities(description, *character);
  AddWeapons(description, *character);
  // Last, so that a search never meets a fighter who is still without weapons.
  Register(*character);
  return character;
}

bool CharactersPool::HasEnemiesAlive() const {
  for (const Character& character : AliveCharacters()) {
    // A living fighter of any other team counts, one of the team None too.
    if (character.GetTeamId() != TeamId::Player) return true;
  }
  return false;
}

// The only place where the lists shrink. Killing a fighter inside a loop over a CharacterRange
// therefore leaves the loop's index valid, and the gone one is passed over until this step.
void CharactersPool::OnPhysicsStep() {
  const auto isGone = [](const Ref<Character>& character) { return !character; };
  // Every fighter of the other lists is in the first, so they hold a gone one only when it does.
  if (std::erase_if(_characters, isGone) == 0) return;
  // _playersCharacters is left out on purpose of its contract: it keeps the destroyed as well.
  for (std::vector<Ref<Character>>& opponents : _opponents) std::erase_if(opponents, isGone);
}

void CharactersPool::AddAbilities(const CharacterDescription& description, Character& character) {
  CharacterBehaviour& brain = *character.Behaviour();
  for (const auto& [level, prefab] : description.Abilities) {
    brain.AddCharacterAbility(Preloaded<CharacterAbilityBase>(*_assetProvider, prefab), level);
  }
  // The modules hang on the brain's object, and the same skill flag that allows abilities decides
  // whether they are made at all.
  for (const auto& [level, prefab] : description.AIModules) {
    Instantiate(Preloaded<AIModule>(*_assetProvider, prefab), brain)->Init(character, level);
  }
}

void CharactersPool::AddWeapons(const CharacterDescription& description, Character& character) {
  if (const auto& gun = description.RangedWeapon) {
    character.InitRangedWeapon(gun->Config, Preloaded<Weapon>(*_assetProvider, gun->Prefab));
  }
  // A blade needs both an entry in the description and the melee skill; a gun needs only its
  // entry.
  if (const auto& blade = description.MeleeWeapon; blade && description.Config.Skills.CanUseMelee) {
    character.InitMeleeWeapon(blade->Config, GetPreloadedAsset<Sprite>(*_assetProvider, blade->Visual.Key()));
  }
}

void CharactersPool::Register(Character& character) {
  const CharacterType type = character.GetCharacterType();
  const bool isFriend = character.GetTeamId() == TeamId::Player;
  if (type == CharacterType::Player) {
    if (_mainCharacter) Log::Error("Overriding main character");
    // After the error is logged the newcomer still takes the place, so the latest player is the
    // main character.
    _mainCharacter = character;
  }
  if (type == CharacterType::AICompanion && isFriend) _aiCompanion = character;
  // A Player counts whatever its team. An AICompanion or an Enemy counts only on the player's
  // team, and the two fake types never do.
  if (type == CharacterType::Player ||
      (isFriend && (type == CharacterType::AICompanion || type == CharacterType::Enemy))) {
    _playersCharacters.emplace_back(character);
  }
  _characters.emplace_back(character);
  // The team's number is the index of its list. A fighter of Enemies, number 2, goes into lists 0,
  // 1, 3 and 4 of the five.
  for (std::size_t team = 0; team < kTeamCount; ++team) {
    if (static_cast<TeamId>(team) != character.GetTeamId()) _opponents[team].emplace_back(character);
  }
}

}  // namespace Feature::Gameplay
