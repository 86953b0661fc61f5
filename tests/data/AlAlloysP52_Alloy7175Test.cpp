// Alloy 7175 of one class after its separator: identity and data-set
// counts, the handbook's expansion and elastic constants, strengths of die
// forgings after three holds and of two tempers of extrusions, the S-N
// curves of three tempers and product forms, and stress rupture and creep
// strength of die forgings with their master curves.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "catalog/DefinePropNames.h"
#include "data/AlAlloysP40_Support.h"
#include "data/AlAlloysTestSupport.h"
#include "model/BlockOfData.h"
#include "model/Material.h"
#include "notes/ConstantsForCreepFatigueData.h"
#include "notes/ConstantsForEstimatedFrom.h"

using namespace AlAlloysTest;

namespace {

constexpr int UTS = DefinePropNames::ULTIMATE_TENSILE_STRENGTH, YS = DefinePropNames::YIELD_STRENGTH,
              CYS = DefinePropNames::COMP_YIELD_STRENGTH, EL = DefinePropNames::PERCENT_ELONGATION,
              SR = DefinePropNames::STRESS_RUPTURE, CS = DefinePropNames::CREEP_STRENGTH;

/// The class's two records, loaded on their own at index 1130.
const Grades& p52() {
  static const Grades g(52, 52, 1130, 2);
  return g;
}
const Material& alloy7175() { return p52().record(1); }
const BlockOfData& at(int property, int phase, int orientation = -1) {
  return p52().at(88, property, phase, orientation);
}

}  // namespace

// A separator, then 7175 with its designations, solidus and liquidus and 56
// curves, no single value.
TEST(AlAlloysP52, TheRecords) {
  const Grades& g = p52();
  ASSERT_EQ(g.start() + 2, g.end());
  expectSeparator(g.record(0));
  const Material& m = alloy7175();
  EXPECT_EQ(88, m.getUniqueID());
  EXPECT_EQ("7175", str(m.getFullName()));
  const struct {
    int type;
    const char* text;
  } standards[] = {{0, "A97175"}, {7, "22771 / 4149 / 4179 / 4344"}, {4, "B316"}, {2, "AlZn5.5MgCu"}};
  for (const auto& s : standards) {
    EXPECT_EQ(s.text, str(m.getMaterialStandard((MaterialStandardsEnums::MaterialStandardsTypes)s.type)));
  }
  EXPECT_EQ("QQ-A-430", str(m.getOtherNames()));
  EXPECT_EQ("Al", str(m.getElementFamily()));
  EXPECT_EQ(0u, str(m.getComposition()).find("bal. Al, (5.1-6.1) Zn, "));
  EXPECT_EQ(753.15, m.getTsol());
  EXPECT_EQ(913.15, m.getTliq());
  // clang-format off
  const PropertySets rows[] = {{DLL, 1}, {CTE, 1}, {RHO, 1}, {MTE, 1}, {E, 1}, {G, 1}, {NU, 1}, {B, 1},
                               {UTS, 7}, {YS, 7},  {CYS, 4}, {EL, 4},  {FSN, 18}, {SR, 4}, {CS, 4}};
  // clang-format on
  EXPECT_EQ(56, expectSetsPerProperty(m, rows));
  EXPECT_EQ(56, DataTest::countDataSets(m));
  DataTest::forEachDataSet(m, [](int, int, int, const BlockOfData& d) { EXPECT_FALSE(d.isSinglePointData()); });
}

