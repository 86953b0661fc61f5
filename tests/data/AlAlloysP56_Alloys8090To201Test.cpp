// Alloys 8090, 8280 and 201.0 of one class, each after a separator:
// identity and data-set counts, 8090's thermal data with the diffusivity
// from conductivity, specific heat and constant density, the elastic
// constants, the strength and elongation of sheet and plate by temper and
// direction, its stress-strain and S-N curves, 8280's strength of two
// tempers after three holds, and 201.0's melt of the Al-4 Cu alloy and the
// viscosity of its own, the strength and S-N curves of its T7 castings and
// the rupture, creep-strength and isochronous curves of its sand castings.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "catalog/DefinePropNames.h"
#include "data/AlAlloysP40_Support.h"
#include "data/AlAlloysP50_Support.h"
#include "data/AlAlloysTestSupport.h"
#include "model/BlockOfData.h"
#include "model/Material.h"
#include "notes/ConstantsForCreepFatigueData.h"
#include "notes/ConstantsForEstimatedFrom.h"
#include "notes/ConstantsForStressStrainData.h"
#include "notes/PhaseOrientationNames.h"

using namespace AlAlloysTest;

namespace {

constexpr int UTS = DefinePropNames::ULTIMATE_TENSILE_STRENGTH, YS = DefinePropNames::YIELD_STRENGTH,
              EL = DefinePropNames::PERCENT_ELONGATION, TSS = DefinePropNames::TRUE_STRESS_TRUE_STRAIN;
constexpr long A8090 = 92, A8280 = 93, A201 = 94;

/// The class's records landed so far, loaded on their own at index 1150.
const Grades& p56() {
  static const Grades g(56, 56, 1150, 6);
  return g;
}
const Material& alloy8090() { return p56().record(1); }
const Material& alloy8280() { return p56().record(3); }
const Material& alloy201() { return p56().record(5); }
const BlockOfData& at(int property, int phase, int orientation = -1) {
  return p56().at(A8090, property, phase, orientation);
}
const BlockOfData& at8280(int property, int phase, int orientation = -1) {
  return p56().at(A8280, property, phase, orientation);
}

}  // namespace

// A separator, then the aluminium-lithium alloy 8090 with its UNS number
// and composition, no solidus or liquidus, its density as the one single
// value and 34 curves, the cryogenic review's in the later version
// history.
TEST(AlAlloysP56, TheRecords) {
  const Grades& g = p56();
  ASSERT_EQ(g.start() + 6, g.end());
  expectSeparator(g.record(0));
  expectSeparator(g.record(2));
  expectSeparator(g.record(4));
  const Material& m = alloy8090();
  EXPECT_EQ(A8090, m.getUniqueID());
  EXPECT_EQ("8090", str(m.getFullName()));
  EXPECT_EQ("A98090", str(m.getMaterialStandard((MaterialStandardsEnums::MaterialStandardsTypes)0)));
  EXPECT_EQ("", str(m.getMaterialStandard((MaterialStandardsEnums::MaterialStandardsTypes)2)));
  EXPECT_EQ("Al Li", str(m.getElementFamily()));
  EXPECT_EQ(0u, str(m.getComposition()).find("bal. Al, (2.2-2.7) Li, (1-1.6) Cu, "));
  EXPECT_EQ(0.0, m.getTsol());
  EXPECT_EQ(0.0, m.getTliq());
  // clang-format off
  const PropertySets rows[] = {{RHO, 1}, {CP, 1}, {K, 2}, {DIF, 2}, {E, 1}, {G, 1}, {NU, 1}, {B, 1},
                               {UTS, 7}, {YS, 7}, {EL, 7}, {TSS, 2}, {FSN, 2}};
  // clang-format on
  EXPECT_EQ(35, expectSetsPerProperty(m, rows));
  int singles = 0, later = 0;
  DataTest::forEachDataSet(m, [&](int p, int q, int, const BlockOfData& d) {
    singles += d.isSinglePointData();
    const bool review = p == CP || p == K || p == DIF || (q > 0 && (p == UTS || p == YS || p == EL)) || p == FSN;
    later += review;
    EXPECT_EQ(review ? "974" : "948", str(d.getAddEditHistoryVersionStr())) << p << "|" << q;
  });
  EXPECT_EQ(1, singles);
  EXPECT_EQ(25, later);
  EXPECT_EQ(2.55, valueAt(at(RHO, 0), RHO, 293.15));
  EXPECT_EQ("", str(at(RHO, 0).getReference()));
  EXPECT_EQ("92|1|0|1", str(at(K, 0, 1).getDatasetUniqueIdentifierStr()));
  EXPECT_EQ("92|29|2|3", str(at(EL, 2, 3).getDatasetUniqueIdentifierStr()));
}

