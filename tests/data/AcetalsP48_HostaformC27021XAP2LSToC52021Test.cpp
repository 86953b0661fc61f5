// Hostaform C 27021 XAP 2 LS and C 27021 XAP C, then behind a separator
// each C 36021 and C 52021 (zDefineAcetalsP48): records and counts,
// sources and versions, values to ISO and tensile values over temperature,
// the melt, resistivities, expansion with the density along it, the
// dielectric pair, melt viscosities and stress-strain curves; XAP 2 LS
// with the values of XAP 2, XAP C the sheet of XAP.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/AcetalsP46_Support.h"
#include "notes/ConstantsForPlasticsData.h"
#include "notes/ConstantsForStressStrainData.h"

namespace {

using namespace AcetalsTest;

constexpr long XAP2_LS = 13523, XAP_C = 13524, C36021 = 13525, C52021 = 13526;
// Their sister grades of zDefineAcetalsP47.
constexpr long XAP = 13521, XAP2 = 13522;

const Run& run() { return classRun(48, 6); }
const Run& sisters() { return classRun(47, 4); }

// clang-format off
const Record RECORDS[] = {
    {XAP2_LS, "Hostaform C 27021 XAP 2 LS", 0, 439.15, 0, 13, 8},
    {XAP_C,   "Hostaform C 27021 XAP C",    0, 439.15, 0, 18, 6},
    {-1,      "-----",                      0, 0,      0, 0,  0},
    {C36021,  "Hostaform C 36021",          0, 439.15, 0, 5,  5},
    {-1,      "-----",                      0, 0,      0, 0,  0},
    {C52021,  "Hostaform C 52021",          0, 439.15, 0, 20, 7},
};
// clang-format on

// XAP 2 LS UV-stabilized with the breakdown strength 35 kV/mm; XAP C rated
// HB for 1.5 to 3 mm, C 52021 for 0.81 to 1.5 mm, each with it; C 36021
// without a note.
TEST(AcetalsP48_HostaformC27021XAP2LSToC52021, AppendsFourGradesAndTwoSeparators) {
  expectRecords(run(), RECORDS);
  const std::string breakdown = "breakdown strength (AC) = DS(35 kV/mm)DS";
  EXPECT_EQ(breakdown, str(run().byId(XAP2_LS).getMaterialNote()));
  EXPECT_EQ(0u, str(run().byId(XAP2_LS).getComposition()).find("UV-stabilized, unfilled, "));
  EXPECT_EQ(str(UserLabels::getULFlammability("HB", "1.5-3")) + ", " + breakdown,
            str(run().byId(XAP_C).getMaterialNote()));
  EXPECT_EQ(str(UserLabels::getULFlammability("HB", "0.81-1.5")) + ", " + breakdown,
            str(run().byId(C52021).getMaterialNote()));
  EXPECT_EQ("", str(run().byId(C36021).getMaterialNote()));
  for (long uid : {XAP_C, C36021, C52021}) {
    EXPECT_EQ(str(sisters().byId(XAP).getOtherNames()), str(run().byId(uid).getOtherNames())) << uid;
    EXPECT_EQ(str(sisters().byId(XAP).getComposition()), str(run().byId(uid).getComposition())) << uid;
  }
}

TEST(AcetalsP48_HostaformC27021XAP2LSToC52021, SourcesAndVersions) {
  expectC27021Sources(run());
  expectSetIdentifiers(run());
}

TEST(AcetalsP48_HostaformC27021XAP2LSToC52021, CurvesMeetAtTheirBreakpoints) {
  EXPECT_EQ(2 + 3 + 2 + 5, expectCurvesMeet(run(), 1e-3));
}

// XAP 2 LS: the values and dielectric pair of XAP 2 set for set, 110e-6
// 1/K in every direction with 1.4103 g/cm3 along the average, one curve at
// 23 C to fracture, no melt values and no viscosities.
TEST(AcetalsP48_HostaformC27021XAP2LSToC52021, Xap2LS) {
  EXPECT_EQ(RECORDS[0].curves + RECORDS[0].singles - 9 - 1 - 1,
            expectSheetShared(sisters(), XAP2, run(), XAP2_LS,
                              {P::DL_L, P::MTE, P::CTE, P::DENSITY, P::ENG_STRESS_ENG_STRAIN}));
  expectFlowExpansion(run(), XAP2_LS, 1.1e-4, 1.1e-4, 1.4103);
  expectSheetStressStrain(run(), XAP2_LS, 50, ConstantsForPlasticsData::APPROXIMATE_STRAIN_RATE_ISO_527_50_MM_MIN,
                          {{23, {0, 0.037, 0.0885, 0.246}}});
  EXPECT_EQ(nullptr, run().find(XAP2_LS, P::DENSITY, 1, -1));
  expectNoSetsOf(run(), XAP2_LS,
                 {P::SPECIFIC_HEAT, P::THERMAL_CONDUCTIVITY, P::THERMAL_DIFFUSIVITY, P::APPARENT_VISCOSITY});
}

// XAP C: the sheet of XAP set for set, its melt over 439.15 to 449.15 K.
TEST(AcetalsP48_HostaformC27021XAP2LSToC52021, XapCSharesTheSheetOfXap) {
  EXPECT_EQ(RECORDS[1].curves + RECORDS[1].singles, expectSheetShared(sisters(), XAP, run(), XAP_C));
  const BlockOfData& melt = run().at(XAP_C, P::THERMAL_CONDUCTIVITY, 1);
  EXPECT_EQ(439.15, melt.getTemperature(0));
  EXPECT_EQ(449.15, melt.getTemperature(1));
}

// C 36021: single values to ISO, the elongation at yield alone at
// orientation 0, 110e-6 1/K along the flow, one curve at 23 C stopped
// before fracture and converted from true stress and strain; no
// resistivity, dielectric, melt or viscosity data.
TEST(AcetalsP48_HostaformC27021XAP2LSToC52021, C36021) {
  EXPECT_EQ(2.8, run().value(C36021, P::ELASTIC_MODULUS, 0, -1, 293.15));
  EXPECT_EQ(68.0, run().value(C36021, P::YIELD_STRENGTH, 0, 0, 293.15));
  EXPECT_EQ(str(run().at(C52021, P::YIELD_STRENGTH, 0, 0).note), str(run().at(C36021, P::YIELD_STRENGTH, 0, 0).note));
  const BlockOfData& el = run().at(C36021, P::PERCENT_ELONGATION, 0, 0);
  EXPECT_TRUE(el.isSinglePointData());
  EXPECT_EQ(8.0, run().value(C36021, P::PERCENT_ELONGATION, 0, 0, 293.15));
  EXPECT_EQ(str(ConstantsForPlasticsData::AT_YIELD), run().orientationLabel(C36021, P::PERCENT_ELONGATION, 0, 0));
  EXPECT_EQ(str(run().at(C52021, P::PERCENT_ELONGATION, 0, 1).note), str(el.note));
  EXPECT_EQ(nullptr, run().find(C36021, P::PERCENT_ELONGATION, 0, 1));
  expectFlexuralTo178(run(), C36021, 2.8, 76);
  Hostaform::expectParallelExpansion(run(), C36021, 1.1e-4, 1.4103);
  expectSheetStressStrain(run(), C36021, 50, ConstantsForPlasticsData::APPROXIMATE_STRAIN_RATE_ISO_527_50_MM_MIN,
                          {{23, {0, 0.0352, 0.0567, 0.265}, false}});
  const std::string note = str(run().at(C36021, P::ENG_STRESS_ENG_STRAIN, 0, 0).note),
                    converted = ", " + str(ConstantsForStressStrainData::CONVERTED_FROM_TRUE_STRESS_STRAIN);
  EXPECT_EQ(converted, note.substr(note.size() - std::min(note.size(), converted.size())));
  expectNoSetsOf(run(), C36021,
                 {P::SURFACE_ELECTRICAL_RESISTIVITY, P::ELECTRICAL_RESISTIVITY, P::ELECTRICAL_CONDUCTIVITY,
                  P::DIELECTRIC_CONSTANT_RELATIVE_PERMITTIVITY, P::DISSIPATION_FACTOR, P::SPECIFIC_HEAT,
                  P::THERMAL_CONDUCTIVITY, P::THERMAL_DIFFUSIVITY, P::APPARENT_VISCOSITY});
  EXPECT_EQ(nullptr, run().find(C36021, P::DENSITY, 1, -1));
}

// C 52021: 3 GPa, the yield strength and elongation at yield over -40 to
// 80 C with the elongation at break 15 %, the flexural values, the melt
// (its specific heat 0.4923518 cal/(g K)) with the diffusivity from it, the
// resistivities, 110e-6 1/K along the flow, the dissipation factor 0.003
// to 0.005, the melt viscosities and five curves to yield ending at the
// yield strength and elongation at yield at their temperatures.
TEST(AcetalsP48_HostaformC27021XAP2LSToC52021, C52021) {
  EXPECT_EQ(1e14, run().value(C52021, P::SURFACE_ELECTRICAL_RESISTIVITY, 0, -1, 293.15));
  EXPECT_EQ(3.0, run().value(C52021, P::ELASTIC_MODULUS, 0, -1, 293.15));
  expectTensileAt50(run(), C52021, 353.16, true);
  EXPECT_EQ(15.0, run().value(C52021, P::PERCENT_ELONGATION, 0, 0, 293.15));
  expectFlexuralTo178(run(), C52021, 2.85, 77);
  Hostaform::expectMeltPhaseDiffusivity(run(), C52021, 1.2, 0.4923518, 1.55e-3, 6.270227e-4);
  expectVolumeResistivity(run(), C52021, 1e12);
  Hostaform::expectParallelExpansion(run(), C52021, 1.1e-4, 1.4103);
  Hostaform::expectDielectric(run(), C52021, 4.0, 4.0, 3e-3, 5e-3);
  Hostaform::expectMeltViscosity(run(), C52021, {180, 200, 220}, 100, 10000);
  Hostaform::expectStressStrainToYield(run(), C52021,
                                       {{-40, {0, 0.019, 0.0507}},
                                        {23, {0, 0.03, 0.0576}},
                                        {40, {0, 0.038, 0.0636}},
                                        {60, {0, 0.033, 0.0686}},
                                        {80, {0, 0.04, 0.0676}}},
                                       0.3);
}

}  // namespace
