// The impact modified Hostaform grades of zDefineAcetalsP60, so far S 9244
// XAP 2 LS: records and counts, sources and versions, the grade as S 9244
// XAP 2 but its stress-strain curve, values to ISO, resistivities and
// dielectric lines, and the expansion parallel to the flow.
#include <gtest/gtest.h>

#include <string>

#include "data/AcetalsP51_Support.h"

namespace {

using namespace AcetalsTest;

constexpr long S9244_LS = 13583, S9244 = 13582;
constexpr int EL = P::PERCENT_ELONGATION;

const Run& run() { return classRun(60, 1); }

// clang-format off
const Record RECORDS[] = {
    {S9244_LS, "Hostaform S 9244 XAP 2 LS", 0, 439.15, 0, 6, 8},
};
// clang-format on

TEST(AcetalsP60_HostaformS9244XAP2LSToS9363XAP2, AppendsTheImpactModifiedGrades) {
  expectRecords(run(), RECORDS);
  EXPECT_EQ("impact modified POM polyoxymethylene acetal copolymer", str(run().byId(S9244_LS).getOtherNames()));
  EXPECT_EQ("impact modified unfilled, acetal resin, POM", str(run().byId(S9244_LS).getComposition()));
  EXPECT_EQ("", str(run().byId(S9244_LS).getMaterialNote()));
}

TEST(AcetalsP60_HostaformS9244XAP2LSToS9363XAP2, SourcesAndVersions) { expectHostaformSources(run()); }

// S 9244 XAP 2 LS holds the sets of the S 9244 XAP 2 of the class before
// but its stress-strain curve: the minimum elongation at break, the
// resistivities and the dielectric lines.
TEST(AcetalsP60_HostaformS9244XAP2LSToS9363XAP2, S9244XAP2LSAsS9244XAP2) {
  expectSameSets(run(), S9244_LS, classRun(59, 6), S9244, false);
  EXPECT_EQ(nullptr, run().find(S9244_LS, P::ENG_STRESS_ENG_STRAIN, 0, 0));
  expectIso527At50(run(), S9244_LS, P::YIELD_STRENGTH, 0, false);
  expectIso527At50(run(), S9244_LS, EL, 1, false);
  EXPECT_EQ(str(ConstantsForPlasticsData::AT_BREAK) + ", " + str(UserLabels::getCrossHeadSpeedNote(50)) +
                ", ISO(527)ISO, " + str(ConstantsForEstimatedFrom::MINIMUM_VALUE),
            str(run().at(S9244_LS, EL, 0, 0).note));
  EXPECT_EQ(1e13, run().value(S9244_LS, P::SURFACE_ELECTRICAL_RESISTIVITY, 0, -1, 293.15));
  expectVolumeResistivity(run(), S9244_LS, 1e11);
  EXPECT_NEAR(0.004, run().value(S9244_LS, P::DISSIPATION_FACTOR, 0, 0, 100), 1e-8);
  EXPECT_NEAR(0.006, run().value(S9244_LS, P::DISSIPATION_FACTOR, 0, 0, 1e6), 1e-8);
  EXPECT_NEAR(3.6, run().value(S9244_LS, P::DIELECTRIC_CONSTANT_RELATIVE_PERMITTIVITY, 0, 0, 1e4), 1e-9);
  expectParallelExpansion(run(), S9244_LS, 1.3e-4, 1.26012);
}

}  // namespace
