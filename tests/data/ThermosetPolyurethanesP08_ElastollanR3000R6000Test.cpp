// The glass-fibre reinforced Elastollan R 3000 and R 6000, the first two
// records of zDefineThermosetPolyurethanesP08: identity and filler content,
// the sheet and brochure values, R 3000's tensile values against
// temperature, stress-strain, isochronous and creep-strength curves, and
// R 6000's modulus against that of R 3000.
#include <gtest/gtest.h>

#include <string>

#include "data/ThermosetPolyurethanesTestSupport.h"

namespace {

using namespace ThermosetPolyurethanesTest;

// The records of the class.
const int RECORDS = 15;

const Urethanes& run() { return classRun(8, 29, RECORDS); }

const int E = P::ELASTIC_MODULUS, UTS = P::ULTIMATE_TENSILE_STRENGTH, EL = P::PERCENT_ELONGATION;
const int RHO = P::DENSITY, YS = P::YIELD_STRENGTH, SS = P::ENG_STRESS_ENG_STRAIN;

TEST(ThermosetPolyurethanesP08_ElastollanR3000R6000, TwoReinforcedGrades) {
  EXPECT_EQ(9954, run().record(0).getUniqueID());
  EXPECT_EQ(9955, run().record(1).getUniqueID());
  const struct {
    long uid;
    double filler;
    int sets;
  } grades[] = {{9954, 20, 43}, {9955, 26, 3}};
  for (const auto& g : grades) {
    const Material& m = run().byId(g.uid);
    const std::string pct = std::to_string((int)g.filler) + "% glass fiber reinforced, Thermoset Polyurethane";
    EXPECT_EQ(pct + " TPU", str(m.getOtherNames())) << g.uid;
    EXPECT_EQ(pct + " (TPU)", str(m.getComposition())) << g.uid;
    EXPECT_EQ(g.filler, m.getFillerContentWtPct()) << g.uid;
    EXPECT_EQ(0.0, m.getTg()) << g.uid;
    EXPECT_EQ(TPU_TYPE, (int)m.getGenericPolymerType()) << g.uid;
    EXPECT_EQ(g.sets, DataTest::countDataSets(m)) << g.uid;
  }
  EXPECT_EQ("UL 94: HB (0.75-3), Vicat softening temperature = $$132C$$, breakdown strength = DS(35 kV/mm)DS",
            str(run().byId(9954).getMaterialNote()));
  EXPECT_EQ("", str(run().byId(9955).getMaterialNote()));
}

TEST(ThermosetPolyurethanesP08_ElastollanR3000R6000, SheetAndElectricalValues) {
  const SheetValue values[] = {{9954, UTS, 0, -1, 80}, {9955, UTS, 0, -1, 115}, {9955, RHO, 0, -1, 1.4}};
  expectSheetValues(run(), values);
  EXPECT_EQ(singleNote(""), str(run().at(9955, RHO, 0).getNote()));
  EXPECT_EQ(run().at(9954, E, 0, 0).getReference(), run().at(9955, RHO, 0).getReference());
  const Electrical grades[] = {{9954, 1e15, 1e9, 6.0, 5.0, 0.03, 0.06, false}};
  expectElectrical(run(), grades);
  DataTest::forEachDataSet(run().byId(9954), [&](int p, int phase, int o, const BlockOfData& d) {
    EXPECT_EQ(p == P::SURFACE_ELECTRICAL_RESISTIVITY ? "992" : "948", str(d.getAddEditHistoryVersionStr()))
        << p << " " << phase << "/" << o;
  });
}

// R 3000's yield strength falls and its elongation peaks between 0 and 60 C;
// its 50 mm/min curves reach the yield strength of their temperature.
TEST(ThermosetPolyurethanesP08_ElastollanR3000R6000, R3000TensileCurves) {
  EXPECT_EQ("ISO 527, 50 mm/min", run().phaseLabel(9954, EL, 0));
  EXPECT_EQ("50 mm/min", run().orientationLabel(9954, YS, 0, 0));
  for (double t = 275; t < 330; t += 5) {
    EXPECT_GT(valueOf(run(), 9954, YS, 0, 0, t), valueOf(run(), 9954, YS, 0, 0, t + 5)) << t;
  }
  EXPECT_NEAR(15, valueOf(run(), 9954, EL, 0, 0, 313), 0.1);
  const StressStrainSeries at50 = {0, 50, 0.01667, true, {0, 23, 40, 60}};
  expectStressStrainSeries(run(), 9954, at50, 0.05);
  const int celsius[] = {0, 23, 40, 60};
  for (int o = 0; o < 4; ++o) {
    double peak = 0;
    const BlockOfData& d = run().at(9954, SS, 0, o);
    for (double e = 0; e <= d.getTemperature(d.getNumOfEqu()); e += 0.001) peak = std::max(peak, valueAt(d, SS, e));
    EXPECT_NEAR(valueOf(run(), 9954, YS, 0, 0, celsius[o] + 273.15), peak, 2.5) << celsius[o];
  }
}

// Isochronous curves through 10, 20 and 40 MPa; sixteen creep-strength
// curves from 0.5 % to 12 % agree with them.
TEST(ThermosetPolyurethanesP08_ElastollanR3000R6000, R3000CreepCurves) {
  const std::vector<double> hours = {1, 3, 10, 30, 100, 300, 1000, 3000, 10000, 30000, 100000};
  const std::vector<double> strains = {0.5, 1, 1.5, 2, 2.5, 3, 3.5, 4, 4.5, 5, 6, 7, 8, 9, 10, 12};
  expectCreepCurves(run(), 9954, hours, {10, 20, 40}, strains, 0.03);
  EXPECT_EQ(30000.0, run().at(9954, P::CREEP_STRENGTH, 15, 0).getTemperature(0));
}

// R 6000, with more glass fibre, is the stiffer at every temperature.
TEST(ThermosetPolyurethanesP08_ElastollanR3000R6000, R6000Modulus) {
  const BlockOfData& d = run().at(9955, E, 0, 0);
  EXPECT_EQ(3, d.getNumOfEqu());
  EXPECT_EQ(312.0, d.getTemperature(1));
  EXPECT_EQ(373.16, d.getTemperature(3));
  for (double t = 253; t <= 373; t += 10) {
    EXPECT_NEAR(1.3 * valueOf(run(), 9954, E, 0, 0, t), valueAt(d, E, t), 0.01 * valueAt(d, E, t)) << t;
  }
}

}  // namespace
