// The Nikon (Hikari) dense flint J-SF15 and the dense flint J-SFH1 with its high-transmission melt J-SFH1HS
// (zDefineGlassesP112) beyond the checks of the Nikon glasses from zDefineGlassesP082 on: unique IDs with a gap after
// J-SF15's, J-SF15's melt edited in 9.52 and J-SFH1HS as J-SFH1 but for its transmission.
#include <gtest/gtest.h>

#include "data/GlassesNikonClasses.h"
#include "data/GlassesNikonIds.h"
#include "data/GlassesNikonMelts.h"

namespace {

using namespace GlassesTest;
using namespace GlassesNikonIds;
using P = DefinePropNames;

const Glasses& g() { return nikonClass(112); }

// J-SF15 takes the unique ID after J-SF14's; J-SFH1 and J-SFH1HS skip the two
// after it.
TEST(GlassesP112_Nikon, RecordsInLoadOrderWithAGapInTheirIds) {
  expectIdsInLoadOrder(g(), {SF15, SFH1, SFH1HS});
  EXPECT_EQ(SF14 + 1, SF15);
  EXPECT_EQ(SF15 + 3, SFH1);
}

// J-SF15's melt carries the edit of 9.52; the melt of J-SFH1 and J-SFH1HS
// and every other set of the class do not.
TEST(GlassesP112_Nikon, OnlyJSf15sMeltWasEdited) {
  for (long uid : {SF15, SFH1, SFH1HS}) {
    const BlockOfData& melt = g().at(uid, P::VISCOSITY, 1, -1);
    EXPECT_EQ(uid == SF15 ? 952 : 944, melt.getLastAddEditHistoryVersion()) << uid;
    EXPECT_EQ(944, g().at(uid, P::DL_L, 0, -1).getLastAddEditHistoryVersion()) << uid;
  }
}

// The same record in each of its 28 sets but the transmission, which is
// higher from 370 to 500 nm, begins at 0.06 where J-SFH1's begins at 0.04,
// and is lower from 2000 nm on.
TEST(GlassesP112_Nikon, HighTransmissionMeltOfJSfh1) {
  expectNikonMeltOfGlass(g(), SFH1, SFH1HS);
  const auto tr = [](long uid, double x) { return nikonValue(g(), uid, P::TRANSMISSION_VS_WL, 0, 0, x); };
  for (double x : {370, 380, 400, 420, 450, 500}) EXPECT_GT(tr(SFH1HS, x), tr(SFH1, x) + 0.003) << x;
  for (double x : {2000, 2200, 2400}) EXPECT_LT(tr(SFH1HS, x), tr(SFH1, x) - 0.009) << x;
  EXPECT_EQ(8, g().at(SFH1, P::TRANSMISSION_VS_WL, 0, 0).getNumOfEqu());
  EXPECT_EQ(9, g().at(SFH1HS, P::TRANSMISSION_VS_WL, 0, 0).getNumOfEqu());
}

}  // namespace
