// Alloy 7178 of one class: identity and data-set counts, the handbook's
// expansion with its coefficient, mean coefficient and density, the elastic
// constants, the strength of the T6 temper after three holds, the
// stress-strain curve, rupture and its master curve, the S-N curves of two
// tempers, creep strength at four levels with their master curves and
// isochronous curves at four test temperatures.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "catalog/DefinePropNames.h"
#include "data/AlAlloysP40_Support.h"
#include "data/AlAlloysP50_Support.h"
#include "data/AlAlloysTestSupport.h"
#include "model/BlockOfData.h"
#include "model/Material.h"
#include "notes/ConstantsForCreepFatigueData.h"
#include "notes/ConstantsForEstimatedFrom.h"
#include "notes/ConstantsForStressStrainData.h"

using namespace AlAlloysTest;

namespace {

constexpr int UTS = DefinePropNames::ULTIMATE_TENSILE_STRENGTH, YS = DefinePropNames::YIELD_STRENGTH,
              TSS = DefinePropNames::TRUE_STRESS_TRUE_STRAIN, SR = DefinePropNames::STRESS_RUPTURE,
              CS = DefinePropNames::CREEP_STRENGTH, IC = DefinePropNames::ISOCHRONOUS_CREEP;

/// The class's one record, loaded on its own at index 1132.
const Grades& p53() {
  static const Grades g(53, 53, 1132, 1);
  return g;
}
const Material& alloy7178() { return p53().record(0); }
const BlockOfData& at(int property, int phase, int orientation = -1) {
  return p53().at(89, property, phase, orientation);
}

/// The four test temperatures of the creep and isochronous data, by
/// orientation of the creep strength and phase of the isochronous curves.
const std::vector<double>& testTemperatures() {
  static const std::vector<double> kelvin = {F(300), F(400), F(500), F(600)};
  return kelvin;
}

}  // namespace

// 7178 with its two designations, composition, solidus and liquidus and its
// 66 curves of the default version history, no single value, as many of
// each property as the class writes; the identifiers follow the places.
TEST(AlAlloysP53, TheRecord) {
  const Grades& g = p53();
  ASSERT_EQ(g.start() + 1, g.end());
  const Material& m = alloy7178();
  EXPECT_EQ(89, m.getUniqueID());
  EXPECT_EQ("7178", str(m.getFullName()));
  EXPECT_EQ("A97178", str(m.getMaterialStandard((MaterialStandardsEnums::MaterialStandardsTypes)0)));
  EXPECT_EQ("AlZn7MgCu", str(m.getMaterialStandard((MaterialStandardsEnums::MaterialStandardsTypes)2)));
  EXPECT_EQ("", str(m.getOtherNames()));
  EXPECT_EQ("Al", str(m.getElementFamily()));
  EXPECT_EQ(0u, str(m.getComposition()).find("bal. Al, (6.3-7.3) Zn, "));
  EXPECT_EQ(748.15, m.getTsol());
  EXPECT_EQ(903.15, m.getTliq());
  // clang-format off
  const PropertySets rows[] = {{DLL, 1}, {CTE, 1}, {RHO, 1}, {MTE, 1}, {E, 1}, {G, 1}, {NU, 1}, {B, 1},
                               {UTS, 3}, {YS, 3}, {TSS, 1}, {SR, 6}, {FSN, 6}, {CS, 20}, {IC, 19}};
  // clang-format on
  EXPECT_EQ(66, expectSetsPerProperty(m, rows));
  expectCurvesOf(m, 66, {DLL, CTE, RHO, MTE, E, G, NU, B, UTS, YS, TSS, SR, FSN, CS, IC});
  EXPECT_EQ("89|22|0|5", str(at(SR, 0, 5).getDatasetUniqueIdentifierStr()));
  EXPECT_EQ("89|6|1|2", str(at(FSN, 1, 2).getDatasetUniqueIdentifierStr()));
  EXPECT_EQ("89|30|3|4", str(at(CS, 3, 4).getDatasetUniqueIdentifierStr()));
  EXPECT_EQ("89|39|3|3", str(at(IC, 3, 3).getDatasetUniqueIdentifierStr()));
}

