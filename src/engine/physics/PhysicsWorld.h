#pragma once

#include <memory>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/physics/ColliderIndex.h"
#include "engine/physics/PhysicsSettings.h"
#include "engine/scene/Runtime.h"

class b2Body;
class b2World;

namespace Engine {

class ContactQueue;
class Rigidbody2D;

/// Steps Box2D's world and keeps it and the scene in agreement. During a physics step the transforms show the bodies'
/// true poses, and during the rest of the frame a blend of the last two. The game uses `Physics2D` and the components.
class PhysicsWorld final : public System {
 public:
  static PhysicsWorld& Current() { return Runtime::Get<PhysicsWorld>(); }

  PhysicsWorld();
  ~PhysicsWorld() override;

  Vector2 Gravity() const { return _settings.gravity; }
  double SolverSeconds() const { return _solverSeconds; }

  b2World& Native() const { return *_world; }
  /// Carries the colliders that have no body above them.
  b2Body& Scenery() const { return *_scenery; }
  /// What a joint without a connected body holds on to.
  b2Body& Backdrop() const { return *_backdrop; }
  ColliderIndex& Colliders() { return _colliders; }
  ColliderIndex& SyncedColliders();

  void Add(Rigidbody2D& body) { _bodies.push_back(&body); }
  void Remove(Rigidbody2D& body) { std::erase(_bodies, &body); }

  /// Whether it is the world, rather than the game, that is moving transforms now.
  bool IsShowingPoses() const { return _isShowingPoses; }
  void QueueShowing(Rigidbody2D& body) { _bodiesToShow.push_back(&body); }
  void QueueShowing(Rigidbody2D& body, float blend);
  void ShowPoseOf(Rigidbody2D* body);

  void NoteMoved(Rigidbody2D& body);
  void NoteMoved(Collider2D& collider);
  /// Carries the game's changes of transforms over to the bodies and colliders.
  void FollowTransforms();

 private:
  void BeginPhysicsStep() override;
  void StepPhysics() override;
  void FinishPhysics() override;

  void ShowQueuedPoses(float blend);
  /// Asks early for the memory of the bodies a few places further along the list, which a pass over every body would
  /// otherwise wait for one at a time.
  static void PrefetchAhead(const std::vector<Rigidbody2D*>& bodies, size_t i);
  /// The same for releasing their transforms, in the stages that `Transform::Prefetched` names.
  static void PrefetchRelease(const std::vector<Rigidbody2D*>& bodies, size_t i);

  PhysicsSettings _settings;
  std::unique_ptr<ContactQueue> _contacts;
  std::unique_ptr<b2World> _world;
  b2Body* _scenery;
  b2Body* _backdrop;
  ColliderIndex _colliders;
  std::vector<Rigidbody2D*> _bodies;
  std::vector<Rigidbody2D*> _bodiesToShow;
  std::vector<Ref<Rigidbody2D>> _movedBodies;
  std::vector<Ref<Collider2D>> _movedColliders;
  bool _isShowingPoses = false;
  double _solverSeconds = 0;
};

}  // namespace Engine
