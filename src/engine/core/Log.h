#pragma once

#include <exception>
#include <functional>
#include <string_view>

namespace Engine {

enum class LogKind { Message, Warning, Error, Exception };

/// How much of the call stack goes with a line of the log.
enum class StackTraceKind { None, ScriptOnly, Full };

/// The engine's own log: standard error. Any thread may write to it.
namespace Log {

void Message(std::string_view text);
void Warning(std::string_view text);
void Error(std::string_view text);
/// Reports an exception that nobody handled. A cancellation is not a failure and is passed over.
void Exception(std::exception_ptr error, std::string_view where = {});

/// Kept for the observers that show stacks; standard error gets none.
void SetStackTraceKind(LogKind kind, StackTraceKind stackTrace);
StackTraceKind GetStackTraceKind(LogKind kind);

/// Hears every line for as long as it exists, on the thread that wrote the line. It must not write to the log.
class Observer {
 public:
  explicit Observer(std::function<void(LogKind, std::string_view)> onLine);
  Observer(const Observer&) = delete;
  Observer& operator=(const Observer&) = delete;
  ~Observer();

 private:
  std::function<void(LogKind, std::string_view)> _onLine;
};

}  // namespace Log
}  // namespace Engine
