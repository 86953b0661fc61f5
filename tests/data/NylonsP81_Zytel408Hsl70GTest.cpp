// Zytel 408HSL, a separator and the glass-reinforced Zytel 70G13L, 70G20HSL
// and 70G25HSL (zDefineNylonsPolyamidesP81): counts and identity fields,
// the resistivity pair with its minimum and maximum notes, the stress-strain
// curves at Celsius and Fahrenheit temperatures, the creep families (with
// the mended curve after 0.1 h at 125 C) and the melt interval.
#include <gtest/gtest.h>

#include <string>

#include "catalog/DefinePropNames.h"
#include "data/NylonsP76_Support.h"

namespace {

using namespace NylonsP76Test;
using P = DefinePropNames;

const Nylons& run() {
  static const Nylons n(81, 81, 4, 5);
  return n;
}

constexpr long Z408HSL = 2009, G13 = 9409, G20 = 9817, G25 = 9818;

TEST(NylonsP81_Zytel408Hsl70G, AppendsTheGrades) {
  expectRecordCounts(run(), {{Z408HSL, 13, 1}, {-1, 0, 0}, {G13, 34, 10}, {G20, 8, 1}, {G25, 4, 1}}, 72);
  const struct {
    long uid;
    double filler, tm, tg;
  } ids[] = {{Z408HSL, 0, 0, 0}, {G13, 13, 535.15, 353.15}, {G20, 20, 535.15, 0}, {G25, 25, 0, 0}};
  for (const auto& r : ids) {
    const Material& m = run().byId(r.uid);
    EXPECT_EQ(r.filler, m.getFillerContentWtPct()) << r.uid;
    EXPECT_EQ(r.tm, m.getTmp()) << r.uid;
    EXPECT_EQ(r.tg, m.getTg()) << r.uid;
    EXPECT_EQ(36, (int)m.getGenericPolymerType()) << r.uid;
    expectVersions(run(), r.uid, "948", {{P::SURFACE_ELECTRICAL_RESISTIVITY, "992"}});
  }
  // Every curve labelled with a Celsius test temperature (the two Fahrenheit
  // ones are checked below).
  EXPECT_EQ(49, expectTestedAtTheirLabelTemperature(run(), {Z408HSL, G13, G20, G25}));
  for (long uid : {Z408HSL, G25}) EXPECT_EQ(nullptr, run().find(uid, P::DENSITY, 1, -1)) << uid;
  expectMeltFromMeltingPoint(run(), G20);
}

// 70G13L's pair holds 1e13 under both properties, its notes the minimum and
// the maximum value; the Fahrenheit stress-strain curves are converted at
// load and cite the design guide, the Celsius ones the grade's data sheet.
TEST(NylonsP81_Zytel408Hsl70G, ResistivityAndStressStrain) {
  expectResistivityPair(run(), G13, 0, 0);
  EXPECT_EQ(1e13, valueOf(run(), G13, P::ELECTRICAL_RESISTIVITY, 0, 0, 293.15));
  EXPECT_EQ(0u, str(run().at(G13, P::ELECTRICAL_RESISTIVITY, 0, 0).note).rfind("minimum value, ", 0));
  EXPECT_EQ(0u, str(run().at(G13, P::ELECTRICAL_CONDUCTIVITY, 0, 0).note).rfind("maximum value, ", 0));
  EXPECT_NEAR(366.483, run().at(G13, P::ENG_STRESS_ENG_STRAIN, 0, 5).getRefTemperatureK(), 1e-3);
  EXPECT_NEAR(422.039, run().at(G13, P::ENG_STRESS_ENG_STRAIN, 0, 7).getRefTemperatureK(), 1e-3);
  const std::string guide = str(run().at(G13, P::ENG_STRESS_ENG_STRAIN, 0, 5).getReference());
  EXPECT_EQ(guide, str(run().at(G13, P::ENG_STRESS_ENG_STRAIN, 0, 7).getReference()));
  int sheet = 0;
  for (int q = 0; q < 2; ++q) {
    for (int o = 0; o < 8; ++o) {
      const BlockOfData* d = run().find(G13, P::ENG_STRESS_ENG_STRAIN, q, o);
      if (!d) continue;
      EXPECT_EQ(0.008, d->getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
      if (str(d->getReference()) != guide) ++sheet;
    }
  }
  EXPECT_EQ(12, sheet);
}

// 408HSL's creep strengths are the strain level's phase in each test
// condition's orientation; 70G13L's creep strengths, made of its
// isochronous curves, agree with them, the curve after 0.1 h at 125 C
// mended to the line they give.
TEST(NylonsP81_Zytel408Hsl70G, CreepFamilies) {
  for (int o : {0, 1}) {
    const double levels[] = {0.5, 1, 2};
    for (int q = 0; q < 3; ++q) {
      EXPECT_EQ(
          levels[q],
          run().at(Z408HSL, P::CREEP_STRENGTH, q, o).getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
    }
  }
  EXPECT_EQ("5,000 h", run().orientationLabel(Z408HSL, P::ISOCHRONOUS_CREEP, 0, 3));
  EXPECT_EQ("5,000 h", run().orientationLabel(G13, P::ISOCHRONOUS_CREEP, 0, 3));
  // At 23 C and 50 % relative humidity, phases 0 to 2; at 125 C dry as
  // molded, phases 3 to 5 (the strengths at 0.3, 0.4 and 0.5 %).
  const BlockOfData& mended = run().at(G13, P::ISOCHRONOUS_CREEP, 1, 0);
  for (int q = 3; q < 5; ++q) {
    const BlockOfData& cs = run().at(G13, P::CREEP_STRENGTH, q, 0);
    const double strain = cs.getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz() / 100;
    const double s = valueAt(cs, P::CREEP_STRENGTH, 0.1);
    EXPECT_NEAR(s, valueAt(mended, P::ISOCHRONOUS_CREEP, strain), 1e-6 * s) << q;
    EXPECT_NEAR(valueAt(cs, P::CREEP_STRENGTH, 1), valueOf(run(), G13, P::ISOCHRONOUS_CREEP, 1, 1, strain), 0.01 * s)
        << q;
  }
  EXPECT_GT(valueAt(mended, P::ISOCHRONOUS_CREEP, 0.004), valueOf(run(), G13, P::ISOCHRONOUS_CREEP, 1, 1, 0.004));
}

}  // namespace