// The handbook's expansion from 223 K to 300 C, zero at 293 K, its
// coefficient and mean coefficient from it and the density from its
// room-temperature value; the elastic modulus text with its room-temperature
// source, the other constants citing the temperature dependence and keeping
// the modulus's relation to shear and bulk modulus.
TEST(AlAlloysP53, ExpansionAndElasticConstants) {
  const BlockOfData& dll = at(DLL, 0);
  EXPECT_EQ("89|0|0|-1", str(dll.getDatasetUniqueIdentifierStr()));
  EXPECT_LT(std::fabs(valueAt(dll, DLL, 293)), 1e-11);
  EXPECT_NEAR(-0.00154, valueAt(dll, DLL, 223), 2e-5);
  EXPECT_NEAR(0.00711, valueAt(dll, DLL, 573.16), 2e-5);
  EXPECT_EQ(str(ConstantsForEstimatedFrom::CALCULATED_FROM_MTE()), str(dll.getNote()));
  EXPECT_EQ(str(dll.getNote()), str(at(CTE, 0).getNote()));
  EXPECT_EQ("", str(at(MTE, 0).getNote()));
  EXPECT_EQ(str(ConstantsForEstimatedFrom::CALCULATED_FROM_RT_DENSITY_AND_DL_L), str(at(RHO, 0).getNote()));
  expectExpansionGroup(alloy7178(), 223, 573.16, 2.83);
  EXPECT_EQ(78.81334, valueAt(at(E, 0), E, 0));
  EXPECT_NEAR(71.142, valueAt(at(E, 0), E, 293.15), 0.001);
  EXPECT_NEAR(36.58, valueAt(at(E, 0), E, 773.16), 0.01);
  EXPECT_EQ(0u, str(at(E, 0).getReference()).find("room temperature value from "));
  for (int p : {G, NU, B}) {
    EXPECT_EQ(0u, str(at(p, 0).getReference()).find("temperature dependence from ")) << p;
    EXPECT_EQ(773.16, lastBreakpoint(at(p, 0))) << p;
  }
  EXPECT_EQ(str(at(E, 0).getNote()), str(at(G, 0).getNote()));
  EXPECT_EQ(str(at(E, 0).getNote()), str(at(NU, 0).getNote()));
  EXPECT_EQ("errors may be large", str(at(B, 0).getNote()));
  // 2124's shear and bulk modulus scaled to this modulus keep E = 2 G (1 + v)
  // and E = 3 K (1 - 2 v) within 1.5% over the range.
  for (double t = 0; t <= 773.16; t += 50) {
    const double e = valueAt(at(E, 0), E, t), v = valueAt(at(NU, 0), NU, t);
    EXPECT_NEAR(e, 2 * valueAt(at(G, 0), G, t) * (1 + v), 0.015 * e) << t;
    EXPECT_NEAR(e, 3 * valueAt(at(B, 0), B, t) * (1 - 2 * v), 0.015 * e) << t;
  }
}

