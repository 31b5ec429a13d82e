#include "shell/savefile/SaveFileService.h"

#include <algorithm>

#include "engine/assets/Fields.h"
#include "engine/core/Errors.h"
#include "engine/core/Log.h"
#include "framework/registry/AbstractContext.h"
#include "shell/storage/PersistentStorage.h"

namespace Feature::SaveFile {

using namespace Engine;
using namespace Quillfen::Storage::Persistent::API;

namespace {

const auto& Record(const auto& item) {
  if constexpr (requires { *item; }) {
    return *item;
  } else {
    return item;
  }
}

/// Leaves out each record of the list that holds the key of an earlier one, for the game finds that earlier one and
/// the later would stand for it. The list is the save's `list`.
template <typename List, typename Key>
void LeaveOutRepeatedKeys(List& records, std::string_view list, Key key, std::vector<SkippedValue>& skipped) {
  std::vector<decltype(key(Record(records.front())))> held;
  std::erase_if(records, [&](const auto& item) {
    const auto itsKey = key(Record(item));
    if (std::ranges::find(held, itsKey) == held.end()) {
      held.push_back(itsKey);
      return false;
    }
    constexpr std::size_t kLongestQuote = 60;
    skipped.push_back({std::string(SaveFileService::SaveFileName), std::string(list),
                       "records that each hold a key of their own",
                       ToJson(Record(item)).Dump().substr(0, kLongestQuote)});
    return true;
  });
}

}  // namespace

SaveFileService::SaveFileService(AbstractContext& context) : _storage(context.Require<PersistentStorage>()) {}

Task<> SaveFileService::Initialize() {
  const OperationResult read =
      co_await _storage.ReadAsync(SaveFileName, OperationPriority::Normal, _cancellationTokenSource.Token());

  SaveFileData record;
  Reading reading;
  if (!read.IsCompleted && !read.IsDamaged && !read.Content.empty()) {
    // Left by a run as another user, say, it may well be whole: it stays as it is, and this run writes nothing over it.
    _mustNotOverwrite = Format("The save cannot be read: {0}", read.Content);
    Log::Error(Format("{0}. It is left as it is, and this run writes nothing over it.", _mustNotOverwrite));
  } else if (!read.Content.empty()) {
    reading = ReadRecord(read, record);
    if (!reading.fault.empty() && !reading.isPartial) record = {};
    if (!reading.fault.empty()) co_await KeepDamagedSave(reading.fault, reading.isPartial);
  }
  _saveData = std::move(record);
  // What was read of a save that was kept aside is saved at once, so that the next start finds it; where it could not
  // be kept, the player learns so now.
  if (reading.isPartial) co_await Commit();
  _loaded.TrySetResult();
}

SaveFileService::Reading SaveFileService::ReadRecord(const OperationResult& read, SaveFileData& record) {
  if (!read.IsCompleted) return {read.Content};
  Json json;
  try {
    json = Json::Parse(read.Content);
  } catch (const FormatError& error) {
    return {Format("It is not JSON: {0}.", error.what())};
  }
  if (!json.AsObject()) return {"It is JSON, but not an object."};
  // Each field that does not fit keeps its default, and what stood there would be lost at the next commit.
  std::vector<SkippedValue> skipped = FromJson(json, record, SaveFileName);
  if (std::ranges::any_of(skipped, [](const SkippedValue& value) { return value.field.empty(); })) {
    return {"It is JSON, but holds nothing of a save."};
  }
  LeaveOutRepeatedKeys(
      record.Inventory.Upgrades, "Inventory.Upgrades",
      [](const Inventory::InventoryItemTypeUpgrades& it) { return std::pair(it.ItemCategory, it.Owner); }, skipped);
  LeaveOutRepeatedKeys(
      record.Inventory.RobotSkills, "Inventory.RobotSkills",
      [](const Inventory::InventoryRobotSkillsUnlocked& it) { return it.SkillTreeId; }, skipped);
  LeaveOutRepeatedKeys(
      record.DialogData.Characters, "DialogData.Characters",
      [](const GameProgress::CharacterData& it) { return it.CharacterId; }, skipped);
  std::string fields;
  for (const SkippedValue& field : skipped) fields.append(fields.empty() ? "" : "; ").append(field.Text());
  return {std::move(fields), !skipped.empty()};
}

SaveFileData& SaveFileService::SaveData() {
  if (!_saveData) throw NullReferenceError("The save file has not been loaded yet.");
  return *_saveData;
}

Task<> SaveFileService::Commit() {
  std::string text = ToJson(SaveData()).Dump();
  // A damaged save that is still to be kept aside is tried again first. The tries follow one another, and every commit
  // waits for the last, so that one copy is kept and the writes still come in the order of the commits.
  if (_damaged) _keeping = KeepAgain(_keeping);
  const Task<> keeping = _keeping;
  co_await keeping;
  OperationResult write{.Content = _mustNotOverwrite};
  if (_mustNotOverwrite.empty()) {
    write = co_await _storage.WriteAsync(SaveFileName, std::move(text), OperationPriority::Normal,
                                         _cancellationTokenSource.Token());
    write.Content = Format("The save cannot be written: {0}", write.Content);
  }
  if (!write.IsCompleted) _logger.LogError("Failed to commit save file to disk.");
  // Commits end in the order they were made, so the last one to end tells how things stand.
  if (write.IsCompleted == _isFailing) {
    _isFailing = !write.IsCompleted;
    if (_isFailing) {
      OnSaveFailed.Raise(write.Content, _mustNotOverwrite.empty() || _damaged.has_value());
    } else {
      OnSaveResumed.Raise();
    }
  }
}

Task<> SaveFileService::KeepDamagedSave(std::string reason, bool isPartial) {
  // What was read of a partly read save replaces it at once; until then the file stays, so that no moment is without
  // it.
  const OperationResult kept =
      isPartial
          ? co_await _storage.CopyAsideAsync(SaveFileName, OperationPriority::Normal, _cancellationTokenSource.Token())
          : co_await _storage.SetAsideAsync(SaveFileName, OperationPriority::Normal, _cancellationTokenSource.Token());
  const bool isFirstTry = !_damaged;
  _damaged.reset();
  _mustNotOverwrite.clear();
  if (!kept.IsCompleted) {
    _damaged = Reading{reason, isPartial};
    _mustNotOverwrite = Format("The damaged save cannot be kept aside: {0}", kept.Content);
  }
  if (!isFirstTry) {
    if (kept.IsCompleted) _logger.LogInfo("The damaged save has been kept as {0} at last.", kept.Content);
    co_return;
  }
  if (kept.IsCompleted) OnSaveSetAside.Raise(kept.Content, isPartial);
  const std::string what = isPartial ? Format("Part of the save file cannot be read: {0}.", reason)
                                     : Format("The save file cannot be used. {0}", reason);
  if (!kept.IsCompleted) {
    Log::Error(
        Format("{0} It cannot be kept aside either, so nothing is saved until it can be. {1}", what, kept.Content));
  } else {
    Log::Error(Format("{0} It has been kept as {1}, and {2}.", what, kept.Content,
                      isPartial ? "the game goes on with the rest" : "the game starts afresh"));
  }
}

Task<> SaveFileService::KeepAgain(Task<> earlier) {
  co_await earlier;
  if (_damaged) co_await KeepDamagedSave(_damaged->fault, _damaged->isPartial);
}

}  // namespace Feature::SaveFile
