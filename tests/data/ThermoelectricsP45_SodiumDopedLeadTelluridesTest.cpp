// zDefineThermoelectricsP45: p-type lead telluride with Na alloyed with
// PbSe, and its composites with CoSe2 at two Na contents, each group after
// a separator.  What could slip: the separators and identities, the phase
// and orientation levels, the tested compositions (the PbSe alloys' lead
// by their formula), the undoped composite's own sets and density, which
// sources gave resistivities, the signs and the versions.
#include <gtest/gtest.h>

#include <string>

#include "data/ThermoelectricsTestSupport.h"
#include "model/Material.h"

namespace {

using namespace ThermoelectricsTest;

const Thermoelectrics& p45() { return classRun(45, 5); }
const Material& record(int i) { return p45().record(i); }

const Material& pbse() { return record(1); }

const int RHO = DefinePropNames::DENSITY, TD = DefinePropNames::THERMAL_DIFFUSIVITY,
          SH = DefinePropNames::SPECIFIC_HEAT;
const int NA = 10, CO = 26, SE = 33, TE = 51, PB = 81;

TEST(ThermoelectricsP45, ThreeMaterialsAfterTwoSeparators) {
  EXPECT_EQ(p45().start() + 5, p45().end());
  const long ids[] = {-1, 15554, -1, 15485, 15483};
  const int sets[] = {0, 44, 0, 18, 12};
  const char* const families[] = {"", "Pb Te Se", "", "Pb Te Co Se", "Pb Te Co Se"};
  for (int i = 0; i < 5; ++i) {
    EXPECT_EQ(ids[i], record(i).getUniqueID());
    EXPECT_EQ(sets[i], DataTest::countDataSets(record(i))) << i;
    EXPECT_EQ(families[i], str(record(i).getElementFamily())) << i;
    EXPECT_EQ(i > 2 ? "thermoelectric" : "", str(record(i).getOtherNames())) << i;
    EXPECT_EQ(ids[i] < 0, str(record(i).getFullName()) == str(Material::BREAK_STRING)) << i;
  }
}

// The PbSe alloys lie at phase level, one phase per x from 0 to 1, their
// lead amount that of their formula; the composites at orientation 0 under
// their carriers, but the phase-level density.
TEST(ThermoelectricsP45, LevelsAndTestedCompositions) {
  for (int q = 0; q < 11; ++q) {
    const double x = amountIn(str(DataTest::phaseLabel(pbse(), K, q)), "x = ");
    EXPECT_NEAR(q / 10.0, x, 1e-12);
    const std::string tested =
        q == 0    ? compositionOf({{PB, 0.98}, {NA, 0.02}, {TE, 1}})
        : q == 10 ? compositionOf({{PB, 1}, {SE, 1}})
                  : compositionOf({{PB, 0.98 * (1 - x) + x}, {NA, 0.02 * (1 - x)}, {TE, 1 - x}, {SE, x}});
    for (int p : {SEEBECK, K, RES, COND}) {
      EXPECT_EQ(tested, str(set(pbse(), p, q).getComposition())) << q << " " << p;
      EXPECT_EQ("15554|" + std::to_string(p) + "|" + std::to_string(q) + "|-1",
                str(set(pbse(), p, q).getDatasetUniqueIdentifierStr()));
    }
  }
  const double na[] = {0.02, 0.05};
  for (int i = 0; i < 2; ++i) {
    const Material& m = record(3 + i);
    for (int q = 0; q < 4 - i; ++q) {
      const double x = amountIn(str(DataTest::phaseLabel(m, K, q)), "x = ");
      const std::string tested =
          x == 0
              ? compositionOf({{PB, 0.98}, {NA, 0.02}, {TE, 1}})
              : compositionOf({{PB, (1 - na[i]) * (1 - x)}, {NA, na[i] * (1 - x)}, {TE, 1 - x}, {CO, x}, {SE, 2 * x}});
      for (int p : {K, RES, COND}) {
        EXPECT_EQ(tested, str(set(m, p, q, 0).getComposition())) << i << " " << q << " " << p;
        EXPECT_NE(std::string::npos, str(DataTest::orientationLabel(m, p, q, 0)).find("mobility"));
      }
    }
  }
  const BlockOfData& rho = set(record(3), RHO, 0);
  EXPECT_TRUE(rho.isSinglePointData());
  EXPECT_NEAR(8.24, valueAt(rho, RHO, 293.15), 1e-9);
  EXPECT_EQ(str(set(record(3), K, 0, 0).getComposition()), str(rho.getComposition()));
  EXPECT_EQ("15485|24|0|-1", str(rho.getDatasetUniqueIdentifierStr()));
}

// The x = 0.15 composite with 2% Na has no Seebeck coefficient; its twin
// with 5% Na has one.  The composites' pairs start at 50 K.
TEST(ThermoelectricsP45, SetsEachSampleHas) {
  EXPECT_EQ(nullptr, DataTest::dataSet(record(3), SEEBECK, 3, 0));
  EXPECT_EQ(str(DataTest::phaseLabel(record(3), K, 3)), str(DataTest::phaseLabel(record(4), SEEBECK, 2)));
  for (int p : {SH, TD}) {
    EXPECT_EQ(930.16, set(record(3), p, 0, 0).getTemperature(1));
    EXPECT_EQ(nullptr, DataTest::dataSet(record(3), p, 1, 0));
  }
  for (int q = 1; q < 4; ++q) EXPECT_EQ(50, set(record(3), RES, q, 0).getTemperature(0));
  for (int q = 0; q < 3; ++q) EXPECT_EQ(50, set(record(4), RES, q, 0).getTemperature(0));
  EXPECT_EQ(293, set(record(3), RES, 0, 0).getTemperature(0));
}

// The PbSe study gave conductivities, the composite studies resistivities;
// every sample is p-type; the composites' carriers give their resistivities
// at room temperature, the quoted x = 0.15 curve within its smoothing.
TEST(ThermoelectricsP45, PairsSignsAndCarriers) {
  const int pairs[] = {11, 4, 3}, signs[] = {11, 3, 3};
  for (int i = 0; i < 3; ++i) {
    const Material& m = record(i == 0 ? 1 : 2 + i);
    const bool gaveResistivity = i > 0;
    EXPECT_EQ(pairs[i], expectResistivityPairs(m, [&](int, const BlockOfData&) { return gaveResistivity; }));
    EXPECT_EQ(signs[i], expectRecordCarrierSigns(m)) << i;
  }
  EXPECT_EQ(4, expectStatedCarrierResistivities(record(3), 0.03));
  EXPECT_EQ(2, expectStatedCarrierResistivities(record(4), 0.03, [](int q, int) { return q == 2; }));
  EXPECT_EQ(1, expectStatedCarrierResistivities(record(4), 0.1, [](int q, int) { return q != 2; }));
}

TEST(ThermoelectricsP45, VersionsAndSegments) {
  for (int i : {1, 3, 4})
    DataTest::forEachDataSet(record(i), [&](int p, int q, int o, const BlockOfData& d) {
      EXPECT_EQ(964, d.getLastAddEditHistoryVersion()) << i << " " << p << " " << q << " " << o;
      EXPECT_EQ(EquationTypeEnums::POLYNOMINAL, d.getEquationType());
      EXPECT_LE(d.getNumOfEqu(), 2);
    });
}

}  // namespace
