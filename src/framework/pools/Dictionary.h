#pragma once

#include <algorithm>
#include <utility>
#include <vector>

namespace Quillfen::Tools::Pools {

/// A small map that keeps the order in which its keys were added, and its capacity when it is cleared.
template <typename TKey, typename TValue>
class Dictionary {
 public:
  using value_type = std::pair<TKey, TValue>;

  /// Adds the key, with a default value, if it is missing.
  TValue& operator[](const TKey& key) {
    const auto entry = std::ranges::find(_entries, key, &value_type::first);
    return (entry == _entries.end() ? _entries.emplace_back(key, TValue()) : *entry).second;
  }

  const TValue* Find(const TKey& key) const {
    const auto entry = std::ranges::find(_entries, key, &value_type::first);
    return entry == _entries.end() ? nullptr : &entry->second;
  }

  bool contains(const TKey& key) const { return Find(key) != nullptr; }
  bool erase(const TKey& key) {
    return std::erase_if(_entries, [&](const value_type& entry) { return entry.first == key; }) > 0;
  }

  auto begin() const { return _entries.begin(); }
  auto end() const { return _entries.end(); }
  bool empty() const { return _entries.empty(); }
  std::size_t size() const { return _entries.size(); }
  std::size_t capacity() const { return _entries.capacity(); }
  void reserve(std::size_t count) { _entries.reserve(count); }
  void clear() { _entries.clear(); }

  friend bool operator==(const Dictionary&, const Dictionary&) = default;

 private:
  std::vector<value_type> _entries;
};

}  // namespace Quillfen::Tools::Pools
