#include "engine/host/Host.h"

#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <thread>
#include <utility>

#include "engine/assets/AssetLibrary.h"
#include "engine/assets/Template.h"
#include "engine/core/Errors.h"
#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/core/Utf8.h"
#include "engine/host/DataFolderLock.h"
#include "engine/host/EventPump.h"
#include "engine/host/HostOptions.h"
#include "engine/render/Graphics.h"
#include "engine/render/Sdl.h"
#include "engine/scene/Runtime.h"

namespace Engine {
namespace {

using Seconds = std::chrono::duration<double>;
using Moment = std::chrono::time_point<std::chrono::steady_clock, Seconds>;

constexpr const char* kWindowTitle = "Cogspire";
/// How often a paused game looks whether it is wanted again.
constexpr int kPausedFrameRate = 20;

std::atomic<bool> isAskedToEnd = false;
std::atomic<bool> isContentBroken = false;
/// The process group of a box that is up, which an end signal takes down.
std::atomic<pid_t> boxGroup = 0;
static_assert(std::atomic<pid_t>::is_always_lock_free, "read in a signal handler");

void OnEndSignal(int /*signal*/) {
  isAskedToEnd = true;
  if (const pid_t group = boxGroup; group > 0) kill(-group, SIGKILL);
}

/// Has the signal end the run, unless the game was started to ignore it, as `nohup` starts it for a hang-up or a
/// shell its background job for SIGINT. Answers how the signal was handled before.
struct sigaction CatchEndSignal(int signal) {
  struct sigaction was {};
  sigaction(signal, nullptr, &was);
  if (was.sa_handler != SIG_IGN) {
    struct sigaction action {};
    action.sa_handler = OnEndSignal;
    action.sa_flags = SA_RESTART;
    sigaction(signal, &action, nullptr);
  }
  return was;
}

/// The run then ends by the same path as when the window is closed, so what is queued for the disk gets there.
void CatchEndSignals() {
  for (const int signal : {SIGINT, SIGTERM}) CatchEndSignal(signal);
}

void RunFrames(Runtime& runtime, const Window& window) {
  EventPump events(runtime, window);
  const std::function<void()> draw = [] { Graphics::Current().PresentFrame(); };
  Moment last = std::chrono::steady_clock::now();
  Moment due = last;
  for (events.Pump(); !runtime.IsQuitRequested() && !isAskedToEnd; events.Pump()) {
    const Moment now = std::chrono::steady_clock::now();
    const double elapsed = (now - std::exchange(last, now)).count();
    runtime.IsPaused() ? runtime.Idle(elapsed) : runtime.RunFrame(elapsed, draw);

    // Keeping to a timetable, rather than sleeping a whole frame, leaves a display of the same rate to set the pace.
    const int rate = runtime.IsPaused() ? kPausedFrameRate : runtime.TargetFrameRate();
    due = std::max(due + Seconds(rate > 0 ? 1.0 / rate : 0), now);
    std::this_thread::sleep_until(due);
  }
}

}  // namespace

namespace {

std::string Lines(const std::vector<std::string>& lines) {
  std::string text;
  for (const std::string& line : lines) text.append(text.empty() ? "" : "\n").append(line);
  return text;
}

/// The line in rows of at most `columns` characters, broken at the last space that fits, or in a word longer than a
/// row. The rows after the first are indented, so that each line of the message is seen to begin.
std::vector<std::string> Wrapped(std::string_view line, std::size_t columns) {
  constexpr std::string_view kIndent = "  ";
  std::vector<std::string> rows;
  for (std::size_t width = columns;; width = columns - kIndent.size()) {
    std::size_t cut = 0;
    for (std::size_t count = 0; cut < line.size() && count < width; ++count) Utf8::Read(line, cut);
    const std::string_view indent = rows.empty() ? "" : kIndent;
    if (cut == line.size()) {
      rows.push_back(std::string(indent).append(line));
      return rows;
    }
    const std::size_t space = line.substr(0, cut + 1).rfind(' ');
    const bool isBetweenWords = space != std::string_view::npos && space > 0;
    rows.push_back(std::string(indent).append(line.substr(0, isBetweenWords ? space : cut)));
    line.remove_prefix(isBetweenWords ? space + 1 : cut);
  }
}

/// What the kernel sends the box when the game has ended, whichever way.
constexpr int kGameGone = SIGUSR1;

void OnGameGone(int /*signal*/) { kill(0, SIGKILL); }

/// In the box's process: its group, SDL's own process in it too, goes with the game however the game ends, even by a
/// signal that it cannot catch or by a crash. A game that ended before the kernel was asked is seen in the parent
/// that the box has then.
void EndWithGame(pid_t game) {
  struct sigaction gone {};
  gone.sa_handler = OnGameGone;
  sigaction(kGameGone, &gone, nullptr);
  sigset_t signals;
  sigemptyset(&signals);
  sigaddset(&signals, kGameGone);
  sigprocmask(SIG_UNBLOCK, &signals, nullptr);
  prctl(PR_SET_PDEATHSIG, kGameGone);
  if (getppid() != game) OnGameGone(kGameGone);
}

/// Shows the box from a process of its own, in a process group of its own, and waits for it. An end signal, or a
/// logout's hang-up, takes the group down meanwhile, and the group goes by itself when the game dies: SDL's box under
/// X11 runs in a child that it waits for, and would outlive a process that only its parent was told to end. What is
/// left of the group is reaped here, even where it outlives its parent.
void ShowApart(const MessageBox& show, const std::string& title, const std::string& message) {
  std::fflush(stderr);
  const struct sigaction wasHangUp = CatchEndSignal(SIGHUP);
  int wasReaper = 0;
  prctl(PR_GET_CHILD_SUBREAPER, &wasReaper);
  prctl(PR_SET_CHILD_SUBREAPER, 1);

  const pid_t game = getpid();
  const pid_t box = fork();
  if (box == 0) {
    setpgid(0, 0);
    EndWithGame(game);
    // What the game ignores, the box ignores too. Else a hang-up is the game gone: when the game dies while the box's
    // process is stopped, the kernel hangs up the group that it leaves orphaned and wakes it, and the hang-up is taken
    // before the death signal, which would find the process ended by it and SDL's child left on the screen.
    for (const int signal : {SIGINT, SIGTERM, SIGHUP}) {
      struct sigaction was {};
      sigaction(signal, nullptr, &was);
      if (was.sa_handler != SIG_IGN) std::signal(signal, signal == SIGHUP ? OnGameGone : SIG_DFL);
    }
    // Out of the terminal's foreground, a word from SDL on standard error would otherwise stop the box for good
    // where the terminal stops background writers.
    std::signal(SIGTTOU, SIG_IGN);
    show(title, message);
    _exit(EXIT_SUCCESS);
  }
  if (box < 0) {
    // With no process to spare, only its button ends it.
    show(title, message);
  } else {
    setpgid(box, box);
    boxGroup = box;
    if (isAskedToEnd) kill(-box, SIGKILL);
    siginfo_t ended{};
    while (waitid(P_PID, box, &ended, WEXITED | WNOWAIT) != 0 && errno == EINTR) {
    }
    // The group is not given up before its leader is reaped, so its number names no other meanwhile.
    boxGroup = 0;
    kill(-box, SIGKILL);
    while (waitpid(-box, nullptr, 0) > 0 || errno == EINTR) {
    }
  }

  prctl(PR_SET_CHILD_SUBREAPER, wasReaper);
  sigaction(SIGHUP, &wasHangUp, nullptr);
}

/// Tells why the game does not start, and answers its exit status.
int Refuse(const std::vector<std::string>& lines, const RefusalBox& box) {
  for (const std::string& line : lines) Log::Error(line);
  if (!isAskedToEnd && box.isSeen()) ShowApart(box.show, kWindowTitle, Lines(lines));
  return EXIT_FAILURE;
}

}  // namespace

BrokenContentError::BrokenContentError(std::vector<std::string> faults)
    : ContentError(Lines(faults)), faults(std::move(faults)) {}

void RefuseBrokenContent() {
  std::vector<std::string> faults;
  for (const ContentFault& fault : AssetLibrary::Current().Check()) faults.push_back(fault.Text());
  if (!faults.empty()) throw BrokenContentError(std::move(faults));
}

void Report(const BrokenContentError& error) {
  for (const std::string& fault : error.faults) Log::Error(fault);
}

void ShowMessageBox(const std::string& title, const std::string& message) {
  // Where it cannot be shown it fails at once; standard error has said it all.
  SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, title.c_str(), FitInMessageBox(message).c_str(), nullptr);
}

