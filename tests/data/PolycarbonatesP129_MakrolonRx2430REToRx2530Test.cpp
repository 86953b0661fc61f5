// Covestro's Makrolon Rx2430 RE, Rx2435, Rx2440 and Rx2530
// (zDefinePolycarbonatesP129): counts, identities, single values, sources,
// expansion and density lines, and Rx2530's yield lines, tensile curves,
// melts and isobars.
#include <gtest/gtest.h>

#include <string>

#include "data/PolycarbonatesP119_Support.h"

namespace {

using namespace PolycarbonatesTest;

constexpr long RX2430RE = 13903, RX2435 = 13904, RX2440 = 13905, RX2530 = 13906, RX2430 = 13902, RX1452 = 13897;

const Polycarbonates& only() {
  static const Polycarbonates n(129, 129, 7, 4);
  return n;
}

// With the classes of Makrolon Rx1452 and Rx2430.
const Polycarbonates& run() {
  static const Polycarbonates n(127, 129, 1, 11);
  return n;
}

// Four grades and no separator; Rx2530 alone has a glass transition.
TEST(PolycarbonatesP129_MakrolonRx2430REToRx2530, AppendsFourGrades) {
  expectRecordCounts(only(), {{RX2430RE, 10, 11}, {RX2435, 10, 8}, {RX2440, 10, 7}, {RX2530, 31, 9}});
  const struct {
    long uid;
    const char* name;
    double tg;
  } grades[] = {{RX2430RE, "Makrolon Rx2430 RE", 0},
                {RX2435, "Makrolon Rx2435", 0},
                {RX2440, "Makrolon Rx2440", 0},
                {RX2530, "Makrolon Rx2530", 415.15}};
  for (const auto& g : grades) expectGradeNamedAs(run().byId(RX1452), only().byId(g.uid), g.name, g.tg);
  expectRatedNotes(only(), {{RX2430RE, "V-2", "0.36", "", 0, 144}});
  const std::string rated = str(run().byId(RX2430).getMaterialNote()),
                    re = str(only().byId(RX2430RE).getMaterialNote());
  EXPECT_EQ(rated.substr(0, rated.find("$$")), re.substr(0, re.find("$$")));
  EXPECT_NE(rated, re);
  EXPECT_EQ(str(only().byId(RX2435).getMaterialNote()), str(only().byId(RX2440).getMaterialNote()));
  EXPECT_EQ("Vicat softening temperature (50N) = $$141C$$", str(only().byId(RX2530).getMaterialNote()));
}

// The single values; Rx2440 is Rx2435 without the conductivity; Rx2430 RE
// repeats Rx2430's values without its melts and isobars; Rx2430 RE and
// Rx2530 hold the resistivities.
TEST(PolycarbonatesP129_MakrolonRx2430REToRx2530, SingleValues) {
  // clang-format off
  expectSingleValues(only(), {
      {RX2430RE, P::YIELD_STRENGTH, 0, 67}, {RX2430RE, P::PERCENT_ELONGATION, 0, 130},
      {RX2430RE, P::PERCENT_ELONGATION, 1, 6.1},
      {RX2435, P::YIELD_STRENGTH, 0, 67}, {RX2435, P::PERCENT_ELONGATION, 0, 120},
      {RX2435, P::PERCENT_ELONGATION, 1, 6.1},
      {RX2530, P::PERCENT_ELONGATION, 0, 130}});
  // clang-format on
  for (long uid : {RX2430RE, RX2435, RX2440, RX2530}) {
    SCOPED_TRACE(uid);
    for (int p : {(int)P::ELASTIC_MODULUS, (int)P::FLEXURAL_MODULUS}) {
      EXPECT_EQ(2.4, valueOf(only(), uid, p, 0, 0, 293.15)) << p;
    }
    EXPECT_EQ(100, valueOf(only(), uid, P::FLEXURAL_STRENGTH, 0, 0, 293.15));
    EXPECT_EQ(74, valueOf(only(), uid, P::FLEXURAL_STRENGTH, 0, 1, 293.15));
    expectBreakElongationIsMinimum(only(), uid, false);
    if (uid != RX2440) {
      EXPECT_EQ(0.002, valueOf(only(), uid, P::THERMAL_CONDUCTIVITY, 0, 0, 293.15));
    }
  }
  expectNoSets(only().byId(RX2440), {P::THERMAL_CONDUCTIVITY});
  expectSetsOf(only().byId(RX2435), only().byId(RX2440));
  expectSetsOf(run().byId(RX2430), only().byId(RX2430RE));
  expectNoSets(only().byId(RX2430RE), {P::APPARENT_VISCOSITY, P::SPECIFIC_VOLUME});
  for (long uid : {RX2435, RX2440}) {
    expectNoSets(only().byId(uid), {P::SURFACE_ELECTRICAL_RESISTIVITY, P::ELECTRICAL_RESISTIVITY,
                                    P::ELECTRICAL_CONDUCTIVITY, P::APPARENT_VISCOSITY});
  }
  for (long uid : {RX2430RE, RX2530}) {
    EXPECT_EQ(1e16, valueOf(only(), uid, P::SURFACE_ELECTRICAL_RESISTIVITY, 0, -1, 293.15)) << uid;
    expectResistivityPair(only(), uid, 0, 1e14);
  }
}

// Every set cites the data sheet with the history 944 but the surface
// resistivities (992); every grade has the Rx sheets' expansion and density
// line, 1.2000 g/cm3 at 293 K and 1.1918 at 328.16 K.
TEST(PolycarbonatesP129_MakrolonRx2430REToRx2530, SourcesExpansionAndDensity) {
  expectMakrolonSheetSources(only(), RX2530, {RX2430RE, RX2435, RX2440, RX2530});
  expectFlowExpansions(run(), RX1452,
                       {{RX2430RE, 1.20, 6.5e-5, 6.5e-5},
                        {RX2435, 1.20, 6.5e-5, 6.5e-5},
                        {RX2440, 1.20, 6.5e-5, 6.5e-5},
                        {RX2530, 1.20, 6.5e-5, 6.5e-5}});
  for (long uid : {RX2430RE, RX2435, RX2440, RX2530}) {
    EXPECT_NEAR(1.2000, valueOf(only(), uid, P::DENSITY, 0, -1, 293), 5e-5) << uid;
    EXPECT_NEAR(1.1918, valueOf(only(), uid, P::DENSITY, 0, -1, 328.16), 5e-5) << uid;
    EXPECT_EQ(0.0, only().at(uid, P::CTE, 0, 1).getRefTemperatureK()) << uid;
    EXPECT_EQ(293.0, only().at(uid, P::MTE, 0, 1).getRefTemperatureK()) << uid;
  }
}

// Rx2530's yield lines from 233 to 393.16 K take the slots of the single
// yield values, its elongation at break staying a single value; its tensile
// curves from -40 to 120 C start at zero, rise to the yield lines (ending
// up to 0.65 points of strain past the elongation line, as drawn) with
// moduli that fall with temperature, the one at 90 C in three segments, its
// last holding the yield stress.
TEST(PolycarbonatesP129_MakrolonRx2430REToRx2530, YieldLinesAndTensileCurves) {
  for (const auto& slot : {std::make_pair((int)P::YIELD_STRENGTH, 0), std::make_pair((int)P::PERCENT_ELONGATION, 1)}) {
    SCOPED_TRACE(slot.first);
    const BlockOfData& line = only().at(RX2530, slot.first, 0, slot.second);
    EXPECT_FALSE(line.isSinglePointData());
    EXPECT_EQ(233.0, line.getTemperature(0));
    EXPECT_EQ(393.16, line.getTemperature(1));
    EXPECT_EQ(0.0, line.getRefTemperatureK());
    EXPECT_EQ(std::string::npos, str(line.getNote()).find("humidity"));
  }
  EXPECT_TRUE(only().at(RX2530, P::PERCENT_ELONGATION, 0, 0).isSinglePointData());
  expectTensileFamilyOnYieldLines(only(), RX2530, 8, {}, 0.05, 0.03, 0.7);
  expectModuliFallWithTemperature(only(), RX2530, 8, 1500, 3, 2456, 0.001);
  constexpr int TESTED[] = {-40, -20, 0, 23, 40, 60, 90, 120};
  for (int o = 0; o < 8; ++o) {
    SCOPED_TRACE(o);
    const BlockOfData& d = only().at(RX2530, P::ENG_STRESS_ENG_STRAIN, 0, o);
    EXPECT_EQ(o == 6 ? 3 : 2, d.getNumOfEqu());
    EXPECT_NEAR(273.15 + TESTED[o], d.getRefTemperatureK(), 1e-9);
    EXPECT_NEAR(0.01, d.getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz(), 1e-12);
  }
  const BlockOfData& hot = only().at(RX2530, P::ENG_STRESS_ENG_STRAIN, 0, 6);
  expectSegmentDegrees(hot, {3, 4, 1});
  EXPECT_NEAR(valueAt(hot, P::ENG_STRESS_ENG_STRAIN, 0.0335), valueAt(hot, P::ENG_STRESS_ENG_STRAIN, 0.0372), 1e-6);
}

// Rx2530's melts at 260 to 320 C, without notes, thin with shear rate and
// temperature, and meet at 1300 1/s; its isobars are Rx1452's.
TEST(PolycarbonatesP129_MakrolonRx2430REToRx2530, MeltsAndIsobars) {
  expectFourMeltsThin(only(), RX2530, 533.15);
  expectIsobarsOf(run(), RX1452, RX2530);
}

}  // namespace
