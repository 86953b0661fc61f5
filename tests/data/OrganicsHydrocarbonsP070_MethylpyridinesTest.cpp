// The methylpyridines (zDefineOrganicsHydrocarbonsP070, after the
// separator): the three methylpyridines, their identity, the twelve sets of
// the ring compounds and the relations between them.
#include <gtest/gtest.h>

#include "data/OrganicsHydrocarbonsP066_Support.h"

namespace {

using namespace OrganicsHydrocarbonsTest;
using namespace OrganicsHydrocarbonsTest::p066;

const Fluids& run() { return run70(); }

// The molar mass of C6H7N, g/mol: 6 x 12.011 + 7 x 1.0079 + 14.0067.
constexpr double MOLAR_MASS = 93.128;

// The solid without a transition, the ideal gas at phase 2 and the surface
// tension by the maximum bubble pressure method.
RingCompound picoline2() {
  return {"", 206.5, 590, 365, 621, {10, 60, 206.5}, 370, 2, {293, 358.16},
          str(ReferencesThermo::PHYS_CHEM_REF_DATA_1972_MAX_BUBBLE_PRESS_METHOD)};
}

RingCompound picoline3() {
  return {"", 255, 610, 420, 645, {10, 60, 255}, 390, 2, {293, 358.16},
          str(ReferencesThermo::PHYS_CHEM_REF_DATA_1972_MAX_BUBBLE_PRESS_METHOD)};
}

// The solid's four segments with the phase change at 255 K.
RingCompound picoline4() {
  return {" near $$255K$$", 276.8, 620, 420, 645.7, {10, 60, 240, 255, 276.8}, 400, 2, {293, 358.16},
          str(ReferencesThermo::PHYS_CHEM_REF_DATA_1972_MAX_BUBBLE_PRESS_METHOD)};
}

double at(int property, int phase, double T, int o = -1) {
  const BlockOfData& d = o < 0 ? run().at(METHYLPYRIDINE_2, property, phase)
                               : run().at(METHYLPYRIDINE_2, property, phase, o);
  return valueAt(d, property, T);
}

TEST(OrganicsHydrocarbonsP070_Methylpyridines, TheRecord) {
  const Material& m = run().record(2);
  EXPECT_EQ(METHYLPYRIDINE_2, m.getUniqueID());
  EXPECT_EQ("CC(C6H7N)CC (2-methylpyridine)", str(m.getFullName()));
  EXPECT_EQ("109-06-8", str(m.getMaterialStandard((MaterialStandardsEnums::MaterialStandardsTypes)11)));
  EXPECT_EQ("203-643-7", str(m.getMaterialStandard((MaterialStandardsEnums::MaterialStandardsTypes)12)));
  EXPECT_EQ("2-picoline", str(m.getOtherNames()));
  EXPECT_EQ("C H N", str(m.getElementFamily()));
  EXPECT_EQ(IntermetallicsTest::compositionOf(IntermetallicsTest::Compo::WITH_MW, {{5, 6}, {0, 7}, {6, 1}}),
            str(m.getComposition()));
  EXPECT_EQ(str(UserLabels::getOrganicLiquidCriticalValuesLabel(621, 4.6)), str(m.getMaterialNote()));
  EXPECT_DOUBLE_EQ(206.5, m.getTmp());
  EXPECT_DOUBLE_EQ(402.5, m.getTbp());

  const Material& m3 = run().record(3);
  EXPECT_EQ(METHYLPYRIDINE_3, m3.getUniqueID());
  EXPECT_EQ("CC(C6H7N)CC (3-methylpyridine)", str(m3.getFullName()));
  EXPECT_EQ("108-99-6", str(m3.getMaterialStandard((MaterialStandardsEnums::MaterialStandardsTypes)11)));
  EXPECT_EQ("203-636-9", str(m3.getMaterialStandard((MaterialStandardsEnums::MaterialStandardsTypes)12)));
  EXPECT_EQ("3-picoline", str(m3.getOtherNames()));
  EXPECT_EQ("C H N", str(m3.getElementFamily()));
  EXPECT_EQ(str(m.getComposition()), str(m3.getComposition()));
  EXPECT_EQ(str(UserLabels::getOrganicLiquidCriticalValuesLabel(645, 4.65)), str(m3.getMaterialNote()));
  EXPECT_DOUBLE_EQ(255, m3.getTmp());
  EXPECT_DOUBLE_EQ(417.3, m3.getTbp());

  const Material& m4 = run().record(4);
  EXPECT_EQ(METHYLPYRIDINE_4, m4.getUniqueID());
  EXPECT_EQ("CC(C6H7N)CC (4-methylpyridine)", str(m4.getFullName()));
  EXPECT_EQ("108-89-4", str(m4.getMaterialStandard((MaterialStandardsEnums::MaterialStandardsTypes)11)));
  EXPECT_EQ("203-626-4", str(m4.getMaterialStandard((MaterialStandardsEnums::MaterialStandardsTypes)12)));
  EXPECT_EQ("4-picoline", str(m4.getOtherNames()));
  EXPECT_EQ("C H N", str(m4.getElementFamily()));
  EXPECT_EQ(str(m.getComposition()), str(m4.getComposition()));
  EXPECT_EQ(str(UserLabels::getOrganicLiquidCriticalValuesLabel(646, 4.7)), str(m4.getMaterialNote()));
  EXPECT_DOUBLE_EQ(276.8, m4.getTmp());
  EXPECT_DOUBLE_EQ(418.5, m4.getTbp());
}

TEST(OrganicsHydrocarbonsP070_Methylpyridines, TheSets) {
  expectRingSets(run(), METHYLPYRIDINE_2, ringSets(picoline2()));
  expectRingSets(run(), METHYLPYRIDINE_3, ringSets(picoline3()));
  expectRingSets(run(), METHYLPYRIDINE_4, ringSets(picoline4()));
  EXPECT_EQ("17905|24|2|-1", str(run().at(METHYLPYRIDINE_2, P::DENSITY, 2).getDatasetUniqueIdentifierStr()));
  EXPECT_EQ("17905|17|2|0", str(run().at(METHYLPYRIDINE_2, P::HEAT_CAPACITY, 2, 0).getDatasetUniqueIdentifierStr()));
}

// The ring compounds' relations (the MTE within 0.9 %, 2.5 % and 1e-5 of
// the dL/L; 4-methylpyridine's solid specific heat within 7e-6 of its heat
// capacity over the molar mass, the quoted quartic of 240 K to 255 K
// cancelling to 34.6 from terms of 1e5); the solids' segments meeting at 60 K (and 4-methylpyridine's
// at 240 K) within two parts per million.
TEST(OrganicsHydrocarbonsP070_Methylpyridines, TheSetsHoldTheirRelations) {
  expectRingRelations(run(), METHYLPYRIDINE_2, picoline2(), MOLAR_MASS, 0.009);
  expectRingRelations(run(), METHYLPYRIDINE_3, picoline3(), MOLAR_MASS, 0.025);
  expectRingRelations(run(), METHYLPYRIDINE_4, picoline4(), MOLAR_MASS, 1e-5, 7e-6);
  const struct {
    long uid;
    double T;
  } JOINS[] = {{METHYLPYRIDINE_2, 60}, {METHYLPYRIDINE_3, 60}, {METHYLPYRIDINE_4, 60}, {METHYLPYRIDINE_4, 240}};
  for (const auto& j : JOINS) {
    const BlockOfData& d = run().at(j.uid, P::HEAT_CAPACITY, 0);
    const double below = valueAt(d, P::HEAT_CAPACITY, j.T - 1e-7), above = valueAt(d, P::HEAT_CAPACITY, j.T + 1e-7);
    EXPECT_NEAR(below, above, 2e-6 * below) << j.uid << " at " << j.T;
  }
}

// Worked values: 0.9444 g/cm^3 at 293.15 K, 758.6 mm Hg at the 402.5 K
// boiling point, the dL/L zero at 293 K and the surface tension 0.03362 N/m
// there.
TEST(OrganicsHydrocarbonsP070_Methylpyridines, WorkedValues) {
  EXPECT_NEAR(0.9444, at(P::DENSITY, 2, 293.15), 5e-5);
  EXPECT_NEAR(758.6, at(P::VAPOR_PRESSURE, 1, 402.5), 0.05);
  EXPECT_NEAR(0, at(P::DL_L, 2, 293), 1e-13);
  EXPECT_NEAR(0.03362, at(P::SURFACE_TENSION, 1, 293), 5e-6);
}

// 4-Methylpyridine's solid: 34.57 cal/(mol-K) just below 255 K and 27.60
// just above, a drop of about a fifth at the phase change its note names.
TEST(OrganicsHydrocarbonsP070_Methylpyridines, FourMethylpyridinesSolidDropsAt255K) {
  const BlockOfData& d = run().at(METHYLPYRIDINE_4, P::HEAT_CAPACITY, 0);
  EXPECT_NEAR(34.57, valueAt(d, P::HEAT_CAPACITY, 254.99), 5e-3);
  EXPECT_NEAR(27.60, valueAt(d, P::HEAT_CAPACITY, 255.01), 5e-3);
}

}  // namespace
