#pragma once

#include <array>
#include <vector>

#include "engine/physics/Box2D.h"
#include "engine/physics/ContactListener.h"
#include "engine/physics/PhysicsSettings.h"

namespace Engine {

/// Decides which colliders meet, and keeps their touches until Box2D, which forbids any change during its own
/// callbacks, has finished its step.
class ContactQueue final : public b2ContactFilter, public b2ContactListener {
 public:
  explicit ContactQueue(const PhysicsSettings& settings);

  /// The filter data by which `ShouldCollide` knows a fixture.
  static b2Filter FilterFor(Layer layer, bool ignoresOthers);

  void Deliver();

 private:
  struct Touch {
    Collision2D collision;
    bool begins;
    bool isTrigger;
  };

  bool ShouldCollide(b2Fixture* first, b2Fixture* second) override;
  void BeginContact(b2Contact* contact) override { Note(*contact, true); }
  void EndContact(b2Contact* contact) override { Note(*contact, false); }

  void Note(b2Contact& contact, bool begins);
  static void Tell(const Touch& touch);

  std::array<LayerMask, Layer::kMaxCount> _meetings;
  std::vector<Touch> _touches;
};

}  // namespace Engine