// The specific heat from 155 K, the conductivity of the forging from 4 K
// and of the plate from 140 K rising with temperature, and the diffusivity
// of each their conductivity over 4.184 times the specific heat and the
// density 2.55 g/cm3; the elastic constants keep their relations.
TEST(AlAlloysP56, ThermalAndElasticDataOf8090) {
  const Material& m = alloy8090();
  expectPiecesJoin(at(CP, 0), CP, 1e-6);
  EXPECT_NEAR(0.2295, valueAt(at(CP, 0), CP, 293), 1e-4);
  EXPECT_EQ("T352 temper, forging", str(DataTest::orientationLabel(m, K, 0, 0)));
  EXPECT_EQ("T352 temper forging", str(DataTest::orientationLabel(m, DIF, 0, 0)));
  for (int o = 0; o < 2; ++o) {
    SCOPED_TRACE(o);
    const BlockOfData &k = at(K, 0, o), &d = at(DIF, 0, o);
    EXPECT_EQ(o == 0 ? "T352 temper forging" : "T8771 temper, rolled plate", str(k.getNote()));
    EXPECT_EQ(str(DataTest::orientationLabel(m, DIF, 0, o)) + ", " +
                  str(ConstantsForEstimatedFrom::CALCULATED_FROM_TC_SH_CONSTANT_DENSITY),
              str(d.getNote()));
    EXPECT_EQ(str(at(CP, 0).getReference()), str(d.getReference()));
    EXPECT_EQ(155, d.getTemperature(0));
    EXPECT_EQ(lastBreakpoint(k), lastBreakpoint(d));
    expectPiecesJoin(k, K, 1e-6);
    expectPiecesJoin(d, DIF, 1e-6);
    for (double t = k.getTemperature(0) + 5; t <= lastBreakpoint(k); t += 5) {
      EXPECT_GT(valueAt(k, K, t), valueAt(k, K, t - 5)) << t;
    }
    for (double t = 155; t <= lastBreakpoint(d); t += 10) {
      const double expected = valueAt(k, K, t) / (4.184 * valueAt(at(CP, 0), CP, t) * 2.55);
      EXPECT_NEAR(expected, valueAt(d, DIF, t), 0.007 * expected) << t;
    }
  }
  EXPECT_NEAR(77.0, valueAt(at(E, 0), E, 293), 1e-4);
  for (double t = 0; t <= 773.16; t += 25) {
    const double y = valueAt(at(E, 0), E, t), v = valueAt(at(NU, 0), NU, t);
    EXPECT_NEAR(y, 2 * valueAt(at(G, 0), G, t) * (1 + v), 0.002 * y) << t;
    EXPECT_NEAR(y, 3 * valueAt(at(B, 0), B, t) * (1 - 2 * v), 0.003 * y) << t;
  }
  for (int p : {E, G, NU, B}) {
    EXPECT_EQ(0u, str(at(p, 0).getReference()).find("temperature dependence from ")) << p;
  }
}