// The holds as orientations (0 10 h, 1 1,000 h, 2 10,000 h): the source's
// 1,000 h tensile strength meets its pieces at 373 K and 450 K, the 10 h
// curves break at 475 K (tensile) and 503 K (yield, about 115 MPa from both
// sides); no hold changes the strengths below 373 K, longer holds weaken
// above, and each yield lies below the tensile strength of its hold.
TEST(AlAlloysP53, StrengthAfterHolds) {
  const Material& m = alloy7178();
  const char* holds[] = {"10 h hold", "1000 h hold", "10,000 h hold"};
  const char* held[] = {"10 h", "1,000 h", "10,000 h"};
  EXPECT_EQ("T6 temper", str(DataTest::phaseLabel(m, UTS, 0)));
  const BlockOfData& u1000 = at(UTS, 0, 1);
  EXPECT_NEAR(840.05, valueAt(u1000, UTS, 20), 0.01);
  EXPECT_NEAR(544.63, valueAt(u1000, UTS, 373), 0.01);
  EXPECT_NEAR(164.66, valueAt(u1000, UTS, 450), 0.01);
  EXPECT_NEAR(45.06, valueAt(u1000, UTS, 643.16), 0.01);
  EXPECT_EQ(475, at(UTS, 0, 0).getTemperature(2));
  EXPECT_EQ(503, at(YS, 0, 0).getTemperature(2));
  EXPECT_NEAR(115.0, valueAt(at(YS, 0, 0), YS, 503), 1.0);
  for (int o = 0; o < 3; ++o) {
    SCOPED_TRACE(o);
    for (int p : {UTS, YS}) {
      EXPECT_EQ(holds[o], str(DataTest::orientationLabel(m, p, 0, o)));
      EXPECT_TRUE(endsWith(str(at(p, 0, o).getNote()), std::string("value after hold of ") + held[o]));
      EXPECT_EQ(str(u1000.getReference()), str(at(p, 0, o).getReference()));
      EXPECT_EQ(20, at(p, 0, o).getTemperature(0));
      EXPECT_EQ(373, at(p, 0, o).getTemperature(1));
      EXPECT_EQ(643.16, lastBreakpoint(at(p, 0, o)));
      expectPiecesJoin(at(p, 0, o), p, 1e-3);
      EXPECT_EQ(str(at(p, 0, 1).getEquation(0)), str(at(p, 0, o).getEquation(0)));
    }
    for (double t = 20; t <= 643; t += 10) {
      EXPECT_LT(valueAt(at(YS, 0, o), YS, t), valueAt(at(UTS, 0, o), UTS, t)) << t;
    }
  }
  for (double t : {423.0, 450.0, 503.0}) {
    EXPECT_GT(valueAt(at(UTS, 0, 0), UTS, t), valueAt(at(UTS, 0, 1), UTS, t)) << t;
    EXPECT_GT(valueAt(at(UTS, 0, 1), UTS, t), valueAt(at(UTS, 0, 2), UTS, t)) << t;
    EXPECT_GT(valueAt(at(YS, 0, 0), YS, t), valueAt(at(YS, 0, 1), YS, t)) << t;
    EXPECT_GT(valueAt(at(YS, 0, 1), YS, t), valueAt(at(YS, 0, 2), YS, t)) << t;
  }
}

// The extruded bar's true stress-strain curve at 20 C, converted at load,
// from its yield to the true stress of its tensile strength, the strain
// rate not given.
TEST(AlAlloysP53, TrueStressStrainOfExtrudedBar) {
  const BlockOfData& d = at(TSS, 0, 0);
  EXPECT_EQ(293.15, d.getRefTemperatureK());
  EXPECT_EQ(ConstantsForStressStrainData::UNKNOWN_VALUE, extraOf(d));
  EXPECT_EQ(0.06, lastBreakpoint(d));
  EXPECT_NEAR(605.88, valueAt(d, TSS, 0), 0.01);
  EXPECT_NEAR(655.0 * 1.076, valueAt(d, TSS, 0.06), 0.01 * 655);
  EXPECT_TRUE(endsWith(str(DataTest::orientationLabel(alloy7178(), TSS, 0, 0)), ", extruded bar"));
  EXPECT_NE(std::string::npos, str(d.getReference()).find(", p486, Figure WA.322"));
}

// Stress rupture at five temperatures, those from 300 F on lying on the
// master curve (C 22, 422 K to 589 K, 12%, 8.85 to 14.72), which the
// source's curve at 75 F lies below the range of.
TEST(AlAlloysP53, RuptureAndItsMasterCurve) {
  const Material& m = alloy7178();
  expectRuptureOnMaster(m, {F(75), F(300), F(400), F(500), F(600)}, "T6 temper except extrusions", 1);
  EXPECT_EQ("T6 temper, except extrusions", str(DataTest::phaseLabel(m, SR, 0)));
  const BlockOfData& master = at(SR, 0, 5);
  expectMasterCurve(master, {22.0, 422, 589, 12, 8.85, 14.72});
  EXPECT_EQ(str(ConstantsForCreepFatigueData::LARSON_MILLER_STRESS_RUPTURE_REFERENCE), str(master.getReference()));
  EXPECT_NEAR(446.56, valueAt(master, SR, 8.85), 0.01);
  EXPECT_NEAR(27.37, valueAt(master, SR, 14.72), 0.01);
  EXPECT_NEAR(606.0, valueAt(at(SR, 0, 0), SR, 0.1), 0.05);
  EXPECT_NEAR(602.0, valueAt(at(SR, 0, 0), SR, 1000), 0.05);
  EXPECT_LT(LarsonMillerCheck::parameter(F(75), 22.0, 1000), master.getTemperature(0));
}

