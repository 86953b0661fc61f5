// Zytel 70G43L (zDefineNylonsPolyamidesP85): counts and version codes, the
// stored moduli, the resistivity loop, the melt interval and the
// diffusivity's reference, the expansion by direction, and the creep
// strengths and isochronous curves under four test conditions.
#include <gtest/gtest.h>

#include <string>

#include "catalog/DefinePropNames.h"
#include "data/NylonsP76_Support.h"

namespace {

using namespace NylonsP76Test;
using P = DefinePropNames;

const Nylons& run() {
  static const Nylons n(85, 85, 4, 1);
  return n;
}

constexpr long G43 = 2015;

TEST(NylonsP85_Zytel70G43l, AppendsTheGrade) {
  expectRecordCounts(run(), {{G43, 57, 17}}, 74);
  const Material& m = run().byId(G43);
  EXPECT_EQ(43, m.getFillerContentWtPct());
  EXPECT_EQ(535.15, m.getTmp());
  expectVersions(run(), G43, "948", {{P::SURFACE_ELECTRICAL_RESISTIVITY, "992"}});
  EXPECT_NEAR(5.035971223, valueOf(run(), G43, P::SHEAR_MODULUS, 0, 0, 293.15), 1e-6);
  for (int o : {0, 1}) expectResistivityPair(run(), G43, 0, o);
  EXPECT_EQ(1e14, valueOf(run(), G43, P::ELECTRICAL_RESISTIVITY, 0, 0, 293.15));
  EXPECT_EQ(1e10, valueOf(run(), G43, P::ELECTRICAL_RESISTIVITY, 0, 1, 293.15));
  expectMeltFromMeltingPoint(run(), G43);
  EXPECT_EQ("see the references for the thermal conductivity, specific heat, and density",
            str(run().at(G43, P::THERMAL_DIFFUSIVITY, 1, -1).getReference()));
  for (int o = 0; o < 3; ++o) {
    expectExpansionFollowsDlL(run(), G43, {0, o, o, o}, 0.02);
    EXPECT_EQ(433.16, run().at(G43, P::DL_L, 0, o).getTemperature(1));
  }
  EXPECT_NEAR(366.483, run().at(G43, P::ENG_STRESS_ENG_STRAIN, 0, 2).getRefTemperatureK(), 1e-3);
}

// Each test condition holds five creep strengths and four isochronous
// curves; the 0.5 % curves start at 100, 0.1, 1 and 100 h; the 5000 h
// curves carry the thousands separator; the dry curves at 60 C cite the
// design guide.
TEST(NylonsP85_Zytel70G43l, CreepUnderFourConditions) {
  const double starts[] = {100, 0.1, 1, 100};
  for (int o = 0; o < 4; ++o) {
    for (int q = 0; q < 5; ++q) {
      const BlockOfData& d = run().at(G43, P::CREEP_STRENGTH, q, o);
      EXPECT_NEAR(0.1 * (q + 1), d.getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz(), 1e-12);
      EXPECT_GT(valueAt(d, P::CREEP_STRENGTH, d.getTemperature(0)), valueAt(d, P::CREEP_STRENGTH, 5000)) << q << o;
    }
    EXPECT_EQ(starts[o], run().at(G43, P::CREEP_STRENGTH, 4, o).getTemperature(0)) << o;
    EXPECT_EQ("5,000 h", run().orientationLabel(G43, P::ISOCHRONOUS_CREEP, o, 3));
    EXPECT_EQ(5000,
              run().at(G43, P::ISOCHRONOUS_CREEP, o, 3).getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
  }
  EXPECT_NE(str(run().at(G43, P::CREEP_STRENGTH, 0, 2).getReference()),
            str(run().at(G43, P::CREEP_STRENGTH, 0, 0).getReference()));
}

}  // namespace
