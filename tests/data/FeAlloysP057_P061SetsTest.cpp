// The data sets of 19-9 DX, the nickel steels, the HP 9-4 steels and the
// AerMet steels other than the creep data: temperatures converted when
// loaded, fatigue and stress-strain metadata, texts built from label
// operations, single values, references joined from several citations,
// version histories, and the relations the definitions state.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <string>

#include "data/FeAlloysP057_P061Support.h"
#include "model/Orientation.h"

using namespace FeAlloysTest;
using namespace FeAlloysP057Test;

namespace {

// The length test comes first because the unsigned subtraction would wrap for a text shorter than
// the tail, and compare would then throw. An empty tail matches every text.
bool endsWith(const std::string& s, const std::string& tail) {
  return s.size() >= tail.size() && s.compare(s.size() - tail.size(), tail.size(), tail) == 0;
}

// Closing words of the notes on converted stress-strain sets, compared character for character.
// The literals join without a separator, so the blank before the closing quote of the first one
// belongs to the text.
const std::string CONVERTED =
    "values were converted from engineering stress-strain to true stress-strain using the relationship in the "
    "README.html file, initial yield calculated as 0.2% offset";

}  // namespace

TEST(FeAlloysP057_P061, TemperaturesAreConvertedWhenLoaded) {
  // Each row gives the material id, the property, the phase and orientation indices, and the
  // expected kelvin value. Orientation -1 addresses sets stored without one. Fahrenheit and
  // Celsius rows call the conversion functions, so the expectation carries no hand-rounded digits:
  // -110 F, for example, is (-110 + 459.67) * 5 / 9, about 194.26 K.
  const ReferenceTemperature cases[] = {
      {15116, P::TRUE_STRESS_TRUE_STRAIN, 0, 0, TempConversion::convertCtoK(20)},
      {15116, P::FATIGUE_S_N_CURVE, 0, 0, TempConversion::convertCtoK(20)},
      {1211, P::TRUE_STRESS_TRUE_STRAIN, 0, 0, TempConversion::convertCtoK(20)},
      {1211, P::TRUE_STRESS_TRUE_STRAIN, 0, 1, TempConversion::convertFtoK(-110)},
      {1211, P::TRUE_STRESS_TRUE_STRAIN, 0, 2, 77.6},  // given in kelvin, not converted from -320 F
      {1211, P::TRUE_STRESS_TRUE_STRAIN, 0, 3, 20.4},
      {1211, P::FATIGUE_S_N_CURVE, 0, 0, TempConversion::convertFtoK(70)},
      {1211, P::FATIGUE_S_N_CURVE, 0, 2, TempConversion::convertFtoK(-320)},
      {1211, P::FATIGUE_S_N_CURVE, 1, 3, TempConversion::convertFtoK(-423)},
      {1211, P::FATIGUE_E_N_CURVE, 0, 1, TempConversion::convertFtoK(-110)},
      {1211, P::DL_L, 0, -1, 293},
      {1211, P::MTE, 0, -1, 293},
      {1211, P::CTE, 0, -1, 0},
      {1212, P::DL_L, 0, -1, 293},
      {1212, P::DENSITY, 0, -1, 0},
      {1212, P::COMP_TRUE_STRESS_STRAIN, 1, 0, TempConversion::convertCtoK(20)},
      {9462, P::DL_L, 0, -1, 293},
      {9462, P::MTE, 0, -1, 293},
      {9462, P::CTE, 0, -1, 0},
  };
  for (const ReferenceTemperature& c : cases) steels().expectReferenceTemperature(c);
  // Guards the difference between the two sources of one nominal temperature. -320 F converts to
  // about 77.594 K on the fatigue set, while the stress-strain set holds 77.6. Storing both the
  // same way would make one of the table rows above fail as well.
  EXPECT_NE(steels().at(1211, P::TRUE_STRESS_TRUE_STRAIN, 0, 2).getRefTemperatureK(),
            steels().at(1211, P::FATIGUE_S_N_CURVE, 0, 2).getRefTemperatureK());
}