// Sheet of the article (its tested composition, 77 K to 300 K), T3 plate
// in two directions and T8xxx plate in four, the directions as
// orientations with their notes; strength falls as the metal warms, yield
// below tensile in every direction.
TEST(AlAlloysP56, StrengthOfSheetAndPlate) {
  const Material& m = alloy8090();
  const char* phases[] = {"sheet", "plate, T3 temper", "plate, T8xxx tempers"};
  const char* dirs[] = {"longitudinal", "transverse", "45 degrees", "through thickness"};
  const int directions[] = {1, 2, 4};
  const double first[] = {77, 4, 4}, last[] = {300, 295.16, 533.16};
  for (int q = 0; q < 3; ++q) {
    for (int p : {UTS, YS, EL}) {
      EXPECT_EQ(phases[q], str(DataTest::phaseLabel(m, p, q)));
      EXPECT_EQ(directions[q], orientations(m, p, q));
      for (int o = 0; o < directions[q]; ++o) {
        SCOPED_TRACE(std::to_string(p) + "|" + std::to_string(q) + "|" + std::to_string(o));
        const BlockOfData& d = at(p, q, o);
        EXPECT_EQ(q == 0 ? "T6 temper" : dirs[o], str(DataTest::orientationLabel(m, p, q, o)));
        EXPECT_EQ(first[q], d.getTemperature(0));
        EXPECT_EQ(last[q], lastBreakpoint(d));
        EXPECT_EQ(q == 0, str(d.getComposition()) != "");
        expectPiecesJoin(d, p, 1e-4);
        if (q > 0 && o < 2) {
          EXPECT_NE(std::string::npos, str(d.getNote()).find(std::string("tested in the ") + dirs[o] + " direction"));
        }
        if (p == YS) {
          for (double t = first[q]; t <= last[q]; t += 10) {
            EXPECT_LT(valueAt(d, YS, t), valueAt(at(UTS, q, o), UTS, t)) << t;
          }
        }
      }
    }
  }
  EXPECT_EQ(str(at(UTS, 0, 0).getNote()), str(at(EL, 0, 0).getNote()));
  EXPECT_EQ(str(at(UTS, 2, 2).getNote()), str(at(EL, 2, 2).getNote()));
  EXPECT_NEAR(644.0, valueAt(at(UTS, 0, 0), UTS, 77), 0.01);
  EXPECT_NEAR(523.0, valueAt(at(UTS, 0, 0), UTS, 300), 0.01);
  EXPECT_EQ(2, at(EL, 2, 0).getNumOfEqu());
  EXPECT_EQ(235, at(UTS, 1, 1).getTemperature(1));
}

// The two true stress-strain curves at 20 C and 1E-4/s, converted at load,
// one note; the two S-N curves at 77 K and 300 K at R = 0 with the tested
// composition, the stress-amplitude kind, the colder the stronger.
TEST(AlAlloysP56, StressStrainAndFatigueOf8090) {
  const Material& m = alloy8090();
  for (int q = 0; q < 2; ++q) {
    const BlockOfData& d = at(TSS, q, 0);
    EXPECT_EQ(293.15, d.getRefTemperatureK());
    EXPECT_EQ(1.0e-4, extraOf(d));
    EXPECT_EQ("tested at $$20C$$, EE(1^-4)EE/s", str(DataTest::orientationLabel(m, TSS, q, 0)));
    EXPECT_EQ(str(at(TSS, 0, 0).getNote()), str(d.getNote()));
    EXPECT_TRUE(endsWith(str(d.getNote()), str(ConstantsForStressStrainData::CONVERTED_FOM_ENGG_STRESS_STRAIN)));
    // (the article's T4 pieces meet at 0.02 within 0.01 MPa)
    expectPiecesJoin(d, TSS, 0.01);
  }
  EXPECT_EQ("T4 temper", str(DataTest::phaseLabel(m, TSS, 0)));
  EXPECT_EQ("T651 temper", str(DataTest::phaseLabel(m, TSS, 1)));
  EXPECT_NEAR(222.0, valueAt(at(TSS, 0, 0), TSS, 0), 1e-6);
  const std::string kind =
      str(ConstantsForCreepFatigueData::getFatigueType(ConstantsForCreepFatigueData::SN_STRESS_AMPLITUDE));
  const double kelvin[] = {77, 300}, n0[] = {18000, 26000}, n1[] = {2.2e6, 2.43e6};
  for (int o = 0; o < 2; ++o) {
    SCOPED_TRACE(o);
    const BlockOfData& d = at(FSN, 0, o);
    EXPECT_TRUE(endsWith(str(DataTest::orientationLabel(m, FSN, 0, o)), ", R = 0, axial, " + kind));
    EXPECT_EQ("axial fatigue at 50 Hz, " + str(at(UTS, 0, 0).getNote()) + ", " + kind, str(d.getNote()));
    EXPECT_EQ(str(at(UTS, 0, 0).getComposition()), str(d.getComposition()));
    EXPECT_EQ(str(at(UTS, 0, 0).getReference()), str(d.getReference()));
    EXPECT_EQ(kelvin[o], d.getRefTemperatureK());
    EXPECT_EQ(0.0, extraOf(d));
    EXPECT_EQ(1.0, d.KtForFatigue);
    EXPECT_EQ(7, (int)d.getEquationType());
    EXPECT_EQ(n0[o], d.getTemperature(0));
    EXPECT_EQ(n1[o], lastBreakpoint(d));
  }
  for (double n = 26000; n <= 2.2e6; n *= 1.5) {
    EXPECT_LT(valueAt(at(FSN, 0, 1), FSN, n), valueAt(at(FSN, 0, 0), FSN, n)) << n;
  }
}