std::string FitInMessageBox(std::string_view message) {
  // In characters of SDL's font, which leaves the box room on a screen of 800 by 600.
  constexpr std::size_t kColumns = 100;
  constexpr std::size_t kRows = 30;

  while (message.ends_with('\n')) message.remove_suffix(1);
  std::vector<std::vector<std::string>> lines;
  std::size_t rowCount = 0;
  for (std::size_t begin = 0; begin <= message.size();) {
    const std::size_t end = std::min(message.find('\n', begin), message.size());
    lines.push_back(Wrapped(message.substr(begin, end - begin), kColumns));
    rowCount += lines.back().size();
    begin = end + 1;
  }

  // When they do not all fit, one row tells of what is left out: the first line is shown in part rather than not at
  // all, and the lines after it whole or not at all.
  const std::size_t room = rowCount <= kRows ? kRows : kRows - 1;
  const bool isFirstCut = lines.front().size() > room;
  std::vector<std::string> rows(lines.front().begin(), lines.front().begin() + std::min(lines.front().size(), room));
  std::size_t shown = 1;
  for (; shown < lines.size() && rows.size() + lines[shown].size() <= room; ++shown) {
    rows.insert(rows.end(), lines[shown].begin(), lines[shown].end());
  }
  const std::size_t dropped = lines.size() - shown;
  if (isFirstCut) {
    rows.emplace_back(dropped == 0 ? std::string("... and the rest of this line")
                                   : Format("... and the rest of this line and {0} more", dropped));
  } else if (dropped > 0) {
    rows.push_back(Format("... and {0} more", dropped));
  }
  return Lines(rows);
}

