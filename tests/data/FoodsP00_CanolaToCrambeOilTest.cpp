// The canola, coconut, corn and crambe oils (zDefineFoodsP00): their
// records, where each property lies (orientation or phase level), the
// density groups with the expansion calculated from them, the averages and
// the DSC specific heats.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "data/FoodsP00_Support.h"

namespace {

using namespace foods00;

constexpr long CANOLA = 3411, COCONUT = 16182, CORN = 3410, CRAMBE = 16183;

const Foods& oils() { return canolaToCrambe(); }

}  // namespace

TEST(FoodsP00, RecordsAndSets) {
  const Foods& r = oils();
  expectRecords(r, {{CANOLA, 17, 0}, {COCONUT, 5, 0}, {CORN, 15, 0}, {CRAMBE, 5, 0}});
  for (int i = 0; i < 4; ++i) {
    const Material& m = r.record(i);
    DataTest::forEachDataSet(m, [&](int p, int q, int, const BlockOfData&) {
      EXPECT_EQ(1, q) << p;
      EXPECT_EQ(str(PhaseOrientationNames::LIQUID_PHASE), str(DataTest::phaseLabel(m, p, q))) << p;
    });
  }
  EXPECT_EQ((std::map<std::string, int>{{"948", 10}, {"974", 4}, {"976", 16}, {"978", 2}, {"988", 10}}),
            versionCounts(r));
  EXPECT_NE("", str(r.byId(CANOLA).getOtherNames()));
  EXPECT_EQ(298.0, r.byId(COCONUT).getTmp());
  EXPECT_EQ(279.0, r.byId(CRAMBE).getTmp());
  EXPECT_EQ(0.0, r.byId(CANOLA).getTmp());
  // Crambe oil has no designations and no other names.
  EXPECT_EQ("", str(r.byId(CRAMBE).getMaterialStandard(MaterialStandardsEnums::CAS)));
  EXPECT_EQ("", str(r.byId(CRAMBE).getMaterialStandard(MaterialStandardsEnums::EC)));
  EXPECT_EQ("", str(r.byId(CRAMBE).getOtherNames()));
}

// Canola and corn oil: three density groups (orientations 0 to 2) and no
// phase-level density or expansion; coconut and crambe oil at phase level,
// coconut oil's expansion referred to its melting point, its lowest
// breakpoint.
TEST(FoodsP00, DensityGroupsCarryTheirExpansion) {
  const Foods& r = oils();
  for (long uid : {CANOLA, CORN}) {
    for (int o = 0; o < 3; ++o) expectDensityGroup(r.byId(uid), 1, o, 293);
    for (int p : {P::DENSITY, P::DL_L, P::MTE, P::CTE}) EXPECT_EQ(nullptr, r.find(uid, p, 1)) << uid << " " << p;
    EXPECT_EQ(nullptr, r.find(uid, P::DENSITY, 1, 3));
  }
  expectDensityGroup(r.byId(COCONUT), 1, -1, 298);
  EXPECT_EQ(r.byId(COCONUT).getTmp(), r.at(COCONUT, P::DL_L, 1).getTemperature(0));
  expectDensityGroup(r.byId(CRAMBE), 1, -1, 293);
}

// The averaged sets cite both sources, lie between them where both hold,
// and their labels and the viscosity's note name the sources by the labels
// of their own sets.
TEST(FoodsP00, AveragesLieBetweenTheirSources) {
  const Foods& r = oils();
  for (long uid : {CANOLA, CORN})
    for (int p : {P::DENSITY, P::DL_L, P::MTE, P::CTE}) expectAverageOf(r.byId(uid), p, 1, 2, p == P::DENSITY ? 1e-3 : 0);
  expectAverageOf(r.byId(CANOLA), P::VISCOSITY, 1, 2);
  EXPECT_EQ(r.orientationLabel(CANOLA, P::DENSITY, 1, 0), r.orientationLabel(CANOLA, P::VISCOSITY, 1, 0));
  EXPECT_EQ("average of data from " + r.orientationLabel(CANOLA, P::VISCOSITY, 1, 0) + " and " +
                r.orientationLabel(CANOLA, P::VISCOSITY, 1, 1),
            str(r.at(CANOLA, P::VISCOSITY, 1, 2).note));
  // The quoted average viscosity lies between its two sources.
  for (double T : {300.0, 340.0, 380.0}) {
    const double a = valueAt(r.at(CANOLA, P::VISCOSITY, 1, 0), P::VISCOSITY, T);
    const double b = valueAt(r.at(CANOLA, P::VISCOSITY, 1, 1), P::VISCOSITY, T);
    const double avg = valueAt(r.at(CANOLA, P::VISCOSITY, 1, 2), P::VISCOSITY, T);
    EXPECT_GT(avg, std::fmin(a, b)) << T;
    EXPECT_LT(avg, std::fmax(a, b)) << T;
  }
}

