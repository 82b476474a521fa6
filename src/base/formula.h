#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace Crownspire {
class Json;
}

namespace Crownspire::Utils {

/// A balance curve over the level x, written by a designer as a*x^b+c, a*b^(c*x)+d, a^(b*x+c)+d or a*b^(c*x+d)+e.
///
/// The text is matched against these shapes, not parsed as arithmetic: a constant is "0*x+5", a subtraction is "+-",
/// and an exponent with x needs its brackets. A text that fits no shape evaluates to NaN.
class Formula {
 public:
  static constexpr std::string_view ParseErrorMessage = "!!! Parse Error !!!";

  Formula() = default;
  explicit Formula(std::string_view str) { ParseString(str); }

  /// Reads the text from a data file, where one that fits no shape is an error that names the field.
  static Formula FromJson(const Json& json);

  /// Tells whether a shape matched. Throws `std::invalid_argument` when one of its parameters is no number.
  bool ParseString(std::string_view str);
  bool ParseIsError() const { return usingTemplate_ == Template::None; }
  const std::string& UserString() const { return userString_; }

  double GetDoubleValue(float x) const;
  /// Rounds halves to even, and saturates.
  int GetIntValue(float x) const;

  /// The sum of `modifier` times the value at 1 to n.
  double GetSumToN(int n, double modifier) const;
  /// The same at k to n. Throws `std::invalid_argument` when n < k.
  double GetSumFromTo(int k, int n, double modifier) const;

  /// The formula as it was understood, with its defaults written out.
  std::string ToString() const;

 private:
  enum class Template { None, Power, ScaledExponential, ShiftedExponential, FullExponential };

  /// Scale * Base^(Rate * x + Shift) + Offset, of which all three exponential shapes are cases.
  struct Exponential {
    double Scale, Base, Rate, Shift, Offset;
  };

  Exponential AsExponential() const;
  double GeometricSum(double first, double count, double modifier) const;

  std::string userString_;
  Template usingTemplate_ = Template::None;
  std::vector<std::string> params_;
  std::array<double, 5> floats_{};
};

}  // namespace Crownspire::Utils
