// Triethylamine with isooctane and with n-butylamine (zDefineOrganicHydrocarbonMixesP33):
// the two series in order, their identity and counts, each composition's
// label and composition (read from the printed whole percentages), the
// five sets of every composition under their notes, reference, reference
// temperature, range and version code, the expansion each density gives,
// and pure triethylamine the same as in the alkane series before them.
#include <gtest/gtest.h>

#include "data/OrganicHydrocarbonMixesP31_Support.h"

namespace {

using namespace OrganicHydrocarbonMixesTest::Triethylamine;
using OrganicHydrocarbonMixesTest::classRun;
using OrganicHydrocarbonMixesTest::Mixtures;

const Mixtures& run() { return classRun(33, 40, 2); }

const Series SERIES[] = {
    {17275, "i-octane", alkane(8), "121-44-8 / 540-84-1", "204-469-4 / 208-759-1 / 247-861-0 / 921-678-2 / 695-043-0",
     "Et3N TEA N,N-Diethylethanamine C6H15N (C6H15)N N(CH2CH3)3 (CH2CH3)3N i-C8H18",
     {0, 10, 20, 40, 50, 60, 80, 89, 100}},
    {17279, "n-butylamine", butylamine(), "121-44-8 / 109-73-9", "204-469-4 / 203-699-2",
     "Et3N TEA N,N-Diethylethanamine C6H15N (C6H15)N N(CH2CH3)3 (CH2CH3)3N n-C4H9NH2 Butan-1-amine",
     {0, 10, 20, 41, 50, 60, 80, 89, 100}},
};

TEST(OrganicHydrocarbonMixesP33_TriethylamineIsooctaneAndButylamine, RecordsIdentityAndCounts) {
  EXPECT_EQ(run().start() + 2, run().end());
  EXPECT_EQ(-1, run().materials()[(FXint)run().end()].getUniqueID());
  for (int r = 0; r < 2; ++r) expectSeriesRecord(run().record(r), SERIES[r]);
}

// 89.3 and 10.7 print 89 and 11 with isooctane, 80.10000000000001 and
// 19.899999999999995 print 80 and 20 with n-butylamine.
TEST(OrganicHydrocarbonMixesP33_TriethylamineIsooctaneAndButylamine, CompositionsUnderTheirLabels) {
  for (const Series& s : SERIES) expectSeriesCompositions(run(), s);
}

TEST(OrganicHydrocarbonMixesP33_TriethylamineIsooctaneAndButylamine, ExpansionOfEachDensity) {
  for (const Series& s : SERIES) expectSeriesExpansion(run(), s);
}

TEST(OrganicHydrocarbonMixesP33_TriethylamineIsooctaneAndButylamine, PureTriethylamineAlike) {
  const Series hexane = {17273, "n-hexane", alkane(6), "", "", "", {0, 11, 21, 41, 51, 61, 80, 90, 100}};
  for (const Series& s : SERIES) expectPureTriethylamineAlike(run(), s, classRun(32, 40, 3), hexane);
}

}  // namespace
