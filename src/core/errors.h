// SPDX-FileCopyrightText: 2026 The Grafici maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <stdexcept>
#include <string>

namespace grafici {

// Base of every error the program reports to the user. The message is shown
// in the error box exactly as stored here, every byte of it: what() is a C
// string and would end at a NUL the user typed.
class Exception : public std::runtime_error {
 public:
  // Where the message quotes a text the user typed: `size` bytes from
  // `start`; none when `size` is 0. The error box sets the quoted text apart
  // from the program's words, whatever its writing direction.
  struct Quote {
    std::size_t start = 0, size = 0;
  };

  explicit Exception(const std::string& message) : Exception(message, Quote{0, 0}) {}
  Exception(const std::string& message, Quote quote)
      : std::runtime_error(message), message_(message), quote_(quote) {}
  const std::string& Message() const { return message_; }
  const Quote& Quoted() const { return quote_; }

 private:
  std::string message_;
  Quote quote_;
};

// Arithmetic faults of the extended-precision environment.
class MathError : public Exception {
 public:
  using Exception::Exception;
};

class OverflowError : public MathError {
 public:
  OverflowError() : MathError("Floating point overflow") {}
};

class ZeroDivideError : public MathError {
 public:
  ZeroDivideError() : MathError("Floating point division by zero") {}
};

class InvalidOperationError : public MathError {
 public:
  InvalidOperationError() : MathError("Invalid floating point operation") {}
};

// A text that is not a number.
class ConvertError : public Exception {
 public:
  using Exception::Exception;
};

}  // namespace grafici