// The handbook's expansion from 223 K to 300 C, zero at 293 K, its
// coefficient and mean coefficient from it; the elastic modulus text with
// its room-temperature source, the other constants citing the temperature
// dependence.
TEST(AlAlloysP52, ExpansionAndElasticConstants) {
  const BlockOfData& dll = at(DLL, 0);
  EXPECT_EQ("88|0|0|-1", str(dll.getDatasetUniqueIdentifierStr()));
  EXPECT_LT(std::fabs(valueAt(dll, DLL, 293)), 1e-12);
  EXPECT_NEAR(-0.00154, valueAt(dll, DLL, 223), 2e-5);
  EXPECT_NEAR(0.00714, valueAt(dll, DLL, 573.16), 2e-5);
  EXPECT_EQ(str(ConstantsForEstimatedFrom::CALCULATED_FROM_MTE()), str(dll.getNote()));
  EXPECT_EQ(str(dll.getNote()), str(at(CTE, 0).getNote()));
  EXPECT_EQ("", str(at(MTE, 0).getNote()));
  EXPECT_EQ(293, at(MTE, 0).getRefTemperatureK());
  EXPECT_EQ(str(ConstantsForEstimatedFrom::CALCULATED_FROM_RT_DENSITY_AND_DL_L), str(at(RHO, 0).getNote()));
  EXPECT_NEAR(2.800, valueAt(at(RHO, 0), RHO, 293), 0.001);
  const double h = 1e-3;
  for (double t : {250.0, 400.0, 550.0}) {
    const double slope = (valueAt(dll, DLL, t + h) - valueAt(dll, DLL, t - h)) / (2 * h);
    EXPECT_NEAR(slope, valueAt(at(CTE, 0), CTE, t), 1e-10) << t;
    EXPECT_NEAR(valueAt(dll, DLL, t) / (t - 293), valueAt(at(MTE, 0), MTE, t), 1e-10) << t;
  }
  EXPECT_EQ(79.92338, valueAt(at(E, 0), E, 0));
  EXPECT_NEAR(72.15, valueAt(at(E, 0), E, 293), 0.01);
  EXPECT_EQ(0u, str(at(E, 0).getReference()).find("room temperature value from "));
  for (int p : {G, NU, B}) {
    EXPECT_EQ(0u, str(at(p, 0).getReference()).find("temperature dependence from ")) << p;
    EXPECT_EQ(773.16, lastBreakpoint(at(p, 0))) << p;
  }
  EXPECT_EQ(str(at(E, 0).getNote()), str(at(G, 0).getNote()));
  EXPECT_EQ("errors may be large", str(at(B, 0).getNote()));
}

// The die forgings' holds as orientations (0 10 h, 1 1,000 h, 2 10,000 h):
// the tensile curves start at 20 K and meet at 373 K and 423 K, the 10 h
// yield has its inner breakpoint at 310 K and its sisters one at 373 K;
// longer holds weaken above 330 K, none below, and each yield lies below
// the tensile strength of its hold.
TEST(AlAlloysP52, StrengthOfDieForgingsAfterHolds) {
  const Material& m = alloy7175();
  const char* holds[] = {"10 h hold", "1000 h hold", "10,000 h hold"};
  EXPECT_EQ("T74 & T736 tempers", str(DataTest::phaseLabel(m, UTS, 2)));
  const BlockOfData& u1000 = at(UTS, 2, 1);
  EXPECT_EQ(20, u1000.getTemperature(0));
  EXPECT_NEAR(876.95, valueAt(u1000, UTS, 20), 0.01);
  EXPECT_NEAR(504.99, valueAt(u1000, UTS, 373), 0.01);
  EXPECT_NEAR(309.99, valueAt(u1000, UTS, 423), 0.01);
  EXPECT_EQ(310, at(YS, 2, 0).getTemperature(1));
  for (int o = 0; o < 3; ++o) {
    SCOPED_TRACE(o);
    EXPECT_EQ(holds[o], str(DataTest::orientationLabel(m, UTS, 2, o)));
    EXPECT_EQ(holds[o], str(DataTest::orientationLabel(m, YS, 2, o)));
    expectPiecesJoin(at(UTS, 2, o), UTS, 1e-3);
    expectPiecesJoin(at(YS, 2, o), YS, 1e-3);
    if (o > 0) {
      EXPECT_EQ(373, at(YS, 2, o).getTemperature(1));
      EXPECT_EQ(2, at(YS, 2, o).getNumOfEqu());
      EXPECT_NEAR(valueAt(at(UTS, 2, 0), UTS, 293), valueAt(at(UTS, 2, o), UTS, 293), 0.005 * 558);
      EXPECT_NEAR(valueAt(at(YS, 2, 0), YS, 293), valueAt(at(YS, 2, o), YS, 293), 0.005 * 510);
      for (double t : {423.0, 473.0}) {
        EXPECT_LT(valueAt(at(UTS, 2, o), UTS, t), valueAt(at(UTS, 2, o - 1), UTS, t)) << t;
        EXPECT_LT(valueAt(at(YS, 2, o), YS, t), valueAt(at(YS, 2, o - 1), YS, t)) << t;
      }
    }
    for (double t = 20; t <= 503; t += 10) {
      EXPECT_LT(valueAt(at(YS, 2, o), YS, t), valueAt(at(UTS, 2, o), UTS, t)) << t;
    }
  }
  EXPECT_TRUE(endsWith(str(at(YS, 2, 2).getNote()), ", 0.2% offset"));
}