// 8280 with its UNS number, the O and H14 tempers as phases and the holds
// as orientations (0 10 h, 1 100 h, 2 1,000 h), 12 curves and its density
// as a single value; below 373 K the holds of a temper share one text,
// longer holds weaken above, each yield below the tensile strength of its
// hold; the source's O temper yield after 10 h is level up to 373 K.
TEST(AlAlloysP56, StrengthOf8280AfterHolds) {
  const Material& m = alloy8280();
  EXPECT_EQ(A8280, m.getUniqueID());
  EXPECT_EQ("8280", str(m.getFullName()));
  EXPECT_EQ("A98280", str(m.getMaterialStandard((MaterialStandardsEnums::MaterialStandardsTypes)0)));
  EXPECT_EQ("Al", str(m.getElementFamily()));
  EXPECT_EQ(0u, str(m.getComposition()).find("bal. Al, (5.5-7) Sn, "));
  const PropertySets rows[] = {{UTS, 6}, {YS, 6}, {RHO, 1}};
  EXPECT_EQ(13, expectSetsPerProperty(m, rows));
  EXPECT_EQ(2.6, valueAt(at8280(RHO, 0), RHO, 293.15));
  EXPECT_TRUE(at8280(RHO, 0).isSinglePointData());
  const char* tempers[] = {"O", "H14"};
  const char* holds[] = {"10 h hold", "100 h hold", "1000 h hold"};
  const char* held[] = {"10 h", "100 h", "1,000 h"};
  for (int p : {UTS, YS}) {
    for (int q = 0; q < 2; ++q) {
      EXPECT_EQ(std::string(tempers[q]) + " temper", str(DataTest::phaseLabel(m, p, q)));
      for (int o = 0; o < 3; ++o) {
        SCOPED_TRACE(std::to_string(p) + "|" + std::to_string(q) + "|" + std::to_string(o));
        const BlockOfData& d = at8280(p, q, o);
        EXPECT_EQ(holds[o], str(DataTest::orientationLabel(m, p, q, o)));
        EXPECT_EQ(0u, str(d.getNote()).find(std::string(tempers[q]) + " temper, "));
        EXPECT_TRUE(endsWith(str(d.getNote()),
                             std::string("value after hold of ") + held[o] + (p == YS ? ", 0.2% offset" : "")));
        EXPECT_EQ(str(at8280(UTS, 0, 0).getReference()), str(d.getReference()));
        EXPECT_EQ("948", str(d.getAddEditHistoryVersionStr()));
        ASSERT_EQ(2, d.getNumOfEqu());
        EXPECT_EQ(293, d.getTemperature(0));
        EXPECT_EQ(p == YS && q == 1 && o == 0 ? 423 : 373, d.getTemperature(1));
        EXPECT_EQ(478.16, lastBreakpoint(d));
        expectPiecesJoin(d, p, 1e-4);
        EXPECT_EQ(str(at8280(p, q, 0).getEquation(0)), str(d.getEquation(0)));
        if (p == YS) {
          for (double t = 293; t <= 478; t += 5) {
            EXPECT_LT(valueAt(d, YS, t), valueAt(at8280(UTS, q, o), UTS, t)) << t;
          }
        }
      }
      for (double t = 380; t <= 478; t += 4) {
        EXPECT_GT(valueAt(at8280(p, q, 0), p, t), valueAt(at8280(p, q, 1), p, t)) << t;
        EXPECT_GT(valueAt(at8280(p, q, 1), p, t), valueAt(at8280(p, q, 2), p, t)) << t;
      }
    }
  }
  EXPECT_EQ(valueAt(at8280(YS, 0, 0), YS, 293), valueAt(at8280(YS, 0, 0), YS, 373));
  EXPECT_NEAR(48.04, valueAt(at8280(YS, 0, 0), YS, 300), 0.005);
  EXPECT_NEAR(28.52, valueAt(at8280(YS, 0, 0), YS, 478.16), 0.005);
}

