#pragma once

#include <optional>
#include <string>

#include "engine/async/Task.h"

namespace Feature::Dialogs {

/// The chat service that makes up the robot's lines.
class ILLMService {
 public:
  virtual ~ILLMService() = default;

  /// The reply's text, or nothing after a failure, which is logged and not thrown.
  virtual Engine::Task<std::optional<std::string>> MakeRequestAsync(std::string requestMessage) = 0;
};

}  // namespace Feature::Dialogs
