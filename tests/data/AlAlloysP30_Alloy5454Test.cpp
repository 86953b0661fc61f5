// The separator before alloy 5454 and the aluminium-magnesium-manganese
// alloy 5454, its record and its data sets: expansion, density, specific
// heat and elastic constants, tensile and yield strength after a 10,000 h
// hold, stress-strain curves of rod, stress rupture with master curves,
// rotating-beam fatigue and the creep strength and isochronous creep of the
// O and H32 tempers.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "catalog/DefinePropNames.h"
#include "catalog/TempConversion.h"
#include "data/AlAlloysTestSupport.h"
#include "model/BlockOfData.h"
#include "model/Material.h"
#include "support/LarsonMillerCheck.h"

using namespace AlAlloysTest;

namespace {

constexpr int UTS = DefinePropNames::ULTIMATE_TENSILE_STRENGTH, YS = DefinePropNames::YIELD_STRENGTH,
              TSS = DefinePropNames::TRUE_STRESS_TRUE_STRAIN, SR = DefinePropNames::STRESS_RUPTURE,
              CS = DefinePropNames::CREEP_STRENGTH, IC = DefinePropNames::ISOCHRONOUS_CREEP;

/// The separator and alloy 5454 (unique ID 58), loaded on their own at
/// index 820.
const SingleAlloy& p30() {
  static const SingleAlloy s(30, 820, 58);
  return s;
}
const Material& alloy() { return p30().record(); }
const BlockOfData& at(int property, int phase, int orientation = -1) { return p30().set(property, phase, orientation); }
double F(double fahrenheit) { return TempConversion::convertFtoK(fahrenheit); }
double C(double celsius) { return TempConversion::convertCtoK(celsius); }
std::string phaseName(int property, int phase) { return str(DataTest::phaseLabel(alloy(), property, phase)); }
std::string orientationName(int property, int phase, int orientation) {
  return str(DataTest::orientationLabel(alloy(), property, phase, orientation));
}

}  // namespace

TEST(AlAlloysP30, TheSeparatorAndAlloy5454) {
  const Grades& g = p30().grades();
  ASSERT_EQ(g.start() + 2, g.end());
  expectSeparator(g.record(0));
  const Material& m = alloy();
  EXPECT_EQ(&m, &g.record(1));
  EXPECT_EQ("5454", str(m.getFullName()));
  expectDesignations(m, {{0, "A95454"}, {2, "AlMg3Mn / AlMg2.7Mn"}, {8, "A-G2.5MC"}, {1, "3.3537"}, {3, "A5454"}});
  EXPECT_EQ("N51", str(m.getOtherNames()));
  EXPECT_EQ(873.15, m.getTsol());
  EXPECT_EQ(918.15, m.getTliq());
  // clang-format off
  const PropertySets rows[] = {{DLL, 1}, {CTE, 1}, {RHO, 1}, {MTE, 1}, {CP, 1},   {E, 1},   {G, 1},   {NU, 1},
                               {B, 1},   {UTS, 3}, {YS, 3},  {TSS, 2}, {SR, 18}, {FSN, 13}, {CS, 40}, {IC, 38}};
  // clang-format on
  EXPECT_EQ(126, expectSetsPerProperty(m, rows));
  EXPECT_EQ(126, DataTest::countDataSets(m));
  EXPECT_EQ("58|22|0|7", str(at(SR, 0, 7).getDatasetUniqueIdentifierStr()));
  EXPECT_EQ("58|0|0|-1", str(at(DLL, 0).getDatasetUniqueIdentifierStr()));
}