// 201.0: its UNS number, composition, solidus and liquidus and 48 curves;
// the Al-4 Cu melt's four sets of the article with its composition, the
// article's viscosity of its own tested melt in the later version history,
// falling as the melt warms, and the elastic constants keeping their
// relations.
TEST(AlAlloysP56, MeltAndElasticConstantsOf201) {
  const Material& m = alloy201();
  EXPECT_EQ(A201, m.getUniqueID());
  EXPECT_EQ("201.0", str(m.getFullName()));
  EXPECT_EQ("A02010", str(m.getMaterialStandard((MaterialStandardsEnums::MaterialStandardsTypes)0)));
  EXPECT_EQ("Al", str(m.getElementFamily()));
  EXPECT_EQ(0u, str(m.getComposition()).find("bal. Al, (4-4.5) Cu, "));
  EXPECT_EQ(843.15, m.getTsol());
  EXPECT_EQ(923.15, m.getTliq());
  constexpr int VIS = DefinePropNames::VISCOSITY;
  constexpr int CYS = DefinePropNames::COMP_YIELD_STRENGTH, SR = DefinePropNames::STRESS_RUPTURE,
                CS = DefinePropNames::CREEP_STRENGTH, IC = DefinePropNames::ISOCHRONOUS_CREEP;
  // clang-format off
  const PropertySets rows[] = {{RHO, 1}, {DLL, 1}, {MTE, 1}, {CTE, 1}, {VIS, 1}, {E, 1}, {G, 1}, {NU, 1}, {B, 1},
                               {UTS, 1}, {YS, 1}, {CYS, 1}, {EL, 1}, {FSN, 6}, {SR, 4}, {CS, 11}, {IC, 14}};
  // clang-format on
  EXPECT_EQ(48, expectSetsPerProperty(m, rows));
  const BlockOfData* rho = DataTest::dataSet(m, RHO, 1, -1);
  const BlockOfData* vis = DataTest::dataSet(m, VIS, 1, -1);
  ASSERT_TRUE(rho && vis);
  EXPECT_EQ(str(PhaseOrientationNames::LIQUID_PHASE), str(DataTest::phaseLabel(m, RHO, 1)));
  for (int p : {RHO, DLL, MTE, CTE}) {
    const BlockOfData* d = DataTest::dataSet(m, p, 1, -1);
    ASSERT_TRUE(d) << p;
    EXPECT_EQ("bal. Al, 4 Cu (wt %)", str(d->getComposition())) << p;
    EXPECT_EQ(922, d->getTemperature(0)) << p;
    EXPECT_EQ(1300, lastBreakpoint(*d)) << p;
    EXPECT_EQ(str(rho->getReference()), str(d->getReference())) << p;
    EXPECT_EQ(p == RHO ? "" : str(ConstantsForEstimatedFrom::CALCULATED_FROM_DENSITY), str(d->getNote())) << p;
  }
  EXPECT_EQ(9, (int)vis->getEquationType());
  EXPECT_EQ("988", str(vis->getAddEditHistoryVersionStr()));
  EXPECT_EQ(0u, str(vis->getComposition()).find("bal. Al, 4.7 Cu, 0.59 Ag, "));
  EXPECT_EQ(930, vis->getTemperature(0));
  EXPECT_EQ(1158, lastBreakpoint(*vis));
  for (double t = 940; t <= 1158; t += 10) {
    EXPECT_LT(valueAt(*vis, VIS, t), valueAt(*vis, VIS, t - 10)) << t;
  }
  EXPECT_NEAR(1.328e-3, valueAt(*vis, VIS, 930), 0.001e-3);
  EXPECT_NEAR(9.04e-4, valueAt(*vis, VIS, 1158), 0.01e-4);
  const BlockOfData &e = p56().at(A201, E, 0), &nu = p56().at(A201, NU, 0);
  EXPECT_NEAR(71.0, valueAt(e, E, 293), 1e-4);
  EXPECT_EQ(0u, str(e.getReference()).find("room temperature value from "));
  EXPECT_EQ(str(p56().at(A8090, NU, 0).getEquation(0)), str(nu.getEquation(0)));
  for (double t = 0; t <= 773.16; t += 25) {
    const double y = valueAt(e, E, t), v = valueAt(nu, NU, t);
    EXPECT_NEAR(y, 2 * valueAt(p56().at(A201, G, 0), G, t) * (1 + v), 0.002 * y) << t;
    EXPECT_NEAR(y, 3 * valueAt(p56().at(A201, B, 0), B, t) * (1 - 2 * v), 0.003 * y) << t;
  }
}

