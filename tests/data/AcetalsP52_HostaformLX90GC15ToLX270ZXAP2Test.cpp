// Behind a separator, the Hostaform LX grades LX90GC15 (15 % glass fibre),
// LX90Z, LX90Z ECO-B, LX90Z XAP 2 and LX270Z XAP 2 (zDefineAcetalsP52):
// records and counts, sources and versions, values to ISO, tensile curves
// over temperature, expansion by flow direction and stress-strain curves.
#include <gtest/gtest.h>

#include <string>

#include "data/AcetalsP51_Support.h"

namespace {

using namespace AcetalsTest;

constexpr long LX90GC15 = 13543, LX90Z = 13544, LX90Z_ECO_B = 13545, LX90Z_XAP2 = 13546, LX270Z_XAP2 = 13547;
constexpr int EL = P::PERCENT_ELONGATION;

const Run& run() { return classRun(52, 6); }

// clang-format off
const Record RECORDS[] = {
    {-1,          "-----",                  0, 0,      0,  0,  0},
    {LX90GC15,    "Hostaform LX90GC15",     0, 439.15, 15, 10, 4},
    {LX90Z,       "Hostaform LX90Z",        0, 439.15, 0,  16, 3},
    {LX90Z_ECO_B, "Hostaform LX90Z ECO-B",  0, 439.15, 0,  16, 3},
    {LX90Z_XAP2,  "Hostaform LX90Z XAP 2",  0, 439.15, 0,  14, 4},
    {LX270Z_XAP2, "Hostaform LX270Z XAP 2", 0, 440.15, 0,  10, 3},
};
// clang-format on

TEST(AcetalsP52_HostaformLX90GC15ToLX270ZXAP2, AppendsASeparatorAndFiveGrades) {
  expectRecords(run(), RECORDS);
  EXPECT_EQ("15% fiber glass reinforced, acetal resin, POM", str(run().byId(LX90GC15).getComposition()));
  for (long uid : {LX90Z, LX90Z_ECO_B, LX90Z_XAP2, LX270Z_XAP2}) {
    EXPECT_EQ("UV-stabilized, unfilled, acetal resin, POM", str(run().byId(uid).getComposition())) << uid;
    EXPECT_EQ(uid == LX90Z_XAP2 ? "breakdown strength (AC) = DS(35 kV/mm)DS" : "",
              str(run().byId(uid).getMaterialNote()))
        << uid;
  }
}

TEST(AcetalsP52_HostaformLX90GC15ToLX270ZXAP2, SourcesAndVersions) {
  expectHostaformSources(run());
  EXPECT_EQ(1e14, run().value(LX90Z_XAP2, P::SURFACE_ELECTRICAL_RESISTIVITY, 0, -1, 293.15));
  EXPECT_EQ(nullptr, run().find(LX90Z_XAP2, P::ELECTRICAL_RESISTIVITY, 0, 0));
}

// LX90Z ECO-B repeats LX90Z set for set.
TEST(AcetalsP52_HostaformLX90GC15ToLX270ZXAP2, EcoBRepeatsLX90Z) { expectSameSets(run(), LX90Z, LX90Z_ECO_B); }

// The glass-fibre grade's strength and elongation at break at 5 mm/min;
// LX90Z and LX90Z XAP 2 give the yield strength and elongation at yield
// over temperature (XAP 2 as limited straight lines), LX270Z XAP 2 the
// yield strength alone.
TEST(AcetalsP52_HostaformLX90GC15ToLX270ZXAP2, TensileValues) {
  EXPECT_EQ(str(UserLabels::getCrossHeadSpeedLabel(5)),
            run().orientationLabel(LX90GC15, P::ULTIMATE_TENSILE_STRENGTH, 0, 0));
  EXPECT_EQ(str(UserLabels::getCrossHeadSpeedNote(5)) + ", ISO(527)ISO",
            str(run().at(LX90GC15, P::ULTIMATE_TENSILE_STRENGTH, 0, 0).note));
  EXPECT_EQ("ISO 527, " + str(UserLabels::getCrossHeadSpeedLabel(5)), run().phaseLabel(LX90GC15, EL, 0));
  EXPECT_EQ(
      str(ConstantsForPlasticsData::AT_BREAK) + ", " + str(UserLabels::getCrossHeadSpeedNote(5)) + ", ISO(527)ISO",
      str(run().at(LX90GC15, EL, 0, 0).note));
  EXPECT_EQ(nullptr, run().find(LX90GC15, P::YIELD_STRENGTH, 0, 0));
  for (long uid : {LX90Z, LX90Z_XAP2}) {
    const std::string head = uid == LX90Z_XAP2 ? "limited data, " : "";
    for (int p : {(int)P::YIELD_STRENGTH, EL}) {
      expectIso527At50(run(), uid, p, 0, false, head);
      EXPECT_EQ(293.0, run().at(uid, p, 0, 0).getTemperature(0)) << uid;
      EXPECT_EQ(353.16, run().at(uid, p, 0, 0).getTemperature(1)) << uid;
    }
    EXPECT_EQ(nullptr, run().find(uid, EL, 0, 1)) << uid;
  }
  EXPECT_NEAR(49.954, run().value(LX90Z, P::YIELD_STRENGTH, 0, 0, 296.15), 1e-3);
  EXPECT_NEAR(27.905, run().value(LX90Z, P::YIELD_STRENGTH, 0, 0, 353.16), 1e-3);
  EXPECT_NEAR(53.467, run().value(LX90Z_XAP2, P::YIELD_STRENGTH, 0, 0, 296.15), 1e-3);
  expectIso527At50(run(), LX270Z_XAP2, P::YIELD_STRENGTH, 0, false);
  EXPECT_TRUE(run().at(LX270Z_XAP2, P::YIELD_STRENGTH, 0, 0).isSinglePointData());
  EXPECT_EQ(nullptr, run().find(LX270Z_XAP2, EL, 0, 0));
}

// Every grade expands by flow direction, the density along the weighted
// average; LX270Z XAP 2's notes along and across the flow say that the
// data sheet's directions were exchanged.
TEST(AcetalsP52_HostaformLX90GC15ToLX270ZXAP2, ExpansionByFlowDirection) {
  const double groups[][5] = {{LX90GC15, 5e-5, 1e-4, 1.50016, 1.48705},
                              {LX90Z, 9e-5, 1e-4, 1.43021, 1.41572},
                              {LX90Z_XAP2, 9e-5, 1e-4, 1.43021, 1.41572},
                              {LX270Z_XAP2, 9.4e-5, 1.05e-4, 1.43023, 1.41505}};
  for (const auto& g : groups) {
    const long uid = (long)g[0];
    expectFlowExpansion(run(), uid, g[1], g[2], g[3]);
    EXPECT_NEAR(g[4], run().value(uid, P::DENSITY, 0, -1, 328.16), 1e-5) << uid;
    expectExchangedRemark(run(), uid, uid == LX270Z_XAP2, uid == LX270Z_XAP2);
  }
  const double averages[][2] = {{LX90GC15, 2.93e-3}, {LX90Z, 3.3988e-3}, {LX270Z_XAP2, 3.56288e-3}};
  for (const auto& a : averages) {
    EXPECT_NEAR(a[1], run().value((long)a[0], P::DL_L, 0, 2, 328.16), 1e-8) << a[0];
  }
}

// LX90Z to yield but at -40 C, stopped before break there; LX90Z XAP 2
// stopped before break, its curves converted from true stress and strain,
// the one at 80 C to strain 1.
TEST(AcetalsP52_HostaformLX90GC15ToLX270ZXAP2, StressStrainCurves) {
  expectTensileCurves(run(), LX90Z,
                      {{-40, {0, 0.017, 0.0447}, End::STOPPED, 89.238758},
                       {23, {0, 0.0228, 0.0911}, End::YIELD, 50.061432},
                       {40, {0, 0.03, 0.1}, End::YIELD, 44.372366},
                       {80, {0, 0.038, 0.093}, End::YIELD, 28.051205}});
  expectTensileCurves(
      run(), LX90Z_XAP2,
      {{23, {0, 0.0126, 0.0656, 0.232}, End::STOPPED, 49.956507}, {80, {0, 0.0514, 1}, End::STOPPED, 19.466936}}, true);
  EXPECT_NEAR(67.606261, run().value(LX90Z, P::ENG_STRESS_ENG_STRAIN, 0, 0, 0.017), 1e-5);
  EXPECT_NEAR(32.735386, run().value(LX90Z_XAP2, P::ENG_STRESS_ENG_STRAIN, 0, 0, 0.0126), 1e-5);
  EXPECT_NEAR(52.595369, run().value(LX90Z_XAP2, P::ENG_STRESS_ENG_STRAIN, 0, 0, 0.0656), 1e-5);
  for (long uid : {LX90GC15, LX270Z_XAP2}) {
    EXPECT_EQ(nullptr, run().find(uid, P::ENG_STRESS_ENG_STRAIN, 0, 0)) << uid;
  }
}

}  // namespace
