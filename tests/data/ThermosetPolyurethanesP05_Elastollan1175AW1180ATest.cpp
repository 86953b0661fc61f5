// Elastollan 1175 AW (plasticised) and 1180 A (zDefineThermosetPolyurethanesP05):
// the records, the data sheet's ksi values, the electrical values, the melt
// viscosities, and the expansion, density and stress-strain curves of
// 1175 AW.
#include <gtest/gtest.h>

#include <string>

#include "data/ThermosetPolyurethanesTestSupport.h"

namespace {

using namespace ThermosetPolyurethanesTest;

// The last argument is the number of records the class appends, here 9957 and 9968, so it changes
// together with the list given to expectRecordOrder.
const Urethanes& run() { return classRun(5, 17, 2); }

const int E = P::ELASTIC_MODULUS, FM = P::FLEXURAL_MODULUS, UTS = P::ULTIMATE_TENSILE_STRENGTH;
const int EL = P::PERCENT_ELONGATION, RHO = P::DENSITY, VISC = P::APPARENT_VISCOSITY;

TEST(ThermosetPolyurethanesP05_Elastollan1175AW1180A, AppendsTwoGrades) {
  expectRecordOrder(run(), {9957, 9968});
  // Only 1180 A goes through the shared check for unfilled grades; 1175 AW names its plasticiser,
  // so its names, composition, Tg and type are compared one by one below.
  const Grade unfilled[] = {{9968, -40 + 273.15, 13}};
  expectUnfilledGrades(run(), unfilled);
  const Material& aw = run().byId(9957);
  EXPECT_EQ("Thermoset Polyurethane TPU plasticiser", str(aw.getOtherNames()));
  EXPECT_EQ("Thermoset Polyurethane (TPU), plasticiser", str(aw.getComposition()));
  EXPECT_DOUBLE_EQ(-48 + 273.15, aw.getTg());
  EXPECT_EQ(TPU_TYPE, (int)aw.getGenericPolymerType());
  // The count is exact, so adding or dropping a data set of 1175 AW means changing it here.
  EXPECT_EQ(19, DataTest::countDataSets(aw));
  // The notes keep no trailing blank.
  EXPECT_EQ(0u, str(aw.getMaterialNote()).find("UL 94: V-0/V-2 (0.9-1.1/1.2), Vicat softening temperature = $$80C$$"));
  EXPECT_EQ("UL 94: HB, Vicat softening temperature = $$90C$$, breakdown strength = DS(35 kV/mm)DS",
            str(run().byId(9968).getMaterialNote()));
}

TEST(ThermosetPolyurethanesP05_Elastollan1175AW1180A, DataSheetValues) {
  // Moduli are in GPa and strengths in MPa, converted from ksi at 6.895 MPa: 1.3 ksi becomes
  // 8.9635e-3 GPa and 3.8 ksi becomes 26.201 MPa.
  const SheetValue values[] = {
      {9957, E, 0, -1, 8.9635e-3}, {9957, FM, 0, -1, 1.03425e-2}, {9957, UTS, 0, -1, 26.201},
      {9957, EL, 0, 0, 600},       {9968, E, 0, -1, 1.2411e-2},   {9968, FM, 0, -1, 1.72375e-2},
      {9968, UTS, 0, -1, 33.7855}, {9968, EL, 0, 0, 590},         {9968, RHO, 0, -1, 1.11},
  };
  expectSheetValues(run(), values);
  // The density of 1175 AW is a curve over temperature, so it has no row in the table above.
  EXPECT_FALSE(run().at(9957, RHO, 0).isSinglePointData());
  // 1180 A does have a density, listed above with orientation -1; what must be absent is a set
  // under orientation 0. The casts give the braced list one element type, which the loop needs.
  for (int p : {(int)RHO, (int)P::DL_L, (int)P::MTE}) {
    EXPECT_EQ(nullptr, run().find(9968, p, 0, 0)) << p;
  }
  EXPECT_EQ(nullptr, run().find(9968, P::ENG_STRESS_ENG_STRAIN, 0, 0));
}

// The volume resistivity cites the material-properties brochure.
TEST(ThermosetPolyurethanesP05_Elastollan1175AW1180A, ElectricalValues) {
  const Electrical grades[] = {
      {9957, 1e14, 1e9, 8.0, 6.5, 0.07, 0.14, false},
      {9968, 1e15, 1e9, 8.0, 6.0, 0.03, 0.11, false},
  };
  expectElectrical(run(), grades);
  // The expansion curve serves as the yardstick for the citation, so a changed reference has to
  // change in both data sets.
  EXPECT_EQ(run().at(9957, P::DL_L, 0).getReference(), run().at(9957, P::ELECTRICAL_RESISTIVITY, 0).getReference());
  for (long uid : {9957L, 9968L}) {
    // The walk covers each data set of the grade, so a set added later with another code fails
    // here, and the message names its property, phase and orientation.
    DataTest::forEachDataSet(run().byId(uid), [&](int p, int phase, int o, const BlockOfData& d) {
      EXPECT_EQ(p == P::SURFACE_ELECTRICAL_RESISTIVITY ? "992" : "948", str(d.getAddEditHistoryVersionStr()))
          << uid << " " << p << " " << phase << "/" << o;
    });
  }
}

// dL/L vanishes at 293 K and its segments meet at 302 K; the density falls.
TEST(ThermosetPolyurethanesP05_Elastollan1175AW1180A, ExpansionAndDensity) {
  const BlockOfData& d = run().at(9957, P::DL_L, 0);
  EXPECT_NEAR(0.0, valueAt(d, P::DL_L, 293), 1e-8);
  // Index 1 is the boundary between the first and second segments; index 0 is where the curve
  // starts.
  EXPECT_EQ(302.0, d.getTemperature(1));
  // Over the 9 K from 293 K this is a mean expansion of 0.002226 / 9, about 2.5e-4 1/K.
  EXPECT_NEAR(0.002226, valueAt(d, P::DL_L, 302), 1e-6);
  EXPECT_EQ(0.0, run().at(9957, RHO, 0).getRefTemperatureK());
  EXPECT_EQ(293.0, run().at(9957, P::MTE, 0).getRefTemperatureK());
  EXPECT_GT(valueOf(run(), 9957, RHO, 0, -1, 250), valueOf(run(), 9957, RHO, 0, -1, 350));
}

// 1175 AW's melt from 3.3 to 32400 1/s at 180 to 200 C; 1180 A's at 190 C on
// one segment to 3100 1/s, at 200 and 210 C on two.
TEST(ThermosetPolyurethanesP05_Elastollan1175AW1180A, MeltViscosities) {
  const struct {
    long uid;
    int celsius[3];
    double hi;
  } melts[] = {{9957, {180, 190, 200}, 32400}, {9968, {190, 200, 210}, 3100}};
  for (const auto& m : melts) {
    for (int o = 0; o < 3; ++o) {
      SCOPED_TRACE(testing::Message() << m.uid << " at " << m.celsius[o]);
      // For viscosity the temperature accessors hold shear rates in 1/s, while the temperature of
      // the melt is the reference temperature.
      const BlockOfData& d = run().at(m.uid, VISC, 1, o);
      EXPECT_EQ("tested at $$" + std::to_string(m.celsius[o]) + "C$$", run().orientationLabel(m.uid, VISC, 1, o));
      EXPECT_EQ(m.celsius[o] + 273.15, d.getRefTemperatureK());
      EXPECT_EQ(3.3, d.getTemperature(0));
      // A curve of n segments has n + 1 boundaries, so the number of equations is also the index
      // of the last one.
      EXPECT_EQ(m.hi, d.getTemperature(d.getNumOfEqu()));
      EXPECT_EQ(m.uid == 9968 && o == 0 ? 1 : 2, d.getNumOfEqu());
      EXPECT_GT(valueAt(d, VISC, 10), valueAt(d, VISC, 1000));
      // Orientations run from the coolest melt to the hottest, so each curve must lie below the
      // one before it at 100 1/s; the first has none to compare with.
      if (o > 0) {
        EXPECT_LT(valueAt(d, VISC, 100), valueOf(run(), m.uid, VISC, 1, o - 1, 100));
      }
    }
  }
}

TEST(ThermosetPolyurethanesP05_Elastollan1175AW1180A, StressStrainSeries) {
  const StressStrainSeries at200 = {0, 200, 0.1667, true, {-20, 23, 60, 100}};
  expectStressStrainSeries(run(), 9957, at200, 0.5);
  // Phase 1 would hold a second test speed, as it does for 1185 A; this grade has the 200 mm/min
  // series alone.
  EXPECT_EQ(nullptr, run().find(9957, P::ENG_STRESS_ENG_STRAIN, 1, 0));
}

}  // namespace
