// Zenite 7130 WT010 and Zenite 7145L (zDefineLCPsP21): records and counts,
// versions and references; the white grade's sets the black grade's
// (zDefineLCPsP20) text for text but its density along the same expansion
// from 1.67 g/cm3 and its release code; 7145L's data sheet values, melt
// values, resistivity pair, expansion group and dielectric lines.
#include <gtest/gtest.h>

#include <string>

#include "data/LCPsTestSupport.h"
#include "notes/ReferencesCelanese.h"

namespace {

using namespace LCPsTest;

constexpr long WT010 = 9824, BK010 = 2251, Z7145L = 13187;
constexpr int DK = P::DIELECTRIC_CONSTANT_RELATIVE_PERMITTIVITY, DF = P::DISSIPATION_FACTOR;

const LCPs& run() { return classRun(21, 2); }
const LCPs& black() { return classRun(20, 1); }

// clang-format off
const Record RECORDS[] = {
    {WT010,  "Zenite 7130 WT010", 0, 0,      30, 43, 0},
    {Z7145L, "Zenite 7145L",      0, 628.15, 45, 16, 8},
};
// clang-format on

TEST(LCPsP21_Zenite7130WT010And7145L, AppendsTwoGrades) {
  expectRecords(run(), RECORDS);
  EXPECT_EQ(LCP_TYPE, (int)run().byId(WT010).getGenericPolymerType());
  EXPECT_EQ("", str(run().byId(WT010).getMaterialNote()));
  DataTest::forEachDataSet(run().byId(WT010), [&](int p, int q, int r, const BlockOfData& d) {
    EXPECT_EQ(str(PhaseOrientationNames::DEFAULT_VERSION_HISTORY), str(d.getAddEditHistoryVersionStr()))
        << p << "|" << q << "|" << r;
  });
  expectDataSheetVersions(run(), Z7145L);
  DataTest::forEachDataSet(run().byId(Z7145L), [&](int p, int q, int r, const BlockOfData& d) {
    EXPECT_EQ(str(ReferencesCelanese::CELANESE_DATASHEET), str(d.getReference())) << p << "|" << q << "|" << r;
  });
  EXPECT_EQ(0u, str(run().byId(Z7145L).getMaterialNote()).find(str(UserLabels::getULFlammability("V-0", "1.5"))));
}

// Every set of the white grade is the black grade's at the same place (the
// 3.2 mm dielectric plaque, phase 3 there, is phase 1 here): texts,
// breakpoints, labels, notes, references and reference temperatures; only
// the densities and the release code differ.  The black grade's 2 mm
// dielectric plaques are absent.
TEST(LCPsP21_Zenite7130WT010And7145L, WhiteGradeRepeatsTheBlackGrade) {
  int compared = 0;
  DataTest::forEachDataSet(run().byId(WT010), [&](int p, int q, int r, const BlockOfData& d) {
    SCOPED_TRACE(testing::Message() << p << "|" << q << "|" << r);
    const bool dielectric = p == DK || p == DF;
    const int bq = dielectric && q == 1 ? 3 : q;
    const BlockOfData& b = black().at(BK010, p, bq, r);
    EXPECT_EQ(black().phaseLabel(BK010, p, bq), run().phaseLabel(WT010, p, q));
    if (r >= 0) {
      EXPECT_EQ(black().orientationLabel(BK010, p, bq, r), run().orientationLabel(WT010, p, q, r));
    }
    EXPECT_EQ(str(b.note), str(d.note));
    EXPECT_EQ(str(b.getReference()), str(d.getReference()));
    EXPECT_EQ(b.getRefTemperatureK(), d.getRefTemperatureK());
    EXPECT_EQ(b.getEquationType(), d.getEquationType());
    ASSERT_EQ(b.getNumOfEqu(), d.getNumOfEqu());
    for (int k = 0; k <= d.getNumOfEqu(); ++k) EXPECT_EQ(b.getTemperature(k), d.getTemperature(k)) << k;
    for (int k = 0; k < d.getNumOfEqu(); ++k) {
      if (p == P::DENSITY) {
        EXPECT_NE(str(b.getEquation(k)), str(d.getEquation(k)));
      } else {
        EXPECT_EQ(str(b.getEquation(k)), str(d.getEquation(k))) << k;
      }
    }
    ++compared;
  });
  EXPECT_EQ(43, compared);
  for (int p : {DK, DF}) EXPECT_EQ(nullptr, run().find(WT010, p, 2, 0)) << p;
}

// The white grade's expansion is the black grade's; its density is 1.67 /
// (1 + weighted dL/L)^3, about 1.600 (2 mm) and 1.605 (4 mm) at 533.16 K.
TEST(LCPsP21_Zenite7130WT010And7145L, DensityOfTheWhiteGrade) {
  expectGuideFlowExpansion(run(), WT010, 0, 1.67, 433.16, {2e-6, 0, 1.5e-4, 4.5e-4, 1.5e-5});
  expectGuideFlowExpansion(run(), WT010, 1, 1.67, 533.16, {2e-6, 0, 3.7e-5, 1.1e-4, 1.5e-5});
  EXPECT_NEAR(1.600, run().value(WT010, P::DENSITY, 0, -1, 533.16), 1e-3);
  EXPECT_NEAR(1.605, run().value(WT010, P::DENSITY, 1, -1, 533.16), 1e-3);
  for (int phase : {0, 1}) {
    for (double t = 233; t <= 533.16; t += 30) {
      EXPECT_NEAR(1.67 / 1.62,
                  run().value(WT010, P::DENSITY, phase, -1, t) / black().value(BK010, P::DENSITY, phase, -1, t), 2e-5)
          << phase << ", " << t;
    }
  }
}

// 7145L: the data sheet's values, a resistivity of 1e13 ohm-m read as
// 1e-13 S/m, the expansion group from 253 to 373.16 K (1.74 g/cm3 at 293
// K, about 1.7324 at 373.16 K) and straight dielectric lines in ln f.
TEST(LCPsP21_Zenite7130WT010And7145L, DataSheetValuesOf7145L) {
  const struct {
    int p, phase, o;
    double value;
  } VALUES[] = {{P::ELASTIC_MODULUS, 0, -1, 18},    {P::ULTIMATE_TENSILE_STRENGTH, 0, 0, 120},
                {P::PERCENT_ELONGATION, 0, 0, 0.9}, {P::FLEXURAL_MODULUS, 0, -1, 17.8},
                {P::FLEXURAL_STRENGTH, 0, -1, 180}, {P::SURFACE_ELECTRICAL_RESISTIVITY, 0, -1, 1e15}};
  for (const auto& v : VALUES) {
    EXPECT_TRUE(run().at(Z7145L, v.p, v.phase, v.o).isSinglePointData()) << v.p;
    EXPECT_EQ(v.value, run().value(Z7145L, v.p, v.phase, v.o, 293)) << v.p;
  }
  expectMaxResistivityPair(run(), Z7145L, 1e13);
  expectVectraExpansion(run(), Z7145L, 7e-6, 2.4e-5, 1.74, 253, 373.16);
  EXPECT_NEAR(1.7400, run().value(Z7145L, P::DENSITY, 0, -1, 293), 1e-4);
  EXPECT_NEAR(1.7324, run().value(Z7145L, P::DENSITY, 0, -1, 373.16), 1e-4);
  expectThroughPoints(run(), Z7145L, DK, 0, 0, {{100, 4.8}, {1e6, 4.4}});
  expectThroughPoints(run(), Z7145L, DF, 0, 0, {{100, 0.013}, {1e6, 0.024}});
  for (int p : {DK, DF})
    EXPECT_EQ(EquationTypeEnums::POLYNOMINAL_FIT_OF_LN_X, run().at(Z7145L, p, 0, 0).getEquationType()) << p;
}

// The melt over the 10 K from the melting point: 1.74 g/cm3, 1.5 J/g-K,
// 0.32 W/m-K and the diffusivity that follows from them.
TEST(LCPsP21_Zenite7130WT010And7145L, MeltOf7145L) {
  const auto melt = expectMeltOverTenKelvin(run(), Z7145L);
  EXPECT_EQ(1.74, melt(P::DENSITY));
  EXPECT_NEAR(1.5 / 4.184, melt(P::SPECIFIC_HEAT), 1e-7);
  EXPECT_EQ(3.2e-3, melt(P::THERMAL_CONDUCTIVITY));
  EXPECT_NEAR(melt(P::THERMAL_CONDUCTIVITY) / (melt(P::DENSITY) * melt(P::SPECIFIC_HEAT) * 4.184),
              melt(P::THERMAL_DIFFUSIVITY), 1e-9);
}

}  // namespace
