// Elastollan C 90 A, C 95 A and, after a separator, 1154 D
// (zDefineThermosetPolyurethanesP03): the records in order, the data sheet's
// values (in ksi for C 90 A and 1154 D), the melt viscosities, the
// electrical values (1154 D's resistivity dry and wet as curves), and the
// expansion and stress-strain curves of C 95 A.
#include <gtest/gtest.h>

#include <string>

#include "data/ThermosetPolyurethanesTestSupport.h"

namespace {

using namespace ThermosetPolyurethanesTest;

const Urethanes& run() { return classRun(3, 9, 4); }

const int E = P::ELASTIC_MODULUS, FM = P::FLEXURAL_MODULUS, UTS = P::ULTIMATE_TENSILE_STRENGTH;
const int EL = P::PERCENT_ELONGATION, RHO = P::DENSITY, VISC = P::APPARENT_VISCOSITY;
const int RES = P::ELECTRICAL_RESISTIVITY, CON = P::ELECTRICAL_CONDUCTIVITY;

TEST(ThermosetPolyurethanesP03_ElastollanC90AC95A1154D, AppendsThreeGradesAndASeparator) {
  expectRecordOrder(run(), {9964, 9949, -1, 9958});
  const Grade grades[] = {{9964, -38 + 273.15, 13}, {9949, -28 + 273.15, 20}, {9958, -16 + 273.15, 15}};
  expectUnfilledGrades(run(), grades);
  EXPECT_EQ(0u, str(run().byId(9958).getMaterialNote()).find("UL 94: HB (1), Vicat softening temperature = $$138C$$"));
  EXPECT_EQ("UL 94: HB, breakdown strength = DS(26 kV/mm)DS", str(run().byId(9949).getMaterialNote()));
}

TEST(ThermosetPolyurethanesP03_ElastollanC90AC95A1154D, DataSheetValues) {
  const SheetValue values[] = {
      {9964, E, 0, -1, 0.0393015}, {9964, FM, 0, -1, 0.048265}, {9964, UTS, 0, -1, 44.128}, {9964, EL, 0, 0, 520},
      {9964, RHO, 0, -1, 1.21},    {9949, UTS, 0, -1, 55},      {9949, EL, 0, 0, 550},      {9958, E, 0, -1, 0.15169},
      {9958, FM, 0, -1, 0.16548},  {9958, UTS, 0, -1, 48.265},  {9958, EL, 0, 0, 410},      {9958, RHO, 0, -1, 1.16},
  };
  expectSheetValues(run(), values);
  EXPECT_EQ("ISO 37", run().phaseLabel(9949, EL, 0));
  EXPECT_EQ("ASTM D412", run().phaseLabel(9958, EL, 0));
  EXPECT_EQ("at break", run().orientationLabel(9949, EL, 0, 0));
}

// C 90 A and C 95 A give one resistivity; both share the dissipation line.
// Only the surface resistivities carry the code 992.
TEST(ThermosetPolyurethanesP03_ElastollanC90AC95A1154D, ElectricalValues) {
  const Electrical grades[] = {
      {9964, 1e14, 1e9, 7.0, 5.5, 0.05, 0.07},
      {9949, 1e15, 1e9, 7.0, 5.0, 0.05, 0.07},
  };
  expectElectrical(run(), grades);
  EXPECT_TRUE(sameCurve(run().at(9964, P::DISSIPATION_FACTOR, 0, 0), run().at(9949, P::DISSIPATION_FACTOR, 0, 0)));
  for (long uid : {9964L, 9949L, 9958L}) {
    DataTest::forEachDataSet(run().byId(uid), [&](int p, int phase, int o, const BlockOfData& d) {
      EXPECT_EQ(p == P::SURFACE_ELECTRICAL_RESISTIVITY ? "992" : "948", str(d.getAddEditHistoryVersionStr()))
          << uid << " " << p << " " << phase << "/" << o;
    });
  }
}

// 1154 D: resistivity dry and after immersion as curves, each stored again
// as conductivity with the note continued; water lowers the resistivity at
// room temperature and heating lowers it further.
TEST(ThermosetPolyurethanesP03_ElastollanC90AC95A1154D, CableGradeResistivityDryAndWet) {
  const char* labels[] = {"dry", "in water for 24 h to 120 h"};
  for (int o = 0; o < 2; ++o) {
    SCOPED_TRACE(labels[o]);
    const BlockOfData& r = run().at(9958, RES, 0, o);
    const BlockOfData& c = run().at(9958, CON, 0, o);
    EXPECT_EQ(labels[o], run().orientationLabel(9958, RES, 0, o));
    EXPECT_EQ(labels[o], run().orientationLabel(9958, CON, 0, o));
    EXPECT_TRUE(sameCurve(r, c));
    EXPECT_EQ(str(r.getNote()) + ", calculated as the reciprocal of the resistivity", str(c.getNote()));
    EXPECT_EQ(std::string(labels[o]) + ", IEC(60093)IEC", str(r.getNote()));
    EXPECT_EQ(r.getReference(), c.getReference());
    EXPECT_NE(run().at(9958, P::SURFACE_ELECTRICAL_RESISTIVITY, 0).getReference(), r.getReference());
    EXPECT_EQ(293.0, r.getTemperature(0));
    EXPECT_EQ(363.16, r.getTemperature(r.getNumOfEqu()));
    EXPECT_EQ(2 - o, r.getNumOfEqu());
    for (double t : {293.0, 330.0, 363.0}) {
      EXPECT_NEAR(1 / valueAt(r, RES, t), valueAt(c, CON, t), 1e-6 / valueAt(r, RES, t)) << t;
    }
    EXPECT_GT(valueAt(r, RES, 293), valueAt(r, RES, 363));
  }
  EXPECT_GT(valueOf(run(), 9958, RES, 0, 0, 293), valueOf(run(), 9958, RES, 0, 1, 293));
}

// The melts thin with the shear rate; 1154 D's 210 C curve reaches 32400 1/s.
TEST(ThermosetPolyurethanesP03_ElastollanC90AC95A1154D, MeltViscosities) {
  const struct {
    long uid;
    int celsius[3];
  } melts[] = {{9964, {200, 210, 220}}, {9958, {200, 210, 230}}};
  for (const auto& m : melts) {
    EXPECT_EQ(nullptr, run().find(m.uid, VISC, 0)) << m.uid;
    for (int o = 0; o < 3; ++o) {
      SCOPED_TRACE(testing::Message() << m.uid << " at " << m.celsius[o]);
      const BlockOfData& d = run().at(m.uid, VISC, 1, o);
      EXPECT_EQ("tested at $$" + std::to_string(m.celsius[o]) + "C$$", run().orientationLabel(m.uid, VISC, 1, o));
      EXPECT_EQ(m.celsius[o] + 273.15, d.getRefTemperatureK());
      const double hi = d.getTemperature(d.getNumOfEqu());
      EXPECT_EQ(m.uid == 9958 && o == 1 ? 32400.0 : 3200.0, hi);
      for (double rate = d.getTemperature(0); rate * 2 <= hi; rate *= 2) {
        EXPECT_GT(valueAt(d, VISC, rate), valueAt(d, VISC, rate * 2)) << rate;
      }
    }
  }
}

// C 95 A: the 200 mm/min curves from the older brochure, to fracture, and
// the 50 mm/min curves to 50 %.
TEST(ThermosetPolyurethanesP03_ElastollanC90AC95A1154D, C95AStressStrain) {
  const StressStrainSeries at200 = {0, 200, 0.1667, true, {-20, 23, 60, 100}};
  const StressStrainSeries at50 = {1, 50, 0.041667, false, {-20, 0, 23, 40, 80}};
  expectStressStrainSeries(run(), 9949, at200, 0.3);
  expectStressStrainSeries(run(), 9949, at50, 0.3);
  const int SS = P::ENG_STRESS_ENG_STRAIN;
  EXPECT_EQ(run().at(9949, SS, 0, 0).getReference(), run().at(9949, SS, 1, 0).getReference());
  EXPECT_NE(run().at(9949, SS, 0, 0).getReference(), run().at(9949, E, 0, 0).getReference());
  EXPECT_EQ(2, run().at(9949, SS, 0, 2).getNumOfEqu());
  EXPECT_EQ(353.15, run().at(9949, SS, 1, 4).getRefTemperatureK());
}

TEST(ThermosetPolyurethanesP03_ElastollanC90AC95A1154D, C95AExpansionAndDensity) {
  EXPECT_NEAR(0.0, valueOf(run(), 9949, P::DL_L, 0, -1, 293), 2e-5);
  EXPECT_EQ(293.0, run().at(9949, P::DL_L, 0).getRefTemperatureK());
  EXPECT_EQ(293.0, run().at(9949, P::MTE, 0).getRefTemperatureK());
  EXPECT_EQ(0.0, run().at(9949, RHO, 0).getRefTemperatureK());
  EXPECT_GT(valueOf(run(), 9949, RHO, 0, -1, 250), valueOf(run(), 9949, RHO, 0, -1, 350));
  EXPECT_GT(valueOf(run(), 9949, E, 0, 0, 260), valueOf(run(), 9949, E, 0, 0, 350));
  EXPECT_EQ(nullptr, run().find(9949, RHO, 0, 0));
}

}  // namespace
