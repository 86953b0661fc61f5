// The Nikon (Hikari) dense flints J-SFH6, J-SFH8 and J-SFS3 (zDefineGlassesP114) beyond the checks of the Nikon
// glasses from zDefineGlassesP082 on: J-SFS3's unique ID below the two before it, the expansion sets' reference
// temperatures, and the single values stored as eight-decimal texts.
#include <gtest/gtest.h>

#include "data/GlassesNikonClasses.h"
#include "data/GlassesNikonIds.h"
#include "data/GlassesP072_Support.h"
#include "notes/ConstantsForEstimatedFrom.h"
#include "notes/ConstantsForSinglePointData.h"

namespace {

using namespace GlassesTest;
using namespace GlassesNikonIds;
using P = DefinePropNames;

const Glasses& classP114() { return nikonClass(114); }

// J-SFS3, loaded last, carries the unique ID below J-SFH6's and J-SFH8's,
// the one J-SFH1HS's class passed over.
TEST(GlassesP114_Nikon, JSfs3LoadedLastWithTheLowestId) {
  expectIdsInLoadOrder(classP114(), {SFH6, SFH8, SFS3});
  EXPECT_LT(SFS3, SFH6);
  EXPECT_EQ(SF15 + 2, SFS3);
}

// dL/L and the mean coefficient refer to 293 K, the literal; the
// coefficient, density, melt and the lines against temperature to 0.
TEST(GlassesP114_Nikon, ReferenceTemperatures) {
  const struct {
    int property, phase, orientation;
    double refT;
  } SETS[] = {{P::DL_L, 0, -1, 293},  {P::MTE, 0, -1, 293},     {P::CTE, 0, -1, 0},
              {P::DENSITY, 0, -1, 0}, {P::VISCOSITY, 1, -1, 0}, {P::REFRACTIVE_INDEX_VS_T, 0, 3, 0}};
  for (long uid : {SFH6, SFH8, SFS3})
    for (const auto& s : SETS)
      EXPECT_EQ(s.refT, classP114().at(uid, s.property, s.phase, s.orientation).getRefTemperatureK())
          << uid << " " << s.property;
}

// A single value is held as its text with eight decimals, the diffusivity's
// note completed with the room-temperature mark when read.
TEST(GlassesP114_Nikon, SingleValuesAsEightDecimalTexts) {
  const BlockOfData& d = classP114().at(SFH6, P::THERMAL_DIFFUSIVITY, 0, -1);
  EXPECT_EQ("3.83790000E-03", str(d.getEquation(0)));
  EXPECT_EQ(str(ConstantsForEstimatedFrom::CALCULATED_FROM_TC_SH_DENSITY) + ", " +
                str(ConstantsForSinglePointData::RT_VALUE_NOTE_STRING),
            str(d.getNote()));
  EXPECT_TRUE(d.isSinglePointData());
}

}  // namespace
