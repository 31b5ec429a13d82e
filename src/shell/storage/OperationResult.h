#pragma once

#include <string>

namespace Quillfen::Storage::Persistent::API {

/// A lower value is served first.
enum class OperationPriority { High, Normal, Low };

struct OperationResult {
  bool IsCompleted = false;
  /// The text read, or the error of a failed operation. Empty otherwise, and for a key that is not stored.
  std::string Content;
};

}  // namespace Quillfen::Storage::Persistent::API
