// zDefineFeAlloysP151: the separator, the iron-manganese(-carbon) melts and
// the high-manganese steels of 22 to 35 wt % Mn.  The records and their sets,
// the melts' expansion from their densities, the fatigue curves, the 22 Mn -
// 0.6 C steel's curves over temperature against each other, the hot
// compression family, the Fe-30Mn-1C steel's thermal relations and the
// Fe-35Mn steel's values against its tension curves.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "data/FeAlloysP116_Support.h"
#include "support/DataTestSupport.h"

using namespace FeAlloysP116Test;

namespace {

const Steels& s() { return ironManganeseMeltsAndSteels(); }

const BlockOfData& set(long uid, int p, int q, int o = -1) { return s().at(uid, p, q, o); }

double at(long uid, int p, int q, int o, double x) { return valueAt(set(uid, p, q, o), p, x); }

constexpr int SS = DefinePropNames::TRUE_STRESS_TRUE_STRAIN, CSS = DefinePropNames::COMP_TRUE_STRESS_STRAIN;
constexpr int LIQUID = 1;

/// The largest value of a stress-strain curve over its range.
double peakOf(const BlockOfData& d, int p) {
  double best = 0;
  const double end = d.getTemperature(d.getNumOfEqu());
  for (int k = 0; k <= 200; ++k) best = std::fmax(best, valueAt(d, p, end * k / 200));
  return best;
}

}  // namespace

TEST(FeAlloysP151, AppendsItsRecords) {
  expectRows(
      s(), 151,
      {SEPARATOR,
       {FE3MN_MELT, "Fe - 3 Mn (wt %)", {}, "", "bal. Fe, 3 Mn (wt %)", 5, 0, 0, 0},
       {FE5MN_MELT, "Fe - 5 Mn (wt %)", {}, "", "bal. Fe, 5 Mn (wt %)", 5, 0, 0, 0},
       {FE5MN15C_MELT, "Fe - 5 Mn - 1.5 C (wt %)", {}, "", "bal. Fe, 5 Mn, 1.5 C (wt %)", 4, 0, 0, 0},
       {FE5MN42C_MELT, "Fe - 5 Mn - 4.2 C (wt %)", {}, "", "bal. Fe, 5 Mn, 4.2 C (wt %)", 4, 0, 0, 0},
       {FE10MN_MELT, "Fe - 10 Mn (wt %)", {}, "", "bal. Fe, 10 Mn (wt %)", 5, 0, 0, 0},
       {FE10MN16C_MELT, "Fe - 10 Mn - 1.6 C (wt %)", {}, "", "bal. Fe, 10 Mn, 1.6 C (wt %)", 4, 0, 0, 0},
       {FE10MN41C_MELT, "Fe - 10 Mn - 4.1 C (wt %)", {}, "", "bal. Fe, 10 Mn, 4.1 C (wt %)", 4, 0, 0, 0},
       {FE22MN, "Fe - 22 Mn (wt %)", {}, "", "bal. Fe, 22 Mn (wt %)", 2, 1, 0, 0},
       {FE22MN06C, "Fe - 22 Mn - 0.6 C (wt %)", {}, "", "bal. Fe, 22 Mn, 0.6 C (wt %)", 23, 1, 0, 0},
       {FE24MN, "Fe - 24 Mn (wt %)", {}, "", "bal. Fe, 24 Mn (wt %)", 2, 1, 0, 0},
       {FE27MN10AL1C, "Fe - 27 Mn - 10 Al - 1 C (wt %)", {}, "", "bal. Fe, 26.6 Mn, 9.8 Al, 1 C (wt %)", 20, 0, 0, 0},
       {FE30MN1C, "Fe - 30 Mn - 1 C (wt %)", {}, "", "bal. Fe, 30 Mn, 1 C (wt %)", 7, 0, 0, 0},
       {FE30MN3SI3AL, "Fe - 30 Mn - 3 Si - 3 Al (wt %)", {}, "", "bal. Fe, 30 Mn, 3 Si, 3 Al (wt %)", 4, 1, 0, 0},
       {FE35MN,
        "Fe - 35 Mn (wt %)",
        {},
        "",
        "bal. Fe, 34.5 Mn, 0.04 C, 0.008 S max, 0.004 P max, 0.001 O max, 0.005 N max (wt %)",
        12,
        18,
        0,
        0}});
  s().expectVersionCounts(123, {{"978", 28}, {"878", 3}, {"960", 20}, {"950", 7}, {"956", 30}});
  EXPECT_EQ(0, DataTest::countDataSets(s().record(0)));
  EXPECT_NE(std::string::npos, str(s().record(14).getMaterialNote()).find("cold-rolled 90%"));
}

