// Casting alloy C355.0 after its separator: the record, the expansion
// model, the water-quenched casting's conductivity, the melt above the
// liquidus, T6 strength after holds from 77 K, the T61 castings' strengths
// at their strain rates, smooth and notched S-N curves, stress rupture on
// its master curve, creep strength with two master curves and isochronous
// creep at 300 F to 400 F kept below the elastic line.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "catalog/DefinePropNames.h"
#include "catalog/TempConversion.h"
#include "data/AlAlloysP50_Support.h"
#include "data/AlAlloysTestSupport.h"
#include "model/BlockOfData.h"
#include "model/Material.h"

using namespace AlAlloysTest;

namespace {

constexpr int UTS = DefinePropNames::ULTIMATE_TENSILE_STRENGTH, YS = DefinePropNames::YIELD_STRENGTH,
              CY = DefinePropNames::COMP_YIELD_STRENGTH, EL = DefinePropNames::PERCENT_ELONGATION,
              SR = DefinePropNames::STRESS_RUPTURE, VIS = DefinePropNames::VISCOSITY,
              ST = DefinePropNames::SURFACE_TENSION, CS = DefinePropNames::CREEP_STRENGTH,
              IC = DefinePropNames::ISOCHRONOUS_CREEP;

/// The separator and C355.0, loaded on their own at index 1375.
const Grades& grades() {
  static const Grades g(77, 77, 1375, 2);
  return g;
}
const Material& c355() { return grades().byId(126); }
const BlockOfData& set(int p, int q, int o = -1) { return grades().at(126, p, q, o); }

}  // namespace

// The separator, then C355.0 with its UNS number, composition, solidus and
// liquidus; 63 curves, all in the default history.
TEST(AlAlloysP77, TheRecords) {
  ASSERT_EQ(grades().start() + 2, grades().end());
  expectSeparator(grades().record(0));
  expectRecord(grades().record(1),
               {126,
                "C355.0",
                {{0, "A33350"}},
                "",
                "bal. Al, (4.5-5.5) Si, (1-1.5) Cu, 0.2 Fe, (0.4-0.6) Mg, 0.1 Mn, 0.1 Zn, 0.2 Ti (wt %)",
                819.15,
                894.15,
                63});
  expectDefaultCurvesOnly(c355());
}

// The expansion model from 293 K; the conductivity the only thermophysical
// set at an orientation, with its casting's composition; the melt's sets at
// phase 1 from 935 K, above the liquidus, the viscosity in Arrhenius form.
TEST(AlAlloysP77, PhysicalData) {
  expectExpansionModel(c355(), 0, 3e-5);
  EXPECT_EQ(nullptr, DataTest::dataSet(c355(), K, 0));
  EXPECT_EQ("water quenched", str(DataTest::orientationLabel(c355(), K, 0, 0)));
  EXPECT_EQ("bal. Al, 5 Si, 1.03 Cu, 0.15 Fe, 0.05 Zn, 0.02 Ti (wt %)", str(set(K, 0, 0).getComposition()));
  for (int p : {VIS, ST}) {
    EXPECT_EQ(935.0, set(p, 1).getTemperature(0)) << p;
    EXPECT_GT(set(p, 1).getTemperature(0), c355().getTliq()) << p;
  }
  EXPECT_EQ(9, (int)set(VIS, 1).getEquationType());
  EXPECT_EQ(375.0, set(E, 0).getTemperature(1));
}