// The handbook's expansion: dL/L zero at 293 K and the mean coefficient's,
// the coefficient its derivative and the density from 2.68 g/cm3; the
// specific heat the AMg3 lot's, alone in its version and tested batch.
TEST(AlAlloysP30, ExpansionAndSpecificHeat) {
  EXPECT_NEAR(0.0, valueAt(at(DLL, 0), DLL, 293), 1e-8);
  for (int s = 0; s <= 35; ++s) {
    const double t = 223 + 10 * s, e = valueAt(at(DLL, 0), DLL, t), h = 0.5;
    EXPECT_NEAR(e, valueAt(at(MTE, 0), MTE, t) * (t - 293), 1.6e-5) << t;
    const double slope = (valueAt(at(DLL, 0), DLL, t + h) - valueAt(at(DLL, 0), DLL, t - h)) / (2 * h);
    EXPECT_NEAR(slope, valueAt(at(CTE, 0), CTE, t), 1e-10) << t;
    EXPECT_NEAR(2.68 / std::pow(1 + e, 3), valueAt(at(RHO, 0), RHO, t), 2e-5) << t;
  }
  const BlockOfData& cp = at(CP, 0);
  EXPECT_EQ(293.0, cp.getTemperature(0));
  EXPECT_EQ(223.0, at(RHO, 0).getTemperature(0));
  EXPECT_NE("", str(cp.getComposition()));
  DataTest::forEachDataSet(alloy(), [&](int p, int, int, const BlockOfData& d) {
    EXPECT_EQ(p == CP ? "992" : "948", str(d.getAddEditHistoryVersionStr())) << p;
    if (p != CP) {
      EXPECT_EQ("", str(d.getComposition())) << p;
    }
  });
}

// Elastic constants: the modulus is the set that 5005 carries and Poisson's
// ratio its text, the shear modulus follows from the two, and the values at
// room temperature; only the modulus names the handbook.
TEST(AlAlloysP30, ElasticConstants) {
  const SingleAlloy alloy5005(22, 840, 47);
  expectSameCurve(alloy5005.set(E, 0), at(E, 0));
  EXPECT_EQ(str(alloy5005.set(NU, 0).getEquation(0)), str(at(NU, 0).getEquation(0)));
  EXPECT_EQ(2, at(E, 0).getNumOfEqu());
  for (int s = 0; s <= 40; ++s) {
    const double t = 773.16 * s / 40, e = valueAt(at(E, 0), E, t), nu = valueAt(at(NU, 0), NU, t);
    EXPECT_NEAR(e / (2 * (1 + nu)), valueAt(at(G, 0), G, t), 0.002 * e / (2 * (1 + nu))) << t;
  }
  const struct {
    int property;
    double value;
  } room[] = {{E, 70.13}, {G, 26.34}, {NU, 0.3312}, {B, 69.28}};
  for (const auto& r : room) EXPECT_NEAR(r.value, valueAt(at(r.property, 0), r.property, 293.15), 0.006) << r.property;
  for (int p : {G, NU, B}) {
    EXPECT_EQ(773.16, lastBreakpoint(at(p, 0)));
    EXPECT_EQ(0u, str(at(p, 0).getReference()).find("temperature dependence from "));
    EXPECT_TRUE(endsWith(str(at(E, 0).getReference()), str(at(p, 0).getReference())));
  }
}

