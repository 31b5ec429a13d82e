#include "engine/host/DataFolderLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "engine/core/Errors.h"
#include "engine/core/Format.h"
#include "engine/core/Log.h"

namespace Engine {

DataFolderLock::DataFolderLock(const std::filesystem::path& folder) {
  // A folder left by a run as another user, or on a disk that has become read-only, does not keep the player out:
  // what can be read is read, and the save tells the player, on the screen, that progress is not being kept.
  const auto unwritable = [&](std::string_view reason) {
    Log::Warning(
        Format("The data folder {0} cannot be written: {1}. Progress made now is not kept.", folder.string(), reason));
  };

  std::error_code error;
  std::filesystem::create_directories(folder, error);
  if (error) {
    unwritable(error.message());
    return;
  }
  if (access(folder.c_str(), W_OK | X_OK) != 0) unwritable(std::strerror(errno));

  // A folder that cannot be opened cannot be written by a second copy either.
  _descriptor = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (_descriptor < 0) return;
  // Some network file systems have no locks; only a lock that is held keeps the game from starting.
  if (flock(_descriptor, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
    close(_descriptor);
    throw IoError(Format("Another copy of the game is using the data folder {0}.", folder.string()));
  }
}

DataFolderLock::~DataFolderLock() {
  if (_descriptor >= 0) close(_descriptor);
}

}  // namespace Engine
