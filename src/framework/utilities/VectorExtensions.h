/*
 * Small value helpers that rearrange or replace vector components, draw a number from a range held
 * in a vector, and set a colour's alpha. They take their arguments by value, so the caller's
 * vector or colour stays as it was and the result has to be used.
 */
#pragma once

#include "engine/core/Color.h"
#include "engine/core/Random.h"
#include "engine/core/Vector3.h"

namespace Common::UtilitiesExtensions {
namespace VectorExtensions {

using Engine::Vector2;
using Engine::Vector3;

/// Counter-clockwise.
inline Vector2 Rotate(Vector2 v, float degrees) { return v.Rotated(degrees); }

constexpr Vector2 YX(Vector2 v) { return {v.y, v.x}; }
// In this group the name gives the order of the result, and the component it leaves out is
// dropped: for (1, 2, 3), XZ gives (1, 3) and ZX gives (3, 1).
constexpr Vector2 XY(Vector3 v) { return {v.x, v.y}; }
constexpr Vector2 YX(Vector3 v) { return {v.y, v.x}; }
constexpr Vector2 XZ(Vector3 v) { return {v.x, v.z}; }
constexpr Vector2 ZX(Vector3 v) { return {v.z, v.x}; }
constexpr Vector2 YZ(Vector3 v) { return {v.y, v.z}; }
constexpr Vector2 ZY(Vector3 v) { return {v.z, v.y}; }

constexpr Vector2 WithX(Vector2 v, float x) { return {x, v.y}; }
constexpr Vector2 WithY(Vector2 v, float y) { return {v.x, y}; }
// Lifts a flat vector into three dimensions, while the overload for Vector3 replaces the z it
// already has.
constexpr Vector3 WithZ(Vector2 v, float z) { return {v.x, v.y, z}; }
constexpr Vector3 WithX(Vector3 v, float x) { return {x, v.y, v.z}; }
constexpr Vector3 WithY(Vector3 v, float y) { return {v.x, y, v.z}; }
constexpr Vector3 WithZ(Vector3 v, float z) { return {v.x, v.y, z}; }

/// A random number from x to y.
inline float AsRangeRandom(Vector2 range) { return Engine::Random::Range(range.x, range.y); }

}  // namespace VectorExtensions

namespace ColorExtensions {
constexpr Engine::Color WithAlpha(Engine::Color color, float alpha) { return color.WithAlpha(alpha); }
}  // namespace ColorExtensions
}  // namespace Common::UtilitiesExtensions
