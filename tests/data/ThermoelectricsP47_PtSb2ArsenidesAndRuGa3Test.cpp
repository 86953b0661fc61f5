// zDefineThermoelectricsP47: the heat capacity of Pb3Tl5, Te-doped PtSb2,
// the Re3As7-type arsenides and RuGa3 undoped and with Zn, each group after
// a separator.  What could slip: the separators and identities (the order
// of the setters, which records take a molecular weight), the specific heat
// made of the heat capacity, the phase and orientation levels, the tested
// compositions, phase indices counted per property, the undoped RuGa3 sets
// stored twice, which sources gave resistivities, the signs and versions.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "data/ThermoelectricsTestSupport.h"
#include "model/Material.h"
#include "notes/PhaseOrientationNames.h"

namespace {

using namespace ThermoelectricsTest;

const Thermoelectrics& p47() { return classRun(47, 12); }
const Material& record(int i) { return p47().record(i); }

const int PT = 77, SB = 50, TE = 51, PB = 81, TL = 80;
const int PTSB2 = 3, RUGA3 = 10, ZN_SERIES = 11;

TEST(ThermoelectricsP47, EightMaterialsAfterFourSeparators) {
  EXPECT_EQ(p47().start() + 12, p47().end());
  const long ids[] = {-1, 15722, -1, 15457, -1, 15597, 15598, 15599, 15600, -1, 15518, 15519};
  const int sets[] = {0, 2, 0, 32, 0, 1, 4, 1, 1, 0, 4, 16};
  const char* const families[] = {"",         "Pb Tl",    "",         "Pt Sb", "",      "Re Sn As",
                                  "Re Sn As", "Re Sn As", "Re Sn As", "",      "Ru Ga", "Ru Ga"};
  const char* const others[] = {"",
                                "",
                                "",
                                "thermoelectric",
                                "",
                                "Re3As7",
                                "Re3As7",
                                "Re3As7",
                                "Re3As7",
                                "",
                                "thermoelectric",
                                "thermoelectric RuGa3"};
  for (int i = 0; i < 12; ++i) {
    const Material& m = record(i);
    EXPECT_EQ(ids[i], m.getUniqueID());
    EXPECT_EQ(sets[i], DataTest::countDataSets(m)) << i;
    EXPECT_EQ(families[i], str(m.getElementFamily())) << i;
    EXPECT_EQ(others[i], str(m.getOtherNames())) << i;
    EXPECT_EQ(ids[i] < 0, str(m.getFullName()) == str(Material::BREAK_STRING)) << i;
    EXPECT_EQ(ids[i] < 0, str(m.getComposition()).empty()) << i;
    const bool withWeight = i == 1 || i == PTSB2 || i == RUGA3;
    EXPECT_EQ(withWeight, m.getMolecularWeight() > 0) << i;
  }
  EXPECT_NEAR(3 * atomicWeights()[PB] + 5 * atomicWeights()[TL], record(1).getMolecularWeight(), 1e-6);
}

// The specific heat is the heat capacity's text with the record's molecular
// weight appended, so the two differ by that weight at every temperature.
TEST(ThermoelectricsP47, TheSpecificHeatIsTheHeatCapacityPerGram) {
  const Material& m = record(1);
  const BlockOfData &cpm = set(m, CPM, 0), &cp = set(m, CP, 0);
  EXPECT_EQ(str(cpm.getEquation(0)) + str(m.getMolecularWeightStr()), str(cp.getEquation(0)));
  EXPECT_EQ(EquationTypeEnums::HEAT_CAPACITY, cp.getEquationType());
  EXPECT_EQ(EquationTypeEnums::HEAT_CAPACITY, cpm.getEquationType());
  for (double T : {293.0, 450.0, 625.16})
    EXPECT_NEAR(valueAt(cpm, CPM, T), valueAt(cp, CP, T) * m.getMolecularWeight(), 1e-9) << T;
  EXPECT_EQ(625.16, cp.getTemperature(1));
}

// The undoped PtSb2 lies at phase level without a tested composition; each
// Te level is an orientation of the doped phase whose four sets carry the
// composition its label implies.
TEST(ThermoelectricsP47, PtSb2LevelsAndTestedCompositions) {
  const Material& m = record(PTSB2);
  for (int p : {SEEBECK, K, RES, COND}) {
    EXPECT_EQ("", str(set(m, p, 0).getComposition())) << p;
    EXPECT_EQ("undoped", str(DataTest::phaseLabel(m, p, 0)));
    for (int o = 0; o < 7; ++o) {
      const std::string label = str(DataTest::orientationLabel(m, p, 1, o));
      const double te = std::atof(label.c_str());
      EXPECT_EQ(compositionOf({{PT, 1}, {SB, 2 - te}, {TE, te}}), str(set(m, p, 1, o).getComposition())) << label;
      EXPECT_EQ("15457|" + std::to_string(p) + "|1|" + std::to_string(o),
                str(set(m, p, 1, o).getDatasetUniqueIdentifierStr()));
    }
  }
  // The 0.002 Te sample is measured to room temperature only.
  for (int p : {SEEBECK, K, RES}) EXPECT_EQ(293.16, set(m, p, 1, 3).getTemperature(2)) << p;
}

// The arsenides are phase level; the hot-pressed Re3Sn0.2As6.8 is the second
// Seebeck phase but the first resistivity phase, under one label.
TEST(ThermoelectricsP47, ArsenidePhasesCountPerProperty) {
  const Material& m = record(6);
  EXPECT_EQ(str(DataTest::phaseLabel(m, SEEBECK, 1)), str(DataTest::phaseLabel(m, RES, 0)));
  EXPECT_NE(str(DataTest::phaseLabel(m, SEEBECK, 0)), str(DataTest::phaseLabel(m, SEEBECK, 1)));
  EXPECT_EQ(4, set(m, RES, 0).getNumOfEqu());
  for (int i = 5; i <= 8; ++i)
    DataTest::forEachDataSet(record(i), [&](int p, int q, int o, const BlockOfData& d) {
      EXPECT_EQ(-1, o) << i << " " << p << " " << q;
      EXPECT_EQ("", str(d.getComposition()));
    });
}

// RuGa3's sets are stored again as the undoped phase of the Zn series; the
// Zn levels carry their measured compositions, one per orientation.
TEST(ThermoelectricsP47, TheUndopedZnSeriesIsRuGa3) {
  const Material &ruga3 = record(RUGA3), &series = record(ZN_SERIES);
  for (int p : {SEEBECK, K, RES, COND}) {
    const BlockOfData &a = set(ruga3, p, 0), &b = set(series, p, 0);
    EXPECT_EQ(curveTexts(a), curveTexts(b)) << p;
    EXPECT_EQ(str(a.getNote()), str(b.getNote())) << p;
    EXPECT_EQ(str(PhaseOrientationNames::SOLID_PHASE), str(DataTest::phaseLabel(ruga3, p, 0)));
    EXPECT_EQ("undoped", str(DataTest::phaseLabel(series, p, 0)));
    for (int o = 0; o < 3; ++o) {
      const std::string tested = str(set(series, p, 1, o).getComposition());
      EXPECT_EQ(str(set(series, SEEBECK, 1, o).getComposition()), tested) << p << " " << o;
      EXPECT_NE(std::string::npos, tested.find("Zn (at %)")) << tested;
    }
  }
}

// PtSb2's study gave resistivities, the others conductivities; the signs
// follow the carriers each note names.
TEST(ThermoelectricsP47, PairsAndSigns) {
  const int records[] = {PTSB2, 6, RUGA3, ZN_SERIES}, pairs[] = {8, 1, 1, 4}, signs[] = {5, 2, 0, 3};
  for (int k = 0; k < 4; ++k) {
    const Material& m = record(records[k]);
    const bool gaveResistivity = k == 0;
    EXPECT_EQ(pairs[k], expectResistivityPairs(m, [&](int, const BlockOfData&) { return gaveResistivity; }));
    EXPECT_EQ(signs[k], expectRecordCarrierSigns(m)) << k;
  }
  for (int i : {5, 7, 8}) EXPECT_EQ(1, expectRecordCarrierSigns(record(i))) << i;
}

TEST(ThermoelectricsP47, VersionsFitTypesAndSegments) {
  int segments[5] = {};
  for (int i = 1; i < 12; ++i)
    DataTest::forEachDataSet(record(i), [&](int p, int q, int o, const BlockOfData& d) {
      const int version = i == 1 ? 970 : i == PTSB2 ? 964 : 968;
      EXPECT_EQ(version, d.getLastAddEditHistoryVersion()) << i << " " << p << " " << q << " " << o;
      EXPECT_EQ(i == 1 ? EquationTypeEnums::HEAT_CAPACITY : EquationTypeEnums::POLYNOMINAL, d.getEquationType());
      EXPECT_EQ(0, d.getRefTemperatureK());
      ASSERT_LE(d.getNumOfEqu(), 4);
      ++segments[d.getNumOfEqu()];
    });
  EXPECT_EQ(17, segments[1]);
  EXPECT_EQ(37, segments[2]);
  EXPECT_EQ(5, segments[3]);
  EXPECT_EQ(2, segments[4]);
}

}  // namespace
