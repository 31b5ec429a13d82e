#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <sstream>
#include <thread>

#include "gmock/gmock.h"

#include "engine/core/Log.h"
#include "engine/host/DataFolderLock.h"
#include "engine/host/Host.h"
#include "engine/host/HostOptions.h"
#include "shell/entry/GameTypes.h"
#include "support/TempFolder.h"

namespace Testing {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
namespace fs = std::filesystem;
using namespace std::chrono_literals;

/// What a start that is refused writes on standard error, shows in its box and exits with.
struct Refusal {
  int status = 0;
  std::vector<std::string> lines;
  /// The title and the message of each.
  std::vector<std::pair<std::string, std::string>> boxes;
};

/// The box is shown from a process of its own, so what it is given comes back in a file.
class BoxRecorder {
 public:
  void Show(const std::string& title, const std::string& message) const {
    _folder.Write("boxes", _folder.Read("boxes") + title + '\0' + message + '\0');
  }
  std::vector<std::pair<std::string, std::string>> Boxes() const {
    const std::string text = _folder.Read("boxes");
    std::vector<std::pair<std::string, std::string>> boxes;
    for (std::size_t begin = 0; begin < text.size();) {
      const std::size_t between = text.find('\0', begin);
      const std::size_t end = text.find('\0', between + 1);
      boxes.emplace_back(text.substr(begin, between - begin), text.substr(between + 1, end - between - 1));
      begin = end + 1;
    }
    return boxes;
  }

 private:
  TempFolder _folder;
};

Refusal Start(const fs::path& dataFolder, const fs::path& contentFolder, const std::function<bool()>& isSeen) {
  Refusal refusal;
  const Engine::Log::Observer listener(
      [&](Engine::LogKind, std::string_view line) { refusal.lines.emplace_back(line); });
  std::vector<std::string> arguments{"cogspire", "--data-dir", dataFolder.string(), "--content",
                                     contentFolder.string()};
  std::vector<char*> argv;
  for (std::string& argument : arguments) argv.push_back(argument.data());
  const BoxRecorder recorder;
  refusal.status = Engine::RunInWindow(
      static_cast<int>(argv.size()), argv.data(), Cogspire::RegisterGameTypes, false,
      {.isSeen = isSeen,
       .show = [&](const std::string& title, const std::string& message) { recorder.Show(title, message); }});
  refusal.boxes = recorder.Boxes();
  return refusal;
}

/// The display's variables as they were, put back at the end.
class Displays {
 public:
  Displays() {
    for (auto& [name, value] : _saved) {
      if (const char* now = std::getenv(name)) value = now;
    }
  }
  ~Displays() {
    for (const auto& [name, value] : _saved) value ? setenv(name, value->c_str(), 1) : unsetenv(name);
  }
  static void Set(const char* display, const char* driver) {
    unsetenv("WAYLAND_DISPLAY");
    display ? setenv("DISPLAY", display, 1) : unsetenv("DISPLAY");
    driver ? setenv("SDL_VIDEODRIVER", driver, 1) : unsetenv("SDL_VIDEODRIVER");
  }

