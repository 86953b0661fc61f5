/*
 * Converts temperatures with one small function per pair of scales, and picks among them by unit
 * number. getTempK and getUserTemp are opposites: one brings a user's value to kelvin, the other
 * takes it back. Nothing is checked against absolute zero.
 */
#include "catalog/TempConversion.h"

#include "catalog/UnitsNamesEnums.h"

double TempConversion::convertCtoK(double x) { return x + KELVIN_AT_ZERO_CELSIUS; }
double TempConversion::convertKtoC(double x) { return x - KELVIN_AT_ZERO_CELSIUS; }
// 300 K gives 26.85 * 1.8 + 32 = 80.33 F.
double TempConversion::convertKtoF(double x) {
  return (x - KELVIN_AT_ZERO_CELSIUS) * DEGREE_RATIO + FAHRENHEIT_AT_ZERO_CELSIUS;
}
double TempConversion::convertKtoR(double x) { return x * DEGREE_RATIO; }
double TempConversion::convertCtoF(double x) { return x * DEGREE_RATIO + FAHRENHEIT_AT_ZERO_CELSIUS; }
double TempConversion::convertFtoC(double x) { return (x - FAHRENHEIT_AT_ZERO_CELSIUS) / DEGREE_RATIO; }
double TempConversion::convertFtoK(double x) {
  return (x - FAHRENHEIT_AT_ZERO_CELSIUS) / DEGREE_RATIO + KELVIN_AT_ZERO_CELSIUS;
}
double TempConversion::convertFtoR(double x) { return x + RANKINE_AT_ZERO_FAHRENHEIT; }
double TempConversion::convertRtoF(double x) { return x - RANKINE_AT_ZERO_FAHRENHEIT; }
double TempConversion::convertRtoK(double x) { return x / DEGREE_RATIO; }

double TempConversion::getTempK(int unit, double x) {
  switch (unit) {
    case UnitsNamesEnums::CELSIUS: return convertCtoK(x);
    // 491.67 R becomes 32 F and then 273.15 K. Dividing by 1.8 directly could differ in the last
    // bit.
    case UnitsNamesEnums::RANKINE: return convertFtoK(convertRtoF(x));
    case UnitsNamesEnums::FAHRENHEIT: return convertFtoK(x);
    // Kelvin and unknown units both pass unchanged.
    default: return x;
  }
}

double TempConversion::getTempKorR(int unit, double x) {
  switch (unit) {
    case UnitsNamesEnums::CELSIUS: return convertCtoK(x);
    case UnitsNamesEnums::FAHRENHEIT: return convertFtoR(x);
    // Kelvin and Rankine are already absolute.
    default: return x;
  }
}

double TempConversion::getUserTemp(int unit, double x) {
  switch (unit) {
    case UnitsNamesEnums::CELSIUS: return convertKtoC(x);
    case UnitsNamesEnums::FAHRENHEIT: return convertKtoF(x);
    // The reverse path of getTempK: 273.15 K, 32 F, 491.67 R.
    case UnitsNamesEnums::RANKINE: return convertFtoR(convertKtoF(x));
    default: return x;
  }
}
