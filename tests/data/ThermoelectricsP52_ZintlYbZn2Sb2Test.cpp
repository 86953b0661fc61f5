// zDefineThermoelectricsP52: after an untagged separator the p-type Zintl
// compound YbZn2Sb2 and its Mn-substituted series YbZn2-xMnxSb2, one Mn
// level a phase on its orientation 0.  What could slip: the separator, both
// materials' composition and molecular weight (the series keeps the
// unsubstituted compound's), the data-set identifiers, each level's tested
// composition on all its sets but x = 0's, YbZn2Sb2's curves stored again
// as x = 0 under exchanged notes, the measured conductivities' reciprocal,
// the upper bounds and the version.
#include <gtest/gtest.h>

#include <string>

#include "data/ThermoelectricsTestSupport.h"
#include "model/Material.h"
#include "notes/PhaseOrientationNames.h"

namespace {

using namespace ThermoelectricsTest;

const Thermoelectrics& p52() { return classRun(52, 3); }
const Material& record(int i) { return p52().record(i); }

const int YB = 69, ZN = 29, MN = 24, SB = 50;
const double LEVELS[] = {0, 0.025, 0.05, 0.1, 0.15, 0.2, 0.25, 0.3, 0.4};

TEST(ThermoelectricsP52, ASeparatorAndTwoMaterialsOfOneComposition) {
  EXPECT_EQ(p52().start() + 3, p52().end());
  const Material& separator = record(0);
  EXPECT_EQ(-1, separator.getUniqueID());
  EXPECT_EQ(str(Material::BREAK_STRING), str(separator.getFullName()));
  EXPECT_EQ("", str(separator.getElementFamily()));
  EXPECT_EQ("", str(separator.getComposition()));
  EXPECT_EQ(0, DataTest::countDataSets(separator));
  const double mw = atomicWeights()[YB] + 2 * atomicWeights()[ZN] + 2 * atomicWeights()[SB];
  const std::string compo = compositionOf({{YB, 1}, {ZN, 2}, {SB, 2}});
  const long ids[] = {14648, 2478};
  const int sets[] = {4, 36};
  for (int i = 1; i < 3; ++i) {
    const Material& m = record(i);
    EXPECT_EQ(ids[i - 1], m.getUniqueID());
    EXPECT_EQ(sets[i - 1], DataTest::countDataSets(m));
    EXPECT_EQ(0u, str(m.getComposition()).find(compo)) << i;
    EXPECT_NEAR(mw, m.getMolecularWeight(), 0.01) << i;
    EXPECT_EQ(0u, str(m.getOtherNames()).find("thermoelectric Zintl")) << i;
    EXPECT_EQ("", str(m.getMaterialNote())) << i;
  }
  EXPECT_EQ(str(record(1).getComposition()), str(record(2).getComposition()));
}

TEST(ThermoelectricsP52, YbZn2Sb2AtPhaseLevel) {
  const Material& m = record(1);
  const int properties[] = {SEEBECK, K, RES, COND};
  for (int p : properties) {
    const BlockOfData& d = set(m, p, 0);
    EXPECT_EQ("14648|" + std::to_string(p) + "|0|-1", str(d.getDatasetUniqueIdentifierStr()));
    EXPECT_EQ(str(PhaseOrientationNames::SOLID_PHASE), str(DataTest::phaseLabel(m, p, 0)));
    EXPECT_EQ(723.16, d.getTemperature(1));
  }
  EXPECT_EQ(1, expectResistivityPairs(m, [](int, const BlockOfData&) { return false; }));
  EXPECT_EQ(1, expectRecordCarrierSigns(m));
}

// Every level's sets lie at orientation 0 under the level's labels, with
// its tested composition but for x = 0; the phase-0 curves are YbZn2Sb2's.
TEST(ThermoelectricsP52, TheSeriesOneLevelAPhase) {
  const Material& m = record(2);
  int sets = 0;
  DataTest::forEachDataSet(m, [&](int p, int q, int o, const BlockOfData& d) {
    ++sets;
    EXPECT_EQ(0, o) << p << " " << q;
    const double x = LEVELS[q];
    EXPECT_EQ(x, amountIn(str(DataTest::phaseLabel(m, p, q)), "x = ")) << p << " " << q;
    const std::string label = str(DataTest::orientationLabel(m, p, q, 0));
    EXPECT_EQ(q == 0 ? "" : compositionOf({{YB, 1}, {ZN, 2 - x}, {MN, x}, {SB, 2}}), str(d.getComposition()))
        << p << " " << q;
    if (q > 0) {
      EXPECT_EQ(compositionOfLabel(label), str(d.getComposition())) << p << " " << q;
    }
    EXPECT_EQ(968, d.getLastAddEditHistoryVersion());
    EXPECT_EQ(0, d.getRefTemperatureK());
    EXPECT_EQ(293, d.getTemperature(0));
    EXPECT_EQ(str(set(record(1), SEEBECK, 0).getReference()), str(d.getReference()));
  });
  EXPECT_EQ(36, sets);
  EXPECT_EQ("2478|48|8|0", str(set(m, SEEBECK, 8, 0).getDatasetUniqueIdentifierStr()));
  for (int p : {SEEBECK, K, RES, COND}) EXPECT_EQ(curveTexts(set(record(1), p, 0)), curveTexts(set(m, p, 0, 0))) << p;
  EXPECT_EQ(str(set(record(1), SEEBECK, 0).getNote()), str(set(m, K, 0, 0).getNote()));
  EXPECT_EQ(str(set(record(1), K, 0).getNote()), str(set(m, SEEBECK, 0, 0).getNote()));
  EXPECT_EQ(9, expectResistivityPairs(m, [](int, const BlockOfData&) { return false; }));
  EXPECT_EQ(9, expectRecordCarrierSigns(m));
}

// The upper bounds, and the notes that name no extrapolation or another.
TEST(ThermoelectricsP52, UpperBoundsAndExtrapolations) {
  const Material& m = record(2);
  for (int q = 0; q < 9; ++q) {
    const bool longer = q == 1 || q == 2 || q == 6 || q == 7 || q == 8;
    for (int p : {SEEBECK, RES, COND}) EXPECT_EQ(longer ? 733.16 : 723.16, set(m, p, q, 0).getTemperature(1)) << q;
    EXPECT_EQ(723.16, set(m, K, q, 0).getTemperature(1)) << q;
  }
  EXPECT_EQ(std::string::npos, str(set(m, K, 1, 0).getNote()).find("extrapolated"));
  EXPECT_NE(std::string::npos, str(set(m, RES, 8, 0).getNote()).find("$$50C$$"));
  EXPECT_NE(std::string::npos, str(set(m, SEEBECK, 0, 0).getNote()).find("$$40C$$"));
  EXPECT_NE(std::string::npos, str(set(m, K, 4, 0).getNote()).find("$$40C$$"));
  EXPECT_NE(std::string::npos, str(set(m, SEEBECK, 8, 0).getNote()).find("$$30C$$"));
}

}  // namespace