// Rotating-beam S-N curves of the two tempers at 20 C, 300 F and 400 F:
// R = -1, the maximum-stress kind in label and note, the endurance limits
// falling with temperature and each curve within 3% of its limit at 1E8
// cycles; the tempers share the curves at 300 F and 400 F, and at 20 C the
// T651 curve is the T6 text from 1E5 cycles.
TEST(AlAlloysP53, FatigueOfBothTempers) {
  const Material& m = alloy7178();
  const double kelvin[] = {C(20), F(300), F(400)}, limit[] = {170, 110, 70};
  const double first[2][3] = {{1e4, 1e5, 1e4}, {1e5, 1e5, 1e4}};
  EXPECT_EQ("T6 temper", str(DataTest::phaseLabel(m, FSN, 0)));
  EXPECT_EQ("T651 temper", str(DataTest::phaseLabel(m, FSN, 1)));
  for (int q = 0; q < 2; ++q) {
    for (int o = 0; o < 3; ++o) {
      expectRotatingBeamCurve(m, q, o, kelvin[o], limit[o], first[q][o], 0.03);
      EXPECT_EQ(0u, str(at(FSN, q, o).getNote()).find(q == 0 ? "T6 temper, " : "T651 temper, ")) << q << "|" << o;
      EXPECT_EQ(o == 0, str(at(FSN, 0, 0).getEquation(0)) == str(at(FSN, q, o).getEquation(0))) << q << "|" << o;
    }
    EXPECT_EQ(str(at(FSN, 0, q + 1).getEquation(0)), str(at(FSN, 1, q + 1).getEquation(0)));
  }
  EXPECT_NEAR(405.0, valueAt(at(FSN, 0, 0), FSN, 1e4), 0.05);
  EXPECT_NEAR(175.0, valueAt(at(FSN, 0, 0), FSN, 1e8), 0.05);
  EXPECT_NEAR(325.0, valueAt(at(FSN, 1, 0), FSN, 1e5), 0.05);
  for (double n = 1e5; n <= 1e8; n *= 10) {
    EXPECT_NEAR(valueAt(at(FSN, 0, 0), FSN, n) * 110 / 170, valueAt(at(FSN, 0, 1), FSN, n), 0.01) << n;
    EXPECT_NEAR(valueAt(at(FSN, 0, 0), FSN, n) * 70 / 170, valueAt(at(FSN, 0, 2), FSN, n), 0.01) << n;
  }
}

// Creep strength at four levels and four temperatures with the master
// curve of each level, the levels in order and under the rupture curve at
// every temperature and time; the curves end where the levels stop.
TEST(AlAlloysP53, CreepStrengthAndItsMasterCurves) {
  const Material& m = alloy7178();
  const CreepMaster masters[4] = {{21.0, 422, 589, 10, 8.44, 12.37},
                                  {20.5, 422, 589, 15, 8.22, 12.66},
                                  {22.0, 422, 589, 15, 8.86, 14.13},
                                  {22.5, 422, 589, 15, 9.07, 15.02}};
  expectCreepLevels(m, testTemperatures(), masters);
  const double hours[4][4] = {
      {1000, 1000, 10, 1}, {1000, 1000, 100, 10}, {1000, 1000, 1000, 100}, {1000, 1000, 1000, 1000}};
  for (int q = 0; q < 4; ++q) {
    EXPECT_EQ(5, orientations(m, CS, q)) << q;
    EXPECT_EQ(str(ConstantsForCreepFatigueData::LARSON_MILLER_CREEP_STRENGTH_REFERENCE),
              str(at(CS, q, 4).getReference()));
    for (int o = 0; o < 4; ++o) {
      const BlockOfData& d = at(CS, q, o);
      EXPECT_EQ(hours[q][o], lastBreakpoint(d)) << q << "|" << o;
      EXPECT_EQ(7, (int)d.getEquationType());
      for (int s = 0; s <= 16; ++s) {
        const double h = 0.1 * std::pow(lastBreakpoint(d) / 0.1, s / 16.0);
        EXPECT_LT(valueAt(d, CS, h), valueAt(at(SR, 0, o + 1), SR, h)) << q << "|" << o << " at " << h;
      }
    }
  }
  EXPECT_EQ("0.1% " + str(ConstantsForCreepFatigueData::TOTAL_STRAIN_CREEP_LABEL) + ", T6 temper, except extrusions",
            str(DataTest::phaseLabel(m, CS, 0)));
  EXPECT_NEAR(365.43, valueAt(at(CS, 0, 0), CS, 0.1), 0.01);
  EXPECT_NEAR(131.01, valueAt(at(CS, 0, 0), CS, 1000), 0.01);
}

