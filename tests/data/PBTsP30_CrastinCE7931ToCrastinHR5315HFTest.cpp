// The records of zDefinePBTsP30: separators, the filled Crastin CE7931
// and HTI619 with their densities and the electrical-tests report's
// dielectric lines, the flame-retarded HTI668FR with its electrical,
// tensile, flexural and thermal values, its expansion with the density
// from it and its dielectric curves split at 100 Hz, the 10 % mineral
// HTI681FR with its stress-strain curves from -40 to 100 C, the 30 % glass
// PBT/ASA blend LW9030 with its values by colour, tensile curves against
// temperature and strain, flexural fatigue and dielectric lines, and the
// 15 % glass HR5315HF with its values of NC010 and BK503.
#include <gtest/gtest.h>

#include <string>

#include "data/PBTsP23_Support.h"
#include "data/PBTsP31_Support.h"
#include "data/PBTsTestSupport.h"
#include "notes/ConstantsForEstimatedFrom.h"
#include "notes/ConstantsForPlasticsData.h"
#include "notes/ReferencesDupont.h"

namespace {

using namespace PBTsTest;
using namespace PBTsTest::Ids;

constexpr long CE7931 = 9807, HTI619 = 9804, HTI668FR = 11861, HTI681FR = 3301, LW9030 = 2192, HR5315HF = 11858;

const PBTs& run() { return classRun(30, 9); }

std::string report() { return str(ReferencesDupont::DUPONT_THERMOPLASTICS_ELECTRICAL_PDF); }
std::string guide() { return str(ReferencesDupont::DUPONT_CRASTIN_PRODUCT_PROPERTY_GUIDE_PDF); }
std::string design() { return str(ReferencesDupont::DUPONT_CRASTIN_RYNITE_DESIGN_GUIDE_PDF); }

// clang-format off
const Record RECORDS[] = {
    {-1,       "-----",            0, 0,      0,  0,  0},
    {CE7931,   "Crastin CE7931",   0, 0,      30, 2,  1},
    {-1,       "-----",            0, 0,      0,  0,  0},
    {HTI619,   "Crastin HTI619",   0, 0,      50, 2,  1},
    {HTI668FR, "Crastin HTI668FR", 0, 478.15, 45, 12, 9},
    {HTI681FR, "Crastin HTI681FR", 0, 0,      10, 8,  1},
    {LW9030,   "Crastin LW9030",   0, 498.15, 30, 25, 12},
    {-1,       "-----",            0, 0,      0,  0,  0},
    {HR5315HF, "Crastin HR5315HF", 333.15, 498.15, 15, 2, 13},
};
// clang-format on

// The unique IDs do not rise with the position; the two grades before
// HTI668FR cite the electrical-tests report alone, their densities
// unnoted; HTI668FR's single values the design guide, its curves the resin
// guide; only its surface resistivity carries "992".
TEST(PBTsP30_CrastinCE7931ToCrastinHR5315HF, AppendsTheFirstFilledGrades) {
  expectRecords(run(), RECORDS);
  EXPECT_GT(run().byId(CE7931).getUniqueID(), run().byId(HTI619).getUniqueID());
  EXPECT_EQ(str(UserLabels::getULFlammability("V-0", "1.5")), str(run().byId(CE7931).getMaterialNote()));
  EXPECT_EQ(str(UserLabels::getULFlammability("HB", "1.5")), str(run().byId(HTI619).getMaterialNote()));
  EXPECT_EQ(0u, str(run().byId(HTI668FR).getMaterialNote()).find("all for NC010: "));
  for (long uid : {CE7931, HTI619}) {
    expectReferences(run(), uid, report(), report(), {});
    expectSingleDensity(run(), uid, uid == CE7931 ? 1.68 : 1.71, "");
    expectNoSetsOf(run(), uid, {SR, RES, COND, UTS, EL, P::ELASTIC_MODULUS});
  }
  DataTest::forEachDataSet(run().byId(HTI668FR), [&](int p, int q, int o, const BlockOfData& d) {
    EXPECT_EQ(d.isSinglePointData() ? design() : guide(), str(d.getReference())) << p << "|" << q << "|" << o;
  });
  for (long uid : {CE7931, HTI619, HTI668FR}) expectVersions(run(), uid);
}

// The dry-as-moulded lines from 50 Hz to 1 MHz: permittivity in ln f,
// dissipation factor in ln-ln.
TEST(PBTsP30_CrastinCE7931ToCrastinHR5315HF, DryAsMouldedDielectricLines) {
  P31Line::expectDamDielectrics(run(), CE7931, 4.20, 4.10, 0.0030, 0.015);
  P31Line::expectDamDielectrics(run(), HTI619, 4.40, 3.80, 0.0142, 0.023);
  for (long uid : {CE7931, HTI619}) {
    EXPECT_EQ(7, run().at(uid, DK, 0, 0).getEquationType()) << uid;
    EXPECT_EQ(3, run().at(uid, DF, 0, 0).getEquationType()) << uid;
  }
}

// HTI668FR: a minimum surface resistivity to IEC 60093, the pair of NC010,
// its tensile and flexural values at phase level under NC010 (only the
// elongation at an orientation), 0.5 W/(m K) stored in W/(cm K).
TEST(PBTsP30_CrastinCE7931ToCrastinHR5315HF, Hti668frSingleValues) {
  expectSurfaceMinimum(run(), HTI668FR, 1e14, "IEC(60093)IEC");
  expectResistivityValuePair(run(), HTI668FR, 1e13, -1);
  EXPECT_EQ("NC010", run().phaseLabel(HTI668FR, RES, 0));
  EXPECT_EQ(str(ConstantsForEstimatedFrom::getElectricalMinMaxNoteStr(RES, "IEC(60093)IEC")),
            str(run().at(HTI668FR, RES, 0).note));
  struct Value {
    int property;
    double value;
    const char* note;
  };
  const Value values[] = {{UTS, 77, "ISO(527)ISO"},
                          {P::ELASTIC_MODULUS, 6.8, "ISO(527)ISO"},
                          {P::FLEXURAL_MODULUS, 5.7, "ISO(178)ISO"},
                          {P::FLEXURAL_STRENGTH, 115, "ISO(178)ISO"},
                          {P::THERMAL_CONDUCTIVITY, 0.005, "DIN(51046)DIN"}};
  for (const Value& v : values) {
    SCOPED_TRACE(v.property);
    EXPECT_EQ("NC010", run().phaseLabel(HTI668FR, v.property, 0));
    EXPECT_EQ(nullptr, run().find(HTI668FR, v.property, 0, 0));
    EXPECT_NEAR(v.value, run().value(HTI668FR, v.property, 0, -1, 293.15), 1e-9 * v.value);
    EXPECT_EQ(v.note, str(run().at(HTI668FR, v.property, 0).note));
  }
  EXPECT_NEAR(2.1, run().value(HTI668FR, EL, 0, 0, 293.15), 1e-9);
  EXPECT_EQ(str(ConstantsForPlasticsData::AT_BREAK), run().orientationLabel(HTI668FR, EL, 0, 0));
  EXPECT_EQ("ISO(527)ISO, " + str(ConstantsForPlasticsData::AT_BREAK), str(run().at(HTI668FR, EL, 0, 0).note));
}

// Its expansion of NC010 over the ISO 10350 range, 4e-5 1/K in the flow
// and 1e-4 across it, the weighted average (4e-5 + 2e-4) / 3 = 8e-5, and
// the density from it, 1.79 g/cm3 at 293 K.
TEST(PBTsP30_CrastinCE7931ToCrastinHR5315HF, Hti668frExpansionAndDensity) {
  const double lo = ConstantsForPlasticsData::ISO_10350_MIN_T, hi = ConstantsForPlasticsData::ISO_10350_MAX_T;
  P31Line::expectConstantExpansion(run(), {HTI668FR, 4e-5, 1e-4, 8e-5, 8e-5}, lo, hi);
  expectWeightedAverage(run(), HTI668FR, {300, 320});
  P31Line::expectDensityAlongWeightedMte(run(), HTI668FR, 1.79, 1e-3);
}

// Its dielectric curves in ln f, two pieces meeting at 100 Hz: the
// permittivity 4.2 at 50 Hz, 5.3 at 100 Hz and 4.1 at 1 MHz, the
// dissipation factor 0.013, 0.024 and 0.031.
TEST(PBTsP30_CrastinCE7931ToCrastinHR5315HF, Hti668frDielectricCurves) {
  struct Points {
    int property;
    double at50, at100, at1M;
  };
  const Points points[] = {{DK, 4.2, 5.3, 4.1}, {DF, 0.0130, 0.0236, 0.0305}};
  for (const Points& c : points) {
    SCOPED_TRACE(c.property);
    const BlockOfData& d = run().at(HTI668FR, c.property, 0, 0);
    EXPECT_EQ("IEC 60250", run().phaseLabel(HTI668FR, c.property, 0));
    EXPECT_EQ("tested at $$23C$$", run().orientationLabel(HTI668FR, c.property, 0, 0));
    EXPECT_EQ(TempConversion::convertCtoK(23), d.getRefTemperatureK());
    EXPECT_EQ(7, d.getEquationType());
    EXPECT_EQ(2, d.getNumOfEqu());
    EXPECT_EQ(50.0, d.getTemperature(0));
    EXPECT_EQ(100.0, d.getTemperature(1));
    EXPECT_EQ(1e6, d.getTemperature(2));
    EXPECT_EQ(str(UserLabels::limitedData("50 Hz, 100 Hz and 1 MHz")) + ", IEC(60250)IEC", str(d.note));
    EXPECT_NEAR(c.at50, run().value(HTI668FR, c.property, 0, 0, 50), 0.01 * c.at50);
    EXPECT_NEAR(c.at100, run().value(HTI668FR, c.property, 0, 0, 99.999), 0.01 * c.at100);
    EXPECT_NEAR(c.at100, run().value(HTI668FR, c.property, 0, 0, 100.001), 0.01 * c.at100);
    EXPECT_NEAR(c.at1M, run().value(HTI668FR, c.property, 0, 0, 1e6), 0.01 * c.at1M);
  }
}

// HTI681FR: the design guide's density without a note and eight curves
// to ASTM D638 at an unstated speed under NC010, one per test temperature
// from -40 to 100 C, to fracture up to 0 C and stopped before it above,
// each from the origin, positive at its end; the stress at 2 % strain
// falls as the temperature rises.
TEST(PBTsP30_CrastinCE7931ToCrastinHR5315HF, Hti681frStressStrainCurves) {
  EXPECT_EQ("", str(run().byId(HTI681FR).getMaterialNote()));
  expectReferences(run(), HTI681FR, design(), design(), {});
  expectVersions(run(), HTI681FR);
  expectSingleDensity(run(), HTI681FR, 1.71, "");
  const int celsius[] = {-40, -20, 0, 23, 40, 60, 80, 100};
  EXPECT_EQ("NC010", run().phaseLabel(HTI681FR, SS, 0));
  EXPECT_EQ(nullptr, run().find(HTI681FR, SS, 0, 8));
  for (int o = 0; o < 8; ++o) {
    SCOPED_TRACE(o);
    const BlockOfData& d = run().at(HTI681FR, SS, 0, o);
    const std::string stop = str(celsius[o] <= 0 ? ConstantsForPlasticsData::TESTED_TO_BREAK
                                                 : ConstantsForPlasticsData::NOT_TESTED_TO_BREAK);
    EXPECT_EQ("tested at $$" + std::to_string(celsius[o]) + "C$$, " + stop, run().orientationLabel(HTI681FR, SS, 0, o));
    EXPECT_EQ("ASTM(D638)ASTM, " + stop + ", " + str(ConstantsForPlasticsData::APPROXIMATE_STRAIN_RATE), str(d.note));
    EXPECT_EQ(TempConversion::convertCtoK(celsius[o]), d.getRefTemperatureK());
    EXPECT_EQ(ConstantsForPlasticsData::APPROXIMATE_STRAIN_RATE_ASTM_D638_UNKNOWN_MM_MIN,
              d.getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
    const double end = celsius[o] <= 0 ? 0.025 : 0.03;
    EXPECT_EQ(1, d.getNumOfEqu());
    EXPECT_EQ(0.0, d.getTemperature(0));
    EXPECT_EQ(end, d.getTemperature(1));
    EXPECT_NEAR(0.0, run().value(HTI681FR, SS, 0, o, 0), 1e-12);
    EXPECT_GT(run().value(HTI681FR, SS, 0, o, end), 0.0);
    if (o > 0) {
      EXPECT_LT(run().value(HTI681FR, SS, 0, o, 0.02), run().value(HTI681FR, SS, 0, o - 1, 0.02));
    }
  }
}

// LW9030, the blend of type 3: the design guide's values but for the
// resin guide's tensile values by colour, expansion and density; a
// minimum surface resistivity, the phase-level pair, the values of NC010
// and BK851.
TEST(PBTsP30_CrastinCE7931ToCrastinHR5315HF, Lw9030SingleValuesAndExpansion) {
  EXPECT_EQ(3, (int)run().byId(LW9030).getGenericPolymerType());
  EXPECT_EQ(0u, str(run().byId(LW9030).getMaterialNote()).find(str(UserLabels::getULFlammability("HB", "1.5")) + ", "));
  DataTest::forEachDataSet(run().byId(LW9030), [&](int p, int q, int o, const BlockOfData& d) {
    const bool fromGuide =
        p == P::YIELD_STRENGTH || p == EL || p == P::DL_L || p == P::MTE || p == P::CTE || p == P::DENSITY;
    const std::string want = (p == DK || p == DF) ? report() : fromGuide ? guide() : design();
    EXPECT_EQ(want, str(d.getReference())) << p << "|" << q << "|" << o;
  });
  expectVersions(run(), LW9030);
  expectSurfaceMinimum(run(), LW9030, 1e13, "IEC(60093)IEC");
  expectResistivityValuePair(run(), LW9030, 1e13, -1);
  EXPECT_EQ(str(PhaseOrientationNames::SOLID_PHASE), run().phaseLabel(LW9030, RES, 0));
  P31Line::expectColourValues(run(), LW9030,
                              {{P::YIELD_STRENGTH, "BK851", 130, 125},
                               {EL, "BK851", 2.5, 2},
                               {P::FLEXURAL_MODULUS, "BK851", 8.5, 8.5},
                               {P::FLEXURAL_STRENGTH, "BK851", 190, 190},
                               {P::THERMAL_CONDUCTIVITY, "", 0.0026, 0}});
  const double lo = ConstantsForPlasticsData::ISO_10350_MIN_T, hi = ConstantsForPlasticsData::ISO_10350_MAX_T;
  P31Line::expectConstantExpansion(run(), {LW9030, 2.5e-5, 1e-4, 7.5e-5, 7.5e-5}, lo, hi);
  expectWeightedAverage(run(), LW9030, {300, 320});
  P31Line::expectDensityAlongWeightedMte(run(), LW9030, 1.44, 1e-3);
}

// Its curves: modulus and strength against temperature in three pieces
// that meet, ten stress-strain curves from -40 to 160 C, to fracture up
// to 40 C; the flexural fatigue from 80 MPa at 5000 cycles to 46 at 1e7;
// its permittivity line and the dissipation line SK641FR and SK642FR
// share.
TEST(PBTsP30_CrastinCE7931ToCrastinHR5315HF, Lw9030Curves) {
  P31Line::expectIso527Curves(run(), LW9030,
                              {{P::ELASTIC_MODULUS, 3, 11.238, 1.3237, 1e-5}, {UTS, 3, 175.40, 21.809, 0.005}});
  EXPECT_EQ(306.0, run().at(LW9030, P::ELASTIC_MODULUS, 0).getTemperature(1));
  EXPECT_EQ(365.0, run().at(LW9030, P::ELASTIC_MODULUS, 0).getTemperature(2));
  EXPECT_EQ(258.0, run().at(LW9030, UTS, 0).getTemperature(1));
  EXPECT_EQ(342.0, run().at(LW9030, UTS, 0).getTemperature(2));
  P31Line::expectAstmSeries(run(), LW9030, {0.025, 0.025, 0.025, 0.0278, 0.028, 0.03, 0.03, 0.03, 0.03, 0.03});
  P31Line::expectFlexuralFatigue(run(), LW9030, 5000, 79.963, 1e7, 45.832);
  const BlockOfData& fatigue = run().at(LW9030, P::FATIGUE_S_N_CURVE, 0, 0);
  EXPECT_EQ(7, fatigue.getEquationType());
  P31Line::expectDamDielectrics(run(), LW9030, 3.80, 3.60, 0.0031, 0.017);
  EXPECT_EQ(3, run().at(LW9030, DF, 0, 0).getEquationType());
}

// HR5315HF: its surface resistivity under BK503 with a plain note, the
// first of its sets and one of the class's three "992" sets; the pair of
// BK503; the values of NC010 and BK503 (the flexural strength of NC010
// alone); the density, to ISO 1183, the class's only set citing the
// Celanese data sheet; the dielectric lines of BK503 from 1 kHz.
TEST(PBTsP30_CrastinCE7931ToCrastinHR5315HF, Hr5315hfValuesByColour) {
  EXPECT_EQ("", str(run().byId(HR5315HF).getMaterialNote()));
  const BlockOfData& sr = run().at(HR5315HF, SR, 0);
  EXPECT_EQ("BK503", run().phaseLabel(HR5315HF, SR, 0));
  EXPECT_EQ("BK503, IEC(60093)IEC", str(sr.note));
  EXPECT_NEAR(1e17, run().value(HR5315HF, SR, 0, -1, 293.15), 1e11);
  expectVersions(run(), HR5315HF);
  expectResistivityValuePair(run(), HR5315HF, 1e13, -1);
  EXPECT_EQ("BK503", run().phaseLabel(HR5315HF, RES, 0));
  P31Line::expectColourValues(run(), HR5315HF,
                              {{P::YIELD_STRENGTH, "BK503", 95, 92},
                               {EL, "BK503", 3, 3},
                               {P::ELASTIC_MODULUS, "BK503", 5.2, 5.2},
                               {P::FLEXURAL_MODULUS, "BK503", 4.7, 4.7},
                               {P::FLEXURAL_STRENGTH, "", 150, 0}});
  expectSingleDensity(run(), HR5315HF, 1.537, "ISO(1183)ISO");
  expectReferences(run(), HR5315HF, guide(), sheet(), {P::DENSITY});
  for (long uid : {CE7931, HTI619, HTI668FR, HTI681FR, LW9030}) {
    DataTest::forEachDataSet(run().byId(uid), [&](int p, int q, int o, const BlockOfData& d) {
      EXPECT_NE(sheet(), str(d.getReference())) << uid << ", " << p << "|" << q << "|" << o;
    });
  }
  for (int p : {DK, DF}) {
    SCOPED_TRACE(p);
    const BlockOfData& d = run().at(HR5315HF, p, 0, 0);
    EXPECT_EQ("IEC 60250, BK503", run().phaseLabel(HR5315HF, p, 0));
    EXPECT_EQ("tested at $$23C$$", run().orientationLabel(HR5315HF, p, 0, 0));
    EXPECT_EQ(TempConversion::convertCtoK(23), d.getRefTemperatureK());
    EXPECT_EQ(7, d.getEquationType());
    EXPECT_EQ(1000.0, d.getTemperature(0));
    EXPECT_EQ(1e6, d.getTemperature(1));
    EXPECT_EQ("BK503, " + str(UserLabels::limitedData("1 kHz and 1 MHz")) + ", IEC(60250)IEC", str(d.note));
  }
  EXPECT_NEAR(3.8, run().value(HR5315HF, DK, 0, 0, 1000), 1e-6);
  EXPECT_NEAR(3.7, run().value(HR5315HF, DK, 0, 0, 1e6), 1e-6);
  EXPECT_NEAR(0.0030, run().value(HR5315HF, DF, 0, 0, 1000), 1e-6);
  EXPECT_NEAR(0.015, run().value(HR5315HF, DF, 0, 0, 1e6), 1e-6);
}

}  // namespace
