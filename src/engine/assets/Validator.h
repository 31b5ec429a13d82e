#pragma once

#include <span>
#include <string>
#include <vector>

#include "engine/assets/Fields.h"

namespace Engine {

/// Does to a freshly read asset what an editor would: fills empty references from the same object, and refuses
/// references to removed objects, empty required fields and broken rules. A record or component stops at its first
/// fault, and the others are still checked: the error holds each fault.
class Validator final : public Fields {
 public:
  /// The asset or tree that `document` has been read into, with its faults told at the document's place. The
  /// components in `unread`, whose fields did not all read, are left out: their rules would judge what is not there.
  static void ValidateAsset(Asset& asset, const FieldReader& document);
  static void ValidateTree(SceneObject& object, const FieldReader& document,
                           std::span<const Component* const> unread = {});

  bool IsValidating() const override { return true; }
  void Check(bool holds, std::string_view whatIsWrong) override;
  void Refuse(std::string_view whatIsWrong) override;
  void RefuseAt(const ContentFault& fault) override;
  void Visit(const Field& field) override;

 private:
  Validator(const std::string& file, std::string place, const SceneObject* object, std::vector<ContentFault>& faults)
      : _file(file), _place(std::move(place)), _object(object), _faults(faults) {}

  static void ValidateTree(SceneObject& object, const std::string& file, const std::string& place,
                           std::span<const Component* const> unread, std::vector<ContentFault>& faults);

  void OnRequired(const Field& field) override;
  void OnFillFromSameObject(const Field& field) override;

  const std::string& _file;
  std::string _place;
  const SceneObject* _object;
  std::vector<ContentFault>& _faults;
  int _itemCount = 0;
};

}  // namespace Engine
