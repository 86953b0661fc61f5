// The potassium metaphosphate - nickel oxide and - tungsten trioxide melts
// of zDefine2SaltMixP229, for their tests: the class once it has landed,
// the molten salts' lines their densities are held to, and the
// conductances and viscosities carried from the correlations' own melts
// to their neighbours.
// Header only: the test folder builds its *Test.cpp files.
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "data/SaltMix2P221_Support.h"

namespace SaltMix2P229Test {

using namespace SaltMix2P221Test;

/// The class of these melts once it is registered.
inline const std::vector<std::string>& landedParts() {
  static const std::vector<std::string> names = DataTest::registeredOnly(classNames(229, 229));
  return names;
}

/// Molten KPO3 as the handbooks have it, about 2.10 g/cm3 near 1100 K and
/// falling 2.5e-4 g/cm3 per K.
inline double moltenKpo3Density(double T) { return 2.381 - 2.5e-4 * T; }

/// The molar volume of molten WO3 (cm3/mol) the correlations' 50 mol %
/// KPO3 - WO3 line (4.681 - 9.749e-4 T g/cm3) gives beside molten KPO3:
/// about 40.3 cm3/mol at 1070 K and 43.1 at 1210 K, a line between.
inline double moltenWo3MolarVolume(double T) {
  const auto volumeAt = [](double t) {
    const double kpo3 = meanMolecularWeight({{100, "KPO3"}}), wo3 = meanMolecularWeight({{100, "WO3"}});
    return (kpo3 + wo3) / (4.681 - 9.749e-4 * t) - kpo3 / moltenKpo3Density(t);
  };
  return volumeAt(1070) + (volumeAt(1210) - volumeAt(1070)) * (T - 1070) / 140;
}

/// The density of x mol % KPO3 - (100 - x) WO3 with the molar volumes of
/// the two molten salts added.
inline double kpo3Wo3Density(double x, double T) {
  return molarVolumesAddedDensity({{x, "KPO3"}, {100 - x, "WO3"}}, T, [](const std::string& formula, double t) {
    return formula == "KPO3" ? moltenKpo3Density(t) : meanMolecularWeight({{100, "WO3"}}) / moltenWo3MolarVolume(t);
  });
}

/// ln of the conductance (S/m) at T of the melt of x mol % KPO3 on the line
/// in mol % through the correlations' 55 and 90 mol % KPO3 - WO3 melts
/// (5090 and 5097).
inline double lnConductanceAlongTheLine(const Mixtures& run, double x, double T) {
  const double at55 = std::log(valueAt(run.at(5090, SIGMA, LIQUID), SIGMA, T));
  const double at90 = std::log(valueAt(run.at(5097, SIGMA, LIQUID), SIGMA, T));
  return at55 + (x - 55) / 35 * (at90 - at55);
}

}  // namespace SaltMix2P229Test
