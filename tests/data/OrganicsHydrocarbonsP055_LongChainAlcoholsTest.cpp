// The C18 to C24 alcohols (zDefineOrganicsHydrocarbonsP055): the entries
// in append order from the separator that opens the C18 group, each
// alcohol's identity and counts; 1-octadecanol's expansion from 333 K,
// specific heat and vapour pressure; the index at 3-ethyl-3-hexadecanol's
// lines and the single test temperatures of the others.
#include <gtest/gtest.h>

#include <string>

#include "data/OrganicsHydrocarbonsP053_Support.h"

namespace {

using namespace OrganicsHydrocarbonsTest;
using namespace OrganicsHydrocarbonsTest::p053;

/// The class loaded alone at index 40.
const Fluids& run() { return classRun(55, 40, 36); }

constexpr double C = 273.15;
constexpr long OCTADECANOL = 17884, ETHYLHEXADECANOL = 18739;
const Row SEPARATOR = {-1, "", "", "", "", 0, 0, 0, 0, 0};
const Row ENTRIES[] = {
    SEPARATOR,
    {17884, "CC(C18H38O)CC (1-octadecanol)", "112-92-5", "204-017-6", "Stearyl alcohol Octadecan-1-ol", 18, 333,
     336 + C, 8, 0},
    {18734, "CC(C18H38O)CC (2-methyl-2-heptadecanol)", "35177-29-8", "", "2-Methylheptadecan-1-ol", 18, 39 + C, 0, 1,
     0},
    {18739, "CC(C18H38O)CC (3-ethyl-3-hexadecanol)", "", "", "", 18, 22 + C, 0, 10, 1},
    SEPARATOR,
    {18735, "CC(C20H42O)CC (2-methyl-2-nonadecanol)", "76695-48-2", "", "", 20, 0, 0, 1, 0},
    {18736, "CC(C20H42O)CC (3-ethyl-3-octadecanol)", "", "", "3-ethyloctadecan-3-ol", 20, 0, 0, 1, 0},
    {18737, "CC(C22H46O)CC (3-ethyl-3-eicosanol)", "95287-47-1", "653-942-5", "3-ethylicosan-3-ol 3-Aethyleikosanol-3",
     22, 42 + C, 0, 1, 0},
    {18738, "CC(C24H50O)CC (4-n-propyl-4-heneicosanol)", "35185-54-7", "", "4-Propylhenicosan-4-ol", 24, 36.2 + C, 0,
     1, 0},
};

TEST(OrganicsHydrocarbonsP055_LongChainAlcohols, TheEntriesInAppendOrder) {
  EXPECT_EQ(24, expectEntries(run(), ENTRIES));
  EXPECT_NEAR(270.5, run().record(1).getMolecularWeight(), 0.005);
}

// 1-Octadecanol: the quoted expansion of the melt from 333 K, its dL/L the
// density's within 3e-5 and the CTE its slope; the MTE is the source's
// full text, 30 % to 36 % above dL/L / (T - 333 K) and above even the CTE,
// odd as that is for a mean coefficient.  The specific heat is the heat
// capacity / 270.5 g/mol on zones meeting at 480 K; some 20.8 mm Hg at the
// vapour pressure's upper end.
TEST(OrganicsHydrocarbonsP055_LongChainAlcohols, Octadecanol) {
  const BlockOfData& rho = run().at(OCTADECANOL, P::DENSITY, LIQUID_PHASE);
  const BlockOfData& dll = run().at(OCTADECANOL, P::DL_L, LIQUID_PHASE);
  EXPECT_DOUBLE_EQ(333, dll.getRefTemperatureK());
  EXPECT_DOUBLE_EQ(333, run().at(OCTADECANOL, P::MTE, LIQUID_PHASE).getRefTemperatureK());
  EXPECT_NEAR(0, valueAt(dll, P::DL_L, 333), 1e-9);
  for (double T : {343.0, 423.0, 573.15}) {
    SCOPED_TRACE(T);
    const double d = valueAt(dll, P::DL_L, T);
    EXPECT_NEAR(dLLFromDensity(rho, 333, T), d, 3e-5);
    EXPECT_NEAR((valueAt(dll, P::DL_L, T + 0.01) - valueAt(dll, P::DL_L, T - 0.01)) / 0.02,
                valueAt(run().at(OCTADECANOL, P::CTE, LIQUID_PHASE), P::CTE, T), 1e-8);
    const double mean = valueAt(run().at(OCTADECANOL, P::MTE, LIQUID_PHASE), P::MTE, T);
    EXPECT_GT(mean, 1.29 * d / (T - 333));
    EXPECT_LT(mean, 1.37 * d / (T - 333));
    EXPECT_GT(mean, valueAt(run().at(OCTADECANOL, P::CTE, LIQUID_PHASE), P::CTE, T));
  }
  const BlockOfData& hc = run().at(OCTADECANOL, P::HEAT_CAPACITY, LIQUID_PHASE);
  Alcohols::expectSpecificHeatOf(hc, run().at(OCTADECANOL, P::SPECIFIC_HEAT, LIQUID_PHASE), 270.5, 1e-6);
  expectBreakpoints(hc, {360, 480, 620});
  EXPECT_NEAR(valueAt(hc, P::HEAT_CAPACITY, 480), valueAt(hc, P::HEAT_CAPACITY, 480.002), 1e-3);
  EXPECT_NEAR(20.8, valueAt(run().at(OCTADECANOL, P::VAPOR_PRESSURE, LIQUID_PHASE), P::VAPOR_PRESSURE, 493.15), 0.1);
  EXPECT_EQ(str(ConstantsForEstimatedFrom::CALCULATED_FROM_DENSITY),
            str(run().at(OCTADECANOL, P::MTE, LIQUID_PHASE).getNote()));
}

// 3-Ethyl-3-hexadecanol's eight straight lines between its 20 C and 80 C
// indices (1.4537 and 1.4538 at the sodium line and 20 C); the single test
// temperatures of the C18 to C24 alcohols with their kelvin values.
TEST(OrganicsHydrocarbonsP055_LongChainAlcohols, RefractiveIndex) {
  const BlockOfData& w20 = run().at(ETHYLHEXADECANOL, P::REFRACTIVE_INDEX_VS_WL, IN_AIR, 0);
  const BlockOfData& w80 = run().at(ETHYLHEXADECANOL, P::REFRACTIVE_INDEX_VS_WL, IN_AIR, 1);
  for (int o = 0; o < 8; ++o) {
    const BlockOfData& d = run().at(ETHYLHEXADECANOL, P::REFRACTIVE_INDEX_VS_T, IN_AIR, o);
    const double wl = d.getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz();
    EXPECT_EQ(str(ConstantsForRefractiveIndexData::getRIwavelengthLabelNote(wl)),
              run().orientationLabel(ETHYLHEXADECANOL, P::REFRACTIVE_INDEX_VS_T, IN_AIR, o));
    expectBreakpoints(d, {293, 353.15});
    EXPECT_NEAR(valueAt(w20, P::REFRACTIVE_INDEX_VS_WL, wl), valueAt(d, P::REFRACTIVE_INDEX_VS_T, 293.15), 1.5e-4) << o;
    EXPECT_NEAR(valueAt(w80, P::REFRACTIVE_INDEX_VS_WL, wl), valueAt(d, P::REFRACTIVE_INDEX_VS_T, 353.15), 1.5e-4) << o;
  }
  const BlockOfData& sodium = run().at(ETHYLHEXADECANOL, P::REFRACTIVE_INDEX_VS_T, IN_AIR, 2);
  EXPECT_NEAR(1.4537, valueAt(sodium, P::REFRACTIVE_INDEX_VS_T, 293.15), 5e-5);
  EXPECT_NEAR(1.4538, valueAt(w20, P::REFRACTIVE_INDEX_VS_WL, 589.26), 5e-5);
  const struct {
    long uid;
    const char* label;
    double refT;
  } tests[] = {{18734, "tested at $$80C$$", 353.15},   {18735, "tested at $$79.8C$$", 352.95},
               {18736, "tested at $$80.1C$$", 353.25}, {18737, "tested at $$80.05C$$", 353.2},
               {18738, "tested at $$36.8C$$", 309.95}};
  for (const auto& t : tests) {
    EXPECT_EQ(t.label, run().orientationLabel(t.uid, P::REFRACTIVE_INDEX_VS_WL, IN_AIR, 0));
    const BlockOfData& d = run().at(t.uid, P::REFRACTIVE_INDEX_VS_WL, IN_AIR, 0);
    EXPECT_DOUBLE_EQ(t.refT, d.getRefTemperatureK());
    EXPECT_EQ(str(ConstantsForRefractiveIndexData::MEASURED_IN_AIR), str(d.getNote()));
    expectBreakpoints(d, {434, 668});
  }
}

}  // namespace
