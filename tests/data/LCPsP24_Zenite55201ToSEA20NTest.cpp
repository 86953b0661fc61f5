// Zenite 55201, 88410 NXL, SEA 10B, SEA 10N and SEA 20N (zDefineLCPsP24):
// records and counts, versions and references; the data sheet's tensile
// and flexural values (SEA 10B's dry), surface and volume resistivity, the
// expansion groups with the density along them, 55201's melt values and
// dissipation factor, and the stress-strain curves at 23 C.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "catalog/UserLabels.h"
#include "data/LCPsTestSupport.h"
#include "notes/ReferencesCelanese.h"

namespace {

using namespace LCPsTest;

constexpr long Z55201 = 13192, Z88410 = 13193, SEA10B = 13194, SEA10N = 13195, SEA20N = 13196;
constexpr int SS = P::ENG_STRESS_ENG_STRAIN, UTS = P::ULTIMATE_TENSILE_STRENGTH, EL = P::PERCENT_ELONGATION,
              SR = P::SURFACE_ELECTRICAL_RESISTIVITY;

const LCPs& run() { return classRun(24, 5); }

// clang-format off
const Record RECORDS[] = {
    {Z55201, "Zenite 55201",     0, 608.15, 50, 15, 8},
    {Z88410, "Zenite 88410 NXL", 0, 601.15, 40, 11, 6},
    {SEA10B, "Zenite SEA 10B",   0, 0,      30, 10, 8},
    {SEA10N, "Zenite SEA 10N",   0, 603.15, 30, 11, 8},
    {SEA20N, "Zenite SEA 20N",   0, 603.15, 40, 1,  6},
};
// clang-format on

TEST(LCPsP24_Zenite55201ToSEA20N, AppendsFiveGrades) {
  expectRecords(run(), RECORDS);
  EXPECT_EQ(LCP_TYPE, (int)run().byId(SEA10B).getGenericPolymerType());
  for (long uid : {Z55201, Z88410, SEA10B, SEA10N, SEA20N}) {
    expectDataSheetVersions(run(), uid);
    DataTest::forEachDataSet(run().byId(uid), [&](int p, int q, int r, const BlockOfData& d) {
      EXPECT_EQ(str(ReferencesCelanese::CELANESE_DATASHEET), str(d.getReference()))
          << uid << ", " << p << "|" << q << "|" << r;
    });
  }
  EXPECT_EQ(0u, str(run().byId(Z55201).getMaterialNote()).find(str(UserLabels::getULFlammability("V-0", "0.8-1.5"))));
  EXPECT_EQ(0u, str(run().byId(Z88410).getMaterialNote()).find(str(UserLabels::getULFlammability("V-0", "0.25"))));
  EXPECT_EQ("", str(run().byId(SEA20N).getMaterialNote()));
}

// The five room-temperature values of every grade; SEA 10B's are dry, at
// orientation level, its notes and labels saying so.
TEST(LCPsP24_Zenite55201ToSEA20N, TensileAndFlexuralValues) {
  const SheetValues VALUES[] = {{Z55201, 15.8, 88, 1.4, 12.5, 165},
                                {Z88410, 15.9, 130, 1, 15.8, 200},
                                {SEA10B, 14, 143, 2.7, 13, 160},
                                {SEA10N, 13, 130, 2.3, 13, 150},
                                {SEA20N, 8.5, 100, 4.2, 8.7, 125}};
  for (const SheetValues& v : VALUES) {
    if (v.uid == SEA10B) {
      expectSheetValues(run(), v, {0, 0, 0, 0, 0}, {0, 0, 0, 0, 0});
    } else {
      expectSheetValues(run(), v, {0, 0, 0, 0, 0}, {-1, 0, 0, -1, -1});
    }
  }
  for (int p : {(int)P::ELASTIC_MODULUS, UTS, EL, (int)P::FLEXURAL_MODULUS, (int)P::FLEXURAL_STRENGTH}) {
    EXPECT_EQ(0u, str(run().at(SEA10B, p, 0, 0).note).find("dry, ")) << p;
    const std::string labels = run().phaseLabel(SEA10B, p, 0) + " / " + run().orientationLabel(SEA10B, p, 0, 0);
    EXPECT_NE(std::string::npos, labels.find("dry")) << p << ": " << labels;
    EXPECT_EQ(std::string::npos, str(run().at(SEA10N, p, 0, p == UTS || p == EL ? 0 : -1).note).find("dry")) << p;
  }
}

// Surface resistivity of four grades (SEA 10B's dry, at orientation level,
// to IEC 62631-3-2), the volume resistivity of three read as its
// reciprocal (55201's and SEA 10B's as the data sheet's maximum).
TEST(LCPsP24_Zenite55201ToSEA20N, Resistivities) {
  const struct {
    long uid;
    int o;
    double value;
  } SURFACE[] = {{Z55201, -1, 1e15}, {Z88410, -1, 1e17}, {SEA10B, 0, 1e14}, {SEA10N, -1, 9.8e11}};
  for (const auto& s : SURFACE) EXPECT_EQ(s.value, run().value(s.uid, SR, 0, s.o, 293)) << s.uid;
  EXPECT_EQ("dry", run().phaseLabel(SEA10B, SR, 0));
  EXPECT_EQ("IEC 62631-3-2", run().orientationLabel(SEA10B, SR, 0, 0));
  EXPECT_EQ(nullptr, run().find(SEA20N, SR, 0));
  expectMaxResistivityPair(run(), Z55201, 1e13);
  expectMaxResistivityPair(run(), SEA10B, 1e13, "dry, ");
  expectResistivityPair(run(), SEA10N, 2.3e12);
  EXPECT_EQ("dry", run().phaseLabel(SEA10B, P::ELECTRICAL_CONDUCTIVITY, 0));
  for (long uid : {Z88410, SEA20N}) EXPECT_EQ(nullptr, run().find(uid, P::ELECTRICAL_RESISTIVITY, 0, 0)) << uid;
}

// The expansion groups from 253 to 373.16 K with the density from 1.85,
// 1.67, 1.64 and 1.64 g/cm3 along them; SEA 20N has none but a density of
// 1.77.
TEST(LCPsP24_Zenite55201ToSEA20N, ExpansionAndDensity) {
  expectVectraExpansion(run(), Z55201, 1.5e-5, 2.7e-5, 1.85, 253, 373.16);
  expectVectraExpansion(run(), Z88410, 1.2e-5, 8.2e-5, 1.67, 253, 373.16);
  expectVectraExpansion(run(), SEA10B, 8e-6, 6e-5, 1.64, 253, 373.16);
  expectVectraExpansion(run(), SEA10N, 1e-5, 6e-5, 1.64, 253, 373.16);
  EXPECT_EQ(nullptr, run().find(SEA20N, P::DL_L, 0, 0));
  EXPECT_TRUE(run().at(SEA20N, P::DENSITY, 0).isSinglePointData());
  EXPECT_EQ(1.77, run().value(SEA20N, P::DENSITY, 0, -1, 293));
}

// 55201's melt over the 10 K from its melting point; its diffusivity
// divides the conductivity by the specific heat and the solid's
// room-temperature density (1.85 g/cm3), not the melt's 1.62, as its
// source does.  Its dissipation factor is 0.031 from 100 Hz to 1 MHz.
TEST(LCPsP24_Zenite55201ToSEA20N, MeltAndDissipationOf55201) {
  const auto melt = expectMeltOverTenKelvin(run(), Z55201);
  EXPECT_EQ(1.62, melt(P::DENSITY));
  EXPECT_NEAR(1.5 / 4.184, melt(P::SPECIFIC_HEAT), 1e-7);
  const double solid = run().value(Z55201, P::DENSITY, 0, -1, 293);
  EXPECT_NEAR(melt(P::THERMAL_CONDUCTIVITY) / (solid * melt(P::SPECIFIC_HEAT) * 4.184), melt(P::THERMAL_DIFFUSIVITY),
              1e-8);
  EXPECT_GT(std::fabs(melt(P::THERMAL_CONDUCTIVITY) / (melt(P::DENSITY) * melt(P::SPECIFIC_HEAT) * 4.184) -
                      melt(P::THERMAL_DIFFUSIVITY)),
            1e-4);
  for (double f : {100.0, 1e3, 1e6})
    EXPECT_NEAR(0.031, run().value(Z55201, P::DISSIPATION_FACTOR, 0, 0, f), 1e-12) << f;
  EXPECT_EQ(nullptr, run().find(Z55201, P::DIELECTRIC_CONSTANT_RELATIVE_PERMITTIVITY, 0, 0));
}

// One stress-strain curve at 23 C and 5 mm/min each for 88410 NXL, SEA 10N
// and SEA 20N, its pieces meeting, ending near 132.8, 137.2 and 104.1 MPa.
TEST(LCPsP24_Zenite55201ToSEA20N, StressStrainCurves) {
  const struct {
    long uid;
    double end;
  } CURVES[] = {{Z88410, 132.8}, {SEA10N, 137.2}, {SEA20N, 104.1}};
  for (const auto& c : CURVES) {
    expectStressStrainByTemperature(run(), c.uid, {23});
    const BlockOfData& d = run().at(c.uid, SS, 0, 0);
    ASSERT_EQ(2, d.getNumOfEqu());
    const double x = d.getTemperature(1);
    EXPECT_NEAR(valueAt(d, SS, x - 1e-12), run().value(c.uid, SS, 0, 0, x + 1e-12), 1e-6) << c.uid;
    EXPECT_NEAR(c.end, run().value(c.uid, SS, 0, 0, d.getTemperature(2)), 0.05) << c.uid;
  }
  for (long uid : {Z55201, SEA10B}) EXPECT_EQ(nullptr, run().find(uid, SS, 0, 0)) << uid;
}

}  // namespace
