// The MEGTRON 7 prepreg R-5680(N) and the MEGTRON GX laminates of
// zDefineCircuitBoardsSubstratesP36: the records, the prepreg's
// dielectric curves by cloth style and sample from 1 to 50 GHz, and the
// laminates' values at 1 GHz, resistivities and in-plane expansion.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <tuple>

#include "data/CircuitBoardsSubstratesP36_Support.h"

namespace {

using namespace cb36;

// Checks one class's output through a single shared run: every test reads the same records through
// run() and picks a material by the three identifiers here. The record table fixes identity and
// set counts, and later tests walk the data sets by property, phase and orientation, where
// orientation -1 means a set held at phase level. Checks shared with the sibling classes come from
// cb36, while the numbers specific to these materials stay here. Breakpoints on the dielectric
// curves are frequencies in Hz, although the accessor is called getTemperature.
constexpr long PREPREG = 10482, GX_S = 10503, GX_E = 10504;

const Run& run() { return classRun(36, 4); }

// Built on the first call and kept, so the returned reference stays valid. Each dielectric note of
// the prepreg that is compared in full ends with this text.
const std::string& ipc() {
  static const std::string s =
      str(ConstantsForMeasuredAccording::MEASURED_ACCORDING_TO_IPC_650_2_5_5_9_AND_BALANCED_CIRCULAR_DISK);
  return s;
}

// The last two numbers of a row add up to the set count that expectSources returns: 30 + 0 for the
// prepreg, 6 + 3 for each laminate.
const Record RECORDS[] = {
    {PREPREG, "MEGTRON 7 prepreg R-5680(N) low Dk glass", 483.15, 0, 0, 30, 0},
    {-1, "-----", 0, 0, 0, 0, 0},
    {GX_S, "MEGTRON GX laminate R-G535S", 528.15, 0, 0, 6, 3},
    {GX_E, "MEGTRON GX laminate R-G535E", 528.15, 0, 0, 6, 3},
};

TEST(CircuitBoardsSubstratesP36_Megtron7AndGX, AppendsThePrepregASeparatorAndTwoLaminates) {
  expectRecords(run(), RECORDS);
  EXPECT_EQ(1, run().separators());
  EXPECT_EQ("", str(run().byId(PREPREG).getMaterialNote()));
  // The laminates' 1 GHz pair is kept as text in the material note, not as data sets, so a changed
  // value shows up only here.
  EXPECT_EQ(str(UserLabels::DC_DF_single_value("1 GHz", "4.4", "0.015")), str(run().byId(GX_S).getMaterialNote()));
  EXPECT_EQ(str(UserLabels::DC_DF_single_value("1 GHz", "4.6", "0.015")), str(run().byId(GX_E).getMaterialNote()));
}

// The R-G535E's composition names its own grade, not the R-G535S's.
TEST(CircuitBoardsSubstratesP36_Megtron7AndGX, EachLaminateNamesItsOwnGrade) {
  EXPECT_EQ("R-G535S laminate low CTE glass cloth", str(run().byId(GX_S).getComposition()));
  EXPECT_EQ("R-G535E laminate normal glass cloth", str(run().byId(GX_E).getComposition()));
}

TEST(CircuitBoardsSubstratesP36_Megtron7AndGX, EverySetCitesTheSheet) {
  EXPECT_EQ(30, expectSources(run(), PREPREG, "936", "992"));
  // Nine sets are three resistivity values plus dL/L, mean coefficient and coefficient in two
  // directions each. "992" applies to the surface resistivity alone.
  EXPECT_EQ(9, expectSources(run(), GX_S, "936", "992"));
  EXPECT_EQ(9, expectSources(run(), GX_E, "936", "992"));
}

// Fifteen keys of each property: phases 0 to 4 by sample, phase 5 the
// average at phase level; nothing else on the prepreg.
TEST(CircuitBoardsSubstratesP36_Megtron7AndGX, ThePrepregsDielectricKeys) {
  // The lambda gives the expected note of a sample; the phase-level average is checked apart from
  // it. 3 + 4 + 4 + 2 + 1 samples and one average make the 15 keys.
  EXPECT_EQ(15, expectDielectricTwins(run(), PREPREG, [](const std::string& phase, const std::string& sample) {
              return phase + ", " + sample + ", " + ipc();
            }));
  std::set<std::tuple<int, int, int>> keys;
  DataTest::forEachDataSet(run().byId(PREPREG), [&](int p, int q, int r, const BlockOfData&) {
    EXPECT_TRUE(p == DK || p == DF) << p;
    // insert reports false for a key already present, so a set stored twice under one key fails
    // here.
    EXPECT_TRUE(keys.insert({p, q, r}).second) << p << "|" << q << "|" << r;
  });
  const int samples[] = {3, 4, 4, 2, 1};
  for (int p : {DK, DF})
    for (int q = 0; q < 5; ++q) {
      // Samples sit at orientations only: nothing at phase level, the last at samples[q] - 1 and
      // none after it, which also rules out a surplus sample.
      EXPECT_EQ(nullptr, run().find(PREPREG, p, q)) << q;
      EXPECT_NE(nullptr, run().find(PREPREG, p, q, samples[q] - 1)) << q;
      EXPECT_EQ(nullptr, run().find(PREPREG, p, q, samples[q])) << q;
    }
  EXPECT_EQ("average of all samples", run().phaseLabel(PREPREG, DK, 5));
  EXPECT_EQ("average of all samples, +/- 5% spread in the data, " + ipc(), str(run().at(PREPREG, DK, 5).note));
  EXPECT_EQ("average of all samples, +/- 20% spread in the data, " + ipc(), str(run().at(PREPREG, DF, 5).note));
  EXPECT_EQ("cloth style 1035, 60 microns thick, 72% resin, " + ipc(), str(run().at(PREPREG, DK, 0, 0).note));
}

// The permittivity falls to its knee and stays there, continuous at the
// knee; the 1078 samples repeat the 1080 samples' curves under their own
// thicknesses (the thinnest of both cloths is 77 microns).
TEST(CircuitBoardsSubstratesP36_Megtron7AndGX, ThePermittivityMeetsItsKnee) {
  EXPECT_NEAR(3.15, run().value(PREPREG, DK, 0, 0, 1e9), 1e-9);
  EXPECT_NEAR(3.14, run().value(PREPREG, DK, 0, 0, 6e9), 1e-9);
  EXPECT_NEAR(3.14, run().value(PREPREG, DK, 0, 0, 5e10), 1e-9);
  double lo = 10, hi = 0;
  DataTest::forEachDataSet(run().byId(PREPREG), [&](int p, int q, int r, const BlockOfData& d) {
    if (p != DK) return;
    SCOPED_TRACE(testing::Message() << q << "|" << r);
    // A failed ASSERT leaves only this lambda call, so the remaining sets are still checked; it
    // also guards the read of breakpoint 2 below.
    ASSERT_EQ(2, d.getNumOfEqu());
    EXPECT_EQ(1e9, d.getTemperature(0));
    EXPECT_EQ(5e10, d.getTemperature(2));
    const double knee = d.getTemperature(1);
    // The factor 1 - 1e-12 lands just below the knee, in the first segment, so a jump between the
    // segments would show.
    EXPECT_NEAR(run().value(PREPREG, DK, q, r, knee * (1 - 1e-12)), run().value(PREPREG, DK, q, r, knee), 2e-8);
    EXPECT_NEAR(run().value(PREPREG, DK, q, r, knee), run().value(PREPREG, DK, q, r, 5e10), 2e-8);
    for (double x = 1e9; x <= 5e10; x += 1e9) {
      lo = std::min(lo, run().value(PREPREG, DK, q, r, x));
      hi = std::max(hi, run().value(PREPREG, DK, q, r, x));
    }
  });
  EXPECT_NEAR(3.08, lo, 1e-6);
  EXPECT_NEAR(3.3672, hi, 1e-4);
  for (int r = 0; r < 4; ++r) {
    SCOPED_TRACE(r);
    for (int k = 0; k < 2; ++k)
      EXPECT_EQ(str(run().at(PREPREG, DK, 1, r).getEquation(k)), str(run().at(PREPREG, DK, 2, r).getEquation(k)));
    if (r > 0) {
      EXPECT_NE(run().orientationLabel(PREPREG, DK, 1, r), run().orientationLabel(PREPREG, DK, 2, r));
    }
  }
  // The knee differs by curve: 6 GHz for this sample, 23 GHz for the average.
  EXPECT_EQ(6e9, run().at(PREPREG, DK, 0, 0).getTemperature(1));
  EXPECT_EQ(2.3e10, run().at(PREPREG, DK, 5).getTemperature(1));
}

// One rising line from 1 to 50 GHz per sample, within the sheet's range.
TEST(CircuitBoardsSubstratesP36_Megtron7AndGX, TheDissipationFactorRisesOnOneLine) {
  EXPECT_NEAR(1.3825e-3, run().value(PREPREG, DF, 0, 0, 1e9), 1e-7);
  EXPECT_NEAR(2.9978e-3, run().value(PREPREG, DF, 0, 0, 5e10), 1e-7);
  double lo = 1, hi = 0;
  DataTest::forEachDataSet(run().byId(PREPREG), [&](int p, int q, int r, const BlockOfData& d) {
    if (p != DF) return;
    SCOPED_TRACE(testing::Message() << q << "|" << r);
    ASSERT_EQ(1, d.getNumOfEqu());
    EXPECT_EQ(1e9, d.getTemperature(0));
    EXPECT_EQ(5e10, d.getTemperature(1));
    const double a = run().value(PREPREG, DF, q, r, 1e9), b = run().value(PREPREG, DF, q, r, 5e10);
    EXPECT_LT(a, b);
    // Only the end points feed the extremes, the start for the lowest and the end for the highest,
    // which suffices for a rising line.
    lo = std::min(lo, a);
    hi = std::max(hi, b);
  });
  EXPECT_NEAR(1.3825e-3, lo, 1e-7);
  EXPECT_NEAR(3.7153e-3, hi, 1e-7);
}

TEST(CircuitBoardsSubstratesP36_Megtron7AndGX, TheLaminatesResistivities) {
  for (long uid : {GX_S, GX_E}) expectResistivities(run(), uid, 1e14, 1e14);
  // Conductivity is the reciprocal of the 1e14 volume resistivity; the tolerance is one part in a
  // million.
  EXPECT_NEAR(1e-14, run().value(GX_E, P::ELECTRICAL_CONDUCTIVITY, 0, -1, 293.15), 1e-20);
}

// dL/L = a (T - 293 K) in both directions, up to 518.16 K (not 518.15).
TEST(CircuitBoardsSubstratesP36_Megtron7AndGX, TheLaminatesInPlaneExpansion) {
  const std::string sample = "% spread in the data, LL(0.8 mm)LL thick sample";
  expectInPlaneExpansion(run(), GX_S, 5e-6, 5e-6, 518.16, "+/- 20" + sample);
  expectInPlaneExpansion(run(), GX_E, 7.5e-6, 7.5e-6, 518.16, "+/- 15" + sample);
  EXPECT_NEAR(-1.0e-4, run().value(GX_S, P::DL_L, 0, 0, 273), 1e-12);
  // 5e-6 x (518.16 - 293) = 1.1258e-3. An upper limit of 518.15 would give 5e-8 less, well outside
  // the 1e-9 tolerance.
  EXPECT_NEAR(1.1258e-3, run().value(GX_S, P::DL_L, 0, 1, 518.16), 1e-9);
  EXPECT_NEAR(-1.5e-4, run().value(GX_E, P::DL_L, 0, 1, 273), 1e-12);
  EXPECT_NEAR(1.6887e-3, run().value(GX_E, P::DL_L, 0, 0, 518.16), 1e-9);
  for (long uid : {GX_S, GX_E}) {
    // Orientation 2 would be the through-thickness direction, for which these laminates hold no
    // mean coefficient.
    EXPECT_EQ(nullptr, run().find(uid, P::MTE, 0, 2));
    EXPECT_EQ(nullptr, run().find(uid, DK, 0));
  }
}

}  // namespace