int RunInWindow(int argc, char** argv, std::function<void(TypeRegistry&)> registerTypes, bool isDevelopmentBuild,
                const RefusalBox& refusalBox) {
  HostOptions options;
  if (const auto status = options.Parse(argc, argv)) return *status;

  // Each run in a process starts afresh.
  isAskedToEnd = false;
  isContentBroken = false;
  CatchEndSignals();
  try {
    const DataFolderLock lock(options.dataFolder);
    Runtime runtime({.contentFolder = options.contentFolder,
                     .dataFolder = options.dataFolder,
                     .registerTypes = std::move(registerTypes),
                     .version = std::string(HostOptions::Version()),
                     .isDevelopmentBuild = isDevelopmentBuild,
                     .seed = std::random_device()()});
    RefuseBrokenContent();
    const Window& window = Graphics::Current().OpenWindow(kWindowTitle, options.size);
    // Content that does not load would leave the player on a screen with no way on. The log has said why.
    const Log::Observer contentWatch([](LogKind kind, std::string_view text) {
      if (kind == LogKind::Exception && text.starts_with(TypeName<ContentError>()))
        isContentBroken = isAskedToEnd = true;
    });
    Instantiate(LoadAsset<ObjectTemplate>(kFirstScene));
    RunFrames(runtime, window);
    runtime.Close();
    return isContentBroken ? EXIT_FAILURE : EXIT_SUCCESS;
  } catch (const BrokenContentError& error) {
    return Refuse(error.faults, refusalBox);
  } catch (const std::exception& error) {
    return Refuse({error.what()}, refusalBox);
  }
}

}  // namespace Engine
