/*
 * Hands web addresses to the desktop's `xdg-open` and remembers them. Visits keeps both the pages
 * and the processes started for them, which EndFrame collects once they have ended.
 */
#include "engine/net/Browser.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstring>

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/scene/Runtime.h"

namespace Engine::Browser {
namespace {

struct Visits final : System {
  void EndFrame() override {
    // waitpid answers 0 while the launcher still runs. Otherwise it has been collected, or cannot
    // be, and is forgotten; uncollected, it would linger as a zombie.
    std::erase_if(launchers, [](pid_t launcher) { return waitpid(launcher, nullptr, WNOHANG) != 0; });
  }

  std::vector<std::string> pages;
  std::vector<pid_t> launchers;
};

}  // namespace

void Open(const std::string& url) {
  if (!url.starts_with("https://") && !url.starts_with("http://")) {
    return Log::Error(Format("\"{0}\" is not the address of a web page.", url));
  }
  Visits& visits = Runtime::Get<Visits>();
  // Noted before the headless check, so that OpenedPages answers in a run without a window too.
  visits.pages.push_back(url);
  if (Runtime::Current().Options().isHeadless) return;

  std::string program = "xdg-open";
  char* const arguments[] = {program.data(), visits.pages.back().data(), nullptr};
  pid_t launcher = 0;
  // posix_spawnp returns the error number itself and does not set errno for it.
  if (const int error = posix_spawnp(&launcher, program.c_str(), nullptr, nullptr, arguments, environ)) {
    return Log::Warning(Format("{0} cannot be opened: {1}: {2}", url, program, std::strerror(error)));
  }
  visits.launchers.push_back(launcher);
}

const std::vector<std::string>& OpenedPages() { return Runtime::Get<Visits>().pages; }

}  // namespace Engine::Browser
