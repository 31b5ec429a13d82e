/*
 * Compares the time of looking up services by id in a hash map and in a pair of arrays. The
 * constructor fills both locators with the same ids, and each button runs the same series of
 * lookups on one of them. The last time, the sum and the number of runs are kept for each, so the
 * averages cover all runs since the menu was created.
 */
#include "debug/gamemenus/PerformanceDebugMenu.h"

#include <chrono>

#include "engine/core/Errors.h"
#include "engine/core/Log.h"

namespace Feature::Debug {

using Engine::Format;

void TestLocatorMap::Add(TestService service) {
  // emplace leaves an existing entry unchanged and reports false, so the first service keeps its
  // id.
  if (!_dictionary.emplace(service.Id, service).second)
    throw Engine::ArgumentError(Format("The id {0} is taken.", service.Id));
}

const TestService* TestLocatorMap::Get(int id) const {
  const auto entry = _dictionary.find(id);
  if (entry == _dictionary.end()) throw Engine::KeyNotFoundError(Format("There is no service {0}.", id));
  return &entry->second;
}

void TestLocatorArray::Add(TestService service) {
  // Ids index the 170 direct entries, so they run from 0 to 169. Slot 0 of the 150 dense ones is
  // kept free, which leaves room for 149 services.
  if (service.Id < 0 || service.Id >= std::ssize(_directArray) || _currentDenseIndex + 1 >= std::ssize(_denseArray)) {
    throw Engine::ArgumentOutOfRangeError(Format("There is no room for the service {0}.", service.Id));
  }
  _denseArray[++_currentDenseIndex] = service;
  _directArray[service.Id] = _currentDenseIndex;
}

const TestService* TestLocatorArray::Get(int id) const {
  // An id out of range is treated like one that was never added: both give slot 0 and so a null
  // pointer, where the map throws.
  const int slot = id >= 0 && id < std::ssize(_directArray) ? _directArray[id] : 0;
  return slot == 0 ? nullptr : &_denseArray[slot];
}

PerformanceDebugMenu::PerformanceDebugMenu() {
  // Both ends are included: 20 to 150 makes 131 services, which fits the array locator.
  for (int id = minServiceId; id <= maxServiceId; ++id) {
    _testLocatorArray.Add({id});
    _testLocatorMap.Add({id});
  }
}

void PerformanceDebugMenu::TestArray() {
  _arrayResultLast = Test(_testLocatorArray);
  _arrayResultSum += _arrayResultLast;
  ++_arrayTests;
}

void PerformanceDebugMenu::TestMap() {
  _mapResultLast = Test(_testLocatorMap);
  _mapResultSum += _mapResultLast;
  ++_mapTests;
}

void PerformanceDebugMenu::ShowContent(IImGuiControls& controls) {
  const double arrayAverage = _arrayTests > 0 ? _arrayResultSum / _arrayTests : 0;
  const double mapAverage = _mapTests > 0 ? _mapResultSum / _mapTests : 0;
  if (_arrayTests > 0 || _mapTests > 0) {
    controls.Label("Results:");
    controls.EmptySpace();
  }
  if (_arrayTests > 0) controls.Label(Format("Array: {0} ({1})", _arrayResultLast, arrayAverage));
  if (_mapTests > 0) controls.Label(Format("Map: {0} ({1})", _mapResultLast, mapAverage));
  // Above 1, the map took longer on average.
  if (_arrayTests > 0 && _mapTests > 0) controls.Label(Format("Ratio: {0}", mapAverage / arrayAverage));

  controls.Separator();
  if (controls.Button("TestArray")) TestArray();
  if (controls.Button("TestMap")) TestMap();
}

double PerformanceDebugMenu::Test(const ITestLocator& locator) const {
  const auto start = std::chrono::steady_clock::now();
  int sum = 0;
  for (int i = 0; i < 200; ++i) {
    // Wraps j into the registered ids, as the result is dereferenced unchecked: j = 135 gives 20 +
    // 135 % 130 = 25. The highest id asked for is 149. A run makes 180,100 lookups, and their sum
    // stays far below the int limit.
    for (int j = i; j < 1000; ++j) sum += locator.Get(minServiceId + j % (maxServiceId - minServiceId))->Id;
    if (sum < 0) Engine::Log::Message("Wow!");  // Never: using the sum keeps the lookups from being optimised away.
  }
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

}  // namespace Feature::Debug
