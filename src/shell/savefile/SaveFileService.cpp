#include "shell/savefile/SaveFileService.h"

#include "engine/assets/Fields.h"
#include "engine/core/Log.h"
#include "framework/registry/AbstractContext.h"
#include "shell/storage/PersistentStorage.h"

namespace Feature::SaveFile {

using namespace Engine;
using namespace Quillfen::Storage::Persistent::API;

SaveFileService::SaveFileService(AbstractContext& context) : _storage(context.Require<PersistentStorage>()) {}

Task<> SaveFileService::Initialize() {
  const OperationResult read =
      co_await _storage.ReadAsync(SaveFileName, OperationPriority::Normal, _cancellationTokenSource.Token());

  SaveFileData record;
  if (!read.Content.empty()) {
    const std::optional<Json> json = read.IsCompleted ? Json::TryParse(read.Content) : std::nullopt;
    if (json && json->AsObject()) {
      FromJson(*json, record);
    } else {
      co_await KeepDamagedSave(read.IsCompleted ? "It is not a JSON object." : read.Content);
    }
  }
  _saveData = std::move(record);
  _loaded.TrySetResult();
}

SaveFileData& SaveFileService::SaveData() {
  if (!_saveData) throw NullReferenceError("The save file has not been loaded yet.");
  return *_saveData;
}

Task<> SaveFileService::Commit() {
  std::string text = ToJson(SaveData()).Dump();
  OperationResult write;
  if (!_mustNotOverwrite) {
    write = co_await _storage.WriteAsync(SaveFileName, std::move(text), OperationPriority::Normal,
                                         _cancellationTokenSource.Token());
  }
  if (!write.IsCompleted) _logger.LogError("Failed to commit save file to disk.");
}

Task<> SaveFileService::KeepDamagedSave(std::string reason) {
  const OperationResult kept =
      co_await _storage.SetAsideAsync(SaveFileName, OperationPriority::Normal, _cancellationTokenSource.Token());
  _mustNotOverwrite = !kept.IsCompleted;
  Log::Error(Format(kept.IsCompleted
                        ? "The save file cannot be used. {0} It has been kept as {1}, and the game starts afresh."
                        : "The save file cannot be used. {0} It cannot be moved either, so nothing will be saved. {1}",
                    reason, kept.Content));
}

}  // namespace Feature::SaveFile
