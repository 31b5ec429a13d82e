#pragma once

#include <functional>

namespace Engine::Jobs {

/// Calls `job` once for each index below `count`, in batches spread over worker threads, and returns when all are
/// done. The job must not touch the scene. The first error out of a job reaches the caller.
void ParallelFor(int count, int batchSize, const std::function<void(int)>& job);

}  // namespace Engine::Jobs
