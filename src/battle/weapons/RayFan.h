#pragma once

#include "engine/core/Vector2.h"

namespace Feature::Gameplay {

/// Directions spread evenly over a cone, from edge to edge and counter-clockwise. A cone without width is one ray.
class RayFan {
 public:
  RayFan(Engine::Vector2 axis, float coneAngle, float raysPerDegree)
      : _axis(axis), _coneAngle(coneAngle), _gaps(std::max(0, Engine::Math::CeilToInt(coneAngle * raysPerDegree))) {}

  int Count() const { return _gaps + 1; }
  Engine::Vector2 operator[](int index) const {
    return _gaps == 0 ? _axis
                      : _axis.Rotated(_coneAngle * (static_cast<float>(index) / static_cast<float>(_gaps) - 0.5f));
  }

 private:
  Engine::Vector2 _axis;
  float _coneAngle;
  int _gaps;
};

}  // namespace Feature::Gameplay
