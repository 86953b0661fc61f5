// WI-52, X-40 and the cobalt-based alloys given by atomic composition
// (zDefineCobaltAlloysP09): 26 records, five of them separators; the
// liquid sets, the Co-Ni series' solid resistivity and Co-Pd's melt.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <string>

#include "catalog/DefinePropNames.h"
#include "data/CobaltAlloysTestSupport.h"

namespace {

using namespace CobaltAlloysTest;
using P = DefinePropNames;

// Built on first use and then shared by the tests here, so the class is loaded a single time. The
// arguments select classes 9 to 9, a start at index 190 rather than 0, and an expected 26 records;
// the last must change together with the table below when a record is added or dropped.
const Alloys& p09() {
  static const Alloys run(9, 9, 190, 26);
  return run;
}

// Returns a reference, so it suits sets that must exist; where a test expects a set to be absent
// it calls find() and compares with nullptr instead. An orientation of -1 selects a set that has
// none.
const BlockOfData& set(long uid, int property, int phase, int orientation = -1) {
  return p09().at(uid, property, phase, orientation);
}
// The argument x is whatever the property's curve runs over: temperature in K for most calls here,
// the number of cycles for the fatigue curve.
double at(long uid, int property, int phase, double x, int orientation = -1) {
  return valueAt(set(uid, property, phase, orientation), property, x);
}

// Rows stand in load order, which is not the order of the unique IDs: 16989 sits between 17422 and
// 17423 because the Co-Ni group runs by nickel content. A unique ID of -1 marks a separator, and
// the last four numbers of a full row are solidus, liquidus, curves and single values.
TEST(CobaltAlloysP09_CastAndLiquidAlloys, AppendsTwentySixRecordsAtTheIndex) {
  // clang-format off
  expectRecords(p09(), {
      {482, "WI-52", "Co", {}, "", 1573.15, 1628.15, 8, 0},
      {483, "X-40", "Co", {}, "X-45", 1573.15, 1673.15, 9, 0},
      {-1, "-----"},
      {16982, "Co - 20 Cu (at %)", "Co", {}, "", 0, 1700, 5, 0},
      {16983, "Co - 40 Cu (at %)", "Co Cu", {}, "", 0, 1660, 4, 0},
      {-1, "-----"},
      {16986, "Co - 20 Fe (at %)", "Co Fe", {}, "", 0, 1755.15, 4, 0},
      {16987, "Co - 40 Fe (at %)", "Co Fe", {}, "", 0, 1750.15, 4, 0},
      {-1, "-----"},
      {17417, "Co - 0.5 Ni (at %)", "Co", {}, "", 1768.15, 1768.15, 1, 0},
      {17418, "Co - 1 Ni (at %)", "Co", {}, "", 1767.95, 1767.95, 1, 0},
      {17419, "Co - 3 Ni (at %)", "Co", {}, "", 1767.15, 1767.15, 1, 0},
      {17420, "Co - 5 Ni (at %)", "Co", {}, "", 1766.45, 1766.45, 3, 0},
      {17421, "Co - 10 Ni (at %)", "Co", {}, "", 1764.45, 1764.45, 3, 0},
      {17422, "Co - 15 Ni (at %)", "Co", {}, "", 1762.45, 1762.45, 3, 0},
      {16989, "Co - 20 Ni (at %)", "Co", {}, "", 1760.45, 1760.45, 7, 0},
      {17423, "Co - 25 Ni (at %)", "Co", {}, "", 1758.55, 1758.55, 3, 0},
      {17424, "Co - 30 Ni (at %)", "Co", {}, "", 1756.55, 1756.55, 3, 0},
      {17425, "Co - 35 Ni (at %)", "Ni Co", {}, "", 1754.55, 1754.55, 3, 0},
      {16990, "Co - 40 Ni (at %)", "Co Ni", {}, "", 1752.45, 1752.45, 7, 0},
      {17426, "Co - 45 Ni (at %)", "Co Ni", {}, "", 1750.45, 1750.45, 3, 0},
      {-1, "-----"},
      {17181, "40 Co - 40 Fe - 20 Cu (at %)", "Co Fe", {}, "", 0, 0, 5, 0},
      {17188, "60 Co - 20 Fe - 20 Cu (at %)", "Co Fe", {}, "", 0, 0, 1, 0},
      {-1, "-----"},
      {17326, "80 Co - 20 Pd (at %)", "Co Pd", {}, "", 1566, 1610, 6, 0},
  });
  // clang-format on
}

// The compositions built from the atomic weights: the atomic per cent of
// the name, and the weight per cent that the weights give.
TEST(CobaltAlloysP09_CastAndLiquidAlloys, CompositionsFromAtomicPerCent) {
  // The table is indexed by atomic number minus one, so cobalt (27) is w[26] and the element
  // column below holds 28 for Cu, 25 for Fe, 27 for Ni and 45 for Pd.
  const double* w = ElementTest::atomicWeights();
  const struct {
    long uid;
    const char* atomic;
    int element;
    double atPct;
    const char* symbol;
  } ROWS[] = {
      {16982, "80 Co, 20 Cu (at %)", 28, 20, "Cu"}, {16983, "60 Co, 40 Cu (at %)", 28, 40, "Cu"},
      {16986, "80 Co, 20 Fe (at %)", 25, 20, "Fe"}, {16987, "60 Co, 40 Fe (at %)", 25, 40, "Fe"},
      {16989, "80 Co, 20 Ni (at %)", 27, 20, "Ni"}, {17426, "55 Co, 45 Ni (at %)", 27, 45, "Ni"},
      {17326, "80 Co, 20 Pd (at %)", 45, 20, "Pd"},
  };
  for (const auto& r : ROWS) {
    SCOPED_TRACE(r.uid);
    const std::string c = str(p09().byId(r.uid).getComposition());
    // The last occurrence must start exactly its own length before the end, so the atomic per cent
    // text has to close the composition, with nothing after it.
    EXPECT_EQ(c.size() - std::string(r.atomic).size(), c.rfind(r.atomic)) << c;
    // Weight share of the second element in 100 atoms. For Co - 20 Cu that is 20 * 63.55 = 1271
    // against 80 * 58.93 = 4715 for cobalt, giving 100 * 1271 / 5986, or about 21.2 wt %.
    const double wt = 100 * r.atPct * w[r.element] / (r.atPct * w[r.element] + (100 - r.atPct) * w[26]);
    const size_t end = c.find(std::string(" ") + r.symbol + " (wt %)");
    // Has to stop the test rather than just record a failure, because the number is cut out
    // relative to this position.
    ASSERT_NE(std::string::npos, end) << c;
    // Steps back from the space before the symbol to the space before the number. If the number
    // opens the string, rfind gives npos and adding 1 wraps to 0, which is still the right start.
    const size_t begin = c.rfind(' ', end - 1) + 1;
    EXPECT_NEAR(wt, std::atof(c.substr(begin, end - begin).c_str()), 0.01) << c;
  }
  EXPECT_NE(std::string::npos, str(p09().byId(17181).getComposition()).find("40 Co, 40 Fe, 20 Cu (at %)"));
  // The tested batches of the 40 and 45 at % alloys differ from their names.
  EXPECT_NE(std::string::npos, str(set(16990, P::ELECTRICAL_RESISTIVITY, 0).getComposition()).find("39.9 Ni (at %)"));
  EXPECT_NE(std::string::npos, str(set(17426, P::ELECTRICAL_CONDUCTIVITY, 0).getComposition()).find("45.1 Ni (at %)"));
  EXPECT_EQ("", str(set(16989, P::ELECTRICAL_RESISTIVITY, 0).getComposition()));
}

// WI-52 and X-40: "solid" for the physical sets, "as-cast" for the
// mechanical ones; the quoted values.
TEST(CobaltAlloysP09_CastAndLiquidAlloys, CastAlloys) {
  const int UTS = P::ULTIMATE_TENSILE_STRENGTH, YS = P::YIELD_STRENGTH, EL = P::PERCENT_ELONGATION;
  for (long uid : {482L, 483L}) {
    SCOPED_TRACE(uid);
    // The label of the expansion set serves as the yardstick: the loop checks that the other
    // physical sets carry the same label, not what its wording is.
    const std::string solid = p09().phaseLabel(uid, P::DL_L, 0);
    for (int p : {P::CTE, P::DENSITY, P::MTE, P::THERMAL_CONDUCTIVITY})
      EXPECT_EQ(solid, p09().phaseLabel(uid, p, 0)) << p;
    EXPECT_EQ("as-cast", p09().orientationLabel(uid, P::THERMAL_CONDUCTIVITY, 0, 0));
    // The yield and elongation notes must be the tensile note plus a suffix, so a change to the
    // tensile text has to be carried into both.
    const std::string uts = str(set(uid, UTS, 0).getNote());
    EXPECT_EQ(uts + ", 0.2% offset", str(set(uid, YS, 0).getNote()));
    EXPECT_EQ(uts + ", elongation in LL(2 inch)LL", str(set(uid, EL, 0).getNote()));
    for (int p : {UTS, YS, EL}) EXPECT_EQ("as-cast", p09().phaseLabel(uid, p, 0)) << p;
    expectExpansionSetsAgree(p09(), uid, 0.01);
  }
  EXPECT_NEAR(750.3, at(482, UTS, 0, 293), 0.05);
  EXPECT_NEAR(584.4, at(482, YS, 0, 293), 0.05);
  const BlockOfData& ys = set(482, YS, 0);
  // Both neighbouring equations are evaluated at 922 K directly, since a lookup by temperature
  // would use just one of them. Equal results show that the curve has no jump where the pieces
  // meet.
  EXPECT_NEAR(408.0, DataTest::polynomialValue(ys.getEquation(0), 922), 0.05);
  EXPECT_NEAR(408.0, DataTest::polynomialValue(ys.getEquation(1), 922), 0.05);
  EXPECT_EQ(923.16, set(483, YS, 0).getTemperature(1));
  EXPECT_EQ(913.16, set(483, P::THERMAL_CONDUCTIVITY, 0, 0).getTemperature(1));
  // Yield must stay below tensile strength; the steps run from 293 K to 893 K, inside the first
  // yield piece, which ends at 923.16 K.
  for (double T = 293; T < 923; T += 50) EXPECT_LT(at(483, YS, 0, T), at(483, UTS, 0, T)) << T;
  const int SN = P::FATIGUE_S_N_CURVE;
  FeAlloysTest::expectExtras(set(483, SN, 0, 0), -1, 1e10, 1.0);
  EXPECT_NEAR(293.15, set(483, SN, 0, 0).getRefTemperatureK(), 1e-9);
  // Here the argument is cycles to failure, so the stress falls from 405.5 at 150000 cycles to
  // 292.0 at 2e7; the temperature of the curve is held in the set's reference temperature instead.
  EXPECT_NEAR(405.5, at(483, SN, 0, 150000, 0), 0.1);
  EXPECT_NEAR(292.0, at(483, SN, 0, 2e7, 0), 0.1);
}

// Every liquid set sits at phase 1 "liquid"; dL/L is (density(Tref) /
// density)^(1/3) - 1 from its first breakpoint, the mean coefficient its
// ratio to T - Tref and the coefficient its slope.
TEST(CobaltAlloysP09_CastAndLiquidAlloys, LiquidDensityAndExpansion) {
  const long LIQUID[] = {16982, 16983, 16986, 16987, 16989, 16990, 17181};
  for (long uid : LIQUID) {
    SCOPED_TRACE(uid);
    const BlockOfData& rho = set(uid, P::DENSITY, 1);
    const BlockOfData& dll = set(uid, P::DL_L, 1);
    // The density's first piece sets the range that the three expansion sets must reproduce
    // exactly, and its lower end doubles as their reference temperature.
    const double lo = rho.getTemperature(0), hi = rho.getTemperature(1);
    EXPECT_EQ("liquid", p09().phaseLabel(uid, P::DENSITY, 1));
    EXPECT_EQ(nullptr, p09().find(uid, P::DENSITY, 0));
    EXPECT_EQ(lo, dll.getRefTemperatureK());
    EXPECT_EQ(lo, set(uid, P::MTE, 1).getRefTemperatureK());
    // The coefficient is a local slope and refers to no starting temperature, so its field stays
    // 0, unlike the other two.
    EXPECT_EQ(0, set(uid, P::CTE, 1).getRefTemperatureK());
    for (int p : {P::DL_L, P::MTE, P::CTE}) {
      EXPECT_EQ(lo, set(uid, p, 1).getTemperature(0)) << p;
      EXPECT_EQ(hi, set(uid, p, 1).getTemperature(1)) << p;
      EXPECT_EQ(str(dll.getNote()), str(set(uid, p, 1).getNote())) << p;
    }
    EXPECT_NEAR(0, valueAt(dll, P::DL_L, lo), 1e-9);
    const double r0 = valueAt(rho, P::DENSITY, lo);
    // Starts 10 K above the reference because the mean coefficient divides by T - lo, which is
    // zero at lo and magnifies rounding close to it.
    for (double T = lo + 10; T <= hi; T += 20) {
      const double e = valueAt(dll, P::DL_L, T);
      // Mass is constant, so volume goes as 1 / density and length as its cube root: a density 1 %
      // lower gives cbrt(1 / 0.99) - 1, about 0.00336.
      EXPECT_NEAR(std::cbrt(r0 / valueAt(rho, P::DENSITY, T)) - 1, e, 1e-5) << T;
      EXPECT_NEAR(e / (T - lo), valueAt(set(uid, P::MTE, 1), P::MTE, T), 2e-8) << T;
      // Central difference over exactly 1 K, so the difference is already the slope per kelvin and
      // needs no division.
      const double slope = (valueAt(dll, P::DL_L, T + 0.5) - valueAt(dll, P::DL_L, T - 0.5));
      EXPECT_NEAR(slope, valueAt(set(uid, P::CTE, 1), P::CTE, T), 2e-8) << T;
    }
  }
  EXPECT_NEAR(7.632, at(16982, P::DENSITY, 1, 1748), 0.001);
  EXPECT_NEAR(7.470, at(17181, P::DENSITY, 1, 1696), 0.001);
  EXPECT_NEAR(1.300, at(17181, P::SURFACE_TENSION, 1, 1696), 0.001);
  EXPECT_NEAR(1.40, at(16982, P::SURFACE_TENSION, 1, 1698), 0.001);
  // Copper and iron make the melt lighter than cobalt's 7.75 g/cm3 near its
  // melting point, the more so the more there is.
  EXPECT_LT(at(16983, P::DENSITY, 1, 1800), at(16982, P::DENSITY, 1, 1800));
  EXPECT_LT(at(16987, P::DENSITY, 1, 1800), at(16986, P::DENSITY, 1, 1800));
  EXPECT_LT(at(16986, P::DENSITY, 1, 1800), 7.75);
}

// The Co-Ni series: the surface tension of the undercooled melt and the
// solid's resistivity with its conductivity twin, rising with temperature
// and with the nickel content.
TEST(CobaltAlloysP09_CastAndLiquidAlloys, CobaltNickelSeries) {
  // Ordered by rising nickel content, not by unique ID; the comparison with SERIES[i - 1] further
  // down relies on this.
  const long SERIES[] = {17417, 17418, 17419, 17420, 17421, 17422, 16989, 17423, 17424, 17425, 16990, 17426};
  // Upper ends of the resistivity curves for the nine alloys from index 3 on, hence the i - 3
  // below; only the last, with 45 at % Ni, stops early.
  const double END[] = {1600.16, 1600.16, 1600.16, 1600.16, 1600.16, 1600.16, 1600.16, 1600.16, 1488.16};
  for (int i = 0; i < 12; ++i) {
    SCOPED_TRACE(SERIES[i]);
    const BlockOfData& st = set(SERIES[i], P::SURFACE_TENSION, 1);
    // The curve begins at 1373 K, far below the liquidus of these alloys (1750 to 1768 K), so it
    // covers the undercooled melt as well as the stable one.
    EXPECT_EQ(1373, st.getTemperature(0));
    EXPECT_EQ(1873.16, st.getTemperature(1));
    EXPECT_EQ("988", str(st.getAddEditHistoryVersionStr()));
    EXPECT_EQ(str(set(SERIES[0], P::SURFACE_TENSION, 1).getNote()), str(st.getNote()));
    // The alloys with 0.5, 1 and 3 at % Ni carry surface tension alone. Skipping them also keeps
    // END[i - 3] from being read at a negative index.
    if (i < 3) {
      EXPECT_EQ(nullptr, p09().find(SERIES[i], P::ELECTRICAL_RESISTIVITY, 0));
      continue;
    }
    const Material& m = p09().byId(SERIES[i]);
    IntermetallicsTest::expectPair(m, P::ELECTRICAL_RESISTIVITY, P::ELECTRICAL_CONDUCTIVITY, 0, -1, "");
    const BlockOfData& r = set(SERIES[i], P::ELECTRICAL_RESISTIVITY, 0);
    // Three equations mean four breakpoints; the reads of getTemperature(3) and getEquation(2)
    // below depend on it, so a different count ends the test here.
    ASSERT_EQ(3, r.getNumOfEqu());
    EXPECT_EQ(END[i - 3], r.getTemperature(3));
    EXPECT_EQ("988", str(r.getAddEditHistoryVersionStr()));
    // Up to 35 at % Ni (index 9) the note must begin with "martensite"; for 40 and 45 at % it must
    // not. Both sides are booleans, so one line checks both cases.
    EXPECT_EQ(i < 10, str(r.getNote()).find("martensite") == 0) << str(r.getNote());
    for (int k = 1; k < 3; ++k) {
      // Neighbouring pieces are compared at the two inner breakpoints and may differ by 0.2 % of
      // the left value.
      const double x = r.getTemperature(k), left = DataTest::polynomialValue(r.getEquation(k - 1), x);
      EXPECT_NEAR(left, DataTest::polynomialValue(r.getEquation(k), x), 0.002 * left) << x;
    }
    for (double T = r.getTemperature(0) + 5; T < r.getTemperature(3); T += 40) {
      EXPECT_LT(at(SERIES[i], P::ELECTRICAL_RESISTIVITY, 0, T), at(SERIES[i], P::ELECTRICAL_RESISTIVITY, 0, T + 40))
          << T;
      // Index 3 is the first alloy with a resistivity set, so it has no predecessor to compare
      // with. The factor 1.01 lets an alloy fall up to about 1 % below its neighbour with less
      // nickel.
      if (i > 3 && T > 110) {
        EXPECT_GE(at(SERIES[i], P::ELECTRICAL_RESISTIVITY, 0, T) * 1.01,
                  at(SERIES[i - 1], P::ELECTRICAL_RESISTIVITY, 0, T))
            << T;
      }
    }
  }
  EXPECT_NEAR(2.014, at(17417, P::SURFACE_TENSION, 1, 1373), 0.001);
  EXPECT_NEAR(1.850, at(17417, P::SURFACE_TENSION, 1, 1873.16), 0.001);
  EXPECT_NEAR(6.367e-8, at(17420, P::ELECTRICAL_RESISTIVITY, 0, 293), 1e-11);
  EXPECT_NEAR(3.915e-7, at(17420, P::ELECTRICAL_RESISTIVITY, 0, 885), 1e-10);
  EXPECT_NEAR(8.570e-7, at(17420, P::ELECTRICAL_RESISTIVITY, 0, 1398), 1e-10);
  for (long uid : {16989L, 16990L}) EXPECT_EQ(1798, set(uid, P::DL_L, 1).getRefTemperatureK()) << uid;
}

TEST(CobaltAlloysP09_CastAndLiquidAlloys, CobaltPalladiumMelt) {
  const long CO_PD = 17326;
  EXPECT_NEAR(0.02598, at(CO_PD, P::VISCOSITY, 1, 1373), 1e-5);
  EXPECT_NEAR(0.007442, at(CO_PD, P::VISCOSITY, 1, 1743.16), 1e-6);
  // The solid's curve ends at 1563 K, just under the 1566 K solidus, while the melt's begins at
  // 1380 K. The two overlap, which is what allows the comparison of both phases at 1563 K at the
  // end of this test.
  EXPECT_EQ(1563, set(CO_PD, P::ELECTRICAL_RESISTIVITY, 0).getTemperature(1));
  EXPECT_EQ(1380, set(CO_PD, P::ELECTRICAL_RESISTIVITY, 1).getTemperature(0));
  const Material& m = p09().byId(CO_PD);
  for (int phase : {0, 1}) {
    IntermetallicsTest::expectPair(m, P::ELECTRICAL_RESISTIVITY, P::ELECTRICAL_CONDUCTIVITY, phase, -1, "");
    EXPECT_EQ("", str(set(CO_PD, P::ELECTRICAL_RESISTIVITY, phase).getNote()));
  }
  // The viscosity set's reference is the yardstick for the whole record: each data set visited
  // must cite the same source.
  const std::string ref = str(set(CO_PD, P::VISCOSITY, 1).getReference());
  DataTest::forEachDataSet(m, [&](int p, int, int, const BlockOfData& d) {
    EXPECT_EQ(ref, str(d.getReference())) << p;
    EXPECT_EQ("982", str(d.getAddEditHistoryVersionStr())) << p;
  });
  // The melt conducts less than the solid just below the solidus.
  EXPECT_GT(at(CO_PD, P::ELECTRICAL_RESISTIVITY, 1, 1563), at(CO_PD, P::ELECTRICAL_RESISTIVITY, 0, 1563));
}

}  // namespace
