#pragma once

#include <condition_variable>
#include <list>
#include <mutex>
#include <string>
#include <thread>

#include "engine/async/Background.h"
#include "framework/assets/Disposables.h"
#include "shell/storage/JournaledFiles.h"

namespace Quillfen::Storage::Persistent::API {

/// Keeps texts by key in the data folder. The main thread queues operations; one worker carries them out, the most
/// urgent first and otherwise in the order they were asked for. Cancelling a token ends only the caller's wait.
class PersistentStorage final : public Engine::Object, public Common::IDisposable {
 public:
  explicit PersistentStorage(bool isLoggingEnabled,
                             std::shared_ptr<Platform::FileSystem> files = std::make_shared<Platform::FileSystem>());
  ~PersistentStorage() override;

  /// Starts the worker, unless it runs already.
  void Initialize();
  /// Waits for the worker to finish its batch. Operations that it has not taken up, or that come later, are cancelled.
  void Dispose() override;

  Engine::Task<OperationResult> WriteAsync(std::string fileName, std::string content, OperationPriority priority,
                                           Engine::CancellationToken cancellationToken = {});
  Engine::Task<OperationResult> ReadAsync(std::string fileName, OperationPriority priority,
                                          Engine::CancellationToken cancellationToken = {});
  Engine::Task<OperationResult> DeleteAsync(std::string fileName, OperationPriority priority,
                                            Engine::CancellationToken cancellationToken = {});
  /// Moves a damaged file out of the way of the next write. The result's content is its new name.
  Engine::Task<OperationResult> SetAsideAsync(std::string fileName, OperationPriority priority,
                                              Engine::CancellationToken cancellationToken = {});
  /// Keeps a copy of a file that the next write replaces. The result's content is the copy's name.
  Engine::Task<OperationResult> CopyAsideAsync(std::string fileName, OperationPriority priority,
                                               Engine::CancellationToken cancellationToken = {});

 private:
  enum class OperationType { Write, Read, Delete, SetAside, CopyAside };

  struct Operation {
    OperationType Type;
    OperationPriority Priority;
    std::string Key;
    std::string Data;
    Engine::BackgroundCompletion<OperationResult> TaskSource{Engine::BackgroundKind::Durable};
  };

  Engine::Task<OperationResult> Queue(Operation operation, Engine::CancellationToken cancellationToken);
  static Engine::Task<> Relay(Engine::Task<OperationResult> done, Engine::CompletionSource<OperationResult> waiting);
  void StopWorker();

  // On the worker.
  void ProcessPipesAsync();
  bool FlushOuterPipe();
  void ProcessInnerPipeAsync();
  OperationResult CarryOut(const Operation& operation);

  Logging::Logger _logger;
  JournaledFiles _files;
  std::list<Operation> _innerPipe;

  std::mutex _mutex;
  std::condition_variable _pipeEvent;
  std::list<Operation> _outerPipe;
  bool _isStopping = false;
  std::thread _worker;
};

namespace PersistentStorageFactory {
inline std::shared_ptr<PersistentStorage> Create(bool isLoggingEnabled) {
  return std::make_shared<PersistentStorage>(isLoggingEnabled);
}
}  // namespace PersistentStorageFactory

}  // namespace Quillfen::Storage::Persistent::API
