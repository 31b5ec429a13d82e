/*
 * Makes the data folder, checks that it can be written, and holds an exclusive `flock` on the
 * folder itself, so no lock file is left behind.
 */
#include "engine/host/DataFolderLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "engine/core/Errors.h"
#include "engine/core/Format.h"

namespace Engine {

DataFolderLock::DataFolderLock(const std::filesystem::path& folder) {
  const auto unwritable = [&](std::string_view reason) {
    return IoError(Format("The data folder {0} cannot be written: {1}", folder.string(), reason));
  };

  std::error_code error;
  std::filesystem::create_directories(folder, error);
  if (error) throw unwritable(error.message());
  // Making a file in a folder takes both the right to write and the right to search it.
  if (access(folder.c_str(), W_OK | X_OK) != 0) throw unwritable(std::strerror(errno));

  _descriptor = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (_descriptor < 0) throw unwritable(std::strerror(errno));
  // Some network file systems have no locks; only a lock that is held keeps the game from starting.
  if (flock(_descriptor, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
    // The destructor does not run for a constructor that throws, so the descriptor is closed here.
    close(_descriptor);
    throw IoError(Format("Another copy of the game is using the data folder {0}.", folder.string()));
  }
}

// Closing the descriptor gives up the lock with it.
DataFolderLock::~DataFolderLock() { close(_descriptor); }

}  // namespace Engine
