/*
 * Turns a designer's text into one of four curve shapes and evaluates or sums it. `ParseString`
 * picks the shape by regular expression and fills `params_` and `floats_`, on which the other
 * methods rely. The power shape is handled by itself, while the three exponential ones are brought
 * to one common form first. Sums of exponentials use a closed form, but sums of powers add up term
 * by term.
 */
#include "base/formula.h"

#include <algorithm>
#include <cmath>
#include <regex>
#include <stdexcept>

#include "base/json.h"
#include "base/log.h"
#include "base/number_format.h"
#include "base/numbers.h"
#include "base/text.h"

namespace Crownspire::Utils {
namespace {

using NumberFormat::ClampToMax;

// `Defaults` has one entry for each group of `Pattern` and each placeholder of `Format`, in the
// same order.
struct Shape {
  std::regex Pattern;
  std::vector<std::string> Defaults;
  std::string_view Format;
};

constexpr int ShapeCount = 4;

/// The shape of the template with that number. "N" in a pattern stands for a parameter, which may be left out.
const Shape& ShapeOf(int number) {
  const auto pattern = [](std::string_view text) { return std::regex(Strings::Replace(text, "N", "(-?[0-9,.]*)")); };
  // Built once, on first use. The order must match the values of `Template` after `None`, because
  // `ParseString` casts the number to it.
  static const Shape Shapes[ShapeCount] = {
      {pattern(R"(N\*?x+\^?N\+?N)"), {"1", "1", "0"}, "{0}*x^{1}+{2}"},
      {pattern(R"(N\*N\^\(N\*?x\)\+?N)"), {"1", "1", "1", "0"}, "{0}*{1}^({2}*x)+{3}"},
      {pattern(R"(^N\^\(N\*?x\+?N\)\+?N)"), {"1", "1", "0", "0"}, "{0}^({1}*x+{2})+{3}"},
      {pattern(R"(^N\*N\^\(N\*?x\+?N\)\+?N)"), {"1", "1", "1", "0", "0"}, "{0}*{1}^({2}*x+{3})+{4}"}};
  return Shapes[number - 1];
}

/// Commas between the digits before the point separate thousands.
std::optional<double> ReadParameter(std::string_view text) {
  if (text.starts_with(',') || text.starts_with("-,")) return std::nullopt;
  // For "1,234.5" the point is at 5, so "1234" and ".5" are joined to 1234.5. Without a point the
  // whole text is the first part.
  const std::size_t point = std::min(text.find('.'), text.size());
  return ParseDouble(Strings::Replace(text.substr(0, point), ",", "").append(text.substr(point)));
}

double GetHarmonicNumberOfOrder(int n, double order) {
  double sum = 0;
  // Takes n steps, and none when n is below 1. The counter is a double, so it can pass the largest
  // int.
  for (double i = 1; i <= n; ++i) sum += 1 / std::pow(i, order);
  return ClampToMax(sum);
}

}  // namespace

Formula Formula::FromJson(const Json& json) {
  try {
    Formula formula(json.AsString());
    if (!formula.ParseIsError()) return formula;
  } catch (const std::invalid_argument&) {
    json.Fail("has a parameter that is not a number");
  }
  json.Fail("is not a formula");
}

bool Formula::ParseString(std::string_view str) {
  userString_ = std::string(str);
  usingTemplate_ = Template::None;
  std::smatch match;
  // Tried from the most specific shape down, since shape 1 is content with any x and would also
  // match inside "2^(x)".
  int number = ShapeCount;
  while (number > 0 && !std::regex_search(userString_, match, ShapeOf(number).Pattern)) --number;
  if (number == 0) return false;

  usingTemplate_ = static_cast<Template>(number);
  params_ = ShapeOf(number).Defaults;
  for (std::size_t i = 0; i < params_.size(); ++i) {
    // An empty group keeps its default: "10*1.07^(x)+5" fits shape 4 and gives 10, 1.07, 1, 0, 5,
    // which `ToString` shows as "10*1.07^(1*x+0)+5".
    if (match.length(i + 1) > 0) params_[i] = match.str(i + 1);
  }
  floats_ = {};
  for (std::size_t i = 0; i < params_.size(); ++i) {
    const std::optional<double> value = ReadParameter(params_[i]);
    if (!value) {
      const std::string problem = fmt::format("\"{}\" is not a number", params_[i]);
      Log::Info("Could not parse formula {}: {}", userString_, problem);
      throw std::invalid_argument(problem);
    }
    floats_[i] = *value;
  }
  return true;
}

double Formula::GetDoubleValue(float x) const {
  if (ParseIsError()) return NAN;
  const double level = x;
  if (usingTemplate_ == Template::Power) return ClampToMax(floats_[0] * std::pow(level, floats_[1]) + floats_[2]);
  const Exponential curve = AsExponential();
  return ClampToMax(curve.Scale * std::pow(curve.Base, curve.Rate * level + curve.Shift) + curve.Offset);
}

int Formula::GetIntValue(float x) const {
  return RoundToInt(GetDoubleValue(x));
}

double Formula::GetSumToN(int n, double modifier) const {
  if (usingTemplate_ != Template::Power) return GeometricSum(1, n, modifier);
  // The harmonic number of order -b is the sum of i^b. For 2*x^2+1 with n = 3 and a modifier of 1,
  // this gives 3 + 2 * (1 + 4 + 9) = 31.
  return ClampToMax(floats_[2] * modifier * n + floats_[0] * modifier * GetHarmonicNumberOfOrder(n, -floats_[1]));
}

double Formula::GetSumFromTo(int k, int n, double modifier) const {
  if (n < k) throw std::invalid_argument("n < k");
  if (usingTemplate_ != Template::Power) return GeometricSum(k, static_cast<double>(n) - k + 1, modifier);
  // The sum over 3 to 5 is that to 5 less that to 2. `k - 1.0` is a double because `k - 1` could
  // overflow.
  return ClampToMax(GetSumToN(n, modifier) - GetSumToN(ToInt(k - 1.0), modifier));
}

std::string Formula::ToString() const {
  if (ParseIsError()) return std::string(ParseErrorMessage);
  return Strings::Fill(ShapeOf(static_cast<int>(usingTemplate_)).Format, params_);
}

// Callers must have ruled out `None` and `Power`, which would fall into the default case.
Formula::Exponential Formula::AsExponential() const {
  const auto& [a, b, c, d, e] = floats_;
  switch (usingTemplate_) {
    case Template::ScaledExponential: return {a, b, c, 0, d};
    case Template::ShiftedExponential: return {1, a, b, c, d};
    default: return {a, b, c, d, e};
  }
}

double Formula::GeometricSum(double first, double count, double modifier) const {
  if (ParseIsError()) return NAN;
  const Exponential curve = AsExponential();
  const double ratio = std::pow(curve.Base, curve.Rate);
  const double firstTerm = curve.Scale * std::pow(curve.Base, curve.Rate * first + curve.Shift);
  // With a ratio of 1 all terms are equal, and the closed form would divide by zero.
  const double growth = ratio == 1 ? count : (std::pow(curve.Base, curve.Rate * count) - 1) / (ratio - 1);
  return ClampToMax(curve.Offset * modifier * count + firstTerm * modifier * growth);
}

}  // namespace Crownspire::Utils
