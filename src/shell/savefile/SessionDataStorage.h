/*
 * Gives one play session's number, times and completion flag an interface, and backs it with the
 * save file's own record. The storage holds no copy: a setter changes the service's record in
 * memory, and nothing is written until a commit. Callers therefore set the fields first and then
 * call `RequestSave`, which writes them with the rest of the progress.
 */
#pragma once

#include <cstdint>

#include "shell/savefile/SaveFileService.h"

namespace Quillfen::Sessions {

/// The stored record of the present or last play session. Times are Unix milliseconds.
class ISessionData {
 public:
  virtual ~ISessionData() = default;

  virtual int SessionNumber() const = 0;
  virtual void SetSessionNumber(int number) = 0;
  virtual bool IsCompleted() const = 0;
  virtual void SetIsCompleted(bool isCompleted) = 0;
  /// Seconds of play.
  virtual float SessionDuration() const = 0;
  virtual void SetSessionDuration(float seconds) = 0;
  virtual std::int64_t StartTimeUtc() const = 0;
  virtual void SetStartTimeUtc(std::int64_t time) = 0;
  /// 0 while the session runs.
  virtual std::int64_t EndTimeUtc() const = 0;
  virtual void SetEndTimeUtc(std::int64_t time) = 0;
  /// Returns at once.
  virtual void RequestSave() = 0;
};

}  // namespace Quillfen::Sessions

namespace Feature::SaveFile {

/// Keeps the session record inside the save file.
class SessionDataStorage final : public Quillfen::Sessions::ISessionData {
 public:
  explicit SessionDataStorage(SaveFileService& saveFileService) : _saveFileService(saveFileService) {}

  int SessionNumber() const override { return Record().SessionNumber; }
  void SetSessionNumber(int number) override { Record().SessionNumber = number; }
  bool IsCompleted() const override { return Record().IsCompleted; }
  void SetIsCompleted(bool isCompleted) override { Record().IsCompleted = isCompleted; }
  float SessionDuration() const override { return Record().SessionDuration; }
  void SetSessionDuration(float seconds) override { Record().SessionDuration = seconds; }
  std::int64_t StartTimeUtc() const override { return Record().StartTimeUtc; }
  void SetStartTimeUtc(std::int64_t time) override { Record().StartTimeUtc = time; }
  std::int64_t EndTimeUtc() const override { return Record().EndTimeUtc; }
  void SetEndTimeUtc(std::int64_t time) override { Record().EndTimeUtc = time; }
  // The task is let go, so the caller neither waits for the write nor hears of a failure here; the
  // service raises `OnSaveFailed` for the first of a run of them.
  void RequestSave() override { _saveFileService.Commit().Forget(); }

 private:
  // Fetched on each call, so this object can be built before the save is loaded; until then every
  // getter and setter throws.
  Data::SessionData& Record() const { return _saveFileService.SaveData().SessionData; }

  // Not owned, and must outlive this object.
  SaveFileService& _saveFileService;
};

}  // namespace Feature::SaveFile
