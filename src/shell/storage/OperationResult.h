#pragma once

#include <string>

namespace Quillfen::Storage::Persistent::API {

/// A lower value is served first.
enum class OperationPriority { High, Normal, Low };

struct OperationResult {
  bool IsCompleted = false;
  /// The text read, or the error of a failed operation. Empty otherwise, and for a key that is not stored.
  std::string Content;
  /// A failed read found its file and read it, but the file holds no text of the store's making. Otherwise the file
  /// could not be read at all, and may well be whole for a user who can.
  bool IsDamaged = false;
};

}  // namespace Quillfen::Storage::Persistent::API
