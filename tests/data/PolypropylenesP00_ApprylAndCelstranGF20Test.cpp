// zDefinePolypropylenesP00 past its first record: the records and
// separators of the class, the Appryl grades' shear modulus and density
// of the Elf Atochem bulletins, the Celstran tape along its fibres with
// its expansion by flow direction and the density along it, and the
// Celstran PP-GF20 grades of 20 % long glass fibre.
#include <gtest/gtest.h>

#include <string>

#include "catalog/TempConversion.h"
#include "catalog/UserLabels.h"
#include "data/PolypropylenesP00_Support.h"
#include "notes/ConstantsForPlasticsData.h"
#include "notes/ReferencesElfAtochem.h"

namespace {

using namespace pp00;

constexpr long PP = 1795, MU5 = 2277, MU7 = 2278, CWE = 2279, CZN = 2280, CZU = 2281, CZT = 2282, HXN = 2283,
               TAPE = 13394, BLACK = 13406, NATURAL = 13395, P1010 = 13396;
constexpr int G = P::SHEAR_MODULUS, UTS = P::ULTIMATE_TENSILE_STRENGTH, EL = P::PERCENT_ELONGATION,
              FM = P::FLEXURAL_MODULUS, FS = P::FLEXURAL_STRENGTH, SS = P::ENG_STRESS_ENG_STRAIN;

const Run& run() { return classRun(0, 15); }

// clang-format off
const Record RECORDS[] = {
    {PP,      "Polypropylene",                   260,    0,                                  0, 16, 3},
    {-1,      "-----",                           0,      0,                                  0, 0,  0},
    {MU5,     "Appryl 3120 MU 5",                0,      0,                                  0, 1,  1},
    {MU7,     "Appryl 3131 MU 7",                0,      0,                                  0, 1,  1},
    {CWE,     "Appryl CWE 1020",                 0,      0,                                 20, 1,  1},
    {CZN,     "Appryl CZN 0525",                 0,      0,                                 25, 1,  1},
    {CZU,     "Appryl CZU 0525",                 0,      0,                                 25, 1,  1},
    {CZT,     "Appryl CZT 1030",                 0,      0,                                 30, 1,  1},
    {HXN,     "Appryl HXN 1240",                 0,      0,                                 40, 1,  1},
    {-1,      "-----",                           0,      0,                                  0, 0,  0},
    {TAPE,    "Celstran CFR-TP PP GF70-13 tape", 263.15, TempConversion::convertCtoK(173), 70, 10, 5},
    {-1,      "-----",                           0,      0,                                  0, 0,  0},
    {BLACK,   "Celstran PP-GF20-02 Black",       0,      0,                                 20, 7,  4},
    {NATURAL, "Celstran PP-GF20-02 Natural",     0,      0,                                 20, 1,  6},
    {P1010,   "Celstran PP-GF20-0453 P10/10",    0,      0,                                 20, 4,  4},
};
// clang-format on

// Fifteen records, the separators at offsets 1, 9 and 11; the unique IDs
// in append order, 13406 before 13395.  Only the record of the repeat unit
// has a molecular weight; only the GF20-02 Natural has a note, its UL
// rating; the two copolymers are of the second PP type.
TEST(PolypropylenesP00_ApprylAndCelstranGF20, AppendsTwelveMaterialsAndThreeSeparators) {
  expectLineRecords(run(), RECORDS);
  for (const Record& r : RECORDS) {
    if (r.uid == -1) continue;
    const Material& m = run().byId(r.uid);
    EXPECT_EQ(r.uid == PP ? 42.08 : 0.0, m.getMolecularWeight()) << r.uid;
    EXPECT_EQ(r.uid == NATURAL ? str(UserLabels::getULFlammability("HB", "1")) : std::string(),
              str(m.getMaterialNote()))
        << r.uid;
    EXPECT_EQ(r.uid == MU5 || r.uid == MU7 ? PP_COPOLYMER_TYPE : PP_TYPE, (int)m.getGenericPolymerType()) << r.uid;
  }
  EXPECT_GT(run().record(12).getUniqueID(), run().record(13).getUniqueID());
  EXPECT_EQ(str(run().byId(BLACK).getOtherNames()), str(run().byId(P1010).getOtherNames()));
}

// The Appryl grades: the shear modulus from 228 to 413.16 K of the
// bulletin's estimated error and the density of no note, both citing the
// bulletin; the modulus continuous, falling and positive, stiffer the more
// filler a grade holds; the CZN and CZU 0525 one compound with the same
// sets.
TEST(PolypropylenesP00_ApprylAndCelstranGF20, ApprylShearModulusAndDensity) {
  const long grades[] = {MU5, MU7, CWE, CZN, CZU, CZT, HXN};
  for (long uid : grades) {
    SCOPED_TRACE(uid);
    const BlockOfData& g = run().at(uid, G, 0);
    ASSERT_EQ(2, g.getNumOfEqu());
    EXPECT_EQ(228.0, g.getTemperature(0));
    EXPECT_EQ(413.16, g.getTemperature(2));
    EXPECT_EQ(str(run().at(MU5, G, 0).note), str(g.note));
    EXPECT_EQ(rt(), str(run().at(uid, P::DENSITY, 0).getNote()));
    EXPECT_EQ(2, expectSources(run(), uid, ReferencesElfAtochem::ELF_ATOCHEM_DATA_SHEET,
                               str(PhaseOrientationNames::DEFAULT_VERSION_HISTORY)));
    expectContinuous(run(), uid, G, 0, -1);
    expectCourses(run(), uid, {{G, 0, -1, true}});
  }
  for (int p : {G, (int)P::DENSITY}) {
    const BlockOfData &a = run().at(CZN, p, 0), &b = run().at(CZU, p, 0);
    ASSERT_EQ(a.getNumOfEqu(), b.getNumOfEqu());
    for (int j = 0; j < a.getNumOfEqu(); ++j) EXPECT_EQ(str(a.getEquation(j)), str(b.getEquation(j))) << p;
    for (int j = 0; j <= a.getNumOfEqu(); ++j) EXPECT_EQ(a.getTemperature(j), b.getTemperature(j)) << p;
  }
  for (double t : {228.0, 293.0, 353.0, 413.16}) {
    EXPECT_LT(run().value(MU5, G, 0, -1, t), run().value(CWE, G, 0, -1, t)) << t;
    EXPECT_LT(run().value(CZN, G, 0, -1, t), run().value(CZT, G, 0, -1, t)) << t;
    EXPECT_LT(run().value(CZT, G, 0, -1, t), run().value(HXN, G, 0, -1, t)) << t;
  }
  EXPECT_LT(run().value(MU5, P::DENSITY, 0, -1, 293.15), run().value(CWE, P::DENSITY, 0, -1, 293.15));
  EXPECT_LT(run().value(CZT, P::DENSITY, 0, -1, 293.15), run().value(HXN, P::DENSITY, 0, -1, 293.15));
}

// The tape: its values along the fibres, the elongation at break of the
// strength over the modulus, each labelled and noted by its standard and
// direction; its melting point from 173 C, its glass transition in kelvin.
TEST(PolypropylenesP00_ApprylAndCelstranGF20, TapeAlongItsFibres) {
  const std::string brk = str(ConstantsForPlasticsData::AT_BREAK);
  const struct {
    int p;
    std::string phase, markup;
    bool atBreak;
  } sets[] = {{UTS, "ASTM D3039M", "ASTM(D3039M)ASTM", false},
              {P::ELASTIC_MODULUS, "ASTM D3039M", "ASTM(D3039M)ASTM", false},
              {EL, "ASTM D3039M", "ASTM(D3039M)ASTM", true},
              {FS, "ASTM D790", "ASTM(D790)ASTM", false},
              {FM, "ASTM D790", "ASTM(D790)ASTM", false}};
  const std::string direction = run().orientationLabel(TAPE, UTS, 0, 0);
  for (const auto& s : sets) {
    SCOPED_TRACE(s.p);
    const BlockOfData& d = run().at(TAPE, s.p, 0, 0);
    EXPECT_TRUE(d.isSinglePointData());
    EXPECT_EQ(s.phase, run().phaseLabel(TAPE, s.p, 0));
    const std::string label = direction + (s.atBreak ? ", " + brk : std::string());
    EXPECT_EQ(label, run().orientationLabel(TAPE, s.p, 0, 0));
    EXPECT_EQ(s.markup + ", " + label + ", " + rt(), str(d.getNote()));
    EXPECT_EQ(nullptr, run().find(TAPE, s.p, 0));
  }
  EXPECT_EQ(931.0, run().value(TAPE, UTS, 0, 0, 293.15));
  EXPECT_NEAR(100 * 931.0 / (1000 * run().value(TAPE, P::ELASTIC_MODULUS, 0, 0, 293.15)),
              run().value(TAPE, EL, 0, 0, 293.15), 0.05);
  EXPECT_EQ(446.15, run().byId(TAPE).getTmp());
  EXPECT_EQ(263.15, run().byId(TAPE).getTg());
}

// Its expansion 1.0e-5 1/K along the flow and 6.6e-5 across it from 293 to
// 328.16 K, and the density line along their weighted average.
TEST(PolypropylenesP00_ApprylAndCelstranGF20, TapeExpansionAndDensityAlongIt) {
  expectFlowExpansion(run(), TAPE, 1.0e-5, 6.6e-5, ConstantsForPlasticsData::ISO_10350_MIN_T,
                      ConstantsForPlasticsData::ISO_10350_MAX_T, 1.66, 1.660058);
  EXPECT_EQ(293.0, ConstantsForPlasticsData::ISO_10350_MIN_T);
  EXPECT_EQ(328.16, run().at(TAPE, P::DENSITY, 0).getTemperature(1));
}

// The PP-GF20 grades: the values to ISO 527, 178 and 1183 of the sheets,
// the Black's and the 0453's flexural lines through the values at 23 and
// 80 C, every set citing the Celanese sheet.
TEST(PolypropylenesP00_ApprylAndCelstranGF20, CelstranGF20Values) {
  for (long uid : {TAPE, BLACK, NATURAL, P1010}) {
    expectSources(run(), uid, ReferencesCelanese::CELANESE_DATASHEET,
                  str(PhaseOrientationNames::DEFAULT_VERSION_HISTORY));
  }
  const std::string speed = str(UserLabels::getCrossHeadSpeedNote(5)), brk = str(ConstantsForPlasticsData::AT_BREAK);
  for (long uid : {BLACK, NATURAL, P1010}) {
    SCOPED_TRACE(uid);
    EXPECT_EQ("ISO 527", run().phaseLabel(uid, P::ELASTIC_MODULUS, 0));
    EXPECT_EQ(speed + ", ISO(527)ISO, " + rt(), str(run().at(uid, UTS, 0, 0).getNote()));
    EXPECT_EQ(str(UserLabels::getCrossHeadSpeedLabel(5)), run().orientationLabel(uid, UTS, 0, 0));
    EXPECT_EQ("ISO 527, " + str(UserLabels::getCrossHeadSpeedLabel(5)), run().phaseLabel(uid, EL, 0));
    EXPECT_EQ(brk, run().orientationLabel(uid, EL, 0, 0));
    EXPECT_EQ(speed + ", ISO(527)ISO, " + brk + ", " + rt(), str(run().at(uid, EL, 0, 0).getNote()));
    EXPECT_TRUE(run().at(uid, P::DENSITY, 0).isSinglePointData());
  }
  expectLine23To80(run(), BLACK, FM, 0, -1, 4.5, 3.3);
  expectLine23To80(run(), BLACK, FS, 0, -1, 140, 85);
  expectLine23To80(run(), P1010, FM, 0, -1, 4.6, 3.4);
  expectLine23To80(run(), P1010, FS, 0, -1, 150, 90);
  EXPECT_TRUE(run().at(NATURAL, FM, 0).isSinglePointData());
  EXPECT_EQ("ISO(178)ISO, " + rt(), str(run().at(NATURAL, FS, 0).getNote()));
}

// Their tensile curves at 5 mm/min to fracture: the Black's from -40 to
// 120 C weakening with temperature at every strain, ending near the
// sheet's strength at 23 C; the Natural's and the 0453's ending at their
// elongation at break.
TEST(PolypropylenesP00_ApprylAndCelstranGF20, CelstranGF20StressStrainCurves) {
  const double rate = ConstantsForPlasticsData::APPROXIMATE_STRAIN_RATE_ISO_527_5_MM_MIN;
  expectSheetStressStrain(
      run(), BLACK, 5, rate,
      {{-40, {0, 0.023}}, {0, {0, 0.026}}, {23, {0, 0.026}}, {100, {0, 0.0256}}, {120, {0, 0.0294}}});
  expectSheetStressStrain(run(), NATURAL, 5, rate, {{23, {0, 0.018, 0.0277}}});
  expectSheetStressStrain(run(), P1010, 5, rate, {{23, {0, 0.023}}, {80, {0, 0.021}}});
  EXPECT_EQ(TempConversion::convertCtoK(-40), run().at(BLACK, SS, 0, 0).getRefTemperatureK());
  for (int o = 1; o < 5; ++o) {
    for (double x : {0.005, 0.01, 0.015, 0.02}) {
      EXPECT_LT(run().value(BLACK, SS, 0, o, x), run().value(BLACK, SS, 0, o - 1, x)) << o << " " << x;
    }
  }
  for (double x : {0.005, 0.01, 0.02}) EXPECT_LT(run().value(P1010, SS, 0, 1, x), run().value(P1010, SS, 0, 0, x)) << x;
  EXPECT_NEAR(run().value(BLACK, UTS, 0, 0, 293.15), run().value(BLACK, SS, 0, 2, 0.026), 1.0);
  EXPECT_NEAR(run().value(NATURAL, UTS, 0, 0, 293.15), run().value(NATURAL, SS, 0, 0, 0.0277), 1.0);
  EXPECT_NEAR(100 * 0.0277, run().value(NATURAL, EL, 0, 0, 293.15), 0.05);
  EXPECT_NEAR(100 * 0.023, run().value(P1010, EL, 0, 0, 293.15), 1e-9);
}

}  // namespace
