/*
 * Draws two stores and acts on them. The persistent page lists the data folder straight from the
 * disk, but reads and deletes through the storage service in tasks, whose results later frames
 * pick up from the page's members. The secure page calls its store directly and files each outcome
 * under its key, as a content or a coloured message. Exceptions from these operations are caught
 * and logged here instead of reaching the menu's drawing.
 */
#include "debug/gamemenus/StorageDebugMenus.h"

#include "engine/scene/Runtime.h"

namespace Feature::Debug {

using namespace Quillfen::Storage::Persistent;
using API::OperationPriority;
using API::OperationResult;

PersistentStorageDebugMenu::PersistentStorageDebugMenu(PersistentStorage& persistentStorage)
    : _persistentStorage(persistentStorage), _storagePath(Engine::Application::DataFolder()) {}

std::string PersistentStorageDebugMenu::FormatFileSize(std::uintmax_t bytes) {
  constexpr std::string_view kUnits[] = {"B", "KB", "MB", "GB", "TB"};
  auto size = static_cast<double>(bytes);
  std::size_t unit = 0;
  // Stops at the last unit, so the index stays within the table: 1023 stays "1023 B", 1536 becomes
  // "1.5 KB", and 2048 TB is not divided further.
  for (; size >= 1024 && unit + 1 < std::size(kUnits); ++unit) size /= 1024;
  return Engine::Format("{0:0.##} {1}", size, kUnits[unit]);
}

void PersistentStorageDebugMenu::ShowContent(IImGuiControls& controls) {
  controls.Label("Storage path:");
  Widgets::MultilineLabel(controls, _storagePath.string());
  controls.Separator();
  if (_files.empty()) return controls.Label("No files found.");

  Widgets::Dropdown(controls, *this, _fileNames, &_selectedFileIndex);
  // A copy, as the name is still needed below even if a delete has taken the entry out of the
  // list.
  const FileData file = _files[_selectedFileIndex];
  controls.LabelKeyValue("Size:", file.FileSizeString);
  {
    // The block ends the row, so the content below is laid out at full width again.
    const auto row = controls.MultiWidgetRow(2);
    if (controls.Button("Read content")) ReadFileContentAsync(file.FileName).Forget();
    if (RedButton(controls, "Delete")) DeleteFileAsync(file.FileName).Forget();
  }

  if (const auto content = _fileContents.find(file.FileName); content != _fileContents.end()) {
    controls.Label("File content:");
    Widgets::MultilineLabel(controls, content->second, TextAlignment::Left, false, 0.75f);
  } else {
    Widgets::MultilineLabel(controls, "To display the file content please press the button above.");
  }
}

void PersistentStorageDebugMenu::UpdateStorageFileNames() {
  _files.clear();
  _fileNames.clear();
  try {
    for (const auto& file : std::filesystem::directory_iterator(_storagePath)) {
      const std::string extension = file.path().extension();
      // Leaves out subfolders and the temporary and metadata companions of the journaled files.
      if (file.is_regular_file() && extension != JournaledFiles::kTempSuffix &&
          extension != JournaledFiles::kMetadataSuffix) {
        _files.push_back({file.path().filename(), FormatFileSize(file.file_size())});
      }
    }
  } catch (const std::exception& error) {
    // An error ends the listing, but the files found before it are kept, sorted and shown.
    _logger.LogError("Error listing files: {0}", error.what());
  }
  // Directory order is unspecified. The sort must come before the names are copied, because an
  // index picked among the names is used on `_files`.
  std::ranges::sort(_files, {}, &FileData::FileName);
  for (const FileData& file : _files) _fileNames.push_back(file.FileName);
}

Engine::Task<> PersistentStorageDebugMenu::ReadFileContentAsync(std::string fileName) {
  try {
    const OperationResult read = co_await _persistentStorage.ReadAsync(fileName, OperationPriority::Normal);
    if (!read.IsCompleted)
      co_return _logger.LogError("Failed to read {0}. Check if the filename is correct.", fileName);
    // Kept by name, so the text is still there when another file is selected and then this one
    // again. A failed read leaves an earlier text in place.
    _fileContents[fileName] = read.Content;
    _logger.LogInfo("Content of {0}:\n{1}", fileName, read.Content);
  } catch (const std::exception& error) {
    _logger.LogError("Error reading file: {0}", error.what());
  }
}

Engine::Task<> PersistentStorageDebugMenu::DeleteFileAsync(std::string fileName) {
  try {
    const OperationResult deletion = co_await _persistentStorage.DeleteAsync(fileName, OperationPriority::Normal);
    if (!deletion.IsCompleted)
      co_return _logger.LogError("Failed to delete {0}. Check if the filename is correct.", fileName);
    _fileContents.erase(fileName);
    // Both lists lose the entry together, and only once the store reports completion, so their
    // indexes keep matching.
    std::erase(_fileNames, fileName);
    std::erase_if(_files, [&](const FileData& file) { return file.FileName == fileName; });
  } catch (const std::exception& error) {
    _logger.LogError("Error deleting file: {0}", error.what());
  }
}

void SecureStorageDebugMenu::ShowContent(IImGuiControls& controls) {
  controls.Label("Secure storage key:");
  Widgets::TextField(controls, &_storageKey);
  controls.Separator();

  // A key is in at most one of the two maps, since recording an outcome in one erases it from the
  // other. The lookup uses the text now in the field, so typing another key brings up that key's
  // last outcome.
  if (const auto error = _errors.find(_storageKey); error != _errors.end()) {
    const auto tint = controls.ColorTint(error->second.first);
    Widgets::MultilineLabel(controls, error->second.second);
  } else if (const auto content = _contents.find(_storageKey); content != _contents.end()) {
    controls.Label("Secure content:");
    Widgets::MultilineLabel(controls, content->second);
  } else {
    Widgets::MultilineLabel(controls, "To display the secure content please press the button below.");
  }

  const auto row = controls.MultiWidgetRow(2);
  if (controls.Button("Read content")) ReadStoredValue(_storageKey);
  if (RedButton(controls, "Delete")) DeleteKey(_storageKey);
}

void SecureStorageDebugMenu::ReadStoredValue(const std::string& key) {
  try {
    // A key that is stored without a value is shown as empty text.
    if (CheckKeyIsStored(key)) OnValueRead(key, _secureStorage.Get(key).value_or(""));
  } catch (const std::exception& error) {
    OnErrorHappened(key, Colors::kRed, "Error reading key from secure storage.");
    _logger.LogError("Error reading key: {0}", error.what());
  }
}

void SecureStorageDebugMenu::DeleteKey(const std::string& key) {
  try {
    if (!CheckKeyIsStored(key)) return;
    _secureStorage.Remove(key);
    // Success is reported by the same route as errors, in white, which also drops the content
    // shown so far.
    OnErrorHappened(key, Engine::Color::White(), "Key was deleted from secure storage.");
  } catch (const std::exception& error) {
    OnErrorHappened(key, Colors::kRed, "Error deleting key from secure storage.");
    _logger.LogError("Error deleting key: {0}", error.what());
  }
}

// Leaves a message under the key whenever it answers false, so callers can simply stop.
bool SecureStorageDebugMenu::CheckKeyIsStored(const std::string& key) {
  // Also true of an empty key. Spaces around a real key are not trimmed, and are part of what is
  // looked up.
  if (key.find_first_not_of(" \t\r\n") == std::string::npos) {
    OnErrorHappened(key, Colors::kRed, "No valid key selected. Please enter a key in the input field.");
    return false;
  }
  const bool isStored = _secureStorage.Contains(key);
  if (!isStored) OnErrorHappened(key, Colors::kYellow, "Key not found. Check if the key name is correct.");
  return isStored;
}

void SecureStorageDebugMenu::OnValueRead(const std::string& key, std::string value) {
  _errors.erase(key);
  _contents[key] = std::move(value);
}

void SecureStorageDebugMenu::OnErrorHappened(const std::string& key, Engine::Color color, std::string message) {
  _contents.erase(key);
  _errors[key] = {color, std::move(message)};
}

}  // namespace Feature::Debug
