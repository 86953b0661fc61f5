// The PC+ASA blend Bayblend W90 XG, a separator, and the first Iupilon
// polycarbonate, Iupilon 7025A (zDefinePolycarbonatesP024): counts, W90 XG's
// data-sheet sets, and Iupilon 7025A's glass transition, sources and
// dielectric and refractive-index curves.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "data/PolycarbonatesTestSupport.h"

namespace {

using namespace PolycarbonatesTest;
using P = DefinePropNames;

const Polycarbonates& run() {
  static const Polycarbonates n(24, 24, 8, 3);
  return n;
}

TEST(PolycarbonatesP024_BayblendW90AndIupilon7025A, AppendsAGradeASeparatorAndAPolycarbonate) {
  expectRecordCounts(run(), {{13784, 10, 4}, {-1, 0, 0}, {9972, 4, 1}});
  expectDataSheetGrades(run(), {{13784, 1.138, true, 0, 4}});
  expectNoSets(run().byId(13784),
               {P::ELECTRICAL_RESISTIVITY, P::ELECTRICAL_CONDUCTIVITY, P::DIELECTRIC_CONSTANT_RELATIVE_PERMITTIVITY,
                P::DISSIPATION_FACTOR, P::SURFACE_ELECTRICAL_RESISTIVITY});
}

// Iupilon 7025A: the polycarbonate's glass transition, no designation, a
// single density, its dissipation factor read as ln-ln in the frequency, and
// its refractive index over temperature at an unknown wavelength; each kind
// of data cites its own source.
TEST(PolycarbonatesP024_BayblendW90AndIupilon7025A, Iupilon7025A) {
  const Material& m = run().byId(9972);
  EXPECT_EQ(418.15, m.getTg());
  EXPECT_TRUE(str(m.getMaterialStandard((MaterialStandardsEnums::MaterialStandardsTypes)2)).empty());
  const BlockOfData& density = run().at(9972, P::DENSITY, 0);
  EXPECT_TRUE(density.isSinglePointData());
  EXPECT_NEAR(1.2, valueAt(density, P::DENSITY, 293.15), 1e-9);
  EXPECT_NEAR(0.0011, valueOf(run(), 9972, P::DISSIPATION_FACTOR, 0, 0, 1000), 1e-7);
  const BlockOfData& riT = run().at(9972, P::REFRACTIVE_INDEX_VS_T, 0, 0);
  EXPECT_EQ(-1.0, riT.getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
  EXPECT_EQ("measured at an unknown wavelength", str(DataTest::orientationLabel(m, P::REFRACTIVE_INDEX_VS_T, 0, 0)));
  expectSegmentsMeet(run().at(9972, P::REFRACTIVE_INDEX_VS_WL, 0, 0), 1e-6);
  std::set<std::string> sources;
  for (int p : {P::DENSITY, P::DIELECTRIC_CONSTANT_RELATIVE_PERMITTIVITY, P::REFRACTIVE_INDEX_VS_WL})
    sources.insert(str(run().at(9972, p, 0, p == P::DENSITY ? -1 : 0).getReference()));
  EXPECT_EQ(3u, sources.size());
}

}  // namespace