// Fatigue sets: R ratio as first extra value, no e-N strain rate, Kt 3.1 on
// the notched phase; stress-strain sets: the strain rate.
TEST(FeAlloysP057_P061, MetadataCarryTheirValues) {
  // Marks a value that a set does not have. It fills the second extra slot in every row here,
  // while the last column is the stress concentration factor, 1.0 for the sets that are not
  // notched.
  const double NONE = 1e10;
  const Extras cases[] = {
      {15116, P::FATIGUE_S_N_CURVE, 0, 0, -1, NONE, 1.0},    {15116, P::TRUE_STRESS_TRUE_STRAIN, 0, 0, 0.00083, NONE, 1.0},
      {1211, P::FATIGUE_S_N_CURVE, 0, 0, -1, NONE, 1.0},     {1211, P::FATIGUE_S_N_CURVE, 0, 3, -1, NONE, 1.0},
      {1211, P::FATIGUE_S_N_CURVE, 1, 0, -1, NONE, 3.1},     {1211, P::FATIGUE_S_N_CURVE, 1, 3, -1, NONE, 3.1},
      {1211, P::FATIGUE_E_N_CURVE, 0, 2, -1, NONE, 1.0},     {1211, P::TRUE_STRESS_TRUE_STRAIN, 0, 3, 0.00033, NONE, 1.0},
      {1211, P::COMP_TRUE_STRESS_STRAIN, 0, 0, 0.001, NONE, 1.0}, {1211, P::TRUE_STRESS_TRUE_STRAIN, 1, 0, 0.002, NONE, 1.0},
      {1212, P::TRUE_STRESS_TRUE_STRAIN, 0, 0, 0.004, NONE, 1.0}, {1212, P::COMP_TRUE_STRESS_STRAIN, 1, 0, 0.004, NONE, 1.0},
  };
  for (const Extras& c : cases) steels().expectExtras(c);
  // Runs over the four test temperatures, which are the orientations of these sets. The equation
  // type is read from the notched S-N phase, the composition from the e-N sets, so one loop covers
  // two properties.
  for (int o = 0; o < 4; ++o) {
    EXPECT_EQ(7, (int)steels().at(1211, P::FATIGUE_S_N_CURVE, 1, o).getEquationType());
    // The STREQ form compares the characters; text() is handed over as a C string, and a plain
    // EXPECT_EQ on two such pointers would compare addresses.
    EXPECT_STREQ("bal. Fe, 8.6 Ni, 0.1 C, 0.75 Mn, 0.23 Si, 0.024 S, 0.01 P (wt %)",
                 steels().at(1211, P::FATIGUE_E_N_CURVE, 0, o).getComposition().text());
  }
  EXPECT_STREQ("bal. Fe, 9.1 Ni, 0.025 C (wt %)", steels().at(1211, P::COMP_TRUE_STRESS_STRAIN, 0, 0).getComposition().text());
  EXPECT_STREQ("bal. Fe, 9 Ni, 4.5 Co, 1 Mo, 0.7 Cr, 0.1 V, 0.3 Mn, 0.2 C (wt %)",
               steels().at(1212, P::TRUE_STRESS_TRUE_STRAIN, 1, 0).getComposition().text());
  // The factor 3.1 is held twice, as a number in the extras checked above and as words in this
  // label. A change to one needs the same change to the other.
  EXPECT_EQ("normalized & aged, Kt = 3.1", steels().phaseLabel(1211, P::FATIGUE_S_N_CURVE, 1));
  // Labels keep the temperature in the unit of the source between $$ marks, although the same set
  // stores its reference temperature in kelvin.
  EXPECT_EQ("tested at $$-423F$$, R = -1, flexure, maximum strain",
            steels().orientationLabel(1211, P::FATIGUE_E_N_CURVE, 0, 3));
  EXPECT_EQ("tested at $$20C$$, R = -1, axial, stress amplitude",
            steels().orientationLabel(15116, P::FATIGUE_S_N_CURVE, 0, 0));
}

TEST(FeAlloysP057_P061, TextsBuiltFromLabelsAtLoad) {
  // Tensile summary shared by both notes of 15116 below. The loads have two decimals here, and the
  // numbers 1259, 967 and 30 are also stored as single values, which another test reads back.
  const std::string ts8 =
      "at room temperature: UTS = SS(1259.00 MPa)SS, YS = SS(967.00 MPa)SS, 30% elongation, 5.8% uniform elongation";
  const std::string ts9 = "at room temperature: UTS = SS(128.00 ksi)SS, YS = SS(81.00 ksi)SS, 17.3% elongation";
  // The expected tail starts with a comma and a blank, so the joints between the pieces are
  // checked along with the pieces. A lost or doubled separator would fail.
  EXPECT_TRUE(endsWith(str(steels().at(15116, P::TRUE_STRESS_TRUE_STRAIN, 0, 0).note), ", " + ts8 + ", " + CONVERTED));
  EXPECT_TRUE(endsWith(str(steels().at(15116, P::FATIGUE_S_N_CURVE, 0, 0).note),
                       ", axial fatigue at 10 Hz, " + ts8 + ", stress amplitude"));
  // Compared in full and not only by its tail, so the opening words and the two normalizing
  // temperatures are fixed too. Orientation 2 stands in for the notched sets.
  EXPECT_EQ("flexure fatigue, LL(0.04 inch)LL sheet, normalized at $$1450F$$ to $$1650F$$, aged 2 h at $$1050F$$, " + ts9 +
                ", maximum stress",
            str(steels().at(1211, P::FATIGUE_S_N_CURVE, 1, 2).note));
  EXPECT_TRUE(endsWith(str(steels().at(1211, P::FATIGUE_E_N_CURVE, 0, 0).note), ts9 + ", maximum strain"));
  EXPECT_TRUE(endsWith(str(steels().at(1211, P::ULTIMATE_TENSILE_STRENGTH, 0, 1).note),
                       ", below $$20C$$, was multiplied by 0.9 to match the high temperature data"));
  EXPECT_TRUE(endsWith(str(steels().at(1211, P::YIELD_STRENGTH, 0, 1).note),
                       ", 0.2% offset, data from Warren & Reed, below $$20C$$, was multiplied by 0.76 to match the high "
                       "temperature data"));
  EXPECT_EQ("", str(steels().at(1211, P::MTE, 0).note));
  EXPECT_EQ("Republic steel, phase changes near $$1250F$$ and $$1050K$$", str(steels().at(1212, P::DL_L, 0).note));
  // The density note is the dL/L note checked just above with one more phrase added, because
  // density is derived from the expansion curve. Edits to the shared part have to reach both.
  EXPECT_EQ("Republic steel, phase changes near $$1250F$$ and $$1050K$$, calculated from the linear expansion and the "
            "room temperature density",
            str(steels().at(1212, P::DENSITY, 0).note));
  EXPECT_TRUE(endsWith(str(steels().at(1212, P::COMP_TRUE_STRESS_STRAIN, 0, 0).note),
                       "4 h at $$1000F$$ air cool, interpolated between 0 and 0.1% plastic strain, Republic steel, " +
                           CONVERTED));
  // One operand must be a std::string for the + to compile, since two string literals cannot be
  // added. The text itself is one continuous note.
  EXPECT_EQ("same data as for 19-9 DL, " + std::string("calculated from E and G, errors may be large") +
                ", Carpenter Technology",
            str(steels().at(9462, P::BULK_MODULUS, 0).note));
}

