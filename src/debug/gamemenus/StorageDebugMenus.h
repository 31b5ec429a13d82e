/*
 * Declares two pages, each with a reference to a store that it does not own and with the results
 * of earlier operations kept for redrawing. The file page pairs a list of files with a list of
 * their names, and the secure page keeps contents and messages apart by key.
 */
#pragma once

#include <map>

#include "debug/gamemenus/GameDebugMenu.h"
#include "shell/storage/AbstractSecureStorage.h"
#include "shell/storage/PersistentStorage.h"

namespace Feature::Debug {

using Quillfen::Storage::Persistent::API::PersistentStorage;
using Quillfen::Storage::Secure::AbstractSecureStorage;

/// Lists the stored files, and reads or deletes one.
class PersistentStorageDebugMenu final : public DebugSubmenu {
 public:
  explicit PersistentStorageDebugMenu(PersistentStorage& persistentStorage);

  static std::string FormatFileSize(std::uintmax_t bytes);

  std::string GetMenuTitle() const override { return "Persistent Storage"; }
  void ShowContent(IImGuiControls& controls) override;
  // The folder is read only here, so a file that appears while the page is open is listed at the
  // next opening.
  void OnShown() override { UpdateStorageFileNames(); }

 private:
  struct FileData {
    std::string FileName;
    std::string FileSizeString;
  };

  void UpdateStorageFileNames();
  // The name is taken by value because the coroutine can outlive the call, and a reference into
  // the lists could dangle by then.
  Engine::Task<> ReadFileContentAsync(std::string fileName);
  Engine::Task<> DeleteFileAsync(std::string fileName);

  Logger _logger = Logger::GetLogger<PersistentStorageDebugMenu>();
  PersistentStorage& _persistentStorage;
  std::vector<FileData> _files;
  // Same order and length as `_files`, held separately because the dropdown needs a lasting list
  // of strings.
  std::vector<std::string> _fileNames;
  std::map<std::string, std::string> _fileContents;
  std::filesystem::path _storagePath;
  int _selectedFileIndex = 0;
};

/// Reads or deletes one entry of the secure store. A value is shown, but never logged.
class SecureStorageDebugMenu final : public DebugSubmenu {
 public:
  explicit SecureStorageDebugMenu(AbstractSecureStorage& secureStorage) : _secureStorage(secureStorage) {}

  std::string GetMenuTitle() const override { return "Secure Storage"; }
  void ShowContent(IImGuiControls& controls) override;

 private:
  void ReadStoredValue(const std::string& key);
  void DeleteKey(const std::string& key);
  bool CheckKeyIsStored(const std::string& key);
  void OnValueRead(const std::string& key, std::string value);
  // Serves for any message in place of a content, including the notice of a successful delete.
  void OnErrorHappened(const std::string& key, Engine::Color color, std::string message);

  Logger _logger = Logger::GetLogger<SecureStorageDebugMenu>();
  AbstractSecureStorage& _secureStorage;
  std::map<std::string, std::string> _contents;
  std::map<std::string, std::pair<Engine::Color, std::string>> _errors;
  std::string _storageKey;
};

}  // namespace Feature::Debug
