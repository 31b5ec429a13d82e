/*
 * Fills a HostOptions from the command line with CLI11. Defaults are set first and the parser
 * writes over those that the arguments name, so a field always holds something usable. Passing a
 * Script adds the scripted run's own options and its help footer. Parse answers nothing when the
 * program may go on.
 */
#include "engine/host/HostOptions.h"

#include <CLI/CLI.hpp>
#include <charconv>
#include <cstdlib>

namespace Engine {
namespace {

constexpr int kSmallestSide = 64;
constexpr int kLargestSide = 8192;

// An empty XDG_DATA_HOME counts as unset. With no HOME either, the folder is relative to the
// working directory.
std::filesystem::path DefaultDataFolder() {
  const char* dataHome = std::getenv("XDG_DATA_HOME");
  if (dataHome && *dataHome) return std::filesystem::path(dataHome) / "cogspire";
  const char* home = std::getenv("HOME");
  return std::filesystem::path(home ? home : ".") / ".local/share/cogspire";
}

int ParseSide(std::string_view text) {
  int side = 0;
  const char* end = text.data() + text.size();
  // Empty or overflowing digits leave `side` at 0, which the lower limit refuses; a stray
  // character, as in "720p", stops the reading before `end`.
  if (std::from_chars(text.data(), end, side).ptr != end || side < kSmallestSide || side > kLargestSide) {
    throw CLI::ValidationError("--size", "expected WIDTHxHEIGHT, each from 64 to 8192, such as 1280x720");
  }
  return side;
}

// "1280x720" is cut at index 4 into "1280" and "720". Without an 'x' the second part is empty, and
// ParseSide refuses it.
Vector2Int ParseSize(std::string_view text) {
  const std::size_t cross = std::min(text.find('x'), text.size());
  return {ParseSide(text.substr(0, cross)), ParseSide(text.substr(std::min(cross + 1, text.size())))};
}

}  // namespace

std::string_view HostOptions::Version() { return COGSPIRE_VERSION; }
std::filesystem::path HostOptions::ShippedContent() { return COGSPIRE_CONTENT_FOLDER; }

std::optional<int> HostOptions::Parse(int argc, char** argv, Script* script) {
  dataFolder = DefaultDataFolder();

  CLI::App app(script ? "Plays Cogspire without a window, from a script" : "Cogspire");
  app.set_version_flag("--version", "Cogspire " + std::string(Version()));
  app.add_option("--data-dir", dataFolder, "Where progress is kept (default: $XDG_DATA_HOME/cogspire)")
      ->type_name("DIR");
  app.add_option("--content", contentFolder, "The content to play")->type_name("DIR");
  app.add_option_function<std::string>(
         "--size", [this](const std::string& text) { size = ParseSize(text); }, "The size of the window, in pixels")
      ->type_name("WxH");
  if (script) {
    app.add_option("--seed", script->seed, "The seed of everything random");
    app.add_flag("--dev", script->isDevelopmentBuild, "Play the development build");
    app.add_option("script", script->file, "One command a line (default: standard input)");
    app.footer(script->help);
  }

  try {
    app.parse(argc, argv);
  } catch (const CLI::ParseError& error) {
    // Asking for help or the version also arrives here as a ParseError, with exit status 0.
    return app.exit(error);
  }
  return std::nullopt;
}

}  // namespace Engine
