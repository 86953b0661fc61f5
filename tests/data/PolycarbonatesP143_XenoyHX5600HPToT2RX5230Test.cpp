// SABIC's XENOY HX5600HP, HX6600HP, RCX201, T2NX2500UV, T2NX5230 and
// T2RX5230 (zDefinePolycarbonatesP143): counts, identities, the wording of
// their tensile and flexural sets, RCX201's phase-level sheet, T2NX2500UV's
// electrical values, and the expansion triples with their density lines.
#include <gtest/gtest.h>

#include <string>

#include "data/PolycarbonatesP142_Support.h"

namespace {

using namespace PolycarbonatesTest;

constexpr long HX5600HP = 12108, HX6600HP = 12109, RCX201 = 12110, T2NX2500UV = 12111, T2NX5230 = 12112,
               T2RX5230 = 12113;

const Polycarbonates& only() {
  static const Polycarbonates n(std::vector<int>{143}, 8, 6);
  return n;
}

// Six grades and no separator: RCX201 with 8 sets, T2NX2500UV with 20, the
// others 15 each; every set cites the data sheet with the history 948.
TEST(PolycarbonatesP143_XenoyHX5600HPToT2RX5230, AppendsSixGrades) {
  expectRecordCounts(only(), {{HX5600HP, 10, 5},
                              {HX6600HP, 10, 5},
                              {RCX201, 4, 4},
                              {T2NX2500UV, 12, 8},
                              {T2NX5230, 10, 5},
                              {T2RX5230, 10, 5}});
  for (int i = 0; i < 6; ++i) expectXenoySources(only().record(i));
}

// Names, other names, compositions and fillers; the PC/PBT grades of the
// PBT polymer type and the PC/PET grades of the PC type; RCX201 without a
// note; the two mineral-filled grades share all but name and values.
TEST(PolycarbonatesP143_XenoyHX5600HPToT2RX5230, Identities) {
  const std::string pbt = "PC PBT polycarbonate", pet = "PC PET polycarbonate",
                    mineral = "16% mineral filled PC/PET blend";
  expectXenoyGrades(only(), {{HX5600HP, "XENOY HX5600HP", pbt, "PC/PBT blend", 0, vicat50(125), 43},
                             {HX6600HP, "XENOY HX6600HP", pbt, "PC/PBT blend", 0, vicat50(117), 43},
                             {RCX201, "XENOY RCX201", pbt, "PC blend", 0, "", 43},
                             {T2NX2500UV, "XENOY T2NX2500UV", pet, "PC/PET blend", 0, vicat50(135), 48},
                             {T2NX5230, "XENOY T2NX5230", pet, mineral, 16, vicat50(137), 48},
                             {T2RX5230, "XENOY T2RX5230", pet, mineral, 16, vicat50(137), 48}});
  EXPECT_NE(std::string::npos, str(only().byId(T2NX2500UV).getMaterialNote()).find("DS(17 kV/mm)DS"));
  EXPECT_EQ(std::string::npos, str(only().byId(HX5600HP).getMaterialNote()).find("breakdown"));
  const Material &a = only().byId(T2NX5230), &b = only().byId(T2RX5230);
  EXPECT_EQ(str(a.getMaterialNote()), str(b.getMaterialNote()));
}

// The room-temperature values and their wording; HX6600HP states 43 MPa at
// yield and in flexure and 1.9 GPa in tension and flexure; the modulus is
// tested at 5 mm/min in the HX grades, at the tensile 50 mm/min in
// T2NX2500UV and at 1 mm/min in the ISO grades.
TEST(PolycarbonatesP143_XenoyHX5600HPToT2RX5230, TensileAndFlexuralValues) {
  expectXenoyValues(only(), {{HX5600HP, 50, 150, 2.1, 70, 2.0},
                             {HX6600HP, 43, 150, 1.9, 43, 1.9},
                             {T2NX2500UV, 56, 100, 2.2, 79, 2.15},
                             {T2NX5230, 58, 9, 3.85, 95, 3.75},
                             {T2RX5230, 56, 14, 3.43, 97, 4.12}});
  expectXenoyTests(only(), astmTests(HX5600HP, 5));
  expectXenoyTests(only(), astmTests(HX6600HP, 5));
  expectXenoyTests(only(), astmTests(T2NX2500UV, 50));
  expectXenoyTests(only(), isoTests(T2NX5230, 5));
  expectXenoyTests(only(), isoTests(T2RX5230, 5));
  EXPECT_EQ("12108|13|0|0", str(only().at(HX5600HP, Prop::YIELD_STRENGTH, 0, 0).getDatasetUniqueIdentifierStr()));
}

// RCX201's sheet at phase level: 52 MPa at yield without a note of its
// own, 200 % with "at break" as label and note, the flexural values labelled
// with their standard; no modulus and no orientation; 6e-5 1/K from 243 to
// 303.16 K, its dL/L 6e-5 (T - 293), and the density line of 1.23 g/cm3.
TEST(PolycarbonatesP143_XenoyHX5600HPToT2RX5230, RCX201AtPhaseLevel) {
  const Material& m = only().byId(RCX201);
  DataTest::forEachDataSet(m, [&](int p, int, int r, const BlockOfData&) { EXPECT_EQ(-1, r) << p; });
  expectNoSets(m, {Prop::ELASTIC_MODULUS, Prop::ELECTRICAL_RESISTIVITY, Prop::THERMAL_CONDUCTIVITY});
  expectSingleValues(only(), {{RCX201, Prop::YIELD_STRENGTH, -1, 52},
                              {RCX201, Prop::PERCENT_ELONGATION, -1, 200},
                              {RCX201, Prop::FLEXURAL_STRENGTH, -1, 82},
                              {RCX201, Prop::FLEXURAL_MODULUS, -1, 2.15}});
  EXPECT_EQ("12110|13|0|-1", str(only().at(RCX201, Prop::YIELD_STRENGTH, 0).getDatasetUniqueIdentifierStr()));
  EXPECT_EQ(str(PhaseOrientationNames::SOLID_PHASE), only().phaseLabel(RCX201, Prop::YIELD_STRENGTH, 0));
  EXPECT_EQ(ElementTest::singleNote(""), str(only().at(RCX201, Prop::YIELD_STRENGTH, 0).getNote()));
  const std::string atBreak = str(ConstantsForPlasticsData::AT_BREAK);
  EXPECT_EQ(atBreak, only().phaseLabel(RCX201, Prop::PERCENT_ELONGATION, 0));
  EXPECT_EQ(ElementTest::singleNote(atBreak), str(only().at(RCX201, Prop::PERCENT_ELONGATION, 0).getNote()));
  for (int p : {(int)Prop::FLEXURAL_STRENGTH, (int)Prop::FLEXURAL_MODULUS}) {
    EXPECT_EQ("ASTM(D790)ASTM", only().phaseLabel(RCX201, p, 0));
    EXPECT_EQ(ElementTest::singleNote("ASTM(D790)ASTM"), str(only().at(RCX201, p, 0).getNote()));
  }
  for (int p : {(int)Prop::MTE, (int)Prop::CTE, (int)Prop::DL_L, (int)Prop::DENSITY}) {
    const BlockOfData& d = only().at(RCX201, p, 0);
    EXPECT_EQ(243.0, d.getTemperature(0)) << p;
    EXPECT_EQ(303.16, d.getTemperature(1)) << p;
    EXPECT_EQ(p == Prop::MTE || p == Prop::DL_L ? 293.0 : 0.0, d.getRefTemperatureK()) << p;
  }
  EXPECT_EQ("limited data", str(only().at(RCX201, Prop::MTE, 0).getNote()));
  EXPECT_EQ("limited data", str(only().at(RCX201, Prop::CTE, 0).getNote()));
  EXPECT_EQ("limited data" + fromMte(), str(only().at(RCX201, Prop::DL_L, 0).getNote()));
  EXPECT_EQ(str(ConstantsForEstimatedFrom::CALCULATED_FROM_RT_DENSITY_AND_DL_L),
            str(only().at(RCX201, Prop::DENSITY, 0).getNote()));
  for (double t = 243; t <= 303.16; t += 5) {
    EXPECT_NEAR(6e-5, valueOf(only(), RCX201, Prop::CTE, 0, -1, t), 1e-15) << t;
    const double dl = valueOf(only(), RCX201, Prop::DL_L, 0, -1, t), d = 1 + dl;
    EXPECT_NEAR(6e-5 * (t - 293), dl, 1e-10) << t;
    EXPECT_NEAR(1.23 / (d * d * d), valueOf(only(), RCX201, Prop::DENSITY, 0, -1, t), 6e-7) << t;
  }
}

// T2NX2500UV alone carries a conductivity of 0.18 W/m-K, 1e12 ohm-m to IEC
// 60093 as resistivity and conductivity, and the dielectric lines from 3.3
// to 3.1 and 0.002 to 0.02.
TEST(PolycarbonatesP143_XenoyHX5600HPToT2RX5230, T2NX2500UVElectrical) {
  EXPECT_NEAR(0.0018, valueOf(only(), T2NX2500UV, Prop::THERMAL_CONDUCTIVITY, 0, -1, 293.15), 1e-15);
  expectResistivityPair(only(), T2NX2500UV, -1, 1e12);
  EXPECT_EQ(ElementTest::singleNote("IEC(60093)IEC"),
            str(only().at(T2NX2500UV, Prop::ELECTRICAL_RESISTIVITY, 0).getNote()));
  EXPECT_EQ(ElementTest::singleNote(ElementTest::reciprocalNote("IEC(60093)IEC")),
            str(only().at(T2NX2500UV, Prop::ELECTRICAL_CONDUCTIVITY, 0).getNote()));
  expectXenoyDielectric(only(), {T2NX2500UV, 3.3, 3.1, 0.002, 0.02});
  EXPECT_EQ("12111|10|0|-1",
            str(only().at(T2NX2500UV, Prop::ELECTRICAL_CONDUCTIVITY, 0).getDatasetUniqueIdentifierStr()));
  EXPECT_EQ("12111|41|0|0", str(only()
                                    .at(T2NX2500UV, Prop::DIELECTRIC_CONSTANT_RELATIVE_PERMITTIVITY, 0, 0)
                                    .getDatasetUniqueIdentifierStr()));
  expectNoThermalOrElectricalSets(only(), {HX5600HP, HX6600HP, T2NX5230, T2RX5230});
}

// The expansion triples with their density lines (1.22, 1.21, 1.21, 1.33
// and 1.34 g/cm3) from 233 or 243 K to 313.16 or 353.16 K, and their notes:
// one coefficient both ways in the unfilled grades, the weighted-average
// dL/L of HX5600HP ending in the derivation, of HX6600HP in the phrase, of
// T2NX2500UV after the direction.
TEST(PolycarbonatesP143_XenoyHX5600HPToT2RX5230, ExpansionTriplesAndDensityLines) {
  expectXenoyTriples(only(),
                     {{HX5600HP, 1.22, 233, 313.16},
                      {HX6600HP, 1.21, 233, 313.16},
                      {T2NX2500UV, 1.21, 233, 313.16},
                      {T2NX5230, 1.33, 243, 353.16},
                      {T2RX5230, 1.34, 243, 353.16}},
                     6e-7);
  const std::string iso = ", ISO(11359-2)ISO", &s = sameBothWays();
  expectExpansionNotes(only(), HX5600HP, bothWaysTails(iso, s, s, s + fromMte()));
  expectExpansionNotes(only(), HX6600HP, bothWaysTails(iso, s, s, s));
  expectExpansionNotes(only(), T2NX2500UV, bothWaysTails(iso, "", "", ""));
  for (long uid : {T2NX5230, T2RX5230}) expectExpansionNotes(only(), uid, flowTails(iso));
  EXPECT_NEAR(7.4e-5, valueOf(only(), T2NX5230, Prop::MTE, 0, 1, 300), 1e-15);
  EXPECT_NEAR(9.6e-5, valueOf(only(), T2RX5230, Prop::MTE, 0, 1, 300), 1e-15);
  EXPECT_EQ("12108|24|0|-1", str(only().at(HX5600HP, Prop::DENSITY, 0).getDatasetUniqueIdentifierStr()));
}

}  // namespace
