// zDefineThermoelectricsP09: p-type bismuth antimony tellurides codoped
// with Ga and Ag, with Sn, with PbTe, and Bi0.5Sb1.5Te3 gathered from five
// studies.  What could slip: the four records without a separator, the
// phase-level undoped samples beside orientation-level doped ones, a source
// that takes another phase index under another property, which pair note
// each source's resistivities get, the averages of two directions, the
// relations of the expansion, density and conductivity, and the single
// bending strengths beside a curve.
#include <gtest/gtest.h>

#include <string>

#include "data/ThermoelectricsTestSupport.h"
#include "model/Material.h"

namespace {

using namespace ThermoelectricsTest;

const Thermoelectrics& p09() {
  static const Thermoelectrics run(9, 9, 25, 4);
  return run;
}

const Material& codoped() { return p09().record(0); }
const Material& tin() { return p09().record(1); }
const Material& lead() { return p09().record(2); }
const Material& reference() { return p09().record(3); }

constexpr int DLL = DefinePropNames::DL_L;
constexpr int MTE = DefinePropNames::MTE;
constexpr int CTE = DefinePropNames::CTE;
constexpr int RHO = DefinePropNames::DENSITY;
constexpr int TD = DefinePropNames::THERMAL_DIFFUSIVITY;
constexpr int UTS = DefinePropNames::ULTIMATE_TENSILE_STRENGTH;
constexpr int CS = DefinePropNames::COMPRESSIVE_STRENGTH;

TEST(ThermoelectricsP09, FourRecordsWithoutASeparator) {
  const long ids[] = {15456, 15537, 15572, 3283};
  const int sets[] = {40, 4, 16, 41};
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(ids[i], p09().record(i).getUniqueID()) << i;
    EXPECT_EQ(sets[i], DataTest::countDataSets(p09().record(i))) << i;
    EXPECT_EQ("Bi Sb Te", str(p09().record(i).getElementFamily())) << i;
  }
  EXPECT_EQ(p09().start() + 4, p09().end());
}

// The undoped samples of the Ga/Ag series sit on their phase, the doped ones
// on the orientations of phase 1; the undoped zone-melted ingot on
// orientation 0 of phase 0.  Only the doped samples carry a composition.
TEST(ThermoelectricsP09, UndopedAndDopedSamplesSitApart) {
  for (int p : {SEEBECK, K, RES, COND}) {
    EXPECT_NE(nullptr, DataTest::dataSet(codoped(), p, 0)) << p;
    EXPECT_EQ(nullptr, DataTest::dataSet(codoped(), p, 1)) << p;
    EXPECT_NE(nullptr, DataTest::dataSet(codoped(), p, 1, 8)) << p;
    EXPECT_EQ(nullptr, DataTest::dataSet(lead(), p, 0)) << p;
    EXPECT_NE(nullptr, DataTest::dataSet(lead(), p, 0, 0)) << p;
  }
  EXPECT_EQ("", str(set(codoped(), K, 0).getComposition()));
  EXPECT_EQ("", str(set(lead(), K, 0, 0).getComposition()));
  EXPECT_NE("", str(set(codoped(), K, 1, 5).getComposition()));
  EXPECT_NE("", str(set(lead(), COND, 1, 2).getComposition()));
  EXPECT_EQ("undoped, carrier concentration = EE(3.86^19)EE/cm^3, mobility = 156 cm^2/(V-s)",
            str(DataTest::phaseLabel(codoped(), SEEBECK, 0)));
  EXPECT_EQ("0.025 Ga + 0.0015 Ag, carrier concentration = EE(3.71^19)EE/cm^3, mobility = 166 cm^2/(V-s)",
            str(DataTest::orientationLabel(codoped(), K, 1, 5)));
  // the full name says Sb1.55; the composition is made of the nominal Sb 1.58
  EXPECT_NE(std::string::npos, str(codoped().getComposition()).find("8.4 Bi, 31.6 Sb, 60 Te (at %)"));
  // the Sn-doped alloy has no phase-level set; its conductivity runs on to 573.16 K
  for (int p : {SEEBECK, K, RES, COND}) EXPECT_EQ(nullptr, DataTest::dataSet(tin(), p, 0)) << p;
  EXPECT_EQ(573.16, set(tin(), K, 0, 0).getTemperature(1));
  EXPECT_EQ(540.16, set(tin(), COND, 0, 0).getTemperature(1));
}

// The Bi0.5Sb1.5Te3 record files its sources under different phase indices
// property by property.
TEST(ThermoelectricsP09, SourcesTakeTheirPhasesPropertyByProperty) {
  const char* const k[] = {"interlaboratory comparison (2013)", "Sn doping study (2016)",
                           "zone-melted ingot study (2014)"};
  for (int q = 0; q < 3; ++q) EXPECT_EQ(k[q], str(DataTest::phaseLabel(reference(), K, q))) << q;
  for (int p : {RES, COND, SEEBECK}) {
    EXPECT_EQ(k[0], str(DataTest::phaseLabel(reference(), p, 0))) << p;
    EXPECT_EQ("sliding boat study (2013), carrier concentration = EE(8.9^19)EE/cm^3",
              str(DataTest::phaseLabel(reference(), p, 1)))
        << p;
    EXPECT_EQ(k[1], str(DataTest::phaseLabel(reference(), p, 2))) << p;
    EXPECT_EQ(k[2], str(DataTest::phaseLabel(reference(), p, 3))) << p;
  }
  EXPECT_EQ("948 962", str(set(reference(), RES, 0).getAddEditHistoryVersionStr()));
  EXPECT_EQ(962, set(reference(), COND, 0).getLastAddEditHistoryVersion());
}

