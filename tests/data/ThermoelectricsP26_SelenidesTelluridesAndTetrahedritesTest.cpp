// zDefineThermoelectricsP26: Ge-doped Cu3SbSe4 with and without Ag, CuTe
// and Cu2Te, Te-substituted tetrahedrites with Ni or Zn and In-doped
// Cu2ZnGeSe4, among four separators.  What could slip: the records' order,
// IDs and molecular weights, the heat-capacity twins, the tested samples
// and stated carriers, the properties each record holds, the fits and
// extrapolations by property, and the version codes.
#include <gtest/gtest.h>

#include <string>

#include "data/ThermoelectricsTestSupport.h"
#include "model/Material.h"
#include "notes/ConstantsForEstimatedFrom.h"
#include "notes/PhaseOrientationNames.h"

namespace {

using namespace ThermoelectricsTest;

const Thermoelectrics& p26() { return classRun(26, 13); }

const Material& record(int i) { return p26().record(i); }

constexpr int Cu = 28, Ag = 46, Sb = 50, Ge = 31, Se = 33;

TEST(ThermoelectricsP26, NineMaterialsAndFourSeparators) {
  const long ids[] = {15493, 15494, -1, 15875, 15658, -1, 15541, -1, 15538, 15539, 15540, -1, 15544};
  const int sets[] = {18, 12, 0, 3, 9, 0, 12, 0, 4, 4, 4, 0, 20};
  const char* const families[] = {
      "Cu Sb Ge Se", "Cu Sb Ge Se",   "Cu Te",         "Cu Te",         "Cu Te", "Cu",         "Cu Ni Sb Te S",
      "Cu",          "Cu Zn Sb Te S", "Cu Zn Sb Te S", "Cu Zn Sb Te S", "",      "Cu Zn Ge Se"};
  for (int i = 0; i < 13; ++i) {
    EXPECT_EQ(ids[i], record(i).getUniqueID()) << i;
    EXPECT_EQ(sets[i], DataTest::countDataSets(record(i))) << i;
    EXPECT_EQ(families[i], str(record(i).getElementFamily())) << i;
    EXPECT_EQ(i == 0 || i == 3 || i == 4, record(i).getMolecularWeight() > 0) << i;
  }
  EXPECT_EQ(p26().start() + 13, p26().end());
  EXPECT_EQ(1430, record(4).getTmp());
  EXPECT_EQ("Debye T = $$204K$$, hexagonal", str(record(4).getMaterialNote()));
  EXPECT_EQ(0, countSetsOf(record(1), SEEBECK) + countSetsOf(record(1), K) + countSetsOf(record(0), K));
}

// Every study gave resistivities; the copper tellurides' heat capacities
// have their specific-heat twins.
TEST(ThermoelectricsP26, PairsAndHeatCapacityTwins) {
  const int pairs[] = {6, 6, 0, 0, 1, 0, 3, 0, 1, 1, 1, 0, 5};
  for (int i = 0; i < 13; ++i)
    EXPECT_EQ(pairs[i], expectResistivityPairs(record(i), [](int, const BlockOfData&) { return true; })) << i;
  for (int i : {3, 4}) {
    const BlockOfData &hc = set(record(i), CPM, 0), &sh = set(record(i), CP, 0);
    ASSERT_EQ(hc.getNumOfEqu(), sh.getNumOfEqu());
    for (int k = 0; k < hc.getNumOfEqu(); ++k)
      EXPECT_EQ(str(hc.getEquation(k)) + str(record(i).getMolecularWeightStr()), str(sh.getEquation(k))) << i;
  }
  EXPECT_EQ(6, set(record(4), CPM, 0).getNumOfEqu());
  EXPECT_EQ(str(PhaseOrientationNames::SOLID_PHASE), str(DataTest::phaseLabel(record(4), CPM, 0)));
  EXPECT_EQ("99.3% dense", str(DataTest::phaseLabel(record(4), RES, 0)));
}

// Cu2Te's diffusivity is k / (4.184 cp density) of its thermal conductivity,
// its specific heat and 7.2 g/cm^3, smoothed across the heat capacity's
// transitions.
TEST(ThermoelectricsP26, TellurideDiffusivity) {
  const Material& m = record(4);
  const BlockOfData &td = set(m, DefinePropNames::THERMAL_DIFFUSIVITY, 0), &k = set(m, K, 0), &cp = set(m, CP, 0);
  for (double T : {300.0, 380.0, 470.0, 570.0}) {
    const double expected = valueAt(k, K, T) / (4.184 * valueAt(cp, CP, T) * 7.2);
    EXPECT_NEAR(expected, valueAt(td, DefinePropNames::THERMAL_DIFFUSIVITY, T), 0.08 * expected) << T;
  }
  EXPECT_EQ(str(ConstantsForEstimatedFrom::SEE_REFERENCES_FOR_TC_SH_DENSITY), str(td.getReference()));
}

// Tested samples by the Ge series' labels, Cu 3 or Cu 2.91 and Ag 0.09, Sb
// 1 - x, Ge x, Se 4, on every set; the stated carriers give the degenerate
// Ge-doped samples' resistivities (the undoped sample's own curve aside);
// every tetrahedrite and Cu2ZnGeSe4 set carries its sample, the tellurides'
// none.
TEST(ThermoelectricsP26, TestedSamplesAndStatedCarriers) {
  for (int i : {0, 1})
    DataTest::forEachDataSet(record(i), [&](int p, int q, int o, const BlockOfData& d) {
      const std::string label = str(DataTest::orientationLabel(record(i), p, q, o));
      const double x = q == 0 ? 0 : amountIn(label, "x = ");
      const std::string sample = i == 0
                                     ? (x > 0 ? compositionOf({{Cu, 3}, {Sb, 1 - x}, {Ge, x}, {Se, 4}})
                                              : compositionOf({{Cu, 3}, {Sb, 1}, {Se, 4}}))
                                     : (x > 0 ? compositionOf({{Cu, 2.91}, {Ag, 0.09}, {Sb, 1 - x}, {Ge, x}, {Se, 4}})
                                              : compositionOf({{Cu, 2.91}, {Ag, 0.09}, {Sb, 1}, {Se, 4}}));
      EXPECT_EQ(sample, str(d.getComposition())) << i << " " << label;
    });
  EXPECT_EQ(3, expectStatedCarrierResistivities(record(0), 0.01, [](int q, int) { return q == 0; }));
  for (int i : {6, 8, 9, 10, 12})
    DataTest::forEachDataSet(record(i), [&](int p, int q, int o, const BlockOfData& d) {
      EXPECT_NE("", str(d.getComposition())) << i << " " << p << " " << q << " " << o;
    });
  for (int i : {3, 4})
    DataTest::forEachDataSet(record(i),
                             [&](int, int, int, const BlockOfData& d) { EXPECT_EQ("", str(d.getComposition())); });
}

// Fits and extrapolations by property: the tetrahedrites' and Cu2Te's pairs
// fit ln y, the others' polynomials; the tetrahedrites' Seebeck and pair
// notes end with the 30 C extrapolation and their thermal conductivities'
// with the 50 C one, Cu2ZnGeSe4's with 50 C and 100 C before the second
// phases; only Cu2Te's Seebeck coefficient extrapolates.
TEST(ThermoelectricsP26, FitsAndExtrapolations) {
  const std::string e30 = str(ConstantsForEstimatedFrom::EXTRAP_30C_TO_20C),
                    e50 = str(ConstantsForEstimatedFrom::EXTRAP_50C_TO_20C),
                    e60 = str(ConstantsForEstimatedFrom::EXTRAP_60C_TO_20C),
                    e100 = str(ConstantsForEstimatedFrom::EXTRAP_100C_TO_20C);
  for (int i = 0; i < 13; ++i)
    DataTest::forEachDataSet(record(i), [&](int p, int, int, const BlockOfData& d) {
      const std::string note = str(d.getNote());
      if (p == RES || p == COND) {
        const bool lny = i == 4 || (i >= 6 && i <= 10);
        EXPECT_EQ(lny ? EquationTypeEnums::POLYNOMINAL_FIT_OF_LN_Y : EquationTypeEnums::POLYNOMINAL,
                  d.getEquationType())
            << i;
      }
      if (i >= 6 && i <= 10 && (p == SEEBECK || p == RES)) {
        EXPECT_EQ(note.size() - e30.size(), note.rfind(e30)) << i;
      }
      if (i >= 6 && i <= 10 && p == K) {
        EXPECT_EQ(note.size() - e50.size(), note.rfind(e50)) << i;
      }
      if (i == 12) {
        EXPECT_NE(std::string::npos, note.find(p == K ? e100 : e50)) << p;
      }
      if (i == 4) {
        EXPECT_EQ(p == SEEBECK, note.find(e60) != std::string::npos) << p;
      }
    });
  EXPECT_EQ(2, set(record(6), K, 0, 0).getNumOfEqu());
  EXPECT_EQ(688.16, set(record(6), SEEBECK, 0, 0).getTemperature(1));
  EXPECT_EQ(693.16, set(record(6), SEEBECK, 1, 0).getTemperature(1));
  EXPECT_EQ(str(PhaseOrientationNames::SPARK_PLASMA_SINTERED()), str(DataTest::phaseLabel(record(9), K, 0)));
  EXPECT_EQ(0u, str(DataTest::orientationLabel(record(12), SEEBECK, 1, 3)).find("0.1 In, carrier concentration = "));
}

// Every Seebeck coefficient is p-type; versions by study.
TEST(ThermoelectricsP26, SignsAndVersions) {
  int signs = 0;
  for (int i = 0; i < 13; ++i) signs += expectRecordCarrierSigns(record(i));
  EXPECT_EQ(18, signs);
  for (int i = 0; i < 13; ++i)
    DataTest::forEachDataSet(record(i), [&](int p, int, int, const BlockOfData& d) {
      int version = i <= 1 || i == 4 ? 968 : 964;
      if (p == CPM || p == CP || p == DefinePropNames::THERMAL_DIFFUSIVITY) version = 970;
      if (i == 3 && p == DefinePropNames::DENSITY) version = 988;
      EXPECT_EQ(version, d.getLastAddEditHistoryVersion()) << i << " " << p;
      EXPECT_EQ(0, d.getRefTemperatureK());
    });
}

}  // namespace
