// The small amines of zDefineOrganicsHydrocarbonsP063 after the separator,
// methylamine to trimethylamine: each record's identity; its sets
// with their slots, labels, notes, references and breakpoints; the
// relations of the derived sets; the gas sets the catalogue's shared
// equations; the vapour pressures ending at the critical point of the note.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "data/OrganicsHydrocarbonsP063_Support.h"
#include "model/CASNumbers.h"
#include "model/ECNumbers.h"
#include "notes/CommonData.h"

namespace {

using namespace OrganicsHydrocarbonsTest;
using namespace OrganicsHydrocarbonsTest::p063;
using p066::RingSet;
using E = EquationTypeEnums::EquationFitTypes;

constexpr long METHYLAMINE = 17827, ETHYLENIMINE = 18117, ETHYLAMINE = 17897, DIMETHYLAMINE = 17828,
               AZETIDINE = 18118, PROPYLAMINE = 17898, ISOPROPYLAMINE = 17899, TRIMETHYLAMINE = 17780;

// The molar masses as the composition prints them, to two decimals unless
// fewer give them exactly: CH5N 12.011 + 5 x 1.0079 + 14.0067 = 31.0572
// g/mol, C2H5N 43.0682, C2H7N 45.0840, C3H7N 57.0950, C3H9N 59.1108.
const Amine AMINES[] = {
    {2, METHYLAMINE, "CC(CH5N)CC (methylamine)", str(CASNumbers::METHYLAMINE), str(ECNumbers::METHYLAMINE),
     "CH3NH2 MMA aminomethane carbinamine mercurialin monomethylamine methanamine", {{5, 1}, {0, 5}, {6, 1}},
     31.06, 181, 267, 430.7, 7.614, 14, 0},
    {3, ETHYLENIMINE, "CC(C2H5N)CC (ethylenimine)", "151-56-4", "205-793-9",
     "Aziridine Azacyclopropane Azirane Ethylenimine Aminoethylene Dimethyleneimine Dimethylenimine Ethylimine",
     {{5, 2}, {0, 5}, {6, 1}}, 43.07, 195, 329, 0, 0, 10, 0},
    {4, ETHYLAMINE, "CC(C2H7N)CC (ethylamine)", "75-04-7", "200-834-7", "ethanamine aminoethane",
     {{5, 2}, {0, 7}, {6, 1}}, 45.084, 192, 290, 456.2, 5.63, 12, 0},
    {5, DIMETHYLAMINE, "CC(C2H7N)CC (dimethylamine)", str(CASNumbers::DIMETHYLAMINE), str(ECNumbers::DIMETHYLAMINE),
     "DMA N-Methylmethanamine", {{5, 2}, {0, 7}, {6, 1}}, 45.084, 180, 281, 0, 0, 3, 0},
    {6, AZETIDINE, "CC(C3H7N)CC (azetidine)", "503-29-7", "207-963-8",
     "Azacyclobutane Azetane Trimethyleneimine 1,3-Propylenimine", {{5, 3}, {0, 7}, {6, 1}}, 57.095, 0, 334, 0, 0, 1,
     1},
    {7, PROPYLAMINE, "CC(C3H9N)CC (propylamine)", "107-10-8", "203-462-3", "1-aminopropane 1-propylamine",
     {{5, 3}, {0, 9}, {6, 1}}, 59.11, 188.4, 320.4, 497, 4.72, 12, 0},
    {8, ISOPROPYLAMINE, "CC(C3H9N)CC (isopropylamine)", "75-31-0", "200-860-9",
     "2-aminopropane 2-propanamine 1-methylethylamine", {{5, 3}, {0, 9}, {6, 1}}, 59.11, 178, 304.9, 471.9, 4.54, 11,
     0},
    {9, TRIMETHYLAMINE, "CC(C3H9N)CC (trimethylamine)", str(CASNumbers::TRIMETHYLAMINE),
     str(ECNumbers::TRIMETHYLAMINE), "methanamine TMA", {{5, 3}, {0, 9}, {6, 1}}, 59.11, 156, 276, 0, 0, 4, 1},
};

std::string bcsj() { return str(References::BCSJ_1973_BASE_NOTE); }
std::string estimatedFromMixes() { return "values were estimated from data for binary mixes in the reference, " + bcsj(); }

std::vector<RingSet> with(std::vector<RingSet> sets, const std::vector<RingSet>& more) {
  sets.insert(sets.end(), more.begin(), more.end());
  return sets;
}

TEST(OrganicsHydrocarbonsP063_Amines, TheRecordsInAppendOrder) {
  EXPECT_EQ(run().start() + RECORDS, run().end());
  for (const Amine& a : AMINES) expectAmine(a);
  // The same formula gives the same composition text.
  EXPECT_EQ(str(run().record(4).getComposition()), str(run().record(5).getComposition()));
  EXPECT_EQ(str(run().record(7).getComposition()), str(run().record(8).getComposition()));
  EXPECT_EQ(str(run().record(7).getComposition()), str(run().record(9).getComposition()));
}

// Methylamine: the review's sets with the crystal through its transition at
// 101.5 K, the 1973 gas sets estimated from the mixtures, the surface
// tension by capillary rise.
TEST(OrganicsHydrocarbonsP063_Amines, MethylaminesSets) {
  const std::string TRANSITION = str(ConstantsForDiscontinuities::PHASE_CHANGE) + " near $$101.5K$$";
  const ReviewAmine A = {1, {180, 360, 415}, {10, 45, 101.5, 179.7}, TRANSITION, {179.7, 300}, {50, 500, 1500},
                         {181, 264, 430.7}};
  p066::expectRingSets(run(), METHYLAMINE,
                       with(reviewSets(A), {gasSet1973(P::THERMAL_CONDUCTIVITY, 510, estimatedFromMixes()),
                                            gasSet1973(P::VISCOSITY, 498.16, estimatedFromMixes()),
                                            surfaceTension({288, 313.16}, capillaryRise())}));
}

TEST(OrganicsHydrocarbonsP063_Amines, EthylaminesSets) {
  const ReviewAmine A = {1, {193, 400, 450}, {10, 45, 120, 188}, "", {188, 340}, {50, 500, 1500}, {192, 270, 456.2}};
  p066::expectRingSets(run(), ETHYLAMINE, with(reviewSets(A), {surfaceTension({288, 313.16}, capillaryRise())}));
}

// Propylamine and isopropylamine keep their density family at phase 2,
// the saturated liquid's heat and vapour pressure at phase 1, the ideal gas
// at orientation 0 of phase 2; propylamine's surface tension without a
// note, isopropylamine none.
TEST(OrganicsHydrocarbonsP063_Amines, PropylamineAndIsopropylaminesSets) {
  const ReviewAmine PROPYL = {2, {188.4, 400, 480}, {10, 45, 110, 188}, "", {188, 340}, {50, 298, 1500},
                              {188.4, 305, 497}};
  p066::expectRingSets(run(), PROPYLAMINE, with(reviewSets(PROPYL), {surfaceTension({273, 313.16}, "")}));
  const ReviewAmine ISOPROPYL = {2, {178, 390, 460}, {10, 45, 120, 178}, "", {178, 320}, {50, 400, 1500},
                                 {178, 293, 471.9}};
  p066::expectRingSets(run(), ISOPROPYLAMINE, reviewSets(ISOPROPYL));
  for (long uid : {PROPYLAMINE, ISOPROPYLAMINE})
    for (int p : {P::DENSITY, P::DL_L, P::CTE, P::MTE}) EXPECT_EQ(nullptr, run().find(uid, p, 1)) << uid << " " << p;
}

// Azetidine: the room-temperature density of the encyclopedia's article and
// the 1993 review's vapour pressure alone.
TEST(OrganicsHydrocarbonsP063_Amines, AzetidinesSets) {
  const BlockOfData& rho = run().at(AZETIDINE, P::DENSITY, 1);
  EXPECT_TRUE(rho.isSinglePointData());
  EXPECT_DOUBLE_EQ(0.85, valueAt(rho, P::DENSITY, 293.15));
  const std::string ref = str(rho.getReference());
  ASSERT_GE(ref.size(), 15u);
  EXPECT_EQ("/wiki/Azetidine", ref.substr(ref.size() - 15));
  EXPECT_EQ("990", str(rho.getAddEditHistoryVersionStr()));
  const BlockOfData& p = run().at(AZETIDINE, P::VAPOR_PRESSURE, 1);
  expectBreakpoints(p, {200, 330, 545});
  EXPECT_EQ(EquationTypeEnums::POLYNOMINAL_FIT_OF_LN_Y, p.getEquationType());
  EXPECT_EQ(str(ReferencesThermo::PHYS_CHEM_REF_DATA_1993), str(p.getReference()));
  EXPECT_EQ(str(PhaseOrientationNames::ENTIRE_RANGE_VP), run().phaseLabel(AZETIDINE, P::VAPOR_PRESSURE, 1));
}

// Trimethylamine: the room-temperature density of the chemical-hazard
// database's page, the handbook's liquid conductivity beside the 1973 gas
// sets, the surface tension.
TEST(OrganicsHydrocarbonsP063_Amines, TrimethylaminesSets) {
  const BlockOfData& rho = run().at(TRIMETHYLAMINE, P::DENSITY, 1);
  EXPECT_TRUE(rho.isSinglePointData());
  EXPECT_DOUBLE_EQ(0.633, valueAt(rho, P::DENSITY, 293.15));
  EXPECT_EQ(p060::databasePage("9153"), str(rho.getReference()));
  const BlockOfData& k = run().at(TRIMETHYLAMINE, P::THERMAL_CONDUCTIVITY, 1);
  expectBreakpoints(k, {248, 273.16});
  EXPECT_EQ(str(ReferencesGovernment::NIST_CRC_HANDBOOK_2021), str(k.getReference()));
  EXPECT_EQ("", str(k.getNote()));
  EXPECT_EQ(str(PhaseOrientationNames::LIQUID_PHASE), run().phaseLabel(TRIMETHYLAMINE, P::THERMAL_CONDUCTIVITY, 1));
  const std::string C = "extrapolated from $$37C$$ to $$20C$$, " + bcsj();
  const std::string V = str(ConstantsForEstimatedFrom::EXTRAP_25C_TO_20C) + ", " + bcsj();
  for (const RingSet& s : {gasSet1973(P::THERMAL_CONDUCTIVITY, 510, C), gasSet1973(P::VISCOSITY, 498.16, V),
                           surfaceTension({288, 313.16}, capillaryRise())}) {
    SCOPED_TRACE(s.property);
    const BlockOfData& d = run().at(TRIMETHYLAMINE, s.property, s.phase);
    EXPECT_EQ(s.note, str(d.getNote()));
    EXPECT_EQ(s.ref, str(d.getReference()));
    EXPECT_EQ(s.label, run().phaseLabel(TRIMETHYLAMINE, s.property, s.phase));
    expectBreakpoints(d, s.x);
    EXPECT_EQ("990", str(d.getAddEditHistoryVersionStr()));
  }
}

// Dimethylamine: the gas sets carried to 20 C (the conductivity from 37 C,
// the viscosity from 25 C) and the surface tension alone.
TEST(OrganicsHydrocarbonsP063_Amines, DimethylaminesSets) {
  p066::expectRingSets(
      run(), DIMETHYLAMINE,
      {gasSet1973(P::THERMAL_CONDUCTIVITY, 510, "extrapolated from $$37C$$ to $$20C$$, " + bcsj()),
       gasSet1973(P::VISCOSITY, 498.16, str(ConstantsForEstimatedFrom::EXTRAP_25C_TO_20C) + ", " + bcsj()),
       surfaceTension({288, 313.16}, capillaryRise())});
}

// Ethylenimine: the liquid and saturated vapour of the chemical-hazard
// database's page, the ideal gas at phase level without a note, the 1993
// review's vapour pressure over the whole range.
TEST(OrganicsHydrocarbonsP063_Amines, EthyleniminesSets) {
  const E POLY = EquationTypeEnums::POLYNOMINAL;
  const std::string PAGE = p060::databasePage("4995"), L = str(PhaseOrientationNames::LIQUID_PHASE);
  const std::string GAS = str(PhaseOrientationNames::IDEAL_GAS);
  const std::vector<double> LIQUID = {255, 328.15}, HEAT = {266, 328.16}, IG = {255, 588.61};
  p066::expectRingSets(run(), ETHYLENIMINE,
                       {{P::DENSITY, 1, -1, L, "", PAGE, 0, POLY, LIQUID},
                        {P::DENSITY, 3, -1, str(PhaseOrientationNames::SATURATED_VAPOR_PHASE), "", PAGE, 0, POLY,
                         {244, 304, 373.15}},
                        {P::DL_L, 1, -1, L, fromDensity(), PAGE, 293, POLY, LIQUID},
                        {P::CTE, 1, -1, L, fromDensity(), PAGE, 0, POLY, LIQUID},
                        {P::MTE, 1, -1, L, fromDensity(), PAGE, 293, POLY, LIQUID},
                        {P::SPECIFIC_HEAT, 1, -1, L, "", PAGE, 0, POLY, HEAT},
                        {P::HEAT_CAPACITY, 1, -1, L, "", PAGE, 0, POLY, HEAT},
                        {P::SPECIFIC_HEAT, 2, -1, GAS, "", PAGE, 0, POLY, IG},
                        {P::HEAT_CAPACITY, 2, -1, GAS, "", PAGE, 0, POLY, IG},
                        {P::VAPOR_PRESSURE, 1, -1, str(PhaseOrientationNames::ENTIRE_RANGE_VP), "",
                         str(ReferencesThermo::PHYS_CHEM_REF_DATA_1993), 0, EquationTypeEnums::POLYNOMINAL_FIT_OF_LN_Y,
                         {175, 305, 520}}});
  EXPECT_EQ(nullptr, run().find(ETHYLENIMINE, P::HEAT_CAPACITY, 2, 0));
}

// The expansion of each density and the specific heats of the heat
// capacities; methylamine's solid specific heat keeps the transition's step.
TEST(OrganicsHydrocarbonsP063_Amines, TheDerivedSetsHoldTheirRelations) {
  expectAmineRelations(METHYLAMINE, 1, 2e-4, 1e-3);
  expectAmineRelations(ETHYLAMINE, 1, 2e-4, 1e-3);
  expectAmineRelations(ETHYLENIMINE, 1, 1e-5, 1e-6);
  expectAmineRelations(PROPYLAMINE, 2, 2e-4, 1e-3);
  expectAmineRelations(ISOPROPYLAMINE, 2, 2e-4, 1e-3);
  const BlockOfData& sh = run().at(METHYLAMINE, P::SPECIFIC_HEAT, 0);
  EXPECT_GT(valueAt(sh, P::SPECIFIC_HEAT, 101.5 + 1e-6) - valueAt(sh, P::SPECIFIC_HEAT, 101.5 - 1e-6), 1e-3);
}

// The gas sets are the catalogue's shared equations, one text for the
// conductivity and one for the viscosity of each amine.
TEST(OrganicsHydrocarbonsP063_Amines, TheGasSetsAreTheCataloguesEquations) {
  const struct {
    long uid;
    const TextConstant &k, &mu;
  } GASES[] = {{METHYLAMINE, CommonData::METHYLAMINE_TC_EQN, CommonData::METHYLAMINE_VISCO_EQN},
               {DIMETHYLAMINE, CommonData::DIMETHYLAMINE_TC_EQN, CommonData::DIMETHYLAMINE_VISCO_EQN},
               {TRIMETHYLAMINE, CommonData::TRIMETHYLAMINE_TC_EQN, CommonData::TRIMETHYLAMINE_VISCO_EQN}};
  for (const auto& g : GASES) {
    SCOPED_TRACE(g.uid);
    EXPECT_EQ(str(g.k), str(run().at(g.uid, P::THERMAL_CONDUCTIVITY, 2).getEquation(0)));
    EXPECT_EQ(str(g.mu), str(run().at(g.uid, P::VISCOSITY, 2).getEquation(0)));
  }
}

// The saturated liquid's vapour pressure ends at the critical temperature
// of the record's note, where it reaches the critical pressure; its
// segments meet.
TEST(OrganicsHydrocarbonsP063_Amines, TheVaporPressuresEndAtTheCriticalPoint) {
  for (const Amine& a : AMINES) {
    if (a.Tc == 0) continue;
    SCOPED_TRACE(a.name);
    const BlockOfData& p = run().at(a.uid, P::VAPOR_PRESSURE, 1);
    EXPECT_DOUBLE_EQ(a.Tc, p.getTemperature(p.getNumOfEqu()));
    EXPECT_NEAR(a.Pc * 7500.62, valueAt(p, P::VAPOR_PRESSURE, a.Tc), 0.03 * a.Pc * 7500.62);
    const double j = p.getTemperature(1);
    EXPECT_NEAR(valueAt(p, P::VAPOR_PRESSURE, j - 1e-7), valueAt(p, P::VAPOR_PRESSURE, j + 1e-7),
                1e-6 * valueAt(p, P::VAPOR_PRESSURE, j));
  }
}

// The whole class: 136 curves and 2 single values, by property and by
// phase slot, 75 of them at orientation level, every one of version 990
// without an extra value, the notch factor 1 at orientation level alone;
// each identifier the record's unique ID and the set's place.
TEST(OrganicsHydrocarbonsP063_Amines, TheClassesSetsInAll) {
  std::map<int, int> byProperty, byPhase;
  int curves = 0, singles = 0, oriented = 0;
  for (int i = 0; i < RECORDS; ++i) {
    DataTest::forEachDataSet(run().record(i), [&](int p, int phase, int o, const BlockOfData& d) {
      ++byProperty[p];
      ++byPhase[phase];
      (d.isSinglePointData() ? singles : curves) += 1;
      if (o >= 0) ++oriented;
      SCOPED_TRACE(testing::Message() << i << " " << p << "|" << phase << "|" << o);
      EXPECT_EQ("990", str(d.getAddEditHistoryVersionStr()));
      EXPECT_DOUBLE_EQ(1e10, d.getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
      EXPECT_DOUBLE_EQ(1e10, d.trueStrainAtOnsetOfNecking_eNStrainRate);
      EXPECT_DOUBLE_EQ(o >= 0 ? 1.0 : 1e10, d.getKtForFatigue());
      EXPECT_EQ(std::to_string(run().record(i).getUniqueID()) + "|" + std::to_string(p) + "|" + std::to_string(phase) +
                    "|" + std::to_string(o),
                str(d.getDatasetUniqueIdentifierStr()));
    });
  }
  EXPECT_EQ(136, curves);
  EXPECT_EQ(2, singles);
  EXPECT_EQ(75, oriented);
  const std::map<int, int> PROPERTIES = {{P::DENSITY, 14},       {P::DL_L, 11},
                                         {P::CTE, 11},           {P::MTE, 11},
                                         {P::THERMAL_CONDUCTIVITY, 12}, {P::THERMAL_DIFFUSIVITY, 6},
                                         {P::SPECIFIC_HEAT, 15}, {P::HEAT_CAPACITY, 15},
                                         {P::BULK_MODULUS, 1},   {P::VISCOSITY, 31},
                                         {P::VAPOR_PRESSURE, 6}, {P::SURFACE_TENSION, 5}};
  EXPECT_EQ(PROPERTIES, byProperty);
  const std::map<int, int> PHASES = {{0, 8}, {1, 105}, {2, 24}, {3, 1}};
  EXPECT_EQ(PHASES, byPhase);
}

}  // namespace