// Isochronous curves after 0.1 h to 1000 h (none after 1000 h at 600 F)
// through the creep levels at their breakpoints, the source's after 0.1 h
// at 300 F and after 1000 h at 500 F among them; the curves stop short of
// the levels that end: from 0.2% after 100 h at 500 F and 10 h at 600 F,
// from 0.5% after 1000 h at 500 F and 100 h at 600 F.
TEST(AlAlloysP53, IsochronousCurvesThroughTheCreepLevels) {
  const Material& m = alloy7178();
  const std::string prefix = "T6 temper, except extrusions, ";
  const std::vector<double> three(testTemperatures().begin(), testTemperatures().begin() + 3);
  EXPECT_EQ(15, expectIsochronousOnCreepLevels(m, three, prefix, 1e-4, 1e-4));
  EXPECT_EQ(4, orientations(m, IC, 3));
  const char* times[] = {"0.1", "1", "10", "100"};
  for (int o = 0; o < 4; ++o) {
    SCOPED_TRACE(o);
    const BlockOfData& d = at(IC, 3, o);
    const double hours = 0.1 * std::pow(10.0, o);
    EXPECT_EQ(std::string(times[o]) + " h", str(DataTest::orientationLabel(m, IC, 3, o)));
    EXPECT_EQ(hours, extraOf(d));
    EXPECT_EQ(F(600), d.getRefTemperatureK());
    EXPECT_EQ(prefix + str(FunctionsForDataInput::getTotalStrain_IC_Note_no_LMP(d.getTemperature(1), times[o])),
              str(d.getNote()));
    expectIsochronousShape(d, o < 3 ? &at(IC, 3, o + 1) : nullptr);
    for (int k = 1; k <= d.getNumOfEqu(); ++k) {
      const double strain = d.getTemperature(k);
      const double v = valueAt(d, IC, strain);
      EXPECT_NEAR(valueAt(at(CS, creepLevelOfStrain(strain), 3), CS, hours), v, 1e-4 * v) << strain;
    }
  }
  const struct {
    int phase, orientation, pieces;
    double first;
  } short_[] = {{2, 3, 3, 0.002}, {2, 4, 2, 0.005}, {3, 2, 3, 0.002}, {3, 3, 2, 0.005}};
  for (const auto& c : short_) {
    EXPECT_EQ(c.pieces, at(IC, c.phase, c.orientation).getNumOfEqu()) << c.phase << "|" << c.orientation;
    EXPECT_EQ(c.first, at(IC, c.phase, c.orientation).getTemperature(1)) << c.phase << "|" << c.orientation;
  }
  EXPECT_EQ("1,000 h", str(DataTest::orientationLabel(m, IC, 2, 4)));
  EXPECT_EQ(1000.0, extraOf(at(IC, 2, 4)));
  EXPECT_EQ("tested at $$500F$$, " + str(ConstantsForCreepFatigueData::TOTAL_STRAIN_CREEP_LABEL) +
                ", T6 temper, except extrusions",
            str(DataTest::phaseLabel(m, IC, 2)));
  EXPECT_NEAR(365.44, valueAt(at(IC, 0, 0), IC, 0.001), 0.01);
  EXPECT_NEAR(420.60, valueAt(at(IC, 0, 0), IC, 0.01), 0.01);
  EXPECT_NEAR(131.01, valueAt(at(IC, 0, 4), IC, 0.001), 0.01);
}
