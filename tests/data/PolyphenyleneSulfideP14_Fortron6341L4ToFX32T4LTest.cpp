// The Fortron grades of zDefinePolyphenyleneSulfideP14: the filled 6341L4,
// 6345L4 and 6850L6, the separator and the unfilled, impact modified DEV
// FX40T1, FX32T4 and FX32T4L: records and counts, sources and versions,
// values to ISO, expansion and density (two data sheets' coefficients
// mended, FX32T4's across its glass transition), strength, yield and
// elongation over temperature and the stress-strain curves at 5 and
// 50 mm/min.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/PolyphenyleneSulfideTestSupport.h"
#include "notes/ConstantsForStressStrainData.h"

namespace {

using namespace PolyphenyleneSulfideTest;

// Six consecutive uids in the order of the rows of RECORDS. The separator between L6 and X40
// carries -1 there, so it takes no number from the sequence and has no constant here.
constexpr long L4 = 13299, PT = 13300, L6 = 13301, X40 = 13302, T4 = 13303, T4L = 13304;
constexpr int SS = P::ENG_STRESS_ENG_STRAIN, EL = P::PERCENT_ELONGATION, UTS = P::ULTIMATE_TENSILE_STRENGTH,
              YS = P::YIELD_STRENGTH;

// 14 is the number of the class and 7 the records it appends, the six grades and the separator, so
// a row added to RECORDS needs the 7 changed with it. The tests share this run and only read from
// it.
const Run& run() { return classRun(14, 7); }

// clang-format off
const Record RECORDS[] = {
    {L4,  "Fortron 6341L4",     363.15, 553.15, 40, 11, 5},
    {PT,  "Fortron 6345L4",     363.15, 553.15, 30, 5,  3},
    {L6,  "Fortron 6850L6",     363.15, 553.15, 50, 10, 8},
    {-1,  "-----",              0,      0,      0,  0,  0},
    {X40, "Fortron DEV FX40T1", 0,      553.15, 0,  4,  10},
    {T4,  "Fortron FX32T4",     363.15, 553.15, 0,  13, 1},
    {T4L, "Fortron FX32T4L",    0,      553.15, 0,  4,  10},
};
// clang-format on

std::string text(const FXString& s) { return str(s); }

TEST(PolyphenyleneSulfideP14_Fortron6341L4ToFX32T4L, AppendsSixGradesAndASeparator) {
  expectRecords(run(), RECORDS);
  // The separator has no row, since it is no material and its uid of -1 is no key for byId.
  const struct {
    long uid;
    const char *others, *composition;
  } names[] = {
      {L4, "40% glass filled PPS Polyphenylene sulfide", "40% glass filled PPS"},
      {PT, "30% glass fiber PTFE reinforced PPS Polyphenylene sulfide", "30% glass fiber, PTFE reinforced PPS"},
      {L6, "50% mineral/glass reinforced PPS Polyphenylene sulfide", "50% mineral/glass reinforced PPS"},
      {X40, "unfilled, impact modified, PPS Polyphenylene sulfide", "unfilled PPS"},
      {T4, "PPS Polyphenylene sulfide", "impact modified PPS"},
      {T4L, "impact modified lubricated PPS Polyphenylene sulfide", "impact modified, lubricated PPS"}};
  for (const auto& n : names) {
    SCOPED_TRACE(n.uid);
    EXPECT_EQ(n.others, text(run().byId(n.uid).getOtherNames()));
    EXPECT_EQ(n.composition, text(run().byId(n.uid).getComposition()));
    // Comparing the two booleans works both ways: a note missing from 6850L6 or FX32T4 fails, and
    // so does one that turns up on another of the six grades.
    const bool noted = n.uid == L6 || n.uid == T4;
    EXPECT_EQ(noted, !text(run().byId(n.uid).getMaterialNote()).empty());
  }
  // The whole note is compared, order and punctuation included. The flammability and dissipation
  // parts come from the UserLabels helpers, so their wording can change there without breaking
  // this test, while the hardness and breakdown strength are spelled out and have to be kept in
  // step by hand.
  EXPECT_EQ(text(UserLabels::getULFlammability("V-0", "0.38-1.5") +
                 ", hardness Rockwell M 96, breakdown strength (AC) = DS(25 kV/mm)DS, " +
                 UserLabels::DF_single_value("1 MHz", "0.001")),
            text(run().byId(L6).getMaterialNote()));
  EXPECT_EQ(text(UserLabels::getULFlammability("V-0", "3")), text(run().byId(T4).getMaterialNote()));
}

TEST(PolyphenyleneSulfideP14_Fortron6341L4ToFX32T4L, SourcesAndVersions) { expectDataSheetSources(run()); }

// The single values: moduli, strengths and elongations at 5 and 50 mm/min,
// flexural values (DEV FX40T1's strength at 3.5 % strain), densities;
// the shear and bulk moduli from E and v (v with no note); 6850L6's
// resistivity limits.
TEST(PolyphenyleneSulfideP14_Fortron6341L4ToFX32T4L, ValuesToIso) {
  // Where a grade has two elongations, orientation 0 is the one at break and 1 the one at yield:
  // DEV FX40T1 breaks at 18 % and yields at 4.3 %. 6345L4's strength and elongation and FX32T4's
  // yield and elongation are absent because they are curves over temperature, followed in a later
  // test.
  const struct {
    long uid;
    int property, orientation;
    double value;
  } values[] = {{L4, P::ELASTIC_MODULUS, -1, 14.4},
                {L4, UTS, 0, 165},
                {L4, EL, 0, 1.6},
                {L4, P::FLEXURAL_MODULUS, -1, 13.7},
                {L4, P::FLEXURAL_STRENGTH, -1, 245},
                {PT, P::FLEXURAL_MODULUS, -1, 10.6},
                {PT, P::FLEXURAL_STRENGTH, -1, 230},
                {PT, P::DENSITY, -1, 1.66},
                {L6, P::ELASTIC_MODULUS, -1, 18.5},
                {L6, UTS, 0, 125},
                {L6, EL, 0, 1.0},
                {L6, P::FLEXURAL_MODULUS, -1, 16.8},
                {L6, P::FLEXURAL_STRENGTH, -1, 190},
                {X40, P::ELASTIC_MODULUS, -1, 2.425},
                {X40, YS, 0, 62},
                {X40, EL, 0, 18},
                {X40, EL, 1, 4.3},
                {X40, P::FLEXURAL_MODULUS, -1, 2.8},
                {X40, P::FLEXURAL_STRENGTH, 0, 85},
                {X40, P::DENSITY, -1, 1.35},
                {T4, P::ELASTIC_MODULUS, -1, 2.1},
                {T4L, P::ELASTIC_MODULUS, -1, 2.2},
                {T4L, YS, 0, 55},
                {T4L, EL, 0, 30},
                {T4L, EL, 1, 4.5},
                {T4L, P::FLEXURAL_MODULUS, -1, 2.2},
                {T4L, P::FLEXURAL_STRENGTH, -1, 68},
                {T4L, P::DENSITY, -1, 1.23}};
  for (const auto& v : values) {
    SCOPED_TRACE(testing::Message() << v.uid << " " << v.property << " " << v.orientation);
    const BlockOfData& d = run().at(v.uid, v.property, 0, v.orientation);
    EXPECT_TRUE(d.isSinglePointData());
    // The comparison is exact, so the value has to come back as it was entered. One reached
    // through a unit conversion could differ in its last digit and fail.
    EXPECT_EQ(v.value, run().value(v.uid, v.property, 0, v.orientation, 293.15));
  }
  // The filled grades were pulled at 5 mm/min and the impact modified ones at 50. The speed stands
  // in the phase label and the kind of elongation in the orientation label.
  const struct {
    long uid;
    int speed;
  } elongations[] = {{L4, 5}, {L6, 5}, {X40, 50}, {T4L, 50}};
  for (const auto& e : elongations) {
    EXPECT_EQ("ISO 527, " + text(UserLabels::getCrossHeadSpeedLabel(e.speed)), run().phaseLabel(e.uid, EL, 0));
    EXPECT_EQ(text(ConstantsForPlasticsData::AT_BREAK), run().orientationLabel(e.uid, EL, 0, 0));
  }
  EXPECT_EQ(text(ConstantsForPlasticsData::AT_YIELD), run().orientationLabel(X40, EL, 0, 1));
  EXPECT_EQ(text(ConstantsForPlasticsData::FS_AT_3p5_STRAIN), run().orientationLabel(X40, P::FLEXURAL_STRENGTH, 0, 0));
  EXPECT_EQ("approximate value", text(run().at(X40, P::DENSITY, 0).note));
  EXPECT_EQ("ISO(1183)ISO", text(run().at(T4L, P::DENSITY, 0).note));
  for (long uid : {X40, T4L}) {
    SCOPED_TRACE(uid);
    // Poisson's ratio is read from the record, so the moduli are checked for agreement with
    // whatever ratio is stored. With E = 2.425 GPa and a ratio of 0.4, for example, G = 2.425 /
    // 2.8 = 0.866 and K = 2.425 / 0.6 = 4.04 GPa. K reacts strongly to the ratio, as its divisor
    // goes to zero at 0.5, so a change to E or the ratio has to be carried into both moduli.
    const double e = run().value(uid, P::ELASTIC_MODULUS, 0, -1, 293.15),
                 nu = run().value(uid, P::POISSONS_RATIO, 0, -1, 293.15);
    EXPECT_EQ("", text(run().at(uid, P::POISSONS_RATIO, 0).note));
    EXPECT_NEAR(e / (2 * (1 + nu)), run().value(uid, P::SHEAR_MODULUS, 0, -1, 293.15), 1e-8);
    EXPECT_NEAR(e / (3 * (1 - 2 * nu)), run().value(uid, P::BULK_MODULUS, 0, -1, 293.15), 1e-8);
  }
  expectResistivityLimits(run(), L6, 1e15, 1e13);
}

// 6341L4's and 6850L6's expansion with the density along it, as their
// data sheets give them: 2.0e-7 and 4.0e-7, and 1.5e-7 and 3.1e-7 1/K, a
// hundred times too small for a filled PPS (1e-5 to 5e-5 1/K).
// FX32T4's two straight dL/L lines across the knee at 363 K (not its Tg),
// the mean coefficient constant below it and dL/L / (T - 293) above, no
// coefficient set; its density from 1.23 g/cm3 within 3.1e-4 g/cm3.
TEST(PolyphenyleneSulfideP14_Fortron6341L4ToFX32T4L, ExpansionAndDensity) {
  expectFlowExpansion(run(), L4, 2.0e-7, 4.0e-7, 1.70);
  expectFlowExpansion(run(), L6, 1.5e-7, 3.1e-7, 1.80);
  for (long uid : {L4, L6})
    for (int o = 0; o < 3; ++o) EXPECT_LT(run().value(uid, P::CTE, 0, o, 300), 1e-6) << uid << " " << o;
  // Worked from the coefficients: the average is (2.0e-7 + 2 * 4.0e-7) / 3 = 3.333e-7 1/K, over
  // 35.16 K from 293 K that gives dL/L = 1.172e-5, and 1.70 * (1 - 3 * 1.172e-5) = 1.69994023
  // g/cm3.
  EXPECT_NEAR(1.69994023, run().value(L4, P::DENSITY, 0, -1, 328.16), 1e-8);
  // Along the flow, across it and their average, in which the cross direction counts twice:
  // (6.9e-5 + 2 * 8.0e-5) / 3 = 7.6333e-5 1/K.
  const double below[] = {6.9e-5, 8.0e-5, 7.63333333e-5};
  for (int o = 0; o < 3; ++o) {
    SCOPED_TRACE(o);
    const BlockOfData& d = run().at(T4, P::DL_L, 0, o);
    // Fatal on purpose: the lines below read the second equation and the third limit, which exist
    // only if there are two zones.
    ASSERT_EQ(2, d.getNumOfEqu());
    EXPECT_EQ(243.0, d.getTemperature(0));
    EXPECT_EQ(363.0, d.getTemperature(1));
    EXPECT_EQ(473.16, d.getTemperature(2));
    EXPECT_NEAR(0.0, run().value(T4, P::DL_L, 0, o, 293), 1e-10);
    // Both polynomials are evaluated at the knee directly, because a lookup at 363 K returns a
    // single value and could not show a step between the zones.
    EXPECT_NEAR(DataTest::polynomialValue(d.getEquation(0), 363), DataTest::polynomialValue(d.getEquation(1), 363),
                1e-7);
    EXPECT_EQ(nullptr, run().find(T4, P::CTE, 0, o));
    EXPECT_NEAR(below[o], run().value(T4, P::MTE, 0, o, 300), 1e-12);
    EXPECT_NEAR(below[o], run().value(T4, P::MTE, 0, o, 363), 1e-9);
    for (double t = 370; t <= 473.16; t += 10) {
      // The upper dL/L line does not pass through zero at 293 K, so its quotient bends as 1 / (T -
      // 293) does, and the stored coefficient is held to it within 0.2 % rather than exactly. The
      // last step taken is 470 K.
      const double quotient = run().value(T4, P::DL_L, 0, o, t) / (t - 293);
      EXPECT_NEAR(quotient, run().value(T4, P::MTE, 0, o, t), 0.002 * quotient) << t;
    }
  }
  // Both ends, the knee and one temperature inside each zone.
  for (double t : {243.0, 300.0, 363.0, 420.0, 473.16}) {
    const double a = run().value(T4, P::DL_L, 0, 0, t), b = run().value(T4, P::DL_L, 0, 1, t);
    EXPECT_NEAR((a + 2 * b) / 3, run().value(T4, P::DL_L, 0, 2, t), 1e-7) << t;
    // The tolerance is nearly used up at the cold end: at 243 K the average dL/L is -50 *
    // 7.6333e-5 = -0.003817, the formula gives 1.24419 and the density expected below is 1.24388
    // g/cm3. A new fit of the density has little room there.
    EXPECT_NEAR(1.23 / std::pow(1 + run().value(T4, P::DL_L, 0, 2, t), 3), run().value(T4, P::DENSITY, 0, -1, t),
                3.1e-4)
        << t;
  }
  // The constant coefficient times the distance from 293 K: 6.9e-5 * 70 = 0.00483.
  EXPECT_NEAR(0.00483, run().value(T4, P::DL_L, 0, 0, 363), 1e-9);
  // By the end of the upper zone the mean coefficient has risen from 6.9e-5 to 1.06e-4 1/K, which
  // over 180.16 K makes a dL/L of about 0.0191.
  EXPECT_NEAR(1.061652e-4, run().value(T4, P::MTE, 0, 0, 473.16), 1e-9);
  EXPECT_NEAR(1.24388, run().value(T4, P::DENSITY, 0, -1, 243), 1e-5);
  EXPECT_NEAR(1.15745, run().value(T4, P::DENSITY, 0, -1, 473.16), 1e-5);
}

// 6345L4's strength and elongation and FX32T4's yield strength and
// elongation over temperature, one zone each, at their ends.
TEST(PolyphenyleneSulfideP14_Fortron6341L4ToFX32T4L, StrengthYieldAndElongationOverTemperature) {
  const struct {
    long uid;
    int property;
    double end, atStart, atEnd;
  } curves[] = {{PT, UTS, 473.16, 153.034, 50.8973},
                {PT, EL, 473.16, 1.89899, 6.72969},
                {T4, YS, 453.16, 55.6302, 11.9001},
                {T4, EL, 453.16, 3.71061, 18.7811}};
  for (const auto& c : curves) {
    SCOPED_TRACE(testing::Message() << c.uid << " " << c.property);
    const BlockOfData& d = run().at(c.uid, c.property, 0, 0);
    ASSERT_EQ(1, d.getNumOfEqu());
    EXPECT_EQ(293.0, d.getTemperature(0));
    EXPECT_EQ(c.end, d.getTemperature(1));
    EXPECT_NEAR(c.atStart, run().value(c.uid, c.property, 0, 0, 293), 5e-4);
    EXPECT_NEAR(c.atEnd, run().value(c.uid, c.property, 0, 0, c.end), 5e-4);
  }
  // FX32T4's elongation curve carries speed and kind together in the orientation label, unlike the
  // single elongations of the other grades, whose speed is in the phase label.
  EXPECT_EQ(text(UserLabels::getCrossHeadSpeedLabel(50)) + ", " + text(ConstantsForPlasticsData::AT_BREAK),
            run().orientationLabel(T4, EL, 0, 0));
}

// The stress-strain curves: speed label and strain rate, the label and
// note ending as the test did (and at 5 mm/min converted from true stress
// and strain), the test temperature converted at load, from zero stress
// through the data sheet's stresses at the breakpoints, zones meeting.
TEST(PolyphenyleneSulfideP14_Fortron6341L4ToFX32T4L, StressStrainCurves) {
  // The orientation numbers a grade's curves by rising test temperature. The strains are fractions
  // and the limits of the zones, one more than there are equations: 6345L4 at 200 C has three
  // strains and two zones. DEV FX40T1's 23 C curve ends at 0.179, close to its 18 % elongation at
  // break.
  const struct {
    long uid;
    int speed, orientation, celsius;
    bool broken;
    std::vector<double> strains, stresses;
  } curves[] = {
      {L4, 5, 0, 23, true, {0, 0.018}, {0, 182.0032}},
      {PT, 5, 0, 23, true, {0, 0.019}, {0, 151.9048}},
      {PT, 5, 1, 80, true, {0, 0.0253}, {0, 113.3079}},
      {PT, 5, 2, 200, true, {0, 0.018, 0.0672}, {0, 35.7089, 50.8718}},
      {X40, 50, 0, 23, true, {0, 0.0223, 0.0363, 0.179}, {0, 55.2096, 59.4567, 48.7456}},
      {X40, 50, 1, 150, false, {0, 0.1229, 0.274, 1.92}, {0, 13.8659, 14.5869, 30.5836}},
      {X40, 50, 2, 160, false, {0, 0.081, 0.257, 1.82}, {0, 11.5278, 13.1948, 26.8515}},
      {X40, 50, 3, 170, false, {0, 0.091, 0.229, 0.637, 1.91}, {0, 11.8320, 12.9404, 13.7401, 27.0632}},
      {T4, 50, 0, 23, false, {0, 0.025, 0.0454, 0.182}, {0, 51.2580, 53.6997, 51.0556}},
      {T4, 50, 1, 150, false, {0, 0.0867, 0.19, 1.18}, {0, 12.0074, 13.2843, 18.5171}},
      {T4, 50, 2, 180, false, {0, 0.09, 0.2, 1.16}, {0, 11.2473, 12.0362, 15.5928}},
      {T4, 50, 3, 200, false, {0, 0.0702, 0.248, 0.792, 2.27}, {0, 8.7817, 10.3328, 11.8939, 22.3104}},
      {T4L, 50, 0, 23, false, {0, 0.0247, 0.0467, 0.19}, {0, 50.4884, 54.2745, 50.2443}},
      {T4L, 50, 1, 150, false, {0, 0.121, 0.365, 1.98}, {0, 11.3180, 12.5681, 26.2043}},
      {T4L, 50, 2, 160, false, {0, 0.135, 0.269, 1.91}, {0, 10.9718, 11.7272, 22.5954}},
      {T4L, 50, 3, 170, false, {0, 0.085, 0.228, 1.97}, {0, 9.7980, 11.1344, 22.7983}},
  };
  for (const auto& c : curves) {
    SCOPED_TRACE(testing::Message() << c.uid << " at " << c.celsius << " C");
    const BlockOfData& d = run().at(c.uid, SS, 0, c.orientation);
    const std::string end =
        text(c.broken ? ConstantsForPlasticsData::TESTED_TO_BREAK : ConstantsForPlasticsData::NOT_TESTED_TO_BREAK);
    EXPECT_EQ(text(UserLabels::getCrossHeadSpeedLabel(c.speed)), run().phaseLabel(c.uid, SS, 0));
    EXPECT_EQ("tested at $$" + std::to_string(c.celsius) + "C$$, " + end,
              run().orientationLabel(c.uid, SS, 0, c.orientation));
    std::string note = "ISO(527)ISO, " + text(UserLabels::getCrossHeadSpeedNote(c.speed)) + ", " + end + ", " +
                       text(ConstantsForPlasticsData::APPROXIMATE_STRAIN_RATE);
    // This clause comes last, and the note is compared as a whole, so the order of the parts
    // matters.
    if (c.speed == 5) note += ", " + text(ConstantsForStressStrainData::CONVERTED_FROM_TRUE_STRESS_STRAIN);
    EXPECT_EQ(note, text(d.note));
    EXPECT_EQ(TempConversion::convertCtoK(c.celsius), d.getRefTemperatureK());
    // The getter serves several quantities; for a stress-strain block it holds the strain rate,
    // which has to match the speed in the labels.
    EXPECT_EQ(c.speed == 5 ? ConstantsForPlasticsData::APPROXIMATE_STRAIN_RATE_ISO_527_5_MM_MIN
                           : ConstantsForPlasticsData::APPROXIMATE_STRAIN_RATE_ISO_527_50_MM_MIN,
              d.getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
    // Fatal, since the loop below indexes the expected vectors by the block's own number of zones
    // and would run past their end if the block had more. A failure here also leaves the remaining
    // curves unchecked.
    ASSERT_EQ((int)c.strains.size() - 1, d.getNumOfEqu());
    for (int k = 0; k <= d.getNumOfEqu(); ++k) {
      // The limits of a block are in its own variable, so getTemperature returns a strain here.
      EXPECT_EQ(c.strains[(std::size_t)k], d.getTemperature(k)) << k;
      EXPECT_NEAR(c.stresses[(std::size_t)k], run().value(c.uid, SS, 0, c.orientation, c.strains[(std::size_t)k]), 5e-4)
          << k;
    }
    // Only inner limits are visited, so a curve of one zone, such as 6341L4's, has nothing to
    // compare.
    for (int k = 1; k < d.getNumOfEqu(); ++k) {
      const double x = d.getTemperature(k);
      EXPECT_NEAR(DataTest::polynomialValue(d.getEquation(k - 1), x), DataTest::polynomialValue(d.getEquation(k), x),
                  1e-6);
    }
  }
  for (long uid : {L4, PT, L6, X40, T4, T4L}) {
    // Asks for the orientation just past each grade's last curve, so that a curve added without a
    // row above is noticed: 3 for 6345L4 with its three curves, 1 for 6341L4, 4 for the impact
    // modified grades, and 0 for 6850L6, which has none.
    EXPECT_EQ(nullptr, run().find(uid, SS, 0, uid == PT ? 3 : uid == L4 ? 1 : uid == L6 ? 0 : 4)) << uid;
  }
}

}  // namespace
