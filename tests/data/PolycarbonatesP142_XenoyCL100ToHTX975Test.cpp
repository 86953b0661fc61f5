// SABIC's XENOY PC/PBT blends CL100, CL100S, CL101, HTX575 and HTX975
// (zDefinePolycarbonatesP142): counts, identities, the wording of their
// tensile and flexural sets, their electrical values, the expansion triples
// with their density lines, HTX575's expansion in pieces and the dielectric
// lines.
#include <gtest/gtest.h>

#include <string>

#include "data/PolycarbonatesP142_Support.h"

namespace {

using namespace PolycarbonatesTest;

constexpr long CL100 = 12103, CL100S = 12104, CL101 = 12105, HTX575 = 12106, HTX975 = 12107;

const Polycarbonates& only() {
  static const Polycarbonates n(std::vector<int>{142}, 8, 5);
  return n;
}

// Five grades and no separator; the unfilled three carry 20 sets, HTX575 17
// and HTX975 18.
TEST(PolycarbonatesP142_XenoyCL100ToHTX975, AppendsFiveGrades) {
  expectRecordCounts(only(), {{CL100, 12, 8}, {CL100S, 12, 8}, {CL101, 12, 8}, {HTX575, 9, 8}, {HTX975, 10, 8}});
}

// Names, compositions and fillers; every grade a PC/PBT polycarbonate
// tagged "C" of the PBT polymer type, without a transition or molecular
// weight; each note gives the Vicat temperature and its breakdown strengths
// (one thickness for the unfilled grades, three for the glass-filled),
// CL100S's the note of CL100.
TEST(PolycarbonatesP142_XenoyCL100ToHTX975, Identities) {
  const std::string pbt = "PC PBT polycarbonate", blend = "PC/PBT blend";
  expectXenoyGrades(only(), {{CL100, "XENOY CL100", pbt, blend, 0, vicat50(125) + ", ", 43},
                             {CL100S, "XENOY CL100S", pbt, blend, 0, vicat50(125) + ", ", 43},
                             {CL101, "XENOY CL101", pbt, blend, 0, vicat50(120) + ", ", 43},
                             {HTX575, "XENOY HTX575", pbt, "30% glass fiber reinforced PC blend", 30, vicat50(215), 43},
                             {HTX975, "XENOY HTX975", pbt, "35% glass fiber PC blend", 35, vicat50(215), 43}});
  const size_t breakdowns[] = {1, 1, 1, 3, 3};
  for (int i = 0; i < 5; ++i) {
    const std::string note = str(only().record(i).getMaterialNote());
    size_t count = 0;
    for (size_t at = note.find("breakdown strength (in oil, LL("); at != std::string::npos;
         at = note.find("breakdown strength (in oil, LL(", at + 1))
      ++count;
    EXPECT_EQ(breakdowns[i], count) << note;
  }
  EXPECT_EQ(str(only().byId(CL100).getMaterialNote()), str(only().byId(CL100S).getMaterialNote()));
  EXPECT_NE(std::string::npos, str(only().byId(CL101).getMaterialNote()).find("LL(3.2 mm)LL) = DS(17 kV/mm)DS"));
}

// The room-temperature values, the unfilled grades' five sets worded as
// their tests say; HTX575 gives 140 MPa at yield and at break, and its
// flexural modulus under phase 1; HTX975 breaks without a yield.
TEST(PolycarbonatesP142_XenoyCL100ToHTX975, TensileAndFlexuralValues) {
  const int YS = Prop::YIELD_STRENGTH, UTS = Prop::ULTIMATE_TENSILE_STRENGTH, EL = Prop::PERCENT_ELONGATION,
            E = Prop::ELASTIC_MODULUS, FS = Prop::FLEXURAL_STRENGTH, FM = Prop::FLEXURAL_MODULUS;
  expectSingleValues(only(), {{CL100, YS, 0, 56},    {CL100, EL, 0, 50},   {CL100, E, 0, 2.2},   {CL100, FS, 0, 85},
                              {CL100, FM, 0, 2.05},  {CL100S, YS, 0, 55},  {CL100S, EL, 0, 75},  {CL100S, E, 0, 2.2},
                              {CL100S, FS, 0, 85},   {CL100S, FM, 0, 2.2}, {CL101, YS, 0, 53},   {CL101, EL, 0, 50},
                              {CL101, E, 0, 2.05},   {CL101, FS, 0, 75},   {CL101, FM, 0, 2.0},  {HTX575, YS, 0, 140},
                              {HTX575, UTS, 0, 140}, {HTX575, EL, 0, 3},   {HTX575, E, 0, 10},   {HTX575, FS, 0, 190},
                              {HTX975, UTS, 0, 142}, {HTX975, EL, 0, 2.1}, {HTX975, E, 0, 10.5}, {HTX975, FS, 0, 207},
                              {HTX975, FM, 0, 10.45}});
  EXPECT_NEAR(7.9, valueOf(only(), HTX575, FM, 1, 0, 293.15), 1e-12);
  EXPECT_EQ("12106|32|1|0", str(only().at(HTX575, FM, 1, 0).getDatasetUniqueIdentifierStr()));
  EXPECT_EQ(nullptr, only().find(HTX575, FM, 0, 0));
  expectXenoyTests(only(), astmTests(CL100, 50));
  expectXenoyTests(only(), isoTests(CL100S, 50));
  expectXenoyTests(only(), astmTests(CL101, 50));
  for (int p : {YS, UTS}) expectAtSpeed(only(), HTX575, p, 0, "ASTM D638", "ASTM(D638)ASTM", 5);
  expectAtSpeed(only(), HTX575, E, 0, "ASTM D638", "ASTM(D638)ASTM", 5);
  expectConditionAtSpeed(only(), HTX575, false, "ASTM D638", "ASTM(D638)ASTM", 5);
  expectAtSpeed(only(), HTX575, FS, 0, "ASTM D790", "ASTM(D790)ASTM", 1.3);
  expectAtSpeed(only(), HTX575, FM, 1, "ASTM D790", "ASTM(D790)ASTM", 1.3);
  expectAtSpeed(only(), HTX975, UTS, 0, "ISO 527", "ISO(527)ISO", 5);
  expectConditionAtSpeed(only(), HTX975, false, "ISO 527", "ISO(527)ISO", 5);
  expectAtSpeed(only(), HTX975, E, 0, "ISO 527", "ISO(527)ISO", 1);
  for (int p : {FS, FM}) expectAtSpeed(only(), HTX975, p, 0, "ISO 178", "ISO(178)ISO", 2);
  expectNoSets(only().byId(HTX975), {YS, Prop::THERMAL_CONDUCTIVITY, Prop::DIELECTRIC_CONSTANT_RELATIVE_PERMITTIVITY});
  expectNoSets(only().byId(HTX575), {Prop::CTE, Prop::THERMAL_CONDUCTIVITY, Prop::SURFACE_ELECTRICAL_RESISTIVITY});
  // A single value is held as a room-temperature segment.
  const BlockOfData& ys = only().at(CL100, YS, 0, 0);
  EXPECT_EQ("5.600000E+01", str(ys.getEquation(0)));
  EXPECT_EQ(293.15, ys.getTemperature(0));
  EXPECT_EQ(293.15, ys.getTemperature(1));
  EXPECT_EQ("12103|13|0|0", str(ys.getDatasetUniqueIdentifierStr()));
}

// The resistivity pairs (a least value to IEC 60093 but HTX975's, to ASTM
// D257), the unfilled grades' conductivity of 0.18 W/m-K, HTX975's surface
// resistivity, the one set of history 992; every set cites the data sheet.
TEST(PolycarbonatesP142_XenoyCL100ToHTX975, ElectricalAndThermalValues) {
  const double resistivities[] = {1e12, 1e12, 1e12, 1e13, 5.9e11};
  const long uids[] = {CL100, CL100S, CL101, HTX575, HTX975};
  for (int i = 0; i < 5; ++i) {
    SCOPED_TRACE(uids[i]);
    expectResistivityPair(only(), uids[i], -1, resistivities[i]);
    const std::string resistivity = str(only().at(uids[i], Prop::ELECTRICAL_RESISTIVITY, 0).getNote()),
                      conductivity = str(only().at(uids[i], Prop::ELECTRICAL_CONDUCTIVITY, 0).getNote());
    const std::string standard = uids[i] == HTX975 ? "ASTM(D257)ASTM" : "IEC(60093)IEC";
    EXPECT_EQ(ElementTest::singleNote(
                  uids[i] == HTX975 ? standard : str(ConstantsForEstimatedFrom::MINIMUM_VALUE) + ", " + standard),
              resistivity);
    EXPECT_EQ(ElementTest::singleNote(str(ConstantsForEstimatedFrom::getConductivityFromResistivityNote(
                  Prop::ELECTRICAL_CONDUCTIVITY,
                  uids[i] == HTX975 ? FXString(standard.c_str())
                                    : ConstantsForEstimatedFrom::getElectricalMinMaxNoteStr(
                                          Prop::ELECTRICAL_CONDUCTIVITY, FXString(standard.c_str()))))),
              conductivity);
    if (i < 3) {
      EXPECT_NEAR(0.0018, valueOf(only(), uids[i], Prop::THERMAL_CONDUCTIVITY, 0, -1, 293.15), 1e-15);
    }
    expectXenoySources(only().byId(uids[i]), Prop::SURFACE_ELECTRICAL_RESISTIVITY);
  }
  EXPECT_EQ("1.80000000E-03", str(only().at(CL100, Prop::THERMAL_CONDUCTIVITY, 0).getEquation(0)));
  EXPECT_NEAR(2.88e13, valueOf(only(), HTX975, Prop::SURFACE_ELECTRICAL_RESISTIVITY, 0, -1, 293.15), 1);
  EXPECT_EQ(ElementTest::singleNote("ASTM(D257)ASTM"),
            str(only().at(HTX975, Prop::SURFACE_ELECTRICAL_RESISTIVITY, 0).getNote()));
  EXPECT_EQ("12107|50|0|-1",
            str(only().at(HTX975, Prop::SURFACE_ELECTRICAL_RESISTIVITY, 0).getDatasetUniqueIdentifierStr()));
  EXPECT_EQ("12103|2|0|-1", str(only().at(CL100, Prop::ELECTRICAL_RESISTIVITY, 0).getDatasetUniqueIdentifierStr()));
  EXPECT_EQ("12103|10|0|-1", str(only().at(CL100, Prop::ELECTRICAL_CONDUCTIVITY, 0).getDatasetUniqueIdentifierStr()));
}

// One coefficient per direction: dL/L the coefficient times (T - 293), the
// weighted average (a0 + 2 a1) / 3, the density line of 1.22 g/cm3 (HTX975
// 1.62) over it; the ranges 233 or 293 K to 353.16 or 313.16 K; CL100 and
// CL100S worded for one coefficient both ways, their weighted-average dL/L
// apart.
TEST(PolycarbonatesP142_XenoyCL100ToHTX975, ExpansionTriplesAndDensityLines) {
  expectExpansionTriple(only(), CL100, 1.22, 5e-6, 233, 353.16);
  expectExpansionTriple(only(), CL100S, 1.22, 5e-6, 293, 353.16);
  expectExpansionTriple(only(), CL101, 1.22, 5e-6, 233, 353.16);
  expectExpansionTriple(only(), HTX975, 1.62, 7e-6, 233, 313.16);
  for (long uid : {CL100, CL100S, CL101}) {
    EXPECT_NEAR(1.22, valueOf(only(), uid, Prop::DENSITY, 0, -1, 293), 5e-7) << uid;
  }
  EXPECT_NEAR(9.5e-5, valueOf(only(), CL101, Prop::MTE, 0, 1, 300), 1e-15);
  EXPECT_NEAR(8.2e-5, valueOf(only(), HTX975, Prop::MTE, 0, 1, 300), 1e-15);
  const std::string& s = sameBothWays();
  expectExpansionNotes(only(), CL100, bothWaysTails(", ISO(11359-2)ISO", s, s, s));
  expectExpansionNotes(only(), CL100S, bothWaysTails(", ISO(11359-2)ISO", s, s, s + fromMte()));
  for (long uid : {CL101, HTX575, HTX975}) expectExpansionNotes(only(), uid, flowTails(", ISO(11359-2)ISO"));
  for (long uid : {CL100, HTX975}) {
    const BlockOfData& d = only().at(uid, Prop::DENSITY, 0);
    EXPECT_EQ(0.0, d.getRefTemperatureK());
    EXPECT_EQ(str(ConstantsForEstimatedFrom::CALCULATED_FROM_RT_DENSITY_AND_WEIGHTED_AVERAGE_DL_L), str(d.getNote()));
    EXPECT_EQ(293.0, only().at(uid, Prop::MTE, 0, 0).getRefTemperatureK());
    EXPECT_EQ(293.0, only().at(uid, Prop::DL_L, 0, 2).getRefTemperatureK());
    EXPECT_EQ(0.0, only().at(uid, Prop::CTE, 0, 1).getRefTemperatureK());
  }
  EXPECT_EQ("12104|24|0|-1", str(only().at(CL100S, Prop::DENSITY, 0).getDatasetUniqueIdentifierStr()));
}

// HTX575's mean coefficients and dL/L lines are fits of their own, in
// pieces that meet: MTE (T - 293) is the dL/L at 233 and 313 K each way and
// at 353 K along the flow, not at 423.16 K; the weighted average is (a0 +
// 2 a1) / 3 throughout; the density line gives 1.5408 g/cm3 at 293 K (to
// 5e-6) and
// stays within 0.13 % of 1.5408 / (1 + dL/L)^3 up to 423.16 K.
TEST(PolycarbonatesP142_XenoyCL100ToHTX975, HTX575ExpansionInPieces) {
  for (int o = 0; o < 3; ++o) {
    SCOPED_TRACE(o);
    for (int p : {(int)Prop::MTE, (int)Prop::DL_L}) {
      const BlockOfData& d = only().at(HTX575, p, 0, o);
      EXPECT_EQ(233.0, d.getTemperature(0));
      EXPECT_EQ(423.16, d.getTemperature(d.getNumOfEqu()));
      expectSegmentsMeet(d, 1e-9);
    }
    std::vector<double> agree = {233, 313};
    if (o == 0) agree.push_back(353);
    for (double t : agree) {
      EXPECT_NEAR(valueOf(only(), HTX575, Prop::MTE, 0, o, t) * (t - 293), valueOf(only(), HTX575, Prop::DL_L, 0, o, t),
                  1e-9)
          << t;
    }
  }
  EXPECT_EQ(3, only().at(HTX575, Prop::DL_L, 0, 0).getNumOfEqu());
  EXPECT_NEAR(2.5300e-3, valueOf(only(), HTX575, Prop::MTE, 0, 0, 423.16) * (423.16 - 293), 1e-7);
  EXPECT_NEAR(2.5367e-3, valueOf(only(), HTX575, Prop::DL_L, 0, 0, 423.16), 1e-7);
  EXPECT_EQ("2.10000018E-05", str(only().at(HTX575, Prop::MTE, 0, 0).getEquation(0)));
  for (double t = 233; t <= 423.16; t += 5) {
    const double a0 = valueOf(only(), HTX575, Prop::MTE, 0, 0, t), a1 = valueOf(only(), HTX575, Prop::MTE, 0, 1, t);
    EXPECT_NEAR((a0 + 2 * a1) / 3, valueOf(only(), HTX575, Prop::MTE, 0, 2, t), 2e-8 * a1) << t;
    const double dl = 1 + valueOf(only(), HTX575, Prop::DL_L, 0, 2, t), rho = 1.5408 / (dl * dl * dl);
    EXPECT_NEAR(rho, valueOf(only(), HTX575, Prop::DENSITY, 0, -1, t), 1.3e-3 * rho) << t;
  }
  // The data sheet's line gives 1.540805 g/cm3 at 293 K.
  EXPECT_NEAR(1.5408, valueOf(only(), HTX575, Prop::DENSITY, 0, -1, 293), 1e-5);
  EXPECT_EQ(424.0, only().at(HTX575, Prop::DENSITY, 0).getTemperature(1));
  EXPECT_NEAR(1.62, valueOf(only(), HTX975, Prop::DENSITY, 0, -1, 293), 1e-7);
}

// The dielectric lines through the data sheet's values: the unfilled grades
// 3.3 both ends with a dissipation factor from 0.002 to 0.02, HTX575 3.3 to
// 3.1 and 0.0016 to 0.014.
TEST(PolycarbonatesP142_XenoyCL100ToHTX975, DielectricLines) {
  for (long uid : {CL100, CL100S, CL101}) expectXenoyDielectric(only(), {uid, 3.3, 3.3, 0.002, 0.02});
  expectXenoyDielectric(only(), {HTX575, 3.3, 3.1, 0.0016, 0.014});
}

}  // namespace