TEST(FeAlloysP057_P061, ReferencesJoinTheirCitations) {
  const std::string sep = "|||";
  // Counts separators and adds one, so a reference without a separator, even an empty one, counts
  // as 1. For "A|||B" the first find hits at index 1; the next starts at 2, sees only two bars,
  // and the result is 2.
  auto citations = [&](long uid, int p, int q, int o) {
    std::string r = str(steels().at(uid, p, q, o).getReference());
    int n = 1;
    for (size_t i = r.find(sep); i != std::string::npos; i = r.find(sep, i + 1)) ++n;
    return n;
  };
  EXPECT_EQ(2, citations(1211, P::FATIGUE_S_N_CURVE, 0, 0));
  EXPECT_EQ(1, citations(1211, P::FATIGUE_E_N_CURVE, 0, 0));
  // Cuts off the first citation and its separator from the S-N reference; what is left must be the
  // whole e-N reference. The cut relies on the separator that the count of 2 above has checked,
  // and on the shared citation coming last.
  EXPECT_EQ(str(steels().at(1211, P::FATIGUE_E_N_CURVE, 0, 0).getReference()),
            str(steels().at(1211, P::FATIGUE_S_N_CURVE, 0, 0).getReference()).substr(
                str(steels().at(1211, P::FATIGUE_S_N_CURVE, 0, 0).getReference()).find(sep) + sep.size()));
  // Orientation 1 cites a second source and orientation 0 does not, so the citations belong to the
  // single set and not to the property.
  EXPECT_EQ(2, citations(1211, P::ULTIMATE_TENSILE_STRENGTH, 0, 1));
  EXPECT_EQ(1, citations(1211, P::ULTIMATE_TENSILE_STRENGTH, 0, 0));
  EXPECT_EQ(2, citations(1212, P::DL_L, 0, -1));
  EXPECT_TRUE(endsWith(str(steels().at(1212, P::ELASTIC_MODULUS, 0).getReference()), ", p2-78"));
  EXPECT_TRUE(endsWith(str(steels().at(1212, P::ULTIMATE_TENSILE_STRENGTH, 0).getReference()), ", p2-77"));
  EXPECT_EQ(2, citations(9462, P::DL_L, 0, -1));
  EXPECT_EQ(2, citations(9462, P::ELASTIC_MODULUS, 0, -1));
  EXPECT_EQ(1, citations(9462, P::ULTIMATE_TENSILE_STRENGTH, 1, 2));
}

TEST(FeAlloysP057_P061, SingleValuesOf8NiSteel) {
  const struct {
    int property;
    double value;
  } cases[] = {{P::ULTIMATE_TENSILE_STRENGTH, 1259}, {P::YIELD_STRENGTH, 967}, {P::PERCENT_ELONGATION, 30}};
  // Each of the three properties holds one number, so there is no curve to sample. The loop checks
  // that the value, version, phase label and note are all set on each of them.
  for (const auto& c : cases) {
    const BlockOfData& d = steels().at(15116, c.property, 0);
    EXPECT_TRUE(d.isSinglePointData()) << c.property;
    // Read at 293.15 K, which is 20 C, through the same evaluation that curves use, so the test
    // also covers how a single point is returned.
    EXPECT_DOUBLE_EQ(c.value, DataTest::curveValue(d, 293.15)) << c.property;
    EXPECT_EQ("956", str(d.getAddEditHistoryVersionStr()));
    EXPECT_EQ("martensite", steels().phaseLabel(15116, c.property, 0));
    // The strength set serves as the model: the other two must carry an identical note. On the
    // first pass it is compared with itself.
    EXPECT_EQ(str(steels().at(15116, P::ULTIMATE_TENSILE_STRENGTH, 0).note), str(d.note));
  }
}

