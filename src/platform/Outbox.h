#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "engine/core/Json.h"

namespace Platform {

/// Where a stand-in puts what the real service would send: "outbox/<name>.jsonl" in the data folder, a line each. When
/// the file outgrows its bound, its older half goes.
class Outbox {
 public:
  static constexpr std::uintmax_t kMostBytes = 2 << 20;

  explicit Outbox(std::string_view name);
  Outbox(const Outbox&) = delete;
  Outbox& operator=(const Outbox&) = delete;
  ~Outbox() { Flush(); }

  /// Lines are written in batches.
  void Add(const Engine::Json& line);
  /// What cannot be written is dropped, with a warning for the first of a row: analytics must never stop the game.
  void Flush();

 private:
  void Write(const std::string& lines) const;

  std::filesystem::path _file;
  std::string _waiting;
  bool _isFailing = false;
};

}  // namespace Platform
