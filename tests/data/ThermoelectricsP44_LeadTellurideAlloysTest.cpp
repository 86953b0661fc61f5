// zDefineThermoelectricsP44: n-type lead telluride with CoTe, with PbS and
// copper in two series, and alloyed with Sb2Te3, each group after a
// separator.  What could slip: the separators and the records' identities,
// the undoped CoTe sample being lead telluride's own, the sample the two
// copper series share, the odd labels of the x = 0.12 sample, the tested
// compositions, the densities' single values, the pairs made from
// conductivities, the signs and the versions.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "data/ThermoelectricsTestSupport.h"
#include "model/Material.h"
#include "notes/ReferencesThermoelectrics.h"

namespace {

using namespace ThermoelectricsTest;

const Thermoelectrics& p44() { return classRun(44, 7); }
const Material& record(int i) { return p44().record(i); }
const Material& pbte() { return classRun(39, 3).record(1); }

const Material& cote() { return record(1); }
const Material& pbsSeries() { return record(3); }
const Material& cuSeries() { return record(4); }
const Material& sb2te3() { return record(6); }

const int RHO = DefinePropNames::DENSITY;
const int S = 15, CO = 26, CU = 28, SB = 50, TE = 51, PB = 81;

double xOf(const Material& m, int p, int q) { return amountIn(str(DataTest::phaseLabel(m, p, q)), "x = "); }

TEST(ThermoelectricsP44, FourMaterialsAfterThreeSeparators) {
  EXPECT_EQ(p44().start() + 7, p44().end());
  const long ids[] = {-1, 15549, -1, 15562, 15563, -1, 15558};
  const int sets[] = {0, 18, 0, 20, 30, 0, 16};
  const char* const families[] = {"", "Pb Te Co", "", "Pb Te S", "Pb Te S", "", "Pb Te Sb"};
  for (int i = 0; i < 7; ++i) {
    EXPECT_EQ(ids[i], record(i).getUniqueID());
    EXPECT_EQ(sets[i], DataTest::countDataSets(record(i))) << i;
    EXPECT_EQ(families[i], str(record(i).getElementFamily())) << i;
    EXPECT_EQ(ids[i] < 0 ? "" : "thermoelectric", str(record(i).getOtherNames())) << i;
    EXPECT_EQ(ids[i] < 0, str(record(i).getFullName()) == str(Material::BREAK_STRING)) << i;
    EXPECT_EQ(0, record(i).getMolecularWeight()) << i;
  }
}

// The undoped CoTe sample is lead telluride's sample hot-pressed at 6 GPa:
// the same curves under the study's own note.
TEST(ThermoelectricsP44, UndopedSampleIsLeadTelluridesOwn) {
  for (int p : {SEEBECK, RES, COND}) {
    const BlockOfData &mine = set(cote(), p, 0, 0), &its = set(pbte(), p, 1, 0);
    EXPECT_EQ(curveTexts(its), curveTexts(mine)) << p;
    EXPECT_EQ(str(its.getReference()), str(mine.getReference())) << p;
    EXPECT_EQ(str(DataTest::orientationLabel(pbte(), p, 1, 0)), str(DataTest::orientationLabel(cote(), p, 0, 0)));
    EXPECT_NE(str(its.getNote()), str(mine.getNote())) << p;
  }
  EXPECT_EQ(3, set(cote(), SEEBECK, 0, 0).getNumOfEqu());
  EXPECT_EQ(333, set(cote(), RES, 0, 0).getTemperature(1));
}

// The sample with 10% PbS and 1% Cu is stored in both copper series: at
// phase level in the PbS series, under its carriers in the Cu series.
TEST(ThermoelectricsP44, CopperSeriesShareOneSample) {
  for (int p : {RHO, SEEBECK, K, RES, COND}) {
    const int o = p == RHO ? -1 : 0;
    const BlockOfData &pbs = set(pbsSeries(), p, 0), &cu = set(cuSeries(), p, 5, o);
    EXPECT_EQ(curveTexts(pbs), curveTexts(cu)) << p;
    EXPECT_EQ(str(pbs.getNote()), str(cu.getNote())) << p;
    EXPECT_EQ(str(pbs.getComposition()), str(cu.getComposition())) << p;
    EXPECT_EQ("15562|" + std::to_string(p) + "|0|-1", str(pbs.getDatasetUniqueIdentifierStr()));
    EXPECT_EQ("15563|" + std::to_string(p) + "|5|" + std::to_string(o), str(cu.getDatasetUniqueIdentifierStr()));
  }
}

// The x = 0.12 sample names its Seebeck coefficient by its density, which
// only that note holds, and its pair by its carriers, which neither note
// holds; the x = 0.14 sample has both in every set.
TEST(ThermoelectricsP44, DensityAndCarrierLabelsOfTheCoTeSamples) {
  EXPECT_EQ("99.6% dense", str(DataTest::orientationLabel(cote(), SEEBECK, 3, 0)));
  for (int p : {RES, COND})
    EXPECT_EQ(str(DataTest::orientationLabel(cote(), p, 4, 0)), str(DataTest::orientationLabel(cote(), p, 3, 0)));
  const std::string seebeck = str(set(cote(), SEEBECK, 3, 0).getNote());
  EXPECT_NE(std::string::npos, seebeck.find("99.6% dense"));
  EXPECT_EQ(std::string::npos, seebeck.find("carrier"));
  for (int p : {RES, COND}) {
    const std::string note = str(set(cote(), p, 3, 0).getNote());
    EXPECT_EQ(std::string::npos, note.find("dense")) << p;
    EXPECT_EQ(std::string::npos, note.find("carrier")) << p;
  }
  for (int p : {SEEBECK, RES, COND}) {
    const std::string note = str(set(cote(), p, 4, 0).getNote());
    EXPECT_NE(std::string::npos, note.find("99.6% dense")) << p;
    EXPECT_NE(std::string::npos, note.find(str(DataTest::orientationLabel(cote(), p, 4, 0)))) << p;
  }
}

// Each phase's curves carry the composition of its x or copper fraction;
// the densities carry none.
TEST(ThermoelectricsP44, TestedCompositions) {
  EXPECT_EQ(compositionOf({{PB, 1}, {TE, 1}}), str(set(cote(), SEEBECK, 0, 0).getComposition()));
  for (int q = 1; q < 6; ++q) {
    const double x = xOf(cote(), RES, q);
    for (int p : {SEEBECK, RES, COND})
      EXPECT_EQ(compositionOf({{PB, 1 - x}, {TE, 1}, {CO, x}}), str(set(cote(), p, q, 0).getComposition())) << q;
  }
  for (int q = 0; q < 4; ++q) {
    const double x = xOf(pbsSeries(), SEEBECK, q);
    for (int p : {SEEBECK, K, RES, COND})
      EXPECT_EQ(compositionOf({{PB, 0.99 * (1 - x)}, {TE, 0.99 * (1 - x)}, {S, 0.99 * x}, {CU, 0.01}}),
                str(set(pbsSeries(), p, q).getComposition()))
          << q;
    EXPECT_EQ("", str(set(pbsSeries(), RHO, q).getComposition()));
  }
  for (int q = 0; q < 6; ++q) {
    const double c = std::atof(str(DataTest::phaseLabel(cuSeries(), SEEBECK, q)).c_str()) / 100;
    EXPECT_EQ(str(DataTest::phaseLabel(cuSeries(), RHO, q)), str(DataTest::phaseLabel(cuSeries(), K, q)));
    for (int p : {SEEBECK, K, RES, COND})
      EXPECT_EQ(compositionOf({{PB, 0.9 * (1 - c)}, {TE, 0.9 * (1 - c)}, {S, 0.1 * (1 - c)}, {CU, c}}),
                str(set(cuSeries(), p, q, 0).getComposition()))
          << q;
    EXPECT_EQ("", str(set(cuSeries(), RHO, q).getComposition()));
  }
  for (int q = 0; q < 4; ++q) {
    const double x = xOf(sb2te3(), SEEBECK, q);
    for (int p : {SEEBECK, K, RES, COND})
      EXPECT_EQ(compositionOf({{PB, 1 - x}, {TE, (1 - x) + 3 * x}, {SB, 2 * x}}),
                str(set(sb2te3(), p, q, 0).getComposition()))
          << q;
  }
}

// The densities are room-temperature single values under the study's plain
// base note, without the carrier type of the curves' notes.
TEST(ThermoelectricsP44, DensitiesAreSingleValues) {
  const double pbs[] = {7.91, 7.77, 7.69, 7.61}, cu[] = {7.86, 7.88, 7.88, 7.87, 7.99, 7.91};
  const std::string base = str(ReferencesThermoelectrics::PBTE_PBS_CU_2021_BASE_NOTE);
  for (int i = 0; i < 10; ++i) {
    const BlockOfData& d = i < 4 ? set(pbsSeries(), RHO, i) : set(cuSeries(), RHO, i - 4);
    EXPECT_TRUE(d.isSinglePointData()) << i;
    EXPECT_EQ(293.15, d.getTemperature(0));
    EXPECT_EQ(293.15, d.getTemperature(1));
    EXPECT_NEAR(i < 4 ? pbs[i] : cu[i - 4], valueAt(d, RHO, 293.15), 1e-9) << i;
    // The plain base note, and the single value's remark after it.
    EXPECT_EQ(0u, str(d.getNote()).find(base + ", ")) << i;
    EXPECT_EQ(std::string::npos, str(d.getNote()).find("type")) << i;
    EXPECT_EQ(str(ReferencesThermoelectrics::PBTE_PBS_CU_2021), str(d.getReference()));
  }
}

// Every source gave conductivities; every sample is n-type; the carriers
// stated with a mobility give the room-temperature resistivities but the
// x = 0.05 CoTe sample's, whose text is its source's own.
TEST(ThermoelectricsP44, PairsSignsAndCarriers) {
  const int pairs[] = {6, 4, 6, 4}, signs[] = {6, 4, 6, 4}, material[] = {1, 3, 4, 6};
  for (int i = 0; i < 4; ++i) {
    const Material& m = record(material[i]);
    EXPECT_EQ(pairs[i], expectResistivityPairs(m, [](int, const BlockOfData&) { return false; }));
    EXPECT_EQ(signs[i], expectRecordCarrierSigns(m)) << i;
  }
  EXPECT_EQ(5, expectStatedCarrierResistivities(cote(), 0.02, [](int q, int) { return q == 1; }));
  EXPECT_EQ(6, expectStatedCarrierResistivities(cuSeries(), 0.02));
  EXPECT_EQ(1, expectStatedCarrierResistivities(pbsSeries(), 0.02));
  // The Sb2Te3 alloys state their carriers alone, and their pairs start at
  // 80 K, below their other curves.
  for (int q = 0; q < 4; ++q) {
    EXPECT_EQ(std::string::npos, str(DataTest::orientationLabel(sb2te3(), RES, q, 0)).find("mobility"));
    EXPECT_EQ(80, set(sb2te3(), RES, q, 0).getTemperature(0));
    EXPECT_EQ(293, set(sb2te3(), K, q, 0).getTemperature(0));
  }
}

TEST(ThermoelectricsP44, VersionsAndFitTypes) {
  for (int i : {1, 3, 4, 6})
    DataTest::forEachDataSet(record(i), [&](int p, int q, int o, const BlockOfData& d) {
      EXPECT_EQ(964, d.getLastAddEditHistoryVersion()) << i << " " << p << " " << q << " " << o;
      EXPECT_EQ(EquationTypeEnums::POLYNOMINAL, d.getEquationType());
      EXPECT_LE(d.getNumOfEqu(), 3);
    });
}

}  // namespace
