// zDefineThermoelectricsP51 as far as it has landed: a separator tagged with
// its group's elements, then p-type TlBiTe2 and Tl9BiTe6 of the thallium
// compound study at phase level under their sample's density.  What could
// slip: the separator's tag, the identities and molecular weights, the
// labels each property's phase 0 bears, the notes' densities and the
// extrapolation only where the source made one, the resistivities stored as
// their logarithm and their reciprocal, the signs and the versions.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "data/ThermoelectricsTestSupport.h"
#include "model/Material.h"

namespace {

using namespace ThermoelectricsTest;

constexpr int RECORDS = 3;

const Thermoelectrics& p51() { return classRun(51, RECORDS); }
const Material& record(int i) { return p51().record(i); }

const int TL = 80, BI = 82, TE = 51;

TEST(ThermoelectricsP51, ASeparatorTaggedTeTlAndTwoBismuthTellurides) {
  EXPECT_EQ(p51().start() + RECORDS, p51().end());
  const Material& separator = record(0);
  EXPECT_EQ(-1, separator.getUniqueID());
  EXPECT_EQ(str(Material::BREAK_STRING), str(separator.getFullName()));
  EXPECT_EQ("Te Tl", str(separator.getElementFamily()));
  EXPECT_EQ(0, DataTest::countDataSets(separator));
  EXPECT_EQ("", str(separator.getComposition()));

  const long ids[] = {15655, 15656};
  const double bismuth[] = {1, 1}, thallium[] = {1, 9}, tellurium[] = {2, 6};
  for (int i = 0; i < 2; ++i) {
    const Material& m = record(1 + i);
    EXPECT_EQ(ids[i], m.getUniqueID());
    EXPECT_EQ("thermoelectric", str(m.getOtherNames()));
    EXPECT_EQ("Tl Bi Te", str(m.getElementFamily()));
    EXPECT_EQ(4, DataTest::countDataSets(m)) << i;
    const std::string compo = compositionOf({{TL, thallium[i]}, {BI, bismuth[i]}, {TE, tellurium[i]}});
    const double mw =
        thallium[i] * atomicWeights()[TL] + bismuth[i] * atomicWeights()[BI] + tellurium[i] * atomicWeights()[TE];
    EXPECT_NEAR(mw, m.getMolecularWeight(), 0.01) << i;
    EXPECT_NE(std::string::npos, str(m.getComposition()).find("MW = ")) << i;
    EXPECT_EQ(0u, str(m.getComposition()).find(compo.substr(0, compo.find(" (wt %)")))) << i;
  }
}

// Every set lies at phase 0 labelled with the sample's density, which the
// note repeats; only TlBiTe2's resistivity was extrapolated to 20 C.
TEST(ThermoelectricsP51, DensityLabelsAndNotes) {
  const char* const dense[] = {"96% dense", "98% dense"};
  for (int i = 0; i < 2; ++i) {
    const Material& m = record(1 + i);
    DataTest::forEachDataSet(m, [&](int p, int q, int o, const BlockOfData& d) {
      EXPECT_EQ(0, q);
      EXPECT_EQ(-1, o);
      EXPECT_EQ(dense[i], str(DataTest::phaseLabel(m, p, 0))) << p;
      const std::string note = str(d.getNote());
      EXPECT_NE(std::string::npos, note.find(std::string(", ") + dense[i])) << p;
      EXPECT_EQ(i == 0 && (p == RES || p == COND), note.find("extrapolated") != std::string::npos) << i << " " << p;
      EXPECT_EQ(str(set(record(1), SEEBECK, 0).getReference()), str(d.getReference()));
      EXPECT_EQ(968, d.getLastAddEditHistoryVersion());
      EXPECT_EQ(0, d.getRefTemperatureK());
    });
  }
  EXPECT_EQ(760.16, set(record(1), SEEBECK, 0).getTemperature(1));
  EXPECT_EQ(638.16, set(record(1), K, 0).getTemperature(1));
  EXPECT_EQ(636, set(record(1), RES, 0).getTemperature(1));
}

// The source gave resistivities: each is stored as its logarithm and read
// back as exp(polynomial), its conductivity twin as the reciprocal.
TEST(ThermoelectricsP51, ResistivitiesAsTheirLogarithm) {
  for (int i = 1; i < RECORDS; ++i) {
    const Material& m = record(i);
    EXPECT_EQ(1, expectResistivityPairs(m, [](int, const BlockOfData&) { return true; })) << i;
    const BlockOfData& rho = set(m, RES, 0);
    EXPECT_EQ(EquationTypeEnums::POLYNOMINAL_FIT_OF_LN_Y, rho.getEquationType());
    EXPECT_EQ(EquationTypeEnums::POLYNOMINAL_FIT_OF_LN_Y, set(m, COND, 0).getEquationType());
    EXPECT_EQ(EquationTypeEnums::POLYNOMINAL, set(m, SEEBECK, 0).getEquationType());
    EXPECT_EQ(EquationTypeEnums::POLYNOMINAL, set(m, K, 0).getEquationType());
    for (double T : {300.0, 500.0}) {
      const double value = valueAt(rho, RES, T);
      EXPECT_GT(value, 1e-6) << i << " " << T;
      EXPECT_LT(value, 1e-3) << i << " " << T;
      EXPECT_NEAR(1 / value, valueAt(set(m, COND, 0), COND, T), 1e-6 / value) << i << " " << T;
    }
    EXPECT_EQ(1, expectRecordCarrierSigns(m)) << i;
  }
}

}  // namespace