// Strength after a 10,000 h hold: continuous, flat where the source holds
// it flat, the yield below the tensile strength, and the H32 and H34 yield
// on one curve from 503 K.
TEST(AlAlloysP30, StrengthAfterAHold) {
  const char* tempers[] = {"O temper", "H32 temper", "H34 temper"};
  for (int q = 0; q < 3; ++q)
    for (int p : {UTS, YS}) {
      const BlockOfData& d = at(p, q, 0);
      EXPECT_EQ(tempers[q], phaseName(p, q));
      EXPECT_EQ("10,000 h hold", orientationName(p, q, 0));
      EXPECT_EQ(0u, str(d.getNote()).find(std::string(tempers[q]) + ", value after hold of 10,000 h"));
      EXPECT_EQ(p == YS, endsWith(str(d.getNote()), ", 0.2% offset"));
      EXPECT_EQ(643.16, lastBreakpoint(d));
      expectPiecesJoin(d, p, 1e-5);
      for (int s = 0; s <= 100; ++s) {
        const double t = d.getTemperature(0) + (643.16 - d.getTemperature(0)) * s / 100;
        if (p == UTS) {
          EXPECT_LT(valueAt(at(YS, q, 0), YS, t), valueAt(d, UTS, t)) << q << " " << t;
        }
      }
    }
  // (property, phase, piece) of the constant pieces
  const int flat[][3] = {{UTS, 0, 1}, {UTS, 2, 1}, {YS, 1, 1}, {YS, 2, 1}, {YS, 0, 1}};
  for (const auto& f : flat) {
    const BlockOfData& d = at(f[0], f[1], 0);
    const double a = d.getTemperature(f[2]), b = d.getTemperature(f[2] + 1);
    EXPECT_EQ(valueAt(d, f[0], a + 1e-9), valueAt(d, f[0], b - 1e-9)) << f[0] << "|" << f[1];
  }
  const BlockOfData &h32 = at(YS, 1, 0), &h34 = at(YS, 2, 0);
  EXPECT_EQ(503.0, h32.getTemperature(4));
  EXPECT_EQ(503.0, h34.getTemperature(4));
  EXPECT_EQ(str(h32.getEquation(4)), str(h34.getEquation(4)));
  EXPECT_NEAR(95.0, valueAt(h32, YS, 503), 0.05);
}

// The rod curves: H38 at phase 1 though written first, both at 20 C with
// no strain rate given, rising from their initial yield.
TEST(AlAlloysP30, StressStrainOfRod) {
  EXPECT_EQ("H32 temper, rod", phaseName(TSS, 0));
  EXPECT_EQ("H38 temper, rod", phaseName(TSS, 1));
  const double yield[] = {220.2, 297.4}, top[] = {0.07, 0.06};
  for (int q = 0; q < 2; ++q) {
    const BlockOfData& d = at(TSS, q, 0);
    EXPECT_EQ(C(20), d.getRefTemperatureK());
    EXPECT_EQ(1e10, extraOf(d));
    EXPECT_EQ(top[q], lastBreakpoint(d));
    EXPECT_NEAR(yield[q], valueAt(d, TSS, 0), 1e-9);
    for (int s = 1; s <= 60; ++s) EXPECT_GT(valueAt(d, TSS, top[q] * s / 60), valueAt(d, TSS, top[q] * (s - 1) / 60));
  }
  EXPECT_EQ(str(at(TSS, 0, 0).getReference()), str(at(TSS, 1, 0).getReference()));
}

