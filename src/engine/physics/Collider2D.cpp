/*
 * Keeps a component's shapes as Box2D fixtures, on the body of the nearest Rigidbody2D at or above
 * its object, or else on the world's scenery body. Attach computes the placement, lets the
 * subclass add its shapes and makes a fixture of each; Detach undoes that. A change of fields or
 * placement goes through both, and `_body` is null in between. Bounds, distances and casts are
 * answered from the collider's own shapes, which are stored in the body's frame.
 */
#include "engine/physics/Collider2D.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/assets/Fields.h"
#include "engine/physics/ContactQueue.h"
#include "engine/physics/Limits.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/scene/SceneObject.h"

namespace Engine {
namespace {

// Adds up how far the origin and the two axes have moved. A shift of 0.0004 counts as the same
// place, one of 0.01 does not.
bool IsSamePlace(const Matrix& a, const Matrix& b) {
  constexpr float kRoundingNoise = 1e-3f;
  return Distance(a.origin, b.origin) + Distance(a.xAxis, b.xAxis) + Distance(a.yAxis, b.yAxis) < kRoundingNoise;
}

/// How many shapes a `CastStart` keeps an answer for; a polygon cut into more asks again for the rest.
constexpr size_t kShapesCoveredAtStart = 64;

// Lengths are never negative, so a mirrored placement has a positive scale.
Vector2 ScaleOf(const Matrix& placement) { return {placement.xAxis.Length(), placement.yAxis.Length()}; }

}  // namespace

void Collider2D::Describe(Fields& fields) {
  fields("offset", _offset);
  fields("isTrigger", _isTrigger);
  fields("friction", _friction);
  fields("bounciness", _bounciness);
}

void Collider2D::OnFieldsChanged() {
  // A detached collider needs no rebuilding, as Attach reads the fields afresh.
  if (!_body) return;
  Detach();
  Attach();
}

void Collider2D::SetIsTrigger(bool isTrigger) {
  if (std::exchange(_isTrigger, isTrigger) != isTrigger) OnFieldsChanged();
}

void Collider2D::SetFriction(float friction) {
  if (!std::isfinite(friction)) return;
  _friction = friction;
  for (b2Fixture* fixture : _fixtures) fixture->SetFriction(Tamed(_friction, 0, kLargestMeasure));
  if (!_body) return;
  // A Box2D contact keeps the friction mixed when it was made, so those that exist must be told to
  // mix it again. The body's list also covers its other colliders, whose contacts are left alone.
  for (b2ContactEdge* edge = _body->GetContactList(); edge; edge = edge->next) {
    const bool isOurs = std::ranges::count(_fixtures, edge->contact->GetFixtureA()) > 0 ||
                        std::ranges::count(_fixtures, edge->contact->GetFixtureB()) > 0;
    if (isOurs) edge->contact->ResetFriction();
  }
}

Rect Collider2D::Bounds() const {
  // Following the transforms may rebuild this collider, so `_body` is looked at only afterwards. A
  // detached collider answers an empty rectangle at its position.
  if (_world) _world->FollowTransforms();
  return _body ? SimulatedBounds() : Rect::FromCenter(GetTransform().Position(), {});
}

Rect Collider2D::SimulatedBounds() const {
  const Matrix pose = FromBox2D(_body->GetTransform());
  if (_shapes.empty()) return Rect::FromCenter(pose.TransformPoint(_placement.origin), {});
  // Starts from the first shape, since an empty rectangle would stretch the union to wherever it
  // lies.
  Rect bounds = _shapes.front().Bounds(pose);
  for (const Shape& shape : std::span(_shapes).subspan(1)) bounds = bounds.Union(shape.Bounds(pose));
  return bounds;
}

// The collider must be attached. The point is taken into the body's frame, which is turned and
// moved but never scaled, so the distance found there holds in the world too. Without shapes it is
// infinite.
float Collider2D::DistanceTo(Vector2 point) const {
  const Vector2 local = FromBox2D(_body->GetLocalPoint(ToBox2D(point)));
  float nearest = Math::kInfinity;
  for (const Shape& shape : _shapes) nearest = std::min(nearest, shape.DistanceTo(local));
  return nearest;
}

std::optional<ShapeHit> Collider2D::Cast(Vector2 origin, Vector2 direction, float distance, float radius) const {
  return Cast(StartCast(origin, radius), direction, distance);
}

// Which shapes cover the start does not depend on the direction, so one CastStart serves many
// casts from the same place. Bit i stands for shape i: if shapes 0 and 2 cover it, `covered` is 5.
// It holds only while the body's pose and the shapes stay as they are.
Collider2D::CastStart Collider2D::StartCast(Vector2 origin, float radius) const {
  CastStart start{FromBox2D(_body->GetLocalPoint(ToBox2D(origin))), radius};
  for (size_t i = 0; i < std::min(_shapes.size(), kShapesCoveredAtStart); ++i) {
    if (_shapes[i].Covers(start.local, radius)) start.covered |= std::uint64_t{1} << i;
  }
  return start;
}

std::optional<ShapeHit> Collider2D::Cast(const CastStart& start, Vector2 direction, float distance) const {
  direction = FromBox2D(_body->GetLocalVector(ToBox2D(direction)));
  std::optional<ShapeHit> nearest;
  for (size_t i = 0; i < _shapes.size(); ++i) {
    const Shape& shape = _shapes[i];
    // The mask has 64 bits, and shifting by 64 or more would be undefined, so shapes from index 64
    // on are asked directly.
    const bool covers =
        i < kShapesCoveredAtStart ? (start.covered >> i & 1) != 0 : shape.Covers(start.local, start.radius);
    // The nearest hit so far becomes the limit for the shapes that follow, so a later hit can
    // simply replace it.
    const float limit = nearest ? nearest->distance : distance;
    if (const auto hit = shape.Cast(start.local, direction, limit, start.radius, covers)) nearest = hit;
  }
  if (!nearest) return std::nullopt;
  const Matrix pose = FromBox2D(_body->GetTransform());
  return ShapeHit{nearest->distance, pose.TransformPoint(nearest->point), pose.TransformVector(nearest->normal)};
}

bool Collider2D::IsIgnoring(const Collider2D& other) const {
  return std::ranges::any_of(_ignored, [&](const Ref<Collider2D>& ignored) { return ignored == &other; });
}

void Collider2D::SetIgnoring(Collider2D& other, bool ignore) {
  // Drops `other` and references that have died before adding, so repeated calls leave one entry
  // and the list does not fill up with dead ones.
  std::erase_if(_ignored, [&](const Ref<Collider2D>& ignored) { return !ignored || ignored == &other; });
  if (ignore) _ignored.emplace_back(other);
  for (b2Fixture* fixture : _fixtures) fixture->SetFilterData(ContactQueue::FilterFor(_layer, !_ignored.empty()));
  // A sleeping body is not simulated, and would stay at rest on a collider that it now ignores.
  if (_body) _body->SetAwake(true);
}

std::span<const Collider2D::Listener> Collider2D::Listeners() {
  const auto own = GetSceneObject().Components();
  // Where the collider sits on the body's own object, the second list is left empty, or each
  // listener would be found twice.
  const auto ofBody = _rigidbody && !_sharesObjectWithBody ? _rigidbody->GetSceneObject().Components() : own.first(0);
  // The search with its casts is repeated only when the number of components differs from the last
  // time; otherwise the earlier list is answered.
  if (std::exchange(_componentsSearched, own.size() + ofBody.size()) == own.size() + ofBody.size()) return _listeners;

  _listeners.clear();
  for (const auto components : {own, ofBody}) {
    for (const auto& component : components) {
      if (auto* listener = dynamic_cast<ContactListener*>(component.get()))
        _listeners.push_back({*component, listener});
    }
  }
  return _listeners;
}

void Collider2D::OnEnable() {
  Attach();
  Listeners();  // Found now, so that the first touch allocates nothing.
}

void Collider2D::OnTransformMoved() {
  // When the world writes simulated poses into the transforms, a collider on the body's own object
  // moves along with its body and keeps its place in it. Other moves may change the placement.
  if (!_sharesObjectWithBody || !_world->IsShowingPoses()) NoteMoved();
}

void Collider2D::NoteMoved() {
  // The flag keeps the collider from being noted twice before FollowTransform clears it.
  if (!std::exchange(_isMoved, true)) _world->NoteMoved(*this);
}

void Collider2D::FollowTransform() {
  _isMoved = false;
  // The comparison is with the placement at the last Attach, not with the last frame, so small
  // drifts add up until they cause a rebuild.
  if (!IsActiveAndEnabled() || (_body && IsSamePlace(_placement, PlacementInBody()))) return;
  Detach();
  Attach();
}

// On the body's own object only the scale matters: an offset of (1, 0) at scale (2, 2) lands at
// (2, 0). Without a rigidbody the world placement is used as it is. For a child of the body, the
// body's position and rotation are taken out but its scale is not, since a Box2D body has none and
// the shapes must carry it.
Matrix Collider2D::PlacementInBody() const {
  const Matrix offset = Matrix::Translation(_offset);
  if (_sharesObjectWithBody) return Matrix::Scaling(GetTransform().WorldScale()) * offset;
  const Matrix inWorld = GetTransform().LocalToWorld() * offset;
  if (!_rigidbody) return inWorld;
  const Transform& body = _rigidbody->GetTransform();
  return Matrix::Compose(body.Position(), body.Rotation(), Vector2::One()).Inverse() * inWorld;
}

// Moves the collider over to this body, but only if no other Rigidbody2D lies nearer. Detaching
// first takes it off the body that held it until now.
void Collider2D::AttachIfOwnedBy(Rigidbody2D& rigidbody) {
  if (!IsEnabled() || !GetSceneObject().IsActiveInHierarchy() || GetComponentInParent<Rigidbody2D>() != &rigidbody)
    return;
  Detach();
  Attach();
}

void Collider2D::Attach() {
  _world = &PhysicsWorld::Current();
  _rigidbody = GetComponentInParent<Rigidbody2D>();
  // Asking for the native body can make it, and so attach this collider on the way. `_body` is
  // therefore checked only after this line; going on would add every fixture twice.
  b2Body& body = _rigidbody ? _rigidbody->Native() : _world->Scenery();
  if (_body) return;  // A body attaches its colliders when it is made.

  _body = &body;
  // The layer is remembered, so that SetListed later removes the collider from the same layer's
  // list that it was added to, even if the object has changed its layer.
  _layer = GetSceneObject().GetLayer();
  _sharesObjectWithBody = _rigidbody && &_rigidbody->GetSceneObject() == &GetSceneObject();
  _placement = PlacementInBody();
  AddShapes(_shapes, _placement);
  for (const Shape& shape : _shapes) CreateFixture(shape);

  GetTransform().AddObserver(*this);
  // A collider of a disabled body stays out of the world's list.
  SetListed(body.IsEnabled());
  if (!_rigidbody) return;
  _rigidbody->_colliders.push_back(this);
  _rigidbody->ApplySettings();
}

void Collider2D::Detach() {
  if (!_body) return;
  // Done while `_world` and `_layer` still describe the list that the collider is in.
  SetListed(false);
  GetTransform().RemoveObserver(*this);

  // Box2D recentres the body for each fixture that goes, which would kick one that spins.
  const b2Vec2 velocity = _body->GetLinearVelocity();
  for (b2Fixture* fixture : _fixtures) _body->DestroyFixture(fixture);
  _fixtures.clear();
  _shapes.clear();
  if (_rigidbody) {
    std::erase(_rigidbody->_colliders, this);
    _rigidbody->ApplySettings();
    _body->SetLinearVelocity(velocity);
  }
  _body = nullptr;
}

// The shapes and the definition may be locals, because Box2D clones the shape into the fixture.
void Collider2D::CreateFixture(const Shape& shape) {
  b2CircleShape circle;
  b2PolygonShape polygon;
  b2FixtureDef definition;
  if (shape.IsCircle()) {
    circle.m_p = ToBox2D(shape.corners[0]);
    circle.m_radius = shape.radius;
    definition.shape = &circle;
  } else {
    // Filled by hand: `Set` finds the hull anew, and aborts where rounding flattens it.
    polygon.m_count = shape.count;
    // Box2D expects counterclockwise corners and outward normals. For a bottom edge from (0, 0) to
    // (1, 0) the difference is (-1, 0), and a quarter turn counterclockwise gives (0, -1), which
    // points out. The remainder joins the last corner to the first.
    for (int i = 0; i < shape.count; ++i) {
      polygon.m_vertices[i] = ToBox2D(shape.corners[i]);
      polygon.m_normals[i] =
          ToBox2D((shape.corners[i] - shape.corners[(i + 1) % shape.count]).Perpendicular().Normalized());
      // Adds up to the mean of the corners, from the zero that the polygon starts with: (0, 0),
      // (3, 0) and (0, 3) give (1, 1).
      polygon.m_centroid += ToBox2D(shape.corners[i] / static_cast<float>(shape.count));
    }
    definition.shape = &polygon;
  }
  // A sensor reports overlaps but pushes nothing.
  definition.isSensor = _isTrigger;
  definition.friction = Tamed(_friction, 0, kLargestMeasure);
  definition.restitution = Tamed(_bounciness, 0, 1);
  definition.filter = ContactQueue::FilterFor(_layer, !_ignored.empty());
  // Stored as a pointer to Collider2D and read back by OwnerOf without any adjustment, so it has
  // to be asked for as that type and not as a subclass.
  definition.userData.pointer = reinterpret_cast<uintptr_t>(this);
  _fixtures.push_back(_body->CreateFixture(&definition));
}

void Collider2D::SetListed(bool isListed) {
  // Attach and Detach may both ask for the state that already holds; only a change reaches the
  // world's list.
  if (std::exchange(_isListed, isListed) == isListed) return;
  isListed ? _world->Colliders().Add(*this, _layer) : _world->Colliders().Remove(*this, _layer);
}

void BoxCollider2D::Describe(Fields& fields) {
  Collider2D::Describe(fields);
  fields("size", _size);
}

void BoxCollider2D::SetSize(Vector2 size) {
  _size = size;
  OnFieldsChanged();
}

void BoxCollider2D::AddShapes(std::vector<Shape>& shapes, const Matrix& placement) const {
  AddBox(shapes, placement, _size);
}

void CircleCollider2D::Describe(Fields& fields) {
  Collider2D::Describe(fields);
  fields("radius", _radius);
}

void CircleCollider2D::SetRadius(float radius) {
  _radius = radius;
  OnFieldsChanged();
}

void CircleCollider2D::AddShapes(std::vector<Shape>& shapes, const Matrix& placement) const {
  const Vector2 scale = ScaleOf(placement);
  // A circle cannot become an ellipse, so the larger scale wins: radius 0.5 at scale (2, 3)
  // becomes 1.5.
  AddCircle(shapes, placement.origin, _radius * std::max(scale.x, scale.y));
}

void CapsuleCollider2D::Describe(Fields& fields) {
  Collider2D::Describe(fields);
  fields("size", _size);
}

void CapsuleCollider2D::AddShapes(std::vector<Shape>& shapes, const Matrix& placement) const {
  // The scale goes into the size here, so the axis is normalized below and does not bring it in
  // again. A size of (1, 3) at scale 1 gives width 1 and a straight part of 2: circles of radius
  // 0.5 lie 1 above and 1 below the origin, with a box of length 2 between them.
  const Vector2 size = _size * ScaleOf(placement);
  const float width = std::min(size.x, size.y);
  const float straight = std::max(size.x, size.y) - width;
  const Vector2 axis = (size.y >= size.x ? placement.yAxis : placement.xAxis).Normalized();

  AddCircle(shapes, placement.origin + axis * (straight / 2), width / 2);
  AddCircle(shapes, placement.origin - axis * (straight / 2), width / 2);
  // Less its skin, or the box would stand proud of the circles and catch on ledges.
  AddBox(shapes, {axis, axis.Perpendicular(), placement.origin}, {straight, width - 2 * b2_polygonRadius});
}

void PolygonCollider2D::Describe(Fields& fields) {
  Collider2D::Describe(fields);
  fields("points", _points);
}

void PolygonCollider2D::AddShapes(std::vector<Shape>& shapes, const Matrix& placement) const {
  std::vector<Vector2> outline = _points;
  // Each corner is placed in the body's frame by itself, so an uneven scale is followed exactly.
  for (Vector2& point : outline) point = placement.TransformPoint(point);
  // One outline may be cut into several shapes, and each becomes a fixture of its own.
  AddOutline(shapes, std::move(outline));
}

}  // namespace Engine
