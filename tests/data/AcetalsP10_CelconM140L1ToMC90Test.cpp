// The unfilled Celcon grades M140-L1, M270, M270UV and M450 and the 25 %
// mineral reinforced MC90 (zDefineAcetalsP10): records and counts, sources
// and versions, values to ISO, M270's curves over temperature, the melt
// data, expansion by flow direction and stress-strain curves.
#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "catalog/UserLabels.h"
#include "data/AcetalsTestSupport.h"
#include "notes/ConstantsForEstimatedFrom.h"
#include "notes/ConstantsForPlasticsData.h"
#include "notes/ConstantsForStressStrainData.h"

namespace {

using namespace AcetalsTest;

constexpr long M140_L1 = 13255, M270 = 13256, M270UV = 13257, M450 = 13258, MC90 = 13259;
constexpr int SS = P::ENG_STRESS_ENG_STRAIN;

const Run& run() { return classRun(10, 5); }

// clang-format off
const Record RECORDS[] = {
    {M140_L1, "Celcon M140-L1", 0, 439.15, 0,  12, 8},
    {M270,    "Celcon M270",    0, 439.15, 0,  20, 6},
    {M270UV,  "Celcon M270UV",  0, 440.15, 0,  10, 4},
    {M450,    "Celcon M450",    0, 439.15, 0,  1,  4},
    {MC90,    "Celcon MC90",    0, 438.15, 25, 11, 4},
};
// clang-format on

std::string text(const FXString& s) { return str(s); }

TEST(AcetalsP10_CelconM140L1ToMC90, AppendsFiveGradesAndNoSeparator) {
  expectRecords(run(), RECORDS);
  for (long uid : {M140_L1, M270, M270UV, M450}) {
    EXPECT_EQ("unfilled copolymer POM", text(run().byId(uid).getComposition())) << uid;
  }
  EXPECT_EQ(0u, text(run().byId(MC90).getComposition()).find("25% mineral "));
  EXPECT_NE(std::string::npos, text(run().byId(MC90).getOtherNames()).find("POM-MD25"));
}

TEST(AcetalsP10_CelconM140L1ToMC90, SourcesAndVersions) { expectDataSheetSources(run()); }

// The elongation at yield at orientation 0 but in M270, which gives it at
// break (0) and at yield (1) as curves; the yield strengths of M450 and
// MC90 labelled at 50 mm/min and noted at 5 mm/min, as their data sheets
// give them; the moduli from E and v in M140-L1 and M270.
TEST(AcetalsP10_CelconM140L1ToMC90, IsoValues) {
  const std::string yield = text(ConstantsForPlasticsData::AT_YIELD),
                    at50 = text(UserLabels::getCrossHeadSpeedLabel(50));
  for (long uid : {M140_L1, M270UV, M450, MC90}) {
    EXPECT_EQ(yield, run().orientationLabel(uid, P::PERCENT_ELONGATION, 0, 0)) << uid;
    EXPECT_TRUE(run().at(uid, P::YIELD_STRENGTH, 0, 0).isSinglePointData()) << uid;
  }
  EXPECT_EQ(text(ConstantsForPlasticsData::AT_BREAK), run().orientationLabel(M270, P::PERCENT_ELONGATION, 0, 0));
  EXPECT_EQ(yield, run().orientationLabel(M270, P::PERCENT_ELONGATION, 0, 1));
  for (long uid : {M450, MC90}) {
    EXPECT_EQ(at50, run().orientationLabel(uid, P::YIELD_STRENGTH, 0, 0)) << uid;
    EXPECT_EQ(0u, text(run().at(uid, P::YIELD_STRENGTH, 0, 0).note).find(text(UserLabels::getCrossHeadSpeedNote(5))))
        << uid;
  }
  EXPECT_EQ(0u,
            text(run().at(M140_L1, P::YIELD_STRENGTH, 0, 0).note).find(text(UserLabels::getCrossHeadSpeedNote(50))));
  for (long uid : {M140_L1, M270}) {
    const double e = run().value(uid, P::ELASTIC_MODULUS, 0, -1, 293.15),
                 nu = run().value(uid, P::POISSONS_RATIO, 0, -1, 293.15);
    EXPECT_NEAR(e / (2 * (1 + nu)), run().value(uid, P::SHEAR_MODULUS, 0, -1, 293.15), 1e-8) << uid;
    EXPECT_NEAR(e / (3 * (1 - 2 * nu)), run().value(uid, P::BULK_MODULUS, 0, -1, 293.15), 1e-8) << uid;
    EXPECT_EQ("", text(run().at(uid, P::POISSONS_RATIO, 0).note)) << uid;
  }
  for (long uid : {M270UV, M450, MC90}) EXPECT_EQ(nullptr, run().find(uid, P::POISSONS_RATIO, 0)) << uid;
}

// M270's yield strength and elongations from 243 K to 358.16 K: the
// strength falling, the elongation at break above that at yield.
TEST(AcetalsP10_CelconM140L1ToMC90, CurvesOfM270) {
  const std::pair<int, int> keys[] = {{P::YIELD_STRENGTH, 0}, {P::PERCENT_ELONGATION, 0}, {P::PERCENT_ELONGATION, 1}};
  for (const auto& k : keys) {
    const BlockOfData& d = run().at(M270, k.first, 0, k.second);
    EXPECT_EQ(243.0, d.getTemperature(0)) << k.first;
    EXPECT_EQ(358.16, d.getTemperature(1)) << k.first;
  }
  for (double t : {243.0, 293.0, 358.0}) {
    EXPECT_GT(run().value(M270, P::PERCENT_ELONGATION, 0, 0, t), run().value(M270, P::PERCENT_ELONGATION, 0, 1, t))
        << t;
  }
  EXPECT_GT(run().value(M270, P::YIELD_STRENGTH, 0, 0, 243), run().value(M270, P::YIELD_STRENGTH, 0, 0, 358));
}

// The melt of M140-L1 (density) and M270 (density, specific heat,
// conductivity and the diffusivity calculated from them).
TEST(AcetalsP10_CelconM140L1ToMC90, MeltData) {
  expectMeltConstant(run(), M140_L1, P::DENSITY, 1.16);
  expectMeltConstant(run(), M270, P::DENSITY, 1.2);
  expectMeltConstant(run(), M270, P::SPECIFIC_HEAT, 0.5282027);
  expectMeltConstant(run(), M270, P::THERMAL_CONDUCTIVITY, 1.55e-3);
  expectMeltConstant(run(), M270, P::THERMAL_DIFFUSIVITY, 5.844646e-4);
  EXPECT_EQ(0u, text(run().at(M270, P::THERMAL_DIFFUSIVITY, 1).note)
                    .find(text(ConstantsForEstimatedFrom::CALCULATED_FROM_TC_SH_DENSITY)));
  for (long uid : {M270UV, M450, MC90}) EXPECT_EQ(nullptr, run().find(uid, P::DENSITY, 1)) << uid;
  EXPECT_EQ(nullptr, run().find(M140_L1, P::SPECIFIC_HEAT, 1));
}

// M450 has no expansion; M270 and M270UV share one density.
TEST(AcetalsP10_CelconM140L1ToMC90, ExpansionByFlowDirection) {
  expectFlowExpansion(run(), M140_L1, 1.1e-4, 1.2e-4, 1.4001);
  expectFlowExpansion(run(), M270, 1.1e-4, 1.2e-4, 1.4101);
  expectFlowExpansion(run(), M270UV, 1.1e-4, 1.2e-4, 1.4101);
  expectFlowExpansion(run(), MC90, 1e-4, 1.2e-4, 1.4801);
  EXPECT_EQ(nullptr, run().find(M450, P::DL_L, 0, 0));
  EXPECT_EQ(nullptr, run().find(M450, P::DENSITY, 0));
}

// The curves at 50 mm/min, tested to fracture; M270 at -30, 23 and 85 C,
// softer the hotter; only MC90's converted from true stress and strain.
TEST(AcetalsP10_CelconM140L1ToMC90, StressStrainCurves) {
  const double rate = ConstantsForPlasticsData::APPROXIMATE_STRAIN_RATE_ISO_527_50_MM_MIN;
  expectSheetStressStrain(run(), M140_L1, 50, rate, {{23, {0, 0.0359, 0.1, 0.3}}});
  expectSheetStressStrain(run(), M270, 50, rate,
                          {{-30, {0, 0.0424, 0.076}}, {23, {0, 0.0267, 0.0711, 0.16}}, {85, {0, 0.0369, 0.103, 0.32}}});
  expectSheetStressStrain(run(), M450, 50, rate, {{23, {0, 0.0348, 0.076, 0.22}}});
  expectSheetStressStrain(run(), MC90, 50, rate, {{23, {0, 0.0235, 0.0538, 0.26}}});
  for (int o = 1; o < 3; ++o) {
    EXPECT_LT(run().value(M270, SS, 0, o, 0.02), run().value(M270, SS, 0, o - 1, 0.02)) << o;
  }
  const std::string converted = text(ConstantsForStressStrainData::CONVERTED_FROM_TRUE_STRESS_STRAIN);
  for (long uid : {M140_L1, M450, MC90}) {
    EXPECT_EQ(uid == MC90, text(run().at(uid, SS, 0, 0).note).find(converted) != std::string::npos) << uid;
  }
  EXPECT_EQ(nullptr, run().find(M270UV, SS, 0, 0));
}

}  // namespace
