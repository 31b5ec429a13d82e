/*
 * Awaits tasks in list order, holding back the first error met in that order until all have
 * finished.
 */
#include "engine/async/Task.h"

namespace Engine {

Task<> WhenAll(std::vector<Task<>> tasks) {
  std::exception_ptr firstError;
  for (const Task<>& task : tasks) {
    try {
      co_await task;
    } catch (const std::exception&) {
      if (!firstError) firstError = std::current_exception();
    }
  }
  if (firstError) std::rethrow_exception(firstError);
}

}  // namespace Engine