// Rupture: the master curves at their orientations span the parameters
// of their isothermal curves from 100 C on and follow them within their
// spread; the harder tempers are never weaker than O, and at 75 F each
// temper's rupture strength is its tensile strength.
TEST(AlAlloysP30, StressRupture) {
  const struct {
    int isothermal;
    double spread, constant;
    int maxT;
  } masters[] = {{6, 10, 15, 478}, {3, 5, 15, 478}, {3, 5, 16, 478}};
  const double kelvin[] = {F(75), C(100), F(300), F(350), F(400), F(500), F(600)};
  const int tempersOf[] = {0, 1, 2, 4};  // rows of kelvin[] of the H tempers
  for (int q = 0; q < 3; ++q) {
    const int n = masters[q].isothermal;
    EXPECT_EQ(n + 2, orientations(alloy(), SR, q)) << q;
    const BlockOfData& master = at(SR, q, n + 1);
    EXPECT_EQ("Master curve (LMP)", orientationName(SR, q, n + 1));
    EXPECT_EQ(masters[q].constant, master.getLMP_Constant());
    EXPECT_EQ(373, master.getLMP_MinT());
    EXPECT_EQ(masters[q].maxT, master.getLMP_MaxT());
    const double c = masters[q].constant;
    EXPECT_NEAR(LarsonMillerCheck::parameter(C(100), c, 0.1), master.getTemperature(0), 0.02);
    double largest = 0;
    for (int o = 0; o <= n; ++o) {
      const BlockOfData& d = at(SR, q, o);
      const double t = q ? kelvin[tempersOf[o]] : kelvin[o];
      EXPECT_EQ(t, d.getRefTemperatureK()) << q << "|" << o;
      EXPECT_EQ(0.1, d.getTemperature(0));
      if (o == 0) continue;
      for (int s = 0; s <= 8; ++s) {
        const double h = 0.1 * std::pow(lastBreakpoint(d) / 0.1, s / 8.0);
        const double v = valueAt(d, SR, h), x = LarsonMillerCheck::parameter(t, c, h);
        EXPECT_NEAR(v, valueAt(master, SR, x), masters[q].spread / 100 * v) << q << "|" << o << " at " << h;
        largest = std::max(largest, x);
      }
    }
    EXPECT_NEAR(largest, lastBreakpoint(master), 0.02) << q;
    const double tensile = valueAt(at(UTS, q, 0), UTS, F(75));
    EXPECT_NEAR(tensile, valueAt(at(SR, q, 0), SR, 1), 0.012 * tensile) << q;
    EXPECT_EQ(valueAt(at(SR, q, 0), SR, 0.1), valueAt(at(SR, q, 0), SR, 1000)) << q;
  }
  EXPECT_EQ(100.0, lastBreakpoint(at(SR, 0, 6)));
  EXPECT_NEAR(297.0389, at(SR, 1, 0).getRefTemperatureK(), 1e-4);
  EXPECT_NEAR(588.7056, at(SR, 0, 6).getRefTemperatureK(), 1e-4);
  const int oOf[] = {0, 1, 2, 4};  // the O temper's orientation at each H-temper temperature
  for (int o = 0; o < 4; ++o)
    for (double h : {0.1, 10.0, 1000.0}) {
      const double o_temper = valueAt(at(SR, 0, oOf[o]), SR, h), h32 = valueAt(at(SR, 1, o), SR, h);
      EXPECT_GE(h32, o_temper * (1 - 1e-6)) << o << " at " << h;
      EXPECT_GE(valueAt(at(SR, 2, o), SR, h), h32) << o << " at " << h;
    }
}

// Fatigue: the 20 C curves end at 1E8 cycles on the endurance limit their
// note states, the others at or above it; two-piece curves join at 1E6
// cycles; each temper is weaker the hotter its test.
TEST(AlAlloysP30, RotatingBeamFatigue) {
  const double kelvin[] = {C(20), F(300), F(400), F(500), F(600)};
  const int curves[] = {5, 5, 3};
  int twoPieces = 0;
  for (int q = 0; q < 3; ++q) {
    EXPECT_EQ(curves[q], orientations(alloy(), FSN, q));
    EXPECT_EQ(phaseName(UTS, q), phaseName(FSN, q));
    for (int o = 0; o < curves[q]; ++o) {
      const BlockOfData& d = at(FSN, q, o);
      EXPECT_EQ(kelvin[o], d.getRefTemperatureK());
      EXPECT_EQ(-1.0, extraOf(d));
      EXPECT_EQ(1.0, d.getKtForFatigue());
      EXPECT_EQ(1e4, d.getTemperature(0));
      EXPECT_EQ(1e8, lastBreakpoint(d));
      if (d.getNumOfEqu() == 2) {
        ++twoPieces;
        EXPECT_EQ(1e6, d.getTemperature(1));
        expectPiecesJoin(d, FSN, 1e-5);
      }
      const double limit = enduranceLimitOfNote(d), end = valueAt(d, FSN, 1e8);
      if (o == 0) {
        EXPECT_NEAR(limit, end, 1e-6 * limit) << q;
      } else {
        EXPECT_GE(end, limit * (1 - 1e-6)) << q << "|" << o;
      }
      if (o > 0) {
        EXPECT_LT(valueAt(d, FSN, 1e4), valueAt(at(FSN, q, o - 1), FSN, 1e4)) << q << "|" << o;
      }
    }
  }
  EXPECT_EQ(8, twoPieces);
}

