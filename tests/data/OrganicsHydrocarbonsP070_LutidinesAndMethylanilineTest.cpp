// The lutidines and N-methylaniline (zDefineOrganicsHydrocarbonsP070,
// records 13 to 19): their identity, their sets and the relations between
// them.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/OrganicsHydrocarbonsP066_Support.h"

namespace {

using namespace OrganicsHydrocarbonsTest;
using namespace OrganicsHydrocarbonsTest::p066;

const Fluids& run() { return run70(); }

constexpr double C0 = 273.15;

// Every one of them carries the 2,6-lutidine's critical point in its note.
const NitrogenIdentity RECORDS[] = {
    {LUTIDINE_23, "CC(C7H9N)CC (2,3-lutidine)", "583-61-9", "209-514-1", "2,3-dimethylpyridine 2,3-dimethylpyridin",
     7, 9, 1, 623.8, 3.9, -17 + C0, 161 + C0},
    {LUTIDINE_24, "CC(C7H9N)CC (2,4-lutidine)", "108-47-4", "203-586-8", "2,4-dimethylpyridine 2,4-dimethylpyridin",
     7, 9, 1, 623.8, 3.9, 209, 432},
    {LUTIDINE_25, "CC(C7H9N)CC (2,5-lutidine)", "589-93-5", "209-666-9", "2,5-dimethylpyridine 2,5-dimethylpyridin",
     7, 9, 1, 623.8, 3.9, -15 + C0, 157 + C0},
    {LUTIDINE_26, "CC(C7H9N)CC (2,6-lutidine)", "108-48-5", "203-587-3",
     "coal liquefaction C7H9N (CH3)2C5H3N 2,6-Dimethylpyridine 2,6-dimethylpyridin", 7, 9, 1, 623.8, 3.9, 267.3,
     417.2},
    {LUTIDINE_34, "CC(C7H9N)CC (3,4-lutidine)", "583-58-4", "209-511-5", "3,4-dimethylpyridine 3,4-dimethylpyridin",
     7, 9, 1, 623.8, 3.9, -12 + C0, 163 + C0},
    {LUTIDINE_35, "CC(C7H9N)CC (3,5-lutidine)", "591-22-0", "209-708-6", "3,5-dimethylpyridine 3,5-dimethylpyridin",
     7, 9, 1, 623.8, 3.9, -9 + C0, 170 + C0},
    {METHYLANILINE_N, "CC(C7H9N)CC (n-methylailine)", "100-61-8", "202-870-9", "anilinomethane 1-methylailine", 7, 9,
     1, 623.8, 3.9, -57 + C0, 196 + C0},
};

// Records 13 to 19 follow the ethylpyridines in this order, the Celsius
// points stored in kelvin.
TEST(OrganicsHydrocarbonsP070_LutidinesAndMethylaniline, TheRecords) {
  ASSERT_EQ(run().start() + P070_RECORDS, run().end());
  for (int i = 0; i < 7; ++i) expectNitrogenIdentity(run().record(12 + i), RECORDS[i]);
  EXPECT_DOUBLE_EQ(469.15, run().record(18).getTbp());
}

const std::string LIQUID = str(PhaseOrientationNames::LIQUID_PHASE);
const std::string FROM_DENSITY = str(ConstantsForEstimatedFrom::CALCULATED_FROM_DENSITY);
const auto POLY = EquationTypeEnums::POLYNOMINAL;
const auto ARRHENIUS = EquationTypeEnums::POLYNOMINAL_FIT_OF_ARRHENIUS;

// 2,6-lutidine's five liquid sets of the 1986 coal-liquefaction
// measurements (version 980) and its vapour pressure (990).
std::vector<RingSet> lutidine26Sets() {
  const std::string REF = str(ReferencesInternationalJournalOfThermophysics::COAL_LIQUEFACTION_IJTP_1986);
  const std::vector<double> X = {293, 358.16};
  return {
      {P::DENSITY, 1, -1, LIQUID, "", REF, 0, POLY, X, "980"},
      {P::DL_L, 1, -1, LIQUID, FROM_DENSITY, REF, 293, POLY, X, "980"},
      {P::MTE, 1, -1, LIQUID, FROM_DENSITY, REF, 293, POLY, X, "980"},
      {P::CTE, 1, -1, LIQUID, FROM_DENSITY, REF, 0, POLY, X, "980"},
      {P::VISCOSITY, 1, -1, LIQUID, "", REF, 0, ARRHENIUS, X, "980"},
      saturatedVaporPressure({270, 401, 620}),
  };
}

std::vector<RingSet> methylanilineSets() {
  const std::string REF = databaseReference("/chemical/3892");
  const std::vector<double> X = {274, 302};
  return {
      {P::DENSITY, 1, -1, LIQUID, "", REF, 0, POLY, X},
      {P::DENSITY, 3, -1, str(PhaseOrientationNames::SATURATED_VAPOR_PHASE), "", REF, 0, POLY, {322, 380, 461}},
      {P::DL_L, 1, -1, LIQUID, FROM_DENSITY, REF, 293, POLY, X},
      {P::CTE, 1, -1, LIQUID, FROM_DENSITY, REF, 0, POLY, X},
      {P::MTE, 1, -1, LIQUID, FROM_DENSITY, REF, 293, POLY, X},
      {P::VISCOSITY, 1, -1, LIQUID, "", REF, 0, ARRHENIUS, {285, 322}},
      saturatedVaporPressure({280, 438, 700}),
  };
}

// The five lutidines' liquid densities at room temperature (2,4-lutidine's
// of the public database's page) and their vapour pressures; 2,6-lutidine's
// and N-methylaniline's sets.
TEST(OrganicsHydrocarbonsP070_LutidinesAndMethylaniline, TheSets) {
  expectRoomValues(run(), {
                              {LUTIDINE_23, P::DENSITY, 1, LIQUID, 0.95, ""},
                              {LUTIDINE_24, P::DENSITY, 1, LIQUID, 0.93,
                               "https://pubchem.ncbi.nlm.nih.gov/compound/2_4-Dimethylpyridine"},
                              {LUTIDINE_25, P::DENSITY, 1, LIQUID, 0.93, ""},
                              {LUTIDINE_34, P::DENSITY, 1, LIQUID, 0.95, ""},
                              {LUTIDINE_35, P::DENSITY, 1, LIQUID, 0.93, ""},
                          });
  const struct {
    long uid;
    std::vector<double> x;
  } VAPOUR[] = {{LUTIDINE_23, {260, 408, 655}},
                {LUTIDINE_24, {260, 405, 645}},
                {LUTIDINE_25, {260, 403, 640}},
                {LUTIDINE_34, {270, 424, 680}},
                {LUTIDINE_35, {265, 415, 665}}};
  for (const auto& v : VAPOUR) expectRecordSets(run(), v.uid, {saturatedVaporPressure(v.x)}, 1);
  expectRecordSets(run(), LUTIDINE_26, lutidine26Sets(), 0);
  expectRecordSets(run(), METHYLANILINE_N, methylanilineSets(), 0);
}

// The expansion calculated from the liquid densities (within 1e-6); every
// two-segment curve of these records meeting itself within 0.2 parts per
// million.
TEST(OrganicsHydrocarbonsP070_LutidinesAndMethylaniline, TheSetsHoldTheirRelations) {
  const struct {
    long uid;
    double low, high;
  } LIQUIDS[] = {{LUTIDINE_26, 293, 358.16}, {METHYLANILINE_N, 274, 302}};
  for (const auto& l : LIQUIDS) {
    SCOPED_TRACE(l.uid);
    std::vector<double> temperatures;
    for (int j = 0; j <= 20; ++j) temperatures.push_back(l.low + 0.5 + (l.high - l.low - 1) * j / 20);
    expectExpansionOfDensity(run().at(l.uid, P::DENSITY, 1), run().at(l.uid, P::DL_L, 1), run().at(l.uid, P::CTE, 1),
                             run().at(l.uid, P::MTE, 1), temperatures, 1e-6);
  }
  for (long uid : {LUTIDINE_23, LUTIDINE_24, LUTIDINE_25, LUTIDINE_26, LUTIDINE_34, LUTIDINE_35, METHYLANILINE_N}) {
    expectSegmentsMeet(run().at(uid, P::VAPOR_PRESSURE, 1), P::VAPOR_PRESSURE, 2e-7);
  }
  expectSegmentsMeet(run().at(METHYLANILINE_N, P::DENSITY, 3), P::DENSITY, 2e-7);
}

// N-methylaniline's quoted vapour pressure gives 773.3 mm Hg at its 196 C
// boiling point; its saturated vapour thickens as it warms and stays far
// thinner than the liquid.
TEST(OrganicsHydrocarbonsP070_LutidinesAndMethylaniline, WorkedValues) {
  EXPECT_NEAR(773.3, valueAt(run().at(METHYLANILINE_N, P::VAPOR_PRESSURE, 1), P::VAPOR_PRESSURE, 469.15), 0.05);
  const BlockOfData& vapour = run().at(METHYLANILINE_N, P::DENSITY, 3);
  double before = 0;
  for (double T = 322; T <= 461; T += 3) {
    const double rho = valueAt(vapour, P::DENSITY, T);
    EXPECT_GT(rho, before) << T;
    EXPECT_LT(rho, 0.01 * valueAt(run().at(METHYLANILINE_N, P::DENSITY, 1), P::DENSITY, 293.15)) << T;
    before = rho;
  }
}

}  // namespace