// The T7 castings after 0.5 h at the test temperature from room
// temperature to 260 C at the report's strain rates, the compressive yield
// above the tensile yield; the S-N curves of smooth and notched bars at
// 20 C, 300 F and 400 F at R = 0.1 (Kt 3 notched), converted at load,
// falling with cycles, the smooth above the notched, the report's notched
// curve at 20 C level from 5.89E6 cycles.
TEST(AlAlloysP56, StrengthAndFatigueOf201) {
  const Material& m = alloy201();
  constexpr int CYS = DefinePropNames::COMP_YIELD_STRENGTH;
  const BlockOfData& uts = p56().at(A201, UTS, 0, 0);
  for (int p : {UTS, YS, CYS, EL}) {
    SCOPED_TRACE(p);
    const BlockOfData& d = p56().at(A201, p, 0, 0);
    EXPECT_EQ("T7 castings", str(DataTest::phaseLabel(m, p, 0)));
    EXPECT_EQ("0.5 h hold", str(DataTest::orientationLabel(m, p, 0, 0)));
    EXPECT_EQ("T7 castings, held at least 20 minutes at the test temperature", str(d.getNote()));
    EXPECT_EQ(str(uts.getReference()), str(d.getReference()));
    EXPECT_EQ(p == YS || p == CYS ? 4.17e-5 : 8.33e-4, extraOf(d));
    EXPECT_EQ(293, d.getTemperature(0));
    EXPECT_EQ(p == EL ? 1 : 2, d.getNumOfEqu());
    EXPECT_EQ(533.16, lastBreakpoint(d));
    if (p != EL) {
      EXPECT_EQ(477, d.getTemperature(1));
      expectPiecesJoin(d, p, 1e-4);
    }
  }
  for (double t = 293; t <= 533; t += 10) {
    EXPECT_LT(valueAt(p56().at(A201, YS, 0, 0), YS, t), valueAt(uts, UTS, t)) << t;
    EXPECT_NEAR(1.04 * valueAt(p56().at(A201, YS, 0, 0), YS, t), valueAt(p56().at(A201, CYS, 0, 0), CYS, t), 0.5) << t;
  }
  const std::string kind =
      str(ConstantsForCreepFatigueData::getFatigueType(ConstantsForCreepFatigueData::SN_MAXIMUM_STRESS));
  const char* lits[] = {"$$20C$$", "$$300F$$", "$$400F$$"};
  const double kelvin[] = {C(20), F(300), F(400)};
  const double inner[2][3][2] = {{{11700, 37900}, {109000, 8.38e6}, {67200, 5.89e6}},
                                 {{196000, 5.89e6}, {79600, 6.33e6}, {117000, 7.9e6}}};
  for (int q = 0; q < 2; ++q) {
    EXPECT_EQ(q == 0 ? "T7 castings, smooth" : "T7 castings, notched", str(DataTest::phaseLabel(m, FSN, q)));
    for (int o = 0; o < 3; ++o) {
      SCOPED_TRACE(std::to_string(q) + "|" + std::to_string(o));
      const BlockOfData& d = p56().at(A201, FSN, q, o);
      EXPECT_EQ(std::string("tested at ") + lits[o] + ", R = 0.1, axial, " + (q ? "Kt = 3.0, " : "") + kind,
                str(DataTest::orientationLabel(m, FSN, q, o)));
      EXPECT_EQ("T7 castings, axial fatigue, " + kind, str(d.getNote()));
      EXPECT_EQ(str(uts.getReference()), str(d.getReference()));
      EXPECT_EQ(kelvin[o], d.getRefTemperatureK());
      EXPECT_EQ(0.1, extraOf(d));
      EXPECT_EQ(q ? 3.0 : 1.0, d.KtForFatigue);
      EXPECT_EQ(7, (int)d.getEquationType());
      ASSERT_EQ(3, d.getNumOfEqu());
      EXPECT_EQ(1000, d.getTemperature(0));
      EXPECT_EQ(inner[q][o][0], d.getTemperature(1));
      EXPECT_EQ(inner[q][o][1], d.getTemperature(2));
      EXPECT_EQ(1e7, lastBreakpoint(d));
      expectPiecesJoin(d, FSN, 0.01);
      for (double n = 1000; n <= 1e7; n *= 1.25) {
        EXPECT_LE(valueAt(d, FSN, n * 1.25 > 1e7 ? 1e7 : n * 1.25), valueAt(d, FSN, n)) << n;
        if (q == 1) {
          EXPECT_GT(valueAt(p56().at(A201, FSN, 0, o), FSN, n), valueAt(d, FSN, n)) << n;
        }
      }
    }
  }
  const BlockOfData& notched = p56().at(A201, FSN, 1, 0);
  EXPECT_NEAR(373.27, valueAt(notched, FSN, 1000), 0.01);
  EXPECT_NEAR(138.45, valueAt(notched, FSN, 196000), 0.01);
  EXPECT_NEAR(110.2263458, valueAt(notched, FSN, 8e6), 1e-7);
}

