#pragma once
// Decimal text of floating-point numbers, as the replay files, the command line and the logs
// write and read it. Parsing takes exactly "-?digits[.digits][(e|E)[+-]digits]" (a leading
// dot or digits after it alone also do), whole, rounded to the nearest number; anything else,
// and a number too large for the type, gives none. Formatting gives the shortest text that
// reads back as the same number, in fixed or exponent notation, whichever is shorter (fixed
// on a tie), as std::to_chars does: the files stay byte for byte the same on every build,
// including standard libraries that lack the floating-point overloads of <charconv>.
#include <optional>
#include <string>
#include <string_view>

namespace eng {

std::optional<float> parseFloat(std::string_view text);
std::optional<double> parseDouble(std::string_view text);

std::string shortestText(float value);
std::string shortestText(double value);

}  // namespace eng
