// zDefineThermoelectricsP10: Bi0.5Sb1.5Te3 with extra Te or Sn, the
// (Bi2Te3)x-(Sb2Te3)1-x series and Bi2Se3.  What could slip: the separator
// before Bi2Se3, the Sn-doped phase's index that differs by property, the
// samples this class shares with the tenth's Bi0.5Sb1.5Te3, which set of
// each pair its source gave, the n-type and mixed samples, the diffusivity
// made of a constant density, and the specific heat made of the heat
// capacity with the record's molecular weight.
#include <gtest/gtest.h>

#include <string>

#include "data/ThermoelectricsTestSupport.h"
#include "model/Material.h"

namespace {

using namespace ThermoelectricsTest;

// The tenth and eleventh classes: this class's records follow the tenth's four.
const Thermoelectrics& run() {
  static const Thermoelectrics r(9, 10, 25, 8);
  return r;
}

const Material& bst() { return run().record(4); }
const Material& series() { return run().record(5); }
const Material& selenide() { return run().record(7); }

constexpr int TD = DefinePropNames::THERMAL_DIFFUSIVITY;
constexpr int DLL = DefinePropNames::DL_L;
constexpr int RHO = DefinePropNames::DENSITY;

TEST(ThermoelectricsP10, RecordsAndTheirSets) {
  const long ids[] = {15625, 15486, -1, 2489};
  const int sets[] = {29, 29, 0, 18};
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(ids[i], run().record(4 + i).getUniqueID()) << i;
    EXPECT_EQ(sets[i], DataTest::countDataSets(run().record(4 + i))) << i;
  }
  EXPECT_EQ(run().start() + 8, run().end());
  EXPECT_EQ("", str(run().record(6).getElementFamily()));
  // the series has no record composition; each of its sets carries its sample's
  EXPECT_EQ("", str(series().getComposition()));
  DataTest::forEachDataSet(series(), [](int p, int q, int o, const BlockOfData& d) {
    EXPECT_NE("", str(d.getComposition())) << p << " " << q << " " << o;
  });
}

// "Sn doped" is phase 2 of the transport properties but phase 1 of the
// thermal ones, which have no phase 0; the specific heat and diffusivity
// belong to the 0.2 at% sample alone.
TEST(ThermoelectricsP10, SnDopedPhaseDiffersByProperty) {
  for (int p : {RES, COND, SEEBECK}) EXPECT_EQ("Sn doped", str(DataTest::phaseLabel(bst(), p, 2))) << p;
  for (int p : {K, CP, TD}) {
    EXPECT_EQ("Sn doped", str(DataTest::phaseLabel(bst(), p, 1))) << p;
    EXPECT_EQ(nullptr, DataTest::phase(bst(), p, 0)) << p;
  }
  EXPECT_EQ("0.2 at% Sn", str(DataTest::orientationLabel(bst(), CP, 1, 0)));
  EXPECT_EQ(nullptr, DataTest::dataSet(bst(), CP, 1, 1));
  EXPECT_EQ("0.2 at% Sn", str(DataTest::orientationLabel(bst(), K, 1, 1)));
}

// The undoped sliding-boat and Sn-study samples are the ones the tenth
// class's Bi0.5Sb1.5Te3 holds: one text each.
TEST(ThermoelectricsP10, SharedSamplesHaveOneText) {
  const Material& p09 = run().record(3);
  EXPECT_EQ(str(set(p09, RES, 1).getEquation(0)), str(set(bst(), RES, 0, 0).getEquation(0)));
  EXPECT_EQ(str(set(p09, SEEBECK, 1).getEquation(0)), str(set(bst(), SEEBECK, 0, 0).getEquation(0)));
  EXPECT_EQ(str(set(p09, COND, 2).getEquation(0)), str(set(bst(), COND, 0, 1).getEquation(0)));
  EXPECT_EQ(str(set(p09, SEEBECK, 2).getEquation(0)), str(set(bst(), SEEBECK, 0, 1).getEquation(0)));
  EXPECT_EQ(str(DataTest::phaseLabel(p09, RES, 1)), str(DataTest::orientationLabel(bst(), RES, 0, 0)));
}

// The sliding-boat and powder studies gave resistivities, the others
// conductivities: the reciprocal is named on the other set of each pair,
// whose text is the same.
TEST(ThermoelectricsP10, PairsNameTheReciprocalOnTheDerivedSet) {
  const auto gaveResistivity = [](int, const BlockOfData& r) {
    const std::string ref = str(r.getReference());
    return ref.find("sliding boat") != std::string::npos ||
           ref.find("hydrothermally and solvothermally") != std::string::npos;
  };
  int pairs = 0;
  for (const Material* m : {&bst(), &series(), &selenide()}) pairs += expectResistivityPairs(*m, gaveResistivity);
  EXPECT_EQ(18, pairs);
}

// The diffusivity is k / (4.184 cp rho) with a constant 6.80 g/cm^3; Bi2Se3's
// density is its room-temperature density over (1 + dL/L)^3, and its
// specific heat the heat capacity over the molecular weight.
TEST(ThermoelectricsP10, DiffusivityDensityAndSpecificHeatFollowTheirRelations) {
  for (double T : {293.0, 400.0, 540.16}) {
    const double k = valueAt(set(bst(), K, 1, 1), K, T), cp = valueAt(set(bst(), CP, 1, 0), CP, T);
    EXPECT_NEAR(k / (4.184 * cp * 6.80), valueAt(set(bst(), TD, 1, 0), TD, T),
                0.002 * valueAt(set(bst(), TD, 1, 0), TD, T))
        << T;
  }
  const double rho293 = valueAt(set(selenide(), RHO, 0), RHO, 293);
  for (double T : {400.0, 650.0, 930.0})
    EXPECT_NEAR(rho293 / std::pow(1 + valueAt(set(selenide(), DLL, 0, 0), DLL, T), 3),
                valueAt(set(selenide(), RHO, 0), RHO, T), 1e-5)
        << T;
  const std::string hc = str(set(selenide(), CPM, 0).getEquation(0));
  EXPECT_EQ(hc + str(selenide().getMolecularWeightStr()), str(set(selenide(), CP, 0).getEquation(0)));
  EXPECT_NEAR(45 / selenide().getMolecularWeight(), valueAt(set(selenide(), CP, 1), CP, 1000), 1e-5);
}

// p-type but for the n-type x = 0.5 powder (and the mixed x = 0.35 sample,
// whose note names both types); the powders' resistivities are 1 / (n e mu)
// of their carriers at 300 K.  The mechanically alloyed samples' labels
// state mobilities too low for their resistivities (the source's own), so
// they are left out.
TEST(ThermoelectricsP10, SignsAndResistivitiesFollowTheCarriers) {
  EXPECT_EQ(8, expectRecordCarrierSigns(bst()));
  EXPECT_EQ(7, expectRecordCarrierSigns(series()));
  EXPECT_LT(valueAt(set(series(), SEEBECK, 1, 2), SEEBECK, 293), 0);
  EXPECT_EQ(3, expectStatedCarrierResistivities(series(), 0.01, [](int q, int) { return q == 0; }));
  EXPECT_NE(std::string::npos, str(set(series(), K, 0, 4).getNote()).find(", 97.7% dense, n-type and p-type"));
}

}  // namespace
