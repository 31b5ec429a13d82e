/*
 * Carries out each file operation through POSIX calls or `std::filesystem` and turns a reported
 * failure into a `FileError`. Reads, writes and folder syncs go through `OpenFile`, which owns one
 * descriptor and retries interrupted calls. `Replace` is built from the virtual operations, so an
 * override of `Write` or `Rename` takes effect there too.
 */
#include "platform/FileSystem.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <utility>

#include "engine/core/Errors.h"
#include "engine/core/Format.h"

namespace Platform {
namespace {

using Path = FileSystem::Path;

// A zero code returns quietly, so callers can pass on whatever they got without testing it.
void ThrowIfFailed(std::error_code error, std::string_view action, const Path& file) {
  if (error)
    throw FileError(Engine::Format("Cannot {0} {1}: {2}", action, file.string(), error.message()), error.message());
}

class OpenFile {
 public:
  // The mode 0600 counts only where `O_CREAT` makes the file; an existing file keeps its own.
  // `O_CLOEXEC` keeps the descriptor out of programs started by exec.
  OpenFile(const Path& file, int flags) : _file(file), _descriptor(open(file.c_str(), flags | O_CLOEXEC, 0600)) {
    Check(_descriptor, "open");
  }
  OpenFile(const OpenFile&) = delete;
  OpenFile& operator=(const OpenFile&) = delete;
  ~OpenFile() {
    // Reached with an open descriptor after a read or when an exception cut a write short. The
    // result is dropped, since a destructor must not throw.
    if (_descriptor >= 0) close(_descriptor);
  }

  std::string ReadAll() {
    std::string bytes;
    char chunk[32768];
    // Zero means the end of the file and ends the loop. A negative count never gets here, because
    // `Retry` throws on it.
    while (const ssize_t count = Retry([&] { return read(_descriptor, chunk, sizeof chunk); }, "read")) {
      bytes.append(chunk, count);
    }
    return bytes;
  }

  void WriteAll(std::string_view bytes) {
    while (!bytes.empty()) {
      // The system may take fewer bytes than offered: of 10 bytes with 4 taken, the next round
      // offers the remaining 6.
      bytes.remove_prefix(Retry([&] { return write(_descriptor, bytes.data(), bytes.size()); }, "write"));
    }
    SyncAndClose();
  }

  void SyncAndClose() {
    Retry([&] { return fsync(_descriptor); }, "sync");
    // The descriptor is given up before the result is judged. Otherwise the destructor would close
    // the same number again after a failure, when it may already belong to another file.
    Check(close(std::exchange(_descriptor, -1)), "close");
  }

 private:
  void Check(ssize_t result, std::string_view action) const {
    if (result < 0) ThrowIfFailed({errno, std::generic_category()}, action, _file);
  }

  ssize_t Retry(auto call, std::string_view action) const {
    ssize_t result = call();
    while (result < 0 && errno == EINTR) result = call();
    Check(result, action);
    return result;
  }

  Path _file;
  int _descriptor;
};

}  // namespace

bool FileSystem::Exists(const Path& file) {
  std::error_code error;
  // A missing file gives false without an error; a folder that may not be searched gives an error.
  const bool exists = std::filesystem::exists(file, error);
  ThrowIfFailed(error, "look for", file);
  return exists;
}

std::filesystem::file_time_type FileSystem::WriteTime(const Path& file) {
  std::error_code error;
  const auto time = std::filesystem::last_write_time(file, error);
  ThrowIfFailed(error, "look at", file);
  return time;
}

std::string FileSystem::Read(const Path& file) { return OpenFile(file, O_RDONLY).ReadAll(); }

void FileSystem::Write(const Path& file, std::string_view bytes) {
  OpenFile(file, O_WRONLY | O_CREAT | O_TRUNC).WriteAll(bytes);
}

void FileSystem::Append(const Path& file, std::string_view bytes) {
  OpenFile(file, O_WRONLY | O_CREAT | O_APPEND).WriteAll(bytes);
}

void FileSystem::Rename(const Path& from, const Path& to) {
  std::error_code error;
  std::filesystem::rename(from, to, error);
  ThrowIfFailed(error, "rename", from);
}

void FileSystem::Remove(const Path& file) {
  // Where a folder on the way is a file, the file is not there either.
  if (unlink(file.c_str()) != 0 && errno != ENOENT && errno != ENOTDIR)
    ThrowIfFailed({errno, std::generic_category()}, "remove", file);
}

void FileSystem::SyncFolder(const Path& folder) { OpenFile(folder, O_RDONLY | O_DIRECTORY).SyncAndClose(); }

void FileSystem::Replace(const Path& file, std::string_view bytes) {
  std::error_code error;
  std::filesystem::create_directories(file.parent_path(), error);
  ThrowIfFailed(error, "make", file.parent_path());

  // In the same folder, so that the rename stays within one file system and can happen in one
  // step.
  const Path temporary = file.string() + ".new";
  try {
    // `Write` syncs the bytes before the rename. The other order could leave the real name on a
    // half-written file after a power cut.
    Write(temporary, bytes);
    Rename(temporary, file);
  } catch (const std::exception&) {
    // What a full disk took of it is of no use. That the write failed is the news, not whether this removal does.
    try {
      Remove(temporary);
    } catch (const std::exception&) {
    }
    // The inner handler has ended by now, so this passes on the failure of the write or rename,
    // not that of the removal.
    throw;
  }
  SyncFolder(file.parent_path());
}

}  // namespace Platform