// The melts: liquid sets only; the expansion of each carbon melt follows its
// own density, that of the 5 Mn and 10 Mn melts the 3 Mn melt's; the slope is
// the derivative and the mean coefficient meets it at the start; the oxygen
// partial pressure of the sessile drops is a small one.
TEST(FeAlloysP151, MeltExpansionFromDensity) {
  for (int i = 1; i <= 7; ++i) {
    const Material& m = s().record(i);
    const long uid = m.getUniqueID();
    SCOPED_TRACE(uid);
    const bool carbon = str(m.getFullName()).find(" C (") != std::string::npos;
    const BlockOfData& dl = set(uid, 0, LIQUID);
    const double ta = dl.getTemperature(0), tb = dl.getTemperature(1);
    EXPECT_EQ(ta, dl.getRefTemperatureK());
    EXPECT_EQ(carbon ? 1687 : 1800, ta);
    EXPECT_NEAR(0, valueAt(dl, 0, ta), 5e-9);
    const long densityOf = carbon ? uid : FE3MN_MELT;
    for (double t = ta + 10; t <= tb; t += (tb - ta) / 6) {
      const double e = std::cbrt(at(densityOf, 24, LIQUID, -1, ta) / at(densityOf, 24, LIQUID, -1, t)) - 1;
      EXPECT_NEAR(e, valueAt(dl, 0, t), 2e-4 * std::fabs(e)) << t;
      EXPECT_NEAR(at(uid, 8, LIQUID, -1, t) * (t - ta), valueAt(dl, 0, t), 2e-4 * std::fabs(e)) << t;
      EXPECT_NEAR((valueAt(dl, 0, t + 0.5) - valueAt(dl, 0, t - 0.5)), at(uid, 16, LIQUID, -1, t), 1e-12) << t;
    }
    EXPECT_NEAR(at(uid, 16, LIQUID, -1, ta), at(uid, 8, LIQUID, -1, ta), 1e-5 * at(uid, 16, LIQUID, -1, ta));
    for (int p : {0, 8, 16, 24}) EXPECT_EQ(nullptr, s().find(uid, p, 0, -1)) << p;
    EXPECT_EQ(uid == FE3MN_MELT || uid == FE5MN_MELT || uid == FE10MN_MELT, s().find(uid, 38, LIQUID, -1) != nullptr);
    EXPECT_NE(std::string::npos, str(dl.note).find("EE(2^-19)EE atm"));
  }
  EXPECT_LT(at(FE10MN_MELT, 24, LIQUID, -1, 1830), at(FE5MN_MELT, 24, LIQUID, -1, 1830));
  EXPECT_LT(at(FE10MN_MELT, 38, LIQUID, -1, 1830), at(FE3MN_MELT, 38, LIQUID, -1, 1830));
  EXPECT_LT(at(FE5MN42C_MELT, 24, LIQUID, -1, 1700), at(FE5MN15C_MELT, 24, LIQUID, -1, 1700));
  EXPECT_EQ("bal. Fe, 10 Mn, 0.00248 C, 0.0009 S, 0.00124 O, 0.0004 (wt %)",
            str(set(FE10MN_MELT, 38, LIQUID).getComposition()));
  EXPECT_EQ(0, str(set(FE10MN_MELT, 24, LIQUID).getComposition()).find("bal.Fe, "));
}

