#pragma once

#include <algorithm>
#include <string>
#include <string_view>

#include "engine/assets/Fields.h"

namespace Engine {

/// Refuses content whose list of assets or references has a null in it.
void RefuseEmptyEntries(Fields& fields, std::string_view name, const auto& list) {
  if (!fields.IsValidating()) return;
  const bool isWhole = std::ranges::all_of(list, [](const auto& entry) { return static_cast<bool>(entry); });
  fields.Check(isWhole, "\"" + std::string(name) + "\" must not have an empty entry");
}

}  // namespace Engine
