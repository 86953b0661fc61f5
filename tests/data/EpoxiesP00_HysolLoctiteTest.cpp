// The HYSOL adhesive, glob tops and underfills and three LOCTITE adhesives
// (zDefineEpoxiesP00): the records in order with their identities, the
// resistivity pairs, the expansion sets, the uncured and cured densities,
// the values converted while loading and the sets' labels.
#include <gtest/gtest.h>

#include <string>

#include "data/EpoxiesTestSupport.h"

namespace {

using namespace EpoxiesTest;

const Epoxies& run() { return classRun(0, 13, 16); }

TEST(EpoxiesP00_HysolLoctite, AppendsSixteenRecordsInOrder) {
  expectRecordOrder(
      run(), {11136, -1, 10409, 10442, 10410, 10411, -1, 10443, 10444, 10435, 951, 952, -1, 11377, 10955, 11375});
  expectCurvesAndSingles(run(), 54, 34);
}

TEST(EpoxiesP00_HysolLoctite, Identities) {
  const Identity rows[] = {
      {11136, 0, 357.15, EP_TYPE, 7},  {10409, 41, 399.15, EP_TYPE, 3},      {10442, 44, 398.15, EP_TYPE, 3},
      {10410, 61, 398.15, EP_TYPE, 3}, {10411, 61, 413.15, EP_TYPE, 3},      {10443, 63, 408.15, EP_TYPE, 3},
      {10444, 50, 418.15, EP_TYPE, 3}, {10435, 62, 434.15, EP_TYPE, 9},      {951, 75, 433.15, EP_TYPE, 11},
      {952, 63, 406.15, EP_TYPE, 7},   {11377, 0, 323.15, ACRYLIC_TYPE, 14}, {10955, 0, 353.15, EP_TYPE, 12},
      {11375, 0, 393.15, EP_TYPE, 10},
  };
  expectIdentities(run(), rows);
  // The estimated filler fractions say so after the composition.
  for (long uid : {10444L, 10435L, 951L, 952L}) {
    const std::string c = str(run().byId(uid).getComposition());
    EXPECT_EQ(c.size() - 12, c.rfind(" (estimated)")) << uid;
  }
  EXPECT_EQ("C Si", str(run().byId(951).getElementFamily()));
  EXPECT_EQ("", str(run().byId(951).getMaterialNote()));
  EXPECT_EQ(str(run().byId(11377).getOtherNames()), str(run().byId(11375).getOtherNames()));
}

TEST(EpoxiesP00_HysolLoctite, ResistivityIsStoredAsResistivityAndConductivity) {
  expectResistivityPairs(run(), {11136, 10435, 951, 11377, 10955, 11375});
  // The Henkel sheets name the standard in both notes.
  for (long uid : {11377L, 10955L, 11375L})
    EXPECT_EQ(0u, str(run().at(uid, P::ELECTRICAL_CONDUCTIVITY, 0).getNote()).find("IEC(60093)IEC, ")) << uid;
}

TEST(EpoxiesP00_HysolLoctite, ExpansionOfOneCoefficient) {
  for (long uid : {11136L, 10409L, 10442L, 10410L, 10411L, 10443L, 11377L, 11375L}) expectLimitedExpansion(run(), uid);
  // Identical catalogue lines of E 1926 and E 01061.
  EXPECT_TRUE(sameCurve(run().at(10442, P::DL_L, 0), run().at(10410, P::DL_L, 0)));
}

// The FP 453x sheets split dL/L and the mean coefficient at Tg; dL/L is
// continuous there and zero at 293 K, the mean coefficient is dL/L / (T -
// 293) below Tg.
TEST(EpoxiesP00_HysolLoctite, UnderfillExpansionSplitsAtTg) {
  for (long uid : {10444L, 10435L}) {
    SCOPED_TRACE(uid);
    const BlockOfData& dll = run().at(uid, P::DL_L, 0);
    const BlockOfData& mte = run().at(uid, P::MTE, 0);
    ASSERT_EQ(2, dll.getNumOfEqu());
    const double tg = dll.getTemperature(1);
    EXPECT_NEAR(run().byId(uid).getTg(), tg, 0.2);
    EXPECT_EQ(tg, mte.getTemperature(1));
    EXPECT_NEAR(0.0, valueAt(dll, P::DL_L, 293), 1e-9);
    EXPECT_NEAR(valueAt(dll, P::DL_L, tg - 1e-6), valueAt(dll, P::DL_L, tg + 1e-6), 1e-6);
    EXPECT_NEAR(valueAt(dll, P::DL_L, 350) / 57, valueAt(mte, P::MTE, 350), 1e-9);
    EXPECT_GT(valueAt(mte, P::MTE, dll.getTemperature(2)), valueAt(mte, P::MTE, 350));
    EXPECT_EQ(str(dll.getReference()), str(mte.getReference()));
  }
}

// The uncured liquid's density is a single value of phase 1 beside the
// cured material's density line of phase 0, which lies above it at room
// temperature (the resin shrinks as it cures).
TEST(EpoxiesP00_HysolLoctite, UncuredAndCuredDensities) {
  for (long uid : {952L, 11377L, 10955L, 11375L}) {
    SCOPED_TRACE(uid);
    const BlockOfData& liquid = run().at(uid, P::DENSITY, 1);
    const BlockOfData& cured = run().at(uid, P::DENSITY, 0);
    EXPECT_TRUE(liquid.isSinglePointData());
    EXPECT_FALSE(cured.isSinglePointData());
    EXPECT_EQ(str(PhaseOrientationNames::LIQUID_PHASE), run().phaseLabel(uid, P::DENSITY, 1));
    EXPECT_GT(valueAt(cured, P::DENSITY, 293) * 1.01, valueAt(liquid, P::DENSITY, 293.15));
    EXPECT_LT(valueAt(cured, P::DENSITY, cured.getTemperature(cured.getNumOfEqu())), valueAt(cured, P::DENSITY, 293));
  }
}

// Values converted while loading: 300 ksi, 0.3 J/(g-K), Tg of 160 C and the
// dielectric lines' test temperatures; the diffusivity of LOCTITE 348 is
// its conductivity over its density and specific heat.
TEST(EpoxiesP00_HysolLoctite, ValuesConvertedWhileLoading) {
  EXPECT_DOUBLE_EQ(300 * 0.006895, valueOf(run(), 11136, P::ELASTIC_MODULUS, 0, -1, 293.15));
  const double cp = valueOf(run(), 10955, P::SPECIFIC_HEAT, 0, -1, 293.15);
  EXPECT_NEAR(0.3 / 4.184, cp, 1e-9);
  EXPECT_DOUBLE_EQ(160 + 273.15, run().byId(951).getTg());
  const double k = valueOf(run(), 10955, P::THERMAL_CONDUCTIVITY, 0, -1, 293.15);
  const double rho = valueOf(run(), 10955, P::DENSITY, 0, -1, 293.15);
  EXPECT_NEAR(k / (rho * cp * 4.184), valueOf(run(), 10955, P::THERMAL_DIFFUSIVITY, 0, -1, 293.15), 1e-5);
  for (long uid : {10435L, 11377L, 10955L, 11375L}) {
    EXPECT_EQ(23 + 273.15, run().at(uid, DK, 0, 0).getRefTemperatureK()) << uid;
    EXPECT_EQ(23 + 273.15, run().at(uid, DF, 0, 0).getRefTemperatureK()) << uid;
  }
  EXPECT_EQ(25 + 273.15, run().at(951, DK, 0, 0).getRefTemperatureK());
  EXPECT_EQ(25 + 273.15, run().at(951, DF, 0, 0).getRefTemperatureK());
}

TEST(EpoxiesP00_HysolLoctite, LabelsAndVersions) {
  // HYSOL 0151's conductivity is that of the unclad part only.
  EXPECT_EQ(nullptr, run().find(11136, P::THERMAL_CONDUCTIVITY, 0));
  EXPECT_EQ("unclad", run().orientationLabel(11136, P::THERMAL_CONDUCTIVITY, 0, 0));
  // The liquid viscosity of FP 4401 is an Arrhenius fit with its own versions.
  const BlockOfData& eta = run().at(951, P::VISCOSITY, 1);
  EXPECT_EQ(EquationTypeEnums::POLYNOMINAL_FIT_OF_ARRHENIUS, eta.getEquationType());
  EXPECT_EQ("930 952", str(eta.getAddEditHistoryVersionStr()));
  EXPECT_EQ(str(PhaseOrientationNames::LIQUID_PHASE), run().phaseLabel(951, P::VISCOSITY, 1));
  // LOCTITE 315's elongation is at break, to ISO 527.
  EXPECT_EQ("ISO 527", run().phaseLabel(11377, P::PERCENT_ELONGATION, 0));
  EXPECT_EQ(str(ConstantsForPlasticsData::AT_BREAK), run().orientationLabel(11377, P::PERCENT_ELONGATION, 0, 0));
  EXPECT_DOUBLE_EQ(1, valueOf(run(), 11377, P::PERCENT_ELONGATION, 0, 0, 293.15));
  // LOCTITE 380's dissipation factor is one constant over the whole range
  // of its two-segment permittivity.
  const BlockOfData& dk = run().at(11375, DK, 0, 0);
  const BlockOfData& df = run().at(11375, DF, 0, 0);
  ASSERT_EQ(2, dk.getNumOfEqu());
  ASSERT_EQ(1, df.getNumOfEqu());
  EXPECT_EQ(1000.0, dk.getTemperature(1));
  EXPECT_EQ(dk.getTemperature(0), df.getTemperature(0));
  EXPECT_EQ(dk.getTemperature(2), df.getTemperature(1));
  // Surface resistivities carry their own version; every other set the
  // family's.
  for (long i = run().start(); i < run().end(); ++i)
    DataTest::forEachDataSet(run().materials()[(FXint)i], [&](int p, int q, int r, const BlockOfData& d) {
      const std::string v = str(d.getAddEditHistoryVersionStr());
      if (p == P::SURFACE_ELECTRICAL_RESISTIVITY) {
        EXPECT_EQ(SURFACE_VERSION, v);
      } else if (p != P::VISCOSITY) {
        EXPECT_EQ(VERSION, v) << i << " " << p << " " << q << " " << r;
      }
    });
}

}  // namespace
