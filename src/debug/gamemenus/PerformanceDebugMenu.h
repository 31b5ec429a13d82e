#pragma once

#include <array>
#include <cstdint>
#include <unordered_map>

#include "debug/gamemenus/GameDebugMenu.h"

namespace Feature::Debug {

struct TestService {
  int Id = 0;
};

class ITestLocator {
 public:
  virtual ~ITestLocator() = default;
  virtual const TestService* Get(int id) const = 0;
};

class TestLocatorMap final : public ITestLocator {
 public:
  /// Throws for an id that is already there.
  void Add(TestService service);
  /// Throws for an id that is not there.
  const TestService* Get(int id) const override;

 private:
  std::unordered_map<int, TestService> _dictionary;
};

class TestLocatorArray final : public ITestLocator {
 public:
  /// Throws for an id or a count beyond the capacity.
  void Add(TestService service);
  const TestService* Get(int id) const override;

 private:
  std::uint16_t _currentDenseIndex = 0;
  /// Slot 0 stands for nothing.
  std::array<TestService, 150> _denseArray{};
  std::array<std::uint16_t, 170> _directArray{};
};

/// Times the two ways of finding a service by its id. It is not in the tree: add it where it is wanted.
class PerformanceDebugMenu final : public DebugSubmenu {
 public:
  PerformanceDebugMenu();

  void ShowContent(IImGuiControls& controls) override;

  /// Milliseconds.
  double Test(const ITestLocator& locator) const;
  void TestArray();
  void TestMap();

 private:
  double _mapResultLast = 0;
  double _mapResultSum = 0;
  int _mapTests = 0;
  double _arrayResultLast = 0;
  double _arrayResultSum = 0;
  int _arrayTests = 0;
  TestLocatorArray _testLocatorArray;
  TestLocatorMap _testLocatorMap;
  int minServiceId = 20;
  int maxServiceId = 150;
};

}  // namespace Feature::Debug
