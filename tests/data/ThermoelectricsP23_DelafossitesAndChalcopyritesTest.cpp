// zDefineThermoelectricsP23: the delafossite CuFeO2 plain and with Ni, the
// chalcopyrite CuFeS2 from four studies and a natural ore, and with Pd,
// after two untagged separators.  What could slip: the records' order and
// IDs, which studies gave conductivities, the heat-capacity twins and their
// molecular weight, the texts the undoped samples share, the tested
// samples and stated carriers, each property's own list of CuFeS2 phases,
// which sets cite the thermal conductivity study, and the version codes.
#include <gtest/gtest.h>

#include <string>

#include "data/ThermoelectricsTestSupport.h"
#include "model/Material.h"
#include "notes/ConstantsForDiscontinuities.h"
#include "notes/PhaseOrientationNames.h"
#include "notes/ReferencesThermoelectrics.h"

namespace {

using namespace ThermoelectricsTest;

const Thermoelectrics& p23() { return classRun(23, 6); }

const Material& record(int i) { return p23().record(i); }

constexpr int Cu = 28, Fe = 25, Ni = 27, O = 7, S = 15, Pd = 45;
constexpr int DIFFUSIVITY = DefinePropNames::THERMAL_DIFFUSIVITY, DENSITY = DefinePropNames::DENSITY;

// The x of a label ("x = 0.03", "x = 0.1, CC(Cu0.9Pd0.1FeS2)CC").
double xOf(const std::string& label) { return amountIn(label, "x = "); }

// Expects two sets to hold the same data: breakpoints, texts, fit, note,
// reference, tested sample and version.
void expectSameSet(const BlockOfData& a, const BlockOfData& b, const std::string& what) {
  ASSERT_EQ(a.getNumOfEqu(), b.getNumOfEqu()) << what;
  EXPECT_EQ(a.getEquationType(), b.getEquationType()) << what;
  for (int i = 0; i <= a.getNumOfEqu(); ++i) EXPECT_EQ(a.getTemperature(i), b.getTemperature(i)) << what;
  for (int i = 0; i < a.getNumOfEqu(); ++i) EXPECT_EQ(str(a.getEquation(i)), str(b.getEquation(i))) << what;
  EXPECT_EQ(str(a.getNote()), str(b.getNote())) << what;
  EXPECT_EQ(str(a.getReference()), str(b.getReference())) << what;
  EXPECT_EQ(str(a.getComposition()), str(b.getComposition())) << what;
  EXPECT_EQ(str(a.getAddEditHistoryVersionStr()), str(b.getAddEditHistoryVersionStr())) << what;
}

TEST(ThermoelectricsP23, FourMaterialsAndTwoSeparators) {
  const long ids[] = {-1, 15543, 15422, -1, 15780, 16289};
  const int sets[] = {0, 10, 28, 0, 26, 28};
  for (int i = 0; i < 6; ++i) {
    EXPECT_EQ(ids[i], record(i).getUniqueID()) << i;
    EXPECT_EQ(sets[i], DataTest::countDataSets(record(i))) << i;
    EXPECT_EQ(ids[i] < 0, str(record(i).getElementFamily()).empty()) << i;
    EXPECT_EQ(ids[i] > 0, record(i).getMolecularWeight() > 0) << i;
    EXPECT_EQ(i == 1 || i == 2 || i == 5, !str(record(i).getOtherNames()).empty()) << i;
    EXPECT_EQ(i == 5,
              str(record(i).getMaterialNote()).find(str(ConstantsForDiscontinuities::MAGNETIC_TRANSFORMATION)) == 0)
        << i;
  }
  EXPECT_EQ(p23().start() + 6, p23().end());
  EXPECT_NEAR(63.546 + 55.847 + 2 * 15.9994, record(1).getMolecularWeight(), 0.005);
  EXPECT_NEAR(63.546 + 55.847 + 2 * 32.06, record(5).getMolecularWeight(), 0.01);
  // Only the plain oxide melts, where its liquid's heat sets begin.
  EXPECT_EQ(1470, record(1).getTmp());
  for (int p : {CPM, CP}) EXPECT_EQ(1470, set(record(1), p, 1).getTemperature(0));
}

// The oxide study gave conductivities, the sulfide studies resistivities.
TEST(ThermoelectricsP23, PairsNameTheReciprocalOnTheDerivedSet) {
  const int pairs[] = {0, 1, 6, 0, 6, 7};
  for (int i = 0; i < 6; ++i)
    EXPECT_EQ(pairs[i], expectResistivityPairs(record(i), [&](int, const BlockOfData&) { return i >= 4; })) << i;
}

// Every heat capacity has its specific-heat twin: the same texts with the
// record's molecular weight, the same breakpoints, note and reference; the
// sulfide's melt leaves its 830 to 1155 K transition range uncovered.
TEST(ThermoelectricsP23, HeatCapacitiesHaveSpecificHeatTwins) {
  int twins = 0;
  for (int i : {1, 2, 4})
    DataTest::forEachDataSet(record(i), [&](int p, int q, int o, const BlockOfData& hc) {
      if (p != CPM) return;
      const BlockOfData& sh = set(record(i), CP, q, o);
      ++twins;
      EXPECT_EQ(EquationTypeEnums::HEAT_CAPACITY, sh.getEquationType());
      for (int k = 0; k < hc.getNumOfEqu(); ++k)
        EXPECT_EQ(str(hc.getEquation(k)) + str(record(i).getMolecularWeightStr()), str(sh.getEquation(k))) << i;
      for (int k = 0; k <= hc.getNumOfEqu(); ++k) EXPECT_EQ(hc.getTemperature(k), sh.getTemperature(k));
      EXPECT_EQ(str(hc.getNote()), str(sh.getNote()));
      EXPECT_EQ(str(hc.getReference()), str(sh.getReference()));
      EXPECT_NEAR(valueAt(hc, CPM, 500) / record(i).getMolecularWeight(), valueAt(sh, CP, 500), 1e-9);
    });
  EXPECT_EQ(5, twins);
  EXPECT_EQ(830.16, set(record(4), CPM, 0).getTemperature(1));
  EXPECT_EQ(1155, set(record(4), CPM, 1).getTemperature(0));
}

// The Ni series' undoped orientation is the plain oxide's solid, and the Pd
// series' phase-level sets are the Pd study's undoped CuFeS2.
TEST(ThermoelectricsP23, UndopedSamplesShareTheirTexts) {
  for (int p : {SEEBECK, K, DIFFUSIVITY, CPM, CP, RES, COND})
    expectSameSet(set(record(1), p, 0), set(record(2), p, 0, 0), "oxide " + std::to_string(p));
  for (int p : {SEEBECK, K, RES, COND})
    expectSameSet(set(record(4), p, 0, 2), set(record(5), p, 0), "sulfide " + std::to_string(p));
  EXPECT_EQ(1, countSetsOf(record(2), CPM));
  EXPECT_EQ(valueAt(set(record(1), DENSITY, 0), DENSITY, 293.15), valueAt(set(record(2), DENSITY, 0), DENSITY, 293.15));
}

// Tested samples by label: Cu 1, Fe 1 - x, Ni x, O 2 and Cu 1 - x, Fe 1,
// S 2, Pd x on every doped set; the copper-poor CuFeS2 samples on their
// Seebeck and electrical sets but not their thermal conductivities.
TEST(ThermoelectricsP23, TestedSamples) {
  for (int q = 0; q <= 5; ++q) {
    const std::string label = str(DataTest::phaseLabel(record(2), SEEBECK, q));
    const std::string sample = q == 0 ? "" : compositionOf({{Cu, 1}, {Fe, 1 - xOf(label)}, {Ni, xOf(label)}, {O, 2}});
    for (int p : {SEEBECK, K, RES, COND}) EXPECT_EQ(sample, str(set(record(2), p, q, 0).getComposition())) << label;
  }
  for (int o = 0; o < 6; ++o) {
    const std::string label = str(DataTest::orientationLabel(record(5), SEEBECK, 1, o));
    const std::string sample = compositionOf({{Cu, 1 - xOf(label)}, {Fe, 1}, {S, 2}, {Pd, xOf(label)}});
    for (int p : {SEEBECK, K, RES, COND}) EXPECT_EQ(sample, str(set(record(5), p, 1, o).getComposition())) << label;
  }
  const Material& m = record(4);
  const std::string t2 = compositionOf({{Cu, 0.97}, {Fe, 1.03}, {S, 2}});
  const std::string t3 = compositionOf({{Cu, 0.95}, {Fe, 1.05}, {S, 2}});
  EXPECT_EQ(t2, str(set(m, SEEBECK, 1, 0).getComposition()));
  EXPECT_EQ(t3, str(set(m, SEEBECK, 2, 0).getComposition()));
  for (int p : {RES, COND}) {
    EXPECT_EQ(t2, str(set(m, p, 2, 0).getComposition()));
    EXPECT_EQ(t3, str(set(m, p, 3, 0).getComposition()));
    EXPECT_NE(std::string::npos, str(set(m, p, 1, 0).getComposition()).find(" Mo, "));
  }
  for (int q = 0; q < 3; ++q) EXPECT_EQ("", str(set(m, K, q, 0).getComposition())) << q;
  for (int o = 0; o < 3; ++o)
    for (int p : {SEEBECK, K, RES, COND}) EXPECT_EQ("", str(set(m, p, 0, o).getComposition())) << p << " " << o;
  // The stated carriers give the resistivities of the sintered, copper-poor
  // and Pd study's samples at room temperature.
  EXPECT_EQ(4, expectStatedCarrierResistivities(m, 0.01));
  EXPECT_EQ(7, expectStatedCarrierResistivities(record(5), 0.01));
}

// CuFeS2: the electrical sets list the natural ore as phase 1, so the
// copper-poor samples are phases 1 and 2 of the Seebeck coefficient and
// thermal conductivity but 2 and 3 of the pair; the thermal conductivities
// of the sintered samples and every set of Cu0.95Fe1.05S2 cite the 2013
// study, the rest of the sintered samples' sets the 2014 study.
TEST(ThermoelectricsP23, ChalcopyritePlacesAndReferences) {
  const Material& m = record(4);
  EXPECT_EQ("natural ore", str(DataTest::phaseLabel(m, RES, 1)));
  for (int p : {SEEBECK, K}) {
    EXPECT_EQ(str(DataTest::phaseLabel(m, RES, 2)), str(DataTest::phaseLabel(m, p, 1)));
    EXPECT_EQ(str(DataTest::phaseLabel(m, RES, 3)), str(DataTest::phaseLabel(m, p, 2)));
    EXPECT_EQ(nullptr, DataTest::dataSet(m, p, 3, 0));
  }
  const std::string apex = str(ReferencesThermoelectrics::CUFES2_APEX_2013);
  const std::string sintered = str(ReferencesThermoelectrics::CUFES2_SPS_JEM_2014);
  const std::string sps = "Oskevar et al., " + str(PhaseOrientationNames::SPARK_PLASMA_SINTERED());
  int cited = 0;
  DataTest::forEachDataSet(m, [&](int p, int q, int o, const BlockOfData& d) {
    if (o < 0 || str(DataTest::orientationLabel(m, p, q, o)) != sps) return;
    const bool t3 = str(DataTest::phaseLabel(m, p, q)) == "CC(Cu0.95Fe1.05S2)CC";
    EXPECT_EQ(p == K || t3 ? apex : sintered, str(d.getReference())) << p << " " << q;
    EXPECT_EQ(0u, str(d.getNote()).find(str(ReferencesThermoelectrics::CUFES2_SPS_JEM_2014_BASE_NOTE)));
    ++cited;
  });
  EXPECT_EQ(12, cited);
  const BlockOfData& ore = set(m, RES, 1, 0);
  EXPECT_EQ(7, ore.getNumOfEqu());
  EXPECT_EQ(948, ore.getLastAddEditHistoryVersion());
  EXPECT_EQ(6, set(m, RES, 3, 0).getTemperature(0));
  EXPECT_EQ(EquationTypeEnums::POLYNOMINAL_FIT_OF_LN_Y, set(m, RES, 0, 1).getEquationType());
}

// The copper-poor samples are degenerate: their resistivities rise and
// their Seebeck coefficients grow in magnitude from near zero as they warm;
// the sintered samples' thermal conductivities peak at low temperature and
// fall from 70 K on.
TEST(ThermoelectricsP23, ChalcopyriteTrends) {
  const Material& m = record(4);
  for (int q : {1, 2}) {
    const BlockOfData &s = set(m, SEEBECK, q, 0), &r = set(m, RES, q + 1, 0), &k = set(m, K, q, 0);
    EXPECT_GT(valueAt(s, SEEBECK, s.getTemperature(0)), -10) << q;
    for (double T = s.getTemperature(0); T + 10 <= s.getTemperature(s.getNumOfEqu()); T += 10) {
      EXPECT_GT(valueAt(s, SEEBECK, T), valueAt(s, SEEBECK, T + 10)) << q << " " << T;
    }
    for (double T = r.getTemperature(0); T + 10 <= r.getTemperature(r.getNumOfEqu()); T += 10) {
      EXPECT_LT(valueAt(r, RES, T), valueAt(r, RES, T + 10)) << q << " " << T;
    }
    EXPECT_GT(valueAt(k, K, 50), valueAt(k, K, k.getTemperature(0))) << q;
  }
  for (int q = 0; q < 3; ++q) {
    const BlockOfData& k = set(m, K, q, q == 0 ? 1 : 0);
    for (double T = 70; T + 5 <= k.getTemperature(k.getNumOfEqu()); T += 5) {
      EXPECT_GT(valueAt(k, K, T), valueAt(k, K, T + 5)) << q << " " << T;
    }
  }
}

// Every Seebeck coefficient has the sign of its note's carriers; the Ni
// series' notes name their extrapolations sample by sample, the x = 0.02
// pair's differing from its Seebeck coefficient's; the x = 0.01 thermal
// conductivity runs furthest; versions by study.
TEST(ThermoelectricsP23, SignsNotesAndVersions) {
  int signs = 0;
  for (int i = 0; i < 6; ++i) signs += expectRecordCarrierSigns(record(i));
  EXPECT_EQ(19, signs);
  const Material& ni = record(2);
  const char* const seebeckFrom[] = {"60", "90", "80", "70", "60", "70"};
  const char* const pairFrom[] = {"60", "90", "90", "70", "60", "70"};
  for (int q = 0; q <= 5; ++q) {
    const std::string s = str(set(ni, SEEBECK, q, 0).getNote()), c = str(set(ni, COND, q, 0).getNote());
    EXPECT_NE(std::string::npos, s.find(std::string("extrapolated from $$") + seebeckFrom[q] + "C$$ to $$20C$$")) << q;
    EXPECT_EQ(s.size() - 1, s.rfind("$")) << q;
    EXPECT_EQ(c.size() - 1, c.rfind("$")) << q;
    EXPECT_NE(std::string::npos, c.find(std::string("extrapolated from $$") + pairFrom[q] + "C$$ to $$20C$$")) << q;
    EXPECT_EQ(q == 1 ? 1050.16 : 973.16, set(ni, K, q, 0).getTemperature(1)) << q;
  }
  EXPECT_EQ(2, set(ni, RES, 4, 0).getNumOfEqu());
  for (int i = 1; i < 6; ++i)
    DataTest::forEachDataSet(record(i), [&](int p, int q, int o, const BlockOfData& d) {
      const std::string study = o < 0 ? "" : str(DataTest::orientationLabel(record(i), p, q, o));
      int version = i == 5 ? 974 : 968;
      if (p == DIFFUSIVITY || p == CPM || p == CP) version = 970;
      if (i == 4 && study.find("Dorvane") == 0) version = 964;
      if (i == 4 && study.find("Pelvanor") == 0) version = 974;
      if (i == 4 && study.find("Ruskeva") == 0) version = 948;
      EXPECT_EQ(version, d.getLastAddEditHistoryVersion()) << i << " " << p << " " << q << " " << o;
      EXPECT_EQ(0, d.getRefTemperatureK());
    });
}

}  // namespace
