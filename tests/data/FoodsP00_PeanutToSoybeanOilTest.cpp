// The peanut, rice bran, sesame and soybean oils (zDefineFoodsP03): their
// records, the averages standing for the sources stored before them,
// sesame oil's room-temperature values beside its curves, and soybean
// oil's sources side by side with its one phase-level set.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "data/FoodsP00_Support.h"
#include "model/CASNumbers.h"
#include "model/ECNumbers.h"

namespace {

using namespace foods00;

constexpr long PEANUT = 3412, RICE_BRAN = 16973, SESAME = 17429, SOYBEAN = 3413;

const Foods& oils() { return peanutToSoybean(); }

}  // namespace

TEST(FoodsP00, PeanutToSoybeanOilRecords) {
  const Foods& r = oils();
  expectRecords(r, {{PEANUT, 8, 0}, {RICE_BRAN, 1, 0}, {SESAME, 4, 3}, {SOYBEAN, 20, 0}});
  EXPECT_EQ((std::map<std::string, int>{{"948", 7}, {"974", 3}, {"976", 17}, {"978", 2}, {"988", 7}}), versionCounts(r));
  EXPECT_EQ(str(CASNumbers::SOYBEAN_OIL), str(r.byId(SOYBEAN).getMaterialStandard(MaterialStandardsEnums::CAS)));
  EXPECT_EQ(str(ECNumbers::SOYBEAN_OIL), str(r.byId(SOYBEAN).getMaterialStandard(MaterialStandardsEnums::EC)));
  EXPECT_EQ(271.0, r.byId(PEANUT).getTmp());
  EXPECT_EQ(253.0, r.byId(SOYBEAN).getTmp());
  for (long uid : {RICE_BRAN, SESAME}) EXPECT_EQ(0.0, r.byId(uid).getTmp()) << uid;
  // Rice bran oil's one set: the DSC specific heat, its dip segment ending
  // at 383 K.
  const BlockOfData& cp = r.at(RICE_BRAN, P::SPECIFIC_HEAT, 1);
  EXPECT_EQ(dscSpecificHeatNote(), str(cp.note));
  ASSERT_EQ(3, cp.getNumOfEqu());
  const double x[] = {293, 353, 383, 463.16};
  for (int k = 0; k <= 3; ++k) EXPECT_EQ(x[k], cp.getTemperature(k));
}

// Each average joins the references of the orientations before it and
// spans their ranges; the supplied ones are their mean.
TEST(FoodsP00, AveragesStandForTheSourcesBeforeThem) {
  const Foods& r = oils();
  expectAverageOf(r.byId(PEANUT), P::SURFACE_TENSION, 1, 2, 1e-4);
  for (int p : {P::DENSITY, P::DL_L, P::MTE, P::CTE}) expectAverageOf(r.byId(SOYBEAN), p, 1, 2, p == P::DENSITY ? 1e-4 : 0);
  expectAverageOf(r.byId(SOYBEAN), P::VISCOSITY, 1, 2);
  expectAverageOf(r.byId(SOYBEAN), P::SURFACE_TENSION, 1, 3, 1e-4);
  EXPECT_EQ(283.0, r.at(SOYBEAN, P::SURFACE_TENSION, 1, 3).getTemperature(0));
  EXPECT_EQ(493.16, r.at(SOYBEAN, P::SURFACE_TENSION, 1, 3).getTemperature(1));
  // The averaged surface tension's note is the others' with the word.
  EXPECT_EQ(str(r.at(SOYBEAN, P::SURFACE_TENSION, 1, 0).note) + ", average",
            str(r.at(SOYBEAN, P::SURFACE_TENSION, 1, 3).note));
}

