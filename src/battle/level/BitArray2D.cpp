/*
 * Keeps the grid's bits row by row in one vector, with sizes and coordinates checked by
 * exceptions.
 */
#include "battle/level/BitArray2D.h"

#include "engine/core/Errors.h"
#include "engine/core/Format.h"

namespace Feature::Gameplay {

using namespace Engine;

BitArray2D::BitArray2D(int width, int height) : _width(width), _height(height) {
  if (width <= 0) throw ArgumentOutOfRangeError("width");
  if (height <= 0) throw ArgumentOutOfRangeError("height");
  _array.resize(static_cast<std::size_t>(width) * height);
}

std::size_t BitArray2D::IndexOf(int x, int y) const {
  if (!Contains(x, y)) throw IndexOutOfRangeError(Format("The bit ({0}, {1}) is outside the grid.", x, y));
  // In a grid 4 wide, the bit (1, 2) is at 1 + 2 * 4 = 9.
  return x + y * _width;
}

}  // namespace Feature::Gameplay