TEST(FeAlloysP057_P061, VersionHistoriesOfTheNickelSteels) {
  std::map<std::string, int> n;
  for (long uid : {15116L, 1211L, 1212L})
    DataTest::forEachDataSet(steels().byId(uid), [&](int p, int, int, const BlockOfData& d) {
      const std::string v = str(d.getAddEditHistoryVersionStr());
      // A version seen for the first time starts at 0 in the map and becomes 1, so no list of
      // expected versions is needed while counting.
      ++n[v];
      if (v == "974") {
        // The check runs one way: a set of version 974 must be an e-N set. Together with the count
        // of 4 below it keeps this version off the other properties.
        EXPECT_EQ(P::FATIGUE_E_N_CURVE, p);
      }
    });
  EXPECT_EQ(5, n["956"]);
  EXPECT_EQ(4, n["974"]);
  // Comes to 38. The 4 taken away is the number of 974 sets counted on the line before, so adding
  // or re-versioning a set changes more than one of these totals.
  EXPECT_EQ(29 - 4 + 13, n["948"]);
  // Rules out a fourth version text. Looking up an absent key inserts it with 0, so a missing
  // version does not show in this size but in its own count above.
  EXPECT_EQ(3u, n.size());
}

// Where a curve ends in a constant zone its last fitted zone meets the
// constant at the inner breakpoint; where both zones of a set hold one
// equation the curve is one polynomial; the specific heat of the liquid
// HP 9-4-20 is a constant on a record that sets no liquidus.
TEST(FeAlloysP057_P061, StatedRelationsOfTheCurves) {
  // One breakpoint between zone 0 and zone 1: x is the cycle count there, value the constant of
  // the outer zone, and tolerance an absolute limit in the unit of the value, which is why the
  // strain rows need 1e-7 and the stress rows 0.01 or 1.
  struct Joint {
    long uid;
    int property, phase, orientation;
    double x, value, tolerance;
  };
  const Joint joints[] = {{15116, P::FATIGUE_S_N_CURVE, 0, 0, 308465.015, 200, 0.01},
                          {1211, P::FATIGUE_E_N_CURVE, 0, 0, 2988821.416, 0.0025, 1e-7},
                          {1211, P::FATIGUE_E_N_CURVE, 0, 2, 1.0e6, 0.0037016, 1e-7},
                          {1211, P::FATIGUE_S_N_CURVE, 1, 0, 2.0e6, 221, 1.0}};
  for (const Joint& j : joints) {
    const BlockOfData& d = steels().at(j.uid, j.property, j.phase, j.orientation);
    // The zones are polynomials in ln N, so the cycle count is converted before it is passed on.
    // For 2.0e6 cycles the argument is about 14.51.
    const double lnx = std::log(j.x);
    // Evaluates each zone's polynomial directly instead of through curveValue, which would pick
    // just one zone at the breakpoint and hide a step between them.
    EXPECT_NEAR(j.value, DataTest::polynomialValue(d.getEquation(0), lnx), j.tolerance) << j.uid << "|" << j.property;
    EXPECT_NEAR(j.value, DataTest::polynomialValue(d.getEquation(1), lnx), j.tolerance) << j.uid << "|" << j.property;
  }
  const BlockOfData& cte = steels().at(1211, P::CTE, 0);
  EXPECT_EQ(cte.getEquation(0), cte.getEquation(1));
  // Zone bounds are numbered one more than the zones: with two equations, index 0 is the start, 1
  // the inner breakpoint and 2 the end. As both equations are equal, nothing changes at 255.
  EXPECT_EQ(255.0, cte.getTemperature(1));
  const BlockOfData& liquid = steels().at(1212, P::SPECIFIC_HEAT, 1);
  EXPECT_EQ("liquid", steels().phaseLabel(1212, P::SPECIFIC_HEAT, 1));
  EXPECT_DOUBLE_EQ(0.196, DataTest::curveValue(liquid, 1800));
  EXPECT_EQ(0.0, steels().byId(1212).getTliq());
  // 19-9 DX: the expansion coefficient is the derivative of dL/L, which is
  // zero at its reference temperature
  const BlockOfData& dll = steels().at(9462, P::DL_L, 0);
  EXPECT_NEAR(0.0, DataTest::curveValue(dll, 293), 1e-11);
  // The two points lie exactly 1 K apart, so their difference is already the slope per kelvin and
  // needs no division. At 300 K it is dL/L at 300.5 less dL/L at 299.5. A different step would
  // need dividing by its width.
  for (double T : {300.0, 600.0, 1000.0})
    EXPECT_NEAR(DataTest::curveValue(steels().at(9462, P::CTE, 0), T),
                (DataTest::curveValue(dll, T + 0.5) - DataTest::curveValue(dll, T - 0.5)), 1e-10);
  // the quoted tensile curves of 19-9 DX join at their inner breakpoints
  EXPECT_NEAR(539.85, DataTest::curveValue(steels().at(9462, P::ULTIMATE_TENSILE_STRENGTH, 0, 1), 756), 0.01);
  const BlockOfData& ys = steels().at(9462, P::YIELD_STRENGTH, 1, 2);
  // Three zones have two inner breakpoints, 924 and 1005, and each is checked from both sides.
  // These polynomials take the temperature itself, unlike the fatigue ones, which take ln N.
  EXPECT_NEAR(DataTest::polynomialValue(ys.getEquation(0), 924), DataTest::polynomialValue(ys.getEquation(1), 924), 0.01);
  EXPECT_NEAR(DataTest::polynomialValue(ys.getEquation(1), 1005), DataTest::polynomialValue(ys.getEquation(2), 1005), 0.01);
}

