#pragma once

#include <cstddef>
#include <vector>

namespace Feature::Gameplay {

/// A grid of bits of a fixed size, all clear at first. Reaching outside it throws.
class BitArray2D {
 public:
  BitArray2D(int width, int height);

  int Width() const { return _width; }
  int Height() const { return _height; }
  bool Contains(int x, int y) const { return x >= 0 && x < _width && y >= 0 && y < _height; }

  bool Get(int x, int y) const { return _array[IndexOf(x, y)]; }
  bool Set(int x, int y, bool value) { return _array[IndexOf(x, y)] = value; }
  /// Inside the grid, and not set.
  bool IsClear(int x, int y) const { return Contains(x, y) && !_array[x + y * _width]; }

 private:
  std::size_t IndexOf(int x, int y) const;

  int _width;
  int _height;
  std::vector<bool> _array;
};

}  // namespace Feature::Gameplay