// Stress rupture of T7 sand castings at 300 F, 350 F and 400 F, converted
// at load, the curves above 300 F on the source's master curve (C 20,
// 422 K to 478 K); creep strength at four levels (the 0.1% level without
// 350 F), each level above the one below and below the rupture strength;
// isochronous curves at 300 F to 500 F after 1 h to 1,000 h (orientations
// from 1), which pass through the creep strengths at their strains, the
// source's 1,000 h curve at 300 F within 0.5%.
TEST(AlAlloysP56, CreepDataOf201) {
  const Material& m = alloy201();
  constexpr int SR = DefinePropNames::STRESS_RUPTURE, CS = DefinePropNames::CREEP_STRENGTH,
                IC = DefinePropNames::ISOCHRONOUS_CREEP;
  const std::vector<double> kelvin = {F(300), F(350), F(400)};
  EXPECT_EQ("T7 temper, sand casting", str(DataTest::phaseLabel(m, SR, 0)));
  expectRuptureCurvesOnMaster(m, 0, kelvin, "T7 temper, sand castings", {0});
  expectMasterCurve(p56().at(A201, SR, 0, 3), {20, 422, 478, 10, 8.85, 10.99});
  const double firstHours[] = {10, 10, 1};
  for (int o = 0; o < 3; ++o) {
    EXPECT_EQ(firstHours[o], p56().at(A201, SR, 0, o).getTemperature(0)) << o;
    EXPECT_EQ(1000, lastBreakpoint(p56().at(A201, SR, 0, o))) << o;
  }
  EXPECT_NEAR(395.0, valueAt(p56().at(A201, SR, 0, 0), SR, 10), 0.1);
  EXPECT_NEAR(310.0, valueAt(p56().at(A201, SR, 0, 0), SR, 1000), 0.1);
  EXPECT_EQ(11, expectCreepLevelsAt(m, kelvin, ", T7 temper, sand castings"));
  EXPECT_EQ(nullptr, DataTest::dataSet(m, CS, 0, 1));
  const CreepAndRupture temper[] = {{0, 3, 0}};
  EXPECT_EQ(11, expectRuptureAboveCreep(m, temper));
  EXPECT_NEAR(358.54, valueAt(p56().at(A201, CS, 0, 0), CS, 10), 0.01);
  EXPECT_NEAR(282.70, valueAt(p56().at(A201, CS, 0, 0), CS, 1000), 0.01);
  const IsochronousPlan plan{
      {F(300), F(350), F(400), F(450), F(500)}, {0, 1, 2, -1, -1}, {0, 1, 10, 100, 1000}, "T7 temper, sand castings, "};
  int compared = 0;
  EXPECT_EQ(14, expectIsochronousCurves(m, plan, 1e-4, {{0, 4}}, 0.005, 1e-6, &compared));
  EXPECT_EQ(36, compared);
  for (int q = 0; q < 5; ++q) {
    EXPECT_EQ(nullptr, DataTest::dataSet(m, IC, q, 0)) << q;
  }
  const BlockOfData& ic = p56().at(A201, IC, 0, 4);
  const double strains[] = {0.001, 0.002, 0.005, 0.01}, stresses[] = {282.70, 303.38, 308.90, 310.28};
  for (int k = 0; k < 4; ++k) {
    EXPECT_NEAR(stresses[k], valueAt(ic, IC, strains[k]), 0.01) << strains[k];
  }
  EXPECT_EQ("94|39|0|4", str(ic.getDatasetUniqueIdentifierStr()));
}
