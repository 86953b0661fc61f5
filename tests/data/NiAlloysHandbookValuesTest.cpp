// The nickel alloys against handbook values of the grade or its class, at
// room temperature and one elevated temperature, and their supplied curves
// against plain physics over their whole range.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "data/HandbookCheckSupport.h"
#include "data/NiAlloysTestSupport.h"

namespace {

using namespace HandbookCheck::Shorthand;
using HandbookCheck::Case;

// Handbook values in the storage units: g/cm3, W/cm-K, cal/g-K, cm2/s,
// ohm-m, GPa, 1/K, MPa.
const Case CASES[] = {
    // Nickel A (commercially pure nickel)
    {1836, "Nickel (commercially pure)", RHO, 0, -1, 293, 8.89, 0.01},
    {1836, "Nickel (commercially pure)", RHO, 0, -1, 1000, 8.67, 0.01},
    {1836, "Nickel (commercially pure)", MTE, 0, -1, 573, 14.2e-6, 0.05},
    {1836, "Nickel (commercially pure)", MTE, 0, -1, 1073, 15.9e-6, 0.05},
    {1836, "Nickel (commercially pure)", K, 0, -1, 293, 0.71, 0.05},
    {1836, "Nickel (commercially pure)", K, 0, -1, 873, 0.59, 0.08},
    {1836, "Nickel (commercially pure)", CP, 0, -1, 293, 0.106, 0.03},
    {1836, "Nickel (commercially pure)", CP, 0, -1, 800, 0.121, 0.05},
    {1836, "Nickel (commercially pure)", DIF, 0, -1, 293, 0.180, 0.08},
    {1836, "Nickel (commercially pure)", E, 0, -1, 293, 207, 0.03},
    {1836, "Nickel (commercially pure)", E, 0, -1, 773, 180, 0.05},
    {1836, "Nickel (commercially pure)", G, 0, -1, 293, 79, 0.04},
    {1836, "Nickel (commercially pure)", NU, 0, -1, 293, 0.31, 0.05},
    // Nickel D (Nickel 211, Ni-4.75Mn)
    {1837, "Nickel D (211)", RHO, 0, -1, 293, 8.72, 0.01},
    {1837, "Nickel D (211)", K, 0, -1, 293, 0.44, 0.06},
    {1837, "Nickel D (211)", CTE, 0, -1, 293, 13.1e-6, 0.05},
    {1837, "Nickel D (211)", MTE, 0, -1, 773, 15.0e-6, 0.05},
    // Nickel 200
    {1838, "Nickel 200", RHO, 0, -1, 293, 8.89, 0.01},
    {1838, "Nickel 200", MTE, 0, -1, 373, 13.3e-6, 0.03},
    {1838, "Nickel 200", MTE, 0, -1, 873, 15.5e-6, 0.03},
    {1838, "Nickel 200", K, 0, 0, 293, 0.702, 0.03},
    {1838, "Nickel 200", K, 0, 0, 873, 0.585, 0.05},
    {1838, "Nickel 200", CP, 0, 0, 293, 0.109, 0.05},
    {1838, "Nickel 200", RES, 0, -1, 293, 9.5e-8, 0.05},
    {1838, "Nickel 200", RES, 0, -1, 873, 4.0e-7, 0.06},
    {1838, "Nickel 200", E, 0, -1, 293, 204, 0.03},
    {1838, "Nickel 200", UTS, 0, -1, 293, 462, 0.05},
    {1838, "Nickel 200", UTS, 0, -1, 811, 300, 0.10},
    {1838, "Nickel 200", YS, 0, -1, 293, 148, 0.10},
    // Nickel 201: its mean expansion is the quoted dL/L over (T - 293 K),
    // 4.6 % above the handbook's 13.3e-6/K from 20 C to 100 C
    {1839, "Nickel 201", RHO, 0, -1, 293, 8.89, 0.01},
    {1839, "Nickel 201", MTE, 0, -1, 373, 13.3e-6, 0.03, DQ, DLL},
    {1839, "Nickel 201", MTE, 0, -1, 1273, 16.8e-6, 0.04},
    {1839, "Nickel 201", K, 0, 0, 293, 0.793, 0.03},
    {1839, "Nickel 201", K, 0, 0, 873, 0.62, 0.05},
    {1839, "Nickel 201", RES, 0, -1, 293, 8.5e-8, 0.05},
    {1839, "Nickel 201", E, 0, -1, 293, 207, 0.03},
    {1839, "Nickel 201", UTS, 0, -1, 293, 403, 0.05},
    // Nickel 270 (99.98 % nickel)
    {16168, "Nickel 270", RHO, 0, -1, 293, 8.89, 0.01},
    {16168, "Nickel 270", K, 0, -1, 293, 0.86, 0.06},
    {16168, "Nickel 270", RES, 0, -1, 293, 7.5e-8, 0.1},
    // Duranickel 301 (Ni-4.4Al-0.6Ti)
    {1840, "Duranickel 301", RHO, 0, -1, 293, 8.26, 0.01},
    {1840, "Duranickel 301", K, 0, -1, 293, 0.238, 0.05},
    {1840, "Duranickel 301", MTE, 0, -1, 373, 13.0e-6, 0.04},
    {1840, "Duranickel 301", RES, 0, -1, 293, 4.24e-7, 0.05},
    {1840, "Duranickel 301", E, 0, -1, 293, 207, 0.03},
    // Nickel TD (nickel with 2 % thoria)
    {1841, "Nickel TD", RHO, 0, -1, 293, 8.90, 0.01},
    {1841, "Nickel TD", CTE, 0, -1, 293, 13.3e-6, 0.05},
    {1841, "Nickel TD", K, 0, -1, 293, 0.75, 0.08},
    {1841, "Nickel TD", K, 0, -1, 1073, 0.64, 0.08},
    // Monel 400: the data sheet's resistivity fit gives 50.6 uohm-cm at
    // 293 K, 7 % under the handbook's 54.7
    {1842, "Monel 400", RHO, 0, -1, 293, 8.80, 0.01},
    {1842, "Monel 400", MTE, 0, -1, 373, 13.9e-6, 0.03},
    {1842, "Monel 400", MTE, 0, -1, 873, 15.8e-6, 0.05},
    {1842, "Monel 400", K, 0, 0, 293, 0.218, 0.05},
    {1842, "Monel 400", K, 0, 0, 673, 0.33, 0.08},
    {1842, "Monel 400", CP, 0, -1, 293, 0.102, 0.03},
    {1842, "Monel 400", E, 0, -1, 293, 180, 0.05},
    {1842, "Monel 400", RES, 0, -1, 293, 5.47e-7, 0.05, Q},
    {1842, "Monel 400", UTS, 0, -1, 293, 550, 0.05},
    {1842, "Monel 400", YS, 0, -1, 293, 240, 0.10},
    // Monel 401 (Cu-43Ni): the quoted density is 8.80 g/cm3 at 293 K, 1 %
    // under the alloy's 8.9
    {1843, "Monel 401", RHO, 0, -1, 293, 8.90, 0.01, Q},
    {1843, "Monel 401", MTE, 0, -1, 373, 13.7e-6, 0.05},
    // Monel 404: the quoted bulk modulus, "calculated from E and G", turns
    // up from 131 GPa at 400 K to 184 GPa at 533 K
    {1844, "Monel 404", RHO, 0, -1, 293, 8.91, 0.01},
    {1844, "Monel 404", MTE, 0, -1, 373, 13.9e-6, 0.05},
    {1844, "Monel 404", B, 0, -1, 533, 140, 0.10, Q},
    {1844, "Monel 404", UTS, 0, -1, 293, 455, 0.05},
    {1844, "Monel 404", YS, 0, -1, 293, 172, 0.10},
    // Monel K-500
    {1846, "Monel K-500", RHO, 0, 0, 293, 8.44, 0.01},
    {1846, "Monel K-500", MTE, 0, 1, 373, 13.7e-6, 0.03},
    {1846, "Monel K-500", MTE, 0, 1, 873, 16.2e-6, 0.04},
    {1846, "Monel K-500", K, 0, 0, 293, 0.175, 0.05},
    {1846, "Monel K-500", K, 0, 0, 873, 0.30, 0.10},
    {1846, "Monel K-500", CP, 0, -1, 293, 0.100, 0.03},
    {1846, "Monel K-500", E, 0, -1, 293, 179, 0.03},
    {1846, "Monel K-500", RES, 0, -1, 293, 6.14e-7, 0.03},
    {1846, "Monel K-500", UTS, 0, 2, 293, 1100, 0.08},
    {1846, "Monel K-500", YS, 0, 2, 293, 790, 0.10},
    // Monel R-405
    {1845, "Monel R-405", RHO, 0, -1, 293, 8.80, 0.01},
    {1845, "Monel R-405", MTE, 0, -1, 373, 13.7e-6, 0.05},
    {1845, "Monel R-405", K, 0, 0, 293, 0.218, 0.05},
    {1845, "Monel R-405", DIF, 0, 0, 293, 0.058, 0.08},
    // RA 602 CA (N06025)
    {9328, "UNS N06025 (RA 602 CA)", RHO, 0, -1, 293, 7.90, 0.01},
    {9328, "UNS N06025 (RA 602 CA)", MTE, 0, -1, 373, 12.4e-6, 0.05},
    {9328, "UNS N06025 (RA 602 CA)", MTE, 0, -1, 1273, 16.7e-6, 0.05},
    {9328, "UNS N06025 (RA 602 CA)", K, 0, -1, 293, 0.113, 0.05},
    {9328, "UNS N06025 (RA 602 CA)", K, 0, -1, 1073, 0.24, 0.08},
    {9328, "UNS N06025 (RA 602 CA)", E, 0, -1, 293, 214, 0.03},
    {9328, "UNS N06025 (RA 602 CA)", UTS, 0, 0, 293, 740, 0.08},
    {9328, "UNS N06025 (RA 602 CA)", YS, 0, 0, 293, 340, 0.10},
    // RA333 (N06333)
    {1847, "UNS N06333 (RA333)", RHO, 0, -1, 293, 8.14, 0.01},
    {1847, "UNS N06333 (RA333)", MTE, 0, -1, 373, 13.9e-6, 0.05},
    {1847, "UNS N06333 (RA333)", MTE, 0, -1, 1073, 16.5e-6, 0.05},
    {1847, "UNS N06333 (RA333)", K, 0, -1, 293, 0.110, 0.06},
    {1847, "UNS N06333 (RA333)", CP, 0, -1, 293, 0.110, 0.05},
    {1847, "UNS N06333 (RA333)", RES, 0, -1, 293, 1.14e-6, 0.05},
    {1847, "UNS N06333 (RA333)", E, 0, -1, 293, 198, 0.04},
    {1847, "UNS N06333 (RA333)", UTS, 0, -1, 293, 740, 0.08},
    // the alloy 20 family and Pyromet alloy 31
    {1848, "20Cb-3 (Incoloy 020)", RHO, 0, -1, 293, 8.08, 0.01},
    {1848, "20Cb-3 (Incoloy 020)", MTE, 0, -1, 373, 14.7e-6, 0.05},
    {1848, "20Cb-3 (Incoloy 020)", K, 0, -1, 293, 0.117, 0.06},
    {1848, "20Cb-3 (Incoloy 020)", CP, 0, -1, 293, 0.12, 0.03},
    {1848, "20Cb-3 (Incoloy 020)", E, 0, -1, 293, 193, 0.03},
    {1848, "20Cb-3 (Incoloy 020)", UTS, 0, -1, 293, 620, 0.08},
    {1848, "20Cb-3 (Incoloy 020)", YS, 0, -1, 293, 300, 0.10},
    {1849, "20Mo-4", RHO, 0, -1, 293, 8.11, 0.01},
    {1849, "20Mo-4", MTE, 0, -1, 373, 13.4e-6, 0.05},
    {1849, "20Mo-4", K, 0, -1, 293, 0.115, 0.06},
    {1850, "20Mo-6", RHO, 0, -1, 293, 8.13, 0.01},
    {1850, "20Mo-6", K, 0, -1, 293, 0.115, 0.06},
    {1850, "20Mo-6", YS, 0, -1, 293, 290, 0.10},
    {11721, "20Mo-6 HS", MTE, 0, -1, 373, 14.5e-6, 0.05},
    {1851, "Pyromet alloy 31", RHO, 0, -1, 293, 8.14, 0.01},
    {1851, "Pyromet alloy 31", MTE, 0, -1, 573, 13.4e-6, 0.03},
    {1851, "Pyromet alloy 31", E, 0, -1, 293, 207, 0.03},
    {1851, "Pyromet alloy 31", RES, 0, -1, 293, 1.22e-6, 0.05},
    {1851, "Pyromet alloy 31", UTS, 0, -1, 293, 1262, 0.05},
    // Pyromet alloy 31V, Custom Age 625 Plus and HR6W
    {3105, "Pyromet alloy 31V", RHO, 0, -1, 293, 8.14, 0.01},
    {3105, "Pyromet alloy 31V", E, 0, -1, 293, 210, 0.04},
    {3105, "Pyromet alloy 31V", UTS, 0, 0, 293, 1214, 0.05},
    {1852, "Custom Age 625 Plus", RHO, 0, -1, 293, 8.31, 0.01},
    {1852, "Custom Age 625 Plus", MTE, 0, -1, 373, 12.8e-6, 0.05},
    {1852, "Custom Age 625 Plus", MTE, 0, -1, 873, 14.6e-6, 0.05},
    {1852, "Custom Age 625 Plus", UTS, 0, -1, 293, 1250, 0.08},
    {1852, "Custom Age 625 Plus", YS, 0, -1, 293, 900, 0.10},
    {3218, "HR6W", RHO, 0, -1, 293, 8.30, 0.02},
    {3218, "HR6W", K, 0, -1, 293, 0.108, 0.05},
    {3218, "HR6W", K, 0, -1, 873, 0.26, 0.08},
    {3218, "HR6W", MTE, 0, -1, 773, 15.3e-6, 0.05},
    {3218, "HR6W", E, 0, -1, 293, 205, 0.04},
    // Inconel 22 (Hastelloy C-22): the conductivity fit of the Inconel 22
    // data sheet gives 0.079 W/cm-K at 293 K, under the 0.101 handbook value
    // of the alloy
    {1855, "Inconel 22 (Hastelloy C-22)", RHO, 0, -1, 293, 8.69, 0.01},
    {1855, "Inconel 22 (Hastelloy C-22)", MTE, 0, -1, 373, 12.4e-6, 0.03},
    {1855, "Inconel 22 (Hastelloy C-22)", MTE, 0, -1, 873, 13.9e-6, 0.05},
    {1855, "Inconel 22 (Hastelloy C-22)", K, 0, -1, 293, 0.101, 0.10, Q},
    {1855, "Inconel 22 (Hastelloy C-22)", CP, 0, -1, 293, 0.099, 0.03},
    {1855, "Inconel 22 (Hastelloy C-22)", RES, 0, -1, 293, 1.14e-6, 0.03},
    {1855, "Inconel 22 (Hastelloy C-22)", E, 0, -1, 293, 206, 0.03},
    {1855, "Inconel 22 (Hastelloy C-22)", UTS, 0, 0, 293, 800, 0.05},
    {1855, "Inconel 22 (Hastelloy C-22)", YS, 0, 0, 293, 405, 0.10},
};

const HandbookCheck::Family& nickelAlloys() {
  static const NiAlloysTest::Alloys a(0, 10);
  return a.family();
}

}  // namespace

