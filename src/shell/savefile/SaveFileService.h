#pragma once

#include <optional>
#include <string_view>

#include "engine/async/Task.h"
#include "engine/core/Event.h"
#include "framework/Framework.h"
#include "framework/assets/Disposables.h"
#include "framework/logging/Logger.h"
#include "shell/savefile/SaveFileData.h"

namespace Quillfen::Storage::Persistent::API {
class PersistentStorage;
struct OperationResult;
}  // namespace Quillfen::Storage::Persistent::API

namespace Feature::SaveFile {

/// The player's whole progress: loaded once, changed in place by whoever holds the service, and written whole.
class SaveFileService final : public Engine::Object, public IDisposable {
 public:
  static constexpr char SaveFileName[] = "GameProgress.json";

  explicit SaveFileService(AbstractContext& context);

  /// A damaged save is kept under another name, and the game starts from the defaults. So does a save that cannot be
  /// read, which is left where it is and not overwritten in this run. A save of which only some fields are of the wrong
  /// kind is kept under another name too, and the game goes on with the rest of it, those fields at their defaults. A
  /// damaged save that cannot be kept, as on a full disk, stays in its place until a commit manages to keep it.
  Engine::Task<> Initialize();
  /// Finishes when `Initialize` has.
  Engine::Task<> WhenLoaded() const { return _loaded.GetTask(); }
  /// Throws before the record has been loaded.
  SaveFileData& SaveData();

  /// Writes the record as it is at this moment, once a damaged save that is still in its place has been kept aside. A
  /// failed write leaves the record as it is, for the next commit.
  Engine::Task<> Commit();
  /// Raised when a commit fails after one that did not (or as the first), with what stood in the way and whether the
  /// next commit tries again. It does not where a save that cannot be read is still in its place.
  Engine::Event<std::string, bool> OnSaveFailed;
  /// Raised by `Initialize` when a damaged save has been kept under another name, with that name, and whether the
  /// game goes on with what could be read of it.
  Engine::Event<std::string, bool> OnSaveSetAside;
  /// A commit has failed, and none has worked since.
  bool IsFailing() const { return _isFailing; }
  /// Raised when a commit succeeds after one that failed.
  Engine::Event<> OnSaveResumed;
  void Dispose() override { _cancellationTokenSource.Cancel(); }

 private:
  struct Reading {
    /// What makes the text unusable, in whole or in part. Empty when nothing does.
    std::string fault;
    /// The record holds what could be read.
    bool isPartial = false;
  };

  static Reading ReadRecord(const Quillfen::Storage::Persistent::API::OperationResult& read, SaveFileData& record);
  /// Keeps the save aside, or notes it as still to be kept.
  Engine::Task<> KeepDamagedSave(std::string reason, bool isPartial);
  /// After the `earlier` try, if the save is still to be kept.
  Engine::Task<> KeepAgain(Engine::Task<> earlier);

  Quillfen::Storage::Persistent::API::PersistentStorage& _storage;
  Engine::CancellationSource _cancellationTokenSource;
  Logger _logger = Logger::GetLogger<SaveFileService>();
  std::optional<SaveFileData> _saveData;
  Engine::CompletionSource<> _loaded;
  /// Why nothing is written: a save that could not be used is still in its place, and may yet be rescued. Empty
  /// otherwise.
  std::string _mustNotOverwrite;
  /// A damaged save that could not be kept aside yet, and what is wrong with it.
  std::optional<Reading> _damaged;
  /// The last try to keep it.
  Engine::Task<> _keeping;
  bool _isFailing = false;
};

}  // namespace Feature::SaveFile
