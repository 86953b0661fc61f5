// Covestro's Makrolon Rx1805 RE, Rx1851, Rx2235 and Rx2430
// (zDefinePolycarbonatesP128): counts, identities, single values, sources,
// expansion and density lines, and Rx2430's resistivities, melts and
// isobars.
#include <gtest/gtest.h>

#include <string>

#include "data/PolycarbonatesP119_Support.h"

namespace {

using namespace PolycarbonatesTest;

constexpr long RX1805RE = 13899, RX1851 = 13900, RX2235 = 13901, RX2430 = 13902, RX1805 = 13898, RX1452 = 13897;

const Polycarbonates& only() {
  static const Polycarbonates n(128, 128, 3, 4);
  return n;
}

// With the class of Makrolon Rx1452 and Rx1805.
const Polycarbonates& run() {
  static const Polycarbonates n(127, 128, 2, 7);
  return n;
}

// Four grades and no separator; Rx1805 RE alone has a glass transition,
// that of Rx1805, and repeats its note.
TEST(PolycarbonatesP128_MakrolonRx1805REToRx2430, AppendsFourGrades) {
  expectRecordCounts(only(), {{RX1805RE, 10, 8}, {RX1851, 10, 8}, {RX2235, 10, 6}, {RX2430, 21, 11}});
  const struct {
    long uid;
    const char* name;
    double tg;
  } grades[] = {{RX1805RE, "Makrolon Rx1805 RE", 418.15},
                {RX1851, "Makrolon Rx1851", 0},
                {RX2235, "Makrolon Rx2235", 0},
                {RX2430, "Makrolon Rx2430", 0}};
  for (const auto& g : grades) expectGradeNamedAs(run().byId(RX1452), only().byId(g.uid), g.name, g.tg);
  EXPECT_EQ(run().byId(RX1805).getTg(), only().byId(RX1805RE).getTg());
  EXPECT_EQ(str(run().byId(RX1805).getMaterialNote()), str(only().byId(RX1805RE).getMaterialNote()));
  expectRatedNotes(only(), {{RX2430, "V-2", "0.36", "", 0, 141}});
  const struct {
    long uid;
    int vicat;
  } vicats[] = {{RX1851, 141}, {RX2235, 138}};
  for (const auto& v : vicats) {
    EXPECT_EQ("Vicat softening temperature (50N) = $$" + std::to_string(v.vicat) + "C$$",
              str(only().byId(v.uid).getMaterialNote()));
  }
}

// The single values; Rx2235 gives no strength at 3.5 % strain nor a
// conductivity, its elongation at break a minimum; Rx2430 holds the
// resistivities.
TEST(PolycarbonatesP128_MakrolonRx1805REToRx2430, SingleValues) {
  // clang-format off
  expectSingleValues(only(), {
      {RX1805RE, P::YIELD_STRENGTH, 0, 67}, {RX1805RE, P::PERCENT_ELONGATION, 0, 130},
      {RX1805RE, P::PERCENT_ELONGATION, 1, 6.3}, {RX1805RE, P::FLEXURAL_STRENGTH, 0, 98},
      {RX1805RE, P::FLEXURAL_STRENGTH, 1, 73},
      {RX1851, P::YIELD_STRENGTH, 0, 65}, {RX1851, P::PERCENT_ELONGATION, 0, 120},
      {RX1851, P::PERCENT_ELONGATION, 1, 6.0}, {RX1851, P::FLEXURAL_STRENGTH, 0, 98},
      {RX1851, P::FLEXURAL_STRENGTH, 1, 76},
      {RX2235, P::YIELD_STRENGTH, 0, 65}, {RX2235, P::PERCENT_ELONGATION, 0, 50},
      {RX2235, P::PERCENT_ELONGATION, 1, 5.9}, {RX2235, P::FLEXURAL_STRENGTH, 0, 95},
      {RX2430, P::YIELD_STRENGTH, 0, 67}, {RX2430, P::PERCENT_ELONGATION, 0, 130},
      {RX2430, P::PERCENT_ELONGATION, 1, 6.1}, {RX2430, P::FLEXURAL_STRENGTH, 0, 100},
      {RX2430, P::FLEXURAL_STRENGTH, 1, 74}});
  // clang-format on
  for (long uid : {RX1805RE, RX1851, RX2235, RX2430}) {
    SCOPED_TRACE(uid);
    for (int p : {(int)P::ELASTIC_MODULUS, (int)P::FLEXURAL_MODULUS}) {
      EXPECT_EQ(2.4, valueOf(only(), uid, p, 0, 0, 293.15)) << p;
    }
    expectBreakElongationIsMinimum(only(), uid, uid == RX2235);
    if (uid != RX2235) {
      EXPECT_EQ(0.002, valueOf(only(), uid, P::THERMAL_CONDUCTIVITY, 0, 0, 293.15));
    }
  }
  EXPECT_EQ(1, countSets(only().byId(RX2235), P::FLEXURAL_STRENGTH).singles);
  expectNoSets(only().byId(RX2235), {P::THERMAL_CONDUCTIVITY});
  for (long uid : {RX1805RE, RX1851, RX2235}) {
    expectNoSets(only().byId(uid), {P::SURFACE_ELECTRICAL_RESISTIVITY, P::ELECTRICAL_RESISTIVITY, P::APPARENT_VISCOSITY,
                                    P::SPECIFIC_VOLUME});
  }
  EXPECT_EQ(1e16, valueOf(only(), RX2430, P::SURFACE_ELECTRICAL_RESISTIVITY, 0, -1, 293.15));
  expectResistivityPair(only(), RX2430, 0, 1e14);
  EXPECT_EQ("IEC 60093", str(DataTest::orientationLabel(only().byId(RX2430), P::ELECTRICAL_CONDUCTIVITY, 0, 0)));
}

// Rx1805 RE repeats Rx1805's sheet with single yield values in place of its
// yield lines, and holds none of its curves.
TEST(PolycarbonatesP128_MakrolonRx1805REToRx2430, Rx1805RERepeatsRx1805) {
  expectSameValues(run().byId(RX1805), run().byId(RX1805RE), {P::YIELD_STRENGTH, P::PERCENT_ELONGATION});
  EXPECT_EQ(valueOf(run(), RX1805, P::PERCENT_ELONGATION, 0, 0, 293.15),
            valueOf(run(), RX1805RE, P::PERCENT_ELONGATION, 0, 0, 293.15));
  for (int o : {0, 1}) {
    const int p = o == 0 ? P::YIELD_STRENGTH : P::PERCENT_ELONGATION;
    EXPECT_TRUE(run().at(RX1805RE, p, 0, o).isSinglePointData()) << p;
    EXPECT_FALSE(run().at(RX1805, p, 0, o).isSinglePointData()) << p;
  }
  expectNoSets(only().byId(RX1805RE), {P::ENG_STRESS_ENG_STRAIN, P::APPARENT_VISCOSITY, P::SPECIFIC_VOLUME});
}

// Every set cites the data sheet with the history 944 but Rx2430's surface
// resistivity (992); every grade has the Rx sheets' expansion and density
// line, 1.20001 g/cm3 at 293 K and 1.19176 at 328.16 K.
TEST(PolycarbonatesP128_MakrolonRx1805REToRx2430, SourcesExpansionAndDensity) {
  expectMakrolonSheetSources(only(), RX2430, {RX1805RE, RX1851, RX2235, RX2430});
  EXPECT_EQ(referenceOf(only(), RX2430, P::SURFACE_ELECTRICAL_RESISTIVITY),
            referenceOf(only(), RX2430, P::ELASTIC_MODULUS, 0));
  expectFlowExpansions(run(), RX1452,
                       {{RX1805RE, 1.20, 6.5e-5, 6.5e-5},
                        {RX1851, 1.20, 6.5e-5, 6.5e-5},
                        {RX2235, 1.20, 6.5e-5, 6.5e-5},
                        {RX2430, 1.20, 6.5e-5, 6.5e-5}});
  for (long uid : {RX1805RE, RX1851, RX2235, RX2430}) {
    EXPECT_EQ(str(run().at(RX1452, P::DENSITY, 0).getEquation(0)), str(run().at(uid, P::DENSITY, 0).getEquation(0)));
    EXPECT_NEAR(1.20001, valueOf(only(), uid, P::DENSITY, 0, -1, 293), 5e-6) << uid;
    EXPECT_NEAR(1.19176, valueOf(only(), uid, P::DENSITY, 0, -1, 328.16), 5e-6) << uid;
  }
}

// Rx2430's melts at 260 to 320 C, without notes, thin with shear rate and
// temperature, at 260 C 1339.2, 468.21 and 28.135 Pa-s at 25, 1300 and
// 50000 1/s; its isobars are Rx1452's, 0.83403 cm3/g at 303 K and 0.1 MPa.
TEST(PolycarbonatesP128_MakrolonRx1805REToRx2430, MeltsAndIsobars) {
  expectNotelessMeltsThin(only(), RX2430, {{1339.2, 468.21, 28.135}}, 1e-4, 533.15, 20);
  expectFourMeltsThin(only(), RX2430, 533.15);
  expectIsobarsOf(run(), RX1452, RX2430);
  EXPECT_NEAR(0.83403, valueOf(only(), RX2430, P::SPECIFIC_VOLUME, 0, -1, 303), 5e-6);
}

}  // namespace
