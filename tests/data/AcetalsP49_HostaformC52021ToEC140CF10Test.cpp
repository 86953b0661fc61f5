// Hostaform C 52021 LS and XAP, CP15X and EC140CF10 (zDefineAcetalsP49):
// records and counts with two separators, sources and versions, the two
// C 52021 grades one data sheet but for how their stress-strain tests end,
// its tensile curves, melt, expansion, dielectric data, viscosities and
// stress-strain curves; CP15X's values and expansion; EC140CF10's
// resistivities, expansion by flow direction and stress-strain curve at
// 5 mm/min.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "data/AcetalsP30_Support.h"
#include "data/AcetalsP49_Support.h"
#include "data/AcetalsTestSupport.h"
#include "notes/ConstantsForPlasticsData.h"

namespace {

using namespace AcetalsTest;

constexpr long LS = 13527, XAP = 13528, CP15X = 13529, EC = 13530;

const Run& run() { return classRun(49, 6); }

// clang-format off
const Record RECORDS[] = {
    {LS,    "Hostaform C 52021 LS",  0, 439.15, 0,  20, 7},
    {XAP,   "Hostaform C 52021 XAP", 0, 439.15, 0,  20, 7},
    {-1,    "-----",                 0, 0,      0,  0,  0},
    {CP15X, "Hostaform CP15X",       0, 440.15, 0,  10, 10},
    {-1,    "-----",                 0, 0,      0,  0,  0},
    {EC,    "Hostaform EC140CF10",   0, 438.15, 10, 11, 7},
};
// clang-format on

// Four grades, separators before CP15X and EC140CF10; the C 52021 grades
// share their identity texts; CP15X's note is its hardness; EC140CF10, the
// only filled grade, has none.
TEST(AcetalsP49_HostaformC52021ToEC140CF10, AppendsFourGradesAndTwoSeparators) {
  expectRecords(run(), RECORDS);
  for (auto get : {&Material::getOtherNames, &Material::getComposition, &Material::getMaterialNote}) {
    EXPECT_EQ(str((run().byId(LS).*get)()), str((run().byId(XAP).*get)()));
  }
  EXPECT_EQ(str(run().byId(LS).getOtherNames()), str(run().byId(CP15X).getOtherNames()));
  EXPECT_EQ(str(run().byId(LS).getComposition()), str(run().byId(CP15X).getComposition()));
  EXPECT_EQ("hardness Rockwell M 84", str(run().byId(CP15X).getMaterialNote()));
  EXPECT_EQ("", str(run().byId(EC).getMaterialNote()));
  EXPECT_NE(std::string::npos, str(run().byId(EC).getComposition()).find("electrostatic dissipative"));
}

TEST(AcetalsP49_HostaformC52021ToEC140CF10, SourcesAndVersions) { expectC52021Sources(run()); }

// XAP's data sets are LS's slot by slot, but that its stress-strain tests
// end at fracture where LS's end at the yield.
TEST(AcetalsP49_HostaformC52021ToEC140CF10, TheC52021GradesShareOneDataSheet) {
  const std::string yield = str(ConstantsForPlasticsData::TESTED_TO_YIELD),
                    brk = str(ConstantsForPlasticsData::TESTED_TO_BREAK);
  int relabelled = 0;
  expectSameSheet(run(), LS, XAP, [&](int p, const std::string& label, const std::string& note) {
    if (p != P::ENG_STRESS_ENG_STRAIN) return std::make_pair(label, note);
    ++relabelled;
    std::string l = label, n = note;
    EXPECT_EQ(label.size() - yield.size(), label.rfind(yield));
    l.replace(l.rfind(yield), yield.size(), brk);
    n.replace(n.find(yield), yield.size(), brk);
    return std::make_pair(l, n);
  });
  EXPECT_EQ(5, relabelled);
}

// C 52021: values to ISO, the yield strength and elongation at yield over
// 233 K to 353.16 K with the elongation at break a single value, the
// flexural strength at 3.5 % strain, the melt averages with the
// diffusivity from them at phase level, the expansion along the flow with
// the density, the dielectric pair and the viscosities at 180 to 220 C.
TEST(AcetalsP49_HostaformC52021ToEC140CF10, TheC52021Values) {
  Hostaform::expectYieldGradeValues(run(), LS, 3, 2.8, 15, 353.16);
  EXPECT_EQ(77, run().value(LS, P::FLEXURAL_STRENGTH, 0, 0, 293.15));
  EXPECT_EQ(str(ConstantsForPlasticsData::FS_AT_3p5_STRAIN), run().orientationLabel(LS, P::FLEXURAL_STRENGTH, 0, 0));
  Hostaform::expectMeltPhaseDiffusivity(run(), LS, 1.2, 0.4923518, 1.55e-3, 6.270227e-4);
  EXPECT_EQ(TempConversion::convertCtoK(166), run().at(LS, P::DENSITY, 1).getTemperature(0));
  Hostaform::expectParallelExpansion(run(), LS, 1.1e-4, 1.41027);
  Hostaform::expectDielectric(run(), LS, 4, 4, 0.003, 0.005);
  Hostaform::expectMeltViscosity(run(), LS, {180, 200, 220}, 100, 10000);
}

// LS's stress-strain curves end at the yield strength and the elongation
// at yield of its curves over temperature; XAP's carry the same texts as
// tested to fracture.
TEST(AcetalsP49_HostaformC52021ToEC140CF10, TheC52021StressStrain) {
  const std::vector<SheetCurve> curves = {{-40, {0, 0.019, 0.0507}},
                                          {23, {0, 0.03, 0.0576}},
                                          {40, {0, 0.038, 0.0636}},
                                          {60, {0, 0.033, 0.0686}},
                                          {80, {0, 0.04, 0.0676}}};
  Hostaform::expectStressStrainToYield(run(), LS, curves, 0.3);
  expectSheetStressStrain(run(), XAP, 50, ConstantsForPlasticsData::APPROXIMATE_STRAIN_RATE_ISO_527_50_MM_MIN, curves);
}

// CP15X: single tensile values at 50 mm/min, the flexural strength at break
// (noted by the standard alone) and at 3.5 % strain, the expansion alike in
// both directions with the density along the average; nothing of the melt,
// no dielectric, viscosity or stress-strain data.
TEST(AcetalsP49_HostaformC52021ToEC140CF10, CP15XValues) {
  const struct {
    int p, q, r;
    double value;
  } values[] = {{P::SURFACE_ELECTRICAL_RESISTIVITY, 0, -1, 1e14},
                {P::ELASTIC_MODULUS, 0, -1, 2.7},
                {P::YIELD_STRENGTH, 0, 0, 66},
                {P::PERCENT_ELONGATION, 0, 0, 40},
                {P::PERCENT_ELONGATION, 0, 1, 12},
                {P::FLEXURAL_MODULUS, 0, -1, 2.45},
                {P::FLEXURAL_STRENGTH, 0, 0, 87},
                {P::FLEXURAL_STRENGTH, 0, 1, 71}};
  for (const auto& v : values) {
    SCOPED_TRACE(testing::Message() << v.p << "|" << v.r);
    EXPECT_TRUE(run().at(CP15X, v.p, v.q, v.r).isSinglePointData());
    EXPECT_EQ(v.value, run().value(CP15X, v.p, v.q, v.r, 293.15));
  }
  EXPECT_EQ("at break", run().orientationLabel(CP15X, P::FLEXURAL_STRENGTH, 0, 0));
  EXPECT_EQ("ISO(178)ISO", str(run().at(CP15X, P::FLEXURAL_STRENGTH, 0, 0).note));
  EXPECT_EQ(str(run().at(LS, P::FLEXURAL_STRENGTH, 0, 0).note), str(run().at(CP15X, P::FLEXURAL_STRENGTH, 0, 1).note));
  EXPECT_EQ(run().orientationLabel(LS, P::FLEXURAL_STRENGTH, 0, 0),
            run().orientationLabel(CP15X, P::FLEXURAL_STRENGTH, 0, 1));
  expectVolumeResistivity(run(), CP15X, 1e12);
  expectFlowExpansion(run(), CP15X, 1e-4, 1e-4, 1.41022);
  for (int p : {P::DENSITY, P::SPECIFIC_HEAT, P::THERMAL_CONDUCTIVITY, P::THERMAL_DIFFUSIVITY, P::APPARENT_VISCOSITY}) {
    int sets = 0;
    DataTest::forEachDataSet(run().byId(CP15X),
                             [&](int pp, int q, int, const BlockOfData&) { sets += pp == p && q == 1; });
    EXPECT_EQ(0, sets) << p;
  }
  EXPECT_EQ(nullptr, run().find(CP15X, P::DIELECTRIC_CONSTANT_RELATIVE_PERMITTIVITY, 0, 0));
  EXPECT_EQ(nullptr, run().find(CP15X, P::ENG_STRESS_ENG_STRAIN, 0, 0));
}

// EC140CF10: dissipative, 1000 ohm at the surface and 20 ohm-m through the
// volume (0.05 S/m as conductivity); stiff along the flow, expanding a
// third as much there as across it; its values and its one stress-strain
// curve at 5 mm/min, to fracture near its tensile strength.
TEST(AcetalsP49_HostaformC52021ToEC140CF10, EC140CF10Values) {
  EXPECT_EQ(1000, run().value(EC, P::SURFACE_ELECTRICAL_RESISTIVITY, 0, -1, 293.15));
  expectVolumeResistivity(run(), EC, 20);
  EXPECT_NEAR(0.05, run().value(EC, P::ELECTRICAL_CONDUCTIVITY, 0, 0, 293.15), 1e-12);
  expectFlowExpansion(run(), EC, 3e-5, 1e-4, 1.44013);
  EXPECT_EQ(8.5, run().value(EC, P::ELASTIC_MODULUS, 0, -1, 293.15));
  EXPECT_EQ(8.5, run().value(EC, P::FLEXURAL_MODULUS, 0, -1, 293.15));
  EXPECT_EQ(70, run().value(EC, P::ULTIMATE_TENSILE_STRENGTH, 0, 0, 293.15));
  EXPECT_EQ(str(UserLabels::getCrossHeadSpeedLabel(5)), run().orientationLabel(EC, P::ULTIMATE_TENSILE_STRENGTH, 0, 0));
  EXPECT_EQ(1.5, run().value(EC, P::PERCENT_ELONGATION, 0, 0, 293.15));
  EXPECT_EQ("ISO 527, " + str(UserLabels::getCrossHeadSpeedLabel(5)), run().phaseLabel(EC, P::PERCENT_ELONGATION, 0));
  for (const auto& slot : {std::make_pair(P::YIELD_STRENGTH, 0), std::make_pair(P::PERCENT_ELONGATION, 1),
                           std::make_pair(P::FLEXURAL_STRENGTH, 0)}) {
    EXPECT_EQ(nullptr, run().find(EC, slot.first, 0, slot.second)) << slot.first;
  }
  expectSheetStressStrain(run(), EC, 5, ConstantsForPlasticsData::APPROXIMATE_STRAIN_RATE_ISO_527_5_MM_MIN,
                          {{23, {0, 0.006, 0.0117}}});
  const int SS = P::ENG_STRESS_ENG_STRAIN;
  EXPECT_NEAR(8500, run().value(EC, SS, 0, 0, 1e-4) / 1e-4, 0.1 * 8500);
  EXPECT_NEAR(70, run().value(EC, SS, 0, 0, 0.0117), 0.05 * 70);
  for (int k = 1; k <= 40; ++k) {
    EXPECT_GT(run().value(EC, SS, 0, 0, 0.0117 * k / 40), run().value(EC, SS, 0, 0, 0.0117 * (k - 1) / 40)) << k;
  }
}

}  // namespace
