// Hytrel 8238, DYM350BK and G3548 (zDefinePolyestersP08): the records with
// their separators and counts, the versions by source, the notes, the
// resistivity pairs and dielectric lines, the melt data and viscosities,
// the expansion groups with their densities, G3548's modulus over
// temperature and the tensile stress-strain curves by test temperature.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "catalog/TempConversion.h"
#include "catalog/UserLabels.h"
#include "data/PolyestersTestSupport.h"
#include "notes/ConstantsForPlasticsData.h"
#include "notes/PhaseOrientationNames.h"

namespace {

using namespace PolyestersTest;

constexpr long H8238 = 2238, DYM350 = 3306, G3548 = 2239;

const Polyesters& run() { return classRun(8, 5); }

// clang-format off
const Record RECORDS[] = {
    {H8238,  "Hytrel 8238",     323.15,        494.15, 0, 27, 9},
    {-1,     "-----",           0,             0,      0, 0,  0},
    {DYM350, "Hytrel DYM350BK", -55 + 273.15,  495.15, 0, 18, 0},
    {-1,     "-----",           0,             0,      0, 0,  0},
    {G3548,  "Hytrel G3548",    -40 + 273.15,  430.15, 0, 25, 6},
};
// clang-format on

TEST(PolyestersP08_Hytrel8238, AppendsThreeGradesWithTwoSeparators) {
  expectRecords(run(), RECORDS);
  for (int i : {1, 3}) {
    EXPECT_EQ(-1, run().record(i).getUniqueID()) << i;
    EXPECT_EQ("", str(run().record(i).getComposition())) << i;
  }
  EXPECT_EQ(TPC_TYPE, (int)run().byId(H8238).getGenericPolymerType());
  EXPECT_EQ(TPE_TYPE, (int)run().byId(DYM350).getGenericPolymerType());
  EXPECT_EQ(TPE_TYPE, (int)run().byId(G3548).getGenericPolymerType());
  EXPECT_EQ("", str(run().byId(G3548).getOtherNames()));
  EXPECT_EQ(0u, str(run().byId(H8238).getMaterialNote())
                    .find(str(UserLabels::getULFlammability("HB", "0.91", "1.5 mm", 90)) + ", hardness Shore D 70"));
  const std::string g = str(run().byId(G3548).getMaterialNote()),
                    df = str(UserLabels::DF_single_value("1 MHz", "0.045"));
  EXPECT_EQ(0u, g.find(str(UserLabels::getULFlammability("HB", "1.5-3", "1.5-3 mm", 50)) + ", hardness Shore D 24, "));
  EXPECT_EQ(g.size() - df.size(), g.rfind(df));
  EXPECT_EQ("brittleness temperature = $$-90C$$", str(run().byId(DYM350).getMaterialNote()));
}

// The surface resistivity carries "992", the product reference guide's
// values "974" (8238's strength and elongation at yield, G3548's strength
// and elongation), so do G3548's modulus and viscosities from their data
// sheet; every other set the default, DYM350BK's all.
TEST(PolyestersP08_Hytrel8238, VersionsBySource) {
  DataTest::forEachDataSet(run().byId(H8238), [](int p, int q, int r, const BlockOfData& d) {
    const bool guide = p == P::ULTIMATE_TENSILE_STRENGTH || (p == P::PERCENT_ELONGATION && r == 1);
    const std::string want = p == P::SURFACE_ELECTRICAL_RESISTIVITY ? "992" : guide ? "974" : "948";
    EXPECT_EQ(want, str(d.getAddEditHistoryVersionStr())) << p << "|" << q << "|" << r;
  });
  expectVersions(run(), DYM350);
  expectVersions(run(), G3548,
                 {{P::SURFACE_ELECTRICAL_RESISTIVITY, "992"},
                  {P::ULTIMATE_TENSILE_STRENGTH, "974"},
                  {P::PERCENT_ELONGATION, "974"},
                  {P::ELASTIC_MODULUS, "974"},
                  {P::APPARENT_VISCOSITY, "974"}});
}

// The resistivities stored alike as conductivity; 8238's dielectric lines,
// 4.00 to 3.50 and 0.010 to 0.024; G3548's permittivity, 7.00 to 5.90,
// without a dissipation factor (its note holds one value).
TEST(PolyestersP08_Hytrel8238, ElectricalValues) {
  expectResistivityPair(run(), H8238, "NC010", 1e14);
  expectResistivityPair(run(), G3548, "NC010", 1e9);
  expectDielectricLines(run(), H8238, {4.00, 3.50, 0.010, 0.024});
  const int DK = P::DIELECTRIC_CONSTANT_RELATIVE_PERMITTIVITY;
  EXPECT_NEAR(7.00, run().value(G3548, DK, 0, 0, 100), 1e-3);
  EXPECT_NEAR(5.90, run().value(G3548, DK, 0, 0, 1e6), 1e-3);
  EXPECT_EQ(nullptr, run().find(G3548, P::DISSIPATION_FACTOR, 0, 0));
  EXPECT_EQ(nullptr, run().find(DYM350, DK, 0, 0));
}

// 8238's melt data from its melting point over 10 K, the diffusivity
// calculated from the others their quotient; its viscosities at 240 and
// 250 C, 609 Pa-s at 100 1/s and 240 C; G3548's viscosities at 170 to 230
// C falling with shear rate and temperature.
TEST(PolyestersP08_Hytrel8238, MeltDataAndViscosities) {
  const double tm = run().byId(H8238).getTmp();
  for (int p : {P::THERMAL_CONDUCTIVITY, P::SPECIFIC_HEAT, P::DENSITY}) {
    EXPECT_EQ(tm, run().at(H8238, p, 1).getTemperature(0)) << p;
    EXPECT_EQ(tm + 10, run().at(H8238, p, 1).getTemperature(1)) << p;
  }
  const double k = run().value(H8238, P::THERMAL_CONDUCTIVITY, 1, -1, tm),
               rho = run().value(H8238, P::DENSITY, 1, -1, tm), cp = run().value(H8238, P::SPECIFIC_HEAT, 1, -1, tm);
  EXPECT_NEAR(k / (rho * cp * 4.184), run().value(H8238, P::THERMAL_DIFFUSIVITY, 1, 0, tm), 1e-7);
  const int V = P::APPARENT_VISCOSITY;
  EXPECT_NEAR(609, run().value(H8238, V, 1, 0, 100), 1);
  EXPECT_EQ(6400.0, run().at(H8238, V, 1, 0).getTemperature(1));
  EXPECT_EQ(10000.0, run().at(H8238, V, 1, 1).getTemperature(1));
  for (int o = 0; o < 4; ++o) {
    const BlockOfData& d = run().at(G3548, V, 1, o);
    EXPECT_EQ(TempConversion::convertCtoK(170 + 20 * o), d.getRefTemperatureK()) << o;
    for (double r = 100; r < 10000; r *= 1.5) {
      EXPECT_GT(valueAt(d, V, r), valueAt(d, V, std::min(10000.0, 1.5 * r))) << o << ", " << r;
      if (o > 0) {
        EXPECT_LT(valueAt(d, V, r), run().value(G3548, V, 1, o - 1, r)) << o << ", " << r;
      }
    }
  }
}

// The expansion groups: 8238's and G3548's from 233 to 393.16 K, the
// design guide's parallel curves with the weighted average read back from
// the density and the transverse between; DYM350BK's one coefficient in
// every direction from 293 to 328.16 K; the densities 1.280, 1.180 and
// 1.150 g/cm3 at 293 K.  The mean coefficients that the design guide
// corrected at 233 K say so.
TEST(PolyestersP08_Hytrel8238, ExpansionGroupsAndDensities) {
  expectHytrelExpansion(run(), H8238, 233, 2e-4, 393.16);
  expectHytrelExpansion(run(), DYM350, 293, 1e-4);
  expectHytrelExpansion(run(), G3548, 233, 1e-4, 393.16);
  EXPECT_NEAR(1.280, run().value(H8238, P::DENSITY, 0, -1, 293), 1e-3);
  EXPECT_NEAR(1.180, run().value(DYM350, P::DENSITY, 0, -1, 293), 1e-3);
  EXPECT_NEAR(1.150, run().value(G3548, P::DENSITY, 0, -1, 293), 1e-3);
  for (long uid : {H8238, G3548}) {
    EXPECT_NE(std::string::npos, str(run().at(uid, P::MTE, 0, 0).note).find("was assumed to be in error")) << uid;
    EXPECT_EQ(std::string::npos, str(run().at(uid, P::MTE, 0, 1).note).find("was assumed to be in error")) << uid;
  }
  for (int o = 0; o < 3; ++o) {
    EXPECT_NEAR(1.8e-4, run().value(DYM350, P::CTE, 0, o, 310), 1e-12) << o;
  }
}

// G3548's modulus from its data sheet, the exponential of its polynomials,
// 0.031 GPa at 293 K, its segments meeting at 278 and 313 K; 8238's single
// moduli from the brochure.
TEST(PolyestersP08_Hytrel8238, Moduli) {
  const int E = P::ELASTIC_MODULUS;
  const BlockOfData& d = run().at(G3548, E, 0);
  EXPECT_EQ(EquationTypeEnums::POLYNOMINAL_FIT_OF_LN_Y, d.getEquationType());
  ASSERT_EQ(3, d.getNumOfEqu());
  EXPECT_NEAR(0.031, valueAt(d, E, 293), 1e-3);
  for (double x : {278.0, 313.0}) {
    EXPECT_NEAR(valueAt(d, E, x - 1e-9), valueAt(d, E, x + 1e-9), 1e-3 * valueAt(d, E, x)) << x;
  }
  EXPECT_EQ(1.2, run().value(H8238, E, 0, -1, 293));
  EXPECT_EQ(1.15, run().value(H8238, P::FLEXURAL_MODULUS, 0, -1, 293));
  EXPECT_EQ(0.025, run().value(G3548, P::FLEXURAL_MODULUS, 0, -1, 293));
}

// The design guide's tensile curves at eight temperatures each.
TEST(PolyestersP08_Hytrel8238, StressStrainByTemperature) {
  expectStressStrainAt200MmMin(run(), H8238,
                               {{-40, 0, 0.1, true, true},
                                {-20, 0.08, 0.137, true, true},
                                {0, 0.181, 0.53, true, true, 0.245},
                                {23, 0.0451, 1.5, false, true, 0.365},
                                {40, 0.39, 1.5, false, true},
                                {60, 0.39, 1.5, false, true},
                                {90, 0.387, 1.5, false, true},
                                {120, 0.367, 1.5, false, true}});
  expectStressStrainAt200MmMin(run(), DYM350,
                               {{-40, 0.3, 1.22, true, true},
                                {-20, 0.317, 1.5},
                                {0, 0.238, 1.5, false, true},
                                {23, 0.292, 1.5, false, true},
                                {40, 0.33, 1.5},
                                {60, 0.318, 1.5},
                                {90, 0.312, 1.5},
                                {120, 0.26, 1.5}});
  expectStressStrainAt200MmMin(run(), G3548,
                               {{-40, 0.36, 1.5},
                                {-20, 0.34, 1.5},
                                {0, 0.4, 1.5},
                                {23, 0.49, 1.5},
                                {40, 0.34, 1.5},
                                {60, 0.37, 1.5},
                                {90, 0.28, 1.5},
                                {120, 0.26, 0.94}});
  EXPECT_EQ("tested at $$-40C$$, " + str(ConstantsForPlasticsData::TESTED_TO_BREAK),
            run().orientationLabel(H8238, P::ENG_STRESS_ENG_STRAIN, 0, 0));
}

}  // namespace
