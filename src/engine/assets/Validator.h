#pragma once

#include <string>
#include <vector>

#include "engine/assets/Fields.h"

namespace Engine {

/// Does to a freshly read asset what an editor would: fills empty references from the same object, and refuses
/// references to removed objects, empty required fields and broken rules. A record or component stops at its first
/// fault, and the others are still checked: the error has a line for each fault.
class Validator final : public Fields {
 public:
  static void ValidateAsset(Asset& asset, const std::string& place);
  static void ValidateTree(SceneObject& object, const std::string& place);

  bool IsValidating() const override { return true; }
  void Check(bool holds, std::string_view whatIsWrong) override;
  void Refuse(std::string_view whatIsWrong) override;
  void RefuseAt(std::string_view place, std::string_view whatIsWrong) override;
  void Visit(const Field& field) override;

 private:
  Validator(std::string place, const SceneObject* object, std::vector<std::string>& faults)
      : _place(std::move(place)), _object(object), _faults(faults) {}

  static void ValidateTree(SceneObject& object, const std::string& place, std::vector<std::string>& faults);
  static void ThrowFaults(const std::vector<std::string>& faults);

  void OnRequired(const Field& field) override;
  void OnFillFromSameObject(const Field& field) override;

  std::string _place;
  const SceneObject* _object;
  std::vector<std::string>& _faults;
  int _itemCount = 0;
};

}  // namespace Engine
