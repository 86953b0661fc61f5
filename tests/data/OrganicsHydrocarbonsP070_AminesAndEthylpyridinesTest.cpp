// 2,5-Dimethylpyrrole, cyclohexylamine, 2-methylpiperidine, benzylamine and
// the ethylpyridines (zDefineOrganicsHydrocarbonsP070, records 6 to 12):
// their identity, their sets and the relations between them.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/OrganicsHydrocarbonsP066_Support.h"

namespace {

using namespace OrganicsHydrocarbonsTest;
using namespace OrganicsHydrocarbonsTest::p066;

const Fluids& run() { return run70(); }

// Added to the Celsius points in RECORDS: 2-ethylpyridine's -63 becomes 210.15 K. Points given in
// kelvin, such as cyclohexylamine's 255 and 408, stand without it.
constexpr double C0 = 273.15;

// The row order is part of the test, since row i is compared with record 5 + i. After the names
// come the counts of C, H and N, the critical temperature and pressure (0 where the record gives
// none), then the melting and boiling points in kelvin.
const NitrogenIdentity RECORDS[] = {
    {DIMETHYLPYRROLE_25, "CC(C6H9N)CC (2,5-dimethylpyrrole)", "625-84-3", "210-913-8", "2,5-Dimethyl-1H-pyrrole", 6,
     9, 1, 0, 0, 8 + C0, 170 + C0},
    {CYCLOHEXYLAMINE, "CC(C6H13N)CC (cyclohexlamine)", "108-91-8", "203-629-0",
     "Aminocyclohexane Aminohexahydrobenzene Hexahydroaniline Hexahydrobenzenamine", 6, 13, 1, 615.2, 0, 255, 408},
    {METHYLPIPERIDINE_2, "CC(C6H13N)CC (2-methylpiperidine)", "109-05-7", "203-642-1", "2-Pipecoline", 6, 13, 1,
     615.2, 0, -5 + C0, 118 + C0},
    {BENZYLAMINE, "CC(C7H9N)CC (benzylamine)", "100-46-9", "202-854-1", "phenylmethylamine", 7, 9, 1, 0, 0, 227, 458},
    {ETHYLPYRIDINE_2, "CC(C7H9N)CC (2-ethylpyridine)", "100-71-0", "202-881-9", "2-ethylpyridin", 7, 9, 1, 0, 0,
     -63 + C0, 149 + C0},
    {ETHYLPYRIDINE_3, "CC(C7H9N)CC (3-ethylpyridine)", "536-78-7", "208-647-2", "3-ethylpyridin", 7, 9, 1, 0, 0,
     -77 + C0, 166 + C0},
    {ETHYLPYRIDINE_4, "CC(C7H9N)CC (4-ethylpyridine)", "536-75-4", "208-646-7", "4-ethylpyridin", 7, 9, 1, 0, 0,
     -91 + C0, 166 + C0},
};

// Records 6 to 12 follow the methylpyridines in this order; the Celsius
// points are stored in kelvin (2,5-dimethylpyrrole 281.15 K and 443.15 K,
// 2-methylpiperidine 268.15 K and 391.15 K); only cyclohexylamine and
// 2-methylpiperidine carry a note, the critical temperature alone.
TEST(OrganicsHydrocarbonsP070_AminesAndEthylpyridines, TheRecords) {
  // Asserted rather than expected: a run of another length ends the test here, before the fixed
  // indices below are used.
  ASSERT_EQ(run().start() + P070_RECORDS, run().end());
  // The index counts from zero, so record(5) is the sixth record, 2,5-dimethylpyrrole, and i = 6
  // reaches record(11), 4-ethylpyridine.
  for (int i = 0; i < 7; ++i) expectNitrogenIdentity(run().record(5 + i), RECORDS[i]);
  // Written as plain kelvin figures, these check the stored points without going through C0, which
  // the table's own sums depend on.
  EXPECT_DOUBLE_EQ(281.15, run().record(5).getTmp());
  EXPECT_DOUBLE_EQ(391.15, run().record(7).getTbp());
  EXPECT_EQ("critical point: $$615.2K$$", str(run().record(6).getMaterialNote()));
}

// Builds the expectation for a set that cites a page of the database: the page is only the path,
// which databaseReference turns into the full reference text, and the orientation is fixed at -1,
// as for sets without one.
RingSet databaseSet(int property, int phase, const std::string& label, const std::string& note,
                    const std::string& page, double refT, EquationTypeEnums::EquationFitTypes fit,
                    const std::vector<double>& x) {
  return {property, phase, -1, label, note, databaseReference(page), refT, fit, x};
}

const std::string LIQUID = str(PhaseOrientationNames::LIQUID_PHASE);
const std::string FROM_DENSITY = str(ConstantsForEstimatedFrom::CALCULATED_FROM_DENSITY);
const std::string NITROGEN_1993 = str(ReferencesThermo::PHYS_CHEM_REF_DATA_1993);
const auto POLY = EquationTypeEnums::POLYNOMINAL;
const auto LN_Y = EquationTypeEnums::POLYNOMINAL_FIT_OF_LN_Y;

// Seven sets cite the one database page; the vapour pressure alone cites the 1993 article. The
// dL/L and MTE carry 293 K because both are reckoned from the length at that temperature, while
// the density and CTE need no reference and carry 0. Three breakpoints mean two segments, so the
// saturated vapour's density joins at 352 K.
std::vector<RingSet> cyclohexylamineSets() {
  const std::string PAGE = "/chemical/496";
  const std::vector<double> LIQUID_RANGE = {277, 373.15}, HEAT = {302, 338};
  return {
      databaseSet(P::DENSITY, 1, LIQUID, "", PAGE, 0, POLY, LIQUID_RANGE),
      databaseSet(P::DENSITY, 3, str(PhaseOrientationNames::SATURATED_VAPOR_PHASE), "", PAGE, 0, POLY,
                  {294, 352, 411}),
      databaseSet(P::DL_L, 1, LIQUID, FROM_DENSITY, PAGE, 293, POLY, LIQUID_RANGE),
      databaseSet(P::CTE, 1, LIQUID, FROM_DENSITY, PAGE, 0, POLY, LIQUID_RANGE),
      databaseSet(P::MTE, 1, LIQUID, FROM_DENSITY, PAGE, 293, POLY, LIQUID_RANGE),
      databaseSet(P::SPECIFIC_HEAT, 1, LIQUID, "", PAGE, 0, POLY, HEAT),
      databaseSet(P::HEAT_CAPACITY, 1, LIQUID, "", PAGE, 0, POLY, HEAT),
      {P::VAPOR_PRESSURE, 1, -1, LIQUID, "", NITROGEN_1993, 0, LN_Y, {334, 402}},
  };
}

// Here the heat sets belong to the ideal gas at phase 2, not to the liquid as for cyclohexylamine,
// so their 255 K to 500 K range is independent of the liquid's 273 K to 311 K.
std::vector<RingSet> benzylamineSets() {
  const std::string PAGE = "/chemical/8321", GAS = str(PhaseOrientationNames::IDEAL_GAS);
  const std::vector<double> LIQUID_RANGE = {273, 311};
  return {
      databaseSet(P::DENSITY, 1, LIQUID, "", PAGE, 0, POLY, LIQUID_RANGE),
      databaseSet(P::DL_L, 1, LIQUID, FROM_DENSITY, PAGE, 293, POLY, LIQUID_RANGE),
      databaseSet(P::CTE, 1, LIQUID, FROM_DENSITY, PAGE, 0, POLY, LIQUID_RANGE),
      databaseSet(P::MTE, 1, LIQUID, FROM_DENSITY, PAGE, 293, POLY, LIQUID_RANGE),
      databaseSet(P::SPECIFIC_HEAT, 2, GAS, "", PAGE, 0, POLY, {255, 500}),
      databaseSet(P::HEAT_CAPACITY, 2, GAS, "", PAGE, 0, POLY, {255, 500}),
      databaseSet(P::VISCOSITY, 1, LIQUID, "", PAGE, 0, EquationTypeEnums::POLYNOMINAL_FIT_OF_ARRHENIUS, {274.1, 302}),
      saturatedVaporPressure({250, 414, 685}),
  };
}

// The liquid densities at room temperature of records 6, 8 and 10 to 12
// (the supplier's page, the public database's pages or none) and the
// vapour pressures beside them; the two amines' eight sets each.
TEST(OrganicsHydrocarbonsP070_AminesAndEthylpyridines, TheSets) {
  const std::string PUBCHEM = "https://pubchem.ncbi.nlm.nih.gov/compound/";
  expectRoomValues(run(), {
                              {DIMETHYLPYRROLE_25, P::DENSITY, 1, LIQUID, 0.94,
                               "https://sigmaaldrich.com/US/en/product/aldrich/d183601"},
                              {METHYLPIPERIDINE_2, P::DENSITY, 1, LIQUID, 0.84, PUBCHEM + "2-methylpiperidine"},
                              {ETHYLPYRIDINE_2, P::DENSITY, 1, LIQUID, 0.94, ""},
                              {ETHYLPYRIDINE_3, P::DENSITY, 1, LIQUID, 0.95, PUBCHEM + "3-ethylpyridine"},
                              {ETHYLPYRIDINE_4, P::DENSITY, 1, LIQUID, 0.94, ""},
                          });
  // Kept apart from the loop below because its label is that of the entire range and it is spelled
  // out with its own reference. The closing 1 goes with records that also have a room-temperature
  // density above; the two amines, absent from that list, pass 0.
  expectRecordSets(run(), DIMETHYLPYRROLE_25,
                   {{P::VAPOR_PRESSURE, 1, -1, str(PhaseOrientationNames::ENTIRE_RANGE_VP), "", NITROGEN_1993, 0,
                     LN_Y, {255, 407, 660}}},
                   1);
  const struct {
    long uid;
    std::vector<double> x;
  } VAPOUR[] = {{METHYLPIPERIDINE_2, {270, 392, 595}},
                {ETHYLPYRIDINE_2, {235, 384, 630}},
                {ETHYLPYRIDINE_3, {240, 398, 660}},
                {ETHYLPYRIDINE_4, {250, 404, 660}}};
  for (const auto& v : VAPOUR) expectRecordSets(run(), v.uid, {saturatedVaporPressure(v.x)}, 1);
  expectRecordSets(run(), CYCLOHEXYLAMINE, cyclohexylamineSets(), 0);
  expectRecordSets(run(), BENZYLAMINE, benzylamineSets(), 0);
}

// The expansion calculated from each amine's liquid density (within 1e-5
// and 1e-6: cyclohexylamine's quartic lies within 8e-8 of the density's),
// the heat capacities the specific heats times the molar masses, every
// two-segment curve meeting itself within two parts per million.
TEST(OrganicsHydrocarbonsP070_AminesAndEthylpyridines, TheSetsHoldTheirRelations) {
  // The molar masses are summed from the formulas: 6 x 12.011 + 13 x 1.0079 + 14.0067 = 99.1754
  // g/mol for cyclohexylamine. The heat phase differs between the rows, 1 for the liquid and 2 for
  // the ideal gas.
  const struct {
    long uid;
    double low, high, molarMass;
    int heatPhase;
    double heatLow, heatHigh, tolerance;
  } AMINES[] = {{CYCLOHEXYLAMINE, 277, 373.15, 99.1754, 1, 302, 338, 1e-5},
                {BENZYLAMINE, 273, 311, 107.1548, 2, 255, 500, 1e-6}};
  for (const auto& a : AMINES) {
    SCOPED_TRACE(a.uid);
    std::vector<double> temperatures;
    // Twenty-one points, half a kelvin inside each end: 277.5 K to 372.65 K for cyclohexylamine.
    // Neither row's points fall on 293 K, where the dL/L over T - 293 K becomes 0/0 (benzylamine's
    // nearest are 292 K and 293.85 K); keep this in mind when changing a range or the count.
    for (int j = 0; j <= 20; ++j) temperatures.push_back(a.low + 0.5 + (a.high - a.low - 1) * j / 20);
    expectExpansionOfDensity(run().at(a.uid, P::DENSITY, 1), run().at(a.uid, P::DL_L, 1), run().at(a.uid, P::CTE, 1),
                             run().at(a.uid, P::MTE, 1), temperatures, a.tolerance);
    for (int j = 0; j <= 20; ++j) {
      const double T = a.heatLow + (a.heatHigh - a.heatLow) * j / 20;
      // Per mole over per gram leaves g/mol, so the ratio must be the molar mass at every
      // temperature; the tolerance is relative, about 1e-4 g/mol.
      EXPECT_NEAR(a.molarMass,
                  valueAt(run().at(a.uid, P::HEAT_CAPACITY, a.heatPhase), P::HEAT_CAPACITY, T) /
                      valueAt(run().at(a.uid, P::SPECIFIC_HEAT, a.heatPhase), P::SPECIFIC_HEAT, T),
                  1e-6 * a.molarMass)
          << T;
    }
  }
  // Cyclohexylamine is left out because its vapour pressure is a single segment, 334 K to 402 K,
  // with no joint to check.
  for (long uid : {DIMETHYLPYRROLE_25, METHYLPIPERIDINE_2, BENZYLAMINE, ETHYLPYRIDINE_2, ETHYLPYRIDINE_3,
                   ETHYLPYRIDINE_4}) {
    expectSegmentsMeet(run().at(uid, P::VAPOR_PRESSURE, 1), P::VAPOR_PRESSURE, 2e-6);
  }
  expectSegmentsMeet(run().at(CYCLOHEXYLAMINE, P::DENSITY, 3), P::DENSITY, 2e-6);
}

// Benzylamine's viscosity (e raised to the line in 1/T) is 0.001090 Pa-s at
// 293.15 K; cyclohexylamine's saturated vapour is far thinner than its
// liquid and thickens as it warms.
TEST(OrganicsHydrocarbonsP070_AminesAndEthylpyridines, WorkedValues) {
  EXPECT_NEAR(0.001090, valueAt(run().at(BENZYLAMINE, P::VISCOSITY, 1), P::VISCOSITY, 293.15), 5e-7);
  const BlockOfData& vapour = run().at(CYCLOHEXYLAMINE, P::DENSITY, 3);
  double before = 0;
  // Starting from zero, the first pass also requires a positive density. The whole-number steps
  // are exact, so the last of the 40 points is 411 K itself, the end of the fit.
  for (double T = 294; T <= 411; T += 3) {
    const double rho = valueAt(vapour, P::DENSITY, T);
    EXPECT_GT(rho, before) << T;
    // The liquid is read at 373.15 K throughout, the top of its range, because the vapour's curve
    // runs on to 411 K where the liquid has no fit.
    EXPECT_LT(rho, 0.01 * valueAt(run().at(CYCLOHEXYLAMINE, P::DENSITY, 1), P::DENSITY, 373.15)) << T;
    before = rho;
  }
}

}  // namespace
