#pragma once

// The classes that most of the battle's headers name without needing to look inside.

namespace Engine {
class Animator;
class Collider2D;
class FeedbackPlayer;
class Material;
class ParticleSystem;
class Rigidbody2D;
class Sprite;
class SpriteRenderer;
}  // namespace Engine

namespace Feature::Gameplay {

namespace Characters {
class Character;
}
namespace Data {
class GameplayContext;
}

class CharacterBehaviour;

using Characters::Character;
using Data::GameplayContext;

/// Where a search for the nearest thing starts, and its answer when there is none.
inline constexpr float kFarAway = 100500;

}  // namespace Feature::Gameplay
