// 2-Methylpentane (zDefineOrganicsHydrocarbonsP011): the record's identity,
// its saturated-liquid density family, its liquid density isobars of 1 bar
// to 10000 bar with the dL/L, CTE and MTE of each, and its closing
// conductivity, vapour-pressure and refractive-index sets.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/OrganicsHydrocarbonsP011_Support.h"

namespace {

using namespace OrganicsHydrocarbonsTest;
using namespace OrganicsHydrocarbonsTest::Branched;
using Liquids::LIQUID_PHASE;

constexpr long METHYLPENTANE = 17729;
const Fluids& run() { return classRun(11, 40, 1); }
const BlockOfData& isobar(int property, int o) { return run().at(METHYLPENTANE, property, LIQUID_PHASE, o); }

const std::vector<Isobar> ISOBARS = {
    {1, 273, 333.15}, {2, 273, 350},    {5, 273, 390},    {7, 273, 410},     {10, 273, 420},   {20, 273, 470},
    {30, 273, 470},   {40, 273, 470},   {60, 273, 470},   {80, 273, 470},    {100, 273, 470},  {120, 273, 470},
    {140, 273, 470},  {160, 273, 470},  {180, 273, 470},  {200, 273, 470},   {225, 273, 470},  {250, 273, 470},
    {275, 273, 470},  {300, 273, 470},  {350, 273, 360},  {400, 273, 360},   {450, 273, 360},  {500, 273, 360},
    {550, 273, 360},  {600, 273, 360},  {650, 273, 360},  {700, 273, 360},   {750, 273, 360},  {800, 273, 360},
    {850, 273, 360},  {900, 273, 360},  {950, 273, 360},  {1000, 273, 360},  {1100, 273, 360}, {1200, 273, 360},
    {1300, 273, 360}, {1400, 273, 360}, {1500, 273, 360}, {1600, 273, 360},  {1700, 273, 360}, {1800, 273, 360},
    {1900, 273, 360}, {2000, 273, 360}, {2250, 273, 360}, {2500, 273, 360},  {2750, 273, 360}, {3000, 273, 360},
    {3250, 273, 360}, {3500, 273, 360}, {3750, 273, 360}, {4000, 273, 360},  {4500, 273, 360}, {5000, 273, 360},
    {5500, 273, 360}, {6000, 323, 360}, {6500, 323, 360}, {7000, 323, 360},  {7500, 323, 360}, {8000, 323, 360},
    {8500, 323, 360}, {9000, 323, 360}, {9500, 323, 360}, {10000, 323, 360},
};
const int COUNT = (int)ISOBARS.size();

TEST(OrganicsHydrocarbonsP011_Methylpentane, TheRecordAndItsCounts) {
  EXPECT_EQ(run().start() + 1, run().end());
  const Material& m = run().record(0);
  EXPECT_EQ(METHYLPENTANE, m.getUniqueID());
  EXPECT_EQ("CC(C6H14)CC (2-methylpentane)", str(m.getFullName()));
  EXPECT_EQ("107-83-5", str(m.getMaterialStandard((MaterialStandardsEnums::MaterialStandardsTypes)11)));
  EXPECT_EQ("203-523-4", str(m.getMaterialStandard((MaterialStandardsEnums::MaterialStandardsTypes)12)));
  EXPECT_EQ("isohexane", str(m.getOtherNames()));
  EXPECT_EQ("C H", str(m.getElementFamily()));
  EXPECT_EQ(IntermetallicsTest::compositionOf(IntermetallicsTest::Compo::WITH_MW, {{5, 6}, {0, 14}}),
            str(m.getComposition()));
  EXPECT_DOUBLE_EQ(86.18, m.getMolecularWeight());
  EXPECT_EQ("", str(m.getMaterialNote()));
  EXPECT_DOUBLE_EQ(120.0, m.getTmp());
  EXPECT_DOUBLE_EQ(333.4, m.getTbp());
  // Four saturated-liquid sets, 64 isobars of each expansion property and
  // of the density, three closing sets; no single values.
  EXPECT_EQ(263, countSets(m).curves);
  EXPECT_EQ(0, countSets(m).singles);
  for (int p : {P::DENSITY, P::DL_L, P::CTE, P::MTE}) EXPECT_EQ(COUNT + 1, countSets(m, p).curves) << p;
  for (int p : {P::THERMAL_CONDUCTIVITY, P::VAPOR_PRESSURE, P::REFRACTIVE_INDEX_VS_T})
    EXPECT_EQ(1, countSets(m, p).curves) << p;
}

// The dL/L and MTE refer to 293 K, or to 323 K where the isobar starts
// there (from 6000 bar on).
TEST(OrganicsHydrocarbonsP011_Methylpentane, IsobarsAtTheirOrientationsLabelsNotesAndRanges) {
  expectTablesIsobars(run(), METHYLPENTANE, ISOBARS, 293);
  EXPECT_EQ(std::string("17729|0|1|0"), str(isobar(P::DL_L, 0).getDatasetUniqueIdentifierStr()));
  EXPECT_EQ(std::string("17729|8|1|63"), str(isobar(P::MTE, 63).getDatasetUniqueIdentifierStr()));
}

// One bar ends below the boiling point; every isobar thins as it warms and
// the higher pressure is the denser.
TEST(OrganicsHydrocarbonsP011_Methylpentane, DensityRisesWithPressureAndFallsWithTemperature) {
  expectIsobarTrends(run(), METHYLPENTANE, ISOBARS);
  EXPECT_LT(ISOBARS[0].high, run().record(0).getTbp());
}

// Each isobar's expansion follows its density: dL/L within 0.2 % of its
// largest value from (rho(Tref) / rho(T))^(1/3) - 1 and MTE of the mean of
// that, the CTE the derivative of the dL/L text term by term.  (Near 470 K
// the quartic densities of 20 to 300 bar bend more than a quartic dL/L
// follows: there 0.35 %; the 40 bar dL/L of the tables lies 0.21 % from the
// density, its MTE 0.33 %.)
TEST(OrganicsHydrocarbonsP011_Methylpentane, ExpansionFollowsEachIsobarsDensity) {
  for (int o = 0; o < COUNT; ++o) {
    SCOPED_TRACE(ISOBARS[o].bar);
    expectIsobarExpansion(isobar(P::DENSITY, o), isobar(P::DL_L, o), isobar(P::CTE, o), isobar(P::MTE, o),
                          o >= 5 && o <= 19 ? 0.0035 : 0.002);
  }
  // The values the tables' expansion gives: one bar from -0.93 % at 273 K
  // to 2.0 % at 333.15 K, 40 bar 14 % at 470 K, 10000 bar 0.12 % at 360 K.
  EXPECT_NEAR(-9.2658e-3, valueAt(isobar(P::DL_L, 0), P::DL_L, 273), 1e-7);
  EXPECT_NEAR(1.9997e-2, valueAt(isobar(P::DL_L, 0), P::DL_L, 333.15), 1e-6);
  EXPECT_NEAR(4.7425e-4, valueAt(isobar(P::CTE, 0), P::CTE, 293), 1e-8);
  EXPECT_NEAR(4.7425e-4, valueAt(isobar(P::MTE, 0), P::MTE, 293), 1e-8);
  EXPECT_NEAR(0.1404, valueAt(isobar(P::DL_L, 7), P::DL_L, 470), 1e-4);
  EXPECT_NEAR(1.1915e-3, valueAt(isobar(P::DL_L, 63), P::DL_L, 360), 1e-7);
}

// The saturated liquid, 340 K to 470 K, its expansion from 340 K.
TEST(OrganicsHydrocarbonsP011_Methylpentane, SaturatedLiquidFamily) {
  expectSaturatedLiquidFamily(run(), METHYLPENTANE, 0.002);
  const auto set = [](int p) -> const BlockOfData& { return run().at(METHYLPENTANE, p, 2); };
  EXPECT_NEAR(0.1317, valueAt(set(P::DL_L), P::DL_L, 470), 1e-4);
  EXPECT_NEAR(5.535e-4, valueAt(set(P::MTE), P::MTE, 340), 1e-7);
  EXPECT_NEAR(5.397e-4, valueAt(set(P::CTE), P::CTE, 340), 1e-7);
}

// The closing sets: one atmosphere of vapour pressure near the boiling
// point, the refractive index at the sodium D line.
TEST(OrganicsHydrocarbonsP011_Methylpentane, ConductivityVapourPressureAndRefractiveIndex) {
  expectConductivityAndVapourPressure(run(), METHYLPENTANE, 273, 373.16);
  EXPECT_NEAR(759.5, valueAt(run().at(METHYLPENTANE, P::VAPOR_PRESSURE, 2), P::VAPOR_PRESSURE, 333.4), 0.1);
  expectBreakpoints(run().at(METHYLPENTANE, P::VAPOR_PRESSURE, 2), {286, 334});
  expectSodiumLineIndex(run(), METHYLPENTANE, 1.37145);
}

}  // namespace
