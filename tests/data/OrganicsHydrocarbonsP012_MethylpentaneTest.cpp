// 3-Methylpentane (zDefineOrganicsHydrocarbonsP012): the record's identity,
// its saturated-liquid density family, its liquid density isobars of 1 bar
// to 900 bar with the dL/L, CTE and MTE of each, and its closing
// conductivity, vapour-pressure, surface-tension and refractive-index sets.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/OrganicsHydrocarbonsP011_Support.h"

namespace {

using namespace OrganicsHydrocarbonsTest;
using namespace OrganicsHydrocarbonsTest::Branched;
using Liquids::LIQUID_PHASE;

constexpr long METHYLPENTANE = 17730;
const Fluids& run() { return classRun(12, 40, 1); }
const BlockOfData& isobar(int property, int o) { return run().at(METHYLPENTANE, property, LIQUID_PHASE, o); }

const std::vector<Isobar> ISOBARS = {
    {1, 293, 333.15},   {2, 293, 360},      {5, 293, 390},      {7, 293, 410},      {10, 293, 430},
    {15, 293, 450},     {20, 293, 470},     {30, 293, 470},     {40, 293, 470},     {50, 293, 470},
    {60, 293, 470},     {70, 293, 470},     {80, 298, 470},     {90, 298, 470},     {100, 298, 470},
    {120, 298, 470},    {140, 298, 470},    {160, 298, 470},    {180, 298, 470},    {200, 298, 470},
    {220, 298, 360},    {240, 298, 360},    {260, 298, 360},    {280, 298, 360},    {300, 298, 360},
    {350, 298, 313.15}, {400, 298, 313.15}, {450, 298, 313.15}, {500, 298, 313.15}, {550, 298, 313.15},
    {600, 298, 313.15}, {700, 298, 313.15}, {800, 298, 313.15}, {900, 298, 313.15},
};
const int COUNT = (int)ISOBARS.size();

TEST(OrganicsHydrocarbonsP012_Methylpentane, TheRecordAndItsCounts) {
  EXPECT_EQ(run().start() + 1, run().end());
  const Material& m = run().record(0);
  EXPECT_EQ(METHYLPENTANE, m.getUniqueID());
  EXPECT_EQ("CC(C6H14)CC (3-methylpentane)", str(m.getFullName()));
  EXPECT_EQ("96-14-0", str(m.getMaterialStandard((MaterialStandardsEnums::MaterialStandardsTypes)11)));
  EXPECT_EQ("202-481-4", str(m.getMaterialStandard((MaterialStandardsEnums::MaterialStandardsTypes)12)));
  EXPECT_EQ("Diethylmethylmethane", str(m.getOtherNames()));
  EXPECT_EQ("C H", str(m.getElementFamily()));
  EXPECT_EQ(IntermetallicsTest::compositionOf(IntermetallicsTest::Compo::WITH_MW, {{5, 6}, {0, 14}}),
            str(m.getComposition()));
  EXPECT_DOUBLE_EQ(86.18, m.getMolecularWeight());
  EXPECT_EQ("", str(m.getMaterialNote()));
  EXPECT_DOUBLE_EQ(110.0, m.getTmp());
  EXPECT_DOUBLE_EQ(336.5, m.getTbp());
  // Four saturated-liquid sets, 34 isobars of the density and of each
  // expansion property, four closing sets; no single values.
  EXPECT_EQ(144, countSets(m).curves);
  EXPECT_EQ(0, countSets(m).singles);
  for (int p : {P::DENSITY, P::DL_L, P::CTE, P::MTE}) EXPECT_EQ(COUNT + 1, countSets(m, p).curves) << p;
  for (int p : {P::THERMAL_CONDUCTIVITY, P::VAPOR_PRESSURE, P::SURFACE_TENSION, P::REFRACTIVE_INDEX_VS_T})
    EXPECT_EQ(1, countSets(m, p).curves) << p;
}

// The dL/L and MTE of every isobar refer to 298 K, also where the isobar
// starts at 293 K.
TEST(OrganicsHydrocarbonsP012_Methylpentane, IsobarsAtTheirOrientationsLabelsNotesAndRanges) {
  expectTablesIsobars(run(), METHYLPENTANE, ISOBARS, 298);
  for (int o : {0, 11}) EXPECT_DOUBLE_EQ(298, isobar(P::MTE, o).getRefTemperatureK());
  EXPECT_EQ(std::string("17730|24|1|33"), str(isobar(P::DENSITY, 33).getDatasetUniqueIdentifierStr()));
  EXPECT_EQ(std::string("17730|8|1|33"), str(isobar(P::MTE, 33).getDatasetUniqueIdentifierStr()));
}

// One bar ends below the boiling point, nothing above 300 bar reaches
// 320 K; every isobar thins as it warms and the higher pressure is the
// denser.
TEST(OrganicsHydrocarbonsP012_Methylpentane, DensityRisesWithPressureAndFallsWithTemperature) {
  expectIsobarTrends(run(), METHYLPENTANE, ISOBARS);
  EXPECT_LT(ISOBARS[0].high, run().record(0).getTbp());
  for (int o = 25; o < COUNT; ++o) EXPECT_LT(ISOBARS[o].high, 320);
  EXPECT_NEAR(0.66432, valueAt(isobar(P::DENSITY, 0), P::DENSITY, 293), 1e-5);
}

// Each isobar's expansion follows its density within 0.35 % (dL/L) and
// 0.4 % (MTE) of the largest value, the CTE the derivative of the dL/L text.
// The tables' own departures: the 350 bar dL/L is 1.4507e-7 at 298 K, and
// the 90 bar MTE follows its dL/L / (T - 298 K), 3 % of its largest value
// from the density's mean coefficient.
TEST(OrganicsHydrocarbonsP012_Methylpentane, ExpansionFollowsEachIsobarsDensity) {
  for (int o = 0; o < COUNT; ++o) {
    SCOPED_TRACE(ISOBARS[o].bar);
    expectIsobarExpansion(isobar(P::DENSITY, o), isobar(P::DL_L, o), isobar(P::CTE, o), isobar(P::MTE, o), 0.0035,
                          o == 13 ? 0.035 : 0.004, o == 25 ? 1.4507e-7 : 0);
  }
  const BlockOfData& dll = isobar(P::DL_L, 13);
  for (double T : {330.0, 400.0, 470.0})
    EXPECT_NEAR(valueAt(dll, P::DL_L, T) / (T - 298), valueAt(isobar(P::MTE, 13), P::MTE, T),
                0.009 * valueAt(dll, P::DL_L, T) / (T - 298))
        << T;
  // One bar: -0.22 % at 293 K, 1.75 % at 333.15 K.
  EXPECT_NEAR(-2.2065e-3, valueAt(isobar(P::DL_L, 0), P::DL_L, 293), 1e-7);
  EXPECT_NEAR(1.7500e-2, valueAt(isobar(P::DL_L, 0), P::DL_L, 333.15), 1e-6);
  EXPECT_NEAR(4.4285e-4, valueAt(isobar(P::MTE, 0), P::MTE, 293), 1e-8);
  EXPECT_NEAR(4.4835e-4, valueAt(isobar(P::CTE, 0), P::CTE, 298), 1e-8);
}

// The saturated liquid, 338 K to 470 K, its expansion from 338 K.
TEST(OrganicsHydrocarbonsP012_Methylpentane, SaturatedLiquidFamily) {
  expectSaturatedLiquidFamily(run(), METHYLPENTANE, 0.002);
  const auto set = [](int p) -> const BlockOfData& { return run().at(METHYLPENTANE, p, 2); };
  EXPECT_NEAR(0.62161, valueAt(set(P::DENSITY), P::DENSITY, 338), 1e-5);
  EXPECT_NEAR(0.1232, valueAt(set(P::DL_L), P::DL_L, 470), 1e-4);
  EXPECT_NEAR(5.669e-4, valueAt(set(P::MTE), P::MTE, 338), 1e-7);
  EXPECT_NEAR(5.623e-4, valueAt(set(P::CTE), P::CTE, 338), 1e-7);
}

// The closing sets; the surface tension of the liquid (version 990) by the
// maximum bubble pressure.
TEST(OrganicsHydrocarbonsP012_Methylpentane, ConductivityVapourPressureSurfaceTensionAndRefractiveIndex) {
  expectConductivityAndVapourPressure(run(), METHYLPENTANE, 248, 373.16);
  EXPECT_NEAR(1.0579e-3, valueAt(run().at(METHYLPENTANE, P::THERMAL_CONDUCTIVITY, 1), P::THERMAL_CONDUCTIVITY, 300),
              1e-7);
  const BlockOfData& vp = run().at(METHYLPENTANE, P::VAPOR_PRESSURE, 2);
  expectBreakpoints(vp, {288, 337.2});
  EXPECT_NEAR(761.6, valueAt(vp, P::VAPOR_PRESSURE, 336.5), 0.1);
  EXPECT_NEAR(122.2, valueAt(vp, P::VAPOR_PRESSURE, 288), 0.1);
  const BlockOfData& st = run().at(METHYLPENTANE, P::SURFACE_TENSION, LIQUID_PHASE);
  EXPECT_EQ(str(ReferencesThermo::PHYS_CHEM_REF_DATA_SURFACE_TENSION_1972_MAX_BUBBLE_PRESS_METHOD), str(st.getNote()));
  EXPECT_EQ(str(ReferencesThermo::PHYS_CHEM_REF_DATA_SURFACE_TENSION_1972), str(st.getReference()));
  EXPECT_EQ("990", str(st.getAddEditHistoryVersionStr()));
  expectBreakpoints(st, {283, 333.16});
  EXPECT_NEAR(0.0192, valueAt(st, P::SURFACE_TENSION, 283), 1e-4);
  expectSodiumLineIndex(run(), METHYLPENTANE, 1.37652);
}

}  // namespace
