// Alloy 7178 of one class, so far its physical and elastic data and
// strength: identity and data-set counts, the handbook's expansion with its
// coefficient, mean coefficient and density, the elastic constants, and the
// strength of the T6 temper after three holds.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "catalog/DefinePropNames.h"
#include "data/AlAlloysP40_Support.h"
#include "data/AlAlloysTestSupport.h"
#include "model/BlockOfData.h"
#include "model/Material.h"
#include "notes/ConstantsForEstimatedFrom.h"
#include "notes/ConstantsForStressStrainData.h"

using namespace AlAlloysTest;

namespace {

constexpr int UTS = DefinePropNames::ULTIMATE_TENSILE_STRENGTH, YS = DefinePropNames::YIELD_STRENGTH;

/// The class's one record, loaded on its own at index 1132.
const Grades& p53() {
  static const Grades g(53, 53, 1132, 1);
  return g;
}
const Material& alloy7178() { return p53().record(0); }
const BlockOfData& at(int property, int phase, int orientation = -1) {
  return p53().at(89, property, phase, orientation);
}

}  // namespace

// 7178 with its two designations, composition, solidus and liquidus and,
// so far, its eight phase-level curves, six strengths and one tension curve, no single value.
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
                               {UTS, 3}, {YS, 3}, {DefinePropNames::TRUE_STRESS_TRUE_STRAIN, 1}};
  // clang-format on
  EXPECT_EQ(15, expectSetsPerProperty(m, rows));
  EXPECT_EQ(15, DataTest::countDataSets(m));
  DataTest::forEachDataSet(m, [](int, int, int, const BlockOfData& d) { EXPECT_FALSE(d.isSinglePointData()); });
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
  const BlockOfData& d = at(DefinePropNames::TRUE_STRESS_TRUE_STRAIN, 0, 0);
  EXPECT_EQ(293.15, d.getRefTemperatureK());
  EXPECT_EQ(ConstantsForStressStrainData::UNKNOWN_VALUE, extraOf(d));
  EXPECT_EQ(0.06, lastBreakpoint(d));
  EXPECT_NEAR(605.88, valueAt(d, DefinePropNames::TRUE_STRESS_TRUE_STRAIN, 0), 0.01);
  EXPECT_NEAR(655.0 * 1.076, valueAt(d, DefinePropNames::TRUE_STRESS_TRUE_STRAIN, 0.06), 0.01 * 655);
  EXPECT_TRUE(endsWith(str(DataTest::orientationLabel(alloy7178(), DefinePropNames::TRUE_STRESS_TRUE_STRAIN, 0, 0)),
                       ", extruded bar"));
  EXPECT_NE(std::string::npos, str(d.getReference()).find(", p486, Figure WA.322"));
}
