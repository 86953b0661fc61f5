// A separator and the basic polycarbonate grade Iupilon S-3000
// (zDefinePolycarbonatesP040): counts, the basic-grade sets of Iupilon
// H-4000 without a refractive index, and its own melt, between those of
// S-2000 and H-3000.
#include <gtest/gtest.h>

#include <string>

#include "data/PolycarbonatesTestSupport.h"

namespace {

using namespace PolycarbonatesTest;
using P = DefinePropNames;

constexpr long H3000 = 9414, H4000 = 9415, S2000 = 9416, S3000 = 9417;

// The classes from Iupilon H-3000's to this one.
const Polycarbonates& run() {
  static const Polycarbonates n(30, 40, 8, 33);
  return n;
}

TEST(PolycarbonatesP040_IupilonS3000, AppendsASeparatorAndTheGrade) {
  const Polycarbonates only(40, 40, 8, 2);
  expectRecordCounts(only, {{-1, 0, 0}, {S3000, 96, 6}});
  EXPECT_EQ("C", str(only.record(0).getElementFamily()));
  const Material& m = only.record(1);
  EXPECT_EQ(28u, propertyCount(m));
  expectNoSets(m, {P::REFRACTIVE_INDEX_VS_WL, P::REFRACTIVE_INDEX_VS_T});
  EXPECT_EQ(0u, str(m.getMaterialNote()).find("UL 94: V-2, melt flow rate of 15 g/10 min"));
}

// Every set of S-3000 is H-4000's, resistivity source and the data sheet's
// dielectric lines included, but for its melt.
TEST(PolycarbonatesP040_IupilonS3000, HoldsTheSetsOfH4000) {
  expectSetsOfApartFrom(run().byId(H4000), run().byId(S3000), {P::VISCOSITY, P::APPARENT_VISCOSITY});
  expectIupilonDataSheet(run(), {S3000, 3e14, 3.1, 6.0e-4, 9.0e-3, 1.2});
}

// The melt of S-3000, of a melt flow rate of 15 g/10 min, lies between that
// of S-2000 (10 g/10 min) and that of H-3000 (30 g/10 min) at every
// temperature and shear rate; it thins with temperature and shear rate, and
// the segments of each apparent viscosity meet.
TEST(PolycarbonatesP040_IupilonS3000, MeltViscosities) {
  EXPECT_EQ("906 952", str(run().at(S3000, P::VISCOSITY, 1).getAddEditHistoryVersionStr()));
  expectMeltBetween(run(), S3000, {1, 2, 2, 2}, S2000, H3000);
}

}  // namespace
