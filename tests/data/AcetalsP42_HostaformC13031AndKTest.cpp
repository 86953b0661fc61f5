// After a separator, the unfilled Hostaform grades C 13031 and C 13031 K
// (zDefineAcetalsP42): records and counts, sources and versions, values to
// ISO, C 13031's tensile values over temperature, melt conductivity, melt
// viscosity, stress-strain curves to fracture and tensile creep at 80 C,
// and C 13031 K's values and stress-strain curve at 23 C.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/AcetalsP42_Support.h"
#include "notes/ConstantsForPlasticsData.h"

namespace {

using namespace AcetalsTest;

constexpr long C13031 = 13511, K = 13512;

const Run& run() { return classRun(42, 3); }

// clang-format off
const Record RECORDS[] = {
    {-1,     "-----",               0, 0,      0, 0,  0},
    {C13031, "Hostaform C 13031",   0, 443.15, 0, 35, 6},
    {K,      "Hostaform C 13031 K", 0, 443.15, 0, 7,  7},
};
// clang-format on

TEST(AcetalsP42_HostaformC13031AndK, AppendsASeparatorAndTwoGrades) {
  expectRecords(run(), RECORDS);
  const Material &a = run().byId(C13031), &b = run().byId(K);
  EXPECT_EQ(str(UserLabels::getULFlammability("HB", "1.5-3")) + ", breakdown strength (AC) = DS(35 kV/mm)DS",
            str(a.getMaterialNote()));
  EXPECT_EQ(0u, str(a.getComposition()).find("unfilled, "));
  for (const Material* m : {&a, &b}) {
    EXPECT_EQ(str(a.getMaterialNote()), str(m->getMaterialNote()));
    EXPECT_EQ(str(a.getComposition()), str(m->getComposition()));
    EXPECT_EQ(str(a.getOtherNames()), str(m->getOtherNames()));
  }
}

TEST(AcetalsP42_HostaformC13031AndK, SourcesAndVersions) {
  HostaformSheets::expectSources(run());
  expectSetIdentifiers(run());
}

// C 13031: the yield strength and both elongations over 233 to 373.16 K
// (the elongations noted as smoothed), the flexural values, the melt
// conductivity alone of the melt values, the resistivities, the expansion
// along the flow, the dielectric pair and the melt viscosity.
TEST(AcetalsP42_HostaformC13031AndK, ValuesOfC13031) {
  const auto& r = run();
  EXPECT_EQ(1e14, r.value(C13031, P::SURFACE_ELECTRICAL_RESISTIVITY, 0, -1, 293.15));
  EXPECT_EQ(3.05, r.value(C13031, P::ELASTIC_MODULUS, 0, -1, 293.15));
  EXPECT_EQ(3.0, r.value(C13031, P::FLEXURAL_MODULUS, 0, -1, 293.15));
  EXPECT_EQ(78.0, r.value(C13031, P::FLEXURAL_STRENGTH, 0, 0, 293.15));
  EXPECT_EQ(str(ConstantsForPlasticsData::FS_AT_3p5_STRAIN), r.orientationLabel(C13031, P::FLEXURAL_STRENGTH, 0, 0));
  const std::string smoothed = ", " + str(UserLabels::getCrossHeadSpeedNote(50)) + ", data was smoothed, ISO(527)ISO";
  const struct {
    int p, o;
    std::string note;
  } tensile[] = {{P::YIELD_STRENGTH, 0, str(UserLabels::getCrossHeadSpeedNote(50)) + ", ISO(527)ISO"},
                 {P::PERCENT_ELONGATION, 0, str(ConstantsForPlasticsData::AT_BREAK) + smoothed},
                 {P::PERCENT_ELONGATION, 1, str(ConstantsForPlasticsData::AT_YIELD) + smoothed}};
  for (const auto& t : tensile) {
    SCOPED_TRACE(testing::Message() << t.p << " " << t.o);
    const BlockOfData& d = r.at(C13031, t.p, 0, t.o);
    EXPECT_EQ(t.note, str(d.note));
    EXPECT_EQ(0.0, d.getRefTemperatureK());
    ASSERT_EQ(1, d.getNumOfEqu());
    EXPECT_EQ(233.0, d.getTemperature(0));
    EXPECT_EQ(373.16, d.getTemperature(1));
  }
  EXPECT_EQ("ISO 527, " + str(UserLabels::getCrossHeadSpeedLabel(50)), r.phaseLabel(C13031, P::PERCENT_ELONGATION, 0));
  expectMeltConstant(r, C13031, P::THERMAL_CONDUCTIVITY, 1.55e-3);
  EXPECT_EQ(443.15, r.at(C13031, P::THERMAL_CONDUCTIVITY, 1).getTemperature(0));
  EXPECT_EQ(453.15, r.at(C13031, P::THERMAL_CONDUCTIVITY, 1).getTemperature(1));
  for (int p : {P::DENSITY, P::SPECIFIC_HEAT, P::THERMAL_DIFFUSIVITY}) {
    EXPECT_EQ(nullptr, r.find(C13031, p, 1, -1)) << p;
  }
  expectVolumeResistivity(r, C13031, 1e12);
  Hostaform::expectParallelExpansion(r, C13031, 1.1e-4, 1.4103);
  Hostaform::expectDielectric(r, C13031, 4.0, 4.0, 2e-3, 5e-3);
  Hostaform::expectMeltViscosity(r, C13031, {180, 200, 220}, 100, 10000);
}

// Six test temperatures to fracture, three segments each; every curve
// peaks at the yield strength over temperature (within 5 %) at the
// elongation at yield (within 0.6 %-points) and falls after it.
TEST(AcetalsP42_HostaformC13031AndK, StressStrainOfC13031) {
  expectSheetStressStrain(run(), C13031, 50, ConstantsForPlasticsData::APPROXIMATE_STRAIN_RATE_ISO_527_50_MM_MIN,
                          {{-40, {0, 0.027, 0.068, 0.165}},
                           {0, {0, 0.03, 0.088, 0.22}},
                           {23, {0, 0.027, 0.088, 0.338}},
                           {60, {0, 0.044, 0.111, 0.384}},
                           {80, {0, 0.0413, 0.132, 0.81}},
                           {100, {0, 0.034, 0.12, 0.843}}});
  expectPeaksAtYield(run(), C13031, {-40, 0, 23, 60, 80, 100}, false, 0.05, 0.6);
}

// Tensile creep at 80 C: creep moduli under 5, 10 and 15 MPa on ranges of
// their own; isochronous curves after 0.1 to 300 h reaching 5 MPa at their
// inner breakpoint (the strain their note names) and 15 MPa at their end,
// the one after 1,000 h a single segment to 10 MPa, its note naming the
// strain at which it reaches 5 MPa; creep strengths to 0.5 to 2 % plastic
// strain on ranges of their own, each the isochronous stress at that
// strain (within 0.1 MPa).
TEST(AcetalsP42_HostaformC13031AndK, TensileCreepOfC13031) {
  const auto& r = run();
  expectCreepModuli(r, C13031, 0, 80, {{5, {0.02, 1000}}, {10, {0.05, 1000}}, {15, {0.02, 500}}});
  expectCreepModulusNotes(r, C13031, 0);
  const std::vector<PlasticCurve> curves = {
      {"0.1", 0.1, {0, 0.00241, 0.0121}, 0.00241}, {"0.3", 0.3, {0, 0.00261, 0.0131}, 0.00261},
      {"1", 1, {0, 0.00284, 0.0143}, 0.00284},     {"3", 3, {0, 0.00306, 0.0155}, 0.00306},
      {"10", 10, {0, 0.00333, 0.017}, 0.00333},    {"30", 30, {0, 0.0036, 0.0184}, 0.0036},
      {"100", 100, {0, 0.00393, 0.0201}, 0.00393}, {"300", 300, {0, 0.00425, 0.0218}, 0.00425},
      {"1,000", 1000, {0, 0.0122}, 0.00464}};
  expectPlasticIsochronous(r, C13031, 0, 80, curves);
  for (int o = 0; o < (int)curves.size(); ++o) {
    SCOPED_TRACE(curves[o].shown);
    const bool last = o + 1 == (int)curves.size();
    EXPECT_NEAR(5, r.value(C13031, P::ISOCHRONOUS_CREEP, 0, o, curves[o].minStrain), 0.02);
    EXPECT_NEAR(last ? 10 : 15, r.value(C13031, P::ISOCHRONOUS_CREEP, 0, o, curves[o].x.back()), 0.03);
    if (!last) {
      EXPECT_EQ(curves[o].x[1], curves[o].minStrain);
    }
  }
  EXPECT_EQ(1000.0,
            r.at(C13031, P::ISOCHRONOUS_CREEP, 0, 8).getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
  expectCreepStrengths(
      r, C13031, 0, 80,
      {{"0.5% ", 0.5, 0.1, 1000}, {"1% ", 1, 0.1, 1000}, {"1.5% ", 1.5, 3, 300}, {"2% ", 2, 100, 300}});
  EXPECT_EQ(25, expectStrengthsOnIsochronous(r, C13031, 0, 0, 0.1));
  for (int p : {P::CREEP_MODULUS_PLASTICS, P::ISOCHRONOUS_CREEP}) {
    EXPECT_EQ(nullptr, r.find(C13031, p, 1, 0)) << p;
  }
  EXPECT_EQ(nullptr, r.find(C13031, P::CREEP_STRENGTH, 0, 1));
}

// C 13031 K: its values at room temperature alone, no flexural or melt
// values, the expansion of C 13031 in the same texts over a density of
// its own, a dielectric pair of its own and one stress-strain curve at
// 23 C peaking at the yield strength (within 1 %).
TEST(AcetalsP42_HostaformC13031AndK, ValuesOfC13031K) {
  const auto& r = run();
  EXPECT_EQ(1e14, r.value(K, P::SURFACE_ELECTRICAL_RESISTIVITY, 0, -1, 293.15));
  EXPECT_EQ(3.1, r.value(K, P::ELASTIC_MODULUS, 0, -1, 293.15));
  const struct {
    int p, o;
    double value;
  } singles[] = {{P::YIELD_STRENGTH, 0, 64}, {P::PERCENT_ELONGATION, 0, 15}, {P::PERCENT_ELONGATION, 1, 8}};
  for (const auto& s : singles) {
    EXPECT_TRUE(r.at(K, s.p, 0, s.o).isSinglePointData()) << s.p << " " << s.o;
    EXPECT_EQ(s.value, r.value(K, s.p, 0, s.o, 293.15)) << s.p << " " << s.o;
  }
  EXPECT_EQ(
      str(ConstantsForPlasticsData::AT_YIELD) + ", " + str(UserLabels::getCrossHeadSpeedNote(50)) + ", ISO(527)ISO",
      str(r.at(K, P::PERCENT_ELONGATION, 0, 1).note));
  const Delrin::Key absent[] = {{P::FLEXURAL_MODULUS, 0, -1},
                                {P::FLEXURAL_STRENGTH, 0, 0},
                                {P::THERMAL_CONDUCTIVITY, 1, -1},
                                {P::APPARENT_VISCOSITY, 1, 0}};
  for (const Delrin::Key& k : absent) {
    EXPECT_EQ(nullptr, r.find(K, k.property, k.phase, k.orientation)) << k.property;
  }
  expectVolumeResistivity(r, K, 1e12);
  Hostaform::expectParallelExpansion(r, K, 1.1e-4, 1.4403);
  for (int p : {P::DL_L, P::MTE, P::CTE}) {
    EXPECT_EQ(str(r.at(C13031, p, 0, 0).getEquation(0)), str(r.at(K, p, 0, 0).getEquation(0))) << p;
  }
  EXPECT_NE(str(r.at(C13031, P::DENSITY, 0).getEquation(0)), str(r.at(K, P::DENSITY, 0).getEquation(0)));
  Hostaform::expectDielectric(r, K, 4.2, 4.2, 2.5e-3, 8e-3);
  expectSheetStressStrain(r, K, 50, ConstantsForPlasticsData::APPROXIMATE_STRAIN_RATE_ISO_527_50_MM_MIN,
                          {{23, {0, 0.0282, 0.0834, 0.257}}});
  EXPECT_NEAR(64, stressStrainPeak(r, K, 0).first, 0.64);
  for (int p : {P::CREEP_MODULUS_PLASTICS, P::ISOCHRONOUS_CREEP, P::CREEP_STRENGTH}) {
    EXPECT_EQ(nullptr, r.find(K, p, 0, 0)) << p;
  }
}

}  // namespace
