// Glassy carbon, diamond, pyrolytic graphite, graphite sheet, carbon aerogel
// and three graphite grades (zDefineCarbonsP00): the records and what each
// carries, the two resistivity and conductivity loops, the specific heats
// stored as heat capacities over a molar mass, and the places where one
// orientation index means different things in different properties.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "data/CarbonsP00_Support.h"
#include "model/Material.h"
#include "notes/PhaseOrientationNames.h"
#include "notes/ConstantsForCarbons.h"

namespace {

using namespace cb00;

constexpr long GLASSY = 226, DIAMOND = 227, PYRO = 228, SHEET = 229, AEROGEL = 17450, G3474 = 230, G7087 = 231,
               ARVU = 18561;

struct Row {
  long uid;
  const char* name;
  int curves, singles;
};

}  // namespace

TEST(CarbonsP00, RecordsAreCarbonsInTheirOrder) {
  const Carbons& r = carbonsP00();
  EXPECT_EQ(r.start() + 9, r.end());
  EXPECT_EQ(-1, r.materials()[(FXint)r.end()].getUniqueID());
  const Row rows[] = {{GLASSY, "C (glassy)", 7, 0},       {DIAMOND, "C (diamond)", 36, 0},
                      {PYRO, "Pyrolytic graphite", 27, 4}, {SHEET, "Graphite sheet", 2, 1},
                      {AEROGEL, "Carbon aerogel", 1, 38},  {-1, "-----", 0, 0},
                      {G3474, "Graphite 3474 D", 7, 0},    {G7087, "Graphite 7087", 13, 0},
                      {ARVU, "Graphite ARV-U", 13, 0}};
  int curves = 0, singles = 0;
  for (int i = 0; i < 9; ++i) {
    const Material& m = r.record(i);
    SCOPED_TRACE(rows[i].name);
    EXPECT_EQ(rows[i].uid, m.getUniqueID());
    EXPECT_EQ(rows[i].name, str(m.getFullName()));
    EXPECT_EQ(rows[i].curves, countSets(m).curves);
    EXPECT_EQ(rows[i].singles, countSets(m).singles);
    expectCarbonRecord(m, rows[i].uid == -1);
    curves += countSets(m).curves;
    singles += countSets(m).singles;
  }
  EXPECT_EQ(106, curves);
  EXPECT_EQ(43, singles);
  // Diamond to the aerogel are weighed from the atomic weights; the bulk
  // grades and glassy carbon carry a purity only.
  for (long uid : {DIAMOND, PYRO, SHEET, AEROGEL}) EXPECT_EQ(carbonComposition(), str(r.byId(uid).getComposition()));
  for (long uid : {GLASSY, G3474, G7087, ARVU}) EXPECT_EQ(0.0, r.byId(uid).getMolecularWeight());
  EXPECT_EQ("xerogels", str(r.byId(AEROGEL).getOtherNames()));
  for (long uid : {GLASSY, DIAMOND, PYRO, SHEET, G3474, G7087, ARVU}) EXPECT_EQ("", str(r.byId(uid).getOtherNames()));
}

TEST(CarbonsP00, VersionCodes) {
  const Carbons& r = carbonsP00();
  std::map<long, std::map<std::string, int>> versions;
  for (int i = 0; i < 9; ++i)
    DataTest::forEachDataSet(r.record(i), [&](int, int, int, const BlockOfData& d) {
      ++versions[r.record(i).getUniqueID()][str(d.getAddEditHistoryVersionStr())];
    });
  EXPECT_EQ((std::map<std::string, int>{{"948", 28}, {"988", 8}}), versions[DIAMOND]);
  EXPECT_EQ((std::map<std::string, int>{{"948", 30}, {"974", 1}}), versions[PYRO]);
  EXPECT_EQ((std::map<std::string, int>{{"988", 39}}), versions[AEROGEL]);
  EXPECT_EQ((std::map<std::string, int>{{"992", 13}}), versions[ARVU]);
  for (long uid : {GLASSY, SHEET, G3474, G7087}) EXPECT_EQ(1u, versions[uid].size()) << uid;
  EXPECT_EQ(7, versions[GLASSY]["948"]);
}

