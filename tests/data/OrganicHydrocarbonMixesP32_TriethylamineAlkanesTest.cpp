// Triethylamine with n-hexane and with n-octane (zDefineOrganicHydrocarbonMixesP32):
// the separator and the two series in order, their identity and counts,
// each composition's label and composition, the five sets of every
// composition under their notes, reference, reference temperature, range
// and version code, the expansion each density gives, and pure
// triethylamine the same in both series.
#include <gtest/gtest.h>

#include "data/OrganicHydrocarbonMixesP31_Support.h"

namespace {

using namespace OrganicHydrocarbonMixesTest::Triethylamine;
using OrganicHydrocarbonMixesTest::Mixtures;

const Mixtures& run() { return OrganicHydrocarbonMixesTest::classRun(32, 40, 3); }

const Series SERIES[] = {
    {17273, "n-hexane", alkane(6), "121-44-8 / 110-54-3", "204-469-4 / 203-777-6",
     "Et3N TEA N,N-Diethylethanamine C6H15N (C6H15)N N(CH2CH3)3 (CH2CH3)3N n-C6H14",
     {0, 11, 21, 41, 51, 61, 80, 90, 100}},
    {17274, "n-octane", alkane(8), "121-44-8 / 111-65-9", "204-469-4 / 203-892-1",
     "Et3N TEA N,N-Diethylethanamine C6H15N (C6H15)N N(CH2CH3)3 (CH2CH3)3N n-C8H18",
     {0, 20, 40, 51, 60, 80, 90, 100}},
};

TEST(OrganicHydrocarbonMixesP32_TriethylamineAlkanes, RecordsIdentityAndCounts) {
  EXPECT_EQ(run().start() + 3, run().end());
  EXPECT_EQ(-1, run().materials()[(FXint)run().end()].getUniqueID());
  const Material& separator = run().record(0);
  EXPECT_EQ(-1, separator.getUniqueID());
  EXPECT_EQ(str(Material::BREAK_STRING), str(separator.getFullName()));
  EXPECT_EQ("C H", str(separator.getElementFamily()));
  EXPECT_EQ(0, FeAlloysTest::countSets(separator).curves);
  for (int r = 0; r < 2; ++r) expectSeriesRecord(run().record(1 + r), SERIES[r]);
}

TEST(OrganicHydrocarbonMixesP32_TriethylamineAlkanes, CompositionsUnderTheirLabels) {
  for (const Series& s : SERIES) expectSeriesCompositions(run(), s);
}

TEST(OrganicHydrocarbonMixesP32_TriethylamineAlkanes, ExpansionOfEachDensity) {
  for (const Series& s : SERIES) expectSeriesExpansion(run(), s);
}

TEST(OrganicHydrocarbonMixesP32_TriethylamineAlkanes, PureTriethylamineAlike) {
  expectPureTriethylamineAlike(run(), SERIES[0], run(), SERIES[1]);
}

}  // namespace
