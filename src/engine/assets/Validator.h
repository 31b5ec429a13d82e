#pragma once

#include <string>

#include "engine/assets/Fields.h"

namespace Engine {

/// Does to a freshly read asset what an editor would: fills empty references from the same object, and refuses
/// references to removed objects, empty required fields and broken rules.
class Validator final : public Fields {
 public:
  static void ValidateAsset(Asset& asset, const std::string& place);
  static void ValidateTree(SceneObject& object, const std::string& place);

  bool IsValidating() const override { return true; }
  void Check(bool holds, std::string_view whatIsWrong) override;
  void Visit(const Field& field) override;

 private:
  Validator(std::string place, const SceneObject* object) : _place(std::move(place)), _object(object) {}

  void OnRequired(const Field& field) override;
  void OnFillFromSameObject(const Field& field) override;

  std::string _place;
  const SceneObject* _object;
  int _itemCount = 0;
};

}  // namespace Engine
