// Zenite 6330 NC010 & BK010 and Zenite 7130 (zDefineLCPsP19): records and
// counts, versions and references; 6330's expansion of 2 and 4 mm
// specimens with the density along it, its moduli, strength and
// elongation by thickness and its dielectric lines by thickness and test
// temperature; 7130's data sheet values, resistivity pair, expansion group,
// dielectric lines and stress-strain curves from -40 to 200 C.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "data/LCPsTestSupport.h"
#include "notes/ConstantsForStressStrainData.h"
#include "notes/ReferencesCelanese.h"

namespace {

using namespace LCPsTest;

constexpr long Z6330 = 2250, Z7130 = 13186;
constexpr int DK = P::DIELECTRIC_CONSTANT_RELATIVE_PERMITTIVITY, DF = P::DISSIPATION_FACTOR,
              SS = P::ENG_STRESS_ENG_STRAIN;

const LCPs& run() { return classRun(19, 2); }

// clang-format off
const Record RECORDS[] = {
    {Z6330, "Zenite 6330 NC010 & BK010", 0,      0,      30, 47, 0},
    {Z7130, "Zenite 7130",               393.15, 625.15, 30, 19, 8},
};
// clang-format on

TEST(LCPsP19_Zenite6330NCAnd7130, AppendsTwoGrades) {
  expectRecords(run(), RECORDS);
  EXPECT_EQ(LCP_TYPE, (int)run().byId(Z6330).getGenericPolymerType());
  expectDataSheetVersions(run(), Z7130);
  const std::string dupontSheet = str(ReferencesDupont::DUPONT_DATA_SHEET);
  DataTest::forEachDataSet(run().byId(Z6330), [&](int p, int q, int r, const BlockOfData& d) {
    EXPECT_EQ(str(PhaseOrientationNames::DEFAULT_VERSION_HISTORY), str(d.getAddEditHistoryVersionStr()))
        << p << "|" << q << "|" << r;
    const bool mechanical = p == P::ELASTIC_MODULUS || p == P::FLEXURAL_MODULUS || p == P::ULTIMATE_TENSILE_STRENGTH ||
                            p == P::PERCENT_ELONGATION;
    EXPECT_EQ(mechanical ? dupontSheet : guideReference(), str(d.getReference())) << p << "|" << q << "|" << r;
  });
  DataTest::forEachDataSet(run().byId(Z7130), [&](int p, int q, int r, const BlockOfData& d) {
    EXPECT_EQ(str(ReferencesCelanese::CELANESE_DATASHEET), str(d.getReference())) << p << "|" << q << "|" << r;
  });
  EXPECT_EQ(0u, str(run().byId(Z7130).getMaterialNote()).find(str(UserLabels::getULFlammability("V-0", "0.4"))));
}

// Both thicknesses: dL/L zero at 293 K, the mean coefficient its quotient
// by (T - 293 K) but above 433 K parallel at 2 mm (a line of its own), the
// coefficient its slope; the 2 mm parallel coefficient stops at 433.16 K.
TEST(LCPsP19_Zenite6330NCAnd7130, ExpansionByThicknessOf6330) {
  for (int phase : {0, 1}) {
    for (int o : {0, 1}) {
      SCOPED_TRACE(testing::Message() << phase << "|" << o);
      const auto dll = [&](double t) { return run().value(Z6330, P::DL_L, phase, o, t); };
      EXPECT_NEAR(0.0, dll(293), 1e-10);
      const double cteEnd =
          run().at(Z6330, P::CTE, phase, o).getTemperature(run().at(Z6330, P::CTE, phase, o).getNumOfEqu());
      EXPECT_EQ(phase == 0 && o == 0 ? 433.16 : 533.16, cteEnd);
      EXPECT_EQ(533.16,
                run().at(Z6330, P::DL_L, phase, o).getTemperature(run().at(Z6330, P::DL_L, phase, o).getNumOfEqu()));
      for (double t = 233; t <= 533; t += 10) {
        if (std::fabs(t - 293) > 1 && !(phase == 0 && o == 0 && t > 433)) {
          const double mean = dll(t) / (t - 293);
          EXPECT_NEAR(mean, run().value(Z6330, P::MTE, phase, o, t), 1e-5 * std::fabs(mean)) << t;
        }
        if (t < cteEnd - 1) {
          const double slope = (dll(t + 0.01) - dll(t - 0.01)) / 0.02;
          EXPECT_NEAR(slope, run().value(Z6330, P::CTE, phase, o, t), 3e-6 * std::fabs(slope) + 1e-12) << t;
        }
      }
    }
  }
  // The two pieces of the 2 mm parallel dL/L meet at 433 K.
  EXPECT_NEAR(6.90926e-4, run().value(Z6330, P::DL_L, 0, 0, 433 - 1e-9), 1e-9);
  EXPECT_NEAR(6.90926e-4, run().value(Z6330, P::DL_L, 0, 0, 433 + 1e-9), 1e-9);
}

// The weighted average of 2 mm, -1.08E-05 at 293 K, near a third of the
// parallel and two thirds of the transverse; its coefficient the slope,
// the density 1.64 / (1 + dL/L)^3; the 4 mm group keeps the same texts.
TEST(LCPsP19_Zenite6330NCAnd7130, WeightedAverageAndDensityOf6330) {
  const auto at = [](int p, int o, double t) { return run().value(Z6330, p, 0, o, t); };
  EXPECT_NEAR(-1.08e-5, at(P::DL_L, 2, 293), 1e-7);
  for (double t = 233; t <= 533; t += 10) {
    SCOPED_TRACE(t);
    EXPECT_NEAR((at(P::DL_L, 0, t) + 2 * at(P::DL_L, 1, t)) / 3, at(P::DL_L, 2, t), 6e-5);
    EXPECT_NEAR((at(P::DL_L, 2, t + 0.01) - at(P::DL_L, 2, t - 0.01)) / 0.02, at(P::CTE, 2, t), 1e-10);
    const double rho = 1.64 / std::pow(1 + at(P::DL_L, 2, t), 3);
    EXPECT_NEAR(rho, run().value(Z6330, P::DENSITY, 0, -1, t), 6e-6 * rho);
  }
  for (int p : {P::DL_L, P::CTE, P::MTE}) {
    EXPECT_EQ(str(run().at(Z6330, p, 0, 2).getEquation(0)), str(run().at(Z6330, p, 1, 2).getEquation(0))) << p;
  }
  EXPECT_EQ(str(run().at(Z6330, P::DENSITY, 0).getEquation(0)), str(run().at(Z6330, P::DENSITY, 1).getEquation(0)));
  EXPECT_NE(str(run().at(Z6330, P::DENSITY, 0).note), str(run().at(Z6330, P::DENSITY, 1).note));
}

// The data sheet's curves by thickness end where the source's do.
TEST(LCPsP19_Zenite6330NCAnd7130, MechanicalCurvesOf6330) {
  const auto end = [](const BlockOfData& d) { return d.getTemperature(d.getNumOfEqu()); };
  const int UTS = P::ULTIMATE_TENSILE_STRENGTH, EL = P::PERCENT_ELONGATION;
  for (int q : {0, 1}) {
    EXPECT_EQ(424.0, end(run().at(Z6330, P::ELASTIC_MODULUS, q))) << q;
    EXPECT_EQ(423.16, end(run().at(Z6330, P::FLEXURAL_MODULUS, q))) << q;
  }
  EXPECT_EQ(523.16, end(run().at(Z6330, UTS, 0, 0)));
  EXPECT_EQ(423.1, end(run().at(Z6330, UTS, 0, 1)));
  EXPECT_EQ(523.16, end(run().at(Z6330, EL, 0, 0)));
  EXPECT_EQ(423.1, end(run().at(Z6330, EL, 0, 1)));
  EXPECT_EQ(343.0, run().at(Z6330, EL, 0, 1).getTemperature(0));
  EXPECT_EQ(0.0, run().at(Z6330, UTS, 0, 1).getRefTemperatureK());
}

// Permittivity in ln f and dissipation factor in ln f - ln D through the
// guide's values by thickness (phase) and test temperature (orientation).
TEST(LCPsP19_Zenite6330NCAnd7130, DielectricLinesOf6330) {
  const std::vector<double> f = {100, 1e3, 1e6, 1e9, 1e10};
  expectThroughPoints(run(), Z6330, DK, 0, 0, {{f[0], 3.3}, {f[1], 3.3}, {f[2], 2.9}, {f[3], 3.9}, {f[4], 4.1}}, 1e-4);
  expectThroughPoints(run(), Z6330, DK, 2, 0, {{f[0], 3.6}, {f[1], 3.6}, {f[2], 3.2}, {f[3], 3.9}, {f[4], 4.1}}, 1e-4);
  expectThroughPoints(run(), Z6330, DF, 0, 0, {{f[0], 0.009}, {f[1], 0.013}, {f[2], 0.029}, {f[3], 0.002}}, 1e-5);
  expectThroughPoints(run(), Z6330, DF, 2, 0,
                      {{f[0], 0.008}, {f[1], 0.013}, {f[2], 0.028}, {f[3], 0.002}, {f[4], 0.001}}, 1e-5);
  // clang-format off
  const struct { int p, phase, o; double at1, at10; } GHZ[] = {
      {DK, 0, 1, 4.0, 4.1},     {DK, 0, 2, 4.0, 4.1},    {DK, 0, 3, 4.2, 4.1},
      {DK, 1, 0, 3.9, 4.0},     {DK, 1, 1, 4.0, 4.0},    {DK, 1, 2, 4.0, 4.0},   {DK, 1, 3, 4.1, 4.0},
      {DK, 2, 1, 4.0, 4.1},     {DK, 2, 2, 4.0, 4.1},    {DK, 2, 3, 4.1, 4.1},
      {DF, 1, 0, 0.002, 0.001}, {DF, 1, 1, 0.014, 0.006},
      {DF, 2, 1, 0.014, 0.006}, {DF, 2, 2, 0.02, 0.009}, {DF, 2, 3, 0.029, 0.015},
  };
  // clang-format on
  const double celsius[] = {23, 120, 150, 200};
  for (const auto& c : GHZ) {
    expectThroughPoints(run(), Z6330, c.p, c.phase, c.o, {{1e9, c.at1}, {1e10, c.at10}},
                        c.p == DK ? 1e-6 : 1e-4 * c.at1);
    EXPECT_EQ(TempConversion::convertCtoK(celsius[c.o]), run().at(Z6330, c.p, c.phase, c.o).getRefTemperatureK());
  }
  EXPECT_NEAR(0.002, run().value(Z6330, DF, 1, 0, 1e9), 1e-9);
  EXPECT_NEAR(0.001, run().value(Z6330, DF, 1, 0, 1e10), 1e-9);
  EXPECT_NEAR(4.0, run().value(Z6330, DK, 1, 1, 3e9), 1e-12);
  EXPECT_EQ(str(run().at(Z6330, DF, 1, 0).getEquation(0)), str(run().at(Z6330, DF, 2, 0).getEquation(1)));
  EXPECT_EQ(nullptr, run().find(Z6330, DF, 0, 1));
  EXPECT_EQ(nullptr, run().find(Z6330, DF, 1, 2));
}

// 7130's data sheet values, its resistivity pair, the expansion group and
// its dielectric lines at 23 C.
TEST(LCPsP19_Zenite6330NCAnd7130, DataSheetValuesOf7130) {
  EXPECT_EQ(150.0, run().value(Z7130, P::ULTIMATE_TENSILE_STRENGTH, 0, 0, 293));
  EXPECT_EQ(1.5, run().value(Z7130, P::PERCENT_ELONGATION, 0, 0, 293));
  EXPECT_EQ(0u, str(run().at(Z7130, P::ULTIMATE_TENSILE_STRENGTH, 0, 0).note).find("ISO(527)ISO, "));
  for (int p : {P::ULTIMATE_TENSILE_STRENGTH, P::PERCENT_ELONGATION}) {
    const BlockOfData& d = run().at(Z7130, p, p == P::PERCENT_ELONGATION ? 1 : 0, p == P::PERCENT_ELONGATION ? 0 : 1);
    EXPECT_EQ(473.16, d.getTemperature(2)) << p;
    const double left = valueAt(d, p, 353 - 1e-9);
    EXPECT_NEAR(left, valueAt(d, p, 353 + 1e-9), 1e-3 * left) << p;
  }
  expectMaxResistivityPair(run(), Z7130, 1e13);
  expectVectraExpansion(run(), Z7130, 3e-6, 6.2e-5, 1.62, 253, 373.16);
  expectThroughPoints(run(), Z7130, DK, 0, 0, {{100, 4.1}, {1e6, 3.7}});
  expectThroughPoints(run(), Z7130, DF, 0, 0, {{100, 0.014}, {1e6, 0.030}});
}

// At 50 mm/min from -40 to 200 C, each from zero, its pieces meeting.
TEST(LCPsP19_Zenite6330NCAnd7130, StressStrainCurvesOf7130) {
  expectStressStrainAt50MmMin(run(), Z7130, {-40, 23, 80, 120, 200}, 1e-3);
  const std::string note = str(run().at(Z7130, SS, 0, 0).note);
  const std::string converted = str(ConstantsForStressStrainData::CONVERTED_FROM_TRUE_STRESS_STRAIN);
  EXPECT_EQ(note.size() - converted.size(), note.rfind(converted));
}

}  // namespace
