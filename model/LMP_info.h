// Larson-Miller master-curve information of a creep data set.
#pragma once

#include "base/FoxCompat.h"

class LMP_info {
public:
  int minT;           ///< lowest temperature of the fit, kelvin
  int maxT;           ///< highest temperature of the fit, kelvin
  int percentSpread;  ///< spread of the data about the curve, per cent (99999: only typical)
  double constant;    ///< the Larson-Miller constant C

  // Bounds a data set is tested against before the Larson-Miller view uses it.
  static constexpr double MIN_LMP = 2.0;
  static constexpr double MAX_LMP = 62.0;
  static constexpr double MAX_TEMP_K_LMP = 3200.0;

  LMP_info() : minT(0), maxT(0), percentSpread(0), constant(0.0) {}
  LMP_info(double c, int minTemperature, int maxTemperature, int spread)
      : minT(minTemperature), maxT(maxTemperature), percentSpread(spread), constant(c) {}
  LMP_info(const LMP_info& other) = default;
  LMP_info& operator=(const LMP_info& other) {
    if (this != &other) copy(other);
    return *this;
  }

  void copy(const LMP_info& other) {
    minT = other.minT;
    maxT = other.maxT;
    percentSpread = other.percentSpread;
    constant = other.constant;
  }
  void clear() { *this = LMP_info(); }

  int getMinT() const { return minT; }
  int getMaxT() const { return maxT; }
  int getPercentSpread() const { return percentSpread; }
  double getConstant() const { return constant; }

  /// C with the decimals it needs: 20 gives "20", 20.5 "20.5", 20.25 "20.25".
  FXString getConstantStr() const;
};