// Canola oil's surface tension only at orientation 0, corn oil's surface
// tension and viscosity at phase level; both tensions in air from 283 to
// 493.16 K, citing the 2012 and 2017 studies.
TEST(FoodsP00, SurfaceTensionsAndViscositiesWhereTheyLie) {
  const Foods& r = oils();
  EXPECT_EQ(nullptr, r.find(CANOLA, P::SURFACE_TENSION, 1));
  EXPECT_EQ(nullptr, r.find(CANOLA, P::SURFACE_TENSION, 1, 1));
  EXPECT_EQ(nullptr, r.find(CANOLA, P::VISCOSITY, 1));
  EXPECT_EQ(nullptr, r.find(CORN, P::VISCOSITY, 1, 0));
  EXPECT_EQ(nullptr, r.find(CORN, P::SURFACE_TENSION, 1, 0));
  for (const BlockOfData* d : {&r.at(CANOLA, P::SURFACE_TENSION, 1, 0), &r.at(CORN, P::SURFACE_TENSION, 1)}) {
    EXPECT_EQ("in air", str(d->note));
    EXPECT_EQ(joined(References::FUEL_2012_OIL_SURFACE_TENSION, References::FB_2017_OIL_SURFACE_TENSION),
              str(d->getReference()));
    EXPECT_EQ(283.0, d->getTemperature(0));
    EXPECT_EQ(493.16, d->getTemperature(1));
  }
  // The 2012 viscosities carry the tested batch of the 2012 densities.
  EXPECT_EQ(str(r.at(CANOLA, P::DENSITY, 1, 0).getComposition()), str(r.at(CANOLA, P::VISCOSITY, 1, 0).getComposition()));
  EXPECT_EQ(str(r.at(CORN, P::DENSITY, 1, 0).getComposition()), str(r.at(CORN, P::VISCOSITY, 1).getComposition()));
  EXPECT_EQ("", str(r.at(CANOLA, P::VISCOSITY, 1, 1).getComposition()));
  for (long uid : {COCONUT, CRAMBE})
    EXPECT_EQ(str(r.at(uid, P::DENSITY, 1).getComposition()), str(r.at(uid, P::VISCOSITY, 1).getComposition()));
}

// The DSC specific heats: three segments meeting at 353 and 373 K (the dip
// near 90 C), the last of fourth degree; each batch its own composition.
TEST(FoodsP00, SpecificHeatsAroundTheDip) {
  const Foods& r = oils();
  for (long uid : {CANOLA, CORN}) {
    SCOPED_TRACE(uid);
    const BlockOfData& d = r.at(uid, P::SPECIFIC_HEAT, 1);
    EXPECT_EQ(dscSpecificHeatNote(), str(d.note));
    ASSERT_EQ(3, d.getNumOfEqu());
    const double x[] = {293, 353, 373, 463.16};
    for (int k = 0; k <= 3; ++k) EXPECT_EQ(x[k], d.getTemperature(k));
    EXPECT_NE(std::string::npos, str(d.getEquation(2)).find("x4"));
    EXPECT_NE("", str(d.getComposition()));
    EXPECT_NE(str(r.at(uid, P::DENSITY, 1, 0).getComposition()), str(d.getComposition()));
    // The dip: lower at 363 K than at either end of its segment.
    const double dip = valueAt(d, P::SPECIFIC_HEAT, 363);
    EXPECT_LT(dip, valueAt(d, P::SPECIFIC_HEAT, 353));
    EXPECT_LT(dip, valueAt(d, P::SPECIFIC_HEAT, 373));
  }
  EXPECT_NE(str(r.at(CANOLA, P::SPECIFIC_HEAT, 1).getComposition()), str(r.at(CORN, P::SPECIFIC_HEAT, 1).getComposition()));
}
