// Alloy 7085 of one class: identity, its density without note or source,
// the sixteen hot-compression curves of the die-cast lot by strain rate
// and temperature, and the two axial S-N curves of T7452 plate.
#include <gtest/gtest.h>

#include <string>

#include "catalog/DefinePropNames.h"
#include "catalog/UserLabels.h"
#include "data/AlAlloysP40_Support.h"
#include "data/AlAlloysTestSupport.h"
#include "model/BlockOfData.h"
#include "model/Material.h"
#include "notes/ConstantsForCreepFatigueData.h"
#include "notes/ConstantsForStressStrainData.h"

using namespace AlAlloysTest;

namespace {

constexpr int CSS = DefinePropNames::COMP_TRUE_STRESS_STRAIN;

/// The class's record, loaded on its own at index 1120.
const Grades& p51() {
  static const Grades g(51, 51, 1120, 1);
  return g;
}
const BlockOfData& at(int property, int phase, int orientation = -1) {
  return p51().at(10220, property, phase, orientation);
}

}  // namespace

// One record with its designation; 18 curves and the density, 2.85 g/cm3
// without note or source, as the only single value.
TEST(AlAlloysP51, TheRecord) {
  const Grades& g = p51();
  ASSERT_EQ(g.start() + 1, g.end());
  const Material& m = g.record(0);
  EXPECT_EQ(10220, m.getUniqueID());
  EXPECT_EQ("7085", str(m.getFullName()));
  EXPECT_EQ("A97085", str(m.getMaterialStandard((MaterialStandardsEnums::MaterialStandardsTypes)0)));
  EXPECT_EQ("Al", str(m.getElementFamily()));
  EXPECT_EQ(0u, str(m.getComposition()).find("bal. Al, (7-8) Zn, "));
  const PropertySets rows[] = {{RHO, 1}, {CSS, 16}, {FSN, 2}};
  EXPECT_EQ(19, expectSetsPerProperty(m, rows));
  EXPECT_EQ(19, DataTest::countDataSets(m));
  const BlockOfData& rho = at(RHO, 0);
  EXPECT_TRUE(rho.isSinglePointData());
  EXPECT_EQ("10220|24|0|-1", str(rho.getDatasetUniqueIdentifierStr()));
  EXPECT_EQ(2.85, valueAt(rho, RHO, 293.15));
  EXPECT_EQ("", str(rho.note));
  EXPECT_EQ("", str(rho.getReference()));
}

// Phase by strain rate (the rate again as the extra value), orientation by
// temperature from 250 C to 400 C; one note, source and tested composition
// for all sixteen, each curve from zero strain to 0.9 (0.85 at 1/s and
// 300 C and 400 C), its pieces joined, softer the hotter at each rate.
TEST(AlAlloysP51, HotCompressionOfTheDieCastLot) {
  const Material& m = p51().record(0);
  const char* rates[] = {"0.001", "0.01", "0.1", "1"};
  const BlockOfData& first = at(CSS, 0, 0);
  EXPECT_TRUE(endsWith(str(first.getNote()), str(ConstantsForStressStrainData::VALUE_AT_0_STRAIN_ESTIMATED)));
  EXPECT_NE("", str(first.getComposition()));
  for (int q = 0; q < 4; ++q) {
    EXPECT_EQ(std::string(rates[q]) + "/s, die-cast material", str(DataTest::phaseLabel(m, CSS, q)));
    EXPECT_EQ(4, orientations(m, CSS, q));
    for (int o = 0; o < 4; ++o) {
      SCOPED_TRACE(std::to_string(q) + "|" + std::to_string(o));
      const BlockOfData& d = at(CSS, q, o);
      EXPECT_EQ("tested at $$" + std::to_string(250 + 50 * o) + "C$$", str(DataTest::orientationLabel(m, CSS, q, o)));
      EXPECT_EQ(C(250 + 50 * o), d.getRefTemperatureK());
      EXPECT_EQ(std::stod(rates[q]), extraOf(d));
      EXPECT_EQ(str(first.getNote()), str(d.getNote()));
      EXPECT_EQ(str(first.getReference()), str(d.getReference()));
      EXPECT_EQ(str(first.getComposition()), str(d.getComposition()));
      EXPECT_EQ(0.0, d.getTemperature(0));
      EXPECT_EQ(q == 3 && o % 2 == 1 ? 0.85 : 0.9, lastBreakpoint(d));
      expectPiecesJoin(d, CSS, 0.01);
      if (o > 0) {
        EXPECT_LT(valueAt(d, CSS, 0.05), valueAt(at(CSS, q, o - 1), CSS, 0.05));
      }
    }
  }
  EXPECT_NEAR(168.06, valueAt(first, CSS, 0.099), 0.01);
  EXPECT_EQ(178.653367, valueAt(first, CSS, 0.0));
  EXPECT_NEAR(136.89, valueAt(first, CSS, 0.9), 0.01);
}

// Axial S-N curves at 20 C and R = 0.06 with Kt 1 and 3, the notched one
// the weaker, each near its note's endurance limit at 4E7 cycles; both
// notes hold the plate's tensile values and end with the maximum-stress
// kind, as the labels do.
TEST(AlAlloysP51, AxialFatigueOfT7452Plate) {
  const Material& m = p51().record(0);
  const std::string kind =
      str(ConstantsForCreepFatigueData::getFatigueType(ConstantsForCreepFatigueData::SN_MAXIMUM_STRESS));
  const struct { double kt, first, limit, at4e7; } rows[] = {{1.0, 26000, 260, 262.06}, {3.0, 40000, 150, 149.69}};
  // (the notes name the plate's tensile strength before the endurance limit)
  EXPECT_EQ("T7452 temper, ultra-thick LL(220 mm)LL plate", str(DataTest::phaseLabel(m, FSN, 0)));
  for (int o = 0; o < 2; ++o) {
    SCOPED_TRACE(o);
    const BlockOfData& d = at(FSN, 0, o);
    EXPECT_TRUE(endsWith(str(DataTest::orientationLabel(m, FSN, 0, o)), kind));
    EXPECT_TRUE(endsWith(str(d.getNote()), kind));
    EXPECT_NE(std::string::npos, str(d.getNote()).find(str(UserLabels::UTS_et_al_MPa_at_RT(503.0, 462.0))));
    EXPECT_NE(std::string::npos,
              str(d.getNote()).find("cycles of SS(" + std::to_string((int)rows[o].limit) + " MPa)SS"));
    EXPECT_EQ(0.06, extraOf(d));
    EXPECT_EQ(rows[o].kt, d.KtForFatigue);
    EXPECT_EQ(1e10, d.trueStrainAtOnsetOfNecking_eNStrainRate);
    EXPECT_EQ(C(20), d.getRefTemperatureK());
    EXPECT_EQ(7, (int)d.getEquationType());
    EXPECT_EQ(rows[o].first, d.getTemperature(0));
    EXPECT_EQ(4e7, lastBreakpoint(d));
    EXPECT_NEAR(rows[o].at4e7, valueAt(d, FSN, 4e7), 0.01);
    EXPECT_NE("", str(d.getComposition()));
  }
  EXPECT_NE(str(at(CSS, 0, 0).getComposition()), str(at(FSN, 0, 0).getComposition()));
  EXPECT_GT(valueAt(at(FSN, 0, 0), FSN, 1e6), valueAt(at(FSN, 0, 1), FSN, 1e6));
}