// Creep strength of the O temper: four levels, each at the six test
// temperatures with its master curve last, carrying its strain; each level
// above the one below and below the rupture strength, the master curves
// spanning their curves from 100 C at 0.1 h and following them within
// their spread.
TEST(AlAlloysP30, CreepStrengthOfTheOTemper) {
  const double kelvin[] = {C(100), F(300), F(350), F(400), F(500), F(600)};
  const struct {
    double strain, constant, spread;
  } levels[] = {{0.1, 16.5, 20}, {0.2, 17.5, 20}, {0.5, 17, 10}, {1, 16, 10}};
  for (int q = 0; q < 4; ++q) {
    EXPECT_EQ(7, orientations(alloy(), CS, q));
    const BlockOfData& master = at(CS, q, 6);
    EXPECT_EQ("Master curve (LMP)", orientationName(CS, q, 6));
    EXPECT_EQ(levels[q].strain, extraOf(master));
    EXPECT_EQ(levels[q].constant, master.getLMP_Constant());
    EXPECT_EQ(373, master.getLMP_MinT());
    EXPECT_EQ(589, master.getLMP_MaxT());
    const double c = levels[q].constant;
    EXPECT_NEAR(LarsonMillerCheck::parameter(C(100), c, 0.1), master.getTemperature(0), 0.02);
    double largest = 0;
    for (int o = 0; o < 6; ++o) {
      const BlockOfData& d = at(CS, q, o);
      EXPECT_EQ(kelvin[o], d.getRefTemperatureK());
      EXPECT_EQ(levels[q].strain, extraOf(d));
      EXPECT_EQ(o < 5 ? 1000.0 : q == 3 ? 100.0 : 10.0, lastBreakpoint(d)) << q << "|" << o;
      const BlockOfData& rupture = at(SR, 0, o + 1);
      for (int s = 0; s <= 10; ++s) {
        const double h = 0.1 * std::pow(lastBreakpoint(d) / 0.1, s / 10.0), v = valueAt(d, CS, h);
        const double x = LarsonMillerCheck::parameter(kelvin[o], c, h);
        largest = std::max(largest, x);
        EXPECT_NEAR(v, valueAt(master, CS, x), levels[q].spread / 100 * v) << q << "|" << o << " at " << h;
        EXPECT_LT(v, valueAt(rupture, SR, h)) << q << "|" << o << " at " << h;
      }
      if (q > 0) expectCreepLevelAbove(d, at(CS, q - 1, o));
    }
    EXPECT_NEAR(largest, lastBreakpoint(master), 0.02) << q;
  }
  EXPECT_EQ("0.1% total strain, O temper", phaseName(CS, 0));
  EXPECT_EQ("total (plastic + elastic) strain, O temper", str(at(CS, 3, 0).getNote()));
}

// Isochronous creep of the O temper: one phase per test temperature, the
// durations 0.1 h to 1000 h (to 10 h at 600 F) labelled as the times with
// commas and carrying them; each curve starts at zero, rises, lies below the
// shorter one and passes at its breakpoints within 5 MPa of the creep
// strength of that strain at its time.
TEST(AlAlloysP30, IsochronousCreepOfTheOTemper) {
  const double kelvin[] = {C(100), F(300), F(350), F(400), F(500), F(600)}, hours[] = {0.1, 1, 10, 100, 1000};
  const char* labels[] = {"0.1 h", "1 h", "10 h", "100 h", "1,000 h"};
  for (int q = 0; q < 6; ++q) {
    const int n = q < 5 ? 5 : 3;
    EXPECT_EQ(n, orientations(alloy(), IC, q));
    for (int o = 0; o < n; ++o) {
      const BlockOfData& d = at(IC, q, o);
      EXPECT_EQ(labels[o], orientationName(IC, q, o));
      EXPECT_EQ(hours[o], extraOf(d));
      EXPECT_EQ(kelvin[q], d.getRefTemperatureK());
      EXPECT_EQ(4, d.getNumOfEqu());
      expectIsochronousShape(d, o + 1 < n ? &at(IC, q, o + 1) : nullptr);
      EXPECT_NE(std::string::npos, str(d.getNote()).find(", data for " + std::string(labels[o]) + ", "));
      for (int k = 1; k <= 4; ++k) {
        const double strain = d.getTemperature(k);
        EXPECT_NEAR(valueAt(at(CS, creepLevelOfStrain(strain), q), CS, hours[o]), valueAt(d, IC, strain), 5.0)
            << q << "|" << o << " at " << strain;
      }
    }
  }
  EXPECT_EQ(0u, str(at(IC, 0, 4).getNote()).find("O temper, the data between 0 and EE(1^-3)EE strain is interpolated"));
  EXPECT_EQ("tested at $$100C$$, total strain, O temper", phaseName(IC, 0));
}

