// Triethylamine with n-hexylamine and with n-octylamine
// (zDefineOrganicHydrocarbonMixesP34), the first two records of the class:
// their identity and counts, each composition's label (with n-hexylamine
// the two compounds, both C6H15N, told apart by their names) and
// composition, the five sets of every composition under their notes,
// reference, reference temperature, range and version code, the expansion
// each density gives, and pure triethylamine the same as in the series
// before it.
#include <gtest/gtest.h>

#include "data/OrganicHydrocarbonMixesP31_Support.h"

namespace {

using namespace OrganicHydrocarbonMixesTest::Triethylamine;
using OrganicHydrocarbonMixesTest::classRun;
using OrganicHydrocarbonMixesTest::Mixtures;

// The class's records: the n-hexylamine and n-octylamine series, a
// separator and the tributylamine series.
constexpr int RECORDS = 5;
const Mixtures& run() { return classRun(34, 40, RECORDS); }

const Series HEXYLAMINE = {17281,
                           "n-hexylamine",
                           hexylamine(),
                           "121-44-8 / 111-26-2",
                           "204-469-4 / 203-851-8",
                           "Et3N TEA N,N-Diethylethanamine C6H15N (C6H15)N N(CH2CH3)3 (CH2CH3)3N n-C6H13NH2 Hexan-1-amine",
                           {0, 10, 20, 38, 49, 59, 79, 89, 100},
                           true};

const Series OCTYLAMINE = {17282,
                           "n-octylamine",
                           {"C8H19N", {{5, 8}, {0, 19}, {6, 1}}},
                           "121-44-8 / 111-86-4",
                           "204-469-4 / 203-916-0",
                           "Et3N TEA N,N-Diethylethanamine C6H15N (C6H15)N N(CH2CH3)3 (CH2CH3)3N n-C8H17NH2 octan-1-amine",
                           {0, 11, 20, 42, 50, 61, 81, 90, 100}};

TEST(OrganicHydrocarbonMixesP34_TriethylamineHexylamine, RecordIdentityAndCounts) {
  EXPECT_EQ(run().start() + RECORDS, run().end());
  expectSeriesRecord(run().record(0), HEXYLAMINE);
}

// 20.380000000000003 and 79.62 print 20 and 80, 41.510000000000005 and
// 58.489999999999995 print 42 and 58.
TEST(OrganicHydrocarbonMixesP34_TriethylamineOctylamine, RecordCompositionsAndExpansion) {
  expectSeriesRecord(run().record(1), OCTYLAMINE);
  expectSeriesCompositions(run(), OCTYLAMINE);
  expectSeriesExpansion(run(), OCTYLAMINE);
  expectPureTriethylamineAlike(run(), HEXYLAMINE, run(), OCTYLAMINE);
}

// The composition is read from the printed whole percentages and the two
// formulas: the pure liquids, both C6H15N, share theirs.
TEST(OrganicHydrocarbonMixesP34_TriethylamineHexylamine, CompositionsUnderTheirLabels) {
  expectSeriesCompositions(run(), HEXYLAMINE);
  EXPECT_EQ(str(run().at(HEXYLAMINE.uid, P::DENSITY, LIQUID_PHASE, 0).composition.getComposition()),
            str(run().at(HEXYLAMINE.uid, P::DENSITY, LIQUID_PHASE, 8).composition.getComposition()));
}

TEST(OrganicHydrocarbonMixesP34_TriethylamineHexylamine, ExpansionOfEachDensity) {
  expectSeriesExpansion(run(), HEXYLAMINE);
}

TEST(OrganicHydrocarbonMixesP34_TriethylamineHexylamine, PureTriethylamineAlike) {
  const Series hexane = {17273, "n-hexane", alkane(6), "", "", "", {0, 11, 21, 41, 51, 61, 80, 90, 100}};
  expectPureTriethylamineAlike(run(), HEXYLAMINE, classRun(32, 40, 3), hexane);
}

}  // namespace
