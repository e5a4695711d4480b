#pragma once

#include <cstdint>
#include <string>

namespace Velkaro::Core {

// Amounts as widgets show them, in the current culture. A value is first taken to 15 significant digits, so that
// 1.15 x 100 is 115; from there on it is cut, never rounded up. `precission` is 0, 1 or 2.
namespace PrettifierService {

/// "1,234", "12.34 k", "1.5 M", with at most `precission` decimals.
std::string ToShortNumber(double value, int precission, bool addSign = false);

/// Keeps `precission` + 1 significant digits of the whole part: 123456 gives 120000 at precision 1.
double Prettify(double value, int precission);
float Prettify(float value, int precission);
int Prettify(int value, int precission);
std::int64_t Prettify(std::int64_t value, int precission);
/// Both of the above: "120 k".
std::string ToShortPrettyNumber(double value, int precission);

/// Empty for 0. Throws `std::out_of_range` outside 0 to 3999.
std::string ToRoman(int number);

// The steps that these are made of.
/// Of the value rounded to a whole number.
int CountDigits(double value);
bool ShouldShortenNumber(double value, int precission);
/// How many groups of three digits a suffix stands for, and the factor that they make.
int CalculateMagnitude(int digitsCount);
double CalculateConversorValue(int digitsCount, int precission);
/// Three digits before the point leave room for one decimal only.
int GetPrecission(int digitsCount, int precission);
double ConvertToShortNumber(double value, int precission, int digitsCount);
double ConvertToFullNumber(double shortNumber, int originalDigitsCount, int precission);
double ConvertToPrettyNumber(double value, int precission, int digitsCount);
std::string GetSymbolForShortNumber(int digitsCount);

} // namespace PrettifierService

} // namespace Velkaro::Core
