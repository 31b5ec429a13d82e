#pragma once

#include <optional>
#include <string_view>

#include "engine/async/Task.h"
#include "framework/Framework.h"
#include "framework/assets/Disposables.h"
#include "framework/logging/Logger.h"
#include "shell/savefile/SaveFileData.h"

namespace Quillfen::Storage::Persistent::API {
class PersistentStorage;
}

namespace Feature::SaveFile {

/// The player's whole progress: loaded once, changed in place by whoever holds the service, and written whole.
class SaveFileService final : public Engine::Object, public IDisposable {
 public:
  static constexpr char SaveFileName[] = "GameProgress.json";

  explicit SaveFileService(AbstractContext& context);

  /// A save that cannot be used is kept under another name, and the game starts from the defaults.
  Engine::Task<> Initialize();
  /// Finishes when `Initialize` has.
  Engine::Task<> WhenLoaded() const { return _loaded.GetTask(); }
  /// Throws before the record has been loaded.
  SaveFileData& SaveData();

  /// Writes the record as it is at this moment.
  Engine::Task<> Commit();
  void Dispose() override { _cancellationTokenSource.Cancel(); }

 private:
  Engine::Task<> KeepDamagedSave(std::string reason);

  Quillfen::Storage::Persistent::API::PersistentStorage& _storage;
  Engine::CancellationSource _cancellationTokenSource;
  Logger _logger = Logger::GetLogger<SaveFileService>();
  std::optional<SaveFileData> _saveData;
  Engine::CompletionSource<> _loaded;
  /// A damaged save is still in its place, and may yet be rescued.
  bool _mustNotOverwrite = false;
};

}  // namespace Feature::SaveFile