TEST(FeAlloysP057_P061, HpSteelsFatigueAndStressStrain) {
  // Here the marker also appears in the first slot, for a stress-strain set of 1213 that has no
  // strain rate to give.
  const double NONE = 1e10;
  const Extras cases[] = {
      {8988, P::FATIGUE_S_N_CURVE, 0, 0, 0.1, NONE, 1.0}, {8988, P::FATIGUE_S_N_CURVE, 1, 2, 0.1, NONE, 3.0},
      {8988, P::FATIGUE_S_N_CURVE, 3, 0, 0.1, NONE, 3.0}, {8988, P::ULTIMATE_TENSILE_STRENGTH, 1, 1, 8.33e-4, NONE, 1.0},
      {8988, P::YIELD_STRENGTH, 0, 0, 4.17e-5, NONE, 1.0}, {8988, P::PERCENT_ELONGATION, 1, 0, 8.33e-4, NONE, 1.0},
      {1213, P::FATIGUE_S_N_CURVE, 0, 1, 0.1, NONE, 1.0}, {1213, P::TRUE_STRESS_TRUE_STRAIN, 2, 0, NONE, NONE, 1.0},
      {8989, P::FATIGUE_S_N_CURVE, 1, 1, 0.1, NONE, 3.0}, {8989, P::FATIGUE_S_N_CURVE, 2, 2, 0.1, NONE, 1.0},
      {8989, P::COMP_YIELD_STRENGTH, 1, 1, 4.17e-5, NONE, 1.0}, {8989, P::PERCENT_ELONGATION, 0, 0, 8.33e-4, NONE, 1.0},
  };
  for (const Extras& c : cases) steels().expectExtras(c);
  const ReferenceTemperature temperatures[] = {
      {8988, P::FATIGUE_S_N_CURVE, 2, 2, TempConversion::convertFtoK(700)},
      {8988, P::FATIGUE_S_N_CURVE, 1, 1, TempConversion::convertFtoK(500)},
      {1213, P::TRUE_STRESS_TRUE_STRAIN, 0, 2, TempConversion::convertFtoK(300)},
      {1213, P::TRUE_STRESS_TRUE_STRAIN, 2, 0, TempConversion::convertFtoK(-110)},
      {1213, P::FATIGUE_S_N_CURVE, 0, 0, TempConversion::convertCtoK(20)},
      {8989, P::FATIGUE_S_N_CURVE, 3, 1, TempConversion::convertFtoK(300)},
      {8989, P::DL_L, 0, 0, 293},
      {8989, P::DENSITY, 0, 0, 0},
  };
  for (const ReferenceTemperature& t : temperatures) steels().expectReferenceTemperature(t);
  EXPECT_EQ(2, steels().at(8989, P::FATIGUE_S_N_CURVE, 2, 0).getNumOfEqu());
  // On stress-strain sets the bounds returned by getTemperature are strains, so 0.04 is a
  // breakpoint in strain and not a temperature. The comparison is exact.
  EXPECT_EQ(0.04, steels().at(1213, P::TRUE_STRESS_TRUE_STRAIN, 0, 0).getTemperature(2));
  EXPECT_EQ(0.02, steels().at(1213, P::TRUE_STRESS_TRUE_STRAIN, 2, 1).getTemperature(1));
  EXPECT_EQ("tested at $$500F$$, unknown strain rate", steels().orientationLabel(1213, P::TRUE_STRESS_TRUE_STRAIN, 1, 3));
  EXPECT_EQ("tested at $$300F$$, R = 0.1, axial, Kt = 3, maximum stress",
            steels().orientationLabel(8989, P::FATIGUE_S_N_CURVE, 3, 1));
  EXPECT_TRUE(endsWith(str(steels().at(1213, P::FATIGUE_S_N_CURVE, 0, 1).note),
                       "axial fatigue at 30 Hz, at room temperature: UTS = SS(268.00 ksi)SS, YS = SS(220.00 ksi)SS, 10% "
                       "elongation, maximum stress"));
  EXPECT_TRUE(endsWith(str(steels().at(1213, P::ULTIMATE_TENSILE_STRENGTH, 1, 3).note),
                       ", spread in data points was +/- SS(200 MPa)SS"));
  // HP 9-4-25: the note of the average of all carries the separator between its two loads
  EXPECT_EQ(0u, str(steels().at(8988, P::ELASTIC_MODULUS, 6, 0).note)
                    .find("in compression|||in tension, average of plates and forgings in longitudinal and transverse"));
  // its handbook reference names the handbook twice: ", p2-77 " (with its blank), the separator, ", p2-82"
  const std::string handbook = str(steels().at(8988, P::DL_L, 0).getReference());
  const size_t cut = handbook.find("|||");
  // Has to be fatal: without a separator, cut + 3 would wrap round to 2 and the checks below would
  // compare meaningless pieces.
  ASSERT_NE(std::string::npos, cut);
  const std::string first = handbook.substr(0, cut), second = handbook.substr(cut + 3);
  EXPECT_TRUE(endsWith(first, ", p2-77 ")) << first;
  EXPECT_TRUE(endsWith(second, ", p2-82")) << second;
  // Removes the page endings, 8 characters for ", p2-77 " with its trailing blank and 7 for ",
  // p2-82". What remains is the handbook name, which must be the same in both citations.
  EXPECT_EQ(first.substr(0, first.size() - 8), second.substr(0, second.size() - 7));
  // where a fatigue curve has two or three zones they join at the inner breakpoints
  EXPECT_NEAR(989.75, DataTest::curveValue(steels().at(1213, P::FATIGUE_S_N_CURVE, 0, 0), 2.58e6), 0.05);
  // curveValue is given the cycle count itself and takes care of the fit type, whereas
  // polynomialValue in the joint checks needs the logarithm.
  EXPECT_NEAR(1192.57, DataTest::curveValue(steels().at(8988, P::FATIGUE_S_N_CURVE, 0, 0), 58800), 0.05);
}

