// Zytel 70G33HS1L and 70G35HSL (zDefineNylonsPolyamidesP84): counts and
// identity fields, the tensile strength shared with the other 33 % grades,
// the isochronous curves at 300 F with their labels and notes, the creep
// strengths made of them, and 70G35HSL's melt interval.
#include <gtest/gtest.h>

#include <string>

#include "catalog/DefinePropNames.h"
#include "data/NylonsP76_Support.h"

namespace {

using namespace NylonsP76Test;
using P = DefinePropNames;

const Nylons& run() {
  static const Nylons n(83, 84, 4, 4);
  return n;
}

constexpr long G33L = 2014, HS1L = 9408, G35 = 9819;

TEST(NylonsP84_Zytel70G33Hs1l, AppendsTheGrades) {
  const Nylons part(84, 84, 4, 2);
  expectRecordCounts(part, {{HS1L, 13, 6}, {G35, 8, 1}}, 28);
  EXPECT_EQ(33, run().byId(HS1L).getFillerContentWtPct());
  EXPECT_EQ(35, run().byId(G35).getFillerContentWtPct());
  EXPECT_EQ("", str(run().byId(G35).getMaterialNote()));
  for (long uid : {HS1L, G35}) expectVersions(run(), uid, "948");
  for (int o = 0; o < 3; ++o) expectSameCurve(run(), HS1L, G33L, P::ULTIMATE_TENSILE_STRENGTH, 0, o);
  const BlockOfData& rho = run().at(G35, P::DENSITY, 0, -1);
  EXPECT_EQ("", str(rho.getReference()));
  expectMeltFromMeltingPoint(run(), G35);
}

// Only the 1000 and 10000 h curves carry thousands separators; each note
// names the strain below which the curve is interpolated, the inner
// breakpoint but for the 10,000 h curve (0.0034); the creep strengths fall
// with time and grow with their strain.
TEST(NylonsP84_Zytel70G33Hs1l, CreepAt300F) {
  const char* labels[] = {"1 h", "10 h", "100 h", "1,000 h", "10,000 h"};
  const double hours[] = {1, 10, 100, 1000, 10000};
  const char* strains[] = {"EE(7.46^-4)EE", "EE(1.45^-3)EE", "EE(2.1^-3)EE", "EE(2.57^-3)EE", "EE(3.4^-3)EE"};
  for (int o = 0; o < 5; ++o) {
    const BlockOfData& d = run().at(HS1L, P::ISOCHRONOUS_CREEP, 0, o);
    EXPECT_EQ(labels[o], run().orientationLabel(HS1L, P::ISOCHRONOUS_CREEP, 0, o));
    EXPECT_EQ(hours[o], d.getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
    EXPECT_NEAR(422.039, d.getRefTemperatureK(), 1e-3);
    EXPECT_NE(std::string::npos, str(d.note).find(strains[o])) << str(d.note);
  }
  for (int q = 0; q < 5; ++q) {
    const BlockOfData& cs = run().at(HS1L, P::CREEP_STRENGTH, q, 0);
    EXPECT_GT(valueAt(cs, P::CREEP_STRENGTH, cs.getTemperature(0)), valueAt(cs, P::CREEP_STRENGTH, 10000)) << q;
    if (q > 0) {
      EXPECT_GT(valueAt(cs, P::CREEP_STRENGTH, 10000), valueOf(run(), HS1L, P::CREEP_STRENGTH, q - 1, 0, 10000));
    }
  }
}

}  // namespace
