// The grade of zDefinePBTsP41, NOVADURAN 5010R5 as its data sheet gives it
// in full: the record and its data sets by property, references and
// versions, the guide's single values, the expansion and the density from
// it, and the sheet's curve families against temperature, time, strain,
// shear rate, pressure, frequency and wavelength: their ranges and end
// values, the isochronous creep curves and the creep strength read from
// them, and the room-temperature values the families agree on.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>

#include "data/FunctionsForDataInput.h"
#include "data/PBTsNovaduranSupport.h"
#include "data/PBTsTestSupport.h"
#include "notes/ConstantsForCreepFatigueData.h"
#include "notes/ConstantsForRefractiveIndexData.h"

namespace {

using namespace PBTsTest;
using namespace PBTsTest::Novaduran;

constexpr long R5 = 3349;
constexpr int SS = P::ENG_STRESS_ENG_STRAIN, IC = P::ISOCHRONOUS_CREEP, CS = P::CREEP_STRENGTH;

const PBTs& run() { return classRun(41, 1); }

std::string sheet() { return "NOVADURAN datasheet, Mitsubishi Engineering-Plastics"; }
std::string physicality() { return str(ReferencesMitsubishi::MITSUBISHI_NOVADURAN_PHYSICALITY); }

// The creep times of the isochronous curves (h) and the strain levels of
// the creep strength (%).
const double TIMES[] = {0.1, 0.3, 1, 3, 10, 30, 100, 300, 1000};
const char* const TIME_TEXTS[] = {"0.1", "0.3", "1", "3", "10", "30", "100", "300", "1000"};
const double LEVELS[] = {0.5, 1, 1.5, 2, 2.5, 3};
const char* const LEVEL_TEXTS[] = {"0.5", "1", "1.5", "2", "2.5", "3"};

const Record RECORDS[] = {{R5, "NOVADURAN 5010R5", 308.15, 497.15, 0, 84, 4}};

// One record, no separator; its note the two breakdown strengths alone,
// without the permittivity and dissipation factor the other grades add.
TEST(PBTsP41_NOVADURAN5010R5, AppendsTheGrade) {
  expectRecords(run(), RECORDS);
  const Material& m = run().byId(R5);
  const std::string note = str(m.getMaterialNote());
  EXPECT_EQ(0u, note.find("breakdown strength (LL(1 mm)LL) = DS(22 kV/mm)DS, breakdown strength (LL(2 mm)LL) = DS(17"));
  EXPECT_EQ(note.size() - 8, note.rfind("kV/mm)DS"));
  EXPECT_EQ(std::string::npos, note.find("MHz"));
  EXPECT_EQ("non-reinforced, UL-HB type, PBT", str(m.getComposition()));
  EXPECT_EQ(0.0, m.getFillerContentWtPct());
  EXPECT_EQ(PBT_TYPE, (int)m.getGenericPolymerType());
}

// The 88 data sets by property: the three families against time and
// strain the largest (27 isochronous curves, 13 creep strengths).
TEST(PBTsP41_NOVADURAN5010R5, DataSetsByProperty) {
  std::map<int, int> count;
  DataTest::forEachDataSet(run().byId(R5), [&](int p, int, int, const BlockOfData&) { ++count[p]; });
  const std::map<int, int> want = {
      {P::DL_L, 3},          {P::MTE, 3},           {P::CTE, 3},           {P::STRESS_RUPTURE, 3},
      {P::DENSITY, 1},       {P::ELECTRICAL_RESISTIVITY, 1},               {P::ULTIMATE_TENSILE_STRENGTH, 1},
      {P::ELECTRICAL_CONDUCTIVITY, 1},              {P::FLEXURAL_MODULUS, 1}, {P::FLEXURAL_STRENGTH, 1},
      {P::DIELECTRIC_CONSTANT_RELATIVE_PERMITTIVITY, 1},                   {P::DISSIPATION_FACTOR, 1},
      {P::SPECIFIC_HEAT, 2}, {CS, 13},              {P::APPARENT_VISCOSITY, 4}, {SS, 6},
      {P::CREEP_MODULUS_PLASTICS, 3},               {IC, 27},              {P::SPECIFIC_VOLUME, 5},
      {P::TRANSMISSION_VS_WL, 4},                   {P::ELASTIC_MODULUS, 1}, {P::YIELD_STRENGTH, 1},
      {P::PERCENT_ELONGATION, 1},                   {P::SURFACE_ELECTRICAL_RESISTIVITY, 1}};
  EXPECT_EQ(want, count);
  int total = 0;
  for (const auto& c : count) total += c.second;
  EXPECT_EQ(88, total);
}

// The guide for its tensile values, expansion and density; the physical
// property sheet for the dielectric and transmission sets; the data sheet
// for the rest.  "992" for the surface resistivity, "988" for the
// transmission, the default otherwise.
TEST(PBTsP41_NOVADURAN5010R5, ReferencesAndVersions) {
  const std::string def = str(PhaseOrientationNames::DEFAULT_VERSION_HISTORY);
  std::map<std::string, int> byReference;
  DataTest::forEachDataSet(run().byId(R5), [&](int p, int q, int o, const BlockOfData& d) {
    SCOPED_TRACE(std::to_string(p) + "|" + std::to_string(q) + "|" + std::to_string(o));
    ++byReference[str(d.getReference())];
    const bool guide = p == P::ELASTIC_MODULUS || p == P::YIELD_STRENGTH || p == P::PERCENT_ELONGATION ||
                       p == P::DL_L || p == P::MTE || p == P::CTE || p == P::DENSITY;
    const bool physical = p == P::DIELECTRIC_CONSTANT_RELATIVE_PERMITTIVITY || p == P::DISSIPATION_FACTOR ||
                          p == P::TRANSMISSION_VS_WL;
    EXPECT_EQ(guide ? propertiesGuide() : physical ? physicality() : sheet(), str(d.getReference()));
    EXPECT_EQ(p == P::SURFACE_ELECTRICAL_RESISTIVITY ? "992" : p == P::TRANSMISSION_VS_WL ? "988" : def,
              str(d.getAddEditHistoryVersionStr()));
  });
  EXPECT_EQ(13, byReference[propertiesGuide()]);
  EXPECT_EQ(69, byReference[sheet()]);
  EXPECT_EQ(6, byReference[physicality()]);
}

// The sheet's surface resistivity 3e15 ohm without a note; the guide's
// modulus 2.55 GPa, yield strength 55 MPa and elongation at break 170 %.
// The flexural values, the volume resistivity and the tensile strength
// are curves only.
TEST(PBTsP41_NOVADURAN5010R5, SingleValues) {
  const double rt = 293.15;
  const BlockOfData& sr = run().at(R5, P::SURFACE_ELECTRICAL_RESISTIVITY, 0);
  EXPECT_TRUE(sr.isSinglePointData());
  EXPECT_EQ("", str(sr.note));
  EXPECT_EQ(str(PhaseOrientationNames::SOLID_PHASE), run().phaseLabel(R5, P::SURFACE_ELECTRICAL_RESISTIVITY, 0));
  EXPECT_NEAR(3e15, run().value(R5, P::SURFACE_ELECTRICAL_RESISTIVITY, 0, -1, rt), 1e6);
  for (int p : {(int)P::ELASTIC_MODULUS, (int)P::YIELD_STRENGTH}) {
    EXPECT_EQ("ISO 527", run().phaseLabel(R5, p, 0)) << p;
    EXPECT_EQ("ISO(527)ISO", str(run().at(R5, p, 0).note)) << p;
  }
  EXPECT_NEAR(2.55, run().value(R5, P::ELASTIC_MODULUS, 0, -1, rt), 1e-12);
  EXPECT_NEAR(55, run().value(R5, P::YIELD_STRENGTH, 0, -1, rt), 1e-10);
  EXPECT_EQ(str(ConstantsForPlasticsData::AT_BREAK), run().orientationLabel(R5, P::PERCENT_ELONGATION, 0, 0));
  EXPECT_EQ("ISO(527)ISO, " + str(ConstantsForPlasticsData::AT_BREAK), str(run().at(R5, P::PERCENT_ELONGATION, 0, 0).note));
  EXPECT_NEAR(170, run().value(R5, P::PERCENT_ELONGATION, 0, 0, rt), 1e-9);
  for (int p : {(int)P::ELECTRICAL_RESISTIVITY, (int)P::ELECTRICAL_CONDUCTIVITY}) {
    EXPECT_FALSE(run().at(R5, p, 0).isSinglePointData()) << p;
  }
  for (int p : {(int)P::ULTIMATE_TENSILE_STRENGTH, (int)P::FLEXURAL_STRENGTH, (int)P::FLEXURAL_MODULUS}) {
    EXPECT_EQ(nullptr, run().find(R5, p, 0)) << p;
    EXPECT_FALSE(run().at(R5, p, 0, 0).isSinglePointData()) << p;
  }
}

// The UL-HB grades' expansion, the density along it within 1.8e-4 g/cm3
// of 1.31 and at 293 K within 3e-5; the specific volume at 0.1 MPa and
// 300 K the density's reciprocal.
TEST(PBTsP41_NOVADURAN5010R5, ExpansionAndDensity) {
  expectExpansion(run(), R5);
  expectDensity(run(), R5, 1.31, 1.8e-4, 3e-5);
  EXPECT_NEAR(1, run().value(R5, P::SPECIFIC_VOLUME, 0, -1, 300) * run().value(R5, P::DENSITY, 0, -1, 300), 2e-4);
}

// 5010R5 stores the very expansion and density texts of the UL-HB grade
// 5026 of zDefinePBTsP43, loaded together with it.
TEST(PBTsP41_NOVADURAN5010R5, SharesTheUlHbGradesTexts) {
  static const PBTs together("zDefinePBTsP", 41, 43, 5, 1 + 7 + 8);
  const long N5026 = 10029;
  for (int o = 0; o < 3; ++o) EXPECT_TRUE(sameDirection(together, R5, N5026, o)) << o;
  EXPECT_TRUE(sameText(together, R5, N5026, P::DENSITY));
}

// The resistivity against temperature stored twice from one loop: the
// same breakpoints and texts, the conductivity's note its reciprocal
// remark; 4.04e14 ohm-m at 233 K, 1.31e14 at 296.15 K, 5.57e9 at 423.16 K.
TEST(PBTsP41_NOVADURAN5010R5, ResistivityAgainstTemperature) {
  const BlockOfData &r = run().at(R5, P::ELECTRICAL_RESISTIVITY, 0), &c = run().at(R5, P::ELECTRICAL_CONDUCTIVITY, 0);
  ASSERT_EQ(3, r.getNumOfEqu());
  ASSERT_EQ(3, c.getNumOfEqu());
  for (int i = 0; i < 3; ++i) EXPECT_EQ(str(r.getEquation(i)), str(c.getEquation(i))) << i;
  for (int i = 0; i <= 3; ++i) EXPECT_EQ(r.getTemperature(i), c.getTemperature(i)) << i;
  EXPECT_EQ(str(ConstantsForEstimatedFrom::getConductivityFromResistivityNote(P::ELECTRICAL_RESISTIVITY)), str(r.note));
  EXPECT_EQ(str(ConstantsForEstimatedFrom::getConductivityFromResistivityNote(P::ELECTRICAL_CONDUCTIVITY)), str(c.note));
  EXPECT_NE(str(r.note), str(c.note));
  EXPECT_NEAR(4.04e14, run().value(R5, P::ELECTRICAL_RESISTIVITY, 0, -1, 233), 0.01e14);
  EXPECT_NEAR(1.31e14, run().value(R5, P::ELECTRICAL_RESISTIVITY, 0, -1, 296.15), 0.01e14);
  EXPECT_NEAR(5.57e9, run().value(R5, P::ELECTRICAL_RESISTIVITY, 0, -1, 423.16), 0.01e9);
}

// Every curve of the families but the isochronous ones: its segments,
// first and last breakpoints and the sheet's values there (within 0.2 %),
// its reference temperature and extra value (1e10: none).
TEST(PBTsP41_NOVADURAN5010R5, CurveRangesAndEndValues) {
  struct Curve {
    int p, q, o, segments;
    double x0, v0, x1, v1, refT, extra;
  };
  const double none = 1e10, rate = ConstantsForPlasticsData::APPROXIMATE_STRAIN_RATE_ISO_527_5_MM_MIN;
  const int CP = P::SPECIFIC_HEAT, UTS = P::ULTIMATE_TENSILE_STRENGTH, FS = P::FLEXURAL_STRENGTH,
            FM = P::FLEXURAL_MODULUS, CM = P::CREEP_MODULUS_PLASTICS, AV = P::APPARENT_VISCOSITY,
            SR = P::STRESS_RUPTURE, SV = P::SPECIFIC_VOLUME, DK = P::DIELECTRIC_CONSTANT_RELATIVE_PERMITTIVITY,
            DF = P::DISSIPATION_FACTOR, TR = P::TRANSMISSION_VS_WL;
  // clang-format off
  const Curve CURVES[] = {
      {CP, 0, -1, 3, 273, 0.2881, 476, 0.4480, 0, none},     {CP, 1, -1, 1, 508, 0.4465, 572, 0.5337, 0, none},
      {UTS, 0, 0, 2, 223, 99.89, 453.16, 11.62, 0, none},    {FS, 0, 0, 3, 233, 110.3, 413.16, 12.25, 0, none},
      {FM, 0, 0, 3, 233, 3.177, 413.16, 0.2830, 0, none},
      {CM, 0, 0, 1, 0.1, 2.500, 1000, 1.699, 296.15, 7},     {CM, 1, 0, 2, 0.1, 0.4023, 1000, 0.3207, 353.15, 7},
      {CM, 2, 0, 1, 0.1, 0.2802, 1000, 0.2165, 393.15, 7},
      {AV, 1, 0, 1, 25, 622.2, 6100, 134.9, 513.15, none},   {AV, 1, 1, 1, 25, 492.8, 6100, 110.3, 523.15, none},
      {AV, 1, 2, 1, 25, 360.6, 6100, 96.75, 533.15, none},   {AV, 1, 3, 1, 25, 252.6, 6100, 78.62, 543.15, none},
      {SS, 0, 0, 2, 0, 0, 0.175, 85.02, 233.15, rate},       {SS, 0, 1, 2, 0, 0, 0.22, 61.50, 273.15, rate},
      {SS, 0, 2, 2, 0, 0, 0.245, 49.37, 296.15, rate},       {SS, 0, 3, 2, 0, 0, 0.34, 37.08, 323.15, rate},
      {SS, 0, 4, 2, 0, 0, 0.327, 26.69, 353.15, rate},       {SS, 0, 5, 2, 0, 0, 0.4, 20.84, 393.15, rate},
      {SR, 0, 0, 1, 0.1, 44.87, 1000, 38.79, 296.15, none},  {SR, 0, 1, 1, 0.1, 20.78, 1000, 18.31, 353.15, none},
      {SR, 0, 2, 1, 0.1, 16.07, 1000, 13.99, 393.15, none},
      {CS, 0, 0, 1, 0.1, 11.37, 1000, 8.362, 296.15, 0.5},   {CS, 0, 1, 1, 0.1, 2.072, 1000, 1.811, 353.15, 0.5},
      {CS, 0, 2, 1, 0.1, 1.504, 1000, 1.176, 393.15, 0.5},   {CS, 1, 0, 1, 0.1, 21.46, 1000, 17.76, 296.15, 1},
      {CS, 1, 1, 1, 0.1, 4.001, 1000, 3.516, 353.15, 1},     {CS, 1, 2, 1, 0.1, 2.968, 1000, 2.312, 393.15, 1},
      {CS, 2, 0, 1, 3, 29.66, 1000, 27.01, 296.15, 1.5},     {CS, 2, 1, 1, 0.1, 5.788, 1000, 5.116, 353.15, 1.5},
      {CS, 2, 2, 1, 0.1, 4.389, 1000, 3.406, 393.15, 1.5},   {CS, 3, 1, 1, 3, 7.108, 1000, 6.611, 353.15, 2},
      {CS, 3, 2, 1, 0.1, 5.770, 1000, 4.458, 393.15, 2},     {CS, 4, 2, 1, 0.1, 7.109, 1000, 5.470, 393.15, 2.5},
      {CS, 5, 2, 1, 30, 7.040, 1000, 6.433, 393.15, 3},
      {SV, 0, -1, 3, 300, 0.7650, 564, 0.9484, 0, 0.1},      {SV, 1, -1, 3, 300, 0.7599, 564, 0.9158, 0, 40},
      {SV, 2, -1, 4, 300, 0.7552, 564, 0.8935, 0, 80},       {SV, 3, -1, 3, 300, 0.7500, 564, 0.8760, 0, 120},
      {SV, 4, -1, 3, 300, 0.7465, 564, 0.8616, 0, 160},
      {DK, 0, 0, 3, 100, 3.462, 1e9, 2.910, 296.15, none},   {DF, 0, 0, 3, 100, 0.000959, 1e9, 0.00701, 296.15, none},
      {TR, 0, 0, 5, 300, 0.0038, 700, 0.1736, 293.15, none}, {TR, 1, 0, 5, 300, 0.0053, 700, 0.2461, 293.15, none},
      {TR, 2, 0, 5, 300, 0.0067, 700, 0.3862, 293.15, none}, {TR, 3, 0, 5, 300, 0.0076, 700, 0.5173, 293.15, none},
  };
  // clang-format on
  for (const Curve& c : CURVES) {
    SCOPED_TRACE(std::to_string(c.p) + "|" + std::to_string(c.q) + "|" + std::to_string(c.o));
    const BlockOfData& d = run().at(R5, c.p, c.q, c.o);
    ASSERT_EQ(c.segments, d.getNumOfEqu());
    EXPECT_EQ(c.x0, d.getTemperature(0));
    EXPECT_EQ(c.x1, d.getTemperature(c.segments));
    EXPECT_NEAR(c.v0, run().value(R5, c.p, c.q, c.o, c.x0), 2e-3 * c.v0 + 1e-5);
    EXPECT_NEAR(c.v1, run().value(R5, c.p, c.q, c.o, c.x1), 2e-3 * c.v1);
    EXPECT_NEAR(c.refT, d.getRefTemperatureK(), 1e-9);
    EXPECT_EQ(c.extra, d.getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
  }
  // The melt curves lie in phase 1 alone; the 260 C one from 500 F.
  EXPECT_EQ(nullptr, run().find(R5, P::APPARENT_VISCOSITY, 0, 0));
  EXPECT_EQ(str(PhaseOrientationNames::LIQUID_PHASE), run().phaseLabel(R5, P::APPARENT_VISCOSITY, 1));
}

// The stress-strain curves from -40 to 120 C, stopped before fracture:
// each rises from 0 MPa at strain 0 over its first segment, reaches the
// sheet's highest stress and stays below it.  At 23 C the sheet's own
// curve yields at 3.8 % strain, drops a little and rises again to its
// highest stress at 12.7 %.
TEST(PBTsP41_NOVADURAN5010R5, StressStrainCurves) {
  struct Member {
    const char* tested;
    double highest, at;
  };
  const Member MEMBERS[] = {{"tested at $$-40C$$, ", 96.06, 0.068}, {"tested at $$0C$$, ", 71.47, 0.043},
                            {"tested at $$23C$$, ", 55.10, 0.127},  {"tested at $$50C$$, ", 38.66, 0.193},
                            {"tested at $$80C$$, ", 28.05, 0.231},  {"tested at $$120C$$, ", 21.06, 0.321}};
  const std::string stopped = str(ConstantsForPlasticsData::NOT_TESTED_TO_BREAK);
  EXPECT_EQ(str(UserLabels::getCrossHeadSpeedLabel(5)), run().phaseLabel(R5, SS, 0));
  for (int o = 0; o < 6; ++o) {
    const Member& m = MEMBERS[o];
    SCOPED_TRACE(o);
    const BlockOfData& d = run().at(R5, SS, 0, o);
    EXPECT_EQ(m.tested + stopped, run().orientationLabel(R5, SS, 0, o));
    EXPECT_EQ("ISO(527-1/-2)ISO, " + str(UserLabels::getCrossHeadSpeedNote(5)) + ", " + stopped + ", " +
                  str(ConstantsForPlasticsData::APPROXIMATE_STRAIN_RATE),
              str(d.note));
    EXPECT_NEAR(0, run().value(R5, SS, 0, o, 0), 1e-9);
    EXPECT_NEAR(m.highest, run().value(R5, SS, 0, o, m.at), 0.01);
    const double last = d.getTemperature(2);
    double before = 0;
    for (int k = 1; k <= 40; ++k) {
      const double e = last * k / 40, s = run().value(R5, SS, 0, o, e);
      EXPECT_LT(s, m.highest + 0.01) << e;
      if (e <= std::min(m.at, d.getTemperature(1))) {
        EXPECT_GT(s, before) << e;
      }
      before = s;
    }
  }
}

// The time text of a creep time: as written, 1000 h with its thousands
// separator.
std::string timeText(int o) {
  return o == 8 ? str(FunctionsForDataInput::getValueAsStringWithCommas(1000)) : TIME_TEXTS[o];
}

// The 27 isochronous curves: phases 23, 80 and 120 C, orientations the
// creep times; each from 0 MPa at plastic strain 0, through 3.48 to 3.52
// MPa at the strain its note gives (at 23 C its middle breakpoint), to
// 29.9-30.1 MPa at 23 C and 7.10-7.17 MPa above; the later the curve the
// farther it reaches.
TEST(PBTsP41_NOVADURAN5010R5, IsochronousCreepCurves) {
  const double celsius[] = {23, 80, 120};
  const char* const tested[] = {"tested at $$23C$$, ", "tested at $$80C$$, ", "tested at $$120C$$, "};
  const double bounds80[] = {0.0086, 0.0088, 0.009, 0.00914, 0.0093, 0.0095, 0.0096, 0.0098, 0.01};
  const double bounds120[] = {0.0118, 0.0122, 0.0127, 0.0131, 0.0136, 0.014, 0.0145, 0.015, 0.0155};
  const std::string plastic = str(ConstantsForCreepFatigueData::PLASTIC_STRAIN_CREEP_LABEL);
  for (int q = 0; q < 3; ++q) {
    double reach = 0;
    for (int o = 0; o < 9; ++o) {
      SCOPED_TRACE(std::to_string(q) + "|" + std::to_string(o));
      const BlockOfData& d = run().at(R5, IC, q, o);
      const int n = q == 0 ? 2 : 1;
      ASSERT_EQ(n, d.getNumOfEqu());
      const double bound = q == 0 ? d.getTemperature(1) : q == 1 ? bounds80[o] : bounds120[o];
      EXPECT_EQ(tested[q] + plastic, run().phaseLabel(R5, IC, q));
      EXPECT_EQ(timeText(o) + " h", run().orientationLabel(R5, IC, q, o));
      EXPECT_EQ("flexure loading, " + str(FunctionsForDataInput::getPlasticStrain_IC_Note_no_LMP(bound, FXString(timeText(o).c_str()))),
                str(d.note));
      EXPECT_EQ(TIMES[o], d.getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
      EXPECT_NEAR(celsius[q] + 273.15, d.getRefTemperatureK(), 1e-9);
      EXPECT_EQ(sheet(), str(d.getReference()));
      EXPECT_EQ(0.0, d.getTemperature(0));
      EXPECT_NEAR(0, run().value(R5, IC, q, o, 0), 1e-12);
      EXPECT_NEAR(3.5, run().value(R5, IC, q, o, bound), 0.021);
      const double end = d.getTemperature(n), last = run().value(R5, IC, q, o, end);
      if (q == 0) {
        EXPECT_NEAR(30, last, 0.12);
      } else {
        EXPECT_NEAR(7.135, last, 0.035);
      }
      EXPECT_GT(end, reach);
      reach = end;
    }
  }
}

// The 13 creep strengths: strain levels 0.5 to 3 % (phases) at 23, 80 and
// 120 C (orientations), none where no isochronous curve of that
// temperature reaches the strain; each starts at the first creep time
// whose curve reaches it and gives at every creep time on the stress of
// that curve at the strain within 1 %.
TEST(PBTsP41_NOVADURAN5010R5, CreepStrengthReadsTheIsochronousCurves) {
  const char* tested[] = {"tested at $$23C$$", "tested at $$80C$$", "tested at $$120C$$"};
  int sets = 0;
  for (int q = 0; q < 6; ++q) {
    for (int o = 0; o < 3; ++o) {
      SCOPED_TRACE(std::to_string(q) + "|" + std::to_string(o));
      const double strain = LEVELS[q] / 100;
      int first = 0;
      while (first < 9 && run().at(R5, IC, o, first).getTemperature(o == 0 ? 2 : 1) < strain) ++first;
      const BlockOfData* d = run().find(R5, CS, q, o);
      ASSERT_EQ(first < 9, d != nullptr);
      if (!d) continue;
      ++sets;
      EXPECT_EQ(std::string(LEVEL_TEXTS[q]) + "% " + str(ConstantsForCreepFatigueData::PLASTIC_STRAIN_CREEP_LABEL),
                run().phaseLabel(R5, CS, q));
      EXPECT_EQ(tested[o], run().orientationLabel(R5, CS, q, o));
      EXPECT_EQ(str(ConstantsForCreepFatigueData::PLASTIC_STRAIN_CREEP_NOTE) + ", flexure loading", str(d->note));
      EXPECT_EQ(TIMES[first], d->getTemperature(0));
      EXPECT_EQ(1000.0, d->getTemperature(1));
      for (int t = first; t < 9; ++t) {
        const double isochronous = run().value(R5, IC, o, t, strain);
        EXPECT_NEAR(isochronous, run().value(R5, CS, q, o, TIMES[t]), 0.01 * isochronous) << TIMES[t];
      }
    }
  }
  EXPECT_EQ(13, sets);
}

// At 23 C the families agree with the single values: the tensile strength
// 55.07 MPa at 296.15 K and the stress-strain curve's 55.10 with the
// yield strength 55; the stress-strain curve's initial slope 2.455 GPa and
// the creep modulus at 0.1 h 2.50 GPa with the modulus 2.55.  The 80 C
// creep modulus's two segments meet at 0.3467 GPa at 4.06 h.
TEST(PBTsP41_NOVADURAN5010R5, FamiliesAgreeAt23C) {
  EXPECT_NEAR(55.07, run().value(R5, P::ULTIMATE_TENSILE_STRENGTH, 0, 0, 296.15), 0.01);
  EXPECT_NEAR(55.10, run().value(R5, SS, 0, 2, 0.127), 0.01);
  const double h = 1e-6;
  EXPECT_NEAR(2.455, run().value(R5, SS, 0, 2, h) / h / 1000, 0.001);
  EXPECT_NEAR(2.50, run().value(R5, P::CREEP_MODULUS_PLASTICS, 0, 0, 0.1), 0.001);
  EXPECT_NEAR(0.3467, run().value(R5, P::CREEP_MODULUS_PLASTICS, 1, 0, 4.06), 1e-4);
  EXPECT_EQ(str(UserLabels::getCreepModulusLabel(7, ConstantsForPlasticsData::CREEP_MOD_IN_FLEXURE)),
            run().orientationLabel(R5, P::CREEP_MODULUS_PLASTICS, 1, 0));
}

// The transmission sets at 20 C, each through its thickness: the thinner
// the plate the more light it lets through at every wavelength.
TEST(PBTsP41_NOVADURAN5010R5, TransmissionThroughTheThicknesses) {
  const char* thick[] = {"LL(3.2 mm)LL", "LL(2 mm)LL", "LL(1 mm)LL", "LL(0.5 mm)LL"};
  const std::string external = str(ConstantsForRefractiveIndexData::EXTERNAL_TRANSMISSION);
  for (int q = 0; q < 4; ++q) {
    SCOPED_TRACE(q);
    EXPECT_EQ(std::string(thick[q]) + " thick", run().phaseLabel(R5, P::TRANSMISSION_VS_WL, q));
    EXPECT_EQ(str(ConstantsForRefractiveIndexData::TESTED_AT_20C_TRANSMISSION) + external,
              run().orientationLabel(R5, P::TRANSMISSION_VS_WL, q, 0));
    EXPECT_EQ(std::string(thick[q]) + " thick, " + external, str(run().at(R5, P::TRANSMISSION_VS_WL, q, 0).note));
    if (q == 0) continue;
    for (double nm = 300; nm <= 700; nm += 20) {
      EXPECT_GT(run().value(R5, P::TRANSMISSION_VS_WL, q, 0, nm), run().value(R5, P::TRANSMISSION_VS_WL, q - 1, 0, nm))
          << nm;
    }
  }
}

}  // namespace