// Every fatigue curve of these steels falls (or stays level) with the cycle
// count over its whole range; every stress-strain curve starts above zero,
// rises over its first zone and, where it softens afterwards (necking in
// tension, recrystallization in hot compression), keeps at least 3/4 of its
// peak: a wrong sign or a segment out of place shows here.
TEST(FeAlloysP057_P061, FatigueFallsAndFlowStressRises) {
  steels().forEachSet([](const Material& m, int p, int q, int o, const BlockOfData& d) {
    const bool fatigue = p == P::FATIGUE_S_N_CURVE || p == P::FATIGUE_E_N_CURVE;
    const bool flow = p == P::TRUE_STRESS_TRUE_STRAIN || p == P::COMP_TRUE_STRESS_STRAIN;
    if (!fatigue && !flow) return;
    // With n equations the bound of index n is the end of the last zone, so lo and hi span the
    // whole curve whatever its number of zones.
    const double lo = d.getTemperature(0), hi = d.getTemperature(d.getNumOfEqu());
    const std::string where = std::string(m.getFullName().text()) + ", property " + std::to_string(p) + ", " +
                              std::to_string(q) + "/" + std::to_string(o);
    // The first point has no predecessor, hence NAN, and no earlier peak, hence 0. At k = 0 only
    // the test for a positive flow stress can therefore fail.
    double previous = NAN, peak = 0;
    for (int k = 0; k <= 100; ++k) {
      // Cycle counts span decades, so fatigue steps are equal ratios: from 1e3 to 1e7 the midpoint
      // k = 50 is 1e5. This needs lo above zero. Strains may start at zero and are stepped
      // linearly.
      const double x = fatigue ? lo * std::pow(hi / lo, k / 100.0) : lo + (hi - lo) * k / 100;
      const double v = DataTest::curveValue(d, x);
      // Allows a rise of 0.5% from one point to the next, so that small steps at zone joints pass:
      // after 400, a value of 402 is accepted and 403 is not.
      if (fatigue && k > 0 && v > previous * 1.005) {
        ADD_FAILURE() << where << ": " << previous << " then " << v << " at " << x;
        break;
      }
      // The peak holds earlier points only, because it is updated after this test. With a peak of
      // 1000, a later value of 750 passes and 740 fails.
      if (flow && (v <= 0 || v < 0.75 * peak)) {
        ADD_FAILURE() << where << ": " << v << " at " << x << " after a peak of " << peak;
        // Leaves the sampling loop after the first bad point, so a faulty curve gives one message
        // and not a hundred; the remaining sets are still visited.
        break;
      }
      previous = v;
      peak = std::fmax(peak, v);
    }
    if (flow) {
      // Compares the start with a point one tenth into the first zone, early enough to lie on the
      // rise even if the curve softens later in that zone.
      EXPECT_GT(DataTest::curveValue(d, lo + 0.1 * (d.getTemperature(1) - lo)), DataTest::curveValue(d, lo)) << where;
    }
  });
}

// AerMet 100: one loop stores the flux density and both permeabilities from
// the same B(H) texts; only the permeability notes name the B v H curve.
TEST(FeAlloysP057_P061, AerMetMagneticLoopSharesItsCurves) {
  for (int phase = 0; phase < 2; ++phase) {
    const BlockOfData& b = steels().at(1214, P::MAGNETIC_FLUX_DENSITY_B, phase, 0);
    for (int p : {P::ABSOLUTE_PERMEABILITY, P::RELATIVE_PERMEABILITY}) {
      const BlockOfData& mu = steels().at(1214, p, phase, 0);
      expectSameCurve(b, mu);
      // The permeability note must be the flux density note plus one phrase, so a change to the
      // shared text is followed automatically, while a missing or repeated phrase fails.
      EXPECT_EQ(str(b.note) + ", calculated from the B v H curve", str(mu.note)) << p;
      EXPECT_EQ(steels().phaseLabel(1214, P::MAGNETIC_FLUX_DENSITY_B, phase), steels().phaseLabel(1214, p, phase));
    }
    EXPECT_DOUBLE_EQ(TempConversion::convertCtoK(20), b.getRefTemperatureK());
    // the field intensity set is the inverse of the flux density curve
    const BlockOfData& h = steels().at(1214, P::MAGNETIC_FIELD_INTENSITY_H, phase, 0);
    EXPECT_EQ(str(b.note), str(h.note));
    const double lo = b.getTemperature(0), hi = b.getTemperature(b.getNumOfEqu());
    // Both ends are left out. The check divides by the field, which must not be zero, and the
    // inverse fit is compared only inside the range.
    for (int k = 1; k < 10; ++k) {
      const double field = lo + (hi - lo) * k / 10;
      // Goes from field to flux density and back, then compares the ratio with 1. The two curves
      // are separate fits, so 8% is allowed: a field of 1000 may return as 920 to 1080.
      EXPECT_NEAR(1, DataTest::curveValue(h, DataTest::curveValue(b, field)) / field, 0.08) << phase << " at " << field;
    }
  }
  EXPECT_EQ("overaged annealed at $$1250F$$ 16 h, air cooled", str(steels().at(1214, P::MAGNETIC_FLUX_DENSITY_B, 1, 0).note));
}

