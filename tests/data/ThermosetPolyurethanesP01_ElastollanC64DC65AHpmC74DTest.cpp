// Elastollan C 64 D, C 65 A HPM and C 74 D (zDefineThermosetPolyurethanesP01):
// the records in order, the data sheet's and the electrical brochure's
// values, the stress-strain series at 200 and 50 mm/min, and the isochronous
// and creep-strength curves of C 64 D read against each other.
#include <gtest/gtest.h>

#include <string>

#include "data/ThermosetPolyurethanesTestSupport.h"

namespace {

using namespace ThermosetPolyurethanesTest;

const Urethanes& run() { return classRun(1, 7, 3); }

const int UTS = P::ULTIMATE_TENSILE_STRENGTH, EL = P::PERCENT_ELONGATION, RHO = P::DENSITY;

TEST(ThermosetPolyurethanesP01_ElastollanC64DC65AHpmC74D, AppendsThreeGradesWithoutSeparator) {
  expectRecordOrder(run(), {9947, 9956, 9967});
  const Grade grades[] = {{9947, -13 + 273.15, 47}, {9967, 0, 8}};
  expectUnfilledGrades(run(), grades);
  const Material& hpm = run().byId(9956);
  EXPECT_EQ(str(run().byId(9947).getOtherNames()) + ", hard phase modified", str(hpm.getOtherNames()));
  EXPECT_EQ("Thermoset Polyurethane (TPU), hard phase modified", str(hpm.getComposition()));
  EXPECT_EQ(TPU_TYPE, (int)hpm.getGenericPolymerType());
  EXPECT_EQ(0.0, hpm.getTg());
  EXPECT_EQ("", str(hpm.getMaterialNote()));
  EXPECT_EQ(10, DataTest::countDataSets(hpm));
}

// The C 74 D note keeps no trailing blank; C 64 D names its Vicat
// temperature.
TEST(ThermosetPolyurethanesP01_ElastollanC64DC65AHpmC74D, MaterialNotes) {
  EXPECT_EQ("UL 94: HB, breakdown strength = DS(31 kV/mm)DS", str(run().byId(9967).getMaterialNote()));
  EXPECT_EQ(0u, str(run().byId(9947).getMaterialNote()).find("Vicat softening temperature = $$90C$$, "));
}

// Only the surface resistivities carry the code 992.
TEST(ThermosetPolyurethanesP01_ElastollanC64DC65AHpmC74D, VersionHistories) {
  for (long uid : {9947L, 9956L, 9967L}) {
    DataTest::forEachDataSet(run().byId(uid), [&](int p, int phase, int o, const BlockOfData& d) {
      EXPECT_EQ(p == P::SURFACE_ELECTRICAL_RESISTIVITY ? "992" : "948", str(d.getAddEditHistoryVersionStr()))
          << uid << " " << p << " " << phase << "/" << o;
    });
  }
}

// The ISO 37 values; C 74 D has its density as one value, the other two as
// curves from the brochure.
TEST(ThermosetPolyurethanesP01_ElastollanC64DC65AHpmC74D, DataSheetValues) {
  const SheetValue values[] = {
      {9947, UTS, 0, -1, 45}, {9947, EL, 0, 0, 400}, {9956, UTS, 0, -1, 40},   {9956, EL, 0, 0, 800},
      {9967, UTS, 0, -1, 45}, {9967, EL, 0, 0, 350}, {9967, RHO, 0, -1, 1.25},
  };
  expectSheetValues(run(), values);
  for (long uid : {9947L, 9956L, 9967L}) {
    EXPECT_EQ("ISO 37", run().phaseLabel(uid, UTS, 0)) << uid;
    EXPECT_EQ(singleNote("ISO(37)ISO, at break"), str(run().at(uid, EL, 0, 0).getNote())) << uid;
  }
  for (long uid : {9947L, 9956L}) {
    const BlockOfData& d = run().at(uid, RHO, 0);
    EXPECT_FALSE(d.isSinglePointData()) << uid;
    EXPECT_EQ(2, d.getNumOfEqu()) << uid;
  }
  EXPECT_EQ(nullptr, run().find(9956, P::ELECTRICAL_RESISTIVITY, 0));
  EXPECT_EQ(nullptr, run().find(9956, P::SURFACE_ELECTRICAL_RESISTIVITY, 0));
}

TEST(ThermosetPolyurethanesP01_ElastollanC64DC65AHpmC74D, ElectricalValues) {
  const Electrical grades[] = {
      {9947, 1e15, 1e13, 6.0, 4.5, 0.04, 0.05},
      {9967, 1e15, 1e13, 5.0, 4.0, 0.03, 0.04},
  };
  expectElectrical(run(), grades);
}

// C 64 D at 200 mm/min to fracture and at 50 mm/min to 20 % strain; C 65 A
// HPM at 200 mm/min.  The last 50 mm/min curve is 9947|35|1|4.
TEST(ThermosetPolyurethanesP01_ElastollanC64DC65AHpmC74D, StressStrainSeries) {
  const StressStrainSeries at200 = {0, 200, 0.1667, true, {-20, 23, 60, 100}};
  const StressStrainSeries at50 = {1, 50, 0.041667, false, {-20, 0, 23, 60, 100}};
  expectStressStrainSeries(run(), 9947, at200, 0.15);
  expectStressStrainSeries(run(), 9947, at50, 0.1);
  expectStressStrainSeries(run(), 9956, at200, 0.5);
  EXPECT_EQ(nullptr, run().find(9956, P::ENG_STRESS_ENG_STRAIN, 1, 0));
  const BlockOfData& last = run().at(9947, P::ENG_STRESS_ENG_STRAIN, 1, 4);
  EXPECT_EQ(0.2, last.getTemperature(last.getNumOfEqu()));
  EXPECT_NE(run().at(9947, P::ENG_STRESS_ENG_STRAIN, 0, 0).getReference(), last.getReference());
  // At 23 C the curve to fracture ends at the sheet's elongation and
  // strength.
  const BlockOfData& rt = run().at(9947, P::ENG_STRESS_ENG_STRAIN, 0, 1);
  EXPECT_EQ(4.0, rt.getTemperature(rt.getNumOfEqu()));
  EXPECT_NEAR(45, valueAt(rt, P::ENG_STRESS_ENG_STRAIN, 4.0), 1);
}

// Isochronous curves from 1 h to 100,000 h through 2, 4 and 8 MPa; the
// creep-strength curves from 0.5 % to 10 % plastic strain agree with them.
TEST(ThermosetPolyurethanesP01_ElastollanC64DC65AHpmC74D, CreepCurves) {
  const std::vector<double> hours = {1, 3, 10, 30, 100, 300, 1000, 3000, 10000, 30000, 100000};
  const std::vector<double> strains = {0.5, 1, 1.5, 2, 2.5, 3, 3.5, 4, 4.5, 5, 6, 7, 8, 9, 10};
  expectCreepCurves(run(), 9947, hours, {2, 4, 8}, strains, 0.02);
  EXPECT_EQ("1,000 h", run().orientationLabel(9947, P::ISOCHRONOUS_CREEP, 0, 6));
  EXPECT_EQ(1000.0,
            run().at(9947, P::ISOCHRONOUS_CREEP, 0, 6).getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
  EXPECT_EQ(100.0, run().at(9947, P::CREEP_STRENGTH, 10, 0).getTemperature(0));
  EXPECT_EQ(30000.0, run().at(9947, P::CREEP_STRENGTH, 14, 0).getTemperature(0));
}

// The storage moduli fall through the glass transition and soften above it;
// the hard-phase-modified grade is the softer.
TEST(ThermosetPolyurethanesP01_ElastollanC64DC65AHpmC74D, StorageModuli) {
  const int G = P::SHEAR_MODULUS;
  for (long uid : {9947L, 9956L}) {
    EXPECT_EQ("storage modulus", run().orientationLabel(uid, G, 0, 0)) << uid;
    EXPECT_GT(valueOf(run(), uid, G, 0, 0, 200), valueOf(run(), uid, G, 0, 0, 296)) << uid;
    EXPECT_GT(valueOf(run(), uid, G, 0, 0, 296), valueOf(run(), uid, G, 0, 0, 400)) << uid;
  }
  EXPECT_GT(valueOf(run(), 9947, G, 0, 0, 296), 10 * valueOf(run(), 9956, G, 0, 0, 296));
}

}  // namespace
