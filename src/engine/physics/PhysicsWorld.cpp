/*
 * Runs the Box2D world in phases and passes poses both ways between bodies and transforms.
 * BeginPhysicsStep remembers each pose and shows the true ones, StepPhysics moves the bodies and
 * delivers contacts, and FinishPhysics shows a blend. Each phase first calls FollowTransforms,
 * because showing a pose could otherwise overwrite a move that the game has just made. Bodies and
 * colliders report moves into lists that are emptied there, and poses are written through one
 * queue, _bodiesToShow.
 */
#include "engine/physics/PhysicsWorld.h"

#include <chrono>
#include <utility>

#include "engine/assets/AssetLibrary.h"
#include "engine/core/Clock.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/ContactQueue.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/scene/SceneObject.h"

namespace Engine {
namespace {

constexpr float kTruePose = 1;
/// How many bodies ahead the showing of poses asks for the memory that it will touch.
constexpr size_t kLookAhead = 8;

PhysicsSettings LoadSettings() {
  if (!AssetLibrary::Current().Contains(PhysicsSettings::kKey)) return {};
  return *LoadAsset<PhysicsSettings>(PhysicsSettings::kKey);
}

}  // namespace

// The settings come first because the other two are built from them, and the contact queue is
// declared ahead of the world so that it outlives the world that points to it.
PhysicsWorld::PhysicsWorld()
    : _settings(LoadSettings()),
      _contacts(std::make_unique<ContactQueue>(_settings)),
      _world(std::make_unique<b2World>(ToBox2D(_settings.gravity))) {
  _world->SetContactFilter(_contacts.get());
  _world->SetContactListener(_contacts.get());
  const b2BodyDef fixedInPlace;
  _scenery = _world->CreateBody(&fixedInPlace);
  _backdrop = _world->CreateBody(&fixedInPlace);
}

PhysicsWorld::~PhysicsWorld() = default;

ColliderIndex& PhysicsWorld::SyncedColliders() {
  FollowTransforms();
  return _colliders;
}

void PhysicsWorld::NoteMoved(Rigidbody2D& body) { _movedBodies.emplace_back(body); }

void PhysicsWorld::NoteMoved(Collider2D& collider) { _movedColliders.emplace_back(collider); }

void PhysicsWorld::FollowTransforms() {
  for (const Ref<Rigidbody2D>& body : _movedBodies) {
    if (body) body->FollowTransform();
  }
  _movedBodies.clear();
  // Goes by index and reads the size anew, so a collider noted during the pass is handled in it as
  // well.
  for (size_t i = 0; i < _movedColliders.size(); ++i) {
    if (Collider2D* collider = _movedColliders[i].Get()) collider->FollowTransform();
  }
  _movedColliders.clear();
}

void PhysicsWorld::BeginPhysicsStep() {
  FollowTransforms();
  for (size_t i = 0; i < _bodies.size(); ++i) {
    PrefetchAhead(_bodies, i);
    _bodies[i]->RememberPose();
    QueueShowing(*_bodies[i], kTruePose);
  }
  ShowQueuedPoses(kTruePose);
}

void PhysicsWorld::StepPhysics() {
  const float step = Clock::PhysicsStep();
  FollowTransforms();
  for (Rigidbody2D* body : _bodies) body->BeginMoves(step);

  const auto start = std::chrono::steady_clock::now();
  _world->Step(step, _settings.velocityIterations, _settings.positionIterations);
  _solverSeconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();

  // Clears this step's move targets and puts back the velocity from before a MovePosition, ahead
  // of the delivery of contacts.
  for (Rigidbody2D* body : _bodies) body->EndMoves();
  // The step may have moved any body, so bounds on every layer count as stale.
  _colliders.MarkMoved(LayerMask::Everything());
  _contacts->Deliver();
}

void PhysicsWorld::FinishPhysics() {
  const float blend = Clock::PhysicsStepFraction();
  FollowTransforms();
  for (size_t i = 0; i < _bodies.size(); ++i) {
    PrefetchAhead(_bodies, i);
    QueueShowing(*_bodies[i], blend);
  }
  ShowQueuedPoses(blend);
}

void PhysicsWorld::ShowPoseOf(Rigidbody2D* body) {
  if (!body) return;
  FollowTransforms();
  QueueShowing(*body, kTruePose);
  ShowQueuedPoses(kTruePose);
}

void PhysicsWorld::QueueShowing(Rigidbody2D& body, float blend) {
  if (body.QueueShowing(blend)) _bodiesToShow.push_back(&body);
}

void PhysicsWorld::PrefetchAhead(const std::vector<Rigidbody2D*>& bodies, size_t i) {
  // Works in two stages: a body's pointer is asked for 8 places ahead and read 4 places ahead,
  // when it should have arrived. At i = 0 these are bodies 8 and 4.
  if (i + kLookAhead < bodies.size()) __builtin_prefetch(&bodies[i + kLookAhead]->_native);
  if (i + kLookAhead / 2 < bodies.size()) {
    const Rigidbody2D& body = *bodies[i + kLookAhead / 2];
    __builtin_prefetch(body._native);
    body._poseTransform->Prefetch(Transform::Prefetched::Place);
  }
}

void PhysicsWorld::PrefetchRelease(const std::vector<Rigidbody2D*>& bodies, size_t i) {
  using enum Transform::Prefetched;
  constexpr std::pair<size_t, Transform::Prefetched> kStages[] = {
      {12, Object}, {8, Children}, {4, ChildObjects}, {2, ChildPlaces}};
  for (const auto& [ahead, stage] : kStages) {
    if (i + ahead < bodies.size()) bodies[i + ahead]->_poseTransform->Prefetch(stage);
  }
}

void PhysicsWorld::ShowQueuedPoses(float blend) {
  _isShowingPoses = true;
  // Transforms that are held in place drag nobody along, but one that is not drags those below it, whose bodies then
  // queue to put them back. The bodies are listed above before below.
  const size_t held = _bodiesToShow.size();
  for (size_t i = 0; i < held; ++i) {
    PrefetchAhead(_bodiesToShow, i);
    _bodiesToShow[i]->Show(blend);
  }
  // Releasing may queue more bodies at the end, so the size is read anew. With 3 held, a body
  // queued while the first is released lands at index 3, and is shown and released when the loop
  // gets there.
  for (size_t i = 0; i < _bodiesToShow.size(); ++i) {
    PrefetchRelease(_bodiesToShow, i);
    if (i >= held) _bodiesToShow[i]->Show(blend);
    _bodiesToShow[i]->_poseTransform->Release();
  }
  _bodiesToShow.clear();
  _isShowingPoses = false;
}

}  // namespace Engine
