// The tin-lead solders 5 Sn - 95 Pb to 55 Sn - 45 Pb (zDefineSoldersEtcP00):
// the twelve records in load order with their designations, compositions,
// solidus and liquidus, the data sets each holds and the kinds of call that
// stored them, and the sets whose texts must come from one place.
#include <cmath>
#include <string>

#include <gtest/gtest.h>

#include "catalog/DefinePropNames.h"
#include "data/DataChecker.h"
#include "data/SoldersTestSupport.h"
#include "model/Phase.h"
#include "model/Property.h"
#include "notes/ConstantsForEstimatedFrom.h"
#include "notes/PhaseOrientationNames.h"

namespace {

using namespace SoldersTest;
using P = DefinePropNames;

const Solders& s() { return tinLead(); }

constexpr bool WT = true, AT = false;

struct Row {
  long uid;
  const char* name;
  const char* uns;  // "" for none
  const char* family;
  bool byWeight;
  Amount first, second;
  double tsol, tliq;
  int sets;
};
// The records in append order.
const Row ROWS[] = {
    {2736, "5 Sn - 95 Pb (wt %)", "L54320", "Pb", WT, {PB, 95}, {SN, 5}, 582.15, 588.15, 20},
    {2737, "10 Sn - 90 Pb (wt %)", "L54520", "Pb", WT, {PB, 90}, {SN, 10}, 553.15, 574.15, 19},
    {15379, "15 Sn - 85 Pb (wt %)", "L54560", "Pb Sn", WT, {PB, 0}, {SN, 15.03}, 512.15, 563.15, 5},
    {15380, "20 Sn - 80 Pb (wt %)", "L54710", "Pb Sn", WT, {PB, 0}, {SN, 19.38}, 456.15, 550.15, 6},
    {12310, "25 Sn - 75 Pb (wt %)", "L54720", "Pb Sn", WT, {PB, 0}, {SN, 25}, 456.15, 539.15, 3},
    {15395, "30 Sn - 70 Pb (wt %)", "L54821", "Pb Sn", WT, {PB, 0}, {SN, 30.23}, 456.15, 528.15, 4},
    {16554, "36 Sn - 64 Pb (wt %)", "L54850", "Pb Sn", AT, {SN, 0}, {PB, 50}, 456.15, 517.15, 1},
    {16328, "44 Sn - 56 Pb (wt %)", "L54950", "Pb Sn", WT, {PB, 0}, {SN, 44}, 456.15, 500.15, 1},
    {16558, "48 Sn - 52 Pb (wt %)", "", "Pb Sn", WT, {PB, 0}, {SN, 47.63}, 456.15, 491.15, 1},
    {12311, "50 Sn - 50 Pb (wt %)", "L55030", "Sn Pb", WT, {PB, 0}, {SN, 50}, 456.15, 487.15, 2},
    {16555, "52 Sn - 48 Pb (wt %)", "", "Pb Sn", AT, {SN, 0}, {PB, 35}, 456.15, 482.15, 1},
    {15381, "55 Sn - 45 Pb (wt %)", "", "Sn Pb", WT, {SN, 0}, {PB, 44.91}, 456.15, 474.15, 5},
};
constexpr int NUM_ROWS = sizeof ROWS / sizeof ROWS[0];

int designations(const Material& m) {
  int n = 0;
  for (int t = 0; t < MaterialStandardsEnums::NUM_STANDARDS; ++t)
    if (!str(m.getMaterialStandard((MaterialStandardsEnums::MaterialStandardsTypes)t)).empty()) ++n;
  return n;
}

TEST(SoldersP00_TinLead, AppendsTwelveRecordsInTableOrder) {
  EXPECT_EQ(s().start() + NUM_ROWS, s().end());
  EXPECT_EQ(-1, s().materials()[(FXint)s().end()].getUniqueID());  // nothing written past them
  int total = 0;
  for (int i = 0; i < NUM_ROWS; ++i) {
    const Row& r = ROWS[i];
    SCOPED_TRACE(r.name);
    const Material& m = s().record(i);
    EXPECT_EQ(r.uid, m.getUniqueID());
    EXPECT_EQ(r.name, str(m.getFullName()));
    EXPECT_EQ(r.family, str(m.getElementFamily()));
    EXPECT_EQ(r.uns, str(m.getMaterialStandard(MaterialStandardsEnums::UNS)));
    EXPECT_EQ(r.uns[0] ? 1 : 0, designations(m));
    EXPECT_EQ(composition(r.byWeight, {r.first, r.second}), str(m.getComposition()));
    // kelvin values as listed, not Celsius values converted at load
    EXPECT_EQ(r.tsol, m.getTsol());
    EXPECT_EQ(r.tliq, m.getTliq());
    EXPECT_EQ("", str(m.getOtherNames()));
    EXPECT_EQ("", str(m.getMaterialNote()));
    EXPECT_EQ(r.sets, countSets(m).curves);
    EXPECT_EQ(0, countSets(m).singles);
    total += countSets(m).curves;
  }
  EXPECT_EQ(68, total);
}

// The balance form of the builder: the first element takes 100 minus the
// others, so the text names 84.97 Pb and 55.09 Sn.
TEST(SoldersP00_TinLead, ABalanceFirstAmountGivesTheRestOfTheAlloy) {
  EXPECT_EQ(byWeight({{PB, 84.97}, {SN, 15.03}}), str(s().byId(15379).getComposition()));
  EXPECT_EQ(byWeight({{SN, 55.09}, {PB, 44.91}}), str(s().byId(15381).getComposition()));
  EXPECT_NE(std::string::npos, str(s().byId(15381).getComposition()).find("(wt %)"));
}

// Every set is phase-level and stored by one of three calls: plain, with
// the test strain rate, or with the tested alloy's composition.
TEST(SoldersP00_TinLead, SetsAreStoredPlainWithAStrainRateOrWithATestedComposition) {
  int plain = 0, rated = 0, composed = 0;
  for (int i = 0; i < NUM_ROWS; ++i) {
    const Material& m = s().record(i);
    DataTest::forEachDataSet(m, [&](int p, int q, int r, const BlockOfData& d) {
      EXPECT_EQ(-1, r) << m.getUniqueID() << "|" << p << "|" << q;
      const double rate = d.getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz();
      const bool strength = p == P::ULTIMATE_TENSILE_STRENGTH || p == P::YIELD_STRENGTH;
      EXPECT_EQ(strength ? 0.003 : 1e10, rate) << m.getUniqueID() << "|" << p << "|" << q;
      const bool hasComposition = !str(d.getComposition()).empty();
      if (hasComposition) {
        EXPECT_EQ(P::SURFACE_TENSION, p);
      }
      (strength ? rated : hasComposition ? composed : plain)++;
    });
  }
  EXPECT_EQ(58, plain);
  EXPECT_EQ(6, rated);
  EXPECT_EQ(4, composed);
}

TEST(SoldersP00_TinLead, TestedAlloysCarryTheirOwnComposition) {
  const int ST = P::SURFACE_TENSION;
  EXPECT_EQ(byAtoms({{SN, 0}, {PB, 90}}), str(s().at(2736, ST, 1).getComposition()));
  EXPECT_EQ(byWeight({{PB, 0}, {SN, 10.76}}), str(s().at(2737, ST, 1).getComposition()));
  EXPECT_EQ(byAtoms({{SN, 0}, {PB, 70}}), str(s().at(15380, ST, 1).getComposition()));
  EXPECT_EQ(byWeight({{PB, 0}, {SN, 24.1}}), str(s().at(12310, ST, 1).getComposition()));
  EXPECT_NE(str(s().byId(2737).getComposition()), str(s().at(2737, ST, 1).getComposition()));
  for (long uid : {16554L, 16558L, 16555L}) EXPECT_EQ("", str(s().at(uid, ST, 1).getComposition())) << uid;
}

// The conductivity of a melt is the resistivity curve itself, stored in the
// same loop; only the note says it is the reciprocal.
TEST(SoldersP00_TinLead, ConductivityPairsShareTheResistivityCurve) {
  for (long uid : {2736L, 2737L}) {
    SCOPED_TRACE(uid);
    const BlockOfData& rho = s().at(uid, P::ELECTRICAL_RESISTIVITY, 1);
    const BlockOfData& sigma = s().at(uid, P::ELECTRICAL_CONDUCTIVITY, 1);
    ASSERT_EQ(1, rho.getNumOfEqu());
    ASSERT_EQ(1, sigma.getNumOfEqu());
    EXPECT_EQ(rho.getEquation(0), sigma.getEquation(0));
    EXPECT_EQ(rho.getTemperature(0), sigma.getTemperature(0));
    EXPECT_EQ(rho.getTemperature(1), sigma.getTemperature(1));
    EXPECT_EQ(rho.getReference(), sigma.getReference());
    EXPECT_EQ(rho.getAddEditHistoryVersionStr(), sigma.getAddEditHistoryVersionStr());
    EXPECT_EQ(ConstantsForEstimatedFrom::getConductivityFromResistivityNote(P::ELECTRICAL_CONDUCTIVITY, rho.getNote()),
              sigma.getNote());
    EXPECT_TRUE(rho.getNote().find(ConstantsForEstimatedFrom::CALCULATED_AS_1_OVER_THE_RESISTIVITY.text()) < 0);
  }
}

// One citation of the 1987 modulus paper serves the elastic sets of both
// lead-rich grades: alone after the strength source (10 Sn) and before the
// volume-average note (5 Sn).
TEST(SoldersP00_TinLead, TheModulusCitationIsOneText) {
  const std::string r5 = str(s().at(2736, P::ELASTIC_MODULUS, 0).getReference());
  const std::string r10 = str(s().at(2737, P::ELASTIC_MODULUS, 0).getReference());
  const std::string tail = std::string(" and ") + ConstantsForEstimatedFrom::VOLUME_AVERAGED_VALUE_FROM_ELEMENTS.text();
  ASSERT_GT(r5.size(), tail.size());
  ASSERT_EQ(tail, r5.substr(r5.size() - tail.size()));
  const std::string citation = r5.substr(0, r5.size() - tail.size());
  EXPECT_EQ(citation, r10.substr(r10.size() - citation.size()));
  for (int p : {P::SHEAR_MODULUS, P::POISSONS_RATIO, P::BULK_MODULUS}) {
    EXPECT_EQ(r5, str(s().at(2736, p, 0).getReference())) << p;
    EXPECT_EQ(r10, str(s().at(2737, p, 0).getReference())) << p;
  }
}

// The 55 Sn melt's source gives one coefficient for both expansion sets.
TEST(SoldersP00_TinLead, The55SnMeltHasOneConstantExpansionCoefficient) {
  const BlockOfData& mte = s().at(15381, P::MTE, 1);
  const BlockOfData& cte = s().at(15381, P::CTE, 1);
  EXPECT_EQ(mte.getEquation(0), cte.getEquation(0));
  EXPECT_EQ(std::string::npos, str(mte.getEquation(0)).find('x'));
  EXPECT_NEAR(2.104e-5, DataChecker::value(mte, P::MTE, 600), 1e-8);
  EXPECT_EQ(476, mte.getRefTemperatureK());
  EXPECT_EQ(0, cte.getRefTemperatureK());
}

// Breakpoints as listed: the .16 ends are not rounded to .15.
TEST(SoldersP00_TinLead, BreakpointsAreStoredAsListed) {
  const struct {
    long uid;
    int property, phase;
    double first, last;
    int n;
  } cases[] = {
      {2736, P::DL_L, 0, 25, 500, 2},           {2736, P::CTE, 0, 5, 500, 3},
      {2736, P::VISCOSITY, 1, 473, 693.16, 1},  {2736, P::SURFACE_TENSION, 1, 756, 1183.16, 1},
      {2737, P::ELASTIC_MODULUS, 0, 73, 548.16, 2}, {2737, P::YIELD_STRENGTH, 0, 223, 423.16, 1},
      {16328, P::THERMAL_CONDUCTIVITY, 0, 14, 73, 1}, {12311, P::PERCENT_ELONGATION, 0, 20, 300, 3},
      {16555, P::SURFACE_TENSION, 1, 628, 1193.16, 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.uid << "|" << c.property << "|" << c.phase);
    const BlockOfData& d = s().at(c.uid, c.property, c.phase);
    EXPECT_EQ(c.n, d.getNumOfEqu());
    EXPECT_EQ(c.first, d.getTemperature(0));
    EXPECT_EQ(c.last, d.getTemperature(d.getNumOfEqu()));
  }
  EXPECT_EQ(65, s().at(2736, P::CTE, 0).getTemperature(1));
  EXPECT_EQ(343, s().at(2737, P::ELASTIC_MODULUS, 0).getTemperature(1));
}

// Expansion is measured from room temperature in the solid and from the
// first breakpoint in the melt; every other set passes 0.
TEST(SoldersP00_TinLead, ReferenceTemperaturesFollowThePhase) {
  for (int i = 0; i < NUM_ROWS; ++i) {
    const Material& m = s().record(i);
    DataTest::forEachDataSet(m, [&](int p, int q, int, const BlockOfData& d) {
      double want = 0;
      if (p == P::DL_L || p == P::MTE) want = q == 0 ? 293 : d.getTemperature(0);
      EXPECT_EQ(want, d.getRefTemperatureK()) << m.getUniqueID() << "|" << p << "|" << q;
    });
  }
}

TEST(SoldersP00_TinLead, VersionHistoriesTellAddedFromEdited) {
  const std::string v948 = str(PhaseOrientationNames::DEFAULT_VERSION_HISTORY);
  const struct {
    long uid;
    int property, phase;
    std::string version;
  } cases[] = {
      {2736, P::DL_L, 0, v948},
      {2736, P::DL_L, 1, v948 + " 960"},
      {2736, P::CTE, 1, "960"},
      {2736, P::SURFACE_TENSION, 1, v948 + " 978"},
      {2737, P::SURFACE_TENSION, 1, "978"},
      {15379, P::VISCOSITY, 1, "960"},
      {16328, P::THERMAL_CONDUCTIVITY, 0, "976"},
      {12311, P::ULTIMATE_TENSILE_STRENGTH, 0, v948},
  };
  for (const auto& c : cases)
    EXPECT_EQ(c.version, str(s().at(c.uid, c.property, c.phase).getAddEditHistoryVersionStr()))
        << c.uid << "|" << c.property << "|" << c.phase;
}

// The identifier every set carries names its record, property and phase.
TEST(SoldersP00_TinLead, SetIdentifiersNameTheirPlace) {
  EXPECT_EQ("2736|26|1|-1", str(s().at(2736, P::VISCOSITY, 1).getDatasetUniqueIdentifierStr()));
  EXPECT_EQ("15381|16|1|-1", str(s().at(15381, P::CTE, 1).getDatasetUniqueIdentifierStr()));
}

TEST(SoldersP00_TinLead, ViscositiesAreArrheniusCurves) {
  for (long uid : {2736L, 2737L, 15379L, 15380L, 15381L}) {
    const BlockOfData& d = s().at(uid, P::VISCOSITY, 1);
    EXPECT_EQ(EquationTypeEnums::POLYNOMINAL_FIT_OF_ARRHENIUS, d.getEquationType()) << uid;
  }
}

}  // namespace
