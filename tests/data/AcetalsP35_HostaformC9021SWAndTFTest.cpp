// The unfilled Hostaform grades C 9021 SW and C 9021 TF (zDefineAcetalsP35):
// records and counts, sources and versions, values to ISO, resistivities,
// expansion along the flow, the dielectric pair, stress-strain curves and
// tensile creep at 23 C.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/AcetalsP30_Support.h"
#include "notes/ConstantsForPlasticsData.h"

namespace {

using namespace AcetalsTest;
using namespace AcetalsTest::Hostaform;

constexpr long SW = 13495;

const Run& run() { return classRun(35, 1); }

// clang-format off
const Record RECORDS[] = {
    {SW, "Hostaform C 9021 SW", 0, 439.15, 0, 32, 5},
};
// clang-format on

TEST(AcetalsP35_HostaformC9021SWAndTF, AppendsTheGrades) {
  expectRecords(run(), RECORDS);
  EXPECT_EQ(str(UserLabels::getULFlammability("HB", "1.6-3.18")), str(run().byId(SW).getMaterialNote()));
  EXPECT_EQ(0u, str(run().byId(SW).getComposition()).find("lubricated, unfilled, "));
}

TEST(AcetalsP35_HostaformC9021SWAndTF, SourcesAndVersions) { expectHostaformSources(run()); }

// C 9021 SW: its yield strength and elongation at yield over temperature
// (the latter two lines meeting at 296 K), no flexural modulus.
TEST(AcetalsP35_HostaformC9021SWAndTF, ValuesOfSW) {
  expectYieldGradeValues(run(), SW, 2.85, -1, 16, 373.16);
  const BlockOfData& el = run().at(SW, P::PERCENT_ELONGATION, 0, 1);
  ASSERT_EQ(2, el.getNumOfEqu());
  EXPECT_EQ(296.0, el.getTemperature(1));
  EXPECT_NEAR(DataTest::polynomialValue(el.getEquation(0), 296), DataTest::polynomialValue(el.getEquation(1), 296),
              0.01);
  expectParallelExpansion(run(), SW, 1.2e-4, 1.4203);
  expectDielectric(run(), SW, 4.1, 4.1, 3.5e-3, 7.5e-3);
}

// Eight test temperatures to yield, two segments each, ending at the yield
// strength over temperature; the elongation at yield the data sheet gives
// lies within 1.5 %-points of their end strains.
TEST(AcetalsP35_HostaformC9021SWAndTF, StressStrainOfSW) {
  expectStressStrainToYield(run(), SW,
                            {{-40, {0, 0.0253, 0.0481}},
                             {-20, {0, 0.0237, 0.0523}},
                             {0, {0, 0.023, 0.056}},
                             {23, {0, 0.023, 0.0583}},
                             {40, {0, 0.0334, 0.0722}},
                             {60, {0, 0.039, 0.11}},
                             {80, {0, 0.0384, 0.103}},
                             {100, {0, 0.041, 0.0952}}},
                            1.5);
}

// C 9021 SW's tensile creep at 23 C under 5 to 25 MPa: each isochronous
// curve reaches 25 MPa at its end and every creep modulus's stress at the
// strain that modulus gives (within 2 %).
TEST(AcetalsP35_HostaformC9021SWAndTF, TensileCreepOfSW) {
  const std::vector<double> stresses = {5, 10, 15, 20, 25};
  expectTensileCreep(run(), SW, 23, stresses, decades(), {{0.5, 1}, {1, 1}, {1.5, 1}, {2, 10}, {2.5, 100}, {3, 1000}});
  const std::vector<Duration> times = decades();
  for (std::size_t o = 0; o < times.size(); ++o) {
    const BlockOfData& ic = run().at(SW, P::ISOCHRONOUS_CREEP, 0, (int)o);
    EXPECT_NEAR(25, run().value(SW, P::ISOCHRONOUS_CREEP, 0, (int)o, ic.getTemperature(ic.getNumOfEqu())), 0.1)
        << times[o].shown;
  }
  expectIsochronousFromModuli(run(), SW, stresses, times, 0, 0.02);
}

}  // namespace
