// Elastollan 1195 A and, after a separator, the glass-fibre reinforced
// R 1000 and R 2000 (zDefineThermosetPolyurethanesP07): the records and their
// filler content, the data sheet's values, the electrical values, the melt
// viscosity of 1195 A, the tensile values against temperature of the
// reinforced grades and the stress-strain series of all three.
#include <gtest/gtest.h>

#include <string>

#include "data/ThermosetPolyurethanesTestSupport.h"

namespace {

using namespace ThermosetPolyurethanesTest;

const Urethanes& run() { return classRun(7, 25, 4); }

const int E = P::ELASTIC_MODULUS, FM = P::FLEXURAL_MODULUS, UTS = P::ULTIMATE_TENSILE_STRENGTH;
const int EL = P::PERCENT_ELONGATION, RHO = P::DENSITY, VISC = P::APPARENT_VISCOSITY, YS = P::YIELD_STRENGTH;
const int SS = P::ENG_STRESS_ENG_STRAIN;

TEST(ThermosetPolyurethanesP07_Elastollan1195AR1000R2000, AppendsAGradeASeparatorAndTwoReinforcedGrades) {
  expectRecordOrder(run(), {9952, -1, 9953, 9960});
  const Grade grades[] = {{9952, -28 + 273.15, 19}};
  expectUnfilledGrades(run(), grades);
  EXPECT_EQ("UL 94: HB (0.5-3), Vicat softening temperature = $$127C$$", str(run().byId(9952).getMaterialNote()));
  const struct {
    long uid;
    const char* others;
    const char* composition;
  } reinforced[] = {
      {9953, "20% glass fiber reinforced, Thermoset Polyurethane TPU",
       "20% glass fiber reinforced, Thermoset Polyurethane (TPU)"},
      {9960, "20% glass fiber reinforced, Thermoset Polyurethane, polyester TPU",
       "20% glass fiber reinforced, Thermoset Polyurethane, polyester (TPU)"},
  };
  for (const auto& r : reinforced) {
    const Material& m = run().byId(r.uid);
    EXPECT_EQ(r.others, str(m.getOtherNames())) << r.uid;
    EXPECT_EQ(r.composition, str(m.getComposition())) << r.uid;
    EXPECT_EQ(20.0, m.getFillerContentWtPct()) << r.uid;
    EXPECT_EQ(0.0, m.getTg()) << r.uid;
    EXPECT_EQ(TPU_TYPE, (int)m.getGenericPolymerType()) << r.uid;
    EXPECT_EQ(14, DataTest::countDataSets(m)) << r.uid;
  }
}

TEST(ThermosetPolyurethanesP07_Elastollan1195AR1000R2000, DataSheetValues) {
  const SheetValue values[] = {
      {9952, FM, 0, -1, 0.052402}, {9952, UTS, 0, -1, 39.3015}, {9952, EL, 0, 0, 430},
      {9953, RHO, 0, -1, 1.36},    {9960, UTS, 0, -1, 65},      {9960, RHO, 0, -1, 1.37},
  };
  expectSheetValues(run(), values);
  EXPECT_EQ("", str(run().at(9960, RHO, 0).getReference()));
  EXPECT_NE("", str(run().at(9953, RHO, 0).getReference()));
  EXPECT_EQ("ISO 527", run().phaseLabel(9960, UTS, 0));
}

// The reinforced grades share the dissipation line; their surface
// resistivities alone carry the code 992.
TEST(ThermosetPolyurethanesP07_Elastollan1195AR1000R2000, ElectricalValues) {
  const Electrical grades[] = {
      {9953, 1e15, 1e9, 7.0, 6.0, 0.03, 0.06},
      {9960, 1e15, 1e9, 6.5, 5.0, 0.03, 0.06},
  };
  expectElectrical(run(), grades);
  EXPECT_TRUE(sameCurve(run().at(9953, P::DISSIPATION_FACTOR, 0, 0), run().at(9960, P::DISSIPATION_FACTOR, 0, 0)));
  EXPECT_EQ(nullptr, run().find(9952, P::SURFACE_ELECTRICAL_RESISTIVITY, 0));
  for (long uid : {9952L, 9953L, 9960L}) {
    DataTest::forEachDataSet(run().byId(uid), [&](int p, int phase, int o, const BlockOfData& d) {
      EXPECT_EQ(p == P::SURFACE_ELECTRICAL_RESISTIVITY ? "992" : "948", str(d.getAddEditHistoryVersionStr()))
          << uid << " " << p << " " << phase << "/" << o;
    });
  }
}

// Strength, yield and elongation against temperature at 50 mm/min: the
// strength in phase "ISO 527" with the speed as its orientation, the
// elongation with the speed in its phase label.
TEST(ThermosetPolyurethanesP07_Elastollan1195AR1000R2000, ReinforcedTensileValuesAgainstTemperature) {
  const struct {
    long uid;
    int property;
    double lo;
  } curves[] = {{9953, UTS, 253}, {9953, EL, 253}, {9960, YS, 273}, {9960, EL, 273}};
  for (const auto& c : curves) {
    SCOPED_TRACE(testing::Message() << c.uid << " " << c.property);
    const BlockOfData& d = run().at(c.uid, c.property, 0, 0);
    EXPECT_EQ(c.lo, d.getTemperature(0));
    EXPECT_EQ(333.16, d.getTemperature(1));
    EXPECT_EQ(c.property == EL ? "ISO 527, 50 mm/min" : "ISO 527", run().phaseLabel(c.uid, c.property, 0));
    EXPECT_EQ(c.property == EL ? "at break" : "50 mm/min", run().orientationLabel(c.uid, c.property, 0, 0));
    EXPECT_EQ(0u, str(d.getNote()).find("50 mm/min cross-head speed, ISO(527-2)ISO-1A"));
  }
  // The strengths fall as the grades warm.
  for (double t = 275; t < 330; t += 5) {
    EXPECT_GT(valueOf(run(), 9953, UTS, 0, 0, t), valueOf(run(), 9953, UTS, 0, 0, t + 5)) << t;
    EXPECT_GT(valueOf(run(), 9960, YS, 0, 0, t), valueOf(run(), 9960, YS, 0, 0, t + 5)) << t;
  }
}

// 1195 A at 200 mm/min (older brochure, its 100 C curve flat from 26 % to
// 110 %) and at 50 mm/min; R 1000 on 1A bars at 0.01667 1/s and R 2000 on
// 4 mm bars at 0.041667 1/s, both to fracture at 50 mm/min.
TEST(ThermosetPolyurethanesP07_Elastollan1195AR1000R2000, StressStrainSeries) {
  const StressStrainSeries at200 = {0, 200, 0.1667, true, {-20, 23, 60, 100}};
  const StressStrainSeries at50 = {1, 50, 0.041667, false, {-20, 0, 23, 40, 80}};
  expectStressStrainSeries(run(), 9952, at200, 0.3);
  expectStressStrainSeries(run(), 9952, at50, 0.3);
  EXPECT_DOUBLE_EQ(valueOf(run(), 9952, SS, 0, 3, 0.3), valueOf(run(), 9952, SS, 0, 3, 1.0));
  const StressStrainSeries r1000 = {0, 50, 0.01667, true, {-20, 0, 23, 40, 60}};
  const StressStrainSeries r2000 = {0, 50, 0.041667, true, {0, 23, 40, 60}};
  expectStressStrainSeries(run(), 9953, r1000, 0.1);
  expectStressStrainSeries(run(), 9960, r2000, 0.1);
  EXPECT_NE(run().at(9953, SS, 0, 0).getNote(), run().at(9960, SS, 0, 0).getNote());
  EXPECT_NE(run().at(9953, SS, 0, 0).getReference(), run().at(9960, SS, 0, 0).getReference());
  // Each reinforced curve ends near the brochure's strength at its
  // elongation (R 1000) or passes its yield strength (R 2000).
  const int celsius1000[] = {0, 23, 40, 60};
  for (int o = 1; o <= 4; ++o) {
    const BlockOfData& d = run().at(9953, SS, 0, o);
    const double t = celsius1000[o - 1] + 273.15;
    EXPECT_NEAR(valueOf(run(), 9953, UTS, 0, 0, t), valueAt(d, SS, d.getTemperature(d.getNumOfEqu())), 1.5) << o;
  }
  const int celsius2000[] = {23, 40, 60};
  for (int o = 1; o <= 3; ++o) {
    const double t = celsius2000[o - 1] + 273.15;
    double peak = 0;
    for (double e = 0; e <= 0.25; e += 0.0025) peak = std::max(peak, valueOf(run(), 9960, SS, 0, o, e));
    EXPECT_NEAR(valueOf(run(), 9960, YS, 0, 0, t), peak, 1.5) << o;
  }
}

TEST(ThermosetPolyurethanesP07_Elastollan1195AR1000R2000, MeltViscosityOf1195A) {
  const int celsius[] = {200, 210, 220};
  for (int o = 0; o < 3; ++o) {
    const BlockOfData& d = run().at(9952, VISC, 1, o);
    EXPECT_EQ("tested at $$" + std::to_string(celsius[o]) + "C$$", run().orientationLabel(9952, VISC, 1, o)) << o;
    EXPECT_EQ(celsius[o] + 273.15, d.getRefTemperatureK()) << o;
    EXPECT_EQ(o == 2 ? 3.6 : 3.3, d.getTemperature(0)) << o;
    EXPECT_EQ(o == 2 ? 10.6 : 82.0, d.getTemperature(1)) << o;
    EXPECT_GT(valueAt(d, VISC, 20), valueAt(d, VISC, 2000)) << o;
  }
}

}  // namespace
