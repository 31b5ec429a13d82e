#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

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

/// A mistake in the content. The message names the file, the place in it and the reason.
struct ContentError : Error {
  using Error::Error;
};

/// The way a cancelled task ends. It is not a failure, and is not logged when nobody awaits it.
struct OperationCanceledError : Error {
  OperationCanceledError() : Error("The operation was canceled.") {}
};

}  // namespace Engine
