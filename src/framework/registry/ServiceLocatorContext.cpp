/*
 * Keeps services in slots filled in order of registration, with a table from type id to slot. A
 * factory runs through `Build`, whether a lookup during composition or `CompleteComposition` gets
 * to it first, and its service goes into a new slot that the id then points to.
 */
#include "framework/registry/ServiceLocatorContext.h"

#include <bit>
#include <utility>

namespace Quillfen::LocatorContext {

ServiceLocatorContext::~ServiceLocatorContext() {
  // A built service has a later slot than those its factory fetched, so popping from the back
  // releases it before them.
  Dispose();
  while (!_retired.empty()) _retired.pop_back();
}

void ServiceLocatorContext::CompleteComposition() {
  for (std::size_t slot = 0; slot < _denseArray.size(); ++slot) {
    if (_denseArray[slot].FactoryMethod) Build(slot);
  }
  _isComposed = true;
}

void ServiceLocatorContext::Dispose() {
  for (ServiceContainer& container : _denseArray) _retired.push_back(std::move(container.Instance));
  _denseArray.clear();
  _directArray.clear();
  _currentDenseIndex = 0;
}

void* ServiceLocatorContext::GetById(std::uint16_t id) {
  if (id >= _directArray.size() || _directArray[id] == 0) return nullptr;
  const std::size_t slot = _directArray[id] - 1;
  return !_isComposed && _denseArray[slot].FactoryMethod ? Build(slot) : _denseArray[slot].Instance.get();
}

void ServiceLocatorContext::Set(std::uint16_t index, ServiceContainer container) {
  if (index >= _directArray.size()) {
    // Id 130 in a table of 128 gives 256; the added zeros mean unregistered.
    _directArray.resize(std::bit_ceil(index + 1u));
    _logger.LogWarning("The size of context has grown, increase the directInitialSize at least to {0}",
                       _directArray.size());
  }
  if (++_currentDenseIndex > _denseArray.size()) {
    // The minimum of 1 matters after `Dispose`, when doubling an empty table would leave it empty.
    _denseArray.resize(std::max<std::size_t>(1, _denseArray.size() * 2));
    _logger.LogWarning("The size of context has grown, increase the denseInitialSize at least to {0}",
                       _denseArray.size());
  }
  _directArray[index] = _currentDenseIndex;
  _denseArray[_currentDenseIndex - 1] = std::move(container);
}

void* ServiceLocatorContext::Build(std::size_t slot) {
  // Out of its slot, a factory is safe from the table's growth, and one that needs itself finds nothing.
  auto factory = std::exchange(_denseArray[slot].FactoryMethod, nullptr);
  try {
    const ServiceInstance built = factory(*this);
    Set(built.Index, {.Instance = built.Instance});
    return built.Instance.get();
  } catch (...) {
    // A failed factory goes back, so a later lookup during composition tries it again.
    _denseArray[slot].FactoryMethod = std::move(factory);
    throw;
  }
}

}  // namespace Quillfen::LocatorContext
