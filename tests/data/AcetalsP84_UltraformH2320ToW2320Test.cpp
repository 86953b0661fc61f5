// Behind a separator, the unreinforced Ultraform AT grades H2320 004 AT to
// W2320 003 AT (zDefineAcetalsP84): records and counts in their unsorted
// order, the melting points (the source's Vicat temperature mended),
// versions, the values of the BASF documents with their references, the
// dielectric pairs, and N2320 003 AT's tensile curves, fatigue and creep.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "catalog/TempConversion.h"
#include "catalog/UserLabels.h"
#include "data/AcetalsP81_Support.h"
#include "data/AcetalsTestSupport.h"
#include "notes/ReferencesBASF.h"

namespace {

using namespace AcetalsTest;

constexpr long H2320_004 = 10078, H2320_006 = 10079, H4320 = 10077, N2320 = 3200, N2320_SC = 10072, S1320 = 10073,
               S2320 = 10074, W2320 = 10075;

const Run& run() { return classRun(84, 9); }

const std::string RANGE = str(ReferencesBASF::BASF_ULTRADUR_PBT_PRODUCT_RANGE_PDF),
                  AT_RANGE = str(ReferencesBASF::BASF_ULTRAFORM_POM_AT_PRODUCT_RANGE_PDF),
                  BROCHURE = str(ReferencesBASF::BASF_ULTRADUR_PBT_PDF);

// clang-format off
const Record RECORDS[] = {
    {-1,        "-----",                     0, 0,      0, 0,  0},
    {H2320_004, "Ultraform H2320 004 AT",    0, 423.15, 0, 2,  8},
    {H2320_006, "Ultraform H2320 006 AT",    0, 423.15, 0, 2,  8},
    {H4320,     "Ultraform H4320 AT",        0, 436.15, 0, 2,  8},
    {N2320,     "Ultraform N2320 003 AT",    0, 0,      0, 24, 3},
    {N2320_SC,  "Ultraform N2320 003 SC AT", 0, 0,      0, 2,  4},
    {S1320,     "Ultraform S1320 003 AT",    0, 0,      0, 2,  1},
    {S2320,     "Ultraform S2320 003 AT",    0, 0,      0, 2,  4},
    {W2320,     "Ultraform W2320 003 AT",    0, 0,      0, 2,  4},
};
// clang-format on

// The separator first, then eight grades of one wording in the order of
// the product range, not of their IDs; each note gives the melt flow rate
// at 190 C; only the H grades have a melting point.
TEST(AcetalsP84_UltraformH2320ToW2320, AppendsASeparatorAndEightGrades) {
  expectRecords(run(), RECORDS);
  for (long uid : {H2320_004, H2320_006, H4320, N2320, N2320_SC, S1320, S2320, W2320}) {
    const Material& m = run().byId(uid);
    EXPECT_EQ("POM polyoxymethylene", str(m.getOtherNames())) << uid;
    EXPECT_EQ(str(run().byId(N2320).getComposition()), str(m.getComposition())) << uid;
    EXPECT_EQ(0u, str(m.getMaterialNote()).find("melt flow rate of ")) << uid;
    EXPECT_NE(std::string::npos, str(m.getMaterialNote()).find(" g/10 min at $$190C$$")) << uid;
  }
  EXPECT_EQ(str(run().byId(N2320).getMaterialNote()), str(run().byId(N2320_SC).getMaterialNote()));
  EXPECT_EQ(str(run().byId(S1320).getMaterialNote()), str(run().byId(S2320).getMaterialNote()));
}

// H2320 004 AT and H2320 006 AT melt, as their data sheet gives it, at the
// 150 C of the Vicat softening temperature their notes state, low for a
// POM copolymer but the sheet's own; H4320 AT at 163 C, above it.
TEST(AcetalsP84_UltraformH2320ToW2320, MeltingPointsAndTheVicatTemperature) {
  for (long uid : {H2320_004, H2320_006, H4320}) {
    const Material& m = run().byId(uid);
    const std::string note = str(m.getMaterialNote()), vicat = "Vicat softening temperature = $$";
    ASSERT_NE(std::string::npos, note.find(vicat)) << uid;
    const double softens = std::stod(note.substr(note.find(vicat) + vicat.size()));
    EXPECT_EQ(150.0, softens) << uid;
    EXPECT_EQ(TempConversion::convertCtoK(uid == H4320 ? 163.0 : softens), m.getTmp()) << uid;
  }
}

// Every data set carries the default version but the surface
// resistivities ("992").
TEST(AcetalsP84_UltraformH2320ToW2320, Versions) {
  for (int i = 0; i < 9; ++i) {
    DataTest::forEachDataSet(run().record(i), [&](int p, int q, int r, const BlockOfData& d) {
      SCOPED_TRACE(testing::Message() << run().record(i).getUniqueID() << ": " << p << "|" << q << "|" << r);
      EXPECT_EQ(p == P::SURFACE_ELECTRICAL_RESISTIVITY ? std::string("992")
                                                       : str(PhaseOrientationNames::DEFAULT_VERSION_HISTORY),
                str(d.getAddEditHistoryVersionStr()));
    });
  }
}

// The H grades: surface and volume resistivities, modulus and yield
// strength and density from the Ultradur product range, the elongations
// from the Ultraform AT range; the others the density without a source,
// the modulus and elongations from the AT range (N2320 003 AT's
// elongations from the Ultradur brochure), no resistivity, no yield
// strength value.
TEST(AcetalsP84_UltraformH2320ToW2320, ValuesAndTheirSources) {
  const std::string solid = str(PhaseOrientationNames::SOLID_PHASE), brk = str(ConstantsForPlasticsData::AT_BREAK),
                    yield = str(ConstantsForPlasticsData::AT_YIELD);
  const auto elongations = [&](double ey, double eb, const std::string& ref) {
    return std::vector<SourcedValue>{{P::PERCENT_ELONGATION, 1, ey, "ISO 527", yield, yield + ", ISO(527)ISO", ref},
                                     {P::PERCENT_ELONGATION, 0, eb, "ISO 527", brk, brk + ", ISO(527)ISO", ref}};
  };
  const struct {
    long uid;
    double e, ys, ey, eb, rho;
  } hGrades[] = {{H2320_004, 2.6, 62, 12, 30, 1.41}, {H2320_006, 2.6, 62, 11, 30, 1.41}, {H4320, 2.4, 60, 11, 31, 1.4}};
  for (const auto& g : hGrades) {
    std::vector<SourcedValue> values = {
        {P::SURFACE_ELECTRICAL_RESISTIVITY, -1, 1e13, solid, "", "IEC(60093)IEC", RANGE},
        {P::ELASTIC_MODULUS, -1, g.e, "ISO 527", "", "ISO(527)ISO", RANGE},
        {P::YIELD_STRENGTH, 0, g.ys, "ISO 527", str(UserLabels::getCrossHeadSpeedLabel(50)),
         "ISO(527)ISO, " + str(UserLabels::getCrossHeadSpeedNote(50)), RANGE},
        {P::DENSITY, -1, g.rho, solid, "", "", RANGE},
    };
    for (const SourcedValue& v : elongations(g.ey, g.eb, AT_RANGE)) values.push_back(v);
    expectSourcedValues(run(), g.uid, values);
    expectResistivityStoredTwice(run(), g.uid, 1e11, -1);
    EXPECT_EQ("", str(run().at(g.uid, P::ELECTRICAL_RESISTIVITY, 0).note));
    EXPECT_EQ(str(ConstantsForEstimatedFrom::CALCULATED_AS_1_OVER_THE_RESISTIVITY),
              str(run().at(g.uid, P::ELECTRICAL_CONDUCTIVITY, 0).note));
    EXPECT_EQ(RANGE, str(run().at(g.uid, P::ELECTRICAL_RESISTIVITY, 0).getReference()));
  }
  const struct {
    long uid;
    double e, ey, eb;
  } atGrades[] = {{N2320_SC, 3, 10.5, 25}, {S2320, 2.7, 10, 29}, {W2320, 2.85, 8, 24}};
  for (const auto& g : atGrades) {
    std::vector<SourcedValue> values = {{P::ELASTIC_MODULUS, -1, g.e, "ISO 527", "", "ISO(527)ISO", AT_RANGE},
                                        {P::DENSITY, -1, 1.41, solid, "", "", ""}};
    for (const SourcedValue& v : elongations(g.ey, g.eb, AT_RANGE)) values.push_back(v);
    expectSourcedValues(run(), g.uid, values);
  }
  std::vector<SourcedValue> n2320 = {{P::DENSITY, -1, 1.41, solid, "", "", ""}};
  for (const SourcedValue& v : elongations(10.7, 32, BROCHURE)) n2320.push_back(v);
  expectSourcedValues(run(), N2320, n2320);
  expectSourcedValues(run(), S1320, {{P::DENSITY, -1, 1.41, solid, "", "", ""}});
  for (long uid : {N2320, N2320_SC, S1320, S2320, W2320}) {
    EXPECT_EQ(nullptr, run().find(uid, P::SURFACE_ELECTRICAL_RESISTIVITY, 0)) << uid;
    EXPECT_EQ(nullptr, run().find(uid, P::ELECTRICAL_RESISTIVITY, 0)) << uid;
    EXPECT_EQ(nullptr, run().find(uid, P::YIELD_STRENGTH, 0, 0)) << uid;
  }
}

// Every grade: permittivity 3.8 (S1320 003 AT 3.7) from 100 Hz to 1 MHz,
// the dissipation factor rising from 1e-3 at 100 Hz to 5e-3 (S1320 003 AT
// from 2e-3).
TEST(AcetalsP84_UltraformH2320ToW2320, DielectricPairs) {
  for (long uid : {H2320_004, H2320_006, H4320, N2320, N2320_SC, S2320, W2320}) {
    expectDielectricPair(run(), uid, atRangeDielectricNote(), AT_RANGE, 7, 3.8, 3.8, 3, 1e-3, 5e-3);
  }
  expectDielectricPair(run(), S1320, atRangeDielectricNote(), AT_RANGE, 7, 3.7, 3.7, 3, 2e-3, 5e-3);
}

// N2320 003 AT: modulus and yield strength over temperature at phase level
// from the Ultradur brochure, both falling; its flexural fatigue to 3.3e7
// cycles; seven creep moduli (the one at 40 MPa to 600 h), seven
// isochronous curves to 100,000 h and five creep strengths.
TEST(AcetalsP84_UltraformH2320ToW2320, N2320TemperatureCurvesFatigueAndCreep) {
  expectUltradurCurves(run(), N2320, {{P::ELASTIC_MODULUS, 363.16}, {P::YIELD_STRENGTH, 393.16}});
  expectFlexuralFatigue(run(), N2320, 3.3e7);
  expectBrochureCreepModuli(run(), N2320, {{5, 1e4}, {10, 1e4}, {15, 1e4}, {20, 1e4}, {25, 1e4}, {30, 1e4}, {40, 600}});
  expectBrochureIsochronous(run(), N2320,
                            {{"1", 1, 0.0191},
                             {"10", 10, 0.0224},
                             {"100", 100, 0.027},
                             {str(FunctionsForDataInput::getValueAsStringWithCommas(1000.0)), 1000, 0.0336},
                             {str(FunctionsForDataInput::getValueAsStringWithCommas(10000.0)), 10000, 0.0412},
                             {str(FunctionsForDataInput::getValueAsStringWithCommas(50000.0)), 50000, 0.0411},
                             {str(FunctionsForDataInput::getValueAsStringWithCommas(100000.0)), 100000, 0.0413}});
  EXPECT_EQ("1,000 h", run().orientationLabel(N2320, P::ISOCHRONOUS_CREEP, 0, 3));
  expectBrochureCreepStrengths(run(), N2320,
                               {{"1% ", 1, 1}, {"1.5% ", 1.5, 1}, {"2% ", 2, 10}, {"3% ", 3, 1000}, {"4% ", 4, 1e4}});
}

}  // namespace
