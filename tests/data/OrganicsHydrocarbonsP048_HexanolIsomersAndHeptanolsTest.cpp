// The methylpentanols, 2-ethyl-1-butanol, the dimethylbutanols and the
// heptanols (zDefineOrganicsHydrocarbonsP048): the records in append order
// with the separator of the C7 group, each alcohol's identity and its
// count of sets; the expansion each liquid density gives (3-methyl-2-
// pentanol's also that of 2-methyl-2-pentanol's density); the vapour
// pressure's phase label; 1-heptanol's heat capacities, specific heats and
// refractive index at its wavelengths and test temperatures.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/OrganicsHydrocarbonsP047_Support.h"

namespace {

using namespace OrganicsHydrocarbonsTest;
using namespace OrganicsHydrocarbonsTest::Alcohols;

/// The class loaded alone at index 40.
const Fluids& run() { return classRun(48, 40, 19); }

constexpr long HEPTANOL = 17663;

// Position in append order and the record there, with its vapour
// pressure's phase label; the separator sits at 12.
struct Row {
  int position;
  Identity id;
  bool saturated;
};
const Row RECORDS[] = {
    {0, {18610, "CC(C6H14O)CC (4-methyl-1-pentanol)", "626-89-1", "210-969-3", "4-methylpentan-1-ol Isohexanol 2-Methyl-5-pentanol 4-Methylamyl alcohol", 6, 14, 1, 0, 425.15, 102.176, 6}, true},
    {1, {18611, "CC(C6H14O)CC (2-methyl-2-pentanol)", "590-36-3", "209-681-0", "2-methylpentan-2-ol", 6, 14, 1, 0, 394.55, 102.176, 6}, true},
    {2, {18612, "CC(C6H14O)CC (3-methyl-2-pentanol)", "565-60-6", "209-281-6", "3-methylpentan-2-ol", 6, 14, 1, 0, 407.35, 102.176, 6}, true},
    {3, {18613, "CC(C6H14O)CC (4-methyl-2-pentanol)", "108-11-2", "203-551-7", "4-methylpentan-2-ol", 6, 14, 1, 183.15, 404.85, 102.176, 6}, true},
    {4, {18614, "CC(C6H14O)CC (2-methyl-3-pentanol)", "565-67-3", "209-286-3", "2-methylpentan-3-ol", 6, 14, 1, 0, 399.65, 102.176, 6}, true},
    {5, {18615, "CC(C6H14O)CC (3-methyl-3-pentanol)", "77-74-7", "201-053-4", "3-methylpentan-3-ol", 6, 14, 1, 249.15, 395.55, 102.176, 6}, true},
    {6, {18616, "CC(C6H14O)CC (2-ethyl-1-butanol)", "97-95-0", "202-621-4", "2-ethylbutan-1-ol 2-Ethylbutanol", 6, 14, 1, 0, 419.65, 102.176, 6}, true},
    {7, {18617, "CC(C6H14O)CC (2,2-dimethyl-1-butanol)", "1185-33-7", "214-681-9", "2,2-dimethyl-butan-1-ol 2,2-Dimethylbutanol", 6, 14, 1, 0, 409.95, 102.176, 6}, true},
    {8, {18618, "CC(C6H14O)CC (2,3-dimethyl-1-butanol)", "19550-30-2", "243-153-0", "2,3-dimethyl-butan-1-ol 2,3-Dimethylbutanol", 6, 14, 1, 0, 422.15, 102.176, 3}, false},
    {9, {18619, "CC(C6H14O)CC (3,3-dimethyl-1-butanol)", "624-95-3", "210-872-6", "3,3-dimethyl-butan-1-ol 3,3-Dimethylbutanol Neohexanol", 6, 14, 1, 213.15, 416.15, 102.176, 3}, false},
    {10, {18620, "CC(C6H14O)CC (2,3-dimethyl-2-butanol)", "594-60-5", "209-847-2", "2,3-dimethylbutan-2-ol Thexyl alcohol", 6, 14, 1, 0, 391.75, 102.176, 6}, true},
    {11, {18621, "CC(C6H14O)CC (3,3-dimethyl-2-butanol)", "464-07-3", "207-347-9", "3,3-dimethylbutan-2-ol Pinacolyl alcohol", 6, 14, 1, 278.75, 393.15, 102.176, 6}, false},
    {13, {17663, "CC(C7H16O)CC (1-heptanol)", "111-70-6", "203-897-9", "enanthic alcohol 1-hydroxyheptane", 7, 16, 1, 239, 449.45, 116.20, 28}, false},
    {14, {18622, "CC(C7H16O)CC (2-heptanol)", "543-49-7", "208-844-3", "Heptan-2-ol 2-Heptyl alcohol s-Heptyl alcohol", 7, 16, 1, 0, 432.35, 116.20, 7}, true},
    {15, {18623, "CC(C7H16O)CC (3-heptanol)", "589-82-2", "209-661-1", "Heptan-3-ol 3-Hydroxyheptane Butyl ethyl carbinol", 7, 16, 1, 203.15, 429.95, 116.20, 6}, true},
    {16, {18624, "CC(C7H16O)CC (4-heptanol)", "589-55-9", "209-651-7", "Heptan-4-ol Dipropylcarbinol 4-Heptyl Alcohol di-n-Propylcarbinol", 7, 16, 1, 233.15, 428.65, 116.20, 7}, true},
    {17, {18625, "CC(C7H16O)CC (2-methyl-1-hexanol)", "624-22-6", "210-837-5", "2-Methylhexan-1-ol 2-methylhexanol", 7, 16, 1, 0, 437.15, 116.20, 6}, false},
    {18, {18626, "CC(C7H16O)CC (3-methyl-1-hexanol)", "13231-81-7", "", "3-Methylhexan-1-ol 3-methylhexanol", 7, 16, 1, 0, 445.15, 116.20, 6}, false},
};

TEST(OrganicsHydrocarbonsP048_HexanolIsomersAndHeptanols, TheRecordsInAppendOrder) {
  EXPECT_EQ(run().start() + 19, run().end());
  int sets = 0;
  for (const Row& r : RECORDS) {
    SCOPED_TRACE(r.id.name);
    const Material& m = run().record(r.position);
    // The C7 records name the family "H C O".
    if (r.id.carbons == 7) {
      EXPECT_EQ("H C O", str(m.getElementFamily()));
      Identity same = r.id;
      same.carbons = 7;
      EXPECT_EQ(same.uid, m.getUniqueID());
    } else {
      expectIdentity(m, r.id);
    }
    sets += countSets(m).all();
    EXPECT_EQ(r.id.dataSets, countSets(m).all());
    EXPECT_EQ(r.id.uid == HEPTANOL ? "critical point: $$633.1K$$" : "", str(m.getMaterialNote()));
    EXPECT_EQ(str(r.saturated ? PhaseOrientationNames::SATURATED_LIQUID_PHASE : PhaseOrientationNames::LIQUID_PHASE),
              run().phaseLabel(r.id.uid, P::VAPOR_PRESSURE, LIQUID_PHASE));
  }
  EXPECT_EQ(126, sets);
  const Material& s = run().record(12);
  EXPECT_EQ(-1, s.getUniqueID());
  EXPECT_EQ(str(Material::BREAK_STRING), str(s.getFullName()));
  EXPECT_EQ("C H", str(s.getElementFamily()));
  EXPECT_EQ(0, countSets(s).all());
  // Two single densities and no expansion beside them.
  for (long uid : {18618L, 18619L}) {
    EXPECT_TRUE(run().at(uid, P::DENSITY, LIQUID_PHASE).isSinglePointData());
    EXPECT_EQ(nullptr, run().find(uid, P::DL_L, LIQUID_PHASE));
  }
  EXPECT_DOUBLE_EQ(0.8147, valueAt(run().at(18619, P::DENSITY, LIQUID_PHASE), P::DENSITY, 293.15));
  EXPECT_EQ("17663|45|0|8", str(run().at(HEPTANOL, P::REFRACTIVE_INDEX_VS_WL, IN_AIR, 8).getDatasetUniqueIdentifierStr()));
}

// The C7 records' identity, their family "H C O" aside.
TEST(OrganicsHydrocarbonsP048_HexanolIsomersAndHeptanols, TheHeptanolsIdentity) {
  for (const Row& r : RECORDS) {
    if (r.id.carbons != 7) continue;
    SCOPED_TRACE(r.id.name);
    const Material& m = run().record(r.position);
    EXPECT_EQ(r.id.name, str(m.getFullName()));
    EXPECT_EQ(r.id.cas, str(m.getMaterialStandard((MaterialStandardsEnums::MaterialStandardsTypes)11)));
    EXPECT_EQ(r.id.ec, str(m.getMaterialStandard((MaterialStandardsEnums::MaterialStandardsTypes)12)));
    EXPECT_EQ(r.id.otherNames, str(m.getOtherNames()));
    EXPECT_EQ(IntermetallicsTest::compositionOf(IntermetallicsTest::Compo::WITH_MW, {{5, 7}, {0, 16}, {7, 1}}),
              str(m.getComposition()));
    EXPECT_DOUBLE_EQ(116.20, m.getMolecularWeight());
    EXPECT_NEAR(r.id.Tmp, m.getTmp(), 1e-9);
    EXPECT_NEAR(r.id.Tbp, m.getTbp(), 1e-9);
  }
}

// The expansion of each liquid density within 6e-6, zero at 293 K; the
// 1973 review gives 3-methyl-2-pentanol the expansion of 2-methyl-2-
// pentanol, whose density its own follows in relative course.
TEST(OrganicsHydrocarbonsP048_HexanolIsomersAndHeptanols, TheLiquidExpansionIsTheDensitys) {
  for (const Row& r : RECORDS) {
    const long uid = r.id.uid;
    if (!run().find(uid, P::DL_L, LIQUID_PHASE)) continue;
    SCOPED_TRACE(uid);
    expectExpansion(run().at(uid, P::DENSITY, LIQUID_PHASE), run().at(uid, P::DL_L, LIQUID_PHASE),
                    run().at(uid, P::CTE, LIQUID_PHASE), run().at(uid, P::MTE, LIQUID_PHASE), 6e-6, 6e-4, 1e-13);
  }
  expectExpansion(run().at(18611, P::DENSITY, LIQUID_PHASE), run().at(18612, P::DL_L, LIQUID_PHASE),
                  run().at(18612, P::CTE, LIQUID_PHASE), run().at(18612, P::MTE, LIQUID_PHASE), 6e-6, 6e-4, 1e-13);
  EXPECT_NEAR(0.812882, valueAt(run().at(18610, P::DENSITY, LIQUID_PHASE), P::DENSITY, 293.15), 1e-6);
  EXPECT_NEAR(768.38, valueAt(run().at(18610, P::VAPOR_PRESSURE, LIQUID_PHASE), P::VAPOR_PRESSURE, 425.15), 0.01);
}

// 1-Heptanol: specific heat = heat capacity / 116.2 g/mol in both phases,
// the liquid segments meeting at 340 K; its index against wavelength at
// nine temperatures falling as it warms and meeting the sodium line's; the
// eight lines labelled by their wavelength, which is also their extra
// value.
TEST(OrganicsHydrocarbonsP048_HexanolIsomersAndHeptanols, Heptanol) {
  for (int phase : {LIQUID_PHASE, IDEAL_GAS})
    expectSpecificHeatOf(run().at(HEPTANOL, P::HEAT_CAPACITY, phase), run().at(HEPTANOL, P::SPECIFIC_HEAT, phase), 116.2,
                         1e-7);
  const BlockOfData& hc = run().at(HEPTANOL, P::HEAT_CAPACITY, LIQUID_PHASE);
  EXPECT_NEAR(76.5756, valueAt(hc, P::HEAT_CAPACITY, 340 - 1e-9), 1e-4);
  EXPECT_NEAR(76.5756, valueAt(hc, P::HEAT_CAPACITY, 340 + 1e-9), 1e-4);
  const int celsius[] = {15, 20, 25, 30, 40, 50, 60, 70, 80};
  const BlockOfData& sodium = run().at(HEPTANOL, P::REFRACTIVE_INDEX_VS_T, IN_AIR, 2);
  EXPECT_NEAR(1.424102, valueAt(sodium, P::REFRACTIVE_INDEX_VS_T, 293.15), 1e-6);
  for (int o = 0; o < 9; ++o) {
    SCOPED_TRACE(o);
    const BlockOfData& d = run().at(HEPTANOL, P::REFRACTIVE_INDEX_VS_WL, IN_AIR, o);
    EXPECT_EQ("tested at $$" + std::to_string(celsius[o]) + "C$$",
              run().orientationLabel(HEPTANOL, P::REFRACTIVE_INDEX_VS_WL, IN_AIR, o));
    EXPECT_DOUBLE_EQ(celsius[o] + 273.15, d.getRefTemperatureK());
    EXPECT_EQ("measured in air, some scatter in the raw data", str(d.getNote()));
    EXPECT_NEAR(valueAt(sodium, P::REFRACTIVE_INDEX_VS_T, celsius[o] + 273.15),
                valueAt(d, P::REFRACTIVE_INDEX_VS_WL, ConstantsForRefractiveIndexData::Na_nD_589p26_LINE_WAVELENGTH_NM),
                2e-4);
    if (o > 0) {
      for (double nm : {440.0, 550.0, 660.0})
        EXPECT_LT(valueAt(d, P::REFRACTIVE_INDEX_VS_WL, nm),
                  valueAt(run().at(HEPTANOL, P::REFRACTIVE_INDEX_VS_WL, IN_AIR, o - 1), P::REFRACTIVE_INDEX_VS_WL, nm));
    }
  }
  for (int o = 0; o < 8; ++o) {
    const BlockOfData& d = run().at(HEPTANOL, P::REFRACTIVE_INDEX_VS_T, IN_AIR, o);
    const double wl = d.getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz();
    EXPECT_EQ(str(ConstantsForRefractiveIndexData::getRIwavelengthLabelNote(wl)),
              run().orientationLabel(HEPTANOL, P::REFRACTIVE_INDEX_VS_T, IN_AIR, o));
    if (o > 0) {
      EXPECT_LT(wl, run().at(HEPTANOL, P::REFRACTIVE_INDEX_VS_T, IN_AIR, o - 1)
                        .getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
    }
  }
}

}  // namespace