// Extrusions of the T73511 and T76511 tempers (phases 0 and 1),
// longitudinal and transverse, 293 K to 450 K, with the tensile tests'
// strain rates; yield below tensile strength, the T76511 temper the
// stronger (the less ductile), transverse the weaker, elongation rising
// with temperature.
TEST(AlAlloysP52, ExtrusionsOfTwoTempers) {
  const Material& m = alloy7175();
  EXPECT_NEAR(531.65, valueAt(at(UTS, 0, 0), UTS, 293), 0.01);
  const struct {
    int property;
    double rate;
  } rows[] = {{UTS, 0.000833}, {YS, 4.17e-05}, {CYS, 4.17e-05}, {EL, 0.000833}};
  for (const auto& r : rows) {
    for (int q = 0; q < 2; ++q) {
      EXPECT_EQ(q == 0 ? "T73511 temper" : "T76511 temper", str(DataTest::phaseLabel(m, r.property, q)));
      for (int o = 0; o < 2; ++o) {
        SCOPED_TRACE(std::to_string(r.property) + "|" + std::to_string(q) + "|" + std::to_string(o));
        const BlockOfData& d = at(r.property, q, o);
        EXPECT_EQ(o == 0 ? "0.5 h hold, longitudinal" : "0.5 h hold, transverse",
                  str(DataTest::orientationLabel(m, r.property, q, o)));
        EXPECT_EQ(r.rate, extraOf(d));
        EXPECT_EQ(str(at(UTS, q, o).getNote()), str(d.getNote()));
        EXPECT_EQ(293, d.getTemperature(0));
        EXPECT_EQ(450, lastBreakpoint(d));
        if (r.property == EL) {
          EXPECT_GT(valueAt(d, EL, 450), valueAt(d, EL, 293));
        } else {
          EXPECT_LT(valueAt(d, r.property, 450), valueAt(d, r.property, 293));
        }
        if (r.property == YS) {
          EXPECT_LT(valueAt(d, YS, 370), valueAt(at(UTS, q, o), UTS, 370));
        }
      }
      EXPECT_LT(valueAt(at(r.property, q, 1), r.property, 293), valueAt(at(r.property, q, 0), r.property, 293));
    }
    if (r.property != EL) {
      EXPECT_GT(valueAt(at(r.property, 1, 0), r.property, 293), valueAt(at(r.property, 0, 0), r.property, 293));
    }
  }
}

// Eighteen S-N curves at R = 0.1, type 7, smooth phases with Kt 1.0 and
// notched with 3.0, tested at 20 C, 250 F and 350 F; the labels and notes
// end with the maximum-stress kind, the hotter the weaker.
TEST(AlAlloysP52, AxialFatigue) {
  const Material& m = alloy7175();
  const std::string kind =
      str(ConstantsForCreepFatigueData::getFatigueType(ConstantsForCreepFatigueData::SN_MAXIMUM_STRESS));
  const double temps[] = {C(20), F(250), F(350)};
  EXPECT_NEAR(482.77, valueAt(at(FSN, 0, 0), FSN, 1000), 0.01);
  EXPECT_NEAR(363.46, valueAt(at(FSN, 0, 0), FSN, 51600), 0.01);
  EXPECT_NEAR(296.00, valueAt(at(FSN, 0, 0), FSN, 1e7), 0.01);
  EXPECT_NEAR(109.29, valueAt(at(FSN, 1, 0), FSN, 1e7), 0.01);
  for (int q = 0; q < 6; ++q) {
    EXPECT_EQ(3, orientations(m, FSN, q));
    for (int o = 0; o < 3; ++o) {
      SCOPED_TRACE(std::to_string(q) + "|" + std::to_string(o));
      const BlockOfData& d = at(FSN, q, o);
      EXPECT_EQ(7, (int)d.getEquationType());
      EXPECT_EQ(0.1, extraOf(d));
      EXPECT_EQ(q % 2 == 0 ? 1.0 : 3.0, d.KtForFatigue);
      EXPECT_EQ(1e10, d.trueStrainAtOnsetOfNecking_eNStrainRate);
      EXPECT_EQ(temps[o], d.getRefTemperatureK());
      EXPECT_EQ(1000, d.getTemperature(0));
      EXPECT_EQ(1e7, lastBreakpoint(d));
      EXPECT_TRUE(endsWith(str(DataTest::orientationLabel(m, FSN, q, o)), kind));
      EXPECT_EQ(q % 2 == 1, str(DataTest::orientationLabel(m, FSN, q, o)).find("Kt = 3.0, ") != std::string::npos);
      EXPECT_TRUE(endsWith(str(d.getNote()), kind));
      EXPECT_EQ(str(at(FSN, q - q % 2, 0).getNote()), str(d.getNote()));
      expectPiecesJoin(d, FSN, 1e-3);
      if (o > 0) {
        EXPECT_LT(valueAt(d, FSN, 1e5), valueAt(at(FSN, q, o - 1), FSN, 1e5));
      }
      if (q % 2 == 1) {
        EXPECT_LT(valueAt(d, FSN, 1e5), valueAt(at(FSN, q - 1, o), FSN, 1e5));
      }
    }
  }
  EXPECT_EQ(str(at(FSN, 0, 1).getReference()), str(at(FSN, 3, 2).getReference()));
  EXPECT_NE(str(at(FSN, 0, 1).getReference()), str(at(FSN, 4, 0).getReference()));
}