// Loop A stores the resistivity of the deposit, loop B the aerogels'
// conductivities as resistivities; the 800 C aerogel has no electrical data.
TEST(CarbonsP00, ResistivityAndConductivityLoops) {
  const Carbons& r = carbonsP00();
  std::vector<LoopPair> pairs;
  for (int phase : {0, 1})
    for (int o : {0, 1}) pairs.push_back({PYRO, phase, o, false});
  for (int o = 1; o <= 7; ++o) pairs.push_back({AEROGEL, 0, o, true});
  expectLoopPairs(r, pairs);
  // The resistivity of each deposit carries the note of its conductivity data.
  for (int phase : {0, 1})
    EXPECT_EQ(str(r.at(PYRO, P::THERMAL_CONDUCTIVITY, phase, 1).note), str(r.at(PYRO, P::ELECTRICAL_RESISTIVITY, phase, 1).note));
  EXPECT_EQ(nullptr, r.find(AEROGEL, P::ELECTRICAL_RESISTIVITY, 0, 0));
  EXPECT_EQ(nullptr, r.find(AEROGEL, P::ELECTRICAL_CONDUCTIVITY, 0, 0));
  EXPECT_NE(nullptr, r.find(AEROGEL, P::DENSITY, 0, 0));
  // 284 S/m measured at 1000 C pyrolysis, stored as its reciprocal.
  EXPECT_NEAR(284.0, valueAt(r.at(AEROGEL, P::ELECTRICAL_CONDUCTIVITY, 0, 1), P::ELECTRICAL_CONDUCTIVITY, 293.15), 1e-3);
}

// Diamond's specific heats are its heat capacities over 12.011 g/mol, the
// gas species' over k times 12.0107, pyrolytic graphite's over 12.0.
TEST(CarbonsP00, SpecificHeatsAreHeatCapacitiesOverTheMolarMass) {
  const Carbons& r = carbonsP00();
  expectSpecificHeatOver(r.at(DIAMOND, P::HEAT_CAPACITY, 0), r.at(DIAMOND, P::SPECIFIC_HEAT, 0), 12.011);
  for (int k = 1; k <= 5; ++k)
    expectSpecificHeatOver(r.at(DIAMOND, P::HEAT_CAPACITY, 2, k - 1), r.at(DIAMOND, P::SPECIFIC_HEAT, 2, k - 1),
                           12.0107 * k);
  for (int o : {0, 1}) expectSpecificHeatOver(r.at(PYRO, P::HEAT_CAPACITY, 0, o), r.at(PYRO, P::SPECIFIC_HEAT, 0, o), 12.0);
  // Phase 1 of diamond's heat data stays empty.
  EXPECT_EQ(nullptr, r.find(DIAMOND, P::HEAT_CAPACITY, 1));
  EXPECT_EQ(nullptr, r.orientation(DIAMOND, P::SPECIFIC_HEAT, 1, 0));
}

// One orientation index, several meanings: the labels go with each
// property's set, and related sets are found by label.
TEST(CarbonsP00, OrientationLabelsFollowTheProperty) {
  const Carbons& r = carbonsP00();
  auto label = [&](long uid, int p, int phase, int o) { return str(r.orientation(uid, p, phase, o)->getName()); };
  EXPECT_EQ(str(PhaseOrientationNames::POLYCRYSTAL()), label(PYRO, P::DL_L, 0, 0));
  EXPECT_EQ(str(PhaseOrientationNames::A_AXIS()), label(PYRO, P::THERMAL_CONDUCTIVITY, 0, 0));
  EXPECT_EQ(str(PhaseOrientationNames::C_AXIS()), label(PYRO, P::MTE, 0, 2));
  EXPECT_EQ("annealed", label(PYRO, P::HEAT_CAPACITY, 0, 0));
  EXPECT_EQ(r.phaseLabel(PYRO, P::THERMAL_CONDUCTIVITY, 1), label(PYRO, P::SPECIFIC_HEAT, 0, 1));
  EXPECT_EQ(str(ConstantsForCarbons::WITH_GRAIN), label(G7087, P::DL_L, 0, 1));
  EXPECT_EQ(str(ConstantsForCarbons::CROSS_GRAIN), label(G7087, P::MTE, 0, 0));
  EXPECT_EQ(label(G3474, P::THERMAL_CONDUCTIVITY, 0, 1), label(G7087, P::THERMAL_CONDUCTIVITY, 0, 1));
  EXPECT_NE(label(G7087, P::DL_L, 0, 1), label(G7087, P::THERMAL_CONDUCTIVITY, 0, 1));
  EXPECT_EQ("thin film", label(DIAMOND, P::ELASTIC_MODULUS, 0, 1));
  EXPECT_EQ("type II", label(DIAMOND, P::ELASTIC_MODULUS, 0, 0));
  EXPECT_EQ("CC(C5)CC", label(DIAMOND, P::HEAT_CAPACITY, 2, 4));
  // Each aerogel's note begins with its label; the label is one per
  // pyrolysis, alike in every property.
  for (int o = 0; o < 8; ++o)
    for (int p : {P::DENSITY, P::THERMAL_CONDUCTIVITY, P::THERMAL_DIFFUSIVITY}) {
      EXPECT_EQ(label(AEROGEL, P::DENSITY, 0, o), label(AEROGEL, p, 0, o));
      EXPECT_EQ(0, str(r.at(AEROGEL, p, 0, o).note).find(label(AEROGEL, p, 0, o)));
    }
}

