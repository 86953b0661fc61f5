// Hostaform C 27021 GV3/30 (30 % glass spheres), C 27021 LS colored,
// C 27021 XAP and C 27021 XAP 2 (zDefineAcetalsP47): records and counts,
// sources and versions, values to ISO, the melt, resistivities, expansion
// with the density along it, the dielectric pair, melt viscosities and
// stress-strain curves; LS colored and XAP one sheet.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/AcetalsP46_Support.h"
#include "notes/ConstantsForPlasticsData.h"

namespace {

using namespace AcetalsTest;

constexpr long GV3_30 = 13519, LS = 13520, XAP = 13521, XAP2 = 13522;

const Run& run() { return classRun(47, 4); }

// clang-format off
const Record RECORDS[] = {
    {GV3_30, "Hostaform C 27021 GV3/30",     0, 439.15, 30, 10, 8},
    {LS,     "Hostaform C 27021 LS colored", 0, 439.15, 0,  18, 6},
    {XAP,    "Hostaform C 27021 XAP",        0, 439.15, 0,  18, 6},
    {XAP2,   "Hostaform C 27021 XAP 2",      0, 437.15, 0,  13, 8},
};
// clang-format on

// No separator; the glass-sphere grade's breakdown strength 40 kV/mm, the
// others' 35 kV/mm, XAP's behind its HB rating for 1.5 to 3 mm.
TEST(AcetalsP47_HostaformC27021GV3_30ToXAP2, AppendsFourGrades) {
  expectRecords(run(), RECORDS);
  const std::string breakdown = "breakdown strength (AC) = DS(35 kV/mm)DS";
  EXPECT_EQ("breakdown strength (AC) = DS(40 kV/mm)DS", str(run().byId(GV3_30).getMaterialNote()));
  EXPECT_EQ(breakdown, str(run().byId(LS).getMaterialNote()));
  EXPECT_EQ(breakdown, str(run().byId(XAP2).getMaterialNote()));
  EXPECT_EQ(str(UserLabels::getULFlammability("HB", "1.5-3")) + ", " + breakdown,
            str(run().byId(XAP).getMaterialNote()));
  EXPECT_EQ(0u, str(run().byId(GV3_30).getComposition()).find("30% glass sphere reinforced, "));
  EXPECT_EQ(0u, str(run().byId(GV3_30).getOtherNames()).find("30% glass sphere reinforced POM "));
  EXPECT_EQ(0u, str(run().byId(LS).getComposition()).find("UV-stabilized, unfilled, "));
  EXPECT_EQ(str(run().byId(XAP).getComposition()), str(run().byId(XAP2).getComposition()));
}

TEST(AcetalsP47_HostaformC27021GV3_30ToXAP2, SourcesAndVersions) {
  expectC27021Sources(run());
  expectSetIdentifiers(run());
}

TEST(AcetalsP47_HostaformC27021GV3_30ToXAP2, CurvesMeetAtTheirBreakpoints) {
  EXPECT_EQ(2 + 3 + 3 + 2, expectCurvesMeet(run(), 1e-3));
}

// The single tensile values of GV3/30 and XAP 2 to ISO 527 at 50 mm/min,
// labelled and noted as LS colored's curves; both grades' flexural moduli,
// no flexural strength.
TEST(AcetalsP47_HostaformC27021GV3_30ToXAP2, SingleTensileValues) {
  const struct {
    long uid;
    int p, o;
    double value;
  } values[] = {{GV3_30, P::ELASTIC_MODULUS, -1, 3.8},  {GV3_30, P::YIELD_STRENGTH, 0, 38},
                {GV3_30, P::PERCENT_ELONGATION, 0, 12}, {GV3_30, P::PERCENT_ELONGATION, 1, 6},
                {GV3_30, P::FLEXURAL_MODULUS, -1, 3.5}, {XAP2, P::ELASTIC_MODULUS, -1, 2.75},
                {XAP2, P::YIELD_STRENGTH, 0, 64},       {XAP2, P::PERCENT_ELONGATION, 0, 17},
                {XAP2, P::PERCENT_ELONGATION, 1, 7.5},  {XAP2, P::FLEXURAL_MODULUS, -1, 2.6}};
  for (const auto& v : values) {
    SCOPED_TRACE(testing::Message() << v.uid << " " << v.p << " " << v.o);
    const BlockOfData& d = run().at(v.uid, v.p, 0, v.o);
    EXPECT_TRUE(d.isSinglePointData());
    EXPECT_EQ(v.value, run().value(v.uid, v.p, 0, v.o, 293.15));
    EXPECT_EQ(str(run().at(LS, v.p, 0, v.o).note), str(d.note));
    EXPECT_EQ(run().phaseLabel(LS, v.p, 0), run().phaseLabel(v.uid, v.p, 0));
    if (v.o >= 0) {
      EXPECT_EQ(run().orientationLabel(LS, v.p, 0, v.o), run().orientationLabel(v.uid, v.p, 0, v.o));
    }
  }
  for (long uid : {GV3_30, XAP2}) {
    EXPECT_EQ(1e14, run().value(uid, P::SURFACE_ELECTRICAL_RESISTIVITY, 0, -1, 293.15)) << uid;
    EXPECT_EQ(nullptr, run().find(uid, P::FLEXURAL_STRENGTH, 0, 0)) << uid;
    expectVolumeResistivity(run(), uid, 1e12);
  }
}

// GV3/30: 80e-6 1/K along the flow with 1.5902 g/cm3 at 293 K along it,
// the permittivity 5.0 at 100 Hz falling to 4.5 at 1 MHz and the
// dissipation factor 0.030 to 0.008, the melt viscosities, one curve at
// 23 C to fracture and no melt values.
TEST(AcetalsP47_HostaformC27021GV3_30ToXAP2, GlassSphereGrade) {
  Hostaform::expectParallelExpansion(run(), GV3_30, 8e-5, 1.5902);
  Hostaform::expectDielectric(run(), GV3_30, 5.0, 4.5, 0.030, 0.008);
  Hostaform::expectMeltViscosity(run(), GV3_30, {180, 200, 220}, 100, 10000);
  expectSheetStressStrain(run(), GV3_30, 50, ConstantsForPlasticsData::APPROXIMATE_STRAIN_RATE_ISO_527_50_MM_MIN,
                          {{23, {0, 0.0187, 0.045, 0.134}}});
  EXPECT_EQ(nullptr, run().find(GV3_30, P::DENSITY, 1, -1));
  expectNoSetsOf(run(), GV3_30, {P::SPECIFIC_HEAT, P::THERMAL_CONDUCTIVITY, P::THERMAL_DIFFUSIVITY});
  EXPECT_GT(run().value(GV3_30, P::DENSITY, 0, -1, 293), run().value(LS, P::DENSITY, 0, -1, 293) + 0.15);
  EXPECT_GT(run().value(GV3_30, P::ELASTIC_MODULUS, 0, -1, 293.15), run().value(LS, P::ELASTIC_MODULUS, 0, -1, 293.15));
}

// LS colored: the yield strength and elongation at yield over -40 to
// 120 C, the melt with the diffusivity from it, 110e-6 1/K along the flow,
// C 27021's dielectric pair, the melt viscosities and three curves to
// yield, ending at the yield strength and the elongation at yield at their
// temperatures; XAP the same sheet set for set.
TEST(AcetalsP47_HostaformC27021GV3_30ToXAP2, SheetOfLSColoredAndXAP) {
  Hostaform::expectYieldGradeValues(run(), LS, 2.9, 2.8, 17, 393.16);
  Hostaform::expectMeltPhaseDiffusivity(run(), LS, 1.2, 0.5282027, 1.55e-3, 5.844646e-4);
  EXPECT_EQ(439.15, run().at(LS, P::THERMAL_DIFFUSIVITY, 1).getTemperature(0));
  EXPECT_EQ(449.15, run().at(LS, P::THERMAL_DIFFUSIVITY, 1).getTemperature(1));
  Hostaform::expectParallelExpansion(run(), LS, 1.1e-4, 1.4103);
  Hostaform::expectDielectric(run(), LS, 4.0, 4.0, 2.5e-3, 5e-3);
  Hostaform::expectMeltViscosity(run(), LS, {180, 200, 220}, 100, 10000);
  Hostaform::expectStressStrainToYield(
      run(), LS, {{-40, {0, 0.0215, 0.0624}}, {80, {0, 0.052, 0.0917}}, {120, {0, 0.05, 0.0972}}}, 0.3);
  EXPECT_EQ(RECORDS[1].curves + RECORDS[1].singles, expectSheetShared(run(), LS, run(), XAP));
  EXPECT_EQ(RECORDS[1].curves + RECORDS[1].singles, RECORDS[2].curves + RECORDS[2].singles);
}

// XAP 2, melting at 164 C: 120e-6 1/K in every direction with 1.4103
// g/cm3 at 293 K along the average, the dissipation factor 0.002 to 0.005,
// one curve at 23 C to fracture; no melt values and no viscosities.
TEST(AcetalsP47_HostaformC27021GV3_30ToXAP2, Xap2) {
  expectFlowExpansion(run(), XAP2, 1.2e-4, 1.2e-4, 1.4103);
  Hostaform::expectDielectric(run(), XAP2, 4.0, 4.0, 2e-3, 5e-3);
  expectSheetStressStrain(run(), XAP2, 50, ConstantsForPlasticsData::APPROXIMATE_STRAIN_RATE_ISO_527_50_MM_MIN,
                          {{23, {0, 0.0345, 0.0813, 0.21}}});
  EXPECT_EQ(nullptr, run().find(XAP2, P::DENSITY, 1, -1));
  expectNoSetsOf(run(), XAP2,
                 {P::SPECIFIC_HEAT, P::THERMAL_CONDUCTIVITY, P::THERMAL_DIFFUSIVITY, P::APPARENT_VISCOSITY});
}

}  // namespace
