// zDefinePolymerCompositesP01, its second group: the carbon-fibre/epoxy
// laminates CFK-Vicotex 913-46%-G 814 and Tenax HTA in 7716H epoxy, their
// diffusivities across and along the fibres.
#include <gtest/gtest.h>

#include "data/PolymerCompositesP00_Support.h"
#include "notes/PhaseOrientationNames.h"

namespace {

using namespace pc00;
constexpr long VICOTEX = 2265, HTA = 2266;

const Run& run() { return classRun(1, 20); }

}  // namespace

// The density of the Vicotex laminate is a room-temperature value with no
// note or reference.
TEST(PolymerCompositesP01_CarbonFibreEpoxies, VicotexDensityIsASingleValue) {
  const BlockOfData& d = run().at(VICOTEX, P::DENSITY, 0);
  EXPECT_TRUE(d.isSinglePointData());
  EXPECT_EQ("2265|24|0|-1", str(d.getDatasetUniqueIdentifierStr()));
  EXPECT_NEAR(1.482, run().value(VICOTEX, P::DENSITY, 0, -1, 293.15), 1e-12);
  EXPECT_EQ("", str(d.note));
  EXPECT_EQ("", str(d.getReference()));
  EXPECT_EQ(str(PhaseOrientationNames::SOLID_PHASE), run().phaseLabel(VICOTEX, P::DENSITY, 0));
}

// Both laminates label their two directions alike; along the fibres the
// diffusivity is about ten times that across them, and both fall with
// temperature over the ranges 293 to 373.16 and 413.16 K (Vicotex) and 293
// to 475 K (HTA).
TEST(PolymerCompositesP01_CarbonFibreEpoxies, DiffusivityAcrossAndAlongTheFibres) {
  struct R {
    long uid;
    int o;
    double hi;
  } const RANGES[] = {{VICOTEX, 0, 373.16}, {VICOTEX, 1, 413.16}, {HTA, 0, 475}, {HTA, 1, 475}};
  for (const R& r : RANGES) {
    SCOPED_TRACE(testing::Message() << r.uid << " " << r.o);
    const BlockOfData& d = run().at(r.uid, P::THERMAL_DIFFUSIVITY, 0, r.o);
    ASSERT_EQ(1, d.getNumOfEqu());
    EXPECT_EQ(293.0, d.getTemperature(0));
    EXPECT_EQ(r.hi, d.getTemperature(1));
    EXPECT_EQ(run().orientationLabel(VICOTEX, P::THERMAL_DIFFUSIVITY, 0, r.o),
              run().orientationLabel(HTA, P::THERMAL_DIFFUSIVITY, 0, r.o));
    EXPECT_NE(std::string::npos, str(d.note).find(run().orientationLabel(r.uid, P::THERMAL_DIFFUSIVITY, 0, r.o)));
  }
  for (long uid : {VICOTEX, HTA}) {
    const double across = run().value(uid, P::THERMAL_DIFFUSIVITY, 0, 0, 293.0),
                 along = run().value(uid, P::THERMAL_DIFFUSIVITY, 0, 1, 293.0);
    EXPECT_GT(along / across, 5.0) << uid;
    EXPECT_LT(along / across, 20.0) << uid;
  }
  EXPECT_NE(str(run().at(VICOTEX, P::THERMAL_DIFFUSIVITY, 0, 0).getReference()),
            str(run().at(HTA, P::THERMAL_DIFFUSIVITY, 0, 0).getReference()));
}