// Soybean oil: every set an orientation of phase 1 but the specific heat;
// the surface tensions' labels are those of their sources' other sets.
TEST(FoodsP00, SoybeanOilSourcesSideBySide) {
  const Foods& r = oils();
  const Material& m = r.byId(SOYBEAN);
  DataTest::forEachDataSet(m, [](int p, int q, int o, const BlockOfData&) {
    EXPECT_EQ(1, q) << p;
    EXPECT_EQ(p == P::SPECIFIC_HEAT, o == -1) << p << " " << o;
  });
  for (int o = 0; o < 3; ++o) expectDensityGroup(m, 1, o, 293);
  for (int o = 0; o < 3; ++o)
    EXPECT_EQ(r.orientationLabel(SOYBEAN, P::DENSITY, 1, o), r.orientationLabel(SOYBEAN, P::VISCOSITY, 1, o)) << o;
  EXPECT_EQ(r.orientationLabel(SOYBEAN, P::DENSITY, 1, 0), r.orientationLabel(SOYBEAN, P::SURFACE_TENSION, 1, 0));
  EXPECT_EQ(r.orientationLabel(PEANUT, P::SURFACE_TENSION, 1, 0), r.orientationLabel(SOYBEAN, P::SURFACE_TENSION, 1, 1));
  EXPECT_EQ(r.orientationLabel(SOYBEAN, P::DENSITY, 1, 1), r.orientationLabel(SOYBEAN, P::SURFACE_TENSION, 1, 2));
  EXPECT_EQ(r.orientationLabel(PEANUT, P::SURFACE_TENSION, 1, 1), r.orientationLabel(SOYBEAN, P::DENSITY, 1, 1));
  // The 2012 sets carry the soybean batch, the others none but the DSC
  // sample's own.
  const std::string batch = str(r.at(SOYBEAN, P::DENSITY, 1, 0).getComposition());
  EXPECT_NE("", batch);
  for (int p : {P::VISCOSITY, P::SURFACE_TENSION}) EXPECT_EQ(batch, str(r.at(SOYBEAN, p, 1, 0).getComposition())) << p;
  EXPECT_EQ("", str(r.at(SOYBEAN, P::DENSITY, 1, 1).getComposition()));
  EXPECT_NE(batch, str(r.at(SOYBEAN, P::SPECIFIC_HEAT, 1).getComposition()));
  EXPECT_EQ(dscSpecificHeatNote(), str(r.at(SOYBEAN, P::SPECIFIC_HEAT, 1).note));
}

// Sesame oil's room-temperature values in phase 0 (the specific heat the
// source's 2.23592 J/(g K) in calories), agreeing with its density:
// diffusivity = k / (rho cp) within 3.5 %; the density built on the
// room-temperature value, and the expansion from it, in phase 1.
TEST(FoodsP00, SesameOilValuesAndCurves) {
  const Foods& r = oils();
  for (int p : {P::THERMAL_CONDUCTIVITY, P::SPECIFIC_HEAT, P::THERMAL_DIFFUSIVITY}) {
    EXPECT_TRUE(r.at(SESAME, p, 0).isSinglePointData()) << p;
    EXPECT_EQ(str(PhaseOrientationNames::SOLID_PHASE), r.phaseLabel(SESAME, p, 0));
    EXPECT_EQ(str(ReferencesInternationalJournalOfThermophysics::IJTP_2013_EDIBLE_OILS_BASE_NOTE),
              str(r.at(SESAME, p, 0).note));
  }
  EXPECT_NEAR(2.23592 / 4.184, valueAt(r.at(SESAME, P::SPECIFIC_HEAT, 0), P::SPECIFIC_HEAT, 293.15), 1e-8);
  const double k = valueAt(r.at(SESAME, P::THERMAL_CONDUCTIVITY, 0), P::THERMAL_CONDUCTIVITY, 293.15);
  const double cp = valueAt(r.at(SESAME, P::SPECIFIC_HEAT, 0), P::SPECIFIC_HEAT, 293.15);
  const double rho = valueAt(r.at(SESAME, P::DENSITY, 1), P::DENSITY, 293.15);
  const double calc = k / (4.184 * cp * rho);
  EXPECT_NEAR(calc, valueAt(r.at(SESAME, P::THERMAL_DIFFUSIVITY, 0), P::THERMAL_DIFFUSIVITY, 293.15), 0.035 * calc);
  expectDensityGroup(r.byId(SESAME), 1, -1, 293);
  EXPECT_EQ(0u, str(r.at(SESAME, P::DENSITY, 1).note)
                    .find(str(ReferencesInternationalJournalOfThermophysics::IJTP_2013_EDIBLE_OILS_BASE_NOTE) + ", "));
  EXPECT_EQ(str(PhaseOrientationNames::LIQUID_PHASE), r.phaseLabel(SESAME, P::DENSITY, 1));
  expectDensityGroup(r.byId(PEANUT), 1, -1, 293);
}
