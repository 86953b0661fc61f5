// Tributylamine with n-hexane and with n-octane (zDefineOrganicHydrocarbonMixesP34),
// after a separator: the viscosity alone of each composition, its label
// (whole percentages with n-hexane but one decimal at 49.5 mol %, one
// decimal throughout with n-octane) and the composition read from it, the
// note, reference, range and version code, and pure tributylamine the same
// in both.
#include <gtest/gtest.h>

#include "data/OrganicHydrocarbonMixesP31_Support.h"

namespace {

using namespace OrganicHydrocarbonMixesTest;
using namespace OrganicHydrocarbonMixesTest::Tributylamine;

const Mixtures& run() { return classRun(34, 40, 5); }

const Tributylamine::Series SERIES[] = {
    {17283, "n-hexane", Triethylamine::alkane(6), "102-82-9 / 110-54-3", "203-058-7 / 203-777-6",
     "TBA N,N-Dibutylbutan-1-amine",
     {"10", "90", "19", "81", "40", "60", "49.5", "50.5", "54", "46", "79", "21", "90", "10"}},
    {17284, "n-octane", Triethylamine::alkane(8), "102-82-9 / 111-65-9", "203-058-7 / 203-892-1",
     "TBA N,N-Dibutylbutan-1-amine",
     {"9.8", "90.2", "19.3", "80.7", "39.5", "60.5", "49.1", "50.9", "59.2", "40.8", "78.5", "21.5", "89.7", "10.3"}},
};

TEST(OrganicHydrocarbonMixesP34_TributylamineAlkanes, SeparatorAndRecords) {
  EXPECT_EQ(run().start() + 5, run().end());
  const Material& separator = run().record(2);
  EXPECT_EQ(-1, separator.getUniqueID());
  EXPECT_EQ(str(Material::BREAK_STRING), str(separator.getFullName()));
  EXPECT_EQ("C H", str(separator.getElementFamily()));
  EXPECT_EQ(0, FeAlloysTest::countSets(separator).curves);
  for (int r = 0; r < 2; ++r) expectRecord(run().record(3 + r), SERIES[r]);
}

TEST(OrganicHydrocarbonMixesP34_TributylamineAlkanes, ViscosityOfEachComposition) {
  for (const Tributylamine::Series& s : SERIES) expectViscosities(run(), s);
  EXPECT_EQ(str(run().at(17283, P::VISCOSITY, 1, 8).getEquation(0)),
            str(run().at(17284, P::VISCOSITY, 1, 8).getEquation(0)));
}

}  // namespace
