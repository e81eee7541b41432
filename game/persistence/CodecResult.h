#pragma once
#include <optional>
#include <string>
#include <utility>

// What a decoding step hands back: either its value or a message saying why the
// input could not be read. Save files come from disk and may be damaged, so
// nothing in the codec throws; callers decide what a broken file means.
template <typename T>
class CodecResult {
  public:
    static CodecResult Ok(T value) { return CodecResult(std::move(value), {}); }
    static CodecResult Fail(std::string message) { return CodecResult(std::nullopt, std::move(message)); }

    bool ok() const { return value_.has_value(); }
    explicit operator bool() const { return ok(); }

    const T& value() const& { return *value_; }
    T&& value() && { return std::move(*value_); }
    const std::string& error() const { return error_; }

    // Keeps the failure but puts what was being done in front of it.
    template <typename U>
    CodecResult<U> FailAs(const std::string& context) const {
        return CodecResult<U>::Fail(context + ": " + error_);
    }

  private:
    CodecResult(std::optional<T> value, std::string error)
        : value_(std::move(value)), error_(std::move(error)) {}

    std::optional<T> value_;
    std::string error_;
};
