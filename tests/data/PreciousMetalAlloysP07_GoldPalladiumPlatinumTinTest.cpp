// The gold-palladium, gold-platinum and first gold-tin alloys
// (zDefinePreciousMetalAlloysP07): identity and compositions from the
// atomic weights, the resistivity and conductivity pairs, the residual
// resistivity and uncertainty the thermal conductivity notes name, the
// ordered gold-platinum alloys' factor over pure gold, the braze foil's
// stress-strain curves at their test temperatures, and the releases.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "catalog/UserLabels.h"
#include "data/PreciousMetalAlloysP07_Support.h"
#include "notes/ConstantsForStressStrainData.h"
#include "notes/PhaseOrientationNames.h"
#include "notes/ReferencesGovernment.h"

namespace {

using namespace PreciousMetalAlloysTest;

const Alloys& alloys() {
  static const Alloys run(7, 7, 60, 35);
  return run;
}

std::vector<long> goldPalladium() {
  std::vector<long> uids = uidRange(15222, 15242);
  uids.push_back(15363);
  return uids;
}
const std::vector<long> GOLD_PLATINUM = {9079, 9080, 9081, 9082};
const std::vector<long> GOLD_TIN = {9582, 9583, 9584, 9585, 9586, 9587};
const long BRAZE_FOIL = 2951;

TEST(PreciousMetalAlloysP07_GoldPalladiumPlatinumTin, AppendsThirtyFiveRecordsAtTheIndex) {
  // clang-format off
  expectEntries(alloys(), {
      {15222, "Au - 5 Pd (wt %)",    "Au",    1424.35, 1473.15, 3, 1},
      {15223, "Au - 10 Pd (wt %)",   "Au",    1505.75, 1555.15, 3, 1},
      {15224, "Au - 15 Pd (wt %)",   "Au",    1572.75, 1611.45, 3, 1},
      {15225, "Au - 20 Pd (wt %)",   "Au",    1624.65, 1653.65, 3, 1},
      {15226, "Au - 25 Pd (wt %)",   "Au",    1663.75, 1686.45, 3, 0},
      {15227, "Au - 30 Pd (wt %)",   "Au",    1692.95, 1712.05, 3, 0},
      {15228, "Au - 35 Pd (wt %)",   "Au",    1715.15, 1731.85, 3, 0},
      {15229, "Au - 40 Pd (wt %)",   "Au Pd", 1732.35, 1746.75, 3, 0},
      {15230, "Au - 45 Pd (wt %)",   "Au Pd", 1746.05, 1758.05, 3, 0},
      {15231, "Au - 50 Pd (wt %)",   "Au Pd", 1757.35, 1766.65, 3, 0},
      {15232, "Au - 55 Pd (wt %)",   "Au Pd", 1767.05, 1773.45, 3, 0},
      {15233, "Au - 60 Pd (wt %)",   "Au Pd", 1775.55, 1779.35, 3, 0},
      {15234, "Au - 65 Pd (wt %)",   "Au Pd", 1783.15, 1784.75, 3, 0},
      {15235, "Au - 70 Pd (wt %)",   "Pd",    1790.05, 1790.15, 3, 0},
      {15236, "Au - 75 Pd (wt %)",   "Pd",    1801.25, 1801.95, 3, 0},
      {15237, "Au - 80 Pd (wt %)",   "Pd",    1801.95, 1802.65, 3, 1},
      {15238, "Au - 85 Pd (wt %)",   "Pd",    1808.25, 1808.55, 3, 1},
      {15239, "Au - 90 Pd (wt %)",   "Pd",    1814.45, 1814.65, 3, 1},
      {15240, "Au - 95 Pd (wt %)",   "Pd",    1820.35, 1820.95, 3, 1},
      {15241, "Au - 97 Pd (wt %)",   "Pd",    1822.85, 1823.45, 3, 1},
      {15242, "Au - 99 Pd (wt %)",   "Pd",    1825.25, 1825.75, 3, 1},
      {15363, "Au - 99.5 Pd (wt %)", "Pd",    1825.95, 1826.25, 3, 1},
      {2951,  "Au - 5 Pd - 2 Ni (wt %) braze foil", "Au", 0, 0, 3, 1},
      {-1,    "-----",               "Au"},
      {9079,  "Au - 1 Pt (wt %)",    "Au",    1348.15, 1363.15, 2, 1},
      {9080,  "Au - 2 Pt (wt %)",    "Au",    1358.15, 1379.15, 2, 1},
      {9081,  "Au - 3 Pt (wt %)",    "Au",    1363.15, 1395.15, 2, 1},
      {9082,  "Au - 4 Pt (wt %)",    "Au",    1373.15, 1410.15, 2, 1},
      {-1,    "-----",               ""},
      {9582,  "Au - 16 Sn (at %)",   "Au Sn", 556.15,  952.15,  2, 1},
      {9583,  "Au - 17 Sn (at %)",   "Au Sn", 556.15,  919.15,  2, 1},
      {9584,  "Au - 18 Sn (at %)",   "Au Sn", 556.15,  887.15,  2, 1},
      {9585,  "Au - 19 Sn (at %)",   "Au Sn", 556.15,  859.15,  2, 1},
      {9586,  "Au - 20 Sn (at %)",   "Au Sn", 556.15,  823.15,  2, 1},
      {9587,  "Au - 20.8 Sn (at %)", "Au Sn", 556.15,  805.15,  2, 1},
  });
  // clang-format on
}

// The gold-palladium and gold-platinum compositions come from weight per
// cent, the gold-tin ones from atom per cent; the 3 % platinum alloy's
// from 96.9 and 3.1 wt %, and the braze foil's names nickel, which no
// later record does.
TEST(PreciousMetalAlloysP07_GoldPalladiumPlatinumTin, CompositionsComeFromTheAmounts) {
  auto composition = [](long uid) { return str(alloys().byId(uid).getComposition()); };
  EXPECT_EQ("95 Au, 5 Pd (wt %) or 91.12 Au, 8.88 Pd (at %)", composition(15222));
  EXPECT_EQ(0u, composition(15363).find("0.5 Au, 99.5 Pd (wt %) or "));
  EXPECT_EQ(0u, composition(BRAZE_FOIL).find("93 Au, 5 Pd, 2 Ni (wt %) or "));
  EXPECT_EQ(0u, composition(9081).find("96.9 Au, 3.1 Pt (wt %) or "));
  for (long uid : GOLD_PLATINUM) EXPECT_EQ(std::string::npos, composition(uid).find("Ni")) << uid;
  for (long uid : GOLD_TIN) EXPECT_EQ(std::string::npos, composition(uid).find("Ni")) << uid;
  EXPECT_NE(std::string::npos, composition(9582).find(" or 84 Au, 16 Sn (at %)"));
  EXPECT_NE(std::string::npos, composition(9587).find(" or 79.2 Au, 20.8 Sn (at %)"));
  // The at % of the first alloy from the atomic weights.
  const double* w = ElementTest::atomicWeights();
  const double pd = 5 / w[45], au = 95 / w[78];
  EXPECT_NEAR(100 * pd / (pd + au), numberAfter(composition(15222), "(wt %) or 91.12 Au, "), 0.006);
}

// Every resistivity has its conductivity pair: the gold-palladium alloys'
// with the 1981 report's base note, the ordered gold-platinum alloys' at
// the orientation of that name, the gold-tin melts' with an empty one.
TEST(PreciousMetalAlloysP07_GoldPalladiumPlatinumTin, ResistivitiesComeWithTheirConductivities) {
  expectConductivityPairs(alloys(), goldPalladium());
  for (long uid : goldPalladium()) {
    const BlockOfData& r = alloys().at(uid, P::ELECTRICAL_RESISTIVITY, 0);
    EXPECT_EQ(str(ReferencesGovernment::BINARY_ALLOY_RESISTIVITY_CINDAS_1981_BASE_NOTE), str(r.getNote())) << uid;
    EXPECT_EQ(str(ReferencesGovernment::BINARY_ALLOY_RESISTIVITY_CINDAS_1981), str(r.getReference())) << uid;
    ASSERT_EQ(3, r.getNumOfEqu());
    EXPECT_EQ(1, r.getTemperature(0));
    EXPECT_EQ(1200.16, r.getTemperature(3));
  }
  expectConductivityPairs(alloys(), GOLD_PLATINUM, 0, 0);
  for (long uid : GOLD_PLATINUM) {
    EXPECT_EQ("ordered state", alloys().orientationLabel(uid, P::ELECTRICAL_RESISTIVITY, 0, 0));
    EXPECT_EQ(nullptr, alloys().find(uid, P::ELECTRICAL_RESISTIVITY, 0));
    const BlockOfData& r = alloys().at(uid, P::ELECTRICAL_RESISTIVITY, 0, 0);
    EXPECT_EQ(70, r.getTemperature(0));
    EXPECT_EQ(738.16, r.getTemperature(1));
  }
  expectConductivityPairs(alloys(), GOLD_TIN, 1);
  for (long uid : GOLD_TIN) {
    EXPECT_EQ("liquid", alloys().phaseLabel(uid, P::ELECTRICAL_RESISTIVITY, 1));
    EXPECT_EQ("", str(alloys().at(uid, P::ELECTRICAL_RESISTIVITY, 1).getNote()));
    EXPECT_EQ(nullptr, alloys().find(uid, P::ELECTRICAL_RESISTIVITY, 0));
  }
  // The 5 % alloy below 11 K: its residual resistivity, the conductivity
  // its reciprocal.
  EXPECT_NEAR(3.31e-8, valueAt(alloys().at(15222, P::ELECTRICAL_RESISTIVITY, 0), P::ELECTRICAL_RESISTIVITY, 5), 1e-15);
  EXPECT_NEAR(3.021e7, valueAt(alloys().at(15222, P::ELECTRICAL_CONDUCTIVITY, 0), P::ELECTRICAL_CONDUCTIVITY, 5),
              0.0001 * 3.021e7);
}

// The 18 % alloy's melt is given from 864 K, below its liquidus; the
// others from above theirs.
TEST(PreciousMetalAlloysP07_GoldPalladiumPlatinumTin, MeltResistivitiesStartAtTheirOwnTemperatures) {
  const std::map<long, std::pair<double, double>> ranges = {{9582, {1030, 1190}},   {9583, {995, 1170}},
                                                            {9584, {864, 1180}},    {9585, {947, 1173.16}},
                                                            {9586, {890, 1173.16}}, {9587, {825, 1173.16}}};
  for (const auto& r : ranges) {
    const BlockOfData& d = alloys().at(r.first, P::ELECTRICAL_RESISTIVITY, 1);
    ASSERT_EQ(1, d.getNumOfEqu());
    EXPECT_EQ(r.second.first, d.getTemperature(0)) << r.first;
    EXPECT_EQ(r.second.second, d.getTemperature(1)) << r.first;
    EXPECT_EQ(r.first == 9584, d.getTemperature(0) < alloys().byId(r.first).getTliq()) << r.first;
  }
  EXPECT_NEAR(23.15, alloys().byId(9584).getTliq() - 864, 1e-9);
}

// The thermal conductivity notes name the residual resistivity, which the
// resistivity shows at 1 K within 5 % (the 99 % and 99.5 % alloys' notes
// name more than their curves hold, the report's own); rows of one
// uncertainty share their note but for that figure.
TEST(PreciousMetalAlloysP07_GoldPalladiumPlatinumTin, ConductivityNotesNameTheResidualResistivity) {
  const std::vector<long> uids = goldPalladium();
  const std::string before = "residual resistivity = EE(";
  std::map<std::string, std::vector<long>> byUncertainty;
  for (long uid : uids) {
    SCOPED_TRACE(uid);
    const BlockOfData& k = alloys().at(uid, P::THERMAL_CONDUCTIVITY, 0);
    EXPECT_EQ(0, k.getRefTemperatureK());
    EXPECT_EQ(1200, k.getTemperature(k.getNumOfEqu()));
    const std::string note = str(k.getNote());
    const size_t at = note.find(before);
    ASSERT_NE(std::string::npos, at) << note;
    const std::string unit = "^-6)EE ohm-cm";
    EXPECT_EQ(note.size() - unit.size(), note.find(unit)) << note;
    byUncertainty[note.substr(0, at)].push_back(uid);
    const double residual = numberAfter(note, before) * 1e-8;
    const double rho1 = valueAt(alloys().at(uid, P::ELECTRICAL_RESISTIVITY, 0), P::ELECTRICAL_RESISTIVITY, 1);
    if (uid == 15242 || uid == 15363) {
      EXPECT_GT(residual, 1.05 * rho1);
    } else {
      EXPECT_NEAR(residual, rho1, 0.05 * residual);
    }
  }
  // Four uncertainty statements: the 5 % alloy's, the 10 % to 40 %
  // alloys', the 45 % to 85 % alloys' and the palladium-richest five's.
  ASSERT_EQ(4u, byUncertainty.size());
  std::vector<size_t> sizes;
  for (const auto& u : byUncertainty) sizes.push_back(u.second.size());
  std::sort(sizes.begin(), sizes.end());
  EXPECT_EQ((std::vector<size_t>{1, 5, 7, 9}), sizes);
  // Each statement holds a run of neighbouring compositions.
  for (const auto& u : byUncertainty) {
    const std::vector<long>& g = u.second;
    const size_t first = std::find(uids.begin(), uids.end(), g.front()) - uids.begin();
    for (size_t i = 0; i < g.size(); ++i) EXPECT_EQ(uids[first + i], g[i]) << u.first;
  }
}

// The gold-palladium thermal conductivities follow the Wiedemann-Franz
// law on the row's resistivity; the 5 % alloy's, the source's own curve,
// within 8 % from 100 K on (0.94 L0 at 1200 K; below 100 K its Lorenz
// ratio climbs to 1.24 L0).
TEST(PreciousMetalAlloysP07_GoldPalladiumPlatinumTin, ThermalConductivityFollowsTheResistivity) {
  for (long uid : goldPalladium()) {
    const BlockOfData& k = alloys().at(uid, P::THERMAL_CONDUCTIVITY, 0);
    const BlockOfData& r = alloys().at(uid, P::ELECTRICAL_RESISTIVITY, 0);
    const bool quoted = uid == 15222;
    const double lo = quoted ? 100 : k.getTemperature(0), hi = k.getTemperature(k.getNumOfEqu());
    for (int i = 0; i <= 10; ++i) {
      const double T = lo + (hi - lo) * i / 10;
      const double lorenz = valueAt(k, P::THERMAL_CONDUCTIVITY, T) * 100 * valueAt(r, P::ELECTRICAL_RESISTIVITY, T) / T;
      EXPECT_NEAR(2.443e-8, lorenz, (quoted ? 0.08 : 0.02) * 2.443e-8) << uid << " at " << T;
    }
  }
}

// The ordered gold-platinum alloys' notes differ in the factor alone, and
// their resistivities are that factor times pure gold's.
TEST(PreciousMetalAlloysP07_GoldPalladiumPlatinumTin, GoldPlatinumResistivityIsTheFactorTimesGolds) {
  const std::string first = str(alloys().at(9079, P::ELECTRICAL_RESISTIVITY, 0, 0).getNote());
  EXPECT_EQ(0u, first.find("heated to 100" + str(UserLabels::getDegreeSymbolLeadingSpace()) + "C above"));
  const std::string before = "values are approximately ";
  const char* const factors[] = {"1.26", "1.42", "1.72", "1.91"};
  for (size_t i = 0; i < GOLD_PLATINUM.size(); ++i) {
    const long uid = GOLD_PLATINUM[i];
    const BlockOfData& r = alloys().at(uid, P::ELECTRICAL_RESISTIVITY, 0, 0);
    const std::string note = str(r.getNote());
    EXPECT_EQ(replaced(first, before + factors[0], before + factors[i]), note);
    const double factor = numberAfter(note, before);
    for (double T : {70.0, 100.0, 293.0, 500.0, 700.0}) {
      EXPECT_NEAR(factor * resistivityOf(gold(), T), valueAt(r, P::ELECTRICAL_RESISTIVITY, T),
                  0.03 * factor * resistivityOf(gold(), T))
          << uid << " at " << T;
    }
  }
}

// The braze foil's curves: one per test temperature, the label's Celsius
// the reference temperature, 0.001/s, flow stress rising with strain and
// falling with temperature; the foil has no melting range.
TEST(PreciousMetalAlloysP07_GoldPalladiumPlatinumTin, BrazeFoilHasItsStressStrainCurves) {
  const int SS = P::TRUE_STRESS_TRUE_STRAIN;
  const std::vector<double> kelvin = expectTestTemperaturesOfLabels(alloys(), BRAZE_FOIL, SS, 0, 3);
  EXPECT_EQ((std::vector<double>{293.15, 923.15, 1073.15}), kelvin);
  EXPECT_EQ("foil", alloys().phaseLabel(BRAZE_FOIL, SS, 0));
  const std::string engineering = str(ConstantsForStressStrainData::CONVERTED_FOM_ENGG_STRESS_STRAIN);
  double previous = 1e10;
  for (int o = 0; o < 3; ++o) {
    const BlockOfData& d = alloys().at(BRAZE_FOIL, SS, 0, o);
    EXPECT_EQ(0.001, d.getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
    EXPECT_EQ(1.0, d.getKtForFatigue());
    const std::string note = str(d.getNote());
    EXPECT_EQ(note.size() - engineering.size(), note.find(engineering));
    ASSERT_EQ(2, d.getNumOfEqu());
    EXPECT_EQ(0, d.getTemperature(0));
    const double end = d.getTemperature(2);
    for (int i = 1; i <= 20; ++i) {
      EXPECT_GT(valueAt(d, SS, end * i / 20), valueAt(d, SS, end * (i - 1) / 20)) << o;
    }
    EXPECT_LT(valueAt(d, SS, 0.05), previous) << o;
    previous = valueAt(d, SS, 0.05);
  }
  EXPECT_EQ(0, alloys().byId(BRAZE_FOIL).getTsol());
}

// The sets are of release 948 but the gold-palladium alloys' densities and
// thermal conductivities (958) and resistivity pairs (970).
TEST(PreciousMetalAlloysP07_GoldPalladiumPlatinumTin, VersionsAreTheReleases) {
  const std::string base = str(PhaseOrientationNames::DEFAULT_VERSION_HISTORY);
  const std::vector<long> aupd = goldPalladium();
  for (int i = 0; i < alloys().count(); ++i) {
    const Material& m = alloys().record(i);
    const long uid = m.getUniqueID();
    const bool binary = std::find(aupd.begin(), aupd.end(), uid) != aupd.end();
    DataTest::forEachDataSet(m, [&](int p, int phase, int, const BlockOfData& d) {
      std::string want = base;
      if (binary) want = p == P::ELECTRICAL_RESISTIVITY || p == P::ELECTRICAL_CONDUCTIVITY ? "970" : "958";
      EXPECT_EQ(want, str(d.getAddEditHistoryVersionStr())) << uid << " property " << p << " phase " << phase;
    });
  }
}

}  // namespace
