// The Isola P96/P26 polyimide and, behind a separator, the I-Speed and
// I-Tera MT40 laminates of zDefineCircuitBoardsSubstratesP23 (the I-Tera
// MT40 also as its radio-frequency grade): their records, the electrical
// values by test condition, the values by direction, the thermal
// conductivity, the expansion in X, Y and Z and the dielectric curves.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "data/CircuitBoardsSubstratesP19_Support.h"

namespace {

using namespace cb19;

// Compares the five records of definition 23 with tables of expected values. Each test takes the
// same const run, finds a laminate by its uid and a data set by property, phase and orientation,
// and hands the expected row to a helper of the support header. The tests keep no state between
// them, so their order is free. Two cross-checks tie the tables together: the set counts have to
// add up to the totals of the records, and the radio-frequency grade is compared set by set with
// the plain laminate.
constexpr long P96 = 10464, I_SPEED = 10465, MT40 = 10466, MT40_RF = 10467;
// The separator's -1 is left out, as it has no data sets and so no sources to count or values to
// look up.
const long ALL[] = {P96, I_SPEED, MT40, MT40_RF};

// The 5 counts the separator along with the four laminates and has to match the number of rows in
// RECORDS.
const Run& run() { return classRun(23, 5); }

// The last two columns count curves and single values. P96/P26 has 15 single values: 8 by
// direction, 1 thermal conductivity and 6 for two test conditions; the I-Tera's one condition
// gives 3 and a total of 12. Its 11 curves fit three sets for each of three unsplit expansion
// directions plus two dielectric curves. A split Z holds one set fewer, which gives 10 for
// I-Speed.
const Record RECORDS[] = {
    {P96, "Isola P96/P26", 533.15, 0, 0, 11, 15},
    {-1, "-----", 0, 0, 0, 0, 0},
    {I_SPEED, "Isola I-Speed", 453.15, 0, 0, 10, 15},
    {MT40, "Isola I-Tera MT40", 478.15, 0, 0, 10, 12},
    {MT40_RF, "Isola I-Tera MT40 (RF/MW)", 478.15, 0, 0, 8, 12},
};

TEST(CircuitBoardsSubstratesP19_IsolaP96ToITera, AppendsFourLaminatesAndASeparator) {
  expectRecords(run(), RECORDS);
  EXPECT_EQ("breakdown strength = DS(45 kV/mm)DS, " +
                str(UserLabels::DC_DF_single_value("10 GHz", "3.38 to 3.75", "0.0028 to 0.0035")),
            str(run().byId(MT40_RF).getMaterialNote()));
  // Each summand below is a row's curves plus its single values, 11 + 15 = 26 for P96/P26, so a
  // set added to a laminate changes both this sum and its row in RECORDS.
  int sets = 0;
  for (long uid : ALL) sets += expectIsolaSources(run(), uid);
  EXPECT_EQ(26 + 25 + 22 + 20, sets);
}

// The radio-frequency grade holds the laminate's sets but its dielectric
// curves, text for text.
TEST(CircuitBoardsSubstratesP19_IsolaP96ToITera, TheRadioFrequencyGradeIsTheLaminateWithoutCurves) {
  int sets = 0;
  // The walk goes over the radio-frequency grade's sets, so the laminate's two extra ones, 22 -
  // 20, do not come up; the lookups after the loop show which two they are.
  DataTest::forEachDataSet(run().byId(MT40_RF), [&](int p, int q, int o, const BlockOfData& d) {
    SCOPED_TRACE(testing::Message() << p << "|" << q << "|" << o);
    const BlockOfData& m = run().at(MT40, p, q, o);
    EXPECT_EQ(str(m.note), str(d.note));
    EXPECT_EQ(m.getNumOfEqu(), d.getNumOfEqu());
    for (int k = 0; k < d.getNumOfEqu(); ++k) EXPECT_EQ(str(m.getEquation(k)), str(d.getEquation(k)));
    // A set of n equations has n + 1 bounds, hence the <=: the split Z has two equations and the
    // bounds 273, 478 and 508.16 K.
    for (int k = 0; k <= d.getNumOfEqu(); ++k) EXPECT_EQ(m.getTemperature(k), d.getTemperature(k));
    EXPECT_EQ(m.getRefTemperatureK(), d.getRefTemperatureK());
    EXPECT_EQ(run().phaseLabel(MT40, p, q), run().phaseLabel(MT40_RF, p, q));
    ++sets;
  });
  // Without this count the test would also pass if the walk visited nothing.
  EXPECT_EQ(20, sets);
  for (int p : {P::DIELECTRIC_CONSTANT_RELATIVE_PERMITTIVITY, P::DISSIPATION_FACTOR})
    EXPECT_EQ(nullptr, run().find(MT40_RF, p, 0, 0)) << p;
}

// The I-Tera sheets note their pair as after moisture exposure under
// their C-96/35/90 phase.
TEST(CircuitBoardsSubstratesP19_IsolaP96ToITera, ResistivitiesByTestCondition) {
  const char *moisture = "after moisture exposure", *heat = "after elevated temperature";
  expectConditions(run(), P96, {{moisture, 3e12, 3e12}, {heat, 2e14, 7e12}});
  expectConditions(run(), I_SPEED, {{moisture, 2.6e12, 4.4e11}, {heat, 2.1e14, 9.4e11}});
  // The last argument spells out the expected note, because it names another condition than the
  // phase label does.
  for (long uid : {MT40, MT40_RF})
    expectConditions(run(), uid, {{"C-96/35/90", 1.33e11, 1.33e11}}, {"after moisture exposure, IPC650(2.5.17.1)IPC650"});
}

TEST(CircuitBoardsSubstratesP19_IsolaP96ToITera, ValuesByDirection) {
  const char *l = "length direction", *c = "cross direction";
  // Index 0 is along and 1 across. fs, uts and e are in ksi and are converted for the comparison,
  // for example 48.3 x 6.895 = 333.0285 MPa; nu and k need no conversion.
  const struct {
    long uid;
    double fs[2], uts[2], e[2], nu[2], k;
  } grades[] = {{P96, {86.6, 55.5}, {55.5, 35.4}, {3958, 3530}, {0.189, 0.154}, 0.004},
                {I_SPEED, {67, 62}, {48.3, 35.6}, {2868, 2730}, {0.173, 0.152}, 0.004},
                {MT40, {71, 58}, {39, 35}, {3060, 2784}, {0.234, 0.222}, 0.0061},
                {MT40_RF, {71, 58}, {39, 35}, {3060, 2784}, {0.234, 0.222}, 0.0061}};
  for (const auto& g : grades) {
    for (int o = 0; o < 2; ++o) {
      const char* label = o == 0 ? l : c;
      for (const DirectionValue& v :
           {flexural(o, g.fs[o]), tensile(o, g.uts[o]), modulus(o, label, g.e[o]), poisson(o, label, g.nu[o])})
        expectDirectionValue(run(), g.uid, v);
    }
    EXPECT_EQ("ASTM(E1952)ASTM", str(run().at(g.uid, P::THERMAL_CONDUCTIVITY, 0).note)) << g.uid;
    // Orientation -1 asks for the set filed under the phase alone, since the conductivity has no
    // direction here.
    EXPECT_EQ(g.k, run().value(g.uid, P::THERMAL_CONDUCTIVITY, 0, -1, 293.15)) << g.uid;
  }
  // 86.6 x 6.895 = 597.107 MPa; 55.5 ksi both the P96/P26's tensile
  // strength along and its flexural strength across; 3060 x 0.006895 =
  // 21.0987 GPa.
  EXPECT_EQ("5.971070E+02", str(run().at(P96, P::FLEXURAL_STRENGTH, 0, 0).getEquation(0)));
  // Both are 55.5 x 6.895 = 382.6725 MPa. The texts are compared, so the two also have to be
  // printed alike.
  EXPECT_EQ(str(run().at(P96, P::FLEXURAL_STRENGTH, 0, 1).getEquation(0)),
            str(run().at(P96, P::ULTIMATE_TENSILE_STRENGTH, 0, 0).getEquation(0)));
  EXPECT_EQ("2.109870E+01", str(run().at(MT40, P::ELASTIC_MODULUS, 0, 0).getEquation(0)));
}

TEST(CircuitBoardsSubstratesP19_IsolaP96ToITera, ExpansionByDirection) {
  const auto limited = [](int o) { return "limited data, " + boardDirection(o); };
  // A row holds orientation, start, split (0 for none), end, coefficient, note and whether the
  // warning about Tg is expected. The end lies 10 C below Tg without a split and 30 C above it
  // with one, plus 0.01 K: 453.15 K gives I-Speed 443.16 and 483.16. The P96/P26's Z is unsplit,
  // so it ends at 523.16 like its X and Y and expects no warning.
  std::vector<std::pair<long, Direction>> directions = {
      {P96, {0, 273, 0, 523.16, 1.3e-5, limited(0), false}},
      {P96, {1, 273, 0, 523.16, 1.4e-5, limited(1), false}},
      {P96, {2, 273, 0, 523.16, 5.5e-5, limited(2), false}},
      {I_SPEED, {0, 273, 0, 443.16, 1.6e-5, limited(0), false}},
      {I_SPEED, {1, 273, 0, 443.16, 1.6e-5, limited(1), false}},
      {I_SPEED, {2, 273, 453, 483.16, 6.0e-5, limited(2), true}},
  };
  for (long uid : {MT40, MT40_RF}) {
    directions.push_back({uid, {0, 273, 0, 468.16, 1.2e-5, limited(0), false}});
    directions.push_back({uid, {1, 273, 0, 468.16, 1.2e-5, limited(1), false}});
    directions.push_back({uid, {2, 273, 478, 508.16, 5.5e-5, limited(2), true}});
  }
  for (const auto& x : directions) expectDirection(run(), x.first, x.second);
  // The expansion counts from 293 K, so it is 5.5e-5 x (478 - 293) = 0.010175 at the split.
  EXPECT_NEAR(0.010175, run().value(MT40, P::DL_L, 0, 2, 478), 1e-12);
  // The extra 1e-9 K puts the point in the second segment, which has to start at the coefficient
  // of the first.
  EXPECT_NEAR(5.5e-5, run().value(MT40, P::MTE, 0, 2, 478 + 1e-9), 1e-11);
}

// I-Speed by the Bereskin stripline method; the I-Tera MT40's
// permittivity to IPC-TM-650 2.5.5.5 and its dissipation factor by
// Bereskin stripline.
TEST(CircuitBoardsSubstratesP19_IsolaP96ToITera, DielectricCurvesAgainstFrequency) {
  const int DK = P::DIELECTRIC_CONSTANT_RELATIVE_PERMITTIVITY, DF = P::DISSIPATION_FACTOR;
  const char *six = "100 MHz, 500 MHz, 1 GHz, 2 GHz, 5 GHz, and 10 GHz", *bereskin = "Bereskin stripline",
             *bm = "Bereskin stripline method", *three = "2 GHz, 5 GHz, and 10 GHz";
  // The frequencies in braces bound the segments while the text names the data points, so there
  // can be fewer bounds than points: the P96/P26's permittivity covers six points with two
  // segments, 0.1 to 1 GHz and 1 to 10 GHz.
  const struct {
    long uid;
    FrequencyCurve f;
  } curves[] = {
      {P96, {DK, "IPC-650 2.5.5.x", {1e8, 1e9, 1e10}, six, "IPC650(2.5.5.x)IPC650"}},
      {P96, {DF, "IPC-650 2.5.5.x", {1e8, 1e9, 5e9, 1e10}, six, "IPC650(2.5.5.x)IPC650"}},
      {I_SPEED, {DK, bereskin, {1e9, 5e9, 1e10}, "1 GHz, 5 GHz, and 10 GHz", bm}},
      {I_SPEED, {DF, bereskin, {1e9, 5e9, 1e10}, "1 GHz, 5 GHz, and 10 GHz", bm}},
      {MT40, {DK, "IPC-650 2.5.5.5", {2e9, 1e10}, three, "IPC650(2.5.5.5)IPC650"}},
      {MT40, {DF, bereskin, {2e9, 1e10}, three, bm}},
  };
  for (const auto& c : curves) expectFrequencyCurve(run(), c.uid, c.f);
  // The x is a frequency in Hz, where the other tests pass a temperature in kelvin. 7 GHz is not a
  // listed point but lies inside the 5 to 10 GHz segment, so it checks the curve between points.
  // At 100 MHz the P96/P26's curves are held less tightly than at their other points.
  const struct {
    long uid;
    int p;
    double x, value, tolerance;
  } points[] = {{P96, DK, 1e8, 3.83, 5e-4},     {P96, DK, 1e9, 3.78, 1e-6},     {P96, DK, 1e10, 3.73, 1e-6},
                {P96, DF, 1e8, 0.0135, 5e-6},   {P96, DF, 1e9, 0.0172, 1e-7},   {P96, DF, 5e9, 0.0188, 1e-7},
                {P96, DF, 1e10, 0.021, 1e-9},   {I_SPEED, DF, 1e9, 0.0058, 1e-7}, {I_SPEED, DF, 5e9, 0.0067, 1e-7},
                {I_SPEED, DF, 1e10, 0.0071, 1e-9}, {I_SPEED, DK, 7e9, 3.63, 1e-12}};
  for (const auto& x : points) EXPECT_NEAR(x.value, run().value(x.uid, x.p, 0, 0, x.x), x.tolerance) << x.uid << " " << x.x;
}

}  // namespace
