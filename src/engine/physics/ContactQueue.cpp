/*
 * Rules which fixtures may meet, and gathers the beginnings and ends of touches as Box2D reports
 * them, to hand them to listeners later. The callbacks only append to one list, which `Deliver`
 * walks and empties, telling each touch to both sides in turn. The filter reads a fixture's layer
 * from the data that `FilterFor` packs, so fixtures must carry that data.
 */
#include "engine/physics/ContactQueue.h"

#include "engine/core/Log.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/scene/SceneObject.h"

namespace Engine {
namespace {

constexpr size_t kUsualTouches = 1024;

Layer LayerOf(const b2Filter& filter) { return {static_cast<std::uint8_t>(filter.categoryBits)}; }
bool IgnoresOthers(const b2Filter& filter) { return filter.maskBits != 0; }

/// A collider of several shapes has several contacts with another; only the first to begin and the last to end count.
bool TouchElsewhere(b2Contact& contact, const Collider2D& first, const Collider2D& second) {
  // The static body carries every wall, and so has by far the longer list.
  b2Body* body = contact.GetFixtureA()->GetBody();
  if (body->GetType() == b2_staticBody) body = contact.GetFixtureB()->GetBody();

  for (const b2ContactEdge* edge = body->GetContactList(); edge; edge = edge->next) {
    // The contact in question is skipped because it is still in the list and may still count as
    // touching, even while it is being destroyed.
    if (edge->contact == &contact || !edge->contact->IsTouching()) continue;
    const Collider2D* a = &OwnerOf<Collider2D>(*edge->contact->GetFixtureA());
    const Collider2D* b = &OwnerOf<Collider2D>(*edge->contact->GetFixtureB());
    if ((a == &first && b == &second) || (a == &second && b == &first)) return true;
  }
  return false;
}

// Box2D's normal points from A to B. A is the own side here, so the sign is turned to lead away
// from B; `Deliver` turns it back for B.
void MeasureImpact(b2Contact& contact, Collision2D& collision) {
  b2WorldManifold manifold;
  contact.GetWorldManifold(&manifold);
  const b2Vec2 point = manifold.points[0];
  collision.point = FromBox2D(point);
  collision.normal = -FromBox2D(manifold.normal);
  collision.relativeVelocity = FromBox2D(contact.GetFixtureB()->GetBody()->GetLinearVelocityFromWorldPoint(point) -
                                         contact.GetFixtureA()->GetBody()->GetLinearVelocityFromWorldPoint(point));
}

}  // namespace

ContactQueue::ContactQueue(const PhysicsSettings& settings) {
  _touches.reserve(kUsualTouches);
  _meetings.fill(settings.meetings.empty() ? LayerMask::Everything() : LayerMask());
  // Each meeting is entered both ways, so one listing is enough: layer 2 meeting 5 lets 5 meet 2
  // as well. Once anything is listed, layers named nowhere meet nothing.
  for (const auto& [layer, meets] : settings.meetings) {
    for (Layer other; other.index < Layer::kMaxCount; ++other.index) {
      if (!meets.Contains(other)) continue;
      _meetings[layer.index] = _meetings[layer.index] | LayerMask::Of(other);
      _meetings[other.index] = _meetings[other.index] | LayerMask::Of(layer);
    }
  }
}

b2Filter ContactQueue::FilterFor(Layer layer, bool ignoresOthers) {
  b2Filter filter;
  // `ShouldCollide` replaces Box2D's own mask test, so the fields can hold other things: the
  // category is the layer's number itself, 5 for layer 5 and not the bit 32, and the mask is a
  // flag of 1 or 0.
  filter.categoryBits = layer.index;
  filter.maskBits = ignoresOthers;
  return filter;
}

bool ContactQueue::ShouldCollide(b2Fixture* first, b2Fixture* second) {
  const b2Filter& filter = first->GetFilterData();
  if (!_meetings[LayerOf(filter).index].Contains(LayerOf(second->GetFilterData()))) return false;
  return !IgnoresOthers(filter) || !OwnerOf<Collider2D>(*first).IsIgnoring(OwnerOf<Collider2D>(*second));
}

void ContactQueue::Note(b2Contact& contact, bool begins) {
  auto& first = OwnerOf<Collider2D>(*contact.GetFixtureA());
  auto& second = OwnerOf<Collider2D>(*contact.GetFixtureB());
  if (TouchElsewhere(contact, first, second)) return;

  Touch touch{{first, second}, begins, contact.GetFixtureA()->IsSensor() || contact.GetFixtureB()->IsSensor()};
  // Sensors and ended contacts have no contact points to measure.
  if (begins && !touch.isTrigger) MeasureImpact(contact, touch.collision);
  _touches.push_back(touch);
}

void ContactQueue::Deliver() {
  // By index and by copy: a listener that switches a collider off adds the ends of its touches.
  for (size_t i = 0; i < _touches.size(); ++i) {
    Touch touch = _touches[i];
    Tell(touch);
    Collision2D& collision = touch.collision;
    collision = {collision.other, collision.own, collision.point, -collision.normal, -collision.relativeVelocity};
    Tell(touch);
  }
  _touches.clear();
}

void ContactQueue::Tell(const Touch& touch) {
  const Collision2D& collision = touch.collision;
  if (!collision.own || !collision.other) return;

  for (const auto& [component, listener] : collision.own->Listeners()) {
    // Asked anew for each listener, since an earlier one may have disabled or destroyed this one.
    if (!component || !component->IsActiveAndEnabled()) continue;
    PhysicsWorld::Current().ShowPoseOf(collision.own->AttachedRigidbody().Get());
    PhysicsWorld::Current().ShowPoseOf(collision.other->AttachedRigidbody().Get());
    // A listener's exception is logged here, so the remaining listeners still hear of the touch.
    try {
      if (touch.isTrigger) {
        touch.begins ? listener->OnTriggerEnter(*collision.other) : listener->OnTriggerExit(*collision.other);
      } else {
        touch.begins ? listener->OnCollisionEnter(collision) : listener->OnCollisionExit(collision);
      }
    } catch (const std::exception&) {
      Log::Exception(std::current_exception(), component->GetSceneObject().Path());
    }
  }
}

}  // namespace Engine