// AerMet 100 and 340: in each expansion orientation dL/L is the mean
// coefficient times (T - 293 K) and the coefficient its derivative; the
// averages hold the means of the annealed and heat treated curves.
TEST(FeAlloysP057_P061, AerMetExpansionOrientationsAgree) {
  for (long uid : {1214L, 8946L})
    for (int o = 0; o < 3; ++o) {
      // Adds the material and orientation to any failure inside the loop, whose own messages name
      // just the temperature or property.
      SCOPED_TRACE(testing::Message() << uid << " orientation " << o);
      const BlockOfData& dll = steels().at(uid, P::DL_L, 0, o);
      const BlockOfData& mte = steels().at(uid, P::MTE, 0, o);
      const BlockOfData& cte = steels().at(uid, P::CTE, 0, o);
      EXPECT_EQ(293.0, dll.getRefTemperatureK());
      EXPECT_EQ(0.0, steels().at(uid, P::DENSITY, 0, o).getRefTemperatureK());
      for (double T : {350.0, 500.0, 700.0, 811.0}) {
        // The factor uses 293, the reference temperature checked above. A mean coefficient of 1e-5
        // at 500 K, for instance, requires dL/L = 1e-5 * 207 = 0.00207.
        EXPECT_NEAR(DataTest::curveValue(mte, T) * (T - 293), DataTest::curveValue(dll, T), 2e-7) << T;
        EXPECT_NEAR((DataTest::curveValue(dll, T + 0.5) - DataTest::curveValue(dll, T - 0.5)), DataTest::curveValue(cte, T),
                    2e-9)
            << T;
        // Orientations 0 and 1 are the annealed and the heat treated curves, and 2 is their
        // average, so the check of the means below applies to 2 alone.
        if (o != 2) continue;
        for (int p : {P::DL_L, P::MTE, P::CTE}) {
          const double annealed = DataTest::curveValue(steels().at(uid, p, 0, 0), T);
          const double treated = DataTest::curveValue(steels().at(uid, p, 0, 1), T);
          EXPECT_NEAR((annealed + treated) / 2, DataTest::curveValue(steels().at(uid, p, 0, 2), T), 1e-9) << p << " at " << T;
        }
      }
    }
  EXPECT_EQ(673.16, steels().at(1214, P::THERMAL_CONDUCTIVITY, 0).getTemperature(1));
  // The identifier is material, property, phase and orientation joined by single bars. The next
  // check shows that a set without an orientation ends in -1.
  EXPECT_EQ("1214|12|5|5", str(steels().at(1214, P::COMP_TRUE_STRESS_STRAIN, 5, 5).getDatasetUniqueIdentifierStr()));
  EXPECT_EQ("1214|3|0|-1", str(steels().at(1214, P::ELASTIC_MODULUS, 0).getDatasetUniqueIdentifierStr()));
}