// Breakpoints are the sources' kelvin values (2573.16, not 2573.15), the
// glassy-carbon conductivity starts at 0 K, and reference temperatures are
// 293 K for the expansions, 299 K for the refractive index, 0 elsewhere.
TEST(CarbonsP00, BreakpointsAndReferenceTemperatures) {
  const Carbons& r = carbonsP00();
  const BlockOfData& k = r.at(GLASSY, P::THERMAL_CONDUCTIVITY, 0);
  EXPECT_EQ(5, k.getNumOfEqu());
  EXPECT_EQ(0.0, k.getTemperature(0));
  EXPECT_EQ(1500.0, k.getTemperature(5));
  EXPECT_EQ(2573.16, r.at(GLASSY, P::DL_L, 0).getTemperature(1));
  EXPECT_EQ(1723.16, r.at(GLASSY, P::NORMAL_TOTAL_EMISSIVITY, 0).getTemperature(1));
  EXPECT_EQ(768.16, r.at(DIAMOND, P::THERMAL_CONDUCTIVITY, 1, 0).getTemperature(3));
  EXPECT_EQ(3000.16, r.at(PYRO, P::NORMAL_TOTAL_EMISSIVITY, 0).getTemperature(1));
  EXPECT_EQ(1700.16, r.at(AEROGEL, P::SPECIFIC_HEAT, 0).getTemperature(1));
  EXPECT_EQ(299.0, r.at(DIAMOND, P::REFRACTIVE_INDEX_VS_WL, 0, 0).getRefTemperatureK());
  EXPECT_EQ(3800.0, r.at(DIAMOND, P::REFRACTIVE_INDEX_VS_WL, 0, 0).getTemperature(5));
  for (int i = 0; i < 9; ++i)
    DataTest::forEachDataSet(r.record(i), [&](int p, int, int, const BlockOfData& d) {
      if (d.isSinglePointData() || p == P::REFRACTIVE_INDEX_VS_WL) return;
      EXPECT_EQ(p == P::DL_L || p == P::MTE ? 293.0 : 0.0, d.getRefTemperatureK()) << r.record(i).getUniqueID() << " " << p;
    });
}

// The empty notes and reference the sources leave.
TEST(CarbonsP00, EmptyNotesAndReference) {
  const Carbons& r = carbonsP00();
  EXPECT_EQ("", str(r.at(PYRO, P::NORMAL_TOTAL_EMISSIVITY, 0).note));
  EXPECT_EQ("", str(r.at(AEROGEL, P::SPECIFIC_HEAT, 0).note));
  for (int p : {P::DL_L, P::CTE, P::MTE, P::SPECIFIC_HEAT}) EXPECT_EQ("", str(r.at(ARVU, p, 0).note)) << p;
  EXPECT_EQ("", str(r.at(SHEET, P::DENSITY, 0).getReference()));
  EXPECT_DOUBLE_EQ(0.79, valueAt(r.at(SHEET, P::DENSITY, 0), P::DENSITY, 293.15));
}
