// The unfilled Celanex grades 2002-3, 2002-9, 2003 HR, 2003-2, 2003-5 and
// 2003-5 FC (zDefinePBTsP05): records and counts, identities, references
// and versions, the four resistivity pairs, the elongations' notes,
// 2002-9's melt constants and melt viscosities, the expansion and density,
// the dielectric lines and the stress-strain curves at 23 C.
#include <gtest/gtest.h>

#include <string>

#include "catalog/TempConversion.h"
#include "data/PBTsTestSupport.h"
#include "notes/ConstantsForEstimatedFrom.h"
#include "notes/ConstantsForPlasticsData.h"
#include "notes/ConstantsForStressStrainData.h"
#include "notes/PhaseOrientationNames.h"
#include "notes/ReferencesCelanese.h"

namespace {

using namespace PBTsTest;

constexpr long C2002_3 = 12978, C2002_9 = 12979, HR = 9878, C2003_2 = 12982, C2003_5 = 12983, C2003_5FC = 12984;
constexpr int RES = P::ELECTRICAL_RESISTIVITY, COND = P::ELECTRICAL_CONDUCTIVITY,
              SR = P::SURFACE_ELECTRICAL_RESISTIVITY, EL = P::PERCENT_ELONGATION, SS = P::ENG_STRESS_ENG_STRAIN,
              VISC = P::APPARENT_VISCOSITY, DK = P::DIELECTRIC_CONSTANT_RELATIVE_PERMITTIVITY,
              DF = P::DISSIPATION_FACTOR;

const PBTs& run() { return classRun(5, 6); }

// clang-format off
const Record RECORDS[] = {
    {C2002_3,   "Celanex 2002-3",    333.15, 498.15, 0, 10, 8},
    {C2002_9,   "Celanex 2002-9",    333.15, 498.15, 0, 13, 7},
    {HR,        "Celanex 2003 HR",   0,      498.15, 0, 13, 9},
    {C2003_2,   "Celanex 2003-2",    333.15, 498.15, 0, 6,  9},
    {C2003_5,   "Celanex 2003-5",    333.15, 498.15, 0, 4,  6},
    {C2003_5FC, "Celanex 2003-5 FC", 333.15, 498.15, 0, 4,  6},
};
// clang-format on

TEST(PBTsP05_Celanex2002_3ToCelanex2003_5FC, AppendsSixUnfilledGrades) {
  expectRecords(run(), RECORDS);
  for (long uid : {C2002_3, C2002_9, HR, C2003_2, C2003_5, C2003_5FC}) {
    SCOPED_TRACE(uid);
    EXPECT_EQ(PBT_TYPE, (int)run().byId(uid).getGenericPolymerType());
    const std::string other = str(run().byId(uid).getOtherNames()), comp = str(run().byId(uid).getComposition());
    if (uid == HR) {
      EXPECT_EQ(other, comp);
    } else {
      // "unfilled lubricated PBT (...)" is composed "unfilled, lubricated, PBT (...)".
      std::string expected = "unfilled, " + other.substr(other.find("PBT"));
      if (other.find("lubricated") != std::string::npos) expected.insert(10, "lubricated, ");
      EXPECT_EQ(expected, comp);
    }
  }
  EXPECT_EQ(0u, str(run().byId(HR).getMaterialNote()).find(str(UserLabels::getULFlammability("HB")) + ", "));
  EXPECT_EQ(str(run().byId(C2003_5).getMaterialNote()), str(run().byId(C2003_5FC).getMaterialNote()));
  const std::string df = ", " + str(UserLabels::DF_single_value("1 MHz", "0.02")),
                    n = str(run().byId(C2003_2).getMaterialNote());
  EXPECT_EQ(n.size() - df.size(), n.rfind(df));
}

// 2003 HR's modulus, yield strength, flexural values and dielectric lines
// cite the polyester manual, every other set the data sheet; the surface
// resistivities and 2002-3's resistivity pair carry "992", every other
// set the default.
TEST(PBTsP05_Celanex2002_3ToCelanex2003_5FC, ReferencesAndVersions) {
  const std::string sheet = str(ReferencesCelanese::CELANESE_DATASHEET),
                    manual = str(ReferencesCelanese::CELANESE_POLYESTER_PROCUCTS_TECHNICAL_MANUAL_PDF),
                    def = str(PhaseOrientationNames::DEFAULT_VERSION_HISTORY);
  for (long uid : {C2002_3, C2002_9, HR, C2003_2, C2003_5, C2003_5FC})
    DataTest::forEachDataSet(run().byId(uid), [&](int p, int q, int o, const BlockOfData& d) {
      const bool fromManual =
          uid == HR && (p == P::ELASTIC_MODULUS || p == P::YIELD_STRENGTH || p == P::FLEXURAL_MODULUS ||
                        p == P::FLEXURAL_STRENGTH || p == DK || p == DF);
      const bool v992 = p == SR || (uid == C2002_3 && (p == RES || p == COND));
      EXPECT_EQ(fromManual ? manual : sheet, str(d.getReference())) << uid << ", " << p << "|" << q << "|" << o;
      EXPECT_EQ(v992 ? "992" : def, str(d.getAddEditHistoryVersionStr())) << uid << ", " << p << "|" << q << "|" << o;
    });
}

// The four resistivity pairs: 2002-3's 1e15 ohm-m at phase level noted by
// its standard alone, 2002-9's and 2003-2's the usual 1e13 ohm-m maximum at
// orientation 0, 2003 HR's 1e13 ohm-m a phase-level minimum; the 2003-5
// grades have no electrical values at all.
TEST(PBTsP05_Celanex2002_3ToCelanex2003_5FC, ResistivityPairsAndSurfaceResistivities) {
  const std::string minimum = str(ConstantsForEstimatedFrom::getElectricalMinMaxNoteStr(RES)),
                    maximum = str(ConstantsForEstimatedFrom::getElectricalMinMaxNoteStr(COND));
  expectResistivityValuePair(run(), C2002_3, 1e15, -1);
  EXPECT_EQ("IEC(62631-3-1)IEC", str(run().at(C2002_3, RES, 0).note));
  for (long uid : {C2002_9, C2003_2}) {
    expectResistivityValuePair(run(), uid, 1e13, 0);
    EXPECT_EQ(maximum + ", IEC(62631-3-1)IEC", str(run().at(uid, RES, 0, 0).note)) << uid;
  }
  expectResistivityValuePair(run(), HR, 1e13, -1);
  EXPECT_EQ(minimum + ", IEC(62631-3-1)IEC", str(run().at(HR, RES, 0).note));
  EXPECT_EQ(0u, str(run().at(HR, COND, 0).note).find(maximum + ", "));
  for (long uid : {C2002_9, HR, C2003_2}) {
    EXPECT_EQ(minimum, str(run().at(uid, SR, 0).note)) << uid;
    EXPECT_NEAR(1e15, run().value(uid, SR, 0, -1, 293.15), 1e6) << uid;
  }
  EXPECT_EQ(nullptr, run().find(C2002_3, SR, 0));
  for (long uid : {C2003_5, C2003_5FC})
    DataTest::forEachDataSet(run().byId(uid), [&](int p, int, int, const BlockOfData&) {
      EXPECT_TRUE(p != RES && p != COND && p != SR && p != DK && p != DF) << uid << ", " << p;
    });
}

// The elongations: 4 % at yield for all; at break 50 % minimum for the
// 2002 grades, 25 % for 2003 HR, and as a nominal strain 40 % for 2003-2
// and 15 % for the 2003-5 grades; the yield strength 58 MPa for 2002-9,
// 63 for 2003-5 FC and 60 for the others; 2002-9 has no flexural values.
TEST(PBTsP05_Celanex2002_3ToCelanex2003_5FC, TensileValues) {
  struct Row {
    long uid;
    double yield, atBreak;
    const char* word;
  };
  const Row rows[] = {
      {C2002_3, 60, 50, "minimum value"},  {C2002_9, 58, 50, "minimum value"},  {HR, 60, 25, nullptr},
      {C2003_2, 60, 40, "nominal strain"}, {C2003_5, 60, 15, "nominal strain"}, {C2003_5FC, 63, 15, "nominal strain"}};
  const std::string atBreak = str(ConstantsForPlasticsData::AT_BREAK),
                    note50 = str(UserLabels::getCrossHeadSpeedNote(50));
  for (const Row& r : rows) {
    SCOPED_TRACE(r.uid);
    EXPECT_NEAR(4, run().value(r.uid, EL, 0, 1, 293.15), 1e-9);
    EXPECT_NEAR(r.atBreak, run().value(r.uid, EL, 0, 0, 293.15), 1e-9);
    EXPECT_NEAR(r.yield, run().value(r.uid, P::YIELD_STRENGTH, 0, 0, 293.15), 1e-9);
    const std::string note = str(run().at(r.uid, EL, 0, 0).note);
    EXPECT_EQ(atBreak + ", " + (r.word ? std::string(r.word) + ", " : "") + note50 + ", ISO(527)ISO", note);
    EXPECT_EQ(note50 + ", ISO(527)ISO", str(run().at(r.uid, P::YIELD_STRENGTH, 0, 0).note));
    EXPECT_EQ(r.uid != C2002_9, run().find(r.uid, P::FLEXURAL_MODULUS, 0) != nullptr);
  }
}

// 2002-9's melt constants from its melting point, and its melt viscosities
// at 250, 260 and 270 C, the 270 C curve Newtonian at 166.6 Pa-s up to
// 148 1/s; each curve falls with the shear rate, its segments meet, and
// the hotter melt is the thinner.
TEST(PBTsP05_Celanex2002_3ToCelanex2003_5FC, MeltConstantsAndViscosities) {
  expectMeltConstants(run(), C2002_9);
  EXPECT_NEAR(1.11, run().value(C2002_9, P::DENSITY, 1, -1, 500), 1e-9);
  const double celsius[] = {250, 260, 270};
  EXPECT_EQ(nullptr, run().find(C2002_9, VISC, 1, 3));
  for (int o = 0; o < 3; ++o) {
    SCOPED_TRACE(o);
    const BlockOfData& d = run().at(C2002_9, VISC, 1, o);
    EXPECT_EQ("tested at $$" + std::to_string((int)celsius[o]) + "C$$", run().orientationLabel(C2002_9, VISC, 1, o));
    EXPECT_EQ(TempConversion::convertCtoK(celsius[o]), d.getRefTemperatureK());
    EXPECT_EQ("", str(d.note));
    for (int i = 1; i < d.getNumOfEqu(); ++i) {
      const double x = d.getTemperature(i);
      EXPECT_NEAR(run().value(C2002_9, VISC, 1, o, x * (1 - 1e-9)), run().value(C2002_9, VISC, 1, o, x * (1 + 1e-9)),
                  0.002 * run().value(C2002_9, VISC, 1, o, x));
    }
    for (double g = 150; g < 10000; g *= 1.5) {
      EXPECT_GT(run().value(C2002_9, VISC, 1, o, g), run().value(C2002_9, VISC, 1, o, g * 1.5)) << g;
      if (o > 0) {
        EXPECT_LT(run().value(C2002_9, VISC, 1, o, g), run().value(C2002_9, VISC, 1, o - 1, g)) << g;
      }
    }
  }
  EXPECT_NEAR(166.56, run().value(C2002_9, VISC, 1, 2, 120), 0.01);
  EXPECT_EQ(3, run().at(C2002_9, VISC, 1, 2).getNumOfEqu());
  EXPECT_EQ(148.0, run().at(C2002_9, VISC, 1, 2).getTemperature(1));
}

// The expansion: 2002-3 1.3e-4 1/K in the flow and 1.2e-4 across it, 2003
// HR 1.2e-4 and 1.1e-4, the others the parallel direction alone at
// 1.1e-4; the density from it, 1.31 g/cm3 at 293 K.
TEST(PBTsP05_Celanex2002_3ToCelanex2003_5FC, ExpansionAndDensity) {
  const double lo = ConstantsForPlasticsData::ISO_10350_MIN_T, hi = ConstantsForPlasticsData::ISO_10350_MAX_T;
  const double both[][3] = {{C2002_3, 1.3e-4, 1.2e-4}, {HR, 1.2e-4, 1.1e-4}};
  for (const auto& r : both) {
    const long uid = (long)r[0];
    expectDataSheetExpansion(run(), uid, r[1], r[2], 1.31);
  }
  for (long uid : {C2002_9, C2003_2, C2003_5, C2003_5FC}) {
    expectConstantDirection(run(), uid, 0, lo, hi, 1.1e-4, true);
    EXPECT_EQ(nullptr, run().find(uid, P::DL_L, 0, 1)) << uid;
    EXPECT_EQ(nullptr, run().find(uid, P::DL_L, 0, 2)) << uid;
    expectDensityFromExpansion(run(), uid, 1.31, 0);
  }
}

// The dielectric lines: 2002-9's 4.0 at 100 Hz and 3.6 at 1 MHz,
// 0.0013 and 0.02; 2003 HR's manual lines 3.1 and 3.2, 0.001 and 0.02;
// 2003-2's permittivity 4.1 and 3.2 and no dissipation factor curve.
// The stress-strain curves at 23 C: 2003 HR's at 5 mm/min to fracture,
// converted from true stress and strain, its three segments meeting;
// 2003-2's at 50 mm/min to the yield near its yield strength.
TEST(PBTsP05_Celanex2002_3ToCelanex2003_5FC, DielectricLinesAndStressStrainCurves) {
  expectDielectricAt23C(run(), C2002_9, 4.0, 3.6, 0.0013, 0.020);
  expectDielectricAt23C(run(), HR, 3.1, 3.2, 0.001, 0.020);
  EXPECT_NEAR(4.1, run().value(C2003_2, DK, 0, 0, 100), 0.01);
  EXPECT_NEAR(3.2, run().value(C2003_2, DK, 0, 0, 1e6), 0.01);
  EXPECT_EQ(nullptr, run().find(C2003_2, DF, 0, 0));
  const double at23[] = {23};
  expectStressStrainAtSpeed(run(), HR, 5, ConstantsForPlasticsData::APPROXIMATE_STRAIN_RATE_ISO_527_5_MM_MIN, at23);
  expectStressStrainAtSpeed(run(), C2003_2, 50, ConstantsForPlasticsData::APPROXIMATE_STRAIN_RATE_ISO_527_50_MM_MIN,
                            at23);
  const std::string converted = str(ConstantsForStressStrainData::CONVERTED_FROM_TRUE_STRESS_STRAIN),
                    note = str(run().at(HR, SS, 0, 0).note);
  EXPECT_EQ(note.size() - converted.size(), note.rfind(converted));
  EXPECT_EQ(0u, note.find("ISO(527)ISO, "));
  const BlockOfData& hr = run().at(HR, SS, 0, 0);
  ASSERT_EQ(3, hr.getNumOfEqu());
  for (int i = 1; i < 3; ++i) {
    const double x = hr.getTemperature(i);
    EXPECT_NEAR(run().value(HR, SS, 0, 0, x - 1e-9), run().value(HR, SS, 0, 0, x + 1e-9), 0.1) << x;
  }
  const BlockOfData& y = run().at(C2003_2, SS, 0, 0);
  EXPECT_NEAR(60, run().value(C2003_2, SS, 0, 0, y.getTemperature(2)), 3);
  for (long uid : {C2002_3, C2002_9, C2003_5, C2003_5FC}) EXPECT_EQ(nullptr, run().find(uid, SS, 0, 0)) << uid;
}

}  // namespace
