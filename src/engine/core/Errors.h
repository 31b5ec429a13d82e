#pragma once

#include <compare>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Engine {

/// The base of every error that the engine and the game raise.
struct Error : std::runtime_error {
  using std::runtime_error::runtime_error;
};

struct ArgumentError : Error {
  using Error::Error;
};

struct ArgumentNullError : ArgumentError {
  explicit ArgumentNullError(std::string_view parameter)
      : ArgumentError("The argument '" + std::string(parameter) + "' must not be empty.") {}
  ArgumentNullError(std::string_view parameter, const std::string& message)
      : ArgumentError(message + " (Parameter '" + std::string(parameter) + "')") {}
};

struct ArgumentOutOfRangeError : ArgumentError {
  using ArgumentError::ArgumentError;
};

/// A position outside the bounds of a collection.
struct IndexOutOfRangeError : Error {
  using Error::Error;
};

/// The call is fine in itself, but not in the object's present state.
struct InvalidOperationError : Error {
  using Error::Error;
};

struct InvalidCastError : Error {
  using Error::Error;
};

struct KeyNotFoundError : Error {
  using Error::Error;
};

struct NotImplementedError : Error {
  using Error::Error;
};

/// Something was used that was never set, or has been destroyed.
struct NullReferenceError : Error {
  using Error::Error;
};

/// A text does not have the form that its reader needs.
struct FormatError : Error {
  using Error::Error;
};

struct IoError : Error {
  using Error::Error;
};

/// One mistake in the content: the file that it is written in, as the content folder was named; the place in that file,
/// such as the object and the field; and what is wrong. Either of the first two may be empty, for a fault that belongs
/// to no file or to the whole of one.
struct ContentFault {
  std::string file;
  std::string place;
  std::string message;
  /// A required field left empty, which a template that serves as a base may leave to those built on it.
  bool isLeftEmpty = false;

  /// "file: place: message", leaving out what is empty.
  std::string Text() const;

  auto operator<=>(const ContentFault&) const = default;
};

/// Mistakes in the content, each with its file and place. Its message is their lines, made when it is first asked for.
struct ContentError : Error {
  explicit ContentError(std::string message) : ContentError(ContentFault{.message = std::move(message)}) {}
  explicit ContentError(ContentFault fault) : ContentError(std::vector<ContentFault>{std::move(fault)}) {}
  explicit ContentError(std::vector<ContentFault> faults);

  const std::vector<ContentFault>& Faults() const noexcept { return _told->faults; }
  const char* what() const noexcept override;

 private:
  struct Told {
    std::vector<ContentFault> faults;
    mutable std::string text;
  };
  /// Shared, so that a copy of the error, as a throw makes, copies no faults.
  std::shared_ptr<const Told> _told;
};

/// Runs `part`, one of several that are read or checked apart, and keeps in `faults` those that it ends with, so that
/// the parts after it are still read.
template <typename Part>
void KeepFaults(std::vector<ContentFault>& faults, Part&& part) {
  try {
    std::forward<Part>(part)();
  } catch (const ContentError& error) {
    faults.insert(faults.end(), error.Faults().begin(), error.Faults().end());
  }
}

/// Throws the faults kept so far as one `ContentError`, if there are any.
void ThrowFaults(std::vector<ContentFault>& faults);

/// The way a cancelled task ends. It is not a failure, and is not logged when nobody awaits it.
struct OperationCanceledError : Error {
  OperationCanceledError() : Error("The operation was canceled.") {}
};

}  // namespace Engine
