// LOCTITE 3593 and the surface-mount adhesives 3609 to 3626 M
// (zDefineEpoxiesP03): the records in order with their identities, the
// resistivity pairs (minimum values on 3593), the thermal values and the
// diffusivity derived from them, the liquid viscosities and the dielectric
// lines over frequency.
#include <gtest/gtest.h>

#include <string>

#include "data/EpoxiesTestSupport.h"

namespace {

using namespace EpoxiesTest;

const Epoxies& run() { return classRun(3, 23, 8); }

TEST(EpoxiesP03_UnderfillSurfaceMountAdhesives, AppendsEightMaterialsInOrder) {
  expectRecordOrder(run(), {10437, 10958, 11004, 10959, 10960, 10961, 10962, 11005});
  expectCurvesAndSingles(run(), 45, 45);
  const Identity rows[] = {
      {10437, 0, 383.15, EP_TYPE, 12}, {10958, 0, 346.15, EP_TYPE, 14}, {11004, 0, 346.15, EP_TYPE, 13},
      {10959, 0, 428.15, EP_TYPE, 13}, {10960, 0, 428.15, EP_TYPE, 13}, {10961, 0, 323.15, EP_TYPE, 10},
      {10962, 0, 383.15, EP_TYPE, 11}, {11005, 0, 411.15, EP_TYPE, 4},
  };
  expectIdentities(run(), rows);
  EXPECT_EQ("", str(run().byId(10437).getComposition()));
  for (int i = 1; i < 8; ++i) EXPECT_EQ("epoxy", str(run().record(i).getComposition())) << i;
}

// 3593's resistivity is a minimum (a maximum of the conductivity); its
// surface resistivity is labelled as conditioned.
TEST(EpoxiesP03_UnderfillSurfaceMountAdhesives, ResistivityPairs) {
  expectResistivityPairs(run(), {10437, 10958, 11004, 10959, 10960, 10961, 10962});
  EXPECT_EQ("minimum value", str(run().at(10437, P::ELECTRICAL_RESISTIVITY, 0).getNote()).substr(0, 13));
  EXPECT_EQ("maximum value", str(run().at(10437, P::ELECTRICAL_CONDUCTIVITY, 0).getNote()).substr(0, 13));
  EXPECT_EQ("conditioned", run().phaseLabel(10437, P::SURFACE_ELECTRICAL_RESISTIVITY, 0));
  EXPECT_EQ(0u,
            str(run().at(10437, P::SURFACE_ELECTRICAL_RESISTIVITY, 0).getNote()).find("minimum value, conditioned"));
  EXPECT_EQ(nullptr, run().find(11005, P::ELECTRICAL_RESISTIVITY, 0));
}

// The diffusivity of 3609 to 3614 is the conductivity over the density and
// a specific heat of 0.3 J/(g-K); 3612 and 3614 hold the same sets.
TEST(EpoxiesP03_UnderfillSurfaceMountAdhesives, ThermalValues) {
  for (long uid : {10958L, 11004L, 10959L, 10960L}) {
    SCOPED_TRACE(uid);
    const double cp = valueOf(run(), uid, P::SPECIFIC_HEAT, 0, -1, 293.15);
    EXPECT_NEAR(0.3 / 4.184, cp, 1e-9);
    const double k = valueOf(run(), uid, P::THERMAL_CONDUCTIVITY, 0, -1, 293.15);
    const double rho = valueOf(run(), uid, P::DENSITY, 0, -1, 293.15);
    EXPECT_NEAR(k / (rho * 0.3), valueOf(run(), uid, P::THERMAL_DIFFUSIVITY, 0, -1, 293.15), 2e-4);
  }
  for (int p : {(int)P::DENSITY, (int)P::DL_L, (int)P::CTE, (int)P::MTE})
    EXPECT_TRUE(sameCurve(run().at(10959, p, 0), run().at(10960, p, 0))) << p;
  for (long uid : {11004L, 10959L, 10960L, 10958L}) expectLimitedExpansion(run(), uid);
}

// The liquid viscosity at a shear rate of 2/s falls as the adhesive warms.
TEST(EpoxiesP03_UnderfillSurfaceMountAdhesives, LiquidViscosity) {
  for (long uid : {10958L, 10961L, 10962L}) {
    SCOPED_TRACE(uid);
    const BlockOfData& eta = run().at(uid, P::VISCOSITY, 1, 0);
    EXPECT_EQ("shear rate of 2/s", run().orientationLabel(uid, P::VISCOSITY, 1, 0));
    const double lo = eta.getTemperature(0), hi = eta.getTemperature(eta.getNumOfEqu());
    EXPECT_EQ(293.0, lo);
    EXPECT_GT(valueAt(eta, P::VISCOSITY, lo), valueAt(eta, P::VISCOSITY, hi));
    EXPECT_GT(valueAt(eta, P::VISCOSITY, hi), 0);
  }
}

// Every record but 3626 M has a pair of dielectric lines at 23 C between 1
// kHz and 100 kHz or 10 MHz; the two lines of one record share their note
// (3621's dissipation factor adds its correction) but not always their
// breakpoints.
TEST(EpoxiesP03_UnderfillSurfaceMountAdhesives, DielectricLines) {
  for (int i = 0; i < 7; ++i) {
    const long uid = run().record(i).getUniqueID();
    SCOPED_TRACE(uid);
    const BlockOfData& dk = run().at(uid, DK, 0, 0);
    const BlockOfData& df = run().at(uid, DF, 0, 0);
    for (const BlockOfData* d : {&dk, &df}) {
      EXPECT_EQ(1000.0, d->getTemperature(0));
      EXPECT_EQ(23 + 273.15, d->getRefTemperatureK());
    }
    EXPECT_EQ(dk.getTemperature(dk.getNumOfEqu()), df.getTemperature(df.getNumOfEqu()));
    if (uid != 10962) {
      EXPECT_EQ(str(dk.getNote()), str(df.getNote()));
    }
  }
  // 3621's sheet gives 0.003 at 100 kHz, read as 0.013 and noted so.
  EXPECT_NE(std::string::npos, str(run().at(10962, DF, 0, 0).getNote()).find("0.013 is used here"));
  EXPECT_NEAR(0.013, valueOf(run(), 10962, DF, 0, 0, 1e5), 1e-3);
  EXPECT_EQ(3, run().at(10962, DK, 0, 0).getNumOfEqu());
  EXPECT_EQ(2, run().at(10962, DF, 0, 0).getNumOfEqu());
  EXPECT_EQ(nullptr, run().find(11005, DK, 0, 0));
}

}  // namespace
