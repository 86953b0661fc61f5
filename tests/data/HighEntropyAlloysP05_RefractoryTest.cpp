// The refractory alloys that close the family
// (zDefineHighEntropyEquiatomicAlloysP05): the five records, Nb-Ti-V-Zr0.5 in
// hot compression on its tested batch, Nb-Ti-V-Zr from quasi-static to
// impact rates, and Hf-Nb-Ta-Ti-Zr over temperature.
#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "catalog/DefinePropNames.h"
#include "catalog/TempConversion.h"
#include "data/DataChecker.h"
#include "data/HighEntropyAlloysTestSupport.h"
#include "notes/PhaseOrientationNames.h"

namespace {

using namespace HighEntropyAlloysTest;
using P = DefinePropNames;

// The run of class P05 alone, with its first record at index 140, is built on the first call and
// shared by the tests below, which only read it.
const Alloys& a() { return refractory(); }

// Atomic number less one, as in Amount.element: titanium, number 22, is 21.
constexpr int Ti = 21, V = 22, Zr = 39, Nb = 40, Hf = 71, Ta = 72;
constexpr long ZR05 = 15400, NBTIVZR = 15097, CANTOR_REFRACTORY = 481;
const char* const TIZRNBV = "high entropy alloy HEA equiatomic TiZrNbV";

// The amounts are ratios, not per cent; the builder scales them to 100 and keeps their order. The
// separators name no element family, so theirs is expected to be empty.
const std::vector<Row> ROWS = {
    {{-1, "-----", "", {}, "", 0}, 0, 0},
    {{ZR05, "CC(NbTiVZr0.5)CC", "Ti Zr Nb V", {{Nb, 1}, {Ti, 1}, {V, 1}, {Zr, 0.5}}, TIZRNBV, 0}, 5, 0},
    {{NBTIVZR, "NbTiVZr", "Ti Zr Nb V", {{Nb, 1}, {Ti, 1}, {V, 1}, {Zr, 1}}, TIZRNBV, 0}, 5, 6},
    {{-1, "-----", "", {}, "", 0}, 0, 0},
    {{CANTOR_REFRACTORY, "HfNbTaTiZr", "Hf Nb Ta Ti Zr", {{Hf, 1}, {Nb, 1}, {Ta, 1}, {Ti, 1}, {Zr, 1}},
      "high entropy alloy HEA equiatomic TiZrNbHfTa", 0},
     11, 1},
};

TEST(HighEntropyAlloysP05_Refractory, AppendsFiveRecordsAtTheIndex) {
  // The totals are the sums of the rows, 5 + 5 + 11 = 21 curves and 0 + 6 + 1 = 7 single values,
  // and change with them.
  expectRecords(a(), ROWS, 21, 7);
  EXPECT_EQ("32.84 Nb, 16.92 Ti, 18 V, 32.24 Zr (wt %) or 25 Nb, 25 Ti, 25 V, 25 Zr (at %)",
            str(a().byId(NBTIVZR).getComposition()));
  // The ratios add up to 3.5, so each full part is 1 / 3.5 = 28.57 at % and the half part of
  // zirconium is 14.29.
  EXPECT_EQ("39.15 Nb, 20.17 Ti, 21.46 V, 19.22 Zr (wt %) or 28.57 Nb, 28.57 Ti, 28.57 V, 14.29 Zr (at %)",
            str(a().byId(ZR05).getComposition()));
}

// Hot compression of Nb-Ti-V-Zr0.5: the tested batch's composition on every
// curve, the test temperatures converted at load, version 960.
TEST(HighEntropyAlloysP05_Refractory, HotCompressionOnTheTestedBatch) {
  // The orientation number selects the test condition: 0 to 2 raise the temperature at rate 0.001,
  // 2 to 4 raise the rate at 1000 C. Curve 2 belongs to both series.
  const double T[] = {800, 900, 1000, 1000, 1000}, rate[] = {0.001, 0.001, 0.001, 0.01, 0.1};
  for (int o = 0; o < 5; ++o) {
    SCOPED_TRACE(o);
    const BlockOfData& d = a().at(ZR05, P::COMP_TRUE_STRESS_STRAIN, 0, o);
    EXPECT_EQ(TempConversion::convertCtoK(T[o]), d.getRefTemperatureK());
    EXPECT_EQ(rate[o], d.getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
    // The data set carries a composition of its own, apart from the record's nominal one:
    // zirconium is 17.69 at % here and 14.29 there.
    EXPECT_EQ("34.7 Nb, 20.5 Ti, 21 V, 23.8 Zr (wt %) or 25.32 Nb, 29.04 Ti, 27.95 V, 17.69 Zr (at %)", str(d.getComposition()));
    EXPECT_EQ("960", str(d.getAddEditHistoryVersionStr()));
  }
  const BlockOfData& d = a().at(ZR05, P::COMP_TRUE_STRESS_STRAIN, 0, 0);
  EXPECT_NEAR(501.646888, segmentValue(d, 0, 0), 1e-6);
  EXPECT_NEAR(382.115, segmentValue(d, 0, 0.0276), 0.001);
  EXPECT_NEAR(382.115, segmentValue(d, 1, 0.0276), 0.001);
  // Hotter is softer, faster is harder, at every strain.
  for (double e : {0.05, 0.2, 0.5}) {
    // Reads curve o at the strain of this pass. The checks then follow the two series through
    // their shared curve 2: stress falls from 0 to 2 and rises again from 2 to 4.
    const auto v = [&](int o) { return DataTest::curveValue(a().at(ZR05, P::COMP_TRUE_STRESS_STRAIN, 0, o), e); };
    EXPECT_GT(v(0), v(1)) << e;
    EXPECT_GT(v(1), v(2)) << e;
    EXPECT_LT(v(2), v(3)) << e;
    EXPECT_LT(v(3), v(4)) << e;
  }
}

// Nb-Ti-V-Zr: each compression curve's strain rate is the second value of
// the yield strength of its orientation, and starts near that yield.
TEST(HighEntropyAlloysP05_Refractory, CompressionTestsMatchTheirYieldStrengths) {
  EXPECT_EQ("1.009000E+03", str(a().at(NBTIVZR, P::COMP_YIELD_STRENGTH, 0, 0).getEquation(0)));
  for (int o = 0; o < 5; ++o) {
    SCOPED_TRACE(o);
    const BlockOfData& y = a().at(NBTIVZR, P::COMP_YIELD_STRENGTH, 0, o);
    const BlockOfData& c = a().at(NBTIVZR, P::COMP_TRUE_STRESS_STRAIN, 0, o);
    // Both properties must list their tests in the same order, since only the orientation number
    // pairs a curve with its yield strength.
    EXPECT_EQ(y.getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz(),
              c.getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
    EXPECT_EQ(293.15, c.getRefTemperatureK());
    const double ys = DataTest::curveValue(y, 293.15);
    // The curve's stress at zero strain has to lie within 1 % of the yield strength; for
    // orientation 0, with 1009, that is about 10 either way.
    EXPECT_NEAR(ys, DataTest::curveValue(c, 0), 0.01 * ys);
    DataTest::forEachDataSet(a().byId(NBTIVZR), [&](int p, int, int, const BlockOfData& d) {
      EXPECT_EQ("956", str(d.getAddEditHistoryVersionStr())) << p;
    });
  }
}

// Hf-Nb-Ta-Ti-Zr: the yield curves of three states, the source's tensile
// tests over temperature and their versions.
TEST(HighEntropyAlloysP05_Refractory, HfNbTaTiZrOverTemperature) {
  const BlockOfData& y1 = a().at(CANTOR_REFRACTORY, P::YIELD_STRENGTH, 1, 0);
  // 673 is the joint of segments 0 and 1, read from both sides to show that they meet.
  EXPECT_NEAR(659.123, segmentValue(y1, 0, 673), 0.001);
  EXPECT_NEAR(659.123, segmentValue(y1, 1, 673), 0.001);
  EXPECT_NEAR(617.899, segmentValue(y1, 1, 1000), 0.001);
  EXPECT_NEAR(1089.92, DataTest::curveValue(a().at(CANTOR_REFRACTORY, P::YIELD_STRENGTH, 0, 0), 293), 0.005);
  EXPECT_EQ("481|24|0|-1", str(a().at(CANTOR_REFRACTORY, P::DENSITY, 0).getDatasetUniqueIdentifierStr()));
  EXPECT_EQ(0, a().at(CANTOR_REFRACTORY, P::DENSITY, 0).note.length());
  EXPECT_EQ("956", str(a().at(CANTOR_REFRACTORY, P::YIELD_STRENGTH, 0, 0).getAddEditHistoryVersionStr()));
  // Phase 0 has a version of its own, while phases 1 and 2 keep the default, so the expected text
  // depends on the phase.
  for (int ph : {1, 2})
    EXPECT_EQ(str(PhaseOrientationNames::DEFAULT_VERSION_HISTORY),
              str(a().at(CANTOR_REFRACTORY, P::YIELD_STRENGTH, ph, 0).getAddEditHistoryVersionStr()));
  // In kelvin, except the second entry, which is converted from 23 C in order to match the stored
  // temperature exactly.
  const double T[] = {250.0, TempConversion::convertCtoK(23), 450.0, 550.0, 650.0, 750.0};
  // Engineering strengths in the order of T. They do not fall throughout: 710 at 650 K is followed
  // by 760 at 750 K.
  const double uts[] = {1250, 1055, 855, 720, 710, 760};
  for (int o = 0; o < 6; ++o) {
    SCOPED_TRACE(o);
    const BlockOfData& d = a().at(CANTOR_REFRACTORY, P::TRUE_STRESS_TRUE_STRAIN, 0, o);
    EXPECT_EQ(T[o], d.getRefTemperatureK());
    EXPECT_EQ("958", str(d.getAddEditHistoryVersionStr()));
    const double end = d.getTemperature(d.getNumOfEqu());
    // The engineering strength is turned into true stress with e^strain at the curve's end, within
    // 1.5 %.
    EXPECT_NEAR(uts[o] * std::exp(end), DataTest::curveValue(d, end), 0.015 * uts[o] * std::exp(end));
    // The strength curve follows the tests to a few per cent.
    EXPECT_NEAR(uts[o], DataTest::curveValue(a().at(CANTOR_REFRACTORY, P::ULTIMATE_TENSILE_STRENGTH, 0, 0), T[o]), 0.04 * uts[o]);
  }
  EXPECT_EQ(296.15, T[1]);
  // At strain 0.2 the 550 K curve is a straight line: 708.232608 + 174.605845 = 882.838453.
  EXPECT_NEAR(708.232608 + 873.029227 * 0.2, DataTest::curveValue(a().at(CANTOR_REFRACTORY, P::TRUE_STRESS_TRUE_STRAIN, 0, 3), 0.2), 1e-6);
}

}  // namespace
