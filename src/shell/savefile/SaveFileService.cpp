#include "shell/savefile/SaveFileService.h"

#include "engine/assets/Fields.h"
#include "engine/core/Errors.h"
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
  if (!read.IsCompleted && !read.IsDamaged && !read.Content.empty()) {
    // Left by a run as another user, say, it may well be whole: it stays as it is, and this run writes nothing over it.
    _mustNotOverwrite = read.Content;
    Log::Error(Format("The save file cannot be read. {0}. It is left as it is, and this run writes nothing over it.",
                      read.Content));
  } else if (!read.Content.empty()) {
    if (const std::optional<std::string> damage = ReadRecord(read, record)) {
      record = {};
      co_await KeepDamagedSave(*damage);
    }
  }
  _saveData = std::move(record);
  _loaded.TrySetResult();
}

std::optional<std::string> SaveFileService::ReadRecord(const OperationResult& read, SaveFileData& record) {
  if (!read.IsCompleted) return read.Content;
  const std::optional<Json> json = Json::TryParse(read.Content);
  if (!json || !json->AsObject()) return "It is not a JSON object.";
  try {
    // A single field of another type keeps its default; a whole record or list of another shape would be lost at
    // the next commit.
    FromJsonOfSameShape(*json, record, SaveFileName);
  } catch (const ContentError& error) {
    return Format("{0}.", error.what());
  }
  return std::nullopt;
}

SaveFileData& SaveFileService::SaveData() {
  if (!_saveData) throw NullReferenceError("The save file has not been loaded yet.");
  return *_saveData;
}

Task<> SaveFileService::Commit() {
  std::string text = ToJson(SaveData()).Dump();
  OperationResult write{.Content = _mustNotOverwrite};
  if (_mustNotOverwrite.empty()) {
    write = co_await _storage.WriteAsync(SaveFileName, std::move(text), OperationPriority::Normal,
                                         _cancellationTokenSource.Token());
  }
  if (!write.IsCompleted) _logger.LogError("Failed to commit save file to disk.");
  // Commits end in the order they were made, so the last one to end tells how things stand.
  if (write.IsCompleted == _isFailing) {
    _isFailing = !write.IsCompleted;
    if (_isFailing) {
      OnSaveFailed.Raise(write.Content, _mustNotOverwrite.empty());
    } else {
      OnSaveResumed.Raise();
    }
  }
}

Task<> SaveFileService::KeepDamagedSave(std::string reason) {
  const OperationResult kept =
      co_await _storage.SetAsideAsync(SaveFileName, OperationPriority::Normal, _cancellationTokenSource.Token());
  if (kept.IsCompleted) OnSaveSetAside.Raise(kept.Content);
  if (!kept.IsCompleted) _mustNotOverwrite = Format("The damaged save cannot be moved aside. {0}", kept.Content);
  Log::Error(Format(kept.IsCompleted
                        ? "The save file cannot be used. {0} It has been kept as {1}, and the game starts afresh."
                        : "The save file cannot be used. {0} It cannot be moved either, so nothing will be saved. {1}",
                    reason, kept.Content));
}

}  // namespace Feature::SaveFile
