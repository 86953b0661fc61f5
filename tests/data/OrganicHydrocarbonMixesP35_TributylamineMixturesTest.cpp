// Tributylamine with isooctane, n-butylamine, n-hexylamine and n-octylamine
// (zDefineOrganicHydrocarbonMixesP35): the four records in order (unique
// IDs not in append order), the viscosity alone of each composition under
// its label (24.740000000000002 shows 25, 8.469999999999999 shows 8) and
// the composition read from it, and each pure compound the same as in the
// series of the classes before.
#include <gtest/gtest.h>

#include "data/OrganicHydrocarbonMixesP31_Support.h"

namespace {

using namespace OrganicHydrocarbonMixesTest;
using namespace OrganicHydrocarbonMixesTest::Tributylamine;

const Mixtures& run() { return classRun(35, 40, 4); }

const Tributylamine::Series SERIES[] = {
    {17285, "i-octane", Triethylamine::alkane(8), "102-82-9 / 540-84-1",
     "203-058-7 / 208-759-1 / 247-861-0 / 921-678-2 / 695-043-0", "TBA N,N-Dibutylbutan-1-amine",
     {"11", "89", "25", "75", "39", "61", "50", "50", "60", "40", "79", "21", "89", "11"}},
    {17286, "n-butylamine", Triethylamine::butylamine(), "102-82-9 / 109-73-9", "203-058-7 / 203-699-2",
     "TBA N,N-Dibutylbutan-1-amine Butan-1-amine",
     {"10", "90", "19", "81", "39", "61", "49", "51", "59", "41", "77", "23", "89", "11"}},
    {17287, "n-hexylamine", Triethylamine::hexylamine(), "102-82-9 / 111-26-2", "203-058-7 / 203-851-8",
     "TBA N,N-Dibutylbutan-1-amine Hexan-1-amine",
     {"10", "90", "19", "81", "39", "61", "49", "51", "61", "39", "78", "22", "92", "8"}},
    {17263, "n-octylamine", {"C8H19N", {{5, 8}, {0, 19}, {6, 1}}}, "102-82-9 / 111-86-4", "203-058-7 / 203-916-0",
     "TBA N,N-Dibutylbutan-1-amine octan-1-amine",
     {"10", "90", "20", "80", "40", "60", "50", "50", "59", "41", "80", "20", "90", "10"}},
};

TEST(OrganicHydrocarbonMixesP35_TributylamineMixtures, RecordsInOrder) {
  EXPECT_EQ(run().start() + 4, run().end());
  EXPECT_EQ(-1, run().materials()[(FXint)run().end()].getUniqueID());
  for (int r = 0; r < 4; ++r) expectRecord(run().record(r), SERIES[r]);
}

TEST(OrganicHydrocarbonMixesP35_TributylamineMixtures, ViscosityOfEachComposition) {
  for (const Tributylamine::Series& s : SERIES) expectViscosities(run(), s);
}

// Pure tributylamine as in the n-hexane series; each pure second compound
// as in its triethylamine series.
TEST(OrganicHydrocarbonMixesP35_TributylamineMixtures, PureCompoundsAsElsewhere) {
  const std::string tba = str(classRun(34, 40, 5).at(17283, P::VISCOSITY, 1, 8).getEquation(0));
  const long triethylSeries[] = {17275, 17279, 17281, 17282};
  const int parts[] = {33, 33, 34, 34};
  for (int r = 0; r < 4; ++r) {
    SCOPED_TRACE(SERIES[r].name);
    EXPECT_EQ(tba, str(run().at(SERIES[r].uid, P::VISCOSITY, 1, 8).getEquation(0)));
    const Mixtures& other = parts[r] == 33 ? classRun(33, 40, 2) : classRun(34, 40, 5);
    EXPECT_EQ(str(other.at(triethylSeries[r], P::VISCOSITY, 1, 0).getEquation(0)),
              str(run().at(SERIES[r].uid, P::VISCOSITY, 1, 0).getEquation(0)));
  }
}

TEST(OrganicHydrocarbonMixesP35_TributylamineMixtures, EverySetRunsTheHandbookWay) {
  expectEverySetRunsTheHandbookWay(lineHandbook(35), 36);
}

}  // namespace
