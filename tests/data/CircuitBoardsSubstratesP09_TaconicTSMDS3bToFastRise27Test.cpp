// The TACONIC TSM-DS3b and TSM-DS3M laminates and the fastRise
// FR-27-0042-75 bonding material (zDefineCircuitBoardsSubstratesP13):
// records and the separator, the family's relations, the TSM-DS3 sheet's
// values the two variants share with TSM-DS3, TSM-DS3b's ring resonator
// curves and FR-27-0042-75's dielectric curves by thickness and direction.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/CircuitBoardsSubstratesP09_Support.h"

namespace {

using namespace cb09;

constexpr long DS3B = 10341, DS3M = 10363, FR27 = 10360, DS3 = 10343;
constexpr int DK = P::DIELECTRIC_CONSTANT_RELATIVE_PERMITTIVITY, DF = P::DISSIPATION_FACTOR;

const Run& run() { return classRun(13, 4); }
const Run& p12() { return classRun(12, 3); }

// clang-format off
const Record RECORDS[] = {
    {DS3B, "TACONIC TSM-DS3b",               0, 0, 0, 40, 20},
    {DS3M, "TACONIC TSM-DS3M",               0, 0, 0, 10, 20},
    {-1,   "-----",                          0, 0, 0, 0,  0},
    {FR27, "TACONIC fastRise FR-27-0042-75", 0, 0, 0, 4,  1},
};
// clang-format on

// TSM-DS3b is of TSM-DS3's composition and note; FR-27-0042-75 has no note.
TEST(CircuitBoardsSubstratesP09_TaconicTSMDS3bToFastRise27, AppendsThreeMaterialsAndASeparator) {
  expectRecords(run(), RECORDS);
  EXPECT_EQ(str(p12().byId(DS3).getComposition()), str(run().byId(DS3B).getComposition()));
  EXPECT_EQ(str(p12().byId(DS3).getMaterialNote()), str(run().byId(DS3B).getMaterialNote()));
  EXPECT_EQ(0u, str(run().byId(DS3M).getMaterialNote()).find(str(run().byId(DS3B).getMaterialNote()) + ", at 10 GHz: Dk "));
  EXPECT_NE(str(run().byId(DS3B).getComposition()), str(run().byId(DS3M).getComposition()));
  EXPECT_EQ("", str(run().byId(FR27).getMaterialNote()));
}

// FR-27-0042-75's density has no reference, its dielectric constants cite
// the conference paper.
TEST(CircuitBoardsSubstratesP09_TaconicTSMDS3bToFastRise27, KeepTheFamilysRelations) {
  for (long uid : {DS3B, DS3M}) expectLaminateRelations(run(), uid, ReferencesCircuitBoardsSubstrates::AGC_MULTI_MATERIAL_DATASHEET);
  const std::string paper = str(run().at(FR27, DK, 0, 0).getReference());
  EXPECT_NE(std::string::npos, paper.find("2008"));
  EXPECT_EQ(paper, str(run().at(FR27, DK, 1, 0).getReference()));
  expectLaminateRelations(run(), FR27, ReferencesCircuitBoardsSubstrates::AGC_MULTI_MATERIAL_DATASHEET,
                          {{P::DENSITY, ""}, {DK, paper}});
}

// The first thirty sets of both variants are TSM-DS3's, in its order and
// every field, but for the modulus in the machine direction, which the
// sheets round to 6.708 for TSM-DS3b; TSM-DS3M has no dielectric curves.
TEST(CircuitBoardsSubstratesP09_TaconicTSMDS3bToFastRise27, VariantsCarryTheTSMDS3Sheet) {
  for (long uid : {DS3B, DS3M}) {
    int compared = 0;
    DataTest::forEachDataSet(p12().byId(DS3), [&](int p, int q, int o, const BlockOfData& d) {
      if (p == DK || p == DF) return;
      SCOPED_TRACE(testing::Message() << uid << ": " << p << "|" << q << "|" << o);
      const BlockOfData* v = run().find(uid, p, q, o);
      ASSERT_NE(nullptr, v);
      EXPECT_EQ(str(d.note), str(v->note));
      EXPECT_EQ(p12().phaseLabel(DS3, p, q), run().phaseLabel(uid, p, q));
      EXPECT_EQ(d.getRefTemperatureK(), v->getRefTemperatureK());
      ASSERT_EQ(d.getNumOfEqu(), v->getNumOfEqu());
      for (int k = 0; k <= d.getNumOfEqu(); ++k) EXPECT_EQ(d.getTemperature(k), v->getTemperature(k));
      const bool modulus = p == P::ELASTIC_MODULUS && q == 0;
      if (!modulus || uid == DS3M) { EXPECT_EQ(str(d.getEquation(0)), str(v->getEquation(0))); }
      ++compared;
    });
    EXPECT_EQ(30, compared);
  }
  EXPECT_NEAR(6.708, run().value(DS3B, P::ELASTIC_MODULUS, 0, -1, 293.15), 1e-12);
  EXPECT_NEAR(6.709, run().value(DS3M, P::ELASTIC_MODULUS, 0, -1, 293.15), 1e-12);
  EXPECT_EQ(nullptr, run().find(DS3M, DK, 0, 0));
  EXPECT_EQ(nullptr, run().find(DS3M, DF, 0, 0));
}

// TSM-DS3b's ring resonator curves are TSM-DS3's texts at the same fifteen
// temperatures; its dielectric constants' notes add that they were measured
// with pressure.
TEST(CircuitBoardsSubstratesP09_TaconicTSMDS3bToFastRise27, TSMDS3bRingResonatorCurves) {
  const std::vector<int> t = {-30, -20, -10, 0, 10, 23, 30, 40, 50, 60, 70, 80, 90, 100, 110};
  expectTestTemperatures(run(), DS3B, DK, 0, t, 2e9, 4.9e10);
  expectTestTemperatures(run(), DS3B, DF, 0, t, 1.9e9, 4.9e10);
  EXPECT_DOUBLE_EQ(243.15, run().at(DS3B, DK, 0, 0).getRefTemperatureK());
  EXPECT_DOUBLE_EQ(383.15, run().at(DS3B, DK, 0, 14).getRefTemperatureK());
  const std::string tail = ", measured with pressure";
  for (int o = 0; o < 15; ++o) {
    SCOPED_TRACE(o);
    for (int p : {DK, DF}) EXPECT_EQ(str(p12().at(DS3, p, 0, o).getEquation(0)), str(run().at(DS3B, p, 0, o).getEquation(0)));
    EXPECT_EQ(str(p12().at(DS3, DK, 0, o).note) + tail, str(run().at(DS3B, DK, 0, o).note));
    EXPECT_EQ(str(p12().at(DS3, DF, 0, o).note), str(run().at(DS3B, DF, 0, o).note));
  }
  EXPECT_EQ(str(run().at(DS3B, DK, 0, 0).getEquation(0)), str(run().at(DS3B, DK, 0, 4).getEquation(0)));
  EXPECT_NE(str(run().at(DS3B, DK, 0, 4).getEquation(0)), str(run().at(DS3B, DK, 0, 5).getEquation(0)));
}

// FR-27-0042-75: the density alone, the constant by thickness in ln f over
// two ranges, the loss a line in f in each in-plane direction.
TEST(CircuitBoardsSubstratesP09_TaconicTSMDS3bToFastRise27, FastRise27) {
  const BlockOfData& rho = expectSingle(run(), FR27, P::DENSITY, 0, -1, 1.82);
  EXPECT_EQ("", str(rho.note));
  EXPECT_EQ("", str(rho.getReference()));
  const double ends[] = {1.9e10, 1.7e10};
  for (int q = 0; q < 2; ++q) {
    SCOPED_TRACE(q);
    const BlockOfData& dk = run().at(FR27, DK, q, 0);
    EXPECT_EQ(7, (int)dk.getEquationType());
    EXPECT_EQ(9.7e9, dk.getTemperature(0));
    EXPECT_EQ(ends[q], dk.getTemperature(1));
    EXPECT_EQ(0u, str(dk.note).find(run().phaseLabel(FR27, DK, q).substr(0, run().phaseLabel(FR27, DK, q).find(", ") + 2)));
    const BlockOfData& df = run().at(FR27, DF, q, 0);
    EXPECT_EQ(0, (int)df.getEquationType());
    EXPECT_EQ(3.3e10, df.getTemperature(0));
    EXPECT_EQ(4.2e10, df.getTemperature(1));
    EXPECT_GT(run().value(FR27, DF, q, 0, 3.3e10), run().value(FR27, DF, q, 0, 4.2e10));
    EXPECT_NEAR(2.7, run().value(FR27, DK, q, 0, 1.2e10), 0.05);
  }
  EXPECT_NE(run().phaseLabel(FR27, DK, 0), run().phaseLabel(FR27, DK, 1));
  EXPECT_NE(run().phaseLabel(FR27, DF, 0), run().phaseLabel(FR27, DF, 1));
  EXPECT_EQ(5, DataTest::countDataSets(run().byId(FR27)));
}

}  // namespace
