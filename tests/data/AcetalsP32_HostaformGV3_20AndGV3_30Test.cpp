// The glass-sphere Hostaform grades C 9021 GV3/20 and GV3/30
// (zDefineAcetalsP32): records and counts, sources and versions, values to
// ISO, GV3/30's melt values, expansion, the dielectric pair, melt
// viscosity and stress-strain curves to yield from -40 to 140 C.
#include <gtest/gtest.h>

#include <string>

#include "data/AcetalsP30_Support.h"
#include "notes/ConstantsForEstimatedFrom.h"
#include "notes/ConstantsForPlasticsData.h"

namespace {

using namespace AcetalsTest;
using namespace AcetalsTest::Hostaform;

constexpr long GV3_20 = 13487, GV3_30 = 13488;

const Run& run() { return classRun(32, 2); }

// clang-format off
const Record RECORDS[] = {
    {GV3_20, "Hostaform C 9021 GV3/20", 0, 439.15, 20, 21, 6},
    {GV3_30, "Hostaform C 9021 GV3/30", 0, 439.15, 30, 32, 6},
};
// clang-format on

TEST(AcetalsP32_HostaformGV3_20AndGV3_30, AppendsTwoGradesAndNoSeparator) {
  expectRecords(run(), RECORDS);
  const struct {
    long uid;
    const char* thickness;
  } notes[] = {{GV3_20, "0.81-1.5"}, {GV3_30, "0.81-1.6"}};
  for (const auto& n : notes) {
    const Material& m = run().byId(n.uid);
    const std::string pct = std::to_string((int)m.getFillerContentWtPct()) + "% glass sphere ";
    EXPECT_EQ(0u, str(m.getComposition()).find(pct)) << n.uid;
    EXPECT_EQ(0u, str(m.getOtherNames()).find(pct)) << n.uid;
    const std::string note = str(m.getMaterialNote());
    EXPECT_EQ(0u, note.find(str(UserLabels::getULFlammability("HB", n.thickness)) + ", breakdown strength (AC) = "))
        << note;
  }
}

TEST(AcetalsP32_HostaformGV3_20AndGV3_30, SourcesAndVersions) { expectHostaformSources(run()); }

// More spheres: stiffer, less extensible, lower in yield at every
// temperature; the elongation at yield rising with temperature.
TEST(AcetalsP32_HostaformGV3_20AndGV3_30, IsoValues) {
  expectYieldGradeValues(run(), GV3_20, 3.4, 3.2, 15);
  expectYieldGradeValues(run(), GV3_30, 3.9, 3.5, 12);
  for (double t : {233.0, 296.15, 353.15, 413.16}) {
    EXPECT_LT(run().value(GV3_30, P::YIELD_STRENGTH, 0, 0, t), run().value(GV3_20, P::YIELD_STRENGTH, 0, 0, t)) << t;
    EXPECT_LT(run().value(GV3_30, P::PERCENT_ELONGATION, 0, 1, t), run().value(GV3_20, P::PERCENT_ELONGATION, 0, 1, t))
        << t;
  }
}

// GV3/20 has no melt values; GV3/30's melt with both diffusivities.
TEST(AcetalsP32_HostaformGV3_20AndGV3_30, MeltValuesOfGV3_30) {
  expectMelt(run(), GV3_30, 1.37, 0.4254302, 2.25e-3,
             str(ConstantsForEstimatedFrom::CALCULATED_FROM_TC_SH_DENSITY) + ", " +
                 str(ConstantsForPlasticsData::AVERAGE_VALUE_FOR_MELTS),
             7.3e-4);
  for (int p : {P::DENSITY, P::SPECIFIC_HEAT, P::THERMAL_CONDUCTIVITY}) {
    EXPECT_EQ(nullptr, run().find(GV3_20, p, 1, -1)) << p;
  }
  EXPECT_EQ(nullptr, run().find(GV3_20, P::THERMAL_DIFFUSIVITY, 1, 0));
}

// GV3/20 along the flow only; GV3/30 alike in all three orientations, one
// text each.
TEST(AcetalsP32_HostaformGV3_20AndGV3_30, Expansion) {
  expectParallelExpansion(run(), GV3_20, 1e-4, 1.5302);
  expectFlowExpansion(run(), GV3_30, 9e-5, 9e-5, 1.5902);
  for (int p : {P::DL_L, P::MTE, P::CTE}) {
    for (int o = 1; o < 3; ++o) {
      EXPECT_EQ(str(run().at(GV3_30, p, 0, 0).getEquation(0)), str(run().at(GV3_30, p, 0, o).getEquation(0))) << p;
    }
  }
}

// The permittivity rising and the loss falling with the sphere content;
// the melt of GV3/30 thicker than GV3/20's where both are given.
TEST(AcetalsP32_HostaformGV3_20AndGV3_30, DielectricAndMeltViscosity) {
  expectDielectric(run(), GV3_20, 4.5, 4.2, 2.0e-2, 7.0e-3);
  expectDielectric(run(), GV3_30, 5.0, 4.5, 3.0e-2, 8.0e-3);
  expectMeltViscosity(run(), GV3_20, {180, 200, 220}, 25, 2000);
  expectMeltViscosity(run(), GV3_30, {180, 200, 220}, 10, 2900);
  EXPECT_EQ(2, run().at(GV3_20, P::APPARENT_VISCOSITY, 1, 2).getNumOfEqu());
  EXPECT_EQ(180.0, run().at(GV3_20, P::APPARENT_VISCOSITY, 1, 2).getTemperature(1));
  EXPECT_EQ(190.0, run().at(GV3_30, P::APPARENT_VISCOSITY, 1, 2).getTemperature(1));
  for (int o = 0; o < 3; ++o) {
    for (double g : {25.0, 100.0, 1000.0, 2000.0}) {
      EXPECT_LT(run().value(GV3_20, P::APPARENT_VISCOSITY, 1, o, g),
                run().value(GV3_30, P::APPARENT_VISCOSITY, 1, o, g))
          << o << " " << g;
    }
  }
}

// Ten test temperatures each, tested to yield; GV3/20 in two segments,
// GV3/30 in two or three.
TEST(AcetalsP32_HostaformGV3_20AndGV3_30, StressStrainToYield) {
  expectStressStrainToYield(run(), GV3_20,
                            {{-40, {0, 0.0192, 0.0427}},
                             {-20, {0, 0.015, 0.0457}},
                             {0, {0, 0.0213, 0.0517}},
                             {23, {0, 0.0168, 0.0525}},
                             {40, {0, 0.0223, 0.0557}},
                             {60, {0, 0.0258, 0.0626}},
                             {80, {0, 0.03, 0.0707}},
                             {100, {0, 0.0412, 0.0704}},
                             {120, {0, 0.046, 0.0754}},
                             {140, {0, 0.0457, 0.0725}}},
                            0.5);
  expectStressStrainToYield(run(), GV3_30,
                            {{-40, {0, 0.00938, 0.0317}},
                             {-20, {0, 0.0097, 0.0326}},
                             {0, {0, 0.00742, 0.0377}},
                             {23, {0, 0.00734, 0.0377}},
                             {40, {0, 0.00807, 0.0266, 0.0417}},
                             {60, {0, 0.0121, 0.033, 0.0477}},
                             {80, {0, 0.0131, 0.051}},
                             {100, {0, 0.013, 0.0527}},
                             {120, {0, 0.0153, 0.0576}},
                             {140, {0, 0.0168, 0.0386, 0.0567}}},
                            0.3);
}

}  // namespace