 private:
  std::pair<const char*, std::optional<std::string>> _saved[3] = {
      {"DISPLAY", {}}, {"WAYLAND_DISPLAY", {}}, {"SDL_VIDEODRIVER", {}}};
};

TEST(Start, IsRefusedOnStandardErrorAndWithADisplayInABoxOfItsOwn) {
  const Displays displays;
  const struct {
    const char* what;
    std::function<void(const TempFolder& data, const TempFolder& content)> breakIt;
    std::vector<std::string> says;  // A part of each line.
    const char* dataFolder = ".";
    bool isInUse = false;
  } cases[] = {
      {"a file where the data folder belongs",
       [](const auto& data, const auto&) { data.Write("file", "x"); },
       {"cannot be written"},
       "file"},
      {"a data folder that another copy uses",
       [](const auto&, const auto&) {},
       {"Another copy of the game is using the data folder"},
       ".",
       true},
      {"a broken content pack",
       [](const auto&, const auto& content) {
         std::string mission = content.Read("missions/Mission1-1.json");
         mission.insert(mission.find('{') + 1, R"("Wavez": [], "EnemySpawnDelai": 1, )");
         content.Write("missions/Mission1-1.json", mission);
       },
       {R"(has no field "Wavez")", R"(has no field "EnemySpawnDelai")"}},
  };
  // Where the game's window would be seen, and where it would not: no display, or a driver that shows no windows.
  const struct {
    const char* what;
    const char* display;
    const char* driver;
    bool isSeen;
  } screens[] = {
      {"a window that is seen", ":91", nullptr, true},
      {"no display", nullptr, nullptr, false},
      {"SDL's dummy driver beside a display", ":91", "dummy", false},
      {"SDL's offscreen driver beside a display", ":91", "offscreen", false},
  };
  for (const auto& it : cases) {
    SCOPED_TRACE(it.what);
    const TempFolder data;
    const TempFolder content;
    fs::copy(Engine::HostOptions::ShippedContent(), content.Path(), fs::copy_options::recursive);
    it.breakIt(data, content);
    const fs::path dataFolder = data.Path() / it.dataFolder;
    std::optional<Engine::DataFolderLock> running;
    if (it.isInUse) running.emplace(dataFolder);

    for (const auto& screen : screens) {
      SCOPED_TRACE(screen.what);
      Displays::Set(screen.display, screen.driver);
      // The game's own answer, but where that would need a real display.
      const std::function<bool()> isSeen =
          screen.isSeen ? std::function<bool()>([] { return true; }) : Engine::Window::WouldBeSeen;
      const Refusal refusal = Start(dataFolder, content.Path(), isSeen);
      EXPECT_EQ(refusal.status, EXIT_FAILURE);
      ASSERT_EQ(refusal.lines.size(), it.says.size());
      for (std::size_t i = 0; i < it.says.size(); ++i) EXPECT_THAT(refusal.lines[i], HasSubstr(it.says[i]));
      if (screen.isSeen) {
        std::string message = refusal.lines.front();
        for (std::size_t i = 1; i < refusal.lines.size(); ++i) message += "\n" + refusal.lines[i];
        EXPECT_THAT(refusal.boxes, ElementsAre(std::pair<std::string, std::string>("Cogspire", message)));
      } else {
        EXPECT_THAT(refusal.boxes, testing::IsEmpty());
      }
    }
  }
}

/// Reaps the process once it ends, within the time; none while it still runs.
std::optional<int> Reaped(pid_t process, std::chrono::milliseconds time) {
  for (auto waited = 0ms;; waited += 10ms) {
    int status = 0;
    if (waitpid(process, &status, WNOHANG) == process) return status;
    if (waited >= time) return std::nullopt;
    std::this_thread::sleep_for(10ms);
  }
}

/// The state letter of the process, as `ps` shows it; none once it is gone.
char State(pid_t process) {
  std::ifstream stat("/proc/" + std::to_string(process) + "/stat");
  std::string line;
  std::getline(stat, line);
  const std::size_t end = line.rfind(')');
  return end != std::string::npos && end + 2 < line.size() ? line[end + 2] : '\0';
}

/// Whether no process of the group is left within the time, once those that come to this process are reaped.
bool IsGroupGone(pid_t group, const pid_t (&members)[2], std::chrono::milliseconds time) {
  for (auto waited = 0ms;; waited += 10ms) {
    for (const pid_t member : members) waitpid(member, nullptr, WNOHANG);
    if (kill(-group, 0) != 0 && errno == ESRCH) return true;
    if (waited >= time) return false;
    std::this_thread::sleep_for(10ms);
  }
}

TEST(Start, ARefusedStartsBoxGoesWithTheGameHoweverTheGameEnds) {
  const struct {
    int signal;
    /// As `nohup` starts the game for a hang-up, or a shell a background job for SIGINT: the game goes on, and is
    /// then ended with SIGTERM.
    bool isIgnored = false;
    /// The game dies by the signal, as by a crash, and cannot take its box down itself.
    bool isUncaught = false;
    /// The box's process is stopped before the game dies, and its group is then hung up by the kernel as orphaned.
    bool isBoxStopped = false;
  } cases[] = {
      {SIGTERM},
      {SIGINT},
      {SIGHUP},
      {SIGHUP, true},
      {SIGINT, true},
      {SIGKILL, false, true},
      {SIGQUIT, false, true},
      {SIGKILL, false, true, true},
  };
  // What a game leaves behind comes to this process, as it would to init, to be seen and reaped.
  int wasReaper = 0;
  prctl(PR_GET_CHILD_SUBREAPER, &wasReaper);
  prctl(PR_SET_CHILD_SUBREAPER, 1);
  for (const auto& [signal, isIgnored, isUncaught, isBoxStopped] : cases) {
    SCOPED_TRACE(std::string(strsignal(signal)) + (isIgnored ? ", ignored" : "") +
                 (isBoxStopped ? ", the box stopped" : ""));
    const TempFolder data;
    data.Write("file", "x");
    const TempFolder shown;
    // As SDL's box under X11: a process that waits for the one that shows it. Both end on their own in the end, lest
    // a game that a signal fails to end leave them behind.
    const auto showUntilEnded = [&](const std::string&, const std::string&) {
      alarm(10);
      const pid_t box = fork();
      if (box == 0) {
        alarm(10);
        pause();
        _exit(EXIT_SUCCESS);
      }
      shown.Write("up.new", std::to_string(getpid()) + " " + std::to_string(box));
      fs::rename(shown.Path() / "up.new", shown.Path() / "up");
      waitpid(box, nullptr, 0);
    };

    // The game in a process of its own, which a signal that it does not catch can end.
    const pid_t game = fork();
    if (game == 0) {
      // In a session of its own, which the process that its box then comes to is outside of, as init is outside a
      // terminal's or a desktop's.
      setsid();
      const rlimit noCore{};
      setrlimit(RLIMIT_CORE, &noCore);
      for (const int each : {SIGINT, SIGTERM, SIGHUP, SIGQUIT}) std::signal(each, SIG_DFL);
      if (isIgnored) std::signal(signal, SIG_IGN);
      std::vector<std::string> arguments{"cogspire", "--data-dir", (data.Path() / "file").string()};
      std::vector<char*> argv;
      for (std::string& argument : arguments) argv.push_back(argument.data());
      _exit(Engine::RunInWindow(static_cast<int>(argv.size()), argv.data(), Cogspire::RegisterGameTypes, false,
                                {.isSeen = [] { return true; }, .show = showUntilEnded}));
    }
    ASSERT_GT(game, 0);
    for (auto waited = 0ms; shown.Read("up").empty() && waited < 10s; waited += 10ms) {
      std::this_thread::sleep_for(10ms);
    }
    pid_t box[2] = {0, 0};
    std::istringstream(shown.Read("up")) >> box[0] >> box[1];
    if (box[0] <= 0 || box[1] <= 0) {
      kill(game, SIGKILL);
      Reaped(game, 5s);
      ADD_FAILURE() << "the box did not come up";
      continue;
    }

    if (isBoxStopped) {
      kill(box[0], SIGSTOP);
      for (auto waited = 0ms; State(box[0]) != 'T' && waited < 5s; waited += 10ms) std::this_thread::sleep_for(10ms);
    }
    kill(game, signal);
    // What the game was started to ignore, its box ignores too, even where the signal comes to the box's own group.
    if (isIgnored) kill(-box[0], signal);
    std::optional<int> status;
    if (isIgnored) {
      status = Reaped(game, 300ms);
      EXPECT_EQ(status, std::nullopt) << "the game ended at a signal that it was started to ignore";
      EXPECT_FALSE(IsGroupGone(box[0], box, 0ms));
      if (!status) kill(game, SIGTERM);
    }
    if (!status) status = Reaped(game, 5s);
    if (!status) {
      ADD_FAILURE() << "the game outlived the signal";
      kill(game, SIGKILL);
      status = Reaped(game, 5s);
    }
    if (isUncaught) {
      EXPECT_TRUE(WIFSIGNALED(*status) && WTERMSIG(*status) == signal) << *status;
    } else {
      EXPECT_TRUE(WIFEXITED(*status) && WEXITSTATUS(*status) == EXIT_FAILURE) << *status;
    }
    if (!IsGroupGone(box[0], box, 2s)) {
      ADD_FAILURE() << "the box outlived its game";
      kill(-box[0], SIGKILL);
      IsGroupGone(box[0], box, 1s);
    }
  }
  prctl(PR_SET_CHILD_SUBREAPER, wasReaper);
}

std::vector<std::string> Rows(const std::string& text) {
  std::vector<std::string> rows;
  for (std::size_t begin = 0; begin <= text.size();) {
    const std::size_t end = std::min(text.find('\n', begin), text.size());
    rows.push_back(text.substr(begin, end - begin));
    begin = end + 1;
  }
  return rows;
}

TEST(Start, ARefusalTooLongForTheScreenIsWrappedAndCountedInItsBox) {
  EXPECT_EQ(Engine::FitInMessageBox("Two\nlines"), "Two\nlines");
  EXPECT_EQ(Engine::FitInMessageBox("Two\nlines\n"), "Two\nlines");

  std::string words;
  for (int i = 0; i < 15; ++i) words += "abcdefghi ";
  words.pop_back();  // 149 characters, in two rows of the box.
  std::string message = words;
  for (int i = 1; i < 40; ++i) message += "\n" + words;
  const std::vector<std::string> rows = Rows(Engine::FitInMessageBox(message));
  ASSERT_EQ(rows.size(), 29u);  // Fourteen lines of two rows, and the count of the rest.
  for (const std::string& row : rows) EXPECT_LE(row.size(), 100u) << row;
  EXPECT_EQ(rows[0] + " " + rows[1].substr(2), words);
  EXPECT_EQ(rows[27].substr(0, 2), "  ");
  EXPECT_EQ(rows[28], "... and 26 more");

  // A line too long for the box on its own is shown as far as it fits.
  std::string path = "/";
  for (int i = 0; i < 40; ++i) path += std::string(99, 'a');
  for (const auto& [after, tells] : {std::pair<std::string, std::string>{"", "... and the rest of this line"},
                                     {"\nA second line", "... and the rest of this line and 1 more"}}) {
    const std::vector<std::string> cut = Rows(Engine::FitInMessageBox("The data folder " + path + after));
    ASSERT_EQ(cut.size(), 30u);
    EXPECT_EQ(cut[0], "The data folder");
    EXPECT_EQ(cut[1], "  " + path.substr(0, 98));
    EXPECT_EQ(cut[28], "  " + path.substr(27 * 98, 98));
    EXPECT_EQ(cut[29], tells);
  }

  // Counted in characters, and never cut inside one.
  std::string accents;
  for (int i = 0; i < 150; ++i) accents += "\u00e9";
  EXPECT_EQ(Engine::FitInMessageBox(accents), accents.substr(0, 200) + "\n  " + accents.substr(200));
}

}  // namespace
}  // namespace Testing
