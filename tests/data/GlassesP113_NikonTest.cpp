// The Nikon (Hikari) dense flints J-SFH2, J-SFH4 and J-SFH5 (zDefineGlassesP113) beyond the checks of the Nikon
// glasses from zDefineGlassesP082 on: their unique IDs in load order, J-SFH5's transmission beginning at 380 nm, and
// the melt at its ends.
#include <gtest/gtest.h>

#include <cmath>

#include "data/GlassesNikonClasses.h"
#include "data/GlassesNikonIds.h"
#include "data/GlassesP072_Support.h"

namespace {

using namespace GlassesTest;
using namespace GlassesNikonIds;
using P = DefinePropNames;

const Glasses& classP113() { return nikonClass(113); }

TEST(GlassesP113_Nikon, RecordsFollowEachOtherInLoadOrder) {
  expectIdsInLoadOrder(classP113(), {SFH2, SFH4, SFH5});
  EXPECT_EQ(SFH1HS + 1, SFH2);
}

// J-SFH5's transmission begins at 380 nm in eight zones, so 370 nm lies
// outside it; J-SFH2's and J-SFH4's begin at 370 nm in nine.
TEST(GlassesP113_Nikon, TransmissionRanges) {
  const struct {
    long uid;
    double from;
    int zones;
  } RANGES[] = {{SFH2, 370, 9}, {SFH4, 370, 9}, {SFH5, 380, 8}};
  for (const auto& r : RANGES) {
    const BlockOfData& t = classP113().at(r.uid, P::TRANSMISSION_VS_WL, 0, 0);
    EXPECT_EQ(r.from, t.getTemperature(0)) << r.uid;
    EXPECT_EQ(r.zones, t.getNumOfEqu()) << r.uid;
    EXPECT_EQ(r.from <= 370, t.getTemperature(0) <= 370) << r.uid;
  }
}

// 10^13.5 Pa-s at the first breakpoint, the strain point + 273 K, and just
// below 10^6.6 Pa-s at the last, 0.16 K past the softening point + 273 K.
TEST(GlassesP113_Nikon, MeltAtItsEnds) {
  for (long uid : {SFH2, SFH4, SFH5}) {
    SCOPED_TRACE(uid);
    const BlockOfData& melt = classP113().at(uid, P::VISCOSITY, 1);
    const double T0 = melt.getTemperature(0), T1 = melt.getTemperature(1);
    EXPECT_EQ(std::floor(T0), T0);
    EXPECT_NEAR(13.5, std::log10(DataChecker::value(melt, P::VISCOSITY, T0)), 1e-6);
    EXPECT_NEAR(6.6, std::log10(DataChecker::value(melt, P::VISCOSITY, T1 - 0.16)), 1e-6);
    EXPECT_LT(std::log10(DataChecker::value(melt, P::VISCOSITY, T1)), 6.6);
  }
}

}  // namespace
