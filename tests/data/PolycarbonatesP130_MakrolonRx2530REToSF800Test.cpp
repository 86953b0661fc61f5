// Covestro's Makrolon Rx2530 RE, Rx2635 and Rx3440, a separator and the
// structural-foam grade SF800 (zDefinePolycarbonatesP130): counts,
// identities, single values, sources, expansion and density lines, SF800's
// dissipation factor and the melts of Rx2635 and SF800.
#include <gtest/gtest.h>

#include <string>

#include "data/PolycarbonatesP119_Support.h"

namespace {

using namespace PolycarbonatesTest;

constexpr long RX2530RE = 13907, RX2635 = 13908, RX3440 = 13909, SF800 = 13910, RX2430RE = 13903, RX2530 = 13906,
               RX1452 = 13897;

const Polycarbonates& only() {
  static const Polycarbonates n(130, 130, 5, 5);
  return n;
}

// With the classes of Makrolon Rx1452, Rx2430 RE and Rx2530.
const Polycarbonates& run() {
  static const Polycarbonates n(127, 130, 1, 16);
  return n;
}

// Three grades, a separator and SF800; Rx2530 RE and Rx3440 have a glass
// transition, SF800 alone a filler content.
TEST(PolycarbonatesP130_MakrolonRx2530REToSF800, AppendsThreeGradesASeparatorAndSF800) {
  expectRecordCounts(only(), {{RX2530RE, 10, 11}, {RX2635, 14, 7}, {RX3440, 10, 8}, {-1, 0, 0}, {SF800, 15, 9}});
  const Material& separator = only().record(3);
  EXPECT_EQ("C", str(separator.getElementFamily()));
  EXPECT_EQ(0u, propertyCount(separator));
  const struct {
    long uid;
    const char* name;
    double tg;
    int vicat;
  } grades[] = {{RX2530RE, "Makrolon Rx2530 RE", 415.15, 141},
                {RX2635, "Makrolon Rx2635", 0, 143},
                {RX3440, "Makrolon Rx3440", 418.15, 144}};
  for (const auto& g : grades) {
    const Material& m = only().byId(g.uid);
    expectGradeNamedAs(run().byId(RX1452), m, g.name, g.tg);
    EXPECT_EQ("Vicat softening temperature (50N) = $$" + std::to_string(g.vicat) + "C$$", str(m.getMaterialNote()));
  }
  EXPECT_EQ(run().byId(RX2530).getTg(), only().byId(RX2530RE).getTg());
  EXPECT_EQ(str(run().byId(RX2530).getMaterialNote()), str(only().byId(RX2530RE).getMaterialNote()));
  const Material& foam = only().byId(SF800);
  EXPECT_EQ("Makrolon SF800", str(foam.getFullName()));
  EXPECT_EQ(5.0, foam.getFillerContentWtPct());
  EXPECT_EQ(0.0, foam.getTg());
  EXPECT_EQ("PC-GF5", str(foam.getMaterialStandard((MaterialStandardsEnums::MaterialStandardsTypes)2)));
  const std::string composition = str(foam.getComposition()), other = str(foam.getOtherNames());
  EXPECT_EQ(0u, composition.find("5% glass fiber reinforced structural foam, ")) << composition;
  EXPECT_NE(std::string::npos, composition.find("flame retardant")) << composition;
  EXPECT_EQ(0u, other.find("5% glass fiber reinforced structural foam ")) << other;
  EXPECT_EQ(other.size() - 16, other.find("polycarbonate PC")) << other;
  EXPECT_EQ(0.0, foam.getMolecularWeight());
  EXPECT_EQ(45, (int)foam.getGenericPolymerType());
  expectRatedNotes(only(), {{SF800, "V-0", "6", "", 0, 146}});
  EXPECT_NE(std::string::npos, str(foam.getMaterialNote()).find("$$146C$$, breakdown strength (LL(1 mm)LL) = DS("));
}

// The single values; Rx2530 RE repeats the sheet of Rx2430 RE; Rx2635 has
// no flexural values nor a conductivity; SF800 its yield and elongations at
// 5 mm/min, its flexural strength at break alone.
TEST(PolycarbonatesP130_MakrolonRx2530REToSF800, SingleValues) {
  // clang-format off
  expectSingleValues(only(), {
      {RX2635, P::ELASTIC_MODULUS, 0, 2.4}, {RX2635, P::YIELD_STRENGTH, 0, 67},
      {RX2635, P::PERCENT_ELONGATION, 0, 130}, {RX2635, P::PERCENT_ELONGATION, 1, 6.1},
      {RX3440, P::ELASTIC_MODULUS, 0, 2.3}, {RX3440, P::YIELD_STRENGTH, 0, 65},
      {RX3440, P::PERCENT_ELONGATION, 0, 135}, {RX3440, P::PERCENT_ELONGATION, 1, 6.4},
      {RX3440, P::FLEXURAL_MODULUS, 0, 2.3}, {RX3440, P::FLEXURAL_STRENGTH, 0, 98},
      {RX3440, P::FLEXURAL_STRENGTH, 1, 73}, {RX3440, P::THERMAL_CONDUCTIVITY, 0, 0.002},
      {SF800, P::ELASTIC_MODULUS, 0, 3.0}, {SF800, P::YIELD_STRENGTH, 0, 64},
      {SF800, P::PERCENT_ELONGATION, 0, 40}, {SF800, P::PERCENT_ELONGATION, 1, 5.4},
      {SF800, P::FLEXURAL_MODULUS, 0, 2.9}, {SF800, P::FLEXURAL_STRENGTH, 0, 100}});
  // clang-format on
  expectSetsOf(run().byId(RX2430RE), only().byId(RX2530RE));
  expectSetsOf(only().byId(RX2530RE), run().byId(RX2430RE));
  expectNoSets(only().byId(RX2635), {P::FLEXURAL_MODULUS, P::FLEXURAL_STRENGTH, P::THERMAL_CONDUCTIVITY});
  expectNoSets(only().byId(RX3440), {P::SURFACE_ELECTRICAL_RESISTIVITY, P::ELECTRICAL_RESISTIVITY,
                                     P::ELECTRICAL_CONDUCTIVITY, P::APPARENT_VISCOSITY});
  expectNoSets(only().byId(SF800), {P::THERMAL_CONDUCTIVITY, P::DIELECTRIC_CONSTANT_RELATIVE_PERMITTIVITY});
  EXPECT_EQ(1, countSets(only().byId(SF800), P::FLEXURAL_STRENGTH).singles);
  for (int p : {(int)P::YIELD_STRENGTH, (int)P::PERCENT_ELONGATION}) {
    SCOPED_TRACE(p);
    const std::string label = str(DataTest::phaseLabel(only().byId(SF800), p, 0)),
                      note = str(only().at(SF800, p, 0, 0).getNote());
    EXPECT_NE(std::string::npos, note.find("5 mm/min cross-head speed, ISO(527)ISO, at 50% relative humidity"));
    EXPECT_EQ(p == P::YIELD_STRENGTH ? "ISO 527" : "ISO 527, 5 mm/min", label);
  }
  EXPECT_EQ("5 mm/min", str(DataTest::orientationLabel(only().byId(SF800), P::YIELD_STRENGTH, 0, 0)));
  for (long uid : {RX2530RE, RX2635, RX3440, SF800}) expectBreakElongationIsMinimum(only(), uid, false);
  for (long uid : {RX2530RE, RX2635, SF800}) {
    EXPECT_EQ(1e16, valueOf(only(), uid, P::SURFACE_ELECTRICAL_RESISTIVITY, 0, -1, 293.15)) << uid;
    expectResistivityPair(only(), uid, 0, 1e14);
  }
}

// Every set cites the data sheet with the history 944, but the surface
// resistivities (992) and SF800's resistivity pair and dissipation factor,
// which cite the product range.
TEST(PolycarbonatesP130_MakrolonRx2530REToSF800, Sources) {
  expectMakrolonSheetSources(only(), RX2530RE, {RX2530RE, RX2635, RX3440});
  expectMakrolonSheetSources(only(), SF800, {SF800},
                             {P::ELECTRICAL_RESISTIVITY, P::ELECTRICAL_CONDUCTIVITY, P::DISSIPATION_FACTOR});
  const std::string sheet = referenceOf(only(), SF800, P::ELASTIC_MODULUS, 0),
                    range = referenceOf(only(), SF800, P::DISSIPATION_FACTOR, 0);
  EXPECT_NE(sheet, range);
  EXPECT_EQ(sheet, referenceOf(only(), SF800, P::SURFACE_ELECTRICAL_RESISTIVITY));
  for (int p : {(int)P::ELECTRICAL_RESISTIVITY, (int)P::ELECTRICAL_CONDUCTIVITY}) {
    EXPECT_EQ(range, referenceOf(only(), SF800, p, 0)) << p;
    EXPECT_EQ("944", str(only().at(SF800, p, 0, 0).getAddEditHistoryVersionStr())) << p;
  }
}

// The unfilled grades expand by 6.5e-5 1/K in every direction with the
// density line of 1.2000 g/cm3 at 293 K; SF800 by 5.5e-5 along and 7.0e-5
// across the flow, the weighted average 6.5e-5, its density line 1.025
// times theirs (1.2300 g/cm3 at 293 K); its dissipation factor runs in ln f
// from 0.0008 at 100 Hz to 0.009 at 1 MHz at 23 C.
TEST(PolycarbonatesP130_MakrolonRx2530REToSF800, ExpansionDensityAndDissipation) {
  expectFlowExpansions(run(), RX1452,
                       {{RX2530RE, 1.20, 6.5e-5, 6.5e-5},
                        {RX2635, 1.20, 6.5e-5, 6.5e-5},
                        {RX3440, 1.20, 6.5e-5, 6.5e-5},
                        {SF800, 1.23, 5.5e-5, 7e-5}});
  for (double t = 293; t <= 328.16; t += 5) {
    EXPECT_NEAR(1.025 * valueOf(only(), RX3440, P::DENSITY, 0, -1, t), valueOf(only(), SF800, P::DENSITY, 0, -1, t),
                1e-8)
        << t;
  }
  EXPECT_NEAR(1.2300, valueOf(only(), SF800, P::DENSITY, 0, -1, 293), 5e-5);
  EXPECT_NEAR(6.5e-5, valueOf(only(), SF800, P::MTE, 0, 2, 310), 1e-15);
  EXPECT_NEAR(8e-4, valueOf(only(), SF800, P::DISSIPATION_FACTOR, 0, 0, 100), 1e-9);
  EXPECT_NEAR(9e-3, valueOf(only(), SF800, P::DISSIPATION_FACTOR, 0, 0, 1e6), 1e-9);
  const BlockOfData& df = only().at(SF800, P::DISSIPATION_FACTOR, 0, 0);
  EXPECT_NEAR(296.15, df.getRefTemperatureK(), 1e-9);
  EXPECT_EQ("IEC 60250", str(DataTest::phaseLabel(only().byId(SF800), P::DISSIPATION_FACTOR, 0)));
}

// The melts of Rx2635 at 280 to 340 C and of SF800 at 260 to 320 C, without
// notes, thin with shear rate and temperature and meet at 1300 1/s; Rx2635
// gives about 871.5, 380.4 and 22.6 Pa-s at 280 C and 25, 1300 and 50000
// 1/s.
TEST(PolycarbonatesP130_MakrolonRx2530REToSF800, Melts) {
  expectNotelessMeltsThin(only(), RX2635, {{871.5, 380.4, 22.6}}, 2e-3, 553.15, 20);
  expectFourMeltsThin(only(), RX2635, 553.15);
  expectFourMeltsThin(only(), SF800, 533.15);
  expectNoSets(only().byId(SF800), {P::SPECIFIC_VOLUME});
}

}  // namespace
