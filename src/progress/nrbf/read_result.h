#pragma once
// The outcome of reading untrusted bytes: a value, or the reason it could not be read.
// Readers never throw at their callers; a damaged file is an ordinary outcome.
#include <optional>
#include <string>
#include <utility>

namespace brindle {

struct ReadError {
  std::string text;
};

template <class T>
class [[nodiscard]] ReadResult {
 public:
  ReadResult(T value) : value_(std::move(value)) {}
  ReadResult(ReadError error) : error_(std::move(error.text)) {}

  bool ok() const { return value_.has_value(); }
  explicit operator bool() const { return ok(); }

  // Only when ok().
  const T& value() const& { return *value_; }
  T& value() & { return *value_; }
  T&& value() && { return std::move(*value_); }
  const T& operator*() const { return *value_; }
  const T* operator->() const { return &*value_; }

  // Empty when ok().
  const std::string& error() const { return error_; }

 private:
  std::optional<T> value_;
  std::string error_;
};

}  // namespace brindle
