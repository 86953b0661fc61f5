// Celanex 2008 FC and 2016, 2104 UV and 2300 GV1/10 behind separators
// (zDefinePBTsP07): records and counts, identities, references and
// versions, the resistivity pairs, 2008 FC's elongation at one speed, the
// density values, 2300 GV1/10's melt constants and parallel expansion,
// the expansion and density of the others, the dielectric lines and the
// stress-strain curves.
#include <gtest/gtest.h>

#include <string>

#include "data/PBTsTestSupport.h"
#include "notes/ConstantsForEstimatedFrom.h"
#include "notes/ConstantsForPlasticsData.h"
#include "notes/PhaseOrientationNames.h"
#include "notes/ReferencesCelanese.h"

namespace {

using namespace PBTsTest;

constexpr long FC = 12988, C2016 = 9864, UV = 12989, GV = 12990;
constexpr int RES = P::ELECTRICAL_RESISTIVITY, COND = P::ELECTRICAL_CONDUCTIVITY,
              SR = P::SURFACE_ELECTRICAL_RESISTIVITY, EL = P::PERCENT_ELONGATION, SS = P::ENG_STRESS_ENG_STRAIN,
              DK = P::DIELECTRIC_CONSTANT_RELATIVE_PERMITTIVITY, DF = P::DISSIPATION_FACTOR;

const PBTs& run() { return classRun(7, 6); }

// clang-format off
const Record RECORDS[] = {
    {FC,    "Celanex 2008 FC",     333.15, 498.15, 0,  12, 8},
    {C2016, "Celanex 2016",        333.15, 498.15, 0,  15, 9},
    {-1,    "-----",               0,      0,      0,  0,  0},
    {UV,    "Celanex 2104 UV",     0,      498.15, 0,  3,  10},
    {-1,    "-----",               0,      0,      0,  0,  0},
    {GV,    "Celanex 2300 GV1/10", 0,      498.15, 10, 7,  4},
};
// clang-format on

TEST(PBTsP07_Celanex2008FCToCelanex2300GV1_10, AppendsFourGradesAndTwoSeparators) {
  expectRecords(run(), RECORDS);
  for (long uid : {FC, C2016, UV, GV}) EXPECT_EQ(PBT_TYPE, (int)run().byId(uid).getGenericPolymerType()) << uid;
  EXPECT_EQ("unfilled, " + str(run().byId(C2016).getOtherNames()), str(run().byId(C2016).getComposition()));
  std::string other = str(run().byId(GV).getOtherNames());
  other.insert(other.find(" PBT"), ",");
  EXPECT_EQ(other, str(run().byId(GV).getComposition()));
  EXPECT_EQ(0u, str(run().byId(C2016).getMaterialNote()).find(str(UserLabels::getULFlammability("V-0", "0.75"))));
  const std::string df = ", " + str(UserLabels::DF_single_value("1 MHz", "0.02")),
                    n = str(run().byId(FC).getMaterialNote());
  EXPECT_EQ(n.size() - df.size(), n.rfind(df));
  EXPECT_EQ(nullptr, run().find(FC, DF, 0, 0));
}

// 2016's modulus, yield strength, flexural values and permittivity cite
// the polyester manual and its dissipation factor the Celanex 6500 data
// sheet by name; every other set the data sheet.  The surface
// resistivities carry "992", every other set the default.
TEST(PBTsP07_Celanex2008FCToCelanex2300GV1_10, ReferencesAndVersions) {
  const std::string sheet = str(ReferencesCelanese::CELANESE_DATASHEET),
                    manual = str(ReferencesCelanese::CELANESE_POLYESTER_PROCUCTS_TECHNICAL_MANUAL_PDF),
                    def = str(PhaseOrientationNames::DEFAULT_VERSION_HISTORY);
  for (long uid : {FC, C2016, UV, GV})
    DataTest::forEachDataSet(run().byId(uid), [&](int p, int q, int o, const BlockOfData& d) {
      std::string want = sheet;
      if (uid == C2016 && (p == P::ELASTIC_MODULUS || p == P::YIELD_STRENGTH || p == P::FLEXURAL_MODULUS ||
                           p == P::FLEXURAL_STRENGTH || p == DK))
        want = manual;
      if (uid == C2016 && p == DF) want = "Celanex 6500 datasheet, Celanese";
      EXPECT_EQ(want, str(d.getReference())) << uid << ", " << p << "|" << q << "|" << o;
      EXPECT_EQ(p == SR ? "992" : def, str(d.getAddEditHistoryVersionStr()))
          << uid << ", " << p << "|" << q << "|" << o;
    });
}

// The electrical values: the usual 1e13 ohm-m maximum at orientation 0 for
// 2008 FC and 2104 UV, 2016's a phase-level minimum; the surface
// resistivities 1e15 ohm, 2016's noted by IEC 62631-3-2; 2300 GV1/10 has
// none.
TEST(PBTsP07_Celanex2008FCToCelanex2300GV1_10, ElectricalValues) {
  const std::string minimum = str(ConstantsForEstimatedFrom::getElectricalMinMaxNoteStr(RES)),
                    maximum = str(ConstantsForEstimatedFrom::getElectricalMinMaxNoteStr(COND));
  for (long uid : {FC, UV}) {
    expectResistivityValuePair(run(), uid, 1e13, 0);
    EXPECT_EQ(maximum + ", IEC(62631-3-1)IEC", str(run().at(uid, RES, 0, 0).note)) << uid;
    EXPECT_EQ(minimum, str(run().at(uid, SR, 0).note)) << uid;
  }
  expectResistivityValuePair(run(), C2016, 1e13, -1);
  EXPECT_EQ(minimum + ", IEC(62631-3-1)IEC", str(run().at(C2016, RES, 0).note));
  EXPECT_EQ("IEC(62631-3-2)IEC", str(run().at(C2016, SR, 0).note));
  for (long uid : {FC, C2016, UV}) EXPECT_NEAR(1e15, run().value(uid, SR, 0, -1, 293.15), 1e6) << uid;
  DataTest::forEachDataSet(run().byId(GV), [&](int p, int, int, const BlockOfData&) {
    EXPECT_TRUE(p != RES && p != COND && p != SR && p != DK && p != DF && p != SS && p != P::FLEXURAL_MODULUS) << p;
  });
}

// The elongations name the speed of their phase label in their notes:
// 2008 FC's and 2300 GV1/10's at break at 5 mm/min, 5 and 3.5 %, the
// strength's speed; 2016's and 2104 UV's at 50 mm/min, nominal strains of
// 10 and 50 %, at yield 3 and 10 %.
TEST(PBTsP07_Celanex2008FCToCelanex2300GV1_10, ElongationsNameOneSpeed) {
  struct Row {
    long uid;
    int speed;
    double atBreak, atYield;
  };
  const Row rows[] = {{FC, 5, 5, 0}, {GV, 5, 3.5, 0}, {C2016, 50, 10, 3}, {UV, 50, 50, 10}};
  for (const Row& r : rows) {
    SCOPED_TRACE(r.uid);
    EXPECT_EQ("ISO 527, " + str(UserLabels::getCrossHeadSpeedLabel(r.speed)), run().phaseLabel(r.uid, EL, 0));
    EXPECT_NE(std::string::npos,
              str(run().at(r.uid, EL, 0, 0).note).find(str(UserLabels::getCrossHeadSpeedNote(r.speed))));
    EXPECT_NEAR(r.atBreak, run().value(r.uid, EL, 0, 0, 293.15), 1e-9);
    EXPECT_EQ(r.atYield > 0, run().find(r.uid, EL, 0, 1) != nullptr);
    if (r.atYield > 0) {
      EXPECT_NEAR(r.atYield, run().value(r.uid, EL, 0, 1, 293.15), 1e-9);
      EXPECT_NE(std::string::npos, str(run().at(r.uid, EL, 0, 0).note).find("nominal strain"));
    }
  }
  for (long uid : {FC, GV})
    EXPECT_EQ(str(UserLabels::getCrossHeadSpeedLabel(5)),
              run().orientationLabel(uid, P::ULTIMATE_TENSILE_STRENGTH, 0, 0))
        << uid;
}

// The density values of 2104 UV and 2300 GV1/10, 1.26 and 1.38 g/cm3 with
// an empty note, 2300 GV1/10's melt constants from its melting point and
// its expansion parallel to the flow alone, 6e-5 1/K, without a density
// curve; 2008 FC's and 2016's expansion and the densities from it, 1.310
// and 1.440 g/cm3 at 293 K.
TEST(PBTsP07_Celanex2008FCToCelanex2300GV1_10, DensityExpansionAndMeltConstants) {
  const double lo = ConstantsForPlasticsData::ISO_10350_MIN_T, hi = ConstantsForPlasticsData::ISO_10350_MAX_T;
  for (long uid : {UV, GV}) {
    const BlockOfData& d = run().at(uid, P::DENSITY, 0);
    EXPECT_TRUE(d.isSinglePointData()) << uid;
    EXPECT_EQ("", str(d.note)) << uid;
  }
  EXPECT_NEAR(1.26, run().value(UV, P::DENSITY, 0, -1, 293.15), 1e-9);
  EXPECT_NEAR(1.38, run().value(GV, P::DENSITY, 0, -1, 293.15), 1e-9);
  expectMeltConstants(run(), GV);
  expectConstantDirection(run(), GV, 0, lo, hi, 6e-5, true);
  EXPECT_EQ(nullptr, run().find(GV, P::DL_L, 0, 1));
  EXPECT_EQ(nullptr, run().find(UV, P::DL_L, 0, 0));
  const double both[][4] = {{FC, 1.1e-4, 1.0e-4, 1.310}, {C2016, 6.3e-5, 7.7e-5, 1.440}};
  for (const auto& r : both) {
    const long uid = (long)r[0];
    expectDataSheetExpansion(run(), uid, r[1], r[2], r[3]);
  }
}

// The stress-strain curves at 50 mm/min, their notes opening with the
// standard: 2016's at 23 and 60 C to fracture and at 120 C stopped before
// it, falling in stress at 3 % strain as the temperature rises; 2008 FC's
// ending at its 60 MPa strength; 2104 UV's to fracture at 24 %.  The
// dielectric lines: 2016's 3.6 at 100 Hz and 3.5 at 1 MHz, 0.0047 and
// 0.0185; 2104 UV's 4.0 and 3.5, 0.007 and 0.020; 2008 FC's permittivity
// 3.3 and 3.2.
TEST(PBTsP07_Celanex2008FCToCelanex2300GV1_10, StressStrainAndDielectricLines) {
  const double c2016[] = {23, 60, 120}, at23[] = {23};
  const double rate = ConstantsForPlasticsData::APPROXIMATE_STRAIN_RATE_ISO_527_50_MM_MIN;
  expectStressStrainAtSpeed(run(), C2016, 50, rate, c2016);
  expectStressStrainAtSpeed(run(), FC, 50, rate, at23);
  expectStressStrainAtSpeed(run(), UV, 50, rate, at23);
  const std::string broke = str(ConstantsForPlasticsData::TESTED_TO_BREAK),
                    stopped = str(ConstantsForPlasticsData::NOT_TESTED_TO_BREAK);
  for (int o = 0; o < 3; ++o) {
    const std::string stop = o < 2 ? broke : stopped, label = run().orientationLabel(C2016, SS, 0, o),
                      note = str(run().at(C2016, SS, 0, o).note);
    EXPECT_EQ(label.size() - stop.size(), label.rfind(stop)) << o;
    EXPECT_EQ("ISO(527)ISO, " + str(UserLabels::getCrossHeadSpeedNote(50)) + ", " + stop + ", " +
                  str(ConstantsForPlasticsData::APPROXIMATE_STRAIN_RATE),
              note)
        << o;
    if (o > 0) {
      EXPECT_LT(run().value(C2016, SS, 0, o, 0.03), run().value(C2016, SS, 0, o - 1, 0.03)) << o;
    }
    const BlockOfData& d = run().at(C2016, SS, 0, o);
    EXPECT_NEAR(run().value(C2016, SS, 0, o, d.getTemperature(1) - 1e-9),
                run().value(C2016, SS, 0, o, d.getTemperature(1) + 1e-9), 0.05)
        << o;
  }
  EXPECT_NEAR(60, run().value(FC, SS, 0, 0, 0.037), 0.6);
  EXPECT_EQ(0.24, run().at(UV, SS, 0, 0).getTemperature(2));
  expectDielectricAt23C(run(), C2016, 3.6, 3.5, 0.0047, 0.0185);
  expectDielectricAt23C(run(), UV, 4.0, 3.5, 0.007, 0.020);
  EXPECT_NEAR(3.3, run().value(FC, DK, 0, 0, 100), 0.01);
  EXPECT_NEAR(3.2, run().value(FC, DK, 0, 0, 1e6), 0.01);
}

}  // namespace
