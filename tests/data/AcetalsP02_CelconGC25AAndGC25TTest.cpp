// The 25 % glass-fibre Celcon grades GC25A and GC25T (zDefineAcetalsP02):
// records and counts, sources and versions, values to ISO, expansion by
// flow direction, stress-strain curves by test temperature and GC25A's
// tensile creep at 40 C.
#include <gtest/gtest.h>

#include <string>

#include "data/AcetalsTestSupport.h"
#include "notes/ConstantsForPlasticsData.h"

namespace {

using namespace AcetalsTest;

constexpr long GC25A = 13232, GC25T = 13233;

const Run& run() { return classRun(2, 2); }

// clang-format off
const Record RECORDS[] = {
    {GC25A, "Celcon GC25A", 0, 438.15, 25, 30, 5},
    {GC25T, "Celcon GC25T", 0, 438.15, 25, 17, 5},
};
// clang-format on

std::string text(const FXString& s) { return str(s); }

TEST(AcetalsP02_CelconGC25AAndGC25T, AppendsTwoGradesAndNoSeparator) {
  expectRecords(run(), RECORDS);
  EXPECT_EQ(text(run().byId(GC25A).getOtherNames()), text(run().byId(GC25T).getOtherNames()));
  EXPECT_EQ(text(run().byId(GC25A).getComposition()), text(run().byId(GC25T).getComposition()));
  EXPECT_EQ(text(run().byId(GC25A).getComposition()) + " acetal", text(run().byId(GC25A).getOtherNames()));
}

TEST(AcetalsP02_CelconGC25AAndGC25T, SourcesAndVersions) { expectDataSheetSources(run()); }

// The two grades share keys, labels and notes of their values; GC25T the
// stronger and more extensible, GC25A the stiffer in flexure.
TEST(AcetalsP02_CelconGC25AAndGC25T, IsoValues) {
  const int keys[][3] = {{P::ELASTIC_MODULUS, 0, -1},
                         {P::ULTIMATE_TENSILE_STRENGTH, 0, 0},
                         {P::PERCENT_ELONGATION, 0, 0},
                         {P::FLEXURAL_MODULUS, 0, -1},
                         {P::FLEXURAL_STRENGTH, 0, -1}};
  for (const auto& k : keys) {
    SCOPED_TRACE(k[0]);
    const BlockOfData &a = run().at(GC25A, k[0], k[1], k[2]), &t = run().at(GC25T, k[0], k[1], k[2]);
    EXPECT_TRUE(a.isSinglePointData());
    EXPECT_EQ(text(a.note), text(t.note));
    EXPECT_EQ(run().phaseLabel(GC25A, k[0], 0), run().phaseLabel(GC25T, k[0], 0));
  }
  for (int p : {P::ULTIMATE_TENSILE_STRENGTH, P::PERCENT_ELONGATION, P::FLEXURAL_STRENGTH}) {
    EXPECT_LT(run().value(GC25A, p, 0, p == P::FLEXURAL_STRENGTH ? -1 : 0, 293.15),
              run().value(GC25T, p, 0, p == P::FLEXURAL_STRENGTH ? -1 : 0, 293.15))
        << p;
  }
  EXPECT_GT(run().value(GC25A, P::FLEXURAL_MODULUS, 0, -1, 293.15),
            run().value(GC25T, P::FLEXURAL_MODULUS, 0, -1, 293.15));
  EXPECT_EQ(text(ConstantsForPlasticsData::AT_BREAK), run().orientationLabel(GC25T, P::PERCENT_ELONGATION, 0, 0));
}

TEST(AcetalsP02_CelconGC25AAndGC25T, ExpansionByFlowDirection) {
  expectFlowExpansion(run(), GC25A, 2.5e-5, 1.2e-4, 1.5801);
  expectFlowExpansion(run(), GC25T, 2.7e-5, 1.25e-4, 1.5801);
}

// Seven test temperatures, each stopped before fracture; one segment to
// 40 C, two above.
TEST(AcetalsP02_CelconGC25AAndGC25T, StressStrainByTemperature) {
  const double rate = ConstantsForPlasticsData::APPROXIMATE_STRAIN_RATE_ISO_527_5_MM_MIN;
  expectSheetStressStrain(run(), GC25A, 5, rate,
                          {{-40, {0, 0.0204}, false},
                           {23, {0, 0.017}, false},
                           {40, {0, 0.017}, false},
                           {60, {0, 0.01, 0.0207}, false},
                           {80, {0, 0.0088, 0.0187}, false},
                           {100, {0, 0.008, 0.0195}, false},
                           {120, {0, 0.013, 0.0252}, false}});
  expectSheetStressStrain(run(), GC25T, 5, rate,
                          {{-40, {0, 0.024}, false},
                           {23, {0, 0.026}, false},
                           {40, {0, 0.026}, false},
                           {60, {0, 0.0155, 0.0326}, false},
                           {80, {0, 0.0127, 0.034}, false},
                           {100, {0, 0.0153, 0.0423}, false},
                           {120, {0, 0.021, 0.052}, false}});
  for (long uid : {GC25A, GC25T}) {
    for (int o = 1; o < 7; ++o) {
      EXPECT_LT(run().value(uid, P::ENG_STRESS_ENG_STRAIN, 0, o, 0.005),
                run().value(uid, P::ENG_STRESS_ENG_STRAIN, 0, o - 1, 0.005))
          << uid << " " << o;
    }
  }
}

// GC25A's tensile creep at 40 C; GC25T has none.  The isochronous stress
// after 1 h at 0.5 % strain agrees with the creep modulus under about the
// stress it reaches.
TEST(AcetalsP02_CelconGC25AAndGC25T, TensileCreepOfGC25A) {
  expectTensileCreep(run(), GC25A, 40, {10, 20, 30, 40, 44}, decades(), {{0.5, 1}, {0.75, 10}, {1, 1000}});
  for (int p : {P::CREEP_MODULUS_PLASTICS, P::ISOCHRONOUS_CREEP, P::CREEP_STRENGTH}) {
    EXPECT_EQ(nullptr, run().find(GC25T, p, 0, 0)) << p;
  }
  const double stress = run().value(GC25A, P::ISOCHRONOUS_CREEP, 0, 0, 0.005);
  EXPECT_NEAR(0.005 * 1000 * run().value(GC25A, P::CREEP_MODULUS_PLASTICS, 0, 2, 1), stress, 0.1 * stress);
}

}  // namespace
