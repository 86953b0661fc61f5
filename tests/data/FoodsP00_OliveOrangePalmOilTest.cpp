// The olive, orange and palm oils (zDefineFoodsP02): their records and
// designations, olive oil's thermal sets and its three surface tensions,
// the centrifuged orange oil, and the density groups with the expansion
// calculated from them.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "data/FoodsP00_Support.h"
#include "model/CASNumbers.h"
#include "model/ECNumbers.h"

namespace {

using namespace foods00;

constexpr long OLIVE = 2143, ORANGE = 17502, PALM = 3416;

const Foods& oils() { return oliveToPalm(); }

}  // namespace

// Olive oil takes the shared olive-oil numbers; orange oil holds two of each
// kind, joined by " / ".
TEST(FoodsP00, OliveOrangeAndPalmOilRecords) {
  const Foods& r = oils();
  expectRecords(r, {{OLIVE, 11, 0}, {ORANGE, 0, 2}, {PALM, 6, 0}});
  EXPECT_EQ((std::map<std::string, int>{{"948", 7}, {"974", 1}, {"976", 7}, {"978", 2}, {"988", 2}}), versionCounts(r));
  EXPECT_EQ(str(CASNumbers::OLIVE_OIL), str(r.byId(OLIVE).getMaterialStandard(MaterialStandardsEnums::CAS)));
  EXPECT_EQ(str(ECNumbers::OLIVE_OIL), str(r.byId(OLIVE).getMaterialStandard(MaterialStandardsEnums::EC)));
  EXPECT_EQ(2u, designations(str(r.byId(ORANGE).getMaterialStandard(MaterialStandardsEnums::CAS))).size());
  EXPECT_EQ(2u, designations(str(r.byId(ORANGE).getMaterialStandard(MaterialStandardsEnums::EC))).size());
  EXPECT_NE("", str(r.byId(ORANGE).getOtherNames()));
  // Palm oil melts at 300 K, below its data's lowest breakpoint.
  EXPECT_EQ(300.0, r.byId(PALM).getTmp());
  EXPECT_LT(r.byId(PALM).getTmp(), r.at(PALM, P::DENSITY, 1).getTemperature(0));
  expectCitrusSample(r, ORANGE, 0);
  EXPECT_EQ(nullptr, r.find(ORANGE, P::DENSITY, 1, 1));
}

// Olive oil's surface tension only at orientations 0 to 2 (the average
// citing both sources and lying between them), everything else at phase
// level; the specific heat and diffusivity share their breakpoints, and the
// diffusivity is k / (rho cp) of the phase-level sets below 413 K.
TEST(FoodsP00, OliveOilThermalSetsAndSurfaceTensions) {
  const Foods& r = oils();
  EXPECT_EQ(nullptr, r.find(OLIVE, P::SURFACE_TENSION, 1));
  EXPECT_EQ(nullptr, r.find(OLIVE, P::SURFACE_TENSION, 1, 3));
  for (int p : {P::DENSITY, P::VISCOSITY, P::THERMAL_CONDUCTIVITY, P::SPECIFIC_HEAT, P::THERMAL_DIFFUSIVITY})
    EXPECT_EQ(nullptr, r.find(OLIVE, p, 1, 0)) << p;
  expectAverageOf(r.byId(OLIVE), P::SURFACE_TENSION, 1, 2, 1e-4);
  const BlockOfData& o0 = r.at(OLIVE, P::SURFACE_TENSION, 1, 0);
  EXPECT_EQ(453.16, r.at(OLIVE, P::SURFACE_TENSION, 1, 1).getTemperature(1));
  for (int o = 1; o < 3; ++o) EXPECT_EQ(str(o0.note), str(r.at(OLIVE, P::SURFACE_TENSION, 1, o).note));
  const BlockOfData& cp = r.at(OLIVE, P::SPECIFIC_HEAT, 1);
  const BlockOfData& dif = r.at(OLIVE, P::THERMAL_DIFFUSIVITY, 1);
  EXPECT_EQ(dscSpecificHeatNote(), str(cp.note));
  ASSERT_EQ(3, dif.getNumOfEqu());
  ASSERT_EQ(3, cp.getNumOfEqu());
  for (int k = 0; k <= 3; ++k) EXPECT_EQ(cp.getTemperature(k), dif.getTemperature(k));
  EXPECT_EQ(str(ConstantsForEstimatedFrom::CALCULATED_FROM_TC_SH_DENSITY), str(dif.note));
  EXPECT_EQ(str(ConstantsForEstimatedFrom::SEE_REFERENCES_FOR_TC_SH_DENSITY), str(dif.getReference()));
  const BlockOfData& k = r.at(OLIVE, P::THERMAL_CONDUCTIVITY, 1);
  const BlockOfData& rho = r.at(OLIVE, P::DENSITY, 1);
  EXPECT_EQ(valueAt(k, P::THERMAL_CONDUCTIVITY, 293), valueAt(k, P::THERMAL_CONDUCTIVITY, 408.16));
  for (double T : {293.0, 330.0, 363.0, 400.0, 413.0}) {
    const double calc = valueAt(k, P::THERMAL_CONDUCTIVITY, T) /
                        (4.184 * valueAt(cp, P::SPECIFIC_HEAT, T) * valueAt(rho, P::DENSITY, T));
    EXPECT_NEAR(calc, valueAt(dif, P::THERMAL_DIFFUSIVITY, T), 0.005 * calc) << T;
  }
  // The source's own: 11 % below at 463.16 K, past the conductivity's range.
  const double T = 463.16;
  const double calc = valueAt(k, P::THERMAL_CONDUCTIVITY, T) /
                      (4.184 * valueAt(cp, P::SPECIFIC_HEAT, T) * valueAt(rho, P::DENSITY, T));
  EXPECT_LT(valueAt(dif, P::THERMAL_DIFFUSIVITY, T), 0.92 * calc);
}

// The density groups at phase level: olive oil's referred to 293 K, palm
// oil's to 313 K, its lowest breakpoint; every palm oil set carries the one
// tested batch.
TEST(FoodsP00, OliveAndPalmOilDensityGroups) {
  const Foods& r = oils();
  expectDensityGroup(r.byId(OLIVE), 1, -1, 293);
  expectDensityGroup(r.byId(PALM), 1, -1, 313);
  EXPECT_EQ(313.0, r.at(PALM, P::DL_L, 1).getTemperature(0));
  const std::string batch = str(r.at(PALM, P::DENSITY, 1).getComposition());
  EXPECT_NE("", batch);
  DataTest::forEachDataSet(r.byId(PALM), [&](int p, int, int, const BlockOfData& d) {
    EXPECT_EQ(batch, str(d.getComposition())) << p;
  });
  // Palm oil's viscosity alone is a fourth-degree polynomial (in 1/T).
  EXPECT_NE(std::string::npos, str(r.at(PALM, P::VISCOSITY, 1).getEquation(0)).find("x4"));
  EXPECT_EQ(std::string::npos, str(r.at(OLIVE, P::VISCOSITY, 1).getEquation(0)).find("x4"));
  DataTest::forEachDataSet(r.byId(OLIVE), [&](int p, int, int, const BlockOfData& d) {
    if (p != P::SPECIFIC_HEAT) { EXPECT_EQ("", str(d.getComposition())) << p; }
  });
}
