/*
 * Hands file operations from callers to one worker thread and brings the results back as tasks.
 * Queue puts an operation into the outer pipe under the mutex; the worker moves the whole outer
 * pipe into its inner pipe, sorts that by priority and works through it without holding the lock.
 * Each result goes into the operation's own completion, from which Relay passes it to the task the
 * caller awaits. Operations queued before Initialize wait in the outer pipe, and stopping is
 * final.
 */
#include "shell/storage/PersistentStorage.h"

#include "engine/scene/Runtime.h"

namespace Quillfen::Storage::Persistent::API {

using Engine::CancellationToken;
using Engine::CompletionSource;
using Engine::Task;

namespace {

/// Takes the callback back from a token that outlives the wait.
struct WaitRegistration {
  // Runs when the wait ends in any way, by result, exception or cancellation, so a long-lived
  // token does not gather callbacks of finished waits.
  ~WaitRegistration() { token.Unregister(id); }

  CancellationToken token;
  std::uint64_t id;
};

}  // namespace

// The logger is declared before the files in the class and so is built first, ready to be passed
// on here.
PersistentStorage::PersistentStorage(bool isLoggingEnabled, std::shared_ptr<Platform::FileSystem> files)
    : _logger(Logging::Logger::GetLogger<PersistentStorage>(isLoggingEnabled)),
      _files(Engine::Application::DataFolder(), _logger, std::move(files)) {}

PersistentStorage::~PersistentStorage() { StopWorker(); }

void PersistentStorage::Initialize() {
  _logger.LogInfo("Initializing PersistentStorage...");
  // The thread uses this object through a bare pointer, which is why the destructor has to join
  // it.
  if (!_worker.joinable()) _worker = std::thread([this] { ProcessPipesAsync(); });
}

void PersistentStorage::Dispose() {
  _logger.LogInfo("Disposing PersistentStorage...");
  StopWorker();
}

Task<OperationResult> PersistentStorage::WriteAsync(std::string fileName, std::string content,
                                                    OperationPriority priority, CancellationToken cancellationToken) {
  return Queue({OperationType::Write, priority, std::move(fileName), std::move(content)}, std::move(cancellationToken));
}

Task<OperationResult> PersistentStorage::ReadAsync(std::string fileName, OperationPriority priority,
                                                   CancellationToken cancellationToken) {
  return Queue({OperationType::Read, priority, std::move(fileName)}, std::move(cancellationToken));
}

Task<OperationResult> PersistentStorage::DeleteAsync(std::string fileName, OperationPriority priority,
                                                     CancellationToken cancellationToken) {
  return Queue({OperationType::Delete, priority, std::move(fileName)}, std::move(cancellationToken));
}

Task<OperationResult> PersistentStorage::SetAsideAsync(std::string fileName, OperationPriority priority,
                                                       CancellationToken cancellationToken) {
  return Queue({OperationType::SetAside, priority, std::move(fileName)}, std::move(cancellationToken));
}

Task<OperationResult> PersistentStorage::CopyAsideAsync(std::string fileName, OperationPriority priority,
                                                        CancellationToken cancellationToken) {
  return Queue({OperationType::CopyAside, priority, std::move(fileName)}, std::move(cancellationToken));
}

Task<OperationResult> PersistentStorage::Queue(Operation operation, CancellationToken cancellationToken) {
  // Taken first, because the operation, and its completion with it, is moved into the pipe below.
  const Task<OperationResult> done = operation.TaskSource.GetTask();
  {
    const std::scoped_lock lock(_mutex);
    // Checked under the same lock as the push, so no operation can slip into the pipe once
    // stopping has begun. As this is a coroutine, the exception reaches the caller through the
    // task.
    if (_isStopping) throw Engine::OperationCanceledError();
    _outerPipe.push_back(std::move(operation));
  }
  _pipeEvent.notify_one();

  // A cancelled token ends the wait at once; the operation is carried out all the same.
  const CompletionSource<OperationResult> waiting;
  // The callback holds its own copy of the completion. Result and cancellation may both arrive;
  // the Try calls let the first one settle the wait and the later one do nothing.
  const WaitRegistration registration{cancellationToken,
                                      cancellationToken.Register([waiting] { waiting.TrySetCanceled(); })};
  Relay(done, waiting).Forget();
  co_return co_await waiting.GetTask();
}

// Static and given its arguments by value, so it needs nothing of the storage and can run on after
// the caller's wait was cancelled.
Task<> PersistentStorage::Relay(Task<OperationResult> done, CompletionSource<OperationResult> waiting) {
  try {
    waiting.TrySetResult(co_await done);
  } catch (const std::exception&) {
    waiting.TrySetException(std::current_exception());
  }
}

void PersistentStorage::StopWorker() {
  {
    const std::scoped_lock lock(_mutex);
    // Set under the lock, so that the worker cannot miss it between testing its condition and
    // going to sleep. The flag is never cleared.
    _isStopping = true;
  }
  _pipeEvent.notify_one();
  // A second call, as from the destructor after Dispose, finds no thread to join. Once the worker
  // has ended and Queue refuses newcomers, the pipe can be cleared without the lock.
  if (_worker.joinable()) _worker.join();
  _outerPipe.clear();
}

void PersistentStorage::ProcessPipesAsync() {
  _logger.LogInfo("Processing pipes...");
  // After an exception the rest of the batch is still in the inner pipe. The wait condition counts
  // that pipe too, so the loop takes it up again without waiting for a new operation.
  while (FlushOuterPipe()) {
    try {
      ProcessInnerPipeAsync();
    } catch (const std::exception& error) {
      _logger.LogError("An error occurred in the flushing process: {0}", error.what());
      _logger.LogWarning("Restarting the PersistentStorage system...");
    }
  }
  _logger.LogInfo("Flushing process stopped.");
}

bool PersistentStorage::FlushOuterPipe() {
  std::unique_lock lock(_mutex);
  _pipeEvent.wait(lock, [this] { return _isStopping || !_outerPipe.empty() || !_innerPipe.empty(); });
  // Stopping goes before waiting work: what is still in the outer pipe is left there for
  // StopWorker to drop.
  if (_isStopping) return false;
  // Low A, High B and Low C become B, A, C. The order of asking holds only within one priority,
  // also for operations on one key. What arrives during a batch waits for the next one, however
  // urgent.
  _innerPipe.splice(_innerPipe.end(), _outerPipe);
  // A list sorts stably, so of two writes of one key the later one lands last.
  _innerPipe.sort([](const Operation& a, const Operation& b) { return a.Priority < b.Priority; });
  return true;
}

void PersistentStorage::ProcessInnerPipeAsync() {
  while (!_innerPipe.empty()) {
    // Taken off the pipe before it is carried out, so an operation that throws is not repeated
    // when the loop resumes.
    Operation operation = std::move(_innerPipe.front());
    _innerPipe.pop_front();
    operation.TaskSource.SetResult(CarryOut(operation));
  }
}

OperationResult PersistentStorage::CarryOut(const Operation& operation) {
  switch (operation.Type) {
    case OperationType::Write:
      return _files.HandleWriteOperationAsync(operation.Key, operation.Data);
    case OperationType::Read:
      return _files.HandleReadOperationAsync(operation.Key);
    case OperationType::Delete:
      return _files.HandleDeleteOperationAsync(operation.Key);
    case OperationType::SetAside:
      return _files.SetAside(operation.Key);
    case OperationType::CopyAside:
      return _files.CopyAside(operation.Key);
  }
  // Reached only by a value outside the enumeration, since each case returns; the empty result
  // counts as not completed.
  return {};
}

}  // namespace Quillfen::Storage::Persistent::API
