// The MEGTRON 7 laminate R-5785(N) on low Dk glass and prepreg R-5680 on
// E glass of zDefineCircuitBoardsSubstratesP35: the records, the sources
// of their sets, the laminate's resistivities and expansion by direction,
// and their permittivity and dissipation factor from 1 to 50 GHz, one
// plateau and one dissipation-factor curve per resin content, with their
// averages.
#include <gtest/gtest.h>

#include <vector>

#include "data/CircuitBoardsSubstratesP28_Support.h"
#include "notes/ConstantsForMeasuredAccording.h"

namespace {

using namespace cb28;

constexpr long LAMINATE = 10480, PREPREG = 10481;

const Run& run() { return classRun(35, 2); }

}  // namespace

TEST(CircuitBoardsSubstratesP28_MEGTRON7NLaminateAndPrepreg, AppendsTheRecords) {
  const Record rows[] = {
      {LAMINATE, "MEGTRON 7 laminate R-5785(N) low Dk glass", "R-5785(N) laminate low Dk glass", 483.15, "", 50, 3},
      {PREPREG, "MEGTRON 7 prepreg R-5680 E glass", "prepreg R-5680 E glass", 483.15, "", 28, 0}};
  expectRecords(run(), rows);
}

// The expansion is the Isola sheet's; everything else cites the
// Panasonic sheet.
TEST(CircuitBoardsSubstratesP28_MEGTRON7NLaminateAndPrepreg, EverySetCitesItsSheet) {
  const auto isola = [](int p, int, int) {
    return p == DefinePropNames::DL_L || p == DefinePropNames::MTE || p == DefinePropNames::CTE;
  };
  EXPECT_EQ(53, expectMegtronSources(run(), LAMINATE, isola));
  EXPECT_EQ(28, expectMegtronSources(run(), PREPREG));
}

TEST(CircuitBoardsSubstratesP28_MEGTRON7NLaminateAndPrepreg, LaminateResistivitiesAndExpansion) {
  expectResistivities(run(), LAMINATE, 1e14, 1e13);
  EXPECT_DOUBLE_EQ(1e-13, run().value(LAMINATE, DefinePropNames::ELECTRICAL_CONDUCTIVITY, 0, -1, 293.15));
  expectExpansion(run(), LAMINATE,
                  {{0, "X-direction", {273, 473.16}}, {1, "Y-direction", {273, 473.16}},
                   {2, "Z-direction", {273, 483, 513.16}, 9e-4}});
  EXPECT_EQ(nullptr, run().find(PREPREG, DefinePropNames::DL_L, 0, 0));
}

TEST(CircuitBoardsSubstratesP28_MEGTRON7NLaminateAndPrepreg, DielectricCurvesKeepTheirRelations) {
  const std::string method =
      ", " + str(ConstantsForMeasuredAccording::MEASURED_ACCORDING_TO_IPC_650_2_5_5_9_AND_BALANCED_CIRCULAR_DISK);
  EXPECT_EQ(42, expectDielectricCurves(run(), LAMINATE, method));
  EXPECT_EQ(28, expectDielectricCurves(run(), PREPREG, method));
  for (long uid : {LAMINATE, PREPREG})
    DataTest::forEachDataSet(run().byId(uid), [&](int p, int q, int o, const BlockOfData& d) {
      if (p != DK && p != DF) return;
      SCOPED_TRACE(testing::Message() << uid << " " << p << "|" << q << "|" << o);
      EXPECT_EQ(1e9, d.getTemperature(0));
      EXPECT_EQ(50e9, d.getTemperature(d.getNumOfEqu()));
      EXPECT_EQ(p == DK ? 2 : 1, d.getNumOfEqu());
    });
  EXPECT_EQ("core type 16", run().phaseLabel(LAMINATE, DK, 13));
  EXPECT_EQ("cloth style 1027", run().phaseLabel(PREPREG, DK, 0));
  EXPECT_EQ(nullptr, run().orientation(LAMINATE, DK, 17, 0));
  EXPECT_EQ(nullptr, run().orientation(PREPREG, DK, 6, 0));
}

// Within a record one plateau and one dissipation-factor curve per resin
// content; the permittivities of one resin content may reach their
// plateau along different shapes.
TEST(CircuitBoardsSubstratesP28_MEGTRON7NLaminateAndPrepreg, OnePlateauPerResinContent) {
  EXPECT_EQ(7, expectOneCurvePerResin(run(), LAMINATE, DK, true));
  EXPECT_EQ(7, expectOneCurvePerResin(run(), LAMINATE, DF));
  EXPECT_EQ(9, expectOneCurvePerResin(run(), PREPREG, DK, true));
  EXPECT_EQ(9, expectOneCurvePerResin(run(), PREPREG, DF));
  EXPECT_NE(str(run().at(LAMINATE, DK, 4, 0).getEquation(0)), str(run().at(LAMINATE, DK, 9, 0).getEquation(0)));
}

// Every permittivity keeps its plateau to 50 GHz, the laminate's average
// from 25 GHz although its cubic meets the plateau first near 24 GHz;
// the averages follow the samples' means, their plateaus exactly.
TEST(CircuitBoardsSubstratesP28_MEGTRON7NLaminateAndPrepreg, PlateausAndAverages) {
  for (long uid : {LAMINATE, PREPREG}) expectPlateaus(run(), uid);
  EXPECT_EQ(2.5e10, run().at(LAMINATE, DK, 17, -1).getTemperature(1));
  const std::vector<double> xs = {1e9, 5e9, 12e9, 20e9, 30e9, 50e9};
  expectAverageOfSamples(run(), LAMINATE, DK, 17, 0, 16, xs, 3e-4);
  expectAverageOfSamples(run(), PREPREG, DK, 6, 0, 5, xs, 5e-4);
  expectAverageOfSamples(run(), LAMINATE, DK, 17, 0, 16, {50e9}, 1e-9);
  expectAverageOfSamples(run(), PREPREG, DK, 6, 0, 5, {50e9}, 1e-8);
  expectAverageOfSamples(run(), LAMINATE, DF, 17, 0, 16, xs, 5.1e-3);
  expectAverageOfSamples(run(), PREPREG, DF, 6, 0, 5, xs, 1e-7);
}
