// SABIC's XENOY T2RX5630Q, X2300WX, X2420, X2500UV and X4820
// (zDefinePolycarbonatesP144): counts, identities, the wording of their
// tensile and flexural sets, X2500UV's thermal and electrical values, and
// the expansion triples with their density lines.
#include <gtest/gtest.h>

#include <string>

#include "data/PolycarbonatesP142_Support.h"

namespace {

using namespace PolycarbonatesTest;

constexpr long T2RX5630Q = 12114, X2300WX = 12115, X2420 = 12116, X2500UV = 12117, X4820 = 12118;

const Polycarbonates& only() {
  static const Polycarbonates n(std::vector<int>{144}, 8, 5);
  return n;
}

// Five grades and no separator: X2500UV with 20 sets, the others 15 each;
// every set cites the data sheet with the history 948.
TEST(PolycarbonatesP144_XenoyT2RX5630QToX4820, AppendsFiveGrades) {
  expectRecordCounts(only(), {{T2RX5630Q, 10, 5}, {X2300WX, 10, 5}, {X2420, 10, 5}, {X2500UV, 12, 8}, {X4820, 10, 5}});
  for (int i = 0; i < 5; ++i) expectXenoySources(only().record(i));
}

// Names and compositions, the fillers of the mineral- and glass-filled
// grades; X2300WX without a note, X2420's Vicat temperature under 120 N;
// X4820 the one PC/PBT blend, of the PBT polymer type.
TEST(PolycarbonatesP144_XenoyT2RX5630QToX4820, Identities) {
  const std::string pet = "PC PET polycarbonate";
  expectXenoyGrades(
      only(),
      {{T2RX5630Q, "XENOY T2RX5630Q", pet, "19% mineral filled PC/PET blend", 19, vicat50(137), 48},
       {X2300WX, "XENOY X2300WX", pet, "PC/PET blend", 0, "", 48},
       {X2420, "XENOY X2420", pet, "10% glass filled PC blend", 10, "Vicat softening temperature (B, 120 N) = $$118C$$",
        48},
       {X2500UV, "XENOY X2500UV", pet, "PC/PET blend", 0, vicat50(135) + ", breakdown strength (in oil, LL(3.2 mm)LL)",
        48},
       {X4820, "XENOY X4820", "PC PBT polycarbonate", "7.5% mineral filled PC/PBT blend", 7.5, vicat50(130), 43}});
}

// The room-temperature values and their wording; X2420 gives its yield
// and elongation to ISO 527 but its modulus to ASTM D638, all at 5 mm/min.
TEST(PolycarbonatesP144_XenoyT2RX5630QToX4820, TensileAndFlexuralValues) {
  expectXenoyValues(only(), {{T2RX5630Q, 55, 21, 4.2, 91, 4.1},
                             {X2300WX, 58, 120, 2.41, 86, 2.2},
                             {X2420, 51, 7, 3.8, 90, 3.5},
                             {X2500UV, 56, 100, 2.2, 79, 2.15},
                             {X4820, 57, 140, 3.2, 91, 2.9}});
  expectXenoyTests(only(), isoTests(T2RX5630Q, 5));
  for (long uid : {X2300WX, X2500UV, X4820}) expectXenoyTests(only(), astmTests(uid, 50));
  const XenoyTests x2420 = astmTests(X2420, 5);
  expectAtSpeed(only(), X2420, Prop::YIELD_STRENGTH, 0, "ISO 527", "ISO(527)ISO", 5);
  expectConditionAtSpeed(only(), X2420, false, "ISO 527", "ISO(527)ISO", 5);
  expectAtSpeed(only(), X2420, Prop::ELASTIC_MODULUS, 0, x2420.tensile, x2420.tensileMark, x2420.vm);
  expectConditionAtSpeed(only(), X2420, true, x2420.flexural, x2420.flexuralMark, x2420.vf);
  expectAtSpeed(only(), X2420, Prop::FLEXURAL_MODULUS, 0, x2420.flexural, x2420.flexuralMark, x2420.vf);
  EXPECT_EQ("12114|13|0|0", str(only().at(T2RX5630Q, Prop::YIELD_STRENGTH, 0, 0).getDatasetUniqueIdentifierStr()));
}

// X2500UV alone: 0.18 W/m-K, at least 1e12 ohm-m to IEC 60093, each pass
// its own bound, and the dielectric lines from 3.3 to 3.1 and 0.002 to
// 0.02; the thermal and electrical sets labelled "solid".
TEST(PolycarbonatesP144_XenoyT2RX5630QToX4820, X2500UVThermalAndElectrical) {
  EXPECT_NEAR(0.0018, valueOf(only(), X2500UV, Prop::THERMAL_CONDUCTIVITY, 0, -1, 293.15), 1e-15);
  expectResistivityPair(only(), X2500UV, -1, 1e12);
  const std::string iec = "IEC(60093)IEC";
  EXPECT_EQ(ElementTest::singleNote(str(ConstantsForEstimatedFrom::MINIMUM_VALUE) + ", " + iec),
            str(only().at(X2500UV, Prop::ELECTRICAL_RESISTIVITY, 0).getNote()));
  EXPECT_EQ(ElementTest::singleNote(ElementTest::reciprocalNote("maximum value, " + iec)),
            str(only().at(X2500UV, Prop::ELECTRICAL_CONDUCTIVITY, 0).getNote()));
  for (int p :
       {(int)Prop::THERMAL_CONDUCTIVITY, (int)Prop::ELECTRICAL_RESISTIVITY, (int)Prop::ELECTRICAL_CONDUCTIVITY}) {
    EXPECT_EQ(str(PhaseOrientationNames::SOLID_PHASE), only().phaseLabel(X2500UV, p, 0)) << p;
  }
  expectXenoyDielectric(only(), {X2500UV, 3.3, 3.1, 0.002, 0.02});
  EXPECT_EQ("12117|2|0|-1", str(only().at(X2500UV, Prop::ELECTRICAL_RESISTIVITY, 0).getDatasetUniqueIdentifierStr()));
  EXPECT_EQ("12117|10|0|-1", str(only().at(X2500UV, Prop::ELECTRICAL_CONDUCTIVITY, 0).getDatasetUniqueIdentifierStr()));
  EXPECT_EQ("12117|42|0|0", str(only().at(X2500UV, Prop::DISSIPATION_FACTOR, 0, 0).getDatasetUniqueIdentifierStr()));
  expectNoThermalOrElectricalSets(only(), {T2RX5630Q, X2300WX, X2420, X4820});
}

// The expansion triples with their density lines (1.35, 1.21, 1.28, 1.21
// and 1.26 g/cm3), T2RX5630Q from 243 to 353.16 K and the others from 233 to
// 313.16 K; X2300WX worded for one coefficient both ways to ASTM E831,
// X2420 to ASTM E831 and the others to ISO 11359-2.
TEST(PolycarbonatesP144_XenoyT2RX5630QToX4820, ExpansionTriplesAndDensityLines) {
  expectXenoyTriples(only(),
                     {{T2RX5630Q, 1.35, 243, 353.16},
                      {X2300WX, 1.21, 233, 313.16},
                      {X2420, 1.28, 233, 313.16},
                      {X2500UV, 1.21, 233, 313.16},
                      {X4820, 1.26, 233, 313.16}},
                     1e-6);
  const std::string iso = ", ISO(11359-2)ISO", astm = ", ASTM(E831)ASTM";
  expectExpansionNotes(only(), X2300WX, bothWaysTails(astm, "", "", ""));
  expectExpansionNotes(only(), X2420, flowTails(astm));
  for (long uid : {T2RX5630Q, X2500UV, X4820}) expectExpansionNotes(only(), uid, flowTails(iso));
  EXPECT_NEAR(1.14e-4, valueOf(only(), T2RX5630Q, Prop::MTE, 0, 1, 300), 1e-15);
  EXPECT_NEAR(1.1e-4, valueOf(only(), X4820, Prop::CTE, 0, 1, 300), 1e-15);
  EXPECT_EQ("12118|24|0|-1", str(only().at(X4820, Prop::DENSITY, 0).getDatasetUniqueIdentifierStr()));
}

}  // namespace
