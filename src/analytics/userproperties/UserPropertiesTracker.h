#pragma once

#include <string>
#include <string_view>

#include "engine/assets/Fields.h"
#include "engine/core/Json.h"

namespace Quillfen::UserProperties {

/// The owner of some user properties, and of the record that keeps them from one run to the next.
class AbstractUserPropertiesTracker {
 public:
  virtual ~AbstractUserPropertiesTracker() = default;

  /// Unique in the store.
  virtual std::string_view Name() const = 0;
  /// On one line.
  virtual std::string GetJson() const = 0;
  virtual void FromJson(std::string_view json) = 0;
  /// The moment to bring the record up to date before it is stored.
  virtual void OnBeforeJsonProcessing() {}
};

/// A tracker whose record is the described type `T`.
template <typename T>
class TypedAbstractUserPropertiesTracker : public AbstractUserPropertiesTracker {
 public:
  std::string GetJson() const override { return Engine::ToJson(Data).Dump(); }

  /// Overwrites the fields that the text names and leaves the others.
  void FromJson(std::string_view json) override {
    if (const auto record = Engine::Json::TryParse(json)) Engine::FromJson(*record, Data);
  }

 protected:
  T Data;
};

}  // namespace Quillfen::UserProperties