// T6 strength after holds: orientations by hold time (written 1, 4, 3, 0,
// 2) from 77 K to 643.16 K, joined; the tensile curves open with one
// quartic, the 0.5 h one with its own constant; the yield curves open with
// one quadratic to 193 K and stay level to 298 K; above 430 K the longer
// hold the weaker; each yield below its tensile strength.  The T61 sets at
// their strain rates, the yield below the tensile strength.
TEST(AlAlloysP77, StrengthAfterHoldsAndT61) {
  expectStrengthAfterHolds(c355(), 0, 77, 430);
  for (int p : {UTS, YS}) {
    const std::string first = str(set(p, 0, 1).getEquation(0));
    const std::string head = first.substr(0, first.rfind(" "));
    for (int o = 0; o < 5; ++o) {
      SCOPED_TRACE(testing::Message() << p << "|" << o);
      const BlockOfData& d = set(p, 0, o);
      EXPECT_EQ(0u, str(d.getEquation(0)).find(head));
      if (p == YS) {
        EXPECT_EQ(193.0, d.getTemperature(1));
        EXPECT_EQ(298.0, d.getTemperature(2));
        EXPECT_EQ(std::string::npos, str(d.getEquation(1)).find('x'));
      }
    }
  }
  EXPECT_NEAR(314.773866, valueAt(set(UTS, 0, 4), UTS, 330), 1e-6);
  const struct {
    int p;
    double rate;
  } t61[] = {{UTS, 0.000833}, {YS, 4.17e-05}, {CY, 4.17e-05}, {EL, 0.000833}};
  for (const auto& c : t61) {
    const BlockOfData& d = set(c.p, 1, 0);
    EXPECT_EQ(c.rate, extraOf(d)) << c.p;
    EXPECT_EQ("T61 temper, castings", str(DataTest::phaseLabel(c355(), c.p, 1))) << c.p;
    EXPECT_EQ("0.5 h hold", str(DataTest::orientationLabel(c355(), c.p, 1, 0))) << c.p;
  }
  for (double t = 293; t <= 450; t += 15) {
    EXPECT_LT(valueAt(set(YS, 1, 0), YS, t), valueAt(set(UTS, 1, 0), UTS, t)) << t;
  }
  EXPECT_EQ(1e10, extraOf(set(UTS, 0, 1)));
}

// The S-N curves at R = 0.1: smooth (Kt 1) and notched (Kt 3) specimens at
// 20 C and 350 F, the notched ones the same curve at both temperatures;
// the hotter smooth curve below the room-temperature one; every curve
// joined and falling with cycles.
TEST(AlAlloysP77, FatigueCurves) {
  const double kelvin[] = {TempConversion::convertCtoK(20), TempConversion::convertFtoK(350)};
  for (int q = 0; q < 2; ++q)
    for (int o = 0; o < 2; ++o) {
      SCOPED_TRACE(testing::Message() << q << "|" << o);
      const BlockOfData& d = set(FSN, q, o);
      EXPECT_EQ(0.1, extraOf(d));
      EXPECT_EQ(q == 0 ? 1.0 : 3.0, d.KtForFatigue);
      EXPECT_EQ(kelvin[o], d.getRefTemperatureK());
      EXPECT_EQ(1e7, lastBreakpoint(d));
      expectPiecesJoin(d, FSN, 1e-3 * valueAt(d, FSN, 1000));
      for (double n = 1000; n < 1e7; n *= 2) {
        EXPECT_GT(valueAt(d, FSN, n), valueAt(d, FSN, n * 2)) << n;
      }
    }
  for (int k = 0; k < 2; ++k) {
    EXPECT_EQ(str(set(FSN, 1, 0).getEquation(k)), str(set(FSN, 1, 1).getEquation(k)));
  }
  for (double n = 1000; n <= 1e7; n *= 10) {
    EXPECT_LT(valueAt(set(FSN, 0, 1), FSN, n), valueAt(set(FSN, 0, 0), FSN, n)) << n;
  }
}

// Stress rupture at 300 F to 500 F (converted unrounded) on the master
// curve after them (C = 20, 422 K to 534 K, 10%), the three fitted from it
// within 0.1%.
TEST(AlAlloysP77, StressRuptureOnTheMasterCurve) {
  const std::vector<double> kelvin = {TempConversion::convertFtoK(300), TempConversion::convertFtoK(350),
                                      TempConversion::convertFtoK(400), TempConversion::convertFtoK(500)};
  expectRupturePhaseOnMaster(c355(), 0, kelvin, "T6 temper", 0.1, {0});
  expectMasterCurve(set(SR, 0, 4), {20, 422, 534, 10, 8.01, 12.27});
  ElementTest::expectLmp(DataTest::dataSet(c355(), SR, 0, 4), DataTest::orientation(c355(), SR, 0, 4),
                         {20.0, 422, 534, 10});
}

