#pragma once
// The outcome of an engine call that can fail: its value, or an eng::Error saying why.
// Failure is an ordinary outcome the caller must look at ([[nodiscard]]); nothing throws across
// the engine's interface. Reading the value of a failure is a programming error (ENG_ASSERT).
#include <optional>
#include <string>
#include <utility>

#include "platform/core/engine_assert.h"

namespace eng {

struct Error {
  // Complete enough for a log line or a player-facing report as it stands.
  std::string message;
  // The system's error number (errno) when a system call failed, else 0.
  int systemErrorNumber = 0;
};

template <class T>
class [[nodiscard]] Result {
 public:
  Result(T value) : value_(std::move(value)) {}
  Result(Error error) : error_(std::move(error)) {}

  bool ok() const { return value_.has_value(); }
  explicit operator bool() const { return ok(); }

  // Only when ok().
  const T& value() const& {
    ENG_ASSERT(ok() && "the value of a failed result");
    return *value_;
  }
  T& value() & {
    ENG_ASSERT(ok() && "the value of a failed result");
    return *value_;
  }
  T&& value() && {
    ENG_ASSERT(ok() && "the value of a failed result");
    return std::move(*value_);
  }
  const T& operator*() const& { return value(); }
  T& operator*() & { return value(); }
  T&& operator*() && { return std::move(*this).value(); }
  const T* operator->() const { return &value(); }
  T* operator->() { return &value(); }

  // Empty (message "", number 0) when ok().
  const Error& error() const { return error_; }
  const std::string& message() const { return error_.message; }

 private:
  std::optional<T> value_;
  Error error_;
};

// A call that gives nothing back but may fail; `return {};` is success.
template <>
class [[nodiscard]] Result<void> {
 public:
  Result() = default;
  Result(Error error) : failed_(true), error_(std::move(error)) {}

  bool ok() const { return !failed_; }
  explicit operator bool() const { return ok(); }

  const Error& error() const { return error_; }
  const std::string& message() const { return error_.message; }

 private:
  bool failed_ = false;
  Error error_;
};

}  // namespace eng
