// zDefineSemiCondOpticalMatsP14: the tellurides in three groups after
// separators: CdTe's thermal, elastic and optical sets, the Bureau of Mines
// heat pairs, In2Te3, HgTe, the Sb-doped SnTe samples, ZnTe, the Cd-Mn-Te
// crystals with HgCdTe, and the silver chalcopyrite-type compounds; their
// values against well-established ones.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "catalog/DefinePropNames.h"
#include "data/SemiCondOpticalMatsHandbookSupport.h"
#include "data/SemiCondOpticalMatsTestSupport.h"

namespace {

using namespace SemiCondOpticalMatsTest;
using P = DefinePropNames;

const Mats& tellurides() {
  static const Mats run(14, 14, 40, 29);
  return run;
}

const long CDTE = 2474, GATE = 15897, INTE = 15907, IN2TE3 = 2512, HGTE = 2505, SNTE = 2519, ZNTE = 2524, HGCDTE = 2506,
           AGGATE2 = 2559, AGGA5TE8 = 15673, AGINTE2 = 2564;

TEST(SemiCondOpticalMatsP14_Tellurides, AppendsThreeGroupsOfTellurides) {
  expectRecordIdsAndSets(tellurides(), {-1,    2474,  15863, 15882, 15893, 15897, 15907, 2512,  2505, 15923,
                                        15963, 15964, 15741, 16009, 16033, 16037, 2519,  15755, 2524, 16072,
                                        -1,    17473, 17474, 17475, 2506,  -1,    2559,  15673, 2564},
                         {0, 18, 2, 2, 2, 4, 4, 9, 10, 2, 2, 2, 2, 2, 2, 2, 19, 2, 5, 2, 0, 2, 2, 2, 13, 0, 11, 2, 11});
  EXPECT_EQ(1365.15, tellurides().byId(CDTE).getTmp());
  EXPECT_EQ("thermoelectric", str(tellurides().byId(AGGA5TE8).getOtherNames()));
  EXPECT_EQ(str(tellurides().byId(HGTE).getComposition()), str(tellurides().byId(HGCDTE).getComposition()));
}

// The Bureau of Mines pairs: each specific heat the heat capacity over the
// record's molecular weight, the melts beginning at the melting points.
TEST(SemiCondOpticalMatsP14_Tellurides, HeatCapacityPairs) {
  const Mats& run = tellurides();
  for (long uid : {15863L, 15882L, 15893L, 15897L, 15907L, 2505L, 15923L, 15963L, 15964L, 15741L, 16009L, 16033L,
                   16037L, 2519L, 15755L, 2524L, 16072L})
    expectSpecificHeatFromHeatCapacity(run, uid, 0);
  for (long uid : {GATE, INTE, SNTE}) {
    expectSpecificHeatFromHeatCapacity(run, uid, 1);
    EXPECT_EQ(run.byId(uid).getTmp(), run.at(uid, P::HEAT_CAPACITY, 1).getTemperature(0)) << uid;
    EXPECT_EQ(run.byId(uid).getTmp(), run.at(uid, P::HEAT_CAPACITY, 0).getTemperature(1)) << uid;
  }
  EXPECT_EQ("948 970", str(run.at(HGTE, P::SPECIFIC_HEAT, 0).getAddEditHistoryVersionStr()));
  EXPECT_NEAR(11.81, valueAt(run.at(GATE, P::HEAT_CAPACITY, 0), P::HEAT_CAPACITY, 298.15), 0.01);
}

// CdTe: the quoted expansion's values, the density following it, the
// vapour pressures labelled as their notes, the melt's surface tensions.
TEST(SemiCondOpticalMatsP14_Tellurides, CadmiumTelluride) {
  const Mats& run = tellurides();
  const BlockOfData& dll = run.at(CDTE, P::DL_L, 0);
  EXPECT_NEAR(-9.0979e-4, DataTest::polynomialValue(dll.getEquation(0), 65), 1e-8);
  EXPECT_NEAR(-7.6722e-4, DataTest::polynomialValue(dll.getEquation(0), 125), 1e-8);
  EXPECT_NEAR(-7.6722e-4, DataTest::polynomialValue(dll.getEquation(1), 125), 1e-8);
  EXPECT_NEAR(0.0, valueAt(dll, P::DL_L, 293), 1e-12);
  EXPECT_NEAR(2.2808e-4, valueAt(dll, P::DL_L, 333.16), 1e-8);
  const BlockOfData& rho = run.at(CDTE, P::DENSITY, 0);
  for (double T : {65.0, 200.0, 333.16})
    EXPECT_NEAR(valueAt(rho, P::DENSITY, 293) / std::pow(1 + valueAt(dll, P::DL_L, T), 3), valueAt(rho, P::DENSITY, T),
                1e-3)
        << T;
  for (int o = 0; o < 2; ++o) {
    EXPECT_EQ(str(run.at(CDTE, P::VAPOR_PRESSURE, 0, o).getNote()),
              run.orientationLabel(CDTE, P::VAPOR_PRESSURE, 0, o));
  }
  // Cd leaves at twice the rate of Te2 when the crystal sublimes.
  EXPECT_NEAR(2.0,
              valueAt(run.at(CDTE, P::VAPOR_PRESSURE, 0, 1), P::VAPOR_PRESSURE, 900) /
                  valueAt(run.at(CDTE, P::VAPOR_PRESSURE, 0, 0), P::VAPOR_PRESSURE, 900),
              1e-6);
  EXPECT_EQ(nullptr, run.find(CDTE, P::SURFACE_TENSION, 0));
  for (int o = 0; o < 2; ++o)
    EXPECT_EQ("980", str(run.at(CDTE, P::SURFACE_TENSION, 1, o).getAddEditHistoryVersionStr()));
  EXPECT_EQ(40.0, run.at(CDTE, P::HEMI_TOTAL_EMISSIVITY, 0, 0).getTemperature(0));
  EXPECT_EQ(70.0, run.at(CDTE, P::HEMI_TOTAL_EMISSIVITY, 0, 2).getTemperature(0));
  // The Voigt-Reuss-Hill moduli agree with each other.
  const double E = valueAt(run.at(CDTE, P::ELASTIC_MODULUS, 0), P::ELASTIC_MODULUS, 300);
  const double G = valueAt(run.at(CDTE, P::SHEAR_MODULUS, 0), P::SHEAR_MODULUS, 300);
  const double K = valueAt(run.at(CDTE, P::BULK_MODULUS, 0), P::BULK_MODULUS, 300);
  EXPECT_NEAR(9 * K * G / (3 * K + G), E, 0.01 * E);
}

// In2Te3's quoted heat capacity and resistivity twins; ZnTe's index.
TEST(SemiCondOpticalMatsP14_Tellurides, IndiumTellurideAndZincTelluride) {
  const Mats& run = tellurides();
  const BlockOfData& hc = run.at(IN2TE3, P::HEAT_CAPACITY, 0);
  const double at[] = {5, 20, 45, 150, 300};
  const double expected[] = {0.0578, 3.2314, 10.7649, 25.7537, 30.0478};
  for (int i = 0; i < 5; ++i) EXPECT_NEAR(expected[i], valueAt(hc, P::HEAT_CAPACITY, at[i]), 1e-4) << at[i];
  for (int k = 1; k < 4; ++k) {
    const double x = hc.getTemperature(k);
    EXPECT_NEAR(DataTest::polynomialValue(hc.getEquation(k - 1), x), DataTest::polynomialValue(hc.getEquation(k), x),
                1e-4)
        << x;
  }
  const double mw = run.byId(IN2TE3).getMolecularWeight();
  for (double x : {10.0, 100.0, 250.0})
    EXPECT_NEAR(valueAt(hc, P::HEAT_CAPACITY, x) / mw,
                valueAt(run.at(IN2TE3, P::SPECIFIC_HEAT, 0), P::SPECIFIC_HEAT, x),
                0.005 * valueAt(hc, P::HEAT_CAPACITY, x) / mw)
        << x;
  expectConductivityTwins(run, IN2TE3, 0, {-1});
  const BlockOfData& n = run.at(ZNTE, P::REFRACTIVE_INDEX_VS_WL, 0);
  EXPECT_NEAR(293.15, n.getRefTemperatureK(), 1e-9);
  const double nm[] = {550, 850, 2500, 8500, 30000};
  const double index[] = {3.1526, 2.8306, 2.7108, 2.6887, 2.5000};
  for (int i = 0; i < 5; ++i) EXPECT_NEAR(index[i], valueAt(n, P::REFRACTIVE_INDEX_VS_WL, nm[i]), 1e-4) << nm[i];
  EXPECT_EQ(str(run.at(ZNTE, P::VAPOR_PRESSURE, 0, 0).getNote()), run.orientationLabel(ZNTE, P::VAPOR_PRESSURE, 0, 0));
}

// SnTe: the undoped and Sb-doped samples, their pairs from one curve each,
// the doped sample's composition; the SnTe vapour pressure a phase-level
// ln-y curve.
TEST(SemiCondOpticalMatsP14_Tellurides, TinTellurideSamples) {
  const Mats& run = tellurides();
  for (int q = 0; q < 2; ++q)
    expectSameCurve(run.at(SNTE, P::ELECTRICAL_RESISTIVITY, q, 0), run.at(SNTE, P::ELECTRICAL_CONDUCTIVITY, q, 0));
  EXPECT_EQ(run.orientationLabel(SNTE, P::SEEBECK_COEFF, 0, 0),
            run.orientationLabel(SNTE, P::THERMAL_CONDUCTIVITY, 0, 0));
  const std::string label = run.orientationLabel(SNTE, P::SEEBECK_COEFF, 0, 0);
  const std::string note = str(run.at(SNTE, P::SEEBECK_COEFF, 0, 0).getNote());
  EXPECT_EQ(label, note.substr(note.size() - label.size()));
  for (int p : {P::SEEBECK_COEFF, P::THERMAL_CONDUCTIVITY, P::ELECTRICAL_RESISTIVITY})
    EXPECT_NE(std::string::npos, str(run.at(SNTE, p, 1, 0).getComposition()).find("Sb")) << p;
  EXPECT_EQ(8, run.at(SNTE, P::VAPOR_PRESSURE, 0).getEquationType());
  EXPECT_EQ(0.0, run.at(SNTE, P::ELASTIC_MODULUS, 0).getTemperature(0));
  // Antimony on tin sites: fewer holes, a higher Seebeck coefficient.
  EXPECT_GT(valueAt(run.at(SNTE, P::SEEBECK_COEFF, 1, 0), P::SEEBECK_COEFF, 600),
            valueAt(run.at(SNTE, P::SEEBECK_COEFF, 0, 0), P::SEEBECK_COEFF, 600));
}

// HgCdTe's measured compositions on its sets; the silver compounds'
// expansion along their axes.
TEST(SemiCondOpticalMatsP14_Tellurides, MercuryCadmiumAndSilverTellurides) {
  const Mats& run = tellurides();
  EXPECT_NE(std::string::npos, str(run.at(HGCDTE, P::THERMAL_CONDUCTIVITY, 0, 0).getComposition()).find("Cd"));
  for (int q = 0; q < 3; ++q) {
    for (int p : {P::ELASTIC_MODULUS, P::SHEAR_MODULUS, P::POISSONS_RATIO, P::BULK_MODULUS}) {
      EXPECT_EQ(run.phaseLabel(HGCDTE, P::ELASTIC_MODULUS, q), run.phaseLabel(HGCDTE, p, q)) << q << " " << p;
      EXPECT_NE("", str(run.at(HGCDTE, p, q).getComposition())) << q << " " << p;
    }
  }
  for (long uid : {AGGATE2, AGINTE2}) {
    SCOPED_TRACE(uid);
    expectPolycrystalAveragesAxes(run, uid, {400, 600});
  }
  EXPECT_LT(valueAt(run.at(AGGATE2, P::CTE, 0, 2), P::CTE, 400), 0.0);
  EXPECT_EQ("948 970", str(run.at(AGINTE2, P::DL_L, 0, 0).getAddEditHistoryVersionStr()));
  EXPECT_EQ("970", str(run.at(AGINTE2, P::CTE, 0, 0).getAddEditHistoryVersionStr()));
  EXPECT_NEAR(5.521739130434782, valueAt(run.at(AGGA5TE8, P::DENSITY, 0), P::DENSITY, 293.15), 1e-7);
}

using HandbookCheck::Case;
using namespace HandbookCheck::Shorthand;
using namespace SemiCondOpticalMatsTest::Shorthand;

// CdTe 6.2 W/m-K, 0.21 J/g-K, 5.85 g/cm3 and about 38 GPa; HgTe 8.1 g/cm3
// and 4.8e-6/K; ZnTe 50 J/mol-K; In2Te3 about 1.1 W/m-K.
const Case CASES[] = {
    {2474, "CdTe", K, 0, -1, 300, 0.062, 0.05},    {2474, "CdTe", CP, 0, -1, 298.15, 0.210 * J, 0.05},
    {2474, "CdTe", RHO, 0, -1, 293, 5.85, 0.01},   {2474, "CdTe", E, 0, -1, 300, 38.0, 0.05},
    {2505, "HgTe", RHO, 0, -1, 293, 8.10, 0.01},   {2505, "HgTe", CTE, 0, -1, 293, 4.8e-6, 0.08},
    {2524, "ZnTe", HC, 0, -1, 298.15, 12.0, 0.03}, {2512, "CC(In2Te3)CC", K, 0, -1, 300, 0.011, 0.10},
};

TEST(SemiCondOpticalMatsP14_HandbookValues, RoomAndElevatedTemperatureValuesAgree) {
  const HandbookCheck::Family& f = SemiCondOpticalMatsTest::handbookClass(14);
  EXPECT_EQ(8, f.expectAgreeing(CASES));
  f.expectNonNegative({HC, CP, K, DIF, RHO, RES, SEEBECK, E, G, B, NU});
  for (int p : {HC, CP}) f.expectTrend(p, +1, 1e-3, 1e4);
  f.expectTrend(RHO, -1, 1e-4, 1e4, {2505});
}

}  // namespace
