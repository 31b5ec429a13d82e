#pragma once

#include <cstdint>

namespace Common {

/// Gives types small ids in order of first use, for the whole process. Each `Owner` has a counter of its own.
template <typename Owner>
class TypeIds {
 public:
  template <typename T>
  static std::uint16_t Id() {
    static const std::uint16_t id = GetNextId();
    return id;
  }

 private:
  static std::uint16_t GetNextId() { return _currentId++; }

  static inline std::uint16_t _currentId = 0;
};

}  // namespace Common
