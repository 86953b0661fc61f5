// zDefineFeAlloysP139: Haynes 556.  The record and its 182 sets, the
// resistivity and conductivity pair, the tensile curves, and the isochronous
// family of 13 temperatures read from the creep-strength master curves.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "data/FeAlloysP116_Support.h"
#include "support/DataTestSupport.h"

using namespace FeAlloysP116Test;

namespace {

const Steels& s() { return haynes556(); }

const Material& alloy() { return s().record(0); }

const BlockOfData& set(int p, int q, int o = -1) { return s().at(HAYNES556, p, q, o); }

double at(int p, int q, int o, double x) { return valueAt(set(p, q, o), p, x); }

// The orientations of each isochronous phase (1200 F + 50 F per phase):
// first and last index into the times 0.1 h to 1,000,000 h.
const struct {
  int first, last;
} RUNS[] = {{2, 12}, {2, 12}, {1, 12}, {1, 12}, {0, 12}, {0, 12}, {0, 12},
            {0, 11}, {0, 10}, {0, 9},  {0, 8},  {0, 7},  {0, 6}};

const double HOURS[] = {0.1, 1, 10, 30, 100, 300, 1000, 3000, 1e4, 3e4, 1e5, 3e5, 1e6};

double testKelvin(int phase) { return phase == 9 ? 1172 : (1200 + 50 * phase - 32) / 1.8 + 273.15; }

}  // namespace

TEST(FeAlloysP139, AppendsItsRecord) {
  expectRows(s(), 139,
             {{HAYNES556,
               "Haynes 556",
               {{0, "R30556"}, {1, "1.4883"}, {4, "B435 / B572 / B619 / B622 / B626"}, {7, "5874"}},
               "",
               "31 Fe, 22 Cr, 20 Ni, 18 Co, 3 Mo, 2.5 W, 0.6 Ta, 0.2 N, 0.4 Si, 1 Mn, 0.2 Al, 0.1 C, 0.02 La, 0.02 Zr "
               "(wt %)",
               182,
               0,
               1603.15,
               1689.15}});
  s().expectVersionCounts(182, {});
  expectTwin(set(2, 0), set(10, 0), "sheet material");
  EXPECT_EQ(1273.16, set(3, 0).getTemperature(1));
  for (int p : {5, 13, 29}) EXPECT_EQ(1368.16, set(p, 0, 0).getTemperature(set(p, 0, 0).getNumOfEqu())) << p;
}

// Every temperature holds its run of hold times, labelled with grouped
// hours from 1,000 h on and carrying the hours as their extra value.
TEST(FeAlloysP139, IsochronousFamily) {
  int curves = 0;
  for (int q = 0; q < 13; ++q)
    for (int o = 0; o < 13; ++o) {
      const bool expected = o >= RUNS[q].first && o <= RUNS[q].last;
      ASSERT_EQ(expected, DataTest::orientation(alloy(), 39, q, o) != nullptr) << q << "|" << o;
      if (!expected) continue;
      ++curves;
      const BlockOfData& d = set(39, q, o);
      EXPECT_EQ(HOURS[o], d.getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
      EXPECT_NEAR(testKelvin(q), d.getRefTemperatureK(), 1e-9) << q;
      EXPECT_NE(std::string::npos, str(d.note).find("EE(5^-3)EE")) << q << "|" << o;
    }
  EXPECT_EQ(142, curves);
  EXPECT_EQ(1172, set(39, 9, 0).getRefTemperatureK());
  EXPECT_EQ("1,000 h", str(DataTest::orientationLabel(alloy(), 39, 0, 6)));
  EXPECT_EQ("1,000,000 h", str(DataTest::orientationLabel(alloy(), 39, 0, 12)));
  EXPECT_EQ("300 h", str(DataTest::orientationLabel(alloy(), 39, 0, 5)));
  EXPECT_EQ("0.1 h", str(DataTest::orientationLabel(alloy(), 39, 4, 0)));
}

// Each isochronous curve starts at zero, meets itself at 0.005, and gives the
// 0.5 % and 1 % creep strengths of the master curves at its temperature and
// time (the quoted curves within 0.5 %, the supplied ones exactly); stresses
// fall with time and with temperature.
TEST(FeAlloysP139, IsochronousCurvesFollowTheMasterCurves) {
  const BlockOfData& half = set(30, 0, 7);
  const BlockOfData& one = set(30, 1, 7);
  EXPECT_EQ(5, half.getLMP_info().percentSpread);
  EXPECT_EQ(8, one.getLMP_info().percentSpread);
  for (int q = 0; q < 13; ++q)
    for (int o = RUNS[q].first; o <= RUNS[q].last; ++o) {
      SCOPED_TRACE(testing::Message() << q << "|" << o);
      const BlockOfData& d = set(39, q, o);
      EXPECT_EQ(0, valueAt(d, 39, 0));
      EXPECT_NEAR(valueAt(d, 39, 0.005 - 1e-12), valueAt(d, 39, 0.005 + 1e-12), 1e-6);
      const double lmp = testKelvin(q) * (21 + std::log10(HOURS[o])) / 1000;
      EXPECT_NEAR(valueAt(half, 30, lmp), valueAt(d, 39, 0.005), 0.005 * valueAt(d, 39, 0.005));
      EXPECT_NEAR(valueAt(one, 30, lmp), valueAt(d, 39, 0.01), 0.005 * valueAt(d, 39, 0.01));
      if (o > RUNS[q].first) {
        EXPECT_LT(valueAt(d, 39, 0.008), at(39, q, o - 1, 0.008));
      }
      if (q > 0 && o >= RUNS[q - 1].first && o <= RUNS[q - 1].last) {
        EXPECT_LT(valueAt(d, 39, 0.008), at(39, q - 1, o, 0.008));
      }
    }
}

// The rupture curves and their master curve, the tensile curves meeting at
// their breakpoints with the yield under the tensile strength.
TEST(FeAlloysP139, RuptureAndTensileCurves) {
  const BlockOfData& master = set(22, 0, 7);
  EXPECT_EQ(18, master.getLMP_Constant());
  EXPECT_EQ(0, master.getRefTemperatureK());
  EXPECT_EQ(100, set(22, 0, 0).getTemperature(0));
  for (int o = 1; o < 7; ++o) EXPECT_EQ(10, set(22, 0, o).getTemperature(0)) << o;
  for (int o : {0, 1})
    for (int p : {5, 13, 29}) {
      const BlockOfData& d = set(p, 0, o);
      for (int k = 1; k < d.getNumOfEqu(); ++k) {
        const double x = d.getTemperature(k);
        EXPECT_NEAR(valueAt(d, p, x - 1e-9), valueAt(d, p, x + 1e-9), 0.002 * valueAt(d, p, x)) << p << "|" << o;
      }
      for (double t : {293.0, 700.0, 1000.0, 1300.0}) EXPECT_LT(at(13, 0, o, t), at(5, 0, o, t)) << o << " at " << t;
    }
  EXPECT_NEAR(210, at(13, 0, 1, 850), 0.01);
}
