#pragma once
// Checked arithmetic of the formulas: a division by zero, an overflow or an invalid operation is an
// error that stops the answer, never a silent infinity or NaN. Underflow is no error.
// Explicit tests instead of <cfenv> flags, which the optimiser moves past the operation they guard.

#include <cmath>
#include <limits>
#include <stdexcept>
#include <string>

namespace Checked {

// The kinds of error that end an answer.
enum class ErrorKind { DivisionByZero, Overflow, InvalidOperation, NotANumberText };

// An error that ends an answer with a message box; message() is the box's UTF-8 text in full, what()
// only up to a NUL that the quoted text of a field may hold.
class CalcError : public std::runtime_error {
 public:
  CalcError(ErrorKind kind, const std::string& text) : std::runtime_error(text), kind_(kind), text_(text) {}
  ErrorKind kind() const { return kind_; }
  const std::string& message() const { return text_; }

 private:
  ErrorKind kind_;
  std::string text_;
};

class DivisionByZero : public CalcError {
 public:
  DivisionByZero() : CalcError(ErrorKind::DivisionByZero, "Floating point division by zero.") {}
};

class Overflow : public CalcError {
 public:
  Overflow() : CalcError(ErrorKind::Overflow, "Floating point overflow.") {}
};

class InvalidOperation : public CalcError {
 public:
  InvalidOperation() : CalcError(ErrorKind::InvalidOperation, "Invalid floating point operation.") {}
};

// A text that is no number, or one beyond the extended range; `text` in UTF-8.
class NotANumberText : public CalcError {
 public:
  explicit NotANumberText(const std::string& text)
      : CalcError(ErrorKind::NotANumberText, "'" + text + "' is not a valid floating point value.") {}
};

// An extended intermediate that has left the finite range is an overflow (or invalid, for NaN).
inline long double Finite(long double x) {
  if (std::isnan(x)) throw InvalidOperation();
  if (std::isinf(x)) throw Overflow();
  return x;
}

inline long double Div(long double dividend, long double divisor) {
  if (divisor == 0) {
    if (dividend == 0 || std::isnan(dividend)) throw InvalidOperation();  // 0 / 0
    throw DivisionByZero();
  }
  return Finite(dividend / divisor);
}

inline long double Sqrt(long double x) {
  if (std::isnan(x) || x < 0) throw InvalidOperation();
  return std::sqrt(x);
}

// Storing into a double: beyond its range is an overflow, below it rounds towards zero quietly.
inline double Store(long double x) {
  Finite(x);
  const double stored = static_cast<double>(x);
  if (std::isinf(stored)) throw Overflow();
  return stored;
}

}  // namespace Checked