// A resistivity and its conductivity twin hold one text; the note names the
// reciprocal on the set the source did not give: the conductivity for the
// interlaboratory and sliding-boat sets, the resistivity for the rest.
TEST(ThermoelectricsP09, PairsNameTheReciprocalOnTheDerivedSet) {
  int pairs = 0;
  for (int i = 0; i < 4; ++i) {
    const bool reference = p09().record(i).getUniqueID() == 3283;
    pairs += expectResistivityPairs(p09().record(i), [&](int q, const BlockOfData&) { return reference && q < 2; });
  }
  EXPECT_EQ(21, pairs);
}

// Expansion along both axes: the mean CTE and the CTE follow from dL/L, and
// the density is the room-temperature density over (1 + dL/L)^3 of the
// polycrystal; the interlaboratory conductivity is 4.184 cp D rho with that
// room-temperature density.
TEST(ThermoelectricsP09, ExpansionDensityAndConductivityFollowTheirRelations) {
  const BlockOfData& e = set(reference(), DLL, 0, 0);
  const double rho293 = valueAt(set(reference(), RHO, 0), RHO, 293);
  for (double T : {213.0, 250.0, 333.16}) {
    const double dll = valueAt(e, DLL, T);
    EXPECT_NEAR(rho293 / std::pow(1 + dll, 3), valueAt(set(reference(), RHO, 0), RHO, T), 1e-5) << T;
    EXPECT_NEAR(dll / (T - 293), valueAt(set(reference(), MTE, 0, 0), MTE, T), 1e-10) << T;
  }
  for (int o = 0; o < 3; ++o) EXPECT_EQ(293, set(reference(), MTE, 0, o).getRefTemperatureK()) << o;
  EXPECT_EQ(0, set(reference(), CTE, 0, 2).getRefTemperatureK());
  // the polycrystal between the a- and c-axes, (2 a + c) / 3
  const double a = valueAt(set(reference(), CTE, 0, 1), CTE, 293), c = valueAt(set(reference(), CTE, 0, 2), CTE, 293);
  EXPECT_NEAR((2 * a + c) / 3, valueAt(set(reference(), CTE, 0, 0), CTE, 293), 1e-9);
  for (double T : {283.0, 350.0, 420.0, 503.16}) {
    const double k = 4.184 * valueAt(set(reference(), CP, 0), CP, T) * valueAt(set(reference(), TD, 0), TD, T) * rho293;
    EXPECT_NEAR(k, valueAt(set(reference(), K, 0), K, T), 0.002 * k) << T;
  }
}

// The zone-melted ingots' averages are the means of the two directions;
// in bending only the growth direction has a curve.
TEST(ThermoelectricsP09, AveragesAreMeansOfTheTwoDirections) {
  const struct {
    int property, phase;
    double tolerance;
  } rows[] = {{K, 2, 1e-6}, {RES, 3, 1e-6}, {SEEBECK, 3, 0.005}, {CS, 0, 0.01}};
  for (const auto& row : rows)
    for (double T : {293.0, 346.0, 373.0, 403.16}) {
      const double par = valueAt(set(reference(), row.property, row.phase, 0), row.property, T);
      const double perp = valueAt(set(reference(), row.property, row.phase, 1), row.property, T);
      const double avg = valueAt(set(reference(), row.property, row.phase, 2), row.property, T);
      EXPECT_NEAR((par + perp) / 2, avg, row.tolerance * std::fabs(avg)) << row.property << " at " << T;
    }
  EXPECT_FALSE(set(reference(), UTS, 0, 0).isSinglePointData());
  EXPECT_NEAR(9.7, valueAt(set(reference(), UTS, 0, 1), UTS, 293.15), 1e-6);
  EXPECT_NEAR(31.6, valueAt(set(reference(), UTS, 0, 2), UTS, 293.15), 1e-6);
  EXPECT_EQ("0.5 mm/min in 4-pt bending", str(DataTest::phaseLabel(reference(), UTS, 0)));
}

// Every sample is p-type; where the labels state the carriers the
// resistivity is 1 / (n e mu) at room temperature, but for the quoted
// undoped Ga/Ag sample's, 4.3 % below it (the source's own).
TEST(ThermoelectricsP09, SignsAndResistivitiesFollowTheCarriers) {
  int signs = 0;
  for (int i = 0; i < 4; ++i) signs += expectRecordCarrierSigns(p09().record(i));
  EXPECT_EQ(21, signs);
  EXPECT_EQ(9, expectStatedCarrierResistivities(codoped(), 0.01, [](int q, int) { return q == 0; }));
  EXPECT_EQ(1, expectStatedCarrierResistivities(codoped(), 0.05, [](int q, int) { return q == 1; }));
  EXPECT_EQ(4, expectStatedCarrierResistivities(lead(), 0.01));
}

}  // namespace
