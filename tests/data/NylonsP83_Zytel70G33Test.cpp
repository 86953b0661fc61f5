// The 33 % glass-reinforced Zytel 70G33L and 70G33HRL
// (zDefineNylonsPolyamidesP83): counts, identity fields and version codes,
// the stored moduli, the expansion by direction, the Fahrenheit curves, the
// creep family with its Larson-Miller master curves and the one 0.7 % curve,
// and the tensile strength both grades share.
#include <gtest/gtest.h>

#include <string>

#include "catalog/DefinePropNames.h"
#include "data/NylonsP76_Support.h"

namespace {

using namespace NylonsP76Test;
using P = DefinePropNames;

const Nylons& run() {
  static const Nylons n(83, 83, 4, 2);
  return n;
}

constexpr long G33L = 2014, G33HRL = 9407;

TEST(NylonsP83_Zytel70G33, AppendsTheGrades) {
  expectRecordCounts(run(), {{G33L, 55, 11}, {G33HRL, 3, 6}}, 75);
  for (long uid : {G33L, G33HRL}) {
    const Material& m = run().byId(uid);
    EXPECT_EQ(33, m.getFillerContentWtPct()) << uid;
    EXPECT_EQ(535.15, m.getTmp()) << uid;
    EXPECT_EQ("UL 94: HB", str(m.getMaterialNote())) << uid;
  }
  DataTest::forEachDataSet(run().byId(G33L), [&](int p, int q, int o, const BlockOfData& d) {
    std::string want = "948";
    if ((p == P::ELASTIC_MODULUS || p == P::SHEAR_MODULUS || p == P::BULK_MODULUS) && o < 0) want = "948 992";
    if (p == P::CREEP_STRENGTH && q == 4) want = "948 982";
    EXPECT_EQ(want, str(d.getAddEditHistoryVersionStr())) << p << " " << q << " " << o;
  });
  expectVersions(run(), G33HRL, "948");
  // The shear and bulk moduli are the sheet's, not made of E and v.
  EXPECT_EQ(3.78, valueOf(run(), G33L, P::SHEAR_MODULUS, 0, -1, 293.15));
  EXPECT_EQ(15.9, valueOf(run(), G33L, P::BULK_MODULUS, 0, -1, 293.15));
  EXPECT_EQ(10.5, valueOf(run(), G33L, P::ELASTIC_MODULUS, 0, -1, 293.15));
  EXPECT_EQ(8, valueOf(run(), G33L, P::ELASTIC_MODULUS, 1, -1, 293.15));
  expectResistivityPair(run(), G33L, 0, 0);
  EXPECT_NEAR(366.483, run().at(G33L, P::ENG_STRESS_ENG_STRAIN, 0, 2).getRefTemperatureK(), 1e-3);
  EXPECT_NEAR(422.039, run().at(G33L, P::COMP_ENG_STRESS_ENG_STRAIN, 0, 1).getRefTemperatureK(), 1e-3);
  EXPECT_EQ(
      0.005,
      run().at(G33L, P::COMP_ENG_STRESS_ENG_STRAIN, 0, 0).getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
  for (int p : {P::ULTIMATE_TENSILE_STRENGTH}) {
    for (int o = 0; o < 3; ++o) expectSameCurve(run(), G33HRL, G33L, p, 0, o);
  }
}

// Each direction's coefficient follows its dL/L; the creep strengths hold
// orientations 0 to 3 in phases 0 to 3, the master curve's Larson-Miller
// constant in the fourth, and phase 4 one curve at orientation 2; the 5000 h
// isochronous curves carry the thousands separator.
TEST(NylonsP83_Zytel70G33, ExpansionAndCreep) {
  for (int o = 0; o < 3; ++o) expectExpansionFollowsDlL(run(), G33L, {0, o, o, o}, 0.02);
  const double levels[] = {0.3, 0.4, 0.5, 0.6, 0.7};
  for (int q = 0; q < 5; ++q) {
    for (int o = 0; o < 4; ++o) {
      const BlockOfData* d = run().find(G33L, P::CREEP_STRENGTH, q, o);
      EXPECT_EQ(q < 4 || o == 2, d != nullptr) << q << " " << o;
      if (d) {
        EXPECT_EQ(levels[q], d->getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
      }
    }
    if (q < 4) {
      EXPECT_EQ("Master curve (LMP)", run().orientationLabel(G33L, P::CREEP_STRENGTH, q, 3));
    }
  }
  for (int q = 0; q < 3; ++q) {
    EXPECT_EQ("5,000 h", run().orientationLabel(G33L, P::ISOCHRONOUS_CREEP, q, 3));
    EXPECT_EQ(5000,
              run().at(G33L, P::ISOCHRONOUS_CREEP, q, 3).getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
  }
}

}  // namespace
