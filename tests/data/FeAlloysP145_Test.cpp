// zDefineFeAlloysP145: UNS S32654 (654 SMO).  The record and its sets, the
// resistivity and conductivity pair, the expansion, density and diffusivity
// relations, the labels phase 0 takes per property, and the hot-compression
// curves over strain rate and temperature.
#include <gtest/gtest.h>

#include <string>

#include "data/FeAlloysP116_Support.h"
#include "support/DataTestSupport.h"

using namespace FeAlloysP116Test;

namespace {

const Steels& s() { return s32654(); }

const BlockOfData& set(int p, int q, int o = -1) { return s().at(S32654, p, q, o); }

double at(int p, int q, int o, double x) { return valueAt(set(p, q, o), p, x); }

const double RATES[] = {0.01, 0.1, 1, 5, 10};  // 1/s, of phases 0 to 4
constexpr int TEMPERATURES = 7;                // 950 C to 1250 C in steps of 50 C

}  // namespace

TEST(FeAlloysP145, AppendsItsRecord) {
  expectRows(s(), 145,
             {{S32654,
               "UNS S32654",
               {{0, "S32654"}, {1, "1.4652"}, {2, "X1CrNiMoCuN24-22-8"}},
               "654 SMO",
               "bal. Fe, 24 Cr, 22 Ni, 7.3 Mo, 3.5 Mn, 0.5 Cu, 0.1 C, 0.5 N (wt %)",
               48,
               0,
               0,
               0}});
  s().expectVersionCounts(48, {{"956", 36}});
}

// One resistivity curve under both properties; the quoted expansion, density
// and diffusivity keep their relations.
TEST(FeAlloysP145, PhysicalRelations) {
  expectTwin(set(2, 0), set(10, 0), "Avesta Sheffield 654 SMO");
  EXPECT_NEAR(7.7843e-7, at(2, 0, -1, 293), 1e-11);
  EXPECT_NEAR(1.2846e6, at(10, 0, -1, 293), 100);
  EXPECT_EQ(293.0, set(0, 0).getTemperature(0));
  EXPECT_EQ(673.16, set(0, 0).getTemperature(1));
  expectExpansionRelations(s(), S32654, 8.0, {350, 500, 673}, 2e-5);
  expectDiffusivityRelation(s(), S32654, {293, 480, 673.16}, 0.001);
}

// Phase 0 is "solid" for the data-sheet properties, the sheet for the tension
// curve and the slowest rate for the compression curves; those two are only
// at orientation level, the others only at phase level.
TEST(FeAlloysP145, LabelsAndLevels) {
  const Material& m = s().record(0);
  EXPECT_EQ("solid", str(DataTest::phaseLabel(m, 1, 0)));
  EXPECT_EQ("cold-rolled sheet, quenched and annealed", str(DataTest::phaseLabel(m, 4, 0)));
  EXPECT_EQ("0.01/s", str(DataTest::phaseLabel(m, 12, 0)));
  EXPECT_EQ("tested at $$20C$$, unknown strain rate", str(DataTest::orientationLabel(m, 4, 0, 0)));
  EXPECT_EQ(1e10, set(4, 0, 0).getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
  EXPECT_NEAR(293.15, set(4, 0, 0).getRefTemperatureK(), 1e-9);
  DataTest::forEachDataSet(m, [](int p, int, int o, const BlockOfData&) { EXPECT_EQ(p == 4 || p == 12, o >= 0) << p; });
}

// Hot compression: five rates by seven temperatures, each set carrying its
// rate, its temperature and the tested lot; every curve runs from zero to
// 0.69 strain, meets itself at its inner breakpoints, is weaker the hotter
// and stronger the faster it is deformed.
TEST(FeAlloysP145, HotCompressionCurves) {
  const Material& m = s().record(0);
  for (int p = 0; p < 5; ++p) {
    EXPECT_EQ(nullptr, DataTest::dataSet(m, 12, p, TEMPERATURES));
    for (int o = 0; o < TEMPERATURES; ++o) {
      const int celsius = 950 + 50 * o;
      SCOPED_TRACE(testing::Message() << RATES[p] << "/s at " << celsius << " C");
      const BlockOfData& d = set(12, p, o);
      EXPECT_EQ("tested at $$" + std::to_string(celsius) + "C$$", str(DataTest::orientationLabel(m, 12, p, o)));
      EXPECT_NEAR(celsius + 273.15, d.getRefTemperatureK(), 1e-9);
      EXPECT_EQ(RATES[p], d.getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
      EXPECT_EQ("bal. Fe, 24.56 Cr, 22.03 Ni, 7.02 Mo, 3.19 Mn, 0.33 Cu, 0.009 C, 0.509 N (wt %)",
                str(d.getComposition()));
      EXPECT_EQ(0, d.getTemperature(0));
      EXPECT_EQ(0.69, d.getTemperature(d.getNumOfEqu()));
      for (int k = 1; k < d.getNumOfEqu(); ++k) {
        const double x = d.getTemperature(k);
        EXPECT_NEAR(valueAt(d, 12, x - 1e-9), valueAt(d, 12, x + 1e-9), 1e-3) << x;
      }
      for (double strain : {0.0, 0.05, 0.3, 0.69}) {
        EXPECT_GT(valueAt(d, 12, strain), 0) << strain;
        if (o > 0) {
          EXPECT_LT(valueAt(d, 12, strain), at(12, p, o - 1, strain)) << strain;
        }
        if (p > 0) {
          EXPECT_GT(valueAt(d, 12, strain), at(12, p - 1, o, strain)) << strain;
        }
      }
    }
  }
  EXPECT_NEAR(77.5652, at(12, 0, 4, 0), 1e-4);
  EXPECT_NEAR(369.21, at(12, 4, 0, 0.69), 0.01);
}
