// Zytel 70G30HSL (zDefineNylonsPolyamidesP82): one record with its counts
// and version codes, the surface resistivity noted with the resistivity's
// minimum wording, the resistivity pair, the melt interval from its melting
// point, and the tensile strength with one phase per moisture state.
#include <gtest/gtest.h>

#include <string>

#include "catalog/DefinePropNames.h"
#include "data/NylonsP76_Support.h"

namespace {

using namespace NylonsP76Test;
using P = DefinePropNames;

const Nylons& run() {
  static const Nylons n(82, 82, 4, 1);
  return n;
}

constexpr long G30 = 2013;

TEST(NylonsP82_Zytel70G30Hsl, AppendsTheGrade) {
  expectRecordCounts(run(), {{G30, 15, 9}}, 24);
  const Material& m = run().byId(G30);
  EXPECT_EQ(30, m.getFillerContentWtPct());
  EXPECT_EQ(535.15, m.getTmp());
  expectVersions(run(), G30, "948",
                 {{P::SURFACE_ELECTRICAL_RESISTIVITY, "992"}, {P::APPARENT_VISCOSITY, "978"}, {P::VISCOSITY, "978"}});
  EXPECT_EQ(7, expectTestedAtTheirLabelTemperature(run(), {G30}));
  EXPECT_EQ(0u, str(run().at(G30, P::SURFACE_ELECTRICAL_RESISTIVITY, 0, 0).note).rfind("minimum value, ", 0));
  EXPECT_EQ("NC010, conditioned, IEC(60093)IEC", str(run().at(G30, P::SURFACE_ELECTRICAL_RESISTIVITY, 0, 1).note));
  const BlockOfData& rho = run().at(G30, P::DENSITY, 0, -1);
  EXPECT_EQ("", str(rho.note));
  EXPECT_EQ("", str(rho.getReference()));
  EXPECT_EQ("", str(run().at(G30, P::APPARENT_VISCOSITY, 1, 0).note));
}

TEST(NylonsP82_Zytel70G30Hsl, ResistivityMeltAndTensileStates) {
  for (int o : {0, 1}) expectResistivityPair(run(), G30, 0, o);
  EXPECT_NEAR(1e-13, valueOf(run(), G30, P::ELECTRICAL_CONDUCTIVITY, 0, 0, 293.15), 1e-22);
  EXPECT_NEAR(1e-9, valueOf(run(), G30, P::ELECTRICAL_CONDUCTIVITY, 0, 1, 293.15), 1e-18);
  expectMeltFromMeltingPoint(run(), G30);
  const char* states[] = {"DAM", "50% RH", "100% RH"};
  for (int q = 0; q < 3; ++q) {
    EXPECT_EQ(states[q], run().phaseLabel(G30, P::ULTIMATE_TENSILE_STRENGTH, q));
    EXPECT_EQ(nullptr, run().find(G30, P::ULTIMATE_TENSILE_STRENGTH, q, 1)) << q;
  }
  for (double t = 233; t <= 393; t += 10) {
    EXPECT_GT(valueOf(run(), G30, P::ULTIMATE_TENSILE_STRENGTH, 0, 0, t),
              valueOf(run(), G30, P::ULTIMATE_TENSILE_STRENGTH, 1, 0, t))
        << t;
  }
}

}  // namespace
