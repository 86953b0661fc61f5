// The Hostaform grades C 9021 GV1/30 3134, GV1/30 GT and, after a
// separator, C 9021 GV3/10 (zDefineAcetalsP31): records and counts,
// sources and versions, GV1/30 3134 set for set GV1/30 but its creep,
// GV1/30 GT's values, expansion and stress-strain curve, and GV3/10's
// values, yield over temperature, melt values, resistivities, expansion
// along the flow, dielectric pair, melt viscosity and stress-strain curves
// to yield.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/AcetalsDelrinSupport.h"
#include "data/AcetalsP30_Support.h"
#include "notes/ConstantsForEstimatedFrom.h"
#include "notes/ConstantsForPlasticsData.h"
#include "support/DataTestSupport.h"

namespace {

using namespace AcetalsTest;
using namespace AcetalsTest::Hostaform;

constexpr long GV30 = 13483, GV30_3134 = 13484, GV30_GT = 13485, GV3_10 = 13486;

const Run& run() { return classRun(31, 4); }

// clang-format off
const Record RECORDS[] = {
    {GV30_3134, "Hostaform C 9021 GV1/30 3134", 0, 439.15, 26, 31, 6},
    {GV30_GT,   "Hostaform C 9021 GV1/30 GT",   0, 439.15, 26, 11, 5},
    {-1,        "-----",                        0, 0,      0,  0,  0},
    {GV3_10,    "Hostaform C 9021 GV3/10",      0, 439.15, 10, 25, 6},
};
// clang-format on

TEST(AcetalsP31_HostaformGV1_30VariantsAndGV3_10, AppendsThreeGradesAroundASeparator) {
  expectRecords(run(), RECORDS);
  for (long uid : {GV30_3134, GV30_GT, GV3_10}) {
    const Material& m = run().byId(uid);
    const std::string pct = std::to_string((int)m.getFillerContentWtPct()) + "% glass ";
    EXPECT_EQ(0u, str(m.getComposition()).find(pct)) << uid;
    EXPECT_EQ(0u, str(m.getOtherNames()).find(pct)) << uid;
  }
  EXPECT_EQ("", str(run().byId(GV30_GT).getMaterialNote()));
  EXPECT_NE(std::string::npos, str(run().byId(GV30_GT).getComposition()).find("lubricated"));
  const std::string note = str(run().byId(GV3_10).getMaterialNote());
  EXPECT_EQ(0u, note.find(str(UserLabels::getULFlammability("HB", "0.81-1.5")) + ", ")) << note;
  EXPECT_NE(std::string::npos, note.find("DS(35 kV/mm)DS")) << note;
}

TEST(AcetalsP31_HostaformGV1_30VariantsAndGV3_10, SourcesAndVersions) { expectHostaformSources(run()); }

// GV1/30 3134 carries every set of GV1/30 but its creep, the calculated
// melt diffusivity noted as a melt average too.
TEST(AcetalsP31_HostaformGV1_30VariantsAndGV3_10, GV1_30_3134IsGV1_30ButItsCreep) {
  const AcetalsTest::Run& gv30 = classRun(30, 2);
  EXPECT_EQ(str(gv30.byId(GV30).getMaterialNote()), str(run().byId(GV30_3134).getMaterialNote()));
  EXPECT_EQ(str(gv30.byId(GV30).getOtherNames()), str(run().byId(GV30_3134).getOtherNames()));
  int compared = 0;
  DataTest::forEachDataSet(gv30.byId(GV30), [&](int p, int q, int r, const BlockOfData& d) {
    if (p == P::CREEP_MODULUS_PLASTICS || p == P::ISOCHRONOUS_CREEP || p == P::CREEP_STRENGTH) {
      EXPECT_EQ(nullptr, run().find(GV30_3134, p, q, r)) << p;
      return;
    }
    ++compared;
    if (p == P::THERMAL_DIFFUSIVITY && r == 0) {
      const BlockOfData& own = run().at(GV30_3134, p, q, r);
      EXPECT_EQ(str(d.note) + ", " + str(ConstantsForPlasticsData::AVERAGE_VALUE_FOR_MELTS), str(own.note));
      EXPECT_EQ(str(d.getEquation(0)), str(own.getEquation(0)));
      return;
    }
    Delrin::expectSameSet(gv30, GV30, run(), GV30_3134, {p, q, r});
  });
  EXPECT_EQ(37, compared);
}

// GV1/30 GT: softer and weaker than GV1/30, with GV1/20's expansion and
// one stress-strain curve at 23 C, the data sheet's own, which ends some
// 10 % above the tensile strength it gives.
TEST(AcetalsP31_HostaformGV1_30VariantsAndGV3_10, GV1_30_GT) {
  EXPECT_EQ(8.7, run().value(GV30_GT, P::ELASTIC_MODULUS, 0, -1, 293.15));
  EXPECT_EQ(110.0, run().value(GV30_GT, P::ULTIMATE_TENSILE_STRENGTH, 0, 0, 293.15));
  EXPECT_EQ(2.5, run().value(GV30_GT, P::PERCENT_ELONGATION, 0, 0, 293.15));
  EXPECT_EQ(7.7, run().value(GV30_GT, P::FLEXURAL_MODULUS, 0, -1, 293.15));
  EXPECT_EQ(110.0, run().value(GV30_GT, P::FLEXURAL_STRENGTH, 0, -1, 293.15));
  for (int p : {P::ELASTIC_MODULUS, P::FLEXURAL_MODULUS, P::FLEXURAL_STRENGTH}) {
    EXPECT_LT(run().value(GV30_GT, p, 0, -1, 293.15), run().value(GV30_3134, p, 0, -1, 293.15)) << p;
  }
  expectFlowExpansion(run(), GV30_GT, 3e-5, 9e-5, 1.5401);
  expectSheetStressStrain(run(), GV30_GT, 5, ConstantsForPlasticsData::APPROXIMATE_STRAIN_RATE_ISO_527_5_MM_MIN,
                          {{23, {0, 0.0222}}});
  EXPECT_NEAR(110, run().value(GV30_GT, P::ENG_STRESS_ENG_STRAIN, 0, 0, 0.0222), 0.12 * 110);
  for (int p : {P::DENSITY, P::THERMAL_DIFFUSIVITY}) {
    EXPECT_EQ(nullptr, run().find(GV30_GT, p, 1, -1)) << p;
  }
  EXPECT_EQ(nullptr, run().find(GV30_GT, P::SURFACE_ELECTRICAL_RESISTIVITY, 0, -1));
}

// GV3/10: values to ISO, the elongation at break a single value and at
// yield a curve, the melt diffusivity at phase level, the expansion along
// the flow only with the density along it.
TEST(AcetalsP31_HostaformGV1_30VariantsAndGV3_10, GV3_10Values) {
  expectYieldGradeValues(run(), GV3_10, 3.1, 3.0, 17);
  expectMeltPhaseDiffusivity(run(), GV3_10, 1.25, 0.4469407, 1.95e-3, 8.342246e-4);
  expectParallelExpansion(run(), GV3_10, 1.1e-4, 1.4703);
}

// Both dielectric pairs and viscosities; GV3/10's permittivity and loss
// falling with frequency, its melt thinner than GV1/30 3134's.
TEST(AcetalsP31_HostaformGV1_30VariantsAndGV3_10, DielectricAndMeltViscosity) {
  expectDielectric(run(), GV30_3134, 4.3, 4.3, 3e-3, 6e-3);
  expectDielectric(run(), GV3_10, 4.3, 4.1, 1.5e-2, 6e-3);
  for (long uid : {GV30_3134, GV3_10}) {
    expectMeltViscosity(run(), uid, {180, 200, 220}, 100, 10000);
  }
  for (int o = 0; o < 3; ++o) {
    for (double g : {100.0, 1000.0, 10000.0}) {
      EXPECT_LT(run().value(GV3_10, P::APPARENT_VISCOSITY, 1, o, g),
                run().value(GV30_3134, P::APPARENT_VISCOSITY, 1, o, g))
          << o << " " << g;
    }
  }
}

// GV3/10's ten stress-strain curves at 50 mm/min, -40 to 140 C, tested to
// yield: two segments each, rising to the yield strength over temperature
// at the yield strain of the elongation curve (within 0.35 %-points).
TEST(AcetalsP31_HostaformGV1_30VariantsAndGV3_10, GV3_10StressStrainToYield) {
  expectStressStrainToYield(run(), GV3_10,
                            {{-40, {0, 0.02, 0.0566}},
                             {-20, {0, 0.0246, 0.0635}},
                             {0, {0, 0.0266, 0.0615}},
                             {23, {0, 0.0285, 0.0695}},
                             {40, {0, 0.0294, 0.0734}},
                             {60, {0, 0.0376, 0.0735}},
                             {80, {0, 0.0344, 0.0833}},
                             {100, {0, 0.0472, 0.0834}},
                             {120, {0, 0.0551, 0.0944}},
                             {140, {0, 0.0623, 0.0975}}},
                            0.35);
}

}  // namespace