// The H32 temper's creep: four levels at 100 C and 300 F with the master
// curve at orientation 2 that they follow, each level below its rupture
// strength; isochronous curves that start at the lowest strain its creep
// curves reach at their time and pass through them.
TEST(AlAlloysP30, CreepOfTheH32Temper) {
  const double kelvin[] = {C(100), F(300)}, hours[] = {0.1, 1, 10, 100, 1000};
  const double lastAt100C[] = {10, 100, 1000, 1000};
  for (int l = 0; l < 4; ++l) {
    const int q = 4 + l;
    EXPECT_EQ(3, orientations(alloy(), CS, q));
    const BlockOfData& master = at(CS, q, 2);
    EXPECT_EQ(8.0, master.getLMP_Constant());
    EXPECT_EQ(423, master.getLMP_MaxT());
    EXPECT_EQ(CREEP_LEVELS[l], extraOf(master));
    EXPECT_TRUE(endsWith(phaseName(CS, q), "total strain, H32 temper"));
    for (int o = 0; o < 2; ++o) {
      const BlockOfData& d = at(CS, q, o);
      EXPECT_EQ(kelvin[o], d.getRefTemperatureK());
      EXPECT_EQ(o ? 1000.0 : lastAt100C[l], lastBreakpoint(d));
      for (int s = 0; s <= 10; ++s) {
        const double h = 0.1 * std::pow(lastBreakpoint(d) / 0.1, s / 10.0), v = valueAt(d, CS, h);
        EXPECT_NEAR(v, valueAt(master, CS, LarsonMillerCheck::parameter(kelvin[o], 8, h)), 0.1 * v) << q << " at " << h;
        EXPECT_LT(v, valueAt(at(SR, 1, o + 1), SR, h)) << q << "|" << o << " at " << h;
      }
      if (l > 0) expectCreepLevelAbove(d, at(CS, q - 1, o));
    }
  }
  for (int q = 6; q < 8; ++q)
    for (int o = 0; o < 5; ++o) {
      const BlockOfData& d = at(IC, q, o);
      EXPECT_EQ(kelvin[q - 6], d.getRefTemperatureK());
      EXPECT_EQ(hours[o], extraOf(d));
      EXPECT_EQ(q == 6 && o == 3 ? 3 : q == 6 && o == 4 ? 2 : 4, d.getNumOfEqu()) << q << "|" << o;
      expectIsochronousShape(d, o < 4 ? &at(IC, q, o + 1) : nullptr);
      for (int k = 1; k <= d.getNumOfEqu(); ++k) {
        const double strain = d.getTemperature(k);
        const BlockOfData& creep = at(CS, 4 + creepLevelOfStrain(strain), q - 6);
        EXPECT_LE(hours[o], lastBreakpoint(creep)) << q << "|" << o << " at " << strain;
        EXPECT_NEAR(valueAt(creep, CS, hours[o]), valueAt(d, IC, strain), 5.0) << q << "|" << o << " at " << strain;
      }
    }
  EXPECT_NE(std::string::npos, str(at(IC, 6, 4).getNote()).find("EE(5^-3)EE"));
  EXPECT_EQ(0u, str(at(IC, 7, 0).getNote()).find("H32 temper, "));
}
