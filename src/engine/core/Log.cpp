/*
 * Formats log lines, writes them to standard error and passes them to the registered observers.
 * One mutex guards the output, the observer list and the stack trace kinds, so lines from several
 * threads do not mix and no observer is removed while it is being called.
 */
#include "engine/core/Log.h"

#include <fmt/format.h>

#include <array>
#include <cstdio>
#include <mutex>
#include <vector>

#include "engine/core/Errors.h"
#include "engine/core/TypeName.h"

namespace Engine::Log {
namespace {

// Indexed by `LogKind`, so the order must follow that enum.
constexpr std::array<std::string_view, 4> kPrefixes{"", "warning: ", "error: ", "exception: "};

std::mutex mutex;
std::vector<const std::function<void(LogKind, std::string_view)>*> observers;
std::array<StackTraceKind, kPrefixes.size()> stackTraceKinds{};

void Write(LogKind kind, std::string_view text) {
  const std::string line = fmt::format("{}{}\n", kPrefixes[static_cast<std::size_t>(kind)], text);
  const std::scoped_lock lock(mutex);
  std::fwrite(line.data(), 1, line.size(), stderr);
  // Runs with the mutex held, and it is not recursive: an observer must not log, ask for a stack
  // trace kind, or create or destroy an `Observer` from here.
  for (const auto* onLine : observers) (*onLine)(kind, text);
}

}  // namespace

void Message(std::string_view text) { Write(LogKind::Message, text); }
void Warning(std::string_view text) { Write(LogKind::Warning, text); }
void Error(std::string_view text) { Write(LogKind::Error, text); }

void Exception(std::exception_ptr error, std::string_view where) {
  const std::string place = where.empty() ? "" : fmt::format(" (in {})", where);
  // Rethrowing is how the type is found. The cancellation clause must stay ahead of the broader
  // ones, which would report it.
  try {
    std::rethrow_exception(std::move(error));
  } catch (const OperationCanceledError&) {
    return;
  } catch (const std::exception& exception) {
    Write(LogKind::Exception, fmt::format("{}: {}{}", TypeName(typeid(exception)), exception.what(), place));
  } catch (...) {
    Write(LogKind::Exception, "of an unknown kind" + place);
  }
}

void SetStackTraceKind(LogKind kind, StackTraceKind stackTrace) {
  const std::scoped_lock lock(mutex);
  stackTraceKinds[static_cast<std::size_t>(kind)] = stackTrace;
}

StackTraceKind GetStackTraceKind(LogKind kind) {
  const std::scoped_lock lock(mutex);
  return stackTraceKinds[static_cast<std::size_t>(kind)];
}

Observer::Observer(std::function<void(LogKind, std::string_view)> onLine) : _onLine(std::move(onLine)) {
  const std::scoped_lock lock(mutex);
  observers.push_back(&_onLine);
}

Observer::~Observer() {
  const std::scoped_lock lock(mutex);
  std::erase(observers, &_onLine);
}

}  // namespace Engine::Log
