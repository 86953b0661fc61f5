// Conversions between kelvin, Celsius, Fahrenheit and Rankine.
//
// Every operation is computed in exactly the order written in its
// comment: another order changes the last bit of some results, and stored
// temperatures are compared with values computed this way.
#pragma once

class TempConversion {
public:
  static constexpr double KELVIN_AT_ZERO_CELSIUS = 273.15;
  static constexpr double DEGREE_RATIO = 1.8;
  static constexpr double FAHRENHEIT_AT_ZERO_CELSIUS = 32.0;
  static constexpr double RANKINE_AT_ZERO_FAHRENHEIT = 459.67;

  static double convertCtoK(double x);  ///< x + 273.15
  static double convertKtoC(double x);  ///< x - 273.15
  static double convertKtoF(double x);  ///< (x - 273.15) * 1.8 + 32
  static double convertKtoR(double x);  ///< x * 1.8
  static double convertCtoF(double x);  ///< x * 1.8 + 32
  static double convertFtoC(double x);  ///< (x - 32) / 1.8
  static double convertFtoK(double x);  ///< (x - 32) / 1.8 + 273.15
  static double convertFtoR(double x);  ///< x + 459.67
  static double convertRtoF(double x);  ///< x - 459.67
  static double convertRtoK(double x);  ///< x / 1.8

  /// x in the unit (UnitsNamesEnums::TemperatureUnitTypes: 0 K, 1 C, 2 R,
  /// 3 F) to kelvin; Rankine goes by way of Fahrenheit.  Other units: x.
  static double getTempK(int unit, double x);
  /// x to the absolute scale of its own system: Celsius to kelvin,
  /// Fahrenheit to Rankine; every other unit: x.
  static double getTempKorR(int unit, double x);
  /// x in kelvin to the unit; Rankine goes by way of Fahrenheit.  Other
  /// units: x.
  static double getUserTemp(int unit, double x);
};
