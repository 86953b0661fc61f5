// The checks every single salt record must pass, whatever its family
// (chlorides, fluorides, iodides): its element family, composition and
// molecular weight are those of the formula its name writes, its melting
// point lies below its boiling point, the resistivity and conductivity of
// a melt are one stored curve, the expansion follows the density it was
// computed from, the specific heat is the heat capacity per gram, and the
// melt's curves run the way a melt's do.  Runs of classes and the helpers
// they share come from the binary salt mixtures' support.
// Header only: the test folder builds its *Test.cpp files.
#pragma once

#include <cctype>
#include <cmath>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "data/SaltMix2TestSupport.h"

namespace saltrecords {

using ElementTest::atomicWeights;
using ElementTest::str;
using SaltMix2Test::high;
using SaltMix2Test::isSeparator;
using SaltMix2Test::low;
using SaltMix2Test::valueAt;
using SaltMix2Test::Mixtures;

using SaltMix2Test::CTE;
using SaltMix2Test::DIFFUSIVITY;
using SaltMix2Test::DLL;
using SaltMix2Test::HCAP;
using SaltMix2Test::LIQUID;
using SaltMix2Test::MTE;
using SaltMix2Test::RES;
using SaltMix2Test::RHO;
using SaltMix2Test::SIGMA;
using SaltMix2Test::SOLID;
using SaltMix2Test::SPH;
using SaltMix2Test::ST;
using SaltMix2Test::TC;
using SaltMix2Test::VIS;
using SaltMix2Test::VP;
constexpr int GAS = 2;

/// A formula without its label markup ("CC(MnCl2)CC" is MnCl2).
inline std::string formulaOf(std::string name) {
  for (const char* mark : {"CC(", ")CC"})
    for (size_t at; (at = name.find(mark)) != std::string::npos;) name.erase(at, 3);
  return name;
}

/// The elements of a simple formula in the order written, with their atoms
/// ("PbCl2": Pb 1, Cl 2); empty when a symbol is unknown.
inline std::vector<std::pair<std::string, double>> elementsOf(const std::string& formula) {
  std::vector<std::pair<std::string, double>> out;
  for (size_t i = 0; i < formula.size();) {
    if (!std::isupper((unsigned char)formula[i])) return {};
    std::string symbol(1, formula[i++]);
    while (i < formula.size() && std::islower((unsigned char)formula[i])) symbol += formula[i++];
    double n = 0;
    while (i < formula.size() && std::isdigit((unsigned char)formula[i])) n = n * 10 + (formula[i++] - '0');
    if (SaltMix2Test::elementIndex(symbol) < 0) return {};
    out.push_back({symbol, n > 0 ? n : 1});
  }
  return out;
}

/// The molecular weight of a formula with the element records' weights.
inline double formulaWeight(const std::vector<std::pair<std::string, double>>& elements) {
  double mw = 0;
  for (const auto& e : elements) mw += e.second * atomicWeights()[SaltMix2Test::elementIndex(e.first)];
  return mw;
}

/// Expects a salt record's identity to be that of the formula its name
/// writes: the element family its symbols in order, the composition's atom
/// per cent and the molecular weight the formula's (within the rounding of
/// the composition text), the melting point below the boiling point.
inline void expectSaltIdentity(const Material& m) {
  const std::string name = str(m.getFullName());
  SCOPED_TRACE(name);
  const auto elements = elementsOf(formulaOf(name));
  ASSERT_FALSE(elements.empty()) << "not a formula";
  std::string family;
  double atoms = 0;
  for (const auto& e : elements) {
    family += (family.empty() ? "" : " ") + e.first;
    atoms += e.second;
  }
  EXPECT_EQ(family, str(m.getElementFamily()));
  const std::string composition = str(m.getComposition());
  const std::map<std::string, double> atPercent = SaltMix2Test::listBefore(composition, "(at %)");
  EXPECT_EQ(elements.size(), atPercent.size()) << composition;
  for (const auto& e : elements) {
    const auto it = atPercent.find(e.first);
    ASSERT_NE(atPercent.end(), it) << composition;
    EXPECT_NEAR(100 * e.second / atoms, it->second, 0.01) << composition;
  }
  const double mw = formulaWeight(elements);
  EXPECT_NEAR(mw, m.getMolecularWeight(), 0.006) << composition;
  EXPECT_NE(std::string::npos, composition.find("MW =")) << composition;
  EXPECT_NE("", str(m.getChemicalCompoundName()));
  if (m.getTmp() > 0 && m.getTbp() > 0) { EXPECT_LT(m.getTmp(), m.getTbp()); }
}

/// Expects every phase-level resistivity to come with its conductivity as
/// one stored curve, the resistivity's note that of the conductivity
/// followed by the reciprocal's note; a conductivity alone only at
/// orientation level (an AC conductivity).
inline void expectConductancePairs(const Material& m) {
  SCOPED_TRACE(str(m.getFullName()));
  for (int q = 0; q < 3; ++q) {
    const BlockOfData* rho = DataTest::dataSet(m, RES, q);
    const BlockOfData* sigma = DataTest::dataSet(m, SIGMA, q);
    ASSERT_EQ(rho == nullptr, sigma == nullptr) << "phase " << q;
    if (!rho) continue;
    ElementTest::expectSameSegments(*rho, *sigma);
    EXPECT_EQ(rho->getEquationType(), sigma->getEquationType());
    EXPECT_EQ(str(rho->getReference()), str(sigma->getReference()));
    EXPECT_EQ(str(rho->getAddEditHistoryVersionStr()), str(sigma->getAddEditHistoryVersionStr()));
    EXPECT_EQ(str(ConstantsForEstimatedFrom::getResistivityFromConductivityNote(RES, sigma->getNote())),
              str(rho->getNote()));
    for (double T : {low(*rho), high(*rho)})
      EXPECT_NEAR(1.0 / valueAt(*rho, RES, T), valueAt(*sigma, SIGMA, T), 1e-9 * valueAt(*sigma, SIGMA, T));
  }
}

/// Expects the liquid expansion, where given, to follow the liquid density
/// on its range: dL/L = (rho(T0) / rho)^(1/3) - 1 with T0 the reference
/// temperature of the dL/L (the density's first breakpoint for most), the
/// mean coefficient dL/L / (T - T0) with the same T0, the coefficient the
/// slope of dL/L, each within `tolerance` of its largest value.
inline void expectExpansionFollowsDensity(const Material& m, double tolerance = 0.01) {
  SCOPED_TRACE(str(m.getFullName()));
  const BlockOfData* dll = DataTest::dataSet(m, DLL, LIQUID);
  const BlockOfData* mte = DataTest::dataSet(m, MTE, LIQUID);
  const BlockOfData* cte = DataTest::dataSet(m, CTE, LIQUID);
  const BlockOfData* rho = DataTest::dataSet(m, RHO, LIQUID);
  ASSERT_EQ(dll == nullptr, mte == nullptr);
  ASSERT_EQ(dll == nullptr, cte == nullptr);
  if (!dll) return;
  ASSERT_NE(nullptr, rho);
  const double x0 = low(*rho), x1 = high(*rho), T0 = dll->getRefTemperatureK();
  for (const BlockOfData* d : {dll, mte, cte}) {
    EXPECT_EQ(x0, low(*d));
    EXPECT_EQ(x1, high(*d));
    EXPECT_EQ(str(ConstantsForEstimatedFrom::CALCULATED_FROM_DENSITY), str(d->getNote()));
    EXPECT_EQ(str(rho->getReference()), str(d->getReference()));
  }
  EXPECT_EQ(T0, mte->getRefTemperatureK());
  EXPECT_EQ(0.0, cte->getRefTemperatureK());
  double lmax = 0, amax = 0;
  for (int k = 0; k <= 10; ++k) {
    const double T = x0 + (x1 - x0) * k / 10;
    lmax = std::fmax(lmax, std::fabs(valueAt(*dll, DLL, T)));
    amax = std::fmax(amax, std::fabs(valueAt(*cte, CTE, T)));
  }
  // Zero at T0 to the printed digits: zirconium tetrachloride's cubic, of
  // coefficients up to 8.4, gives -7.9e-6 there against 0.10 at 765 K.
  EXPECT_NEAR(0.0, valueAt(*dll, DLL, T0), 1e-6 + 1e-4 * lmax);
  for (int k = 0; k <= 10; ++k) {
    const double T = x0 + (x1 - x0) * k / 10;
    const double e = std::cbrt(valueAt(*rho, RHO, T0) / valueAt(*rho, RHO, T)) - 1;
    EXPECT_NEAR(e, valueAt(*dll, DLL, T), tolerance * lmax) << T << " K";
    if (std::fabs(T - T0) > 1) {
      EXPECT_NEAR(valueAt(*dll, DLL, T) / (T - T0), valueAt(*mte, MTE, T), tolerance * amax) << T << " K";
    }
    const double h = 0.5;
    const double slope = (valueAt(*dll, DLL, T + h) - valueAt(*dll, DLL, T - h)) / (2 * h);
    EXPECT_NEAR(slope, valueAt(*cte, CTE, T), tolerance * amax) << T << " K";
  }
}

/// Expects each phase-level specific heat to come with its heat capacity on
/// the same breakpoints and to be it per gram of the record's molecular
/// weight, within `tolerance` (the sources divide by a rounded weight).
/// The specific heats that run on a range of their own, not their heat
/// capacity's: liquid caesium iodide's (2461), 900 to 1400 K against 894
/// to 1170 K, as the bulletin gives them.
inline bool specificHeatOnItsOwnRange(long uid, int phase) { return uid == 2461 && phase == LIQUID; }

inline void expectSpecificHeatsPerGram(const Material& m, double tolerance = 5e-4) {
  SCOPED_TRACE(str(m.getFullName()));
  for (int q = 0; q < 3; ++q) {
    const BlockOfData* hc = DataTest::dataSet(m, HCAP, q);
    const BlockOfData* sh = DataTest::dataSet(m, SPH, q);
    ASSERT_EQ(hc == nullptr, sh == nullptr) << "phase " << q;
    if (!hc) continue;
    const bool ownRange = specificHeatOnItsOwnRange(m.getUniqueID(), q);
    if (!ownRange) {
      ASSERT_EQ(hc->getNumOfEqu(), sh->getNumOfEqu());
      for (int i = 0; i <= hc->getNumOfEqu(); ++i) EXPECT_EQ(hc->getTemperature(i), sh->getTemperature(i));
    }
    EXPECT_EQ(str(hc->getReference()), str(sh->getReference()));
    EXPECT_EQ(str(hc->getNote()), str(sh->getNote()));
    const double lo = std::fmax(low(*hc), low(*sh)), hi = std::fmin(high(*hc), high(*sh));
    for (int k = 0; k <= 8; ++k) {
      const double T = lo + (hi - lo) * k / 8;
      const double perGram = valueAt(*hc, HCAP, T) / m.getMolecularWeight();
      EXPECT_NEAR(perGram, valueAt(*sh, SPH, T), tolerance * perGram) << "phase " << q << " at " << T << " K";
    }
  }
}

/// A type-4 specific heat holds its heat capacity's text followed by the
/// record's molecular weight as the record writes it.
inline void expectHeatCapacityTextsCarryTheWeight(const Material& m) {
  SCOPED_TRACE(str(m.getFullName()));
  for (int q = 0; q < 3; ++q) {
    const BlockOfData* hc = DataTest::dataSet(m, HCAP, q);
    const BlockOfData* sh = DataTest::dataSet(m, SPH, q);
    if (!hc || !sh || hc->getEquationType() != EquationTypeEnums::HEAT_CAPACITY) continue;
    EXPECT_EQ(EquationTypeEnums::HEAT_CAPACITY, sh->getEquationType());
    for (int i = 0; i < hc->getNumOfEqu(); ++i)
      EXPECT_EQ(str(hc->getEquation(i)) + str(m.getMolecularWeightStr()), str(sh->getEquation(i)));
  }
}

/// The melts whose quoted resistivity passes through a minimum: tin
/// dichloride's (3461), a sextic of T, has its minimum near 1180 K (0.003534
/// ohm-m) and rises 2.7 % to 1235 K; gallium triiodide's (3474), a sextic,
/// near 610 K (7.87 ohm-m), rising 22 % to 670 K; mercury diiodide's
/// (2502), a quadratic, near 522 K, below its range, so that it rises over
/// the whole range (0.33 ohm-m at 545 K to 1.35 at 800 K), the molecular
/// melt conducting less as it heats.  The compilations' fits, kept.
inline bool resistivityPassesAMinimum(long uid) { return uid == 3461 || uid == 3474 || uid == 2502; }

/// Expects the melt's curves (phase 1) positive and running the way a
/// melt's do (61 samples): density, surface tension, resistivity and
/// viscosity falling, dL/L and vapour pressure rising; vapour pressures
/// rise in whatever phase they lie.  (Optical sets use their phases for
/// measuring conditions and sample thicknesses, not for the melt.)
inline void expectMeltTrends(const Material& m) {
  DataTest::forEachDataSet(m, [&](int p, int q, int, const BlockOfData& d) {
    if (d.isSinglePointData() || (q != LIQUID && p != VP)) return;
    if (p == DefinePropNames::REFRACTIVE_INDEX_VS_WL || p == DefinePropNames::REFRACTIVE_INDEX_VS_T ||
        p == DefinePropNames::TRANSMISSION_VS_WL)
      return;
    const bool minimum = (p == RES || p == SIGMA) && resistivityPassesAMinimum(m.getUniqueID());
    const int direction = minimum ? 0 : p == DLL || p == VP ? 1 : p == RHO || p == ST || p == RES || p == VIS ? -1 : 0;
    double before = 0;
    for (int k = 0; k <= 60; ++k) {
      const double T = low(d) + (high(d) - low(d)) * k / 60;
      const double v = valueAt(d, p, T);
      if (p != DLL) { EXPECT_GT(v, 0) << str(m.getFullName()) << ", property " << p << " at " << T << " K"; }
      if (k > 0 && direction != 0) {
        EXPECT_GT(direction * (v - before), 0) << str(m.getFullName()) << ", property " << p << " at " << T << " K";
      }
      before = v;
    }
  });
}

/// All the record checks of one single salt record.
inline void expectSaltRecord(const Material& m, double expansionTolerance = 0.01, double perGramTolerance = 5e-4) {
  expectSaltIdentity(m);
  expectConductancePairs(m);
  expectExpansionFollowsDensity(m, expansionTolerance);
  expectSpecificHeatsPerGram(m, perGramTolerance);
  expectHeatCapacityTextsCarryTheWeight(m);
  expectMeltTrends(m);
}

}  // namespace saltrecords
