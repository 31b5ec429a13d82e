/*
 * Drives the ragdoll sample scenes from player input in one of two ways, chosen by the shared flag
 * useNewInputSystem: OnFrame polls keys and mouse, or handlers bound in OnStart receive actions.
 * For one-shot controls both ways end in the same method, so a change of effect belongs there and
 * not in the input code. The flag is read when input arrives, not when binding, so it can change
 * while the scene runs. Grab and Interact also keep state between frames, and their Reset methods
 * undo what holding changed.
 */
#include "debug/samples/SampleControls.h"

#include "battle/ragdoll/RagdollCreature.h"
#include "debug/samples/SampleWeapons.h"
#include "engine/assets/Fields.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/render/Camera.h"
#include "engine/scene/Scene.h"

namespace Jointwell {

using namespace Engine;

void SampleControl::Bind(std::string action, std::function<void(const Context&)> handler) {
  // Without a PlayerInput here or above, nothing is bound and the control answers to polling
  // alone.
  if (const auto input = GetComponentInParent<PlayerInput>()) input->Bind(std::move(action), this, std::move(handler));
}

void Explosion::Describe(Fields& fields) {
  fields("explosionRadius", explosionRadius);
  fields("explosionForce", explosionForce);
}

void Explosion::OnStart() { Bind("Explode", std::bind_front(&Explosion::OnExplode, this)); }

void Explosion::OnFrame() {
  if (!useNewInputSystem && Input::GetMouseButtonDown(MouseButton::Primary)) Explode();
}

void Explosion::OnExplode(const Context& context) {
  if (Starts(context)) Explode();
}

void Explosion::Explode() const {
  const Vector2 center = GetTransform().Position();
  std::vector<Ref<Collider2D>> colliders;
  Physics2D::OverlapCircleAll(center, explosionRadius, LayerMask::Everything(), colliders);
  for (const auto& collider : colliders) {
    const Ref<RagdollLimb> limb = collider->GetComponent<RagdollLimb>();
    // One limb stands for its creature, so the push does not multiply with the number of limbs in
    // range.
    if (!limb || !limb->isCenterOfRagdoll) continue;
    // The offset is not normalised, so the push grows with distance: at the default force of 100,
    // a limb 1.5 units away gets an impulse of 150, and one exactly at the centre gets none.
    limb->rigidbody->AddForce((limb->GetTransform().Position() - center) * explosionForce, ForceMode::Impulse);
  }
}

void FollowMouse::OnStart() { Bind("Point", std::bind_front(&FollowMouse::OnMouseMove, this)); }

// The stored pointer position is in screen units and is converted anew each frame, so the object
// keeps to the pointer even when the camera moves.
void FollowMouse::OnFrame() { GetTransform().SetPosition(Camera::Main()->ScreenToWorldPoint(GetMouseInput())); }

void Grab::Describe(Fields& fields) {
  fields("grabMode", grabMode);
  fields("grabPoint", grabPoint);
  fields("springfrequency", springfrequency);
  fields("grabLayer", grabLayer);
  fields("limb", limb).OrFromSameObject().Required();
}

void Grab::OnStart() {
  limb->OnRagdollLimbCollisionEnter2D.Subscribe(this, &Grab::OnLimbCollision);
  // A lambda, because OnGrab is overloaded and its bare address would be ambiguous.
  Bind("Grab", [this](const Context& context) { OnGrab(context); });
}

void Grab::OnFrame() {
  // Letting go happens here and not where isGrabbing is cleared. A polled release below therefore
  // takes effect on the next frame.
  if (!isGrabbing) Reset();
  if (useNewInputSystem) return;
  if (Input::GetMouseButtonDown(MouseButton::Secondary)) isGrabbing = true;
  if (Input::GetMouseButtonUp(MouseButton::Secondary)) isGrabbing = false;
}

void Grab::OnGrab(InputActionPhase phase) {
  // Started begins the grab and Performed leaves it as it is; any other phase ends it.
  if (phase != InputActionPhase::Performed) isGrabbing = phase == InputActionPhase::Started;
}

void Grab::OnGrab(const Context& context) {
  if (useNewInputSystem) OnGrab(context.phase);
}

void Grab::OnLimbCollision(RagdollLimb&, const Collision2D& collision) {
  constexpr float kHoldingGravityScale = 3;
  if (!collision.other || !grabLayer.Contains(collision.other->GetLayer())) return;
  // Must come before the gravity scale is read below. With a scale of 1, a second contact would
  // otherwise save the raised 3 as the original, and the limb would stay heavy after letting go.
  Reset();
  joint = AddJoint();
  // Something without a body still gets the joint, but no connected body, and the limb's gravity
  // stays unchanged.
  if (const Ref<Rigidbody2D> held = collision.other->AttachedRigidbody()) {
    originalMass = limb->rigidbody->GravityScale();
    limb->rigidbody->SetGravityScale(kHoldingGravityScale);
    joint->SetConnectedBody(held);
  }
}

Ref<Joint2D> Grab::AddJoint() const {
  SceneObject& object = limb->GetSceneObject();
  if (grabMode == GrabMode::Fixed) return object.AddComponent<FixedJoint2D>();
  if (grabMode == GrabMode::Spring) {
    const auto spring = object.AddComponent<SpringJoint2D>();
    spring->SetFrequency(springfrequency);
    return spring;
  }
  const auto hinge = object.AddComponent<HingeJoint2D>();
  // The connected anchor follows by itself, to the same point of the world.
  if (grabPoint) hinge->SetAnchor(grabPoint->LocalPosition());
  return hinge;
}

void Grab::Reset() {
  // The exchange empties the saved value, so repeated calls, as on each idle frame, restore it
  // just once.
  if (originalMass) limb->rigidbody->SetGravityScale(*std::exchange(originalMass, std::nullopt));
  if (!joint) return;
  joint->SetEnabled(false);
  DestroyComponent(std::exchange(joint, nullptr));
}

void Interact::Describe(Fields& fields) {
  fields("root", root).Required();
  fields("parent", parent).Required();
  fields("position", position).Required();
}

void Interact::OnStart() {
  Bind("Interact", std::bind_front(&Interact::OnInteract, this));
  Bind("Attack", std::bind_front(&Interact::OnAttack, this));
  Bind("Point", std::bind_front(&Interact::OnAim, this));
}

void Interact::OnFrame() {
  if (useNewInputSystem) return;
  if (Input::GetKeyDown(Key::E)) DropOrPickUp();
  if (Input::GetMouseButtonDown(MouseButton::Primary)) Attack();
}

void Interact::OnInteract(const Context& context) {
  if (Starts(context)) DropOrPickUp();
}

void Interact::OnAttack(const Context& context) {
  if (Starts(context)) Attack();
}

void Interact::OnAim(const Context& context) {
  if (useNewInputSystem) aimPosition = Camera::Main()->ScreenToWorldPoint(context.value);
}

void Interact::OnTriggerEnter(Collider2D& other) {
  if (other.GetComponent<IInteractable>()) _withinReach.emplace_back(other);
}

void Interact::OnTriggerExit(Collider2D& other) {
  // Also sweeps out colliders that have been destroyed since the last exit.
  std::erase_if(_withinReach, [&other](const auto& collider) { return !collider || collider == &other; });
}

Ref<SceneObject> Interact::NearestInteractable() const {
  Ref<SceneObject> nearest;
  float least = Math::kInfinity;
  for (const auto& collider : _withinReach) {
    // SetHeld gives a held object a parent, so having one marks it as taken, by this hand or
    // another. Loose objects must therefore stand at the top of the scene to be found.
    if (!collider || collider->GetSceneObject().Parent()) continue;
    const float distance = Distance(collider->GetTransform().Position(), position->Position());
    if (distance >= least) continue;
    least = distance;
    nearest = collider->GetSceneObject();
  }
  return nearest;
}

// Swaps, drops or picks up. The thing in hand is never the nearest, so with nothing else in reach
// this only drops it.
void Interact::DropOrPickUp() {
  const Ref<SceneObject> nearest =
      NearestInteractable();  // Before the drop, or the dropped thing would be taken again.
  Reset();
  if (!nearest) return;
  SetHeld(*nearest, true);
  const Ref<Equipable> equipable = nearest->GetComponent<Equipable>();
  // Set after SetHeld has attached the object, as a world pose: a hand at 30 degrees and an offset
  // of 90 give 120.
  nearest->GetTransform().SetPositionAndRotation(position->Position(),
                                                 position->Rotation() + (equipable ? equipable->rotationOffset : 0));
  currentInteractable = nearest;
}

void Interact::Attack() const {
  // The component is there because only colliders with an IInteractable enter _withinReach. The
  // parent passed on is the object of a Rigidbody2D, which the weapons push.
  if (currentInteractable) currentInteractable->GetComponent<IInteractable>()->interact(parent->GetSceneObject());
}

void Interact::Reset() {
  if (const Ref<SceneObject> held = std::exchange(currentInteractable, nullptr)) SetHeld(*held, false);
}

// Turns collisions between the object and the holder off or on. The object is detached before the
// loop and attached after it, so that its own colliders are not counted among those found under
// root.
void Interact::SetHeld(SceneObject& object, bool isHeld) const {
  if (!isHeld) object.SetParent(nullptr);
  for (const auto& holders : root->GetComponentsInChildren<Collider2D>()) {
    for (const auto& own : object.GetComponents<Collider2D>()) Physics2D::IgnoreCollision(*own, *holders, isHeld);
  }
  if (isHeld) object.SetParent(position);
  if (const auto flipper = object.GetComponent<RotationFlipper>()) flipper->activeRotationFlip = isHeld;
  if (const auto body = object.GetComponent<Rigidbody2D>()) {
    body->SetBodyType(isHeld ? BodyType::Kinematic : BodyType::Dynamic);
    // A dropped body keeps its velocity; only a newly held one is brought to rest.
    if (!isHeld) return;
    body->SetVelocity({});  // Only at rest does it follow the hand.
    body->SetAngularVelocity(0);
  }
}

void RagdollSwitcher::OnStart() { Bind("Switch", std::bind_front(&RagdollSwitcher::OnSwitch, this)); }

void RagdollSwitcher::OnFrame() {
  if (!useNewInputSystem && Input::GetKeyDown(Key::R)) Switch();
}

void RagdollSwitcher::OnSwitch(const Context& context) {
  if (Starts(context)) Switch();
}

void RagdollSwitcher::Switch() {
  // The flag starts false, so the first switch turns the muscles off and the second turns them on.
  for (const auto& creature : Scene::Current().FindAll<RagdollCreature>()) creature->SetMuscleActive(switcher);
  switcher = !switcher;
}

}  // namespace Jointwell