// Creep strength of T6 castings at 300 F, 350 F and 400 F: four levels,
// each above the one below, with master curves (C = 15) for 0.2% and 0.5%
// that the tested curves lie on within their spread; no master for 0.1% and
// 1%; the 0.1% curve at 400 F ends at 100 h.  The 0.1% curve at 300 F and
// the 0.2% master curve are the source's own, as it gives them: 234 MPa at
// 0.1 h (the 0.2% curve's 126.5 below it) and 244 MPa at 300 F and 0.1 h.
TEST(AlAlloysP77, CreepStrength) {
  const std::vector<double> kelvin = {TempConversion::convertFtoK(300), TempConversion::convertFtoK(350),
                                      TempConversion::convertFtoK(400)};
  const CreepMaster masters[4] = {
      {0, 0, 0, 0, 0, 0}, {15, 422, 478, 15, 5.9, 8.6}, {15, 422, 478, 10, 5.9, 8.6}, {0, 0, 0, 0, 0, 0}};
  expectCreepLevels(c355(), kelvin, masters, {{0, 0}, {1, 3}});
  EXPECT_NEAR(234.43, valueAt(set(CS, 0, 0), CS, 0.1), 0.01);
  EXPECT_NEAR(244.2, valueAt(set(CS, 1, 3), CS, LarsonMillerCheck::parameter(kelvin[0], 15, 0.1)), 0.1);
  EXPECT_EQ("-5.445520709E-02x3 + 9.684441040E-01x2 - 5.741873780E+00x + 1.684744344E+01",
            str(set(CS, 1, 3).getEquation(0)));
  EXPECT_EQ(12, expectCreepLevelsAt(c355(), kelvin, ", T6 temper", {{0, 0}}));
  EXPECT_EQ(100.0, lastBreakpoint(set(CS, 0, 2)));
  for (int o = 0; o < 3; ++o)
    for (double h = 0.1; h <= 1000; h *= 10) {
      EXPECT_GT(valueAt(set(SR, 0, o), SR, h), valueAt(set(CS, 3, o), CS, h)) << o << " at " << h;
    }
}

// The isochronous curves at the three temperatures after 0.1 h to 1,000 h
// through the creep strengths at their breakpoints (within 3%) but where
// the source's own values part from them (there both as stored), each above
// the longer one, the 1,000 h curve at 400 F from 0.2%; every curve stays at
// or below the modulus times the strain but the 0.1 h curve at 300 F, whose
// first segment is the source's (234 MPa at 0.1% total strain, 3.5 times the
// elastic line) and whose others join it and rise to 250 MPa at 1%.
TEST(AlAlloysP77, IsochronousCreepBelowTheElasticLine) {
  const std::vector<double> kelvin = {TempConversion::convertFtoK(300), TempConversion::convertFtoK(350),
                                      TempConversion::convertFtoK(400)};
  // At 300 F the 0.1% level and the 0.1 h curve's first segment are the
  // source's.  The curves from 1 h on meet the levels from 0.2% on; at 0.1%
  // they keep to the elastic line, 62 to 64.6 MPa, below the source's level
  // of 186 to 228 MPa.  The 0.1 h curve meets its 0.1% and 1% levels and
  // rises from the source's first segment above the others: 239 MPa at
  // 0.2% (the level 126.53) and 245 at 0.5% (231.9).
  const IsochronousPlan plan{kelvin,
                             {0, 1, 2},
                             {0.1, 1, 10, 100, 1000},
                             "T6 temper, ",
                             {},
                             {{0, 0, 0.002, 239, 126.53},
                              {0, 0, 0.005, 245, 231.9},
                              {0, 1, 0.001, 64.577, 227.535},
                              {0, 2, 0.001, 63.923, 220.64},
                              {0, 3, 0.001, 63.013, 213.745},
                              {0, 4, 0.001, 62, 186.165}}};
  EXPECT_EQ(15, expectIsochronousCurves(c355(), plan, 0.03));
  EXPECT_EQ(0.002, set(IC, 2, 4).getTemperature(1));
  EXPECT_EQ(3, set(IC, 2, 4).getNumOfEqu());
  for (int q = 1; q < 3; ++q) {
    EXPECT_EQ(5, expectIsochronousBelowElasticLine(c355(), q, valueAt(set(E, 0), E, kelvin[q]) * 1000)) << q;
  }
  const double modulus = valueAt(set(E, 0), E, kelvin[0]) * 1000;
  for (int o = 1; o < 5; ++o)
    for (int s = 1; s <= 100; ++s) {
      const BlockOfData& d = set(IC, 0, o);
      const double strain = lastBreakpoint(d) * s / 100;
      EXPECT_LE(valueAt(d, IC, strain), modulus * strain * (1 + 1e-9)) << o << " at " << strain;
    }
  const BlockOfData& short_ = set(IC, 0, 0);
  EXPECT_EQ("-1.103200000E+08x2 + 3.447500000E+05x", str(short_.getEquation(0)));
  EXPECT_NEAR(234.43, valueAt(short_, IC, 0.001), 1e-6);
  EXPECT_NEAR(249.79, valueAt(short_, IC, 0.01), 0.01);
}
