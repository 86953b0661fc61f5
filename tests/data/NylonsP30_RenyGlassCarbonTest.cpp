// The Reny polyamide MXD6 grades 4011 and 4511 (40 % glass fibre) and,
// after a separator, C-36 and C-56 (carbon fibre)
// (zDefineNylonsPolyamidesP30): set counts and metadata, 4011's
// resistivity at phase level against the others' under "solid", C-56's
// electrical values dry only, and the expansion over the Reny range.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "catalog/DefinePropNames.h"
#include "data/NylonsP28_Support.h"

namespace {

using namespace NylonsP28Test;
using P = DefinePropNames;

const Nylons& run() {
  static const Nylons n(30, 30, 9, 5);
  return n;
}

TEST(NylonsP30_RenyGlassCarbon, AppendsFourGradesAroundASeparator) {
  expectRecordCounts(run(), {{12041, 10, 16}, {12042, 10, 16}, {-1, 0, 0}, {12044, 10, 16}, {12045, 10, 13}}, 101);
  for (const RenyGrade& g :
       std::vector<RenyGrade>{{12041, 40, true}, {12042, 40, true}, {12044, 30, true}, {12045, 50, true}}) {
    expectRenyMetadata(run(), g);
    expectVersions(run(), g.uid, "948", {{P::SURFACE_ELECTRICAL_RESISTIVITY, "992"}});
  }
}

// 4011's loop writes phase-level sets with the conditioning as the phase;
// 4511, C-36 and C-56 orientations of "solid"; C-56 has no 50 % RH values.
TEST(NylonsP30_RenyGlassCarbon, ResistivityLoops) {
  expectResistivityPair(run(), 12041, 0, -1);
  expectResistivityPair(run(), 12041, 1, -1);
  EXPECT_EQ(nullptr, run().orientation(12041, P::ELECTRICAL_RESISTIVITY, 0, 0));
  EXPECT_EQ(run().phaseLabel(12041, P::SURFACE_ELECTRICAL_RESISTIVITY, 1),
            run().phaseLabel(12041, P::ELECTRICAL_CONDUCTIVITY, 1));
  EXPECT_NEAR(1.0 / 300, valueAt(run().at(12041, P::ELECTRICAL_CONDUCTIVITY, 0), P::ELECTRICAL_CONDUCTIVITY, 293.15),
              1e-15);
  for (long uid : {12042L, 12044L, 12045L}) {
    SCOPED_TRACE(uid);
    EXPECT_EQ(std::string("solid"), run().phaseLabel(uid, P::ELECTRICAL_RESISTIVITY, 0));
    expectResistivityPair(run(), uid, 0, 0);
    EXPECT_EQ(uid != 12045, run().find(uid, P::ELECTRICAL_CONDUCTIVITY, 0, 1) != nullptr);
    EXPECT_EQ(uid != 12045, run().find(uid, P::SURFACE_ELECTRICAL_RESISTIVITY, 1) != nullptr);
    if (uid != 12045) expectResistivityPair(run(), uid, 0, 1);
  }
  EXPECT_EQ(1, countSets(run().byId(12045), P::SURFACE_ELECTRICAL_RESISTIVITY).singles);
  // C-56's elongation is the same dry and conditioned.
  EXPECT_EQ(valueAt(run().at(12045, P::PERCENT_ELONGATION, 0, 0), P::PERCENT_ELONGATION, 293.15),
            valueAt(run().at(12045, P::PERCENT_ELONGATION, 0, 1), P::PERCENT_ELONGATION, 293.15));
}

TEST(NylonsP30_RenyGlassCarbon, ExpansionOverTheRenyRange) {
  const struct {
    long uid;
    double density;
  } grades[] = {{12041, 1.66}, {12042, 1.77}, {12044, 1.35}, {12045, 1.44}};
  for (const auto& g : grades) expectRenyExpansion(run(), g.uid, g.density);
  EXPECT_NEAR(1.6496, valueAt(run().at(12041, P::DENSITY, 0), P::DENSITY, RENY_HIGH), 1e-4);
  for (long uid : {12041L, 12042L, 12044L, 12045L}) {
    EXPECT_EQ(0, countSets(run().byId(uid), P::DIELECTRIC_CONSTANT_RELATIVE_PERMITTIVITY).curves) << uid;
  }
}

}  // namespace
