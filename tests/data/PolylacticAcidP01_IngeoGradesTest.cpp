// The Ingeo grades (zDefinePolylacticAcidP01), the last class of the
// family: records and counts, versions; the melt densities from the
// grade's own melting point, the viscosity triples, 4032D's conductivity
// after annealing, 7000D's thermal group and specific volume, the
// storage moduli.
#include <gtest/gtest.h>

#include <string>

#include "catalog/TempConversion.h"
#include "catalog/UserLabels.h"
#include "data/PolylacticAcidTestSupport.h"
#include "notes/ConstantsForData.h"
#include "notes/ConstantsForPlasticsData.h"

namespace {

using namespace PolylacticAcidTest;

constexpr long G2002 = 9777, G2003 = 9778, G4032 = 9779, G4060 = 9780, G6201 = 9783, G7000 = 9781;
constexpr int VIS = P::APPARENT_VISCOSITY;

const Run& run() { return classRun(1, 7); }

// clang-format off
const Record RECORDS[] = {
    {-1,    "-----",             0,                   0,      0, 0,  0},
    {G2002, "Ingeo Grade 2002D", 328.15,              0,      0, 1,  6},
    {G2003, "Ingeo Grade 2003D", 330.15,              0,      0, 3,  6},
    {G4032, "Ingeo Grade 4032D", 328.15,              433.15, 0, 9,  4},
    {G4060, "Ingeo Grade 4060D", 57.5 + 273.15,       160 + 273.15, 0, 5, 1},
    {G6201, "Ingeo Grade 6201D", 68.2 + 273.15,       0,      0, 1,  3},
    {G7000, "Ingeo Grade 7000D", 330.15,              433.15, 0, 18, 5},
};
// clang-format on

// 7000D's solid expansion, density and conductivity carry the default
// version and " 966", its solid diffusivity "966" alone, every other set
// the default.
TEST(PolylacticAcidP01_IngeoGrades, AppendsASeparatorAndSixGrades) {
  expectRecords(run(), RECORDS);
  EXPECT_NE(341.35, run().byId(G6201).getTg());
  EXPECT_EQ("", str(run().byId(G7000).getComposition()));
  const std::string def = str(PhaseOrientationNames::DEFAULT_VERSION_HISTORY);
  for (int i = 1; i < 7; ++i) {
    DataTest::forEachDataSet(run().record(i), [&](int p, int q, int r, const BlockOfData& d) {
      const long uid = run().record(i).getUniqueID();
      std::string want = def;
      if (uid == G7000 && q == 0 &&
          (p == P::MTE || p == P::DL_L || p == P::CTE || p == P::DENSITY || p == P::THERMAL_CONDUCTIVITY))
        want = def + " 966";
      if (uid == G7000 && q == 0 && p == P::THERMAL_DIFFUSIVITY) want = "966";
      EXPECT_EQ(want, str(d.getAddEditHistoryVersionStr())) << uid << ": " << p << "|" << q << "|" << r;
    });
  }
  for (long uid : {G2002, G2003, G4032, G6201}) {
    EXPECT_EQ(str(ConstantsForPlasticsData::AT_BREAK), run().orientationLabel(uid, P::PERCENT_ELONGATION, 0, 0)) << uid;
  }
}

// The melt density holds 1.08 g/cm3 from the grade's melting point over
// the constant-value interval; 4060D reaches it from 160 C.
TEST(PolylacticAcidP01_IngeoGrades, MeltDensityFromTheMeltingPoint) {
  for (long uid : {G4032, G4060}) {
    const BlockOfData& d = run().at(uid, P::DENSITY, 1);
    EXPECT_EQ(run().byId(uid).getTmp(), d.getTemperature(0)) << uid;
    EXPECT_EQ(run().byId(uid).getTmp() + ConstantsForData::CONST_VALUE_DT, d.getTemperature(1)) << uid;
    EXPECT_EQ(1.08, valueAt(d, P::DENSITY, 440)) << uid;
    EXPECT_LT(valueAt(d, P::DENSITY, 440), run().value(uid, P::DENSITY, 0, -1, 293)) << uid;
  }
  EXPECT_LT(run().value(G7000, P::DENSITY, 1, -1, 293), run().value(G7000, P::DENSITY, 0, -1, 293));
}

// Each triple of ln-ln viscosity curves, one per test temperature (170,
// 200 and 230 C for 7000D), thins with shear rate and with temperature.
TEST(PolylacticAcidP01_IngeoGrades, ViscosityTriples) {
  const struct {
    long uid;
    double celsius[3], x0, x1;
  } TRIPLES[] = {{G2003, {190, 210, 230}, 6.4, 640},
                 {G4032, {190, 210, 230}, 6.4, 640},
                 {G4060, {190, 210, 230}, 6.4, 640},
                 {G7000, {170, 200, 230}, 10, 100000}};
  for (const auto& t : TRIPLES) {
    SCOPED_TRACE(t.uid);
    for (int o = 0; o < 3; ++o) {
      const BlockOfData& d = run().at(t.uid, VIS, 1, o);
      EXPECT_EQ(3, (int)d.getEquationType());
      EXPECT_EQ(TempConversion::convertCtoK(t.celsius[o]), d.getRefTemperatureK());
      EXPECT_EQ(t.x0, d.getTemperature(0));
      EXPECT_EQ(t.x1, d.getTemperature(1));
      EXPECT_GT(run().value(t.uid, VIS, 1, o, t.x0 * 2), run().value(t.uid, VIS, 1, o, t.x1 / 2)) << o;
      EXPECT_GT(run().value(t.uid, VIS, 1, o, t.x0 * 2), 10.0) << o;
      EXPECT_EQ(str(run().at(t.uid, VIS, 1, 0).note), str(d.note));
    }
    EXPECT_GT(run().value(t.uid, VIS, 1, 0, 100), run().value(t.uid, VIS, 1, 2, 100));
    EXPECT_EQ(nullptr, run().find(t.uid, VIS, 1, 3));
  }
}

// 4032D's conductivity after four heat treatments, one set each, rising
// with temperature, about 0.12-0.13 W/(m K) at room temperature.
TEST(PolylacticAcidP01_IngeoGrades, ConductivityAfterAnnealing) {
  for (int o = 0; o < 4; ++o) {
    const BlockOfData& d = run().at(G4032, P::THERMAL_CONDUCTIVITY, 0, o);
    EXPECT_EQ(278.5, d.getTemperature(0));
    EXPECT_EQ(323.2, d.getTemperature(1));
    EXPECT_NEAR(0.0006, run().value(G4032, P::THERMAL_CONDUCTIVITY, 0, o, 293), 0.0003) << o;
    EXPECT_GT(run().value(G4032, P::THERMAL_CONDUCTIVITY, 0, o, 320),
              run().value(G4032, P::THERMAL_CONDUCTIVITY, 0, o, 280));
    EXPECT_EQ(str(run().at(G4032, P::THERMAL_CONDUCTIVITY, 0, 0).getReference()), str(d.getReference()));
  }
}

// 7000D: dL/L zero at 293 K with the constant coefficient, the density
// falling along it; specific heat, conductivity and diffusivity positive
// over their ranges; the specific volume rising with temperature and
// falling with pressure, at 0.1 to 200 MPa in phases 0 to 4.
TEST(PolylacticAcidP01_IngeoGrades, ThermalGroupAndSpecificVolumeOf7000D) {
  EXPECT_NEAR(0.0, run().value(G7000, P::DL_L, 0, -1, 293), 1e-9);
  EXPECT_EQ(run().value(G7000, P::MTE, 0, -1, 300), run().value(G7000, P::CTE, 0, -1, 300));
  EXPECT_GT(run().value(G7000, P::DENSITY, 0, -1, 273), run().value(G7000, P::DENSITY, 0, -1, 318));
  for (int p : {P::SPECIFIC_HEAT, P::THERMAL_CONDUCTIVITY, P::THERMAL_DIFFUSIVITY}) {
    for (int ph = 0; ph < 2; ++ph) {
      const BlockOfData& d = run().at(G7000, p, ph);
      for (double t = d.getTemperature(0); t <= d.getTemperature(d.getNumOfEqu()); t += 5) {
        EXPECT_GT(run().value(G7000, p, ph, -1, t), 0.0) << p << ", " << ph << ", " << t;
      }
    }
  }
  const double PRESSURES[] = {0.1, 50, 100, 150, 200};
  for (int ph = 0; ph < 5; ++ph) {
    const BlockOfData& d = run().at(G7000, P::SPECIFIC_VOLUME, ph);
    EXPECT_EQ(PRESSURES[ph], d.getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
    EXPECT_EQ("tested at " + str(UserLabels::getSpecificVolumeLabel(PRESSURES[ph])),
              run().phaseLabel(G7000, P::SPECIFIC_VOLUME, ph));
    EXPECT_LT(run().value(G7000, P::SPECIFIC_VOLUME, ph, -1, 300), run().value(G7000, P::SPECIFIC_VOLUME, ph, -1, 500));
    const double x = d.getTemperature(1), left = valueAt(d, P::SPECIFIC_VOLUME, x - 1e-9);
    EXPECT_NEAR(left, run().value(G7000, P::SPECIFIC_VOLUME, ph, -1, x + 1e-9), 2e-3 * left) << ph;
    if (ph > 0) {
      EXPECT_LT(run().value(G7000, P::SPECIFIC_VOLUME, ph, -1, 450),
                run().value(G7000, P::SPECIFIC_VOLUME, ph - 1, -1, 450));
    }
  }
  // 1 / specific volume near the solid density at room temperature.
  EXPECT_NEAR(1.24, 1 / run().value(G7000, P::SPECIFIC_VOLUME, 0, -1, 293), 0.02);
}

// 2002D's two modulus phases, one orientation each; 4032D's data sheet
// modulus beside its storage modulus; storage moduli falling through the
// glass transition.
TEST(PolylacticAcidP01_IngeoGrades, ModuliAndStorageModuli) {
  EXPECT_EQ("ASTM D638", run().phaseLabel(G2002, P::ELASTIC_MODULUS, 0));
  EXPECT_EQ("ASTM D882", run().phaseLabel(G2002, P::ELASTIC_MODULUS, 1));
  EXPECT_EQ(str(UserLabels::getCrossHeadSpeedLabel(5)), run().orientationLabel(G2002, P::ELASTIC_MODULUS, 0, 0));
  EXPECT_EQ(str(UserLabels::getCrossHeadSpeedLabel(10)), run().orientationLabel(G2002, P::ELASTIC_MODULUS, 1, 0));
  EXPECT_EQ(3.5, run().value(G4032, P::ELASTIC_MODULUS, 0, -1, 293));
  EXPECT_EQ(str(ConstantsForPlasticsData::STORAGE_MODULUS), run().phaseLabel(G4032, P::ELASTIC_MODULUS, 1));
  EXPECT_GT(run().value(G2002, P::SHEAR_MODULUS, 0, 0, 300), run().value(G2002, P::SHEAR_MODULUS, 0, 0, 339));
  EXPECT_GT(run().value(G6201, P::ELASTIC_MODULUS, 0, 0, 295), run().value(G6201, P::ELASTIC_MODULUS, 0, 0, 337));
  const BlockOfData& e = run().at(G6201, P::ELASTIC_MODULUS, 0, 0);
  for (int i = 1; i < e.getNumOfEqu(); ++i) {
    const double x = e.getTemperature(i), left = valueAt(e, P::ELASTIC_MODULUS, x - 1e-9);
    EXPECT_NEAR(left, run().value(G6201, P::ELASTIC_MODULUS, 0, 0, x + 1e-9), 0.05 * left + 0.01) << i;
  }
}

}  // namespace
