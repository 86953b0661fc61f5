// Lead-base alloys (zDefineSoldersEtcP06): the 27 records in six groups, the
// sets each holds, the melt expansion computed from the density, the
// hot-compression curves numbered by strain rate and test temperature, and
// the Sn - 5 Sb resistivity and conductivity twins.
#include <cmath>
#include <string>

#include <gtest/gtest.h>

#include "catalog/DefinePropNames.h"
#include "data/DataChecker.h"
#include "data/SoldersTestSupport.h"
#include "notes/PhaseOrientationNames.h"

namespace {

using namespace SoldersTest;
using P = DefinePropNames;

// Loaded away from 0 and from the other classes' runs.
const Solders& s() {
  // A function-local static is built on the first call and then shared by all tests of this file,
  // so the records are loaded once. The last argument agrees with the 27 records the first test
  // expects; a change in the number of records touches both.
  static const Solders run(6, 6, 170, 27);
  return run;
}

// Element indices, one less than the atomic number as with indium, 49, which stands as 48.
constexpr int IN = 48, SB = 50, MG = 11, AL = 12, B = 4, Y = 38;

TEST(SoldersP06_LeadBase, AppendsTwentySevenRecordsInSixGroups) {
  EXPECT_EQ(s().start() + 27, s().end());
  // Six of the 27 rows are separators with id -1, which leaves 21 alloys. The first row is itself
  // a separator, so each group follows its heading row. The two counts that end each row sum to
  // the totals below, 120 curves and 4 single values.
  const std::vector<RecordRow> rows = {
      {-1, "", "Pb", "", nullptr, 0, 0, 0, 0},
      {16431, "Pb - 20 In (at %)", "Pb In", byAtoms({{PB, 80}, {IN, 20}}), "", 560.15, 567.15, 1, 0},
      {16432, "Pb - 40 In (at %)", "Pb In", byAtoms({{PB, 60}, {IN, 40}}), "", 517.15, 532.15, 1, 0},
      {17539, "Pb - 55 In (at %)", "In", byAtoms({{PB, 45.4}, {IN, 54.6}}), "L51540", 484.15, 503.15, 5, 0},
      {16433, "Pb - 60 In (at %)", "Pb In", byAtoms({{PB, 40}, {IN, 60}}), "", 473.15, 492.15, 5, 0},
      {2743, "Pb - 64 In (at %)", "In", byAtoms({{PB, 35.7}, {IN, 64.3}}), "L51550", 461.15, 483.15, 12, 1},
      {17538, "Pb - 67 In (at %)", "In", byAtoms({{PB, 33}, {IN, 67}}), "", 455.15, 478.15, 5, 0},
      {17537, "Pb - 73 In (at %)", "In", byAtoms({{PB, 27}, {IN, 73}}), "", 449.15, 465.15, 5, 0},
      {16434, "Pb - 80 In (at %)", "Pb In", byAtoms({{PB, 20}, {IN, 80}}), "", 441.15, 449.15, 5, 0},
      {17540, "Pb - 88 In (at %)", "In", byAtoms({{PB, 0}, {IN, 87.8}}), "", 432.15, 440.15, 5, 0},
      {-1, "", "Pb", "", nullptr, 0, 0, 0, 0},
      {2955, "Pb - 2 Sb (wt %)", "Pb", byWeight({{PB, 98}, {SB, 2}}), "L52705", 568.15, 588.15, 4, 0},
      {2956, "Pb - 7 Sb (wt %)", "Pb", byWeight({{PB, 93.1}, {SB, 6.9}}), "", 525.15, 557.15, 4, 0},
      {2957, "Pb - 11 Sb (wt %)", "Pb", byWeight({{PB, 89}, {SB, 11}}), "L53405", 525.15, 525.15, 4, 0},
      {16380, "Pb - 13 Sb (wt %)", "Pb", byWeight({{PB, 87}, {SB, 13}}), "", 525.15, 542.15, 1, 0},
      {-1, "", "Pb", "", nullptr, 0, 0, 0, 0},
      {2958, "Pb - 2.5 Sb - 2.5 Sn (wt %)", "Pb", byWeight({{PB, 95}, {SB, 2.5}, {SN, 2.5}}), "L52730", 519.15, 576.15,
       4, 0},
      {2959, "Pb - 5 Sb - 5 Sn (wt %)", "Pb", byWeight({{PB, 90}, {SB, 5}, {SN, 5}}), "L53020", 0, 0, 4, 0},
      {2960, "Pb - 10 Sb - 5 Sn (wt %)", "Pb", byWeight({{PB, 84.8}, {SB, 10.2}, {SN, 5}}),
       "L05120 / L53343 / L53345 / L53346", 0, 0, 4, 0},
      {2961, "Pb - 10 Sb - 10 Sn (wt %)", "Pb", byWeight({{PB, 80}, {SB, 10}, {SN, 10}}), "", 0, 0, 4, 0},
      {-1, "", "Sn Pb", "", nullptr, 0, 0, 0, 0},
      {10224, "Pb - 30 Mg - 9 Al - 1 B (wt %)", "Pb", byWeight({{PB, 60}, {MG, 30}, {AL, 9}, {B, 1}}), "", 0, 0, 16, 1},
      {10225, "Pb - 39 Mg - 10 Al - 1 B - 0.4 Y (wt %)", "Pb",
       byWeight({{PB, 49.6}, {MG, 39}, {AL, 10}, {B, 1}, {Y, 0.4}}), "", 0, 0, 16, 1},
      {-1, "", "Sn Pb", "", nullptr, 0, 0, 0, 0},
      {9122, "44 Pd - 33 Ni - 23 Cr (wt %) (GE-76 brazing alloy)", "Pd",
       "bal. Pd, 33 Ni, 23 Cr, 0.05 Si, 0.014 S (wt %)", "", 0, 0, 4, 0},
      {-1, "", "Sn Pb", "", nullptr, 0, 0, 0, 0},
      {3133, "Sn - 5 Sb (wt %)", "Sn", byWeight({{SN, 95}, {SB, 5}}), "L13950", 508.15, 520.15, 11, 1},
  };
  const RecordTotals t = expectRecordRows(s(), rows);
  for (const RecordRow& r : rows) {
    // Separators are left out because all six share the id -1, which cannot pick out one record.
    if (r.uid > 0) {
      // Only 2957 carries a note; its row also shows the same temperature, 525.15 K, in both
      // places, as a eutectic melts at one temperature.
      EXPECT_EQ(r.uid == 2957 ? "eutectic composition" : "", str(s().byId(r.uid).getMaterialNote())) << r.name;
    }
  }
  EXPECT_EQ(6, t.separators);
  EXPECT_EQ(120, t.curves);
  EXPECT_EQ(4, t.singles);
}

TEST(SoldersP06_LeadBase, SingleValuesAndVersions) {
  // A null version stands for the default version history, which the loop puts in its place before
  // comparing.
  const struct {
    long uid;
    int property;
    double value;
    const char* version;
  } rows[] = {{2743, P::THERMAL_DIFFUSIVITY, 0.495191428, nullptr},
              {10224, P::DENSITY, 3.8, nullptr},
              {10225, P::DENSITY, 3.2, nullptr},
              {3133, P::DENSITY, 7.23, "958"}};
  for (const auto& r : rows) {
    const BlockOfData& d = s().at(r.uid, r.property, 0);
    EXPECT_TRUE(d.isSinglePointData()) << r.uid;
    // The sets are single points, so the value is compared almost exactly; a rounded density or
    // diffusivity would not pass.
    EXPECT_NEAR(r.value, DataChecker::value(d, r.property, 293.15), 1e-12) << r.uid;
    const std::string version = r.version ? r.version : str(PhaseOrientationNames::DEFAULT_VERSION_HISTORY);
    EXPECT_EQ(version, str(d.getAddEditHistoryVersionStr())) << r.uid;
  }
  // One record's sets carry different codes.
  EXPECT_EQ("992", str(s().at(3133, P::DENSITY, 1).getAddEditHistoryVersionStr()));
  EXPECT_EQ("978", str(s().at(2743, P::VISCOSITY, 1).getAddEditHistoryVersionStr()));
  EXPECT_EQ("988", str(s().at(2743, P::DENSITY, 1).getAddEditHistoryVersionStr()));
}

// Every melt with a density has its linear expansion zero at the first
// breakpoint, the expansion coefficient its slope and the mean coefficient
// its quotient by the temperature step; Pb - 67 In's density ends a kelvin
// short of its expansion.
TEST(SoldersP06_LeadBase, MeltExpansionFollowsFromTheDensity) {
  // Melts with a density set in phase 1. A record that gains one is not checked until its id is
  // added here.
  const long melts[] = {17539, 16433, 2743, 17538, 17537, 16434, 17540, 2955, 2956, 2957, 2958, 2959, 2960, 2961, 3133};
  for (long uid : melts) {
    SCOPED_TRACE(uid);
    const BlockOfData& rho = s().at(uid, P::DENSITY, 1);
    const BlockOfData& dll = s().at(uid, P::DL_L, 1);
    const BlockOfData& cte = s().at(uid, P::CTE, 1);
    const BlockOfData& mte = s().at(uid, P::MTE, 1);
    // The upper end comes from the expansion, not from the density, because for 17538 the density
    // stops 1 K earlier. The next lines expect exactly that difference and equal ends for the
    // other melts.
    const double t0 = rho.getTemperature(0), t1 = dll.getTemperature(1);
    EXPECT_EQ(t0, dll.getTemperature(0));
    EXPECT_EQ(uid == 17538 ? t1 - 1 : t1, rho.getTemperature(1));
    // Expansion and mean coefficient are measured from t0, so both store it as their reference.
    // The density and the expansion coefficient need no starting point and keep 0.
    EXPECT_EQ(t0, dll.getRefTemperatureK());
    EXPECT_EQ(t0, mte.getRefTemperatureK());
    EXPECT_EQ(0, cte.getRefTemperatureK());
    EXPECT_EQ(0, rho.getRefTemperatureK());
    EXPECT_NEAR(0, DataChecker::value(dll, P::DL_L, t0), 1e-10);
    // The samples stay clear of both ends. At t0 the expansion and the temperature step are both
    // zero, so their quotient would be undefined, and the slope needs half a kelvin on either
    // side.
    for (double T : {t0 + 20, 0.5 * (t0 + t1), t1 - 5}) {
      // A central difference over exactly 1 K, so the difference is already the slope per kelvin
      // and needs no division.
      const double slope = (DataChecker::value(dll, P::DL_L, T + 0.5) - DataChecker::value(dll, P::DL_L, T - 0.5));
      EXPECT_NEAR(slope, DataChecker::value(cte, P::CTE, T), 1e-3 * slope) << T;
      // The tolerance is scaled by the slope, since coefficients of expansion are far too small
      // for a fixed one to test anything.
      EXPECT_NEAR(DataChecker::value(dll, P::DL_L, T) / (T - t0), DataChecker::value(mte, P::MTE, T), 1e-3 * slope)
          << T;
      // Volume grows as the cube of the length, so the density at t0 divided by this must give the
      // density at T. With an expansion of 0.01 the cube is 1.0303, and the density falls by about
      // 2.9 percent.
      const double cube = std::pow(1 + DataChecker::value(dll, P::DL_L, T), 3);
      EXPECT_NEAR(DataChecker::value(rho, P::DENSITY, t0) / cube,
                  DataChecker::value(rho, P::DENSITY, std::fmin(T, rho.getTemperature(1))),
                  2e-3 * DataChecker::value(rho, P::DENSITY, t0))
          << T;
    }
  }
  // The solid's conductivity is split into two equations that meet at 32 K.
  EXPECT_EQ(2, s().at(2743, P::THERMAL_CONDUCTIVITY, 0).getNumOfEqu());
  EXPECT_EQ(32, s().at(2743, P::THERMAL_CONDUCTIVITY, 0).getTemperature(1));
}

// Sixteen curves per alloy: the phase is the strain rate, the orientation
// the test temperature (from Celsius), the extra value the rate.
TEST(SoldersP06_LeadBase, HotCompressionCurvesAreNumberedByRateAndTemperature) {
  // Index q selects rate and label, o the temperature. For 10224, q = 2 and o = 1 mean 1/s at 300
  // C, so the stored reference temperature must be 573.15 K. The labels are kept as text because
  // std::to_string would turn 0.01 into 0.010000.
  const struct {
    long uid;
    double rates[4];
    int celsius[4];
    const char* rateLabels[4];
  } alloys[] = {
      {10224, {0.01, 0.1, 1, 10}, {240, 300, 360, 420}, {"0.01", "0.1", "1", "10"}},
      {10225, {0.001, 0.01, 0.1, 1}, {220, 260, 300, 340}, {"0.001", "0.01", "0.1", "1"}},
  };
  for (const auto& a : alloys) {
    // The first curve is the model for note and reference: all sixteen of an alloy must repeat
    // them, while the two alloys' notes must differ, as checked at the end.
    const BlockOfData& first = s().at(a.uid, P::COMP_TRUE_STRESS_STRAIN, 0, 0);
    int threeSegments = 0, oneSegment = 0;
    for (int q = 0; q < 4; ++q) {
      EXPECT_EQ(std::string("homogenized, ") + a.rateLabels[q] + "/s",
                s().phaseLabel(a.uid, P::COMP_TRUE_STRESS_STRAIN, q));
      for (int o = 0; o < 4; ++o) {
        SCOPED_TRACE(std::to_string(a.uid) + " " + std::to_string(q) + " " + std::to_string(o));
        const BlockOfData& d = s().at(a.uid, P::COMP_TRUE_STRESS_STRAIN, q, o);
        EXPECT_EQ("tested at $$" + std::to_string(a.celsius[o]) + "C$$",
                  s().orientationLabel(a.uid, P::COMP_TRUE_STRESS_STRAIN, q, o));
        // The sum with 273.15 can differ in the last bits, so it is compared within a few units of
        // rounding, while the rate is a plain constant and must match exactly.
        EXPECT_DOUBLE_EQ(a.celsius[o] + 273.15, d.getRefTemperatureK());
        EXPECT_EQ(a.rates[q], d.getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
        EXPECT_EQ(0, d.getTemperature(0));
        EXPECT_EQ(str(first.getNote()), str(d.getNote()));
        EXPECT_EQ(str(first.getReference()), str(d.getReference()));
        // A true comparison adds 1, so these count the curves stored in three equations and in
        // one.
        threeSegments += d.getNumOfEqu() == 3;
        oneSegment += d.getNumOfEqu() == 1;
      }
    }
    // Pins how the curves are split: five of the sixteen for 10224 have three equations, and one
    // for 10225 has a single equation.
    EXPECT_EQ(a.uid == 10224 ? 5 : 0, threeSegments);
    EXPECT_EQ(a.uid == 10224 ? 0 : 1, oneSegment);
  }
  // That single-equation curve is the one at the slowest rate and the highest temperature, 0.001/s
  // at 340 C.
  EXPECT_EQ(1, s().at(10225, P::COMP_TRUE_STRESS_STRAIN, 0, 3).getNumOfEqu());
  // A strain, where the first equation hands over to the second.
  EXPECT_EQ(0.173, s().at(10224, P::COMP_TRUE_STRESS_STRAIN, 0, 0).getTemperature(1));
  EXPECT_NE(str(s().at(10224, P::COMP_TRUE_STRESS_STRAIN, 0, 0).getNote()),
            str(s().at(10225, P::COMP_TRUE_STRESS_STRAIN, 0, 0).getNote()));
}

TEST(SoldersP06_LeadBase, ResistivityTwinsAndJoinedReferences) {
  for (int q : {0, 1}) {
    const BlockOfData& rho = s().at(3133, P::ELECTRICAL_RESISTIVITY, q);
    const BlockOfData& sigma = s().at(3133, P::ELECTRICAL_CONDUCTIVITY, q);
    // Equation and both breakpoints must be the same in the two sets; only the note tells the
    // conductivity as derived.
    EXPECT_EQ(rho.getEquation(0), sigma.getEquation(0)) << q;
    EXPECT_EQ(rho.getTemperature(0), sigma.getTemperature(0)) << q;
    EXPECT_EQ(rho.getTemperature(1), sigma.getTemperature(1)) << q;
    EXPECT_EQ("", str(rho.getNote()));
    EXPECT_EQ("calculated as the reciprocal of the resistivity", str(sigma.getNote()));
    // The middle of the range is safely inside both sets, since their ends were just found equal.
    const double T = 0.5 * (rho.getTemperature(0) + rho.getTemperature(1));
    EXPECT_NEAR(1.0,
                DataChecker::value(rho, P::ELECTRICAL_RESISTIVITY, T) *
                    DataChecker::value(sigma, P::ELECTRICAL_CONDUCTIVITY, T),
                1e-9);
  }
  // The separator appears only where a set has more than one citation, so 17537, with none in its
  // text, serves as the counterexample.
  EXPECT_NE(std::string::npos, str(s().at(17540, P::VISCOSITY, 1).getReference()).find("|||"));
  EXPECT_NE(std::string::npos, str(s().at(3133, P::DENSITY, 1).getReference()).find("|||"));
  EXPECT_EQ(std::string::npos, str(s().at(17537, P::VISCOSITY, 1).getReference()).find("|||"));
  // The brazing alloy's expansion is referred to room temperature.
  EXPECT_EQ(293, s().at(9122, P::DL_L, 0).getRefTemperatureK());
  // Expansion must vanish at its own reference temperature.
  EXPECT_NEAR(0, DataChecker::value(s().at(9122, P::DL_L, 0), P::DL_L, 293), 1e-10);
  EXPECT_EQ(100, s().at(2743, P::CTE, 0).getTemperature(0));
}

}  // namespace
