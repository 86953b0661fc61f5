// The data sets of the line-pipe, welding-wire and 3140 to 4140 steels: the
// source's equation texts, the sets the records share, the loop pairs, the
// temperatures converted at load, the metadata and the texts the note and
// label builders make.
#include <cmath>

#include "catalog/DefinePropNames.h"
#include "catalog/EquationTypeEnums.h"
#include "catalog/TempConversion.h"
#include "data/FeAlloysTestSupport.h"
#include "model/Orientation.h"
#include "model/Phase.h"
#include "model/Property.h"
#include "model/RawData.h"

namespace {

using namespace FeAlloysTest;
typedef DefinePropNames P;

// Shared by the tests below, which only read it. Sets are addressed by ID, property, phase and
// orientation, and orientation -1 means that the phase holds the set itself.
const Steels& steels = linePipeSteels();

// ID, property, phase, orientation, index of the equation within the set, and its text. The texts
// are compared as strings, so digits and exponent style count: 4130 stores -7.900312259E-12x3 for
// its expansion where 4135 stores -7.900312000E-12x3. Some rows can be checked against each other:
// the CTE text of 18898 is the derivative of the DL_L text of 1102, as 3 times -7.900312259E-12 is
// -2.370093678E-11 and 2 times 1.783566797E-08 is 3.567133594E-08.
const Quoted QUOTED[] = {
    {9343, P::DL_L, 0, -1, 0, "5.34580803E-09x2 + 8.94592127E-06x - 3.08008721E-03"},
    {9343, P::TRUE_STRESS_TRUE_STRAIN, 0, 0, 0, "-1.00158581E+08x4 + 7.86666891E+06x3 - 2.60394107E+05x2 + 9.21137493E+03x + 3.20053625E+02"},
    {9343, P::TRUE_STRESS_TRUE_STRAIN, 0, 0, 1, "-8.17668927E+05x4 + 3.74137457E+05x3 - 6.78649068E+04x2 + 6.96109760E+03x + 3.35534060E+02"},
    {18899, P::FATIGUE_E_N_CURVE, 0, 0, 0, "-4.567438662910E-01x - 1.398433289239E+00"},
    {12762, P::FATIGUE_S_N_CURVE, 0, 0, 0, "-1.60752449E+01x + 9.12906572E+02"},
    {12762, P::FATIGUE_S_N_CURVE, 0, 0, 1, "6.50000000E+02"},
    {12762, P::FATIGUE_S_N_CURVE, 0, 1, 1, "7.29680000E+02"},
    {10311, P::DL_L, 0, -1, 0, "5.34580803E-09x2 + 8.94592127E-06x - 3.08008721E-03"},
    {10311, P::TRUE_STRESS_TRUE_STRAIN, 0, 0, 0, "-4.31549862E+09x4 + 1.49131909E+08x3 - 2.05757526E+06x2 + 1.77005968E+04x + 6.50239446E+02"},
    {10311, P::TRUE_STRESS_TRUE_STRAIN, 0, 0, 1, "-3.76429832E+06x4 + 8.16316616E+05x3 - 8.42674346E+04x2 + 5.25234134E+03x + 6.82688242E+02"},
    {15099, P::FATIGUE_E_N_CURVE, 0, 0, 0, "-2.19611095E-01x - 3.54921729E+00"},
    {15099, P::FATIGUE_S_N_CURVE, 0, 0, 0, "-1.87269189E+01x + 7.46765228E+02"},
    {15125, P::TRUE_STRESS_TRUE_STRAIN, 0, 0, 0, "2.42622909E+06x4 - 7.20586481E+05x3 + 6.66838243E+04x2 - 2.84402767E+02x + 3.95569635E+02"},
    {15125, P::TRUE_STRESS_TRUE_STRAIN, 0, 0, 1, "1.78470436E+04x3 - 1.11151108E+04x2 + 2.92735395E+03x + 3.56932508E+02"},
    {15125, P::FATIGUE_S_N_CURVE, 0, 0, 0, "-2.93380133E-02x + 6.43943062E+00"},
    {15125, P::FATIGUE_E_N_CURVE, 0, 0, 0, "-3.126112437855E-04x4 + 9.687928156226E-03x3 - 8.556679453710E-02x2 - 1.333184525848E-01x - 2.786870614932E+00"},
    {15125, P::FATIGUE_E_N_CURVE, 0, 1, 0, "-5.010480785939E-01x - 2.309463533388E+00"},
    {15121, P::FATIGUE_S_N_CURVE, 0, 0, 0, "-2.76307448E-01x + 9.39318882E+00"},
    {15121, P::FATIGUE_S_N_CURVE, 0, 0, 1, "5.57215403E+00"},
    {18898, P::DL_L, 0, -1, 1, "-5.762214536E-09x3 + 1.802092001E-05x2 - 1.878144826E-02x + 6.531799798E+00"},
    {18898, P::CTE, 0, -1, 0, "-2.370093678E-11x2 + 3.567133594E-08x + 2.623928867E-06"},
    {18898, P::FATIGUE_S_N_CURVE, 0, 0, 0, "-5.128973933271E+01x + 9.796750371920E+02"},
    {18898, P::FATIGUE_S_N_CURVE, 0, 0, 1, "2.049566954564E+02"},
    {1102, P::DL_L, 0, -1, 0, "-7.900312259E-12x3 + 1.783566797E-08x2 + 2.623928867E-06x - 2.101262883E-03"},
    {1102, P::DL_L, 0, -1, 2, "1.478857578E-07x2 - 3.037402181E-04x + 1.647396312E-01"},
    {1102, P::MTE, 0, -1, 0, "1.081063543E-14x3 - 2.602887951E-11x2 + 2.347694624E-08x + 6.777772688E-06"},
    {1102, P::MTE, 0, -1, 1, "-8.777780426E-12x3 + 2.744803005E-08x2 - 2.861883063E-05x + 9.961545120E-03"},
    {1102, P::MTE, 0, -1, 2, "1.791901741E-10x2 - 3.828156385E-07x + 2.162475644E-04"},
    {1102, P::ELECTRICAL_RESISTIVITY, 0, 0, 0, "7.987923E-13x2 + 3.553043E-11x + 1.453002E-07"},
    {1102, P::ELECTRICAL_CONDUCTIVITY, 0, 0, 1, "-2.125000E-13x2 + 8.385250E-10x + 4.479201E-07"},
    {1102, P::ULTIMATE_TENSILE_STRENGTH, 0, 0, 1, "-8.142544000E-05x3 + 1.322871000E-01x2 - 7.113855000E+01x + 1.331644210E+04"},
    {1102, P::ULTIMATE_TENSILE_STRENGTH, 0, 0, 2, "-1.110223000E-16x2 - 1.113510000E+00x + 1.338419000E+03"},
    {1102, P::TRUE_STRESS_TRUE_STRAIN, 0, 0, 0, "-1.015445E+04x2 + 2.767847E+03x + 6.078215E+02"},
    {1102, P::TRUE_STRESS_TRUE_STRAIN, 6, 0, 1, "-4.26544314E+07x6 + 2.42991863E+07x5 - 5.53200516E+06x4 + 6.21707240E+05x3 - 3.86414644E+04x2 + 1.37982590E+03x + 7.29198259E+02"},
    {1102, P::TRUE_STRESS_TRUE_STRAIN, 10, 14, 0, "-7.11577356E+06x2 + 3.85272247E+04x + 1.09719479E+03"},
    {1102, P::TRUE_STRESS_TRUE_STRAIN, 10, 14, 1, "4.66238591E+06x3 - 3.60889511E+05x2 + 1.13886518E+04x + 1.12055439E+03"},
    {1102, P::FATIGUE_S_N_CURVE, 2, 0, 0, "-7.835761E-02x3 + 6.446232E+00x2 - 1.603833E+02x + 1.388658E+03"},
    {1102, P::FATIGUE_S_N_CURVE, 2, 0, 1, "1.705833E+02"},
    {1102, P::STRESS_RUPTURE, 0, 0, 0, "-1.181143019669E+01x + 5.332404703897E+02"},
    {1102, P::STRESS_RUPTURE, 0, 3, 0, "-5.56721267E-03x3 + 4.86220546E-01x2 - 1.42456051E+01x + 1.46123297E+02"},
    {1102, P::CREEP_STRENGTH, 0, 3, 0, "-8.23766206E-02x2 + 2.09371211E+00x - 7.18259507E+00"},
    {1102, P::ISOCHRONOUS_CREEP, 0, 0, 0, "-1.464921239E+08x2 + 5.975813277E+05x"},
    {1102, P::ISOCHRONOUS_CREEP, 3, 8, 4, "-1.501220872E+06x2 + 3.204137924E+04x + 2.205698352E+02"},
    {1102, P::CREEP_RATE, 0, 0, 0, "5.818966924721E-02x + 7.110249761710E+00"},
    {1102, P::CREEP_RATE, 0, 1, 0, "1.027404431390E-01x + 7.606741512873E+00"},
    {1102, P::CREEP_RATE, 0, 2, 0, "1.388631785246E-01x + 7.653950418671E+00"},
    {6146, P::DL_L, 0, -1, 0, "-7.900312000E-12x3 + 1.783567000E-08x2 + 2.623929000E-06x - 2.101263103E-03"},
    {6146, P::DL_L, 0, -1, 2, "1.478858000E-07x2 - 3.037402000E-04x + 1.647393922E-01"},
    {6146, P::SPECIFIC_HEAT, 0, -1, 0, "1.475582E-07x2 - 5.427953E-05x + 1.158022E-01"},
    {6146, P::TRUE_STRESS_TRUE_STRAIN, 1, 0, 1, "5.70486877E+00x5 - 5.06119654E+01x4 + 1.69295093E+02x3 - 2.73381697E+02x2 + 2.14919719E+02x + 1.40037024E+02"},
    {6146, P::COMP_TRUE_STRESS_STRAIN, 0, 0, 0, "-9.94318476E+09x6 + 2.32240732E+09x5 - 2.12119440E+08x4 + 9.73575458E+06x3 - 2.48753382E+05x2 + 4.28174784E+03x + 6.30161716E+01"},
    {6146, P::ELASTIC_MODULUS, 0, -1, 0, "-1.145453744E-09x4 + 9.266601349E-07x3 - 3.051403516E-04x2 + 5.020008099E-03x + 2.223083250E+02"},
    {1103, P::ELECTRICAL_RESISTIVITY, 0, 0, 0, "3.062546E-13x2 + 3.908578E-10x + 7.620225E-08"},
    {1103, P::ELECTRICAL_CONDUCTIVITY, 1, -1, 0, "3.187259589E-11x + 1.243333800E-06"},
    {1103, P::FATIGUE_S_N_CURVE, 7, 2, 0, "-5.171282717589E+01x + 1.124144069714E+03"},
    {1103, P::FATIGUE_S_N_CURVE, 7, 2, 1, "5.000000000000E+02"},
    {1103, P::FATIGUE_E_N_CURVE, 0, 0, 0, "3.745990450E-03x3 - 6.246034610E-03x2 - 8.315727280E-01x - 4.259085610E-01"},
    {1103, P::FATIGUE_E_N_CURVE, 0, 0, 1, "5.621159990E-03x2 - 2.476051510E-01x - 3.948414899E+00"},
};

// Compares stored text and not computed values, so a rounded or reformatted coefficient is caught
// even when the curve would hardly move.
TEST(FeAlloysP012Sets, QuotedTextsStoredExactly) {
  for (const Quoted& c : QUOTED) steels.expectQuoted(c);
}

// The eight properties of the plate-steel block. Specific heat is not among them; the line-pipe
// block further down adds it as a ninth.
const int TK_SET[] = {P::DL_L, P::CTE, P::MTE, P::DENSITY, P::ELASTIC_MODULUS, P::SHEAR_MODULUS, P::POISSONS_RATIO,
                      P::BULK_MODULUS};

// FMDP and X70 share the plate-steel block in every argument; X100 and X100Q
// share its curves, X100Q naming the steel the data are for.
TEST(FeAlloysP012Sets, PlateSteelBlockShared) {
  for (int p : TK_SET) {
    SCOPED_TRACE(p);
    // Curves are compared for all three steels, but the notes below only for X70 and X100, because
    // X100Q words most of its notes differently.
    for (long uid : {9358L, 10311L, 15099L}) expectSameCurve(steels.at(9343, p, 0), steels.at(uid, p, 0));
    EXPECT_EQ(str(steels.at(9343, p, 0).getNote()), str(steels.at(9358, p, 0).getNote()));
    EXPECT_EQ(str(steels.at(9343, p, 0).getNote()), str(steels.at(10311, p, 0).getNote()));
  }
  // With the equality checked in the loop, this also fixes the note of FMDP and X70 as empty.
  EXPECT_TRUE(steels.at(10311, P::ELASTIC_MODULUS, 0).getNote().empty());
  // Where the shared note is empty, the source remark stands alone, without a leading comma. The
  // next two checks show it joined with a comma to a note that has text.
  EXPECT_EQ("data for API X100 pipeline steel", str(steels.at(15099, P::ELASTIC_MODULUS, 0).getNote()));
  EXPECT_EQ("calculated from the mean coefficient of thermal expansion, data for API X100 pipeline steel",
            str(steels.at(15099, P::DL_L, 0).getNote()));
  EXPECT_EQ("interpolated between $$20C$$ and $$100C$$, data for API X100 pipeline steel", str(steels.at(15099, P::MTE, 0).getNote()));
  // The expansion coefficient is the exception: X100Q has the same note as X100, with no remark on
  // the source.
  EXPECT_EQ(str(steels.at(10311, P::CTE, 0).getNote()), str(steels.at(15099, P::CTE, 0).getNote()));
  // Exactly 293, not 293.15. The expansion is zero at this temperature, so the value belongs to
  // the curve and must not be rounded to another room temperature.
  EXPECT_EQ(293.0, steels.at(15099, P::DL_L, 0).getRefTemperatureK());
  EXPECT_EQ(673.16, steels.at(15099, P::DENSITY, 0).getTemperature(1));
  // Density has no reference temperature, which reads back as 0.
  EXPECT_EQ(0.0, steels.at(15099, P::DENSITY, 0).getRefTemperatureK());
}

// X60, X65, X80 and X90 share the nine 1025-steel sets; X65 carries the
// history 956 on the first five, X80 and X90 an empty specific-heat note.
TEST(FeAlloysP012Sets, LinePipeBlockShared) {
  // The order matters, because the history check below splits the list by index. The first five
  // entries end with specific heat and the last four are the elastic constants.
  const int NINE[] = {P::DL_L, P::CTE, P::MTE, P::DENSITY, P::SPECIFIC_HEAT, P::ELASTIC_MODULUS, P::SHEAR_MODULUS,
                      P::POISSONS_RATIO, P::BULK_MODULUS};
  for (int i = 0; i < 9; ++i) {
    int p = NINE[i];
    SCOPED_TRACE(p);
    for (long uid : {15082L, 3279L, 12762L}) expectSameCurve(steels.at(3291, p, 0), steels.at(uid, p, 0));
    // For X65, specific heat at index 4 expects 956 and elastic modulus at index 5 expects 948.
    // X60 has 948 for all nine, so the two steels differ in history although their curves are
    // equal.
    EXPECT_EQ(i < 5 ? "956" : "948", str(steels.at(15082, p, 0).getAddEditHistoryVersionStr()));
    EXPECT_EQ("948", str(steels.at(3291, p, 0).getAddEditHistoryVersionStr()));
  }
  EXPECT_EQ("sane data as for 1010 steel", str(steels.at(15082, P::SPECIFIC_HEAT, 0).getNote()));
  // The curve is the same as for X65, whose note on it is not empty, so the note has to be checked
  // apart from the curve.
  EXPECT_TRUE(steels.at(3279, P::SPECIFIC_HEAT, 0).getNote().empty());
  const BlockOfData& dll = steels.at(3291, P::DL_L, 0);
  // Stops the test here if the number differs, since the loop below reads six break points that
  // only make sense for five equations.
  ASSERT_EQ(5, dll.getNumOfEqu());
  // Equation k runs from breaks[k] to breaks[k + 1], so five equations need six values. For
  // example, equation 2 covers 212 to 977.
  const double breaks[] = {0, 50, 212, 977, 1061, 1144};
  for (int k = 0; k <= 5; ++k) EXPECT_EQ(breaks[k], dll.getTemperature(k));
  EXPECT_EQ(293.0, dll.getRefTemperatureK());
  const BlockOfData& cte = steels.at(3291, P::CTE, 0);
  // The coefficient has one equation ending at 1065, unlike the expansion with its five pieces,
  // and no reference temperature.
  EXPECT_EQ(1, cte.getNumOfEqu());
  EXPECT_EQ(1065.0, cte.getTemperature(1));
  EXPECT_EQ(0.0, cte.getRefTemperatureK());
  EXPECT_EQ("same data as 1025 steel, calculated from the mean coefficient of thermal expansion", str(dll.getNote()));
  EXPECT_EQ("approximate values for plain carbon and low alloy steels, values below $$0C$$ were average of Voigt and "
            "Reuss bounds and were increased by 6% to match the high temperature values",
            str(steels.at(3291, P::BULK_MODULUS, 0).getNote()));
}

// The low-alloy elastic constants are the same four sets wherever they appear.
TEST(FeAlloysP012Sets, ElasticConstantsShared) {
  // 4130 is the yardstick for the other steels. X60 is in the list as well, which ties the
  // line-pipe block of the test above to the same four sets, so editing one of these curves
  // affects both groups.
  for (int p : {P::ELASTIC_MODULUS, P::SHEAR_MODULUS, P::POISSONS_RATIO, P::BULK_MODULUS})
    for (long uid : {3291L, 995L, 1101L, 18898L, 1102L, 6146L, 1103L}) {
      SCOPED_TRACE(uid);
      expectSameCurve(steels.at(1102, p, 0), steels.at(uid, p, 0));
      // Notes are compared along with the curves here, because no steel in the list adds a remark
      // of its own to the elastic constants.
      EXPECT_EQ(str(steels.at(1102, p, 0).getNote()), str(steels.at(uid, p, 0).getNote()));
    }
  const BlockOfData& e = steels.at(6146, P::ELASTIC_MODULUS, 0);
  EXPECT_EQ("approximate values for plain carbon and low alloy steels, values below $$0C$$ were average of Voigt and Reuss bounds",
            str(e.getNote()));
  // Follows from the first quoted equation of this set: at 293 its terms are about -8.44 + 23.31 -
  // 26.20 + 1.47 + 222.31 = 212.45.
  EXPECT_NEAR(212.45, valueAt(e, P::ELASTIC_MODULUS, 293), 0.01);
  // Both equations are evaluated at their common break point of 300. If they disagreed there, the
  // modulus would jump as the temperature crosses it.
  EXPECT_NEAR(polynomialValue(e.getEquation(0), 300), polynomialValue(e.getEquation(1), 300), 0.01);
  EXPECT_NEAR(212.09, polynomialValue(e.getEquation(1), 300), 0.01);
}

// 4120 and 4140 take the 4130 expansion; only the notes name the source.
TEST(FeAlloysP012Sets, ExpansionOf4130Shared) {
  // Four properties are shared, while the elastic constants have their own test above. The curves
  // must match exactly although the notes differ.
  for (int p : {P::DL_L, P::DENSITY, P::MTE, P::CTE})
    for (long uid : {18898L, 1103L}) expectSameCurve(steels.at(1102, p, 0), steels.at(uid, p, 0));
  // 4120 names 4140 as its source while 4140 names 4130, so the notes form a chain even though all
  // three hold the same curve.
  EXPECT_EQ("data for 4140, calculated from the linear expansion and the room temperature density",
            str(steels.at(18898, P::DENSITY, 0).getNote()));
  EXPECT_EQ("same data as for 4130", str(steels.at(1103, P::MTE, 0).getNote()));
  EXPECT_TRUE(steels.at(1102, P::MTE, 0).getNote().empty());
  const BlockOfData& dll = steels.at(1102, P::DL_L, 0);
  // Expansion is measured from 293, so it has to vanish there. With the quoted equation the terms
  // are -1.987E-04 + 1.5312E-03 + 7.688E-04 - 2.1013E-03, which cancel.
  EXPECT_NEAR(0.0, valueAt(dll, P::DL_L, 293), 1e-11);
  // At 0 only the constant term is left, so the result is the last coefficient of the quoted text.
  EXPECT_NEAR(-2.101262883E-03, valueAt(dll, P::DL_L, 0), 1e-12);
  // The neighbouring equations are compared at 977 and again at 1033. The length change falls from
  // 1.0119E-02 to 8.783E-03 between these points, so the middle equation slopes downwards and a
  // swapped pair would show at once.
  EXPECT_NEAR(1.0119E-02, polynomialValue(dll.getEquation(0), 977), 1e-6);
  EXPECT_NEAR(1.0119E-02, polynomialValue(dll.getEquation(1), 977), 1e-6);
  EXPECT_NEAR(8.783E-03, polynomialValue(dll.getEquation(1), 1033), 1e-6);
  EXPECT_NEAR(8.783E-03, polynomialValue(dll.getEquation(2), 1033), 1e-6);
  // The mean coefficient tends to a finite value at the reference temperature, where dividing the
  // expansion by the temperature difference would give zero over zero. The stored polynomial
  // supplies that value directly.
  EXPECT_NEAR(1.1694E-05, valueAt(steels.at(1102, P::MTE, 0), P::MTE, 293), 1e-9);
  // The first piece ends at 977, the same break point as in the expansion curve whose slope it
  // describes.
  EXPECT_EQ(977.0, steels.at(1102, P::CTE, 0).getTemperature(1));
  EXPECT_EQ(1144.0, steels.at(1102, P::DENSITY, 0).getTemperature(3));
  // 4135 takes the 4130 diffusivity and specific heat.
  expectSameCurve(steels.at(1102, P::THERMAL_DIFFUSIVITY, 0), steels.at(6146, P::THERMAL_DIFFUSIVITY, 0));
  // Curves only: the expansion of 4135 is not compared with 4130, because its coefficients are
  // stored with fewer digits.
  expectSameCurve(steels.at(1102, P::SPECIFIC_HEAT, 0), steels.at(6146, P::SPECIFIC_HEAT, 0));
  EXPECT_EQ(1323.16, steels.at(6146, P::THERMAL_DIFFUSIVITY, 0).getTemperature(1));
}

// The resistivity and conductivity loops store one curve twice; only the
// note differs.
TEST(FeAlloysP012Sets, ResistivityConductivityPairs) {
  // One place where the same curve is stored under both properties, with phase and orientation
  // equal on the two sides.
  struct Pair {
    long uid;
    int phase, orientation;
    const char* resistivityNote;
  };
  const Pair PAIRS[] = {{1102, 0, 0, "hardened and tempered"}, {1103, 0, 0, "hardened and tempered"}, {1103, 1, -1, ""},
                        {15121, 0, 0, "10% spread in data"}};
  for (const Pair& c : PAIRS) {
    SCOPED_TRACE(c.uid);
    const BlockOfData& r = steels.at(c.uid, P::ELECTRICAL_RESISTIVITY, c.phase, c.orientation);
    const BlockOfData& k = steels.at(c.uid, P::ELECTRICAL_CONDUCTIVITY, c.phase, c.orientation);
    // This steel holds one room-temperature value, and both of its notes end in a further remark
    // about that, so they are spelled out here instead of going through expectTwin.
    if (c.uid == 15121) {
      expectSameCurve(r, k);
      EXPECT_EQ("10% spread in data, room temperature value", str(r.getNote()));
      // The conductivity side carries the text made by reciprocalNote, which tells a reader that
      // the stored numbers are those of the resistivity. The room temperature remark comes after
      // it.
      EXPECT_EQ(reciprocalNote("10% spread in data") + ", room temperature value", str(k.getNote()));
      EXPECT_NEAR(5.5e-7, valueAt(r, P::ELECTRICAL_RESISTIVITY, 293.15), 1e-12);
      // The reciprocal is formed when the value is read and not when it is stored: 1 / 5.5e-7 is
      // 1.818e6. The property passed to valueAt decides which of the two comes out.
      EXPECT_NEAR(1.818e6, valueAt(k, P::ELECTRICAL_CONDUCTIVITY, 293.15), 1e3);
      continue;
    }
    expectTwin(r, k, c.resistivityNote);
  }
  const BlockOfData& r = steels.at(1102, P::ELECTRICAL_RESISTIVITY, 0, 0);
  // From the quoted equation at 293: 6.858E-08 + 1.041E-08 + 1.4530E-07 = 2.2429E-07. The next
  // check reads the conductivity set at the same temperature and gets the reciprocal, 4.4586E+06.
  EXPECT_NEAR(2.2429E-07, valueAt(r, P::ELECTRICAL_RESISTIVITY, 293), 1e-11);
  EXPECT_NEAR(4.4586E+06, valueAt(steels.at(1102, P::ELECTRICAL_CONDUCTIVITY, 0, 0), P::ELECTRICAL_CONDUCTIVITY, 293), 100);
  // The heating curve changes equation at 1073, and both pieces have to give the same resistivity
  // there. The second piece is quoted further up under conductivity, but its coefficients are
  // resistivity all the same.
  EXPECT_NEAR(1.1030E-06, polynomialValue(r.getEquation(0), 1073), 1e-9);
  EXPECT_NEAR(1.1030E-06, polynomialValue(r.getEquation(1), 1073), 1e-9);
  EXPECT_NEAR(2.17e-7, valueAt(steels.at(1103, P::ELECTRICAL_RESISTIVITY, 0, 0), P::ELECTRICAL_RESISTIVITY, 293), 1e-9);
  EXPECT_EQ("988", str(steels.at(1103, P::ELECTRICAL_CONDUCTIVITY, 1).getAddEditHistoryVersionStr()));
}

// The expected values go through the same TempConversion functions, so exact agreement can be
// asked for. Each row names the set by ID, property, phase and orientation.
TEST(FeAlloysP012Sets, TemperaturesConvertedAtLoad) {
  const ReferenceTemperature CASES[] = {
      {9343, P::TRUE_STRESS_TRUE_STRAIN, 0, 0, TempConversion::convertCtoK(20)},
      {3279, P::COMP_TRUE_STRESS_STRAIN, 0, 6, TempConversion::convertCtoK(-20)},
      {3279, P::FATIGUE_S_N_CURVE, 0, 0, TempConversion::convertCtoK(25)},
      {3279, P::FATIGUE_S_N_CURVE, 0, 1, TempConversion::convertCtoK(-50)},
      {3279, P::FATIGUE_S_N_CURVE, 0, 2, TempConversion::convertCtoK(-80)},
      {1102, P::TRUE_STRESS_TRUE_STRAIN, 0, 0, TempConversion::convertFtoK(80)},
      {1102, P::TRUE_STRESS_TRUE_STRAIN, 1, 4, TempConversion::convertFtoK(400)},
      {1102, P::TRUE_STRESS_TRUE_STRAIN, 5, 7, TempConversion::convertFtoK(1200)},
      {1102, P::TRUE_STRESS_TRUE_STRAIN, 7, 1, TempConversion::convertFtoK(435)},
      {1102, P::TRUE_STRESS_TRUE_STRAIN, 9, 3, TempConversion::convertFtoK(1305)},
      {1102, P::STRESS_RUPTURE, 0, 0, TempConversion::convertFtoK(800)},
      {1102, P::CREEP_STRENGTH, 11, 2, TempConversion::convertFtoK(1000)},
      {1102, P::ISOCHRONOUS_CREEP, 4, 0, TempConversion::convertFtoK(850)},
      {1102, P::ISOCHRONOUS_CREEP, 6, 3, TempConversion::convertFtoK(950)},
      {1102, P::CREEP_RATE, 0, 1, TempConversion::convertFtoK(900)},
      {6146, P::TRUE_STRESS_TRUE_STRAIN, 1, 0, TempConversion::convertCtoK(800)},
      {6146, P::COMP_TRUE_STRESS_STRAIN, 0, 3, TempConversion::convertCtoK(1150)},
      {1103, P::TRUE_STRESS_TRUE_STRAIN, 3, 1, TempConversion::convertCtoK(400)},
      {1103, P::FATIGUE_S_N_CURVE, 8, 1, TempConversion::convertCtoK(400)},
  };
  for (const ReferenceTemperature& c : CASES) steels.expectReferenceTemperature(c);
  // A literal anchor that does not depend on the conversion code: 800F is (800 + 459.67) / 1.8 =
  // 699.8167 K. The next line does the same for -20C, which is 253.15 K.
  EXPECT_DOUBLE_EQ(699.8166666666666, steels.at(1102, P::STRESS_RUPTURE, 0, 0).getRefTemperatureK());
  EXPECT_DOUBLE_EQ(253.15, steels.at(3279, P::COMP_TRUE_STRESS_STRAIN, 0, 0).getRefTemperatureK());
  // A master curve combines time and temperature in its x value, so it has no single test
  // temperature and keeps 0.
  EXPECT_EQ(0.0, steels.at(1102, P::CREEP_STRENGTH, 4, 3).getRefTemperatureK());  // master curves
  // break points are never converted: .16 stays .16
  EXPECT_EQ(1473.16, steels.at(1102, P::THERMAL_CONDUCTIVITY, 0, 0).getTemperature(3));
  EXPECT_EQ(948.16, steels.at(1102, P::SPECIFIC_HEAT, 0).getTemperature(1));
}

TEST(FeAlloysP012Sets, FatigueMetadata) {
  // Stands for an extra value that is not given. The same 1e10 is expected further down where a
  // label says that the strain rate is unknown. As a number it is far outside real ratios and
  // rates, so code using these extras has to test for it first.
  const double U = 1e10;
  const Extras CASES[] = {
      {18899, P::FATIGUE_E_N_CURVE, 1, 2, 0.1, U, 1}, {15099, P::FATIGUE_E_N_CURVE, 2, 3, -1, 0.002, 1},
      {15099, P::FATIGUE_S_N_CURVE, 1, 0, -1, U, 1},  {15125, P::FATIGUE_E_N_CURVE, 0, 5, -1, 0.008, 1},
      {15125, P::FATIGUE_S_N_CURVE, 2, 5, 0.01, U, 1}, {12762, P::FATIGUE_S_N_CURVE, 0, 1, 0.7, U, 1},
      {1102, P::FATIGUE_S_N_CURVE, 0, 1, -0.6, U, 1}, {1102, P::FATIGUE_S_N_CURVE, 1, 0, -1, U, 1.5},
      {1102, P::FATIGUE_S_N_CURVE, 1, 3, U, U, 1.5},  {1102, P::FATIGUE_S_N_CURVE, 4, 2, U, U, 5},
      {1102, P::FATIGUE_S_N_CURVE, 5, 1, U, U, 1},    {1102, P::FATIGUE_S_N_CURVE, 7, 1, U, U, 4},
      {1103, P::FATIGUE_E_N_CURVE, 1, 0, -1, U, 1},   {1103, P::FATIGUE_S_N_CURVE, 8, 0, -1, U, 1},
  };
  for (const Extras& c : CASES) steels.expectExtras(c);
  // Two phases of the same property may use different fits, here logarithms on both axes against a
  // logarithm on x alone. Evaluating a set therefore depends on its equation type and not on its
  // property.
  EXPECT_EQ(EquationTypeEnums::POLYNOMINAL_FIT_OF_LN_LN, steels.at(1103, P::FATIGUE_S_N_CURVE, 8, 1).getEquationType());
  EXPECT_EQ(EquationTypeEnums::POLYNOMINAL_FIT_OF_LN_X, steels.at(1103, P::FATIGUE_S_N_CURVE, 7, 0).getEquationType());
  // For fatigue sets the temperature slots hold the limits of the x axis, which is cycles. The
  // fitted fractions are kept in full, since they mark where one equation hands over to the next.
  EXPECT_EQ(544468.8515916, steels.at(1103, P::FATIGUE_S_N_CURVE, 7, 0).getTemperature(1));
  EXPECT_EQ(263069144.4923, steels.at(1103, P::FATIGUE_S_N_CURVE, 8, 0).getTemperature(1));
  EXPECT_EQ(11911095.00693, steels.at(18898, P::FATIGUE_S_N_CURVE, 1, 0).getTemperature(1));
  // Far out on the cycle axis the second equation applies, and it is the constant 1.705833E+02
  // quoted above, so the result no longer depends on x.
  EXPECT_NEAR(170.5833, valueAt(steels.at(1102, P::FATIGUE_S_N_CURVE, 2, 0), P::FATIGUE_S_N_CURVE, 5e6), 1e-3);
}

// Larson-Miller master curves, raw points and the extra values of the creep
// data of 4130.
TEST(FeAlloysP012Sets, CreepMetadataOf4130) {
  const BlockOfData& master = steels.at(1102, P::STRESS_RUPTURE, 0, 3);
  // The equation type tells a reader to treat x as the Larson-Miller parameter. The constant,
  // temperature range and spread checked next are needed to turn a time and a temperature into
  // that parameter and to bound its use.
  EXPECT_EQ(EquationTypeEnums::LMP, master.getEquationType());
  EXPECT_EQ(39.0, master.getLMP_Constant());
  EXPECT_EQ(699, master.getLMP_MinT());
  EXPECT_EQ(811, master.getLMP_MaxT());
  EXPECT_EQ(5, master.getLMP_info().percentSpread);
  // No extra value applies to the rupture master curve, so it holds the marker 1e10. The creep
  // strength curve below uses the same field for its creep strain, 0.1.
  EXPECT_EQ(1e10, master.getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
  const BlockOfData& creep = steels.at(1102, P::CREEP_STRENGTH, 0, 3);
  EXPECT_EQ(20.0, creep.getLMP_Constant());
  EXPECT_EQ(11, creep.getLMP_info().percentSpread);
  EXPECT_EQ(0.1, creep.getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
  // Break points follow the x axis of the set. For a master curve that is the parameter, so 13.018
  // is not a temperature in kelvin.
  EXPECT_EQ(13.018, creep.getTemperature(0));
  // The constant belongs to the single curve: 20 in phase 0 but 32 here. Using one constant for
  // the whole property would shift the results.
  EXPECT_EQ(32.0, steels.at(1102, P::CREEP_STRENGTH, 11, 3).getLMP_Constant());
  EXPECT_EQ(5.0, steels.at(1102, P::CREEP_STRENGTH, 6, 1).getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
  EXPECT_EQ(573.16, steels.at(1102, P::CREEP_STRENGTH, 3, 2).getTemperature(1));
  const BlockOfData& rupture = steels.at(1102, P::STRESS_RUPTURE, 0, 0);
  // The fit is linear in the natural logarithm of time: 533.240 - 11.811 * ln(840) = 533.240 -
  // 79.531 = 453.71. The measured point at 840, checked below, is 455.1, so the fit is close to it
  // but not equal.
  EXPECT_NEAR(453.71, valueAt(rupture, P::STRESS_RUPTURE, 840), 0.01);
  EXPECT_NEAR(514.23, valueAt(rupture, P::STRESS_RUPTURE, 5), 0.01);
  const Phase* rp = steels.byId(1102).getProperty(P::STRESS_RUPTURE)->getPhase(0);
  // The raw points lie on the orientation beside the fitted block, so they are reached through the
  // property and the phase rather than with steels.at.
  RawData p0 = rp->getOrientation(0)->getRawData(), p2 = rp->getOrientation(2)->getRawData();
  // Must hold before the first point is read by index. The same goes for the eight points of
  // orientation 2 below, whose last index is 7.
  ASSERT_EQ(5, p0.getNumDataPoints());
  // A point is one string, x then y, separated by a space. Times are written with six decimals,
  // while the creep rates below use exponent form because six decimals would turn 4.638889E-09
  // into zero.
  EXPECT_EQ("840.000000 455.1", str(p0.getDataPoints()[0]));
  ASSERT_EQ(8, p2.getNumDataPoints());
  EXPECT_EQ("583.000000 158.6", str(p2.getDataPoints()[0]));
  EXPECT_EQ("0.500000 331.0", str(p2.getDataPoints()[7]));
  const Phase* cp = steels.byId(1102).getProperty(P::CREEP_RATE)->getPhase(0);
  const int points[] = {7, 6, 4};
  // The three stress levels of points are uneven, so a curve given its neighbour's points would
  // show by count.
  for (int o = 0; o < 3; ++o) EXPECT_EQ(points[o], cp->getOrientation(o)->getRawData().getNumDataPoints());
  EXPECT_EQ("4.638889E-09 399.9", str(cp->getOrientation(0)->getRawData().getDataPoints()[1]));
  const BlockOfData& rate = steels.at(1102, P::CREEP_RATE, 0, 0);
  // Both axes are logarithmic here: 0.05818967 * ln(4.6e-09) + 7.1102498 = 5.9932, and exp(5.9932)
  // is 400.7. The raw point checked just before has 399.9 at nearly the same rate.
  EXPECT_NEAR(400.7, valueAt(rate, P::CREEP_RATE, 4.6e-09), 0.05);
  EXPECT_NEAR(479.3, valueAt(rate, P::CREEP_RATE, 1e-07), 0.05);
  EXPECT_EQ("994", str(rate.getAddEditHistoryVersionStr()));
  const BlockOfData& iso = steels.at(1102, P::ISOCHRONOUS_CREEP, 0, 0);
  // The first quoted equation has no constant term, so the curve starts at zero strain and zero
  // stress. At 0.001 it gives -146.49 + 597.58 = 451.09, and the second equation must start from
  // the same stress.
  EXPECT_NEAR(451.09, polynomialValue(iso.getEquation(0), 0.001), 0.01);
  EXPECT_NEAR(451.09, polynomialValue(iso.getEquation(1), 0.001), 0.01);
  // For isochronous curves the extra value is the time in hours. It agrees with the wording of the
  // set, here 0.1 h in the note, and for the next check the label 3,000 h.
  EXPECT_EQ(0.1, iso.getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
  EXPECT_EQ(3000.0, steels.at(1102, P::ISOCHRONOUS_CREEP, 3, 9).getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
}

// Phases and orientations where the tables leave gaps or reuse labels.
TEST(FeAlloysP012Sets, PhaseAndOrientationLayout) {
  // Number of orientations in each phase. They add up to 69, the number of true stress-strain sets
  // that DataSetsPerProperty expects for 1102.
  const int orientations[] = {7, 8, 5, 7, 7, 6, 1, 4, 4, 4, 16};
  for (int ph = 0; ph < 11; ++ph) {
    int n = 0;
    // Probes by index because the numbering has gaps, so the highest index says nothing about the
    // count. A set stored at 64 or above would not be counted.
    for (int o = 0; o < 64; ++o) n += steels.find(1102, P::TRUE_STRESS_TRUE_STRAIN, ph, o) != nullptr;
    EXPECT_EQ(orientations[ph], n) << "phase " << ph;
  }
  // Phase 2 holds five sets but none at orientation 3. Phase 5 holds six and still reaches
  // orientation 7. Code that walks orientations has to accept a null result and carry on.
  EXPECT_EQ(nullptr, steels.find(1102, P::TRUE_STRESS_TRUE_STRAIN, 2, 3));
  EXPECT_NE(nullptr, steels.find(1102, P::TRUE_STRESS_TRUE_STRAIN, 5, 7));
  // The same count for the isochronous curves. The sum is 55, again the number expected for 1102
  // in DataSetsPerProperty.
  const int iso[] = {8, 8, 8, 10, 8, 6, 4, 3};
  for (int ph = 0; ph < 8; ++ph) {
    int n = 0;
    for (int o = 0; o < 64; ++o) n += steels.find(1102, P::ISOCHRONOUS_CREEP, ph, o) != nullptr;
    EXPECT_EQ(iso[ph], n) << "phase " << ph;
  }
  // Phase 3 is the one with ten orientations, and these two are its last, the times 1,000 h and
  // 3,000 h.
  EXPECT_EQ("1,000 h", steels.orientationLabel(1102, P::ISOCHRONOUS_CREEP, 3, 8));
  EXPECT_EQ("3,000 h", steels.orientationLabel(1102, P::ISOCHRONOUS_CREEP, 3, 9));
  EXPECT_EQ("0.1 h", steels.orientationLabel(1102, P::ISOCHRONOUS_CREEP, 7, 0));
  // A phase number has meaning only within its property: phase 0 is the 125 ksi condition for
  // compressive yield but the 100 ksi condition for tensile yield in the next check.
  EXPECT_EQ("heat treated to UTS of SS(125 ksi)SS", steels.phaseLabel(1102, P::COMP_YIELD_STRENGTH, 0));
  EXPECT_EQ("heat treated to UTS of SS(100 ksi)SS", steels.phaseLabel(1102, P::YIELD_STRENGTH, 0));
  const BlockOfData& bar = steels.at(1102, P::ULTIMATE_TENSILE_STRENGTH, 3, 0);
  // Two equations use break points 0 to 2, so 866 is the upper end of the data. Asking for
  // equation 2, one past the last, gives an empty text.
  ASSERT_EQ(2, bar.getNumOfEqu());
  EXPECT_EQ(866.0, bar.getTemperature(2));
  EXPECT_TRUE(bar.getEquation(2).empty());
  EXPECT_EQ(nullptr, steels.find(18899, P::FATIGUE_E_N_CURVE, 1, 3));
  // The phases use orientation numbers independently, so the label at orientation 3 of phase 0
  // comes back at orientation 0 of phase 1. Comparing the two labels avoids writing the text out
  // twice.
  EXPECT_EQ(steels.orientationLabel(18899, P::FATIGUE_E_N_CURVE, 0, 3), steels.orientationLabel(18899, P::FATIGUE_E_N_CURVE, 1, 0));
  EXPECT_EQ("tested in CC(H2)CC", steels.phaseLabel(18899, P::FATIGUE_S_N_CURVE, 1));
  EXPECT_EQ("effect of heat treatment on room temperature value", steels.phaseLabel(12271, P::PERCENT_ELONGATION, 0));
  EXPECT_EQ("liquid", steels.phaseLabel(1103, P::THERMAL_DIFFUSIVITY, 1));
}

// Single values: the stored value, the strain rate as the first
// extra value, and the version history.
TEST(FeAlloysP012Sets, SingleValues) {
  const BlockOfData& density = steels.at(18899, P::DENSITY, 0);
  // A single value goes through the same block type as a curve and is marked as such, so valueAt
  // works on it without a special path.
  EXPECT_TRUE(density.isSinglePointData());
  EXPECT_DOUBLE_EQ(7.85, valueAt(density, P::DENSITY, 293.15));
  EXPECT_TRUE(density.getReference().empty());
  EXPECT_EQ("994", str(density.getAddEditHistoryVersionStr()));
  // For tensile values the shared extra field holds the strain rate, where the fatigue sets keep
  // another quantity in it.
  EXPECT_EQ(5.5e-05, steels.at(18899, P::YIELD_STRENGTH, 1).getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
  const BlockOfData& uts = steels.at(1102, P::ULTIMATE_TENSILE_STRENGTH, 5, 0);
  EXPECT_DOUBLE_EQ(2049, valueAt(uts, P::ULTIMATE_TENSILE_STRENGTH, 293.15));
  // Both ends of the range are the same temperature, so the value is stated at 293.15 and for no
  // interval around it.
  EXPECT_EQ(293.15, uts.getTemperature(0));
  EXPECT_EQ(293.15, uts.getTemperature(1));
  EXPECT_EQ(0.0025, uts.getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
  EXPECT_EQ("956", str(uts.getAddEditHistoryVersionStr()));
  EXPECT_EQ("1102|29|0|15", str(steels.at(1102, P::PERCENT_ELONGATION, 0, 15).getDatasetUniqueIdentifierStr()));
  const BlockOfData& el = steels.at(1102, P::PERCENT_ELONGATION, 0, 9);
  EXPECT_DOUBLE_EQ(1.52, valueAt(el, P::PERCENT_ELONGATION, 293.15));
  EXPECT_EQ(1e-06, el.getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
  // FXString::find gives -1 when the text does not occur, so EXPECT_NE with -1 means that the note
  // contains it. These checks look for the part that tells one heat treatment from the next.
  EXPECT_NE(-1, steels.at(1102, P::PERCENT_ELONGATION, 0, 10).getNote().find("hardness HV 498"));
  EXPECT_NE(-1, steels.at(1102, P::YIELD_STRENGTH, 5, 10).getNote().find("hardness HV 468"));
  EXPECT_NE(-1, steels.at(1102, P::ULTIMATE_TENSILE_STRENGTH, 5, 12).getNote().find("hardness HV 421"));
  // Orientation 12 reads HV 421 in the tensile strength note but plain 421 in the yield strength
  // note. Both wordings are pinned as they are stored.
  EXPECT_NE(-1, steels.at(1102, P::YIELD_STRENGTH, 5, 12).getNote().find("hardness 421, "));
  EXPECT_DOUBLE_EQ(1300, valueAt(steels.at(12271, P::YIELD_STRENGTH, 0, 6), P::YIELD_STRENGTH, 293.15));
  // Reads the conductivity set as a resistivity and gets 5.5e-7 unchanged, which shows directly
  // that the set stores resistivity.
  EXPECT_DOUBLE_EQ(5.5e-7, valueAt(steels.at(15121, P::ELECTRICAL_CONDUCTIVITY, 0, 0), P::ELECTRICAL_RESISTIVITY, 293.15));
  EXPECT_EQ("994", str(steels.at(18898, P::PERCENT_ELONGATION, 0, 0).getAddEditHistoryVersionStr()));
  // A data set can carry a composition of its own beside that of its record.
  EXPECT_FALSE(steels.at(18898, P::PERCENT_ELONGATION, 0, 0).getComposition().empty());
}

// Notes and labels made by the note and label builders.
TEST(FeAlloysP012Sets, BuiltNotesAndLabels) {
  // A full note fixes the order of its parts: test, sample, material condition, dimensions,
  // strength and finally the kind of amplitude. Stresses have two decimals and their unit inside
  // SS marks, lengths are inside LL marks, and both marks are part of the stored text.
  EXPECT_EQ("axial fatigue at 0.1 Hz, 10% probably failure, failure defined as a 5% load drop, solid sample, tested in air, "
            "samples from longitudinal welded pipe, banded ferrite with a mean grain size of 11 microns, samples: LL(6 mm)LL "
            "outer diameter, outer surface roughness Rz = 0.2 microns, at room temperature: UTS = SS(543.00 MPa)SS, "
            "YS = SS(475.00 MPa)SS, total strain amplitude",
            str(steels.at(18899, P::FATIGUE_E_N_CURVE, 0, 0).getNote()));
  // The label repeats the conditions that distinguish curves in a plot: temperature, ratio, sample
  // and failure probability. The next check differs in the last three parts that can vary, namely
  // tube sample, 90% and stress amplitude.
  EXPECT_EQ("tested at $$20C$$, R = 0.1, axial, solid sample, Pf = 10%, total strain amplitude",
            steels.orientationLabel(18899, P::FATIGUE_E_N_CURVE, 0, 0));
  EXPECT_EQ("tested at $$20C$$, R = 0.1, axial, tube sample, Pf = 90%, stress amplitude",
            steels.orientationLabel(18899, P::FATIGUE_S_N_CURVE, 1, 2));
  const std::string x100 = str(steels.at(10311, P::TRUE_STRESS_TRUE_STRAIN, 0, 0).getNote());
  // With no tensile strength given, the strength list begins at YS and leaves no empty entry
  // behind. The X80 check below shows the opposite case, UTS followed directly by the elongation.
  EXPECT_NE(std::string::npos, x100.find("tested in the longitudinal direction, at room temperature: YS = SS(650.00 MPa)SS, 6% elongation"));
  EXPECT_EQ("tested at $$20C$$, R = -1, axial, cooled at 10;deg;C/s, total strain amplitude",
            steels.orientationLabel(15099, P::FATIGUE_E_N_CURVE, 1, 0));
  EXPECT_NE(-1, steels.at(3291, P::TRUE_STRESS_TRUE_STRAIN, 0, 0).getNote().find("at 30;deg;C/s, pre-strained 2%"));
  // The strengths are those at the test temperature of -80C, which is also the reference
  // temperature expected for this set in TemperaturesConvertedAtLoad, so the two have to change
  // together.
  EXPECT_NE(-1, steels.at(3279, P::FATIGUE_S_N_CURVE, 0, 2).getNote().find(
                    "at $$-80C$$: UTS = SS(760.00 MPa)SS, YS = SS(591.00 MPa)SS, 19% elongation, maximum stress"));
  EXPECT_NE(-1, steels.at(3279, P::TRUE_STRESS_TRUE_STRAIN, 0, 0).getNote().find("UTS = SS(650.00 MPa)SS, 21% elongation"));
  EXPECT_NE(-1, steels.at(15082, P::TRUE_STRESS_TRUE_STRAIN, 0, 0).getNote().find("29% elongation"));
  // Total and uniform elongation are separate entries, in this order.
  EXPECT_NE(-1, steels.at(15125, P::TRUE_STRESS_TRUE_STRAIN, 0, 0).getNote().find(
                    "at room temperature: UTS = SS(522.00 MPa)SS, YS = SS(390.00 MPa)SS, 44% elongation, 26% uniform elongation"));
  EXPECT_NE(-1, steels.at(18898, P::FATIGUE_S_N_CURVE, 1, 0).getNote().find(
                    "carburized layer in compression: at room temperature: UTS = SS(2426.00 MPa)SS, YS = SS(1906.00 MPa)SS, "
                    "gas carburized"));
  // The wording and the marker go together: a set whose label says unknown strain rate holds 1e10
  // in the extra field, as the next check shows for the same set.
  EXPECT_EQ("tested at $$20C$$, unknown strain rate", steels.orientationLabel(1101, P::COMP_TRUE_STRESS_STRAIN, 0, 0));
  EXPECT_EQ(1e10, steels.at(1101, P::COMP_TRUE_STRESS_STRAIN, 0, 0).getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
  EXPECT_EQ("tested at $$20C$$, unknown strain rate", steels.orientationLabel(6146, P::TRUE_STRESS_TRUE_STRAIN, 0, 0));
  EXPECT_EQ("LL(0.04 inch)LL thick sheet, normalized, held for 1800 s at the test temperature",
            str(steels.at(1102, P::TRUE_STRESS_TRUE_STRAIN, 1, 3).getNote()));
  // The reverse of the checks around it: this note must not contain the tempering text.
  EXPECT_EQ(-1, steels.at(1102, P::TRUE_STRESS_TRUE_STRAIN, 4, 2).getNote().find("tempered at $$1000F$$"));
  // Percentages are written as short as possible, 8% and 2% without decimals but 11.4% with one,
  // unlike the stresses with their fixed two.
  EXPECT_NE(-1, steels.at(1102, P::TRUE_STRESS_TRUE_STRAIN, 10, 2).getNote().find("8% elongation"));
  EXPECT_NE(-1, steels.at(1102, P::TRUE_STRESS_TRUE_STRAIN, 10, 8).getNote().find("YS = SS(1220.00 MPa)SS, 2% elongation"));
  EXPECT_NE(-1, steels.at(1102, P::TRUE_STRESS_TRUE_STRAIN, 10, 7).getNote().find("11.4% elongation"));
  // The longest form of a note: sheet and treatment, then strengths for two directions, hardness,
  // the caution on interpolated strain, the time and the kind of strain. The time has to agree
  // with the extra value of the set, which is 0.1 here.
  EXPECT_EQ(
      "LL(0.063 inch)LL thick sheet, normalized, tested in longitudinal direction, longitudinal at room temperature: "
      "UTS = SS(98.50 ksi)SS, YS = SS(74.00 ksi)SS, 16.5% elongation, transverse at room temperature: UTS = SS(97.50 ksi)SS, "
      "YS = SS(69.50 ksi)SS, 18% elongation, hardness HB 93 to 95, the data between 0 and EE(1^-3)EE strain is interpolated "
      "and should be used with caution, data for 0.1 h, plastic strain, elastic strain is not included",
      str(steels.at(1102, P::ISOCHRONOUS_CREEP, 0, 0).getNote()));
  const std::string n251 = str(steels.at(1102, P::ISOCHRONOUS_CREEP, 3, 8).getNote());
  const std::string tail = "calculated from the creep strength Larson-Miller parameter, the data between 0 and EE(1^-3)EE strain "
                           "is interpolated and should be used with caution, data for 1,000 h, plastic strain, elastic strain is "
                           "not included";
  // Compares only the end, so the wording in front is left open. The note must be at least as long
  // as the tail, or the subtraction wraps around and substr throws.
  EXPECT_EQ(tail, n251.substr(n251.size() - tail.size()));
  // The upper limit of the interpolated strain differs between sets: 1^-2 here, 3^-3 in the next
  // check and 1^-3 above. It is an argument of the single set and not a fixed phrase.
  EXPECT_NE(-1, steels.at(1102, P::ISOCHRONOUS_CREEP, 2, 0).getNote().find("between 0 and EE(1^-2)EE strain"));
  EXPECT_NE(-1, steels.at(1102, P::ISOCHRONOUS_CREEP, 1, 5).getNote().find("between 0 and EE(3^-3)EE strain"));
  EXPECT_NE(-1, steels.at(1102, P::FATIGUE_S_N_CURVE, 6, 1).getNote().find("UTS = SS(180.00 ksi)SS, YS = SS(174.00 ksi)SS, electro-polished"));
  // In this set the strengths stand in the phase label, so they apply to every orientation under
  // that phase.
  EXPECT_EQ("as-received, at room temperature: UTS = SS(1094.00 MPa)SS, YS = SS(940.00 MPa)SS",
            steels.phaseLabel(1103, P::FATIGUE_E_N_CURVE, 0));
  EXPECT_NE(-1, steels.at(1103, P::FATIGUE_E_N_CURVE, 1, 0).getNote().find("at 11;deg;C/min"));
  EXPECT_EQ("tested at $$20C$$, R = -1, ultrasonic, longitudinal, maximum stress", steels.orientationLabel(1103, P::FATIGUE_S_N_CURVE, 0, 0));
  // For 4140 the source remark comes first and the method second, while the X100Q notes put the
  // remark on the source last.
  EXPECT_EQ("same data as for 4130, calculated from the mean coefficient of thermal expansion", str(steels.at(1103, P::DL_L, 0).getNote()));
  // Phase 1 is the liquid, whose diffusivity carries no note.
  EXPECT_TRUE(steels.at(1103, P::THERMAL_DIFFUSIVITY, 1).getNote().empty());
}

}  // namespace
