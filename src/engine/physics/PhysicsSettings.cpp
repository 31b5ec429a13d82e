/*
 * Lists the fields of the physics settings by name and checks the range of gravity.
 */
#include "engine/physics/PhysicsSettings.h"

#include "engine/assets/Fields.h"
#include "engine/physics/Limits.h"

namespace Engine {

void PhysicsSettings::Meeting::Describe(Fields& fields) {
  fields("layer", layer);
  fields("meets", meets);
}

void PhysicsSettings::Describe(Fields& fields) {
  fields("gravity", gravity);
  fields("velocityIterations", velocityIterations);
  fields("positionIterations", positionIterations);
  fields("meetings", meetings);
  // Each component is bounded by itself, and NaN fails too.
  fields.Check(IsSimulable(gravity), "gravity is too strong");
}

}  // namespace Engine