// Fatigue of the 22 Mn and 24 Mn plates: R = 0.1, weaker with more cycles,
// stronger at 110 K; the 22 Mn plate's 110 K curve is a log-log fit.
TEST(FeAlloysP151, FatigueCurves) {
  for (long uid : {FE22MN, FE24MN}) {
    for (int o = 0; o < 2; ++o) {
      SCOPED_TRACE(testing::Message() << uid << "|" << o);
      const BlockOfData& d = set(uid, 6, 0, o);
      EXPECT_EQ(0.1, d.getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
      EXPECT_EQ(uid == FE22MN && o == 1 ? 3 : 7, d.getEquationType());
      EXPECT_NEAR(o == 0 ? 298.15 : 110, d.getRefTemperatureK(), 1e-9);
      for (double n = 24000; n < 1e7; n *= 2) EXPECT_GT(valueAt(d, 6, n), valueAt(d, 6, 2 * n)) << n;
    }
    EXPECT_GT(at(uid, 6, 0, 1, 1e6), at(uid, 6, 0, 0, 1e6));
  }
  EXPECT_NEAR(751, at(FE22MN, 6, 0, 0, 24000), 2);
  EXPECT_NEAR(620, at(FE22MN, 6, 0, 1, 1e7), 2);
}

// The 22 Mn - 0.6 C steel: phase lists per property; each tension curve of
// the salt-bath quenched steel starts at its yield curve and ends at the
// tensile strength as true stress; its elongation has its trough near 350 C;
// the compression and austenitized tension curves weaken with temperature.
TEST(FeAlloysP151, TwipSteelOverTemperature) {
  const Material& m = s().record(9);
  EXPECT_EQ("hot-rolled & salt bath quenched at $$350C$$", str(DataTest::phaseLabel(m, 5, 0)));
  EXPECT_EQ("hot-rolled & salt bath quenched at $$350C$$", str(DataTest::phaseLabel(m, SS, 1)));
  EXPECT_EQ("austenitized at $$1000C$$ & quenched", str(DataTest::phaseLabel(m, 13, 1)));
  EXPECT_EQ("austenitized at $$1000C$$ & quenched", str(DataTest::phaseLabel(m, SS, 0)));
  const double celsius[] = {20, 100, 200, 300, 325, 350, 375, 400};
  for (int o = 0; o < 8; ++o) {
    SCOPED_TRACE(o);
    const BlockOfData& d = set(FE22MN06C, SS, 1, o);
    const double t = celsius[o] + 273.15, end = d.getTemperature(d.getNumOfEqu());
    EXPECT_NEAR(t, d.getRefTemperatureK(), 1e-9);
    EXPECT_EQ(0.001736, d.getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
    EXPECT_NEAR(at(FE22MN06C, 13, 0, -1, std::fmin(t, 673.16)), valueAt(d, SS, 0), 0.02 * valueAt(d, SS, 0));
    EXPECT_NEAR(at(FE22MN06C, 5, 0, -1, std::fmin(t, 673.16)) * std::exp(end), valueAt(d, SS, end),
                0.02 * valueAt(d, SS, end));
  }
  EXPECT_LT(at(FE22MN06C, 29, 0, -1, 623), at(FE22MN06C, 29, 0, -1, 473));
  EXPECT_LT(at(FE22MN06C, 29, 0, -1, 623), at(FE22MN06C, 29, 0, -1, 673));
  for (int o = 1; o < 7; ++o) EXPECT_LT(at(FE22MN06C, CSS, 0, o, 0.3), at(FE22MN06C, CSS, 0, o - 1, 0.3)) << o;
  for (int o = 0; o < 4; ++o) {
    const BlockOfData& d = set(FE22MN06C, SS, 0, o);
    EXPECT_NEAR(at(FE22MN06C, 13, 1, -1, d.getRefTemperatureK()), valueAt(d, SS, 0), 0.01 * valueAt(d, SS, 0)) << o;
    if (o > 0) {
      EXPECT_LT(valueAt(d, SS, 0.5), at(FE22MN06C, SS, 0, o - 1, 0.5)) << o;
    }
  }
  expectSegmentsMeet(s(), {5, 13, 29, SS, CSS}, 2e-7);
}

// Hot compression of the lightweight steel: the peak rises with the rate and
// falls with the temperature, every curve softens after its peak at the
// highest temperatures, and each carries its rate and temperature.
TEST(FeAlloysP151, HotCompressionFamily) {
  const double rates[] = {0.01, 0.1, 1, 5};
  for (int q = 0; q < 4; ++q)
    for (int o = 0; o < 5; ++o) {
      SCOPED_TRACE(testing::Message() << q << "|" << o);
      const BlockOfData& d = set(FE27MN10AL1C, CSS, q, o);
      EXPECT_EQ(rates[q], d.getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
      EXPECT_NEAR(1123.15 + 50 * o, d.getRefTemperatureK(), 1e-9);
      EXPECT_EQ(str(set(FE27MN10AL1C, CSS, 0, 0).note), str(d.note));
      if (o > 0) {
        EXPECT_LT(peakOf(d, CSS), peakOf(set(FE27MN10AL1C, CSS, q, o - 1), CSS));
      }
      if (q > 0) {
        EXPECT_GT(peakOf(d, CSS), peakOf(set(FE27MN10AL1C, CSS, q - 1, o), CSS));
      }
    }
  for (int q = 0; q < 2; ++q) {
    const BlockOfData& d = set(FE27MN10AL1C, CSS, q, 4);
    EXPECT_LT(valueAt(d, CSS, 0.85), 0.9 * peakOf(d, CSS)) << q;
  }
}

// The Fe-30Mn-1C steel: the mean coefficient and the slope meet at 293 K,
// where dL/L is zero; the density is 7.40 over the cube of the expansion, the
// diffusivity the conductivity over density and specific heat.
TEST(FeAlloysP151, CryogenicThermalRelations) {
  EXPECT_NEAR(1.867122e-5, at(FE30MN1C, 8, 0, -1, 293), 1e-11);
  EXPECT_NEAR(1.867122e-5, at(FE30MN1C, 16, 0, -1, 293), 1e-11);
  EXPECT_NEAR(0, at(FE30MN1C, 0, 0, -1, 293), 5e-12);
  for (double t : {4.2, 20.0, 77.0, 150.0, 300.0}) {
    SCOPED_TRACE(t);
    EXPECT_NEAR(7.40 / std::pow(1 + at(FE30MN1C, 0, 0, -1, t), 3), at(FE30MN1C, 24, 0, -1, t), 2e-6 * 7.4);
    const double d = at(FE30MN1C, 1, 0, -1, t) / (4.184 * at(FE30MN1C, 24, 0, -1, t) * at(FE30MN1C, 9, 0, -1, t));
    EXPECT_NEAR(d, at(FE30MN1C, 25, 0, -1, t), 0.01 * d);
  }
  for (double t = 4.2; t < 300; t += 5) EXPECT_GT(at(FE30MN1C, 9, 0, -1, t + 5), at(FE30MN1C, 9, 0, -1, t)) << t;
}

// The Fe-35Mn steel: each grain size's values are those of its 20 C tension
// note, under orientations of the grain size for the values and phases for
// the curves; every stated tension curve follows its note; the finer grain is
// the stronger.  The Fe-30Mn-3Si-3Al steel's density is an estimate.
TEST(FeAlloysP151, GrainSizeSeries) {
  const Material& m = s().record(14);
  int stated = 0;
  for (int g = 0; g < 6; ++g) {
    SCOPED_TRACE(g);
    const std::string name = str(DataTest::phaseLabel(m, SS, g));
    EXPECT_EQ(name, str(DataTest::orientationLabel(m, 5, 0, g)));
    EXPECT_EQ(name + ", uniform elongation", str(DataTest::orientationLabel(m, 29, 0, g)));
    EXPECT_EQ("Effect of grain size", str(DataTest::phaseLabel(m, 13, 0)));
    const std::string room = str(set(FE35MN, SS, g, 0).note);
    EXPECT_EQ(tensileNoteValue(room, "UTS"), at(FE35MN, 5, 0, g, 293.15));
    EXPECT_EQ(tensileNoteValue(room, "YS"), at(FE35MN, 13, 0, g, 293.15));
    EXPECT_EQ(tensileNoteValue(room, "uniform elongation"), at(FE35MN, 29, 0, g, 293.15));
    EXPECT_NEAR(93.15, set(FE35MN, SS, g, 1).getRefTemperatureK(), 1e-9);
    for (int o = 0; o < 2; ++o) {
      expectStatedTension(set(FE35MN, SS, g, o), 0.01);
      ++stated;
    }
    if (g > 0) {
      EXPECT_LT(at(FE35MN, 13, 0, g, 293.15), at(FE35MN, 13, 0, g - 1, 293.15));
    }
  }
  EXPECT_EQ(12, stated);
  const BlockOfData& rho = set(FE30MN3SI3AL, 24, 0);
  EXPECT_EQ("estimated value", str(rho.note));
  EXPECT_EQ("", str(rho.getReference()));
  for (int o = 1; o < 4; ++o) EXPECT_LT(at(FE30MN3SI3AL, SS, 0, o, 0.3), at(FE30MN3SI3AL, SS, 0, o - 1, 0.3)) << o;
}