// AerMet 100's stress-strain curves: strain rates as first extra value, the
// hot compression tests at their converted temperatures, the tensile labels
// built at load.
TEST(FeAlloysP057_P061, AerMetStressStrainAndFatigue) {
  const double rates[] = {0.01, 0.1, 1, 10, 50};
  const int celsius[] = {800, 900, 1000, 1100, 1150, 1200};
  // Phases 1 to 5 are the hot compression tests, one per strain rate, and the six orientations are
  // the temperatures. Phase 0 is a different test, so the rate of phase q is found at index q - 1.
  for (int q = 1; q <= 5; ++q)
    for (int o = 0; o < 6; ++o) {
      const BlockOfData& d = steels().at(1214, P::COMP_TRUE_STRESS_STRAIN, q, o);
      EXPECT_EQ(rates[q - 1], d.getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
      EXPECT_DOUBLE_EQ(TempConversion::convertCtoK(celsius[o]), d.getRefTemperatureK());
      EXPECT_EQ("tested at $$" + std::to_string(celsius[o]) + "C$$",
                steels().orientationLabel(1214, P::COMP_TRUE_STRESS_STRAIN, q, o));
    }
  // the flow stress of hot compression falls with temperature and rises with the strain rate
  for (int o = 0; o + 1 < 6; ++o)
    EXPECT_GT(DataTest::curveValue(steels().at(1214, P::COMP_TRUE_STRESS_STRAIN, 3, o), 0.5),
              DataTest::curveValue(steels().at(1214, P::COMP_TRUE_STRESS_STRAIN, 3, o + 1), 0.5));
  // Compares neighbouring strain rates at a fixed 1000 C (orientation 2) and strain 0.5. The last
  // pair is phases 4 and 5, hence the limit below 5.
  for (int q = 1; q < 5; ++q)
    EXPECT_LT(DataTest::curveValue(steels().at(1214, P::COMP_TRUE_STRESS_STRAIN, q, 2), 0.5),
              DataTest::curveValue(steels().at(1214, P::COMP_TRUE_STRESS_STRAIN, q + 1, 2), 0.5));
  EXPECT_EQ((std::string) "high temperature, 50/s", steels().phaseLabel(1214, P::COMP_TRUE_STRESS_STRAIN, 5));
  // find gives a null pointer for a set that does not exist, which lets the test state that phase
  // 0 has no second orientation.
  EXPECT_EQ(nullptr, steels().find(1214, P::COMP_TRUE_STRESS_STRAIN, 0, 1));
  EXPECT_TRUE(endsWith(str(steels().at(1214, P::TRUE_STRESS_TRUE_STRAIN, 0, 4).note),
                       "average of 4 tests, at room temperature: UTS = SS(2309.00 MPa)SS, YS = SS(2241.00 MPa)SS"));
  EXPECT_EQ(4200, steels().at(1214, P::TRUE_STRESS_TRUE_STRAIN, 0, 4).getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
  EXPECT_EQ("axial fatigue, heat treated to AMS 2759/2F, at room temperature: UTS = SS(1914.00 MPa)SS, YS = "
            "SS(1615.00 MPa)SS, 15.8% elongation, maximum stress",
            str(steels().at(1214, P::FATIGUE_S_N_CURVE, 0, 0).note));
  EXPECT_EQ("tested at $$20C$$, R = -1, rotating beam, maximum stress", steels().orientationLabel(8946, P::FATIGUE_S_N_CURVE, 0, 0));
  const BlockOfData& f340 = steels().at(8946, P::FATIGUE_S_N_CURVE, 0, 0);
  // The first zone is taken at ln(1.27e7), about 16.36. The second is taken at 0, where a
  // polynomial returns its constant term, the level that the curve must meet at the breakpoint.
  EXPECT_NEAR(DataTest::polynomialValue(f340.getEquation(0), std::log(1.27e7)), DataTest::polynomialValue(f340.getEquation(1), 0), 0.01);
  const BlockOfData& e = steels().at(1214, P::ELASTIC_MODULUS, 0);
  EXPECT_TRUE(e.isSinglePointData());
  EXPECT_DOUBLE_EQ(194.4, DataTest::curveValue(e, 293.15));
}

// Stresses and strains of the mechanical curves stay positive over their
// whole range (a curve fitted in ln t or ln N can run below zero at its end).
TEST(FeAlloysP057_P061, MechanicalCurvesStayPositive) {
  const int properties[] = {P::STRESS_RUPTURE, P::CREEP_STRENGTH, P::CREEP_RATE, P::FATIGUE_S_N_CURVE, P::FATIGUE_E_N_CURVE,
                            P::ULTIMATE_TENSILE_STRENGTH, P::YIELD_STRENGTH, P::COMP_YIELD_STRENGTH, P::PERCENT_ELONGATION,
                            P::ELASTIC_MODULUS, P::MAGNETIC_FIELD_INTENSITY_H};
  steels().forEachSet([&](const Material& m, int p, int q, int o, const BlockOfData& d) {
    bool listed = p == P::ISOCHRONOUS_CREEP || p == P::MAGNETIC_FLUX_DENSITY_B;
    for (int x : properties) listed = listed || x == p;
    // A single point has no range to walk through, so it is skipped along with the properties not
    // listed.
    if (!listed || d.isSinglePointData()) return;
    const double lo = d.getTemperature(0), hi = d.getTemperature(d.getNumOfEqu());
    // Ranges that span more than a factor of 50, such as 1 to 10000 hours, are sampled in equal
    // ratios, while 300 to 1200 K is sampled linearly. Testing lo first keeps a start at zero out
    // of the division.
    const bool logarithmic = lo > 0 && hi / lo > 50;
    for (int k = 0; k <= 200; ++k) {
      const double x = logarithmic ? lo * std::pow(hi / lo, k / 200.0) : lo + (hi - lo) * k / 200;
      // Isochronous curves may begin at the origin, where the value need not be positive. All
      // their other points are checked.
      if (p == P::ISOCHRONOUS_CREEP && x == 0) continue;
      const double v = DataTest::curveValue(d, x);
      // Written as a negation so that NaN fails too, since v <= 0 would be false for it.
      if (!(v > 0)) {
        ADD_FAILURE() << m.getFullName().text() << ", property " << p << ", " << q << "/" << o << ": " << v << " at " << x;
        break;
      }
    }
  });
}