TEST(NiAlloysHandbookValues, ValuesAgreeWithTheHandbook) {
  int checked = 0;
  for (const Case& c : CASES) {
    if (c.source == HandbookCheck::Source::NONE) {
      if (nickelAlloys().expectAgrees(c)) ++checked;
    } else {
      nickelAlloys().expectSourcesOwn(c);
      ++checked;
    }
  }
  EXPECT_EQ((int)(sizeof CASES / sizeof CASES[0]), checked);
}

TEST(NiAlloysHandbookValues, SuppliedCurvesHaveSignAndTrend) {
  const HandbookCheck::Family& f = nickelAlloys();
  f.expectNonNegative({DefinePropNames::THERMAL_CONDUCTIVITY, DefinePropNames::DENSITY, DefinePropNames::SPECIFIC_HEAT,
                       DefinePropNames::THERMAL_DIFFUSIVITY, DefinePropNames::ELASTIC_MODULUS,
                       DefinePropNames::SHEAR_MODULUS, DefinePropNames::BULK_MODULUS, DefinePropNames::POISSONS_RATIO,
                       DefinePropNames::MTE, DefinePropNames::CTE, DefinePropNames::ULTIMATE_TENSILE_STRENGTH,
                       DefinePropNames::YIELD_STRENGTH, DefinePropNames::PERCENT_ELONGATION,
                       DefinePropNames::TRUE_STRESS_TRUE_STRAIN, DefinePropNames::FATIGUE_S_N_CURVE,
                       DefinePropNames::FATIGUE_E_N_CURVE, DefinePropNames::STRESS_RUPTURE,
                       DefinePropNames::SURFACE_TENSION});
  // Density and moduli fall with temperature, resistivity and the mean
  // expansion coefficient rise; the samples may wander back by a fraction of
  // a per cent (fit ripple).  The conductivity of the alloys rises where that
  // of nickel falls, so it has no common trend.
  f.expectTrend(DefinePropNames::DENSITY, -1, 0.0005, 1400);
  f.expectTrend(DefinePropNames::ELASTIC_MODULUS, -1, 0.002, 1400);
  f.expectTrend(DefinePropNames::SHEAR_MODULUS, -1, 0.002, 1400);
  f.expectTrend(DefinePropNames::BULK_MODULUS, -1, 0.01, 1400);
  f.expectTrend(DefinePropNames::ELECTRICAL_RESISTIVITY, 1, 0.001, 1400);
  // Nickel A (1836): its mean coefficient is the quoted dL/L over
  // (T - 293 K), which dips by 2 % between 215 K and 259 K.
  f.expectTrend(DefinePropNames::MTE, 1, 0.002, 1400, {1836});
  // The solid's specific heat rises up to the Curie point of nickel (631 K);
  // that of the gas falls first.
  f.forEachSuppliedCurve({DefinePropNames::SPECIFIC_HEAT}, [](const Material& m, int p, int q, int r, const BlockOfData& d) {
    if (DataTest::phaseLabel(m, p, q) != "solid") return;
    const double lo = d.getTemperature(0), hi = std::fmin(600, d.getTemperature(d.getNumOfEqu()));
    for (int k = 1; k <= 100 && hi > lo; ++k) {
      const double x0 = lo + (hi - lo) * (k - 1) / 100, x1 = lo + (hi - lo) * k / 100;
      EXPECT_GE(DataChecker::value(d, p, x1), DataChecker::value(d, p, x0) * 0.998)
          << m.getFullName().text() << " phase " << q << " orientation " << r << " at " << x1 << " K";
    }
  });
  f.expectTrend(DefinePropNames::ULTIMATE_TENSILE_STRENGTH, -1, 0.01, 1400);
  f.expectTrend(DefinePropNames::YIELD_STRENGTH, -1, 0.01, 1400);
  // Flow stress rises with strain at and below room temperature; fatigue and
  // rupture strength fall with cycles, time and the Larson-Miller parameter.
  // HR6W (3218) is pulled at 700 C and 1e-6/s: its flow stress peaks near
  // 0.2 strain and then softens, as the hot compression curves do.
  f.expectTrend(DefinePropNames::TRUE_STRESS_TRUE_STRAIN, 1, 0.002, 1e10, {3218});
  f.expectTrend(DefinePropNames::FATIGUE_S_N_CURVE, -1, 0.002, 1e10);
  f.expectTrend(DefinePropNames::FATIGUE_E_N_CURVE, -1, 0.002, 1e10);
  f.expectTrend(DefinePropNames::STRESS_RUPTURE, -1, 0.002, 1e10);
  f.expectYieldBelowTensile();
}