// Stress rupture and creep strength at 0.2% plastic strain of die forgings
// at 250 F, 350 F and 500 F from 10 h to 1,000 h and their master curves
// (C 20 and 21, 394 K to 534 K); the curves at 350 F and 500 F follow
// their master curve, and creep strength stays below rupture.
TEST(AlAlloysP52, RuptureAndCreepOfDieForgings) {
  const Material& m = alloy7175();
  const double temps[] = {F(250), F(350), F(500)};
  EXPECT_NEAR(397.18, valueAt(at(SR, 0, 0), SR, 10), 0.01);
  EXPECT_NEAR(309.74, valueAt(at(SR, 0, 0), SR, 1000), 0.01);
  const BlockOfData& srMaster = at(SR, 0, 3);
  const BlockOfData& csMaster = at(CS, 0, 3);
  EXPECT_NEAR(415.43, valueAt(srMaster, SR, 8.28), 0.01);
  EXPECT_NEAR(34.19, valueAt(srMaster, SR, 12.25), 0.01);
  const struct {
    const BlockOfData* master;
    double c, spread;
  } masters[] = {{&srMaster, 20, 10}, {&csMaster, 21, 15}};
  for (const auto& r : masters) {
    EXPECT_EQ(6, (int)r.master->getEquationType());
    EXPECT_EQ(r.c, r.master->getLMP_Constant());
    EXPECT_EQ(394, r.master->getLMP_MinT());
    EXPECT_EQ(534, r.master->getLMP_MaxT());
    EXPECT_EQ(r.spread, r.master->getLMP_info().percentSpread);
  }
  EXPECT_EQ(0.2, extraOf(csMaster));
  EXPECT_EQ(str(ConstantsForCreepFatigueData::MASTER_CURVE_TITLE), str(DataTest::orientationLabel(m, SR, 0, 3)));
  for (int o = 0; o < 3; ++o) {
    SCOPED_TRACE(o);
    const BlockOfData& sr = at(SR, 0, o);
    const BlockOfData& cs = at(CS, 0, o);
    EXPECT_EQ(temps[o], sr.getRefTemperatureK());
    EXPECT_EQ(temps[o], cs.getRefTemperatureK());
    EXPECT_EQ(3, (int)sr.getEquationType());
    EXPECT_EQ(0.2, extraOf(cs));
    for (double t : {10.0, 100.0, 1000.0}) {
      EXPECT_LT(valueAt(cs, CS, t), valueAt(sr, SR, t)) << t;
      if (o > 0) {
        const double p = temps[o] * (20 + std::log10(t)) / 1000, pc = temps[o] * (21 + std::log10(t)) / 1000;
        EXPECT_NEAR(valueAt(srMaster, SR, p), valueAt(sr, SR, t), 1e-6 * valueAt(sr, SR, t)) << t;
        EXPECT_NEAR(valueAt(csMaster, CS, pc), valueAt(cs, CS, t), 1e-6 * valueAt(cs, CS, t)) << t;
      }
    }
  }
  EXPECT_TRUE(endsWith(str(DataTest::phaseLabel(m, CS, 0)), ", T736 temper, die forgings"));
  EXPECT_EQ(0u, str(at(CS, 0, 0).getNote()).find(str(ConstantsForCreepFatigueData::PLASTIC_STRAIN_CREEP_NOTE)));
}
