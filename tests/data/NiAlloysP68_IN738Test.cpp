// IN-738 (zDefineNiAlloysP68): the record with its set counts, slots and
// version codes, the values of its physical, elastic and tensile data, the
// melt viscosity, rupture, fatigue and creep strength on their master
// curves, and the isochronous grid of eight temperatures on one time list.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "catalog/TempConversion.h"
#include "data/NiAlloysTestSupport.h"

using namespace NiAlloysTest;

namespace {

// The record number and the property numbers below are the leading indices of each lookup, as in
// a.at(IN738, property, phase, orientation), so a wrong number reads another data set.
constexpr long IN738 = 1953;
constexpr int DLL = 0, K = 1, E = 3, UTS = 5, MTE = 8, CP = 9, G = 11, YS = 13, EN = 14, CTE = 16, NU = 19,
              RUPTURE = 22, RHO = 24, DIF = 25, VISCOSITY = 26, BULK = 27, EL = 29, CREEP = 30, ISO = 39;

// Built on the first call and then shared by the tests of this file, which only read it through
// the const reference.
const Alloys& alloys() {
  static const Alloys a(68, 68);
  return a;
}

// The isochronous grid: one time list for every temperature, and per phase
// (1350 F + 50 F each) its first and last orientation.
const char* const TIMES[25] = {"0.1",    "0.2",     "0.3",     "0.4",      "0.5",   "1",      "2",
                               "3",      "4",       "5",       "10",       "20",    "30",     "100",
                               "200",    "300",     "1,000",   "2,000",    "3,000", "10,000", "20,000",
                               "30,000", "100,000", "300,000", "1,000,000"};
// Runs parallel to TIMES: the orientation number indexes both, the number here for the stored time
// and the text there for label and note. Orientation 16, for example, is 1000 here and "1,000"
// there, so an entry must be added or moved in both lists.
const double HOURS[25] = {0.1, 0.2, 0.3, 0.4,  0.5,  1,    2,     3,     4,     5,      10,     20,     30,
                          100, 200, 300, 1000, 2000, 3000, 10000, 20000, 30000, 100000, 300000, 1000000};
// Both ends are inclusive. The phases hold 14, 18, 21, 25, 23, 22, 20 and 16 curves, which add up
// to the 159 expected for ISO, so a change here also changes the set counts.
const int FIRST[8] = {11, 7, 4, 0, 0, 0, 0, 0}, LAST[8] = {24, 24, 24, 24, 22, 21, 19, 15};

std::string versionOf(int property, int phase, int orientation) {
  if (property == ISO) return "948 982";
  if (property == EN) return "950";
  // Orientation 3 is the master curve in each creep phase; the other exception is the 1350 F curve
  // at 0.2% strain.
  if (property == CREEP && (orientation == 3 || (phase == 1 && orientation == 0))) return "948 982";
  return "948";
}

}  // namespace

TEST(NiAlloysP68, AppendsIN738) {
  expectRows(
      alloys(), 68,
      {{IN738,
        "IN-738",
        {},
        "inconel 738",
        "Ni",
        "bal. Ni, (0.15-0.20) C, (8-9) Co, (15.7-16.3) Cr, (1.5-2) Mo, (2.4-2.8) W, (0.6-1.1) Nb, (3.2-3.7) Al, "
        "(3.2-3.7) Ti, (0.005-0.015) B, (0.05-0.15) Zr, 0.05 Fe max, 0.02 Mn max, 0.3 Si max, 0.015 S max (wt %)",
        197,
        0,
        1503.15,
        1588.15}});
  const Alloys& a = alloys();
  const Material& m = a.byId(IN738);
  expectOwnIdentifiers(m);
  // Fifteen properties with one set each, plus 5 + 2 + 16 + 159 = 182, give the 197 sets of the
  // record. The 16 creep sets are four strains with three temperatures and a master curve each.
  expectSetsPerProperty(m,
                        oneEach({DLL, CTE, MTE, RHO, K, CP, DIF, VISCOSITY, E, G, NU, BULK, UTS, YS, EL},
                                {{RUPTURE, 5}, {EN, 2}, {CREEP, 16}, {ISO, 159}}),
                        197);
  DataTest::forEachDataSet(m, [&](int p, int q, int r, const BlockOfData& d) {
    EXPECT_EQ(versionOf(p, q, r), str(d.getAddEditHistoryVersionStr())) << p << " " << q << " " << r;
    // A set with a single equation has no inner joint at which two zones could disagree.
    if (d.getNumOfEqu() > 1) expectZonesMeet(d, p, 1e-6);
  });
  // These three hang their data under orientation 0 and have no set at phase level, so a lookup
  // without an orientation must come back null.
  for (int p : {K, CP, DIF}) {
    EXPECT_EQ(nullptr, a.find(IN738, p, 0)) << p;
    EXPECT_EQ("aged", a.orientationLabel(IN738, p, 0, 0)) << p;
  }
  // Viscosity belongs to the liquid, which is phase 1; the value checks below switch the phase for
  // it.
  EXPECT_EQ(nullptr, a.find(IN738, VISCOSITY, 0));
  EXPECT_EQ("liquid", a.phaseLabel(IN738, VISCOSITY, 1));
}

// The values the sources give at easily computed points.
TEST(NiAlloysP68, PhysicalElasticAndTensileValues) {
  const Alloys& a = alloys();
  // An orientation of -1 addresses the set held at phase level, while K and CP need 0.
  struct At {
    int property, orientation;
    double x, value, tolerance;
  };
  for (const At& c :
       {At{RHO, -1, 293, 8.1108, 5e-5}, At{MTE, -1, 293, 1.10243e-5, 1e-10}, At{CTE, -1, 293, 1.10243e-5, 1e-10},
        At{K, 0, 293, 0.08624, 1e-5}, At{E, -1, 293, 200.44, 0.005}, At{G, -1, 293, 78.109, 5e-4},
        At{NU, -1, 293, 0.27033, 5e-6}, At{BULK, -1, 293, 145.50, 0.005}, At{CP, 0, 1255, 0.169613, 1e-6},
        At{UTS, -1, 922, 1085.00, 0.005}, At{YS, -1, 1033, 795.08, 0.005}, At{VISCOSITY, -1, 1648, 0.009194, 1e-6}}) {
    const BlockOfData& d = a.at(IN738, c.property, c.property == VISCOSITY ? 1 : 0, c.orientation);
    EXPECT_NEAR(c.value, valueAt(d, c.property, c.x), c.tolerance) << c.property;
  }
  // Breakpoint 0 is the lower end of the curve: elongation starts at 922 K, whereas yield and
  // tensile strength are read from 293 K in the loop below.
  EXPECT_EQ(922, a.at(IN738, EL, 0).getTemperature(0));
  EXPECT_EQ("cast material, solution annealed & aged", a.phaseLabel(IN738, UTS, 0));
  for (double T = 293; T <= 1255; T += 10)
    EXPECT_LT(valueAt(a.at(IN738, YS, 0), YS, T), valueAt(a.at(IN738, UTS, 0), UTS, T)) << T;
}

// Rupture on its master curve (a typical spread), fatigue at 850 C, and
// creep strength at four strains on their master curves.
TEST(NiAlloysP68, RuptureFatigueAndCreep) {
  const Alloys& a = alloys();
  const BlockOfData& rm = a.at(IN738, RUPTURE, 0, 4);
  expectMasterCurve(&rm, a.orientation(IN738, RUPTURE, 0, 4), {20.0, 1005, 1256, 99999}, 22.1, 28.88);
  const int rupture[] = {1350, 1500, 1700, 1800};
  for (int o = 0; o < 4; ++o)
    EXPECT_DOUBLE_EQ(TempConversion::convertFtoK(rupture[o]), a.at(IN738, RUPTURE, 0, o).getRefTemperatureK());
  // At 1350 F (1005.37 K) and 100 h the parameter with constant 20 is 1005.37 x 22 / 1000 =
  // 22.118, just above the master curve's start at 22.1. The two stresses checked here are
  // therefore close, with the one at 22.1 slightly higher.
  EXPECT_NEAR(661.92, valueAt(a.at(IN738, RUPTURE, 0, 0), RUPTURE, 100), 0.005);
  EXPECT_NEAR(668.79, valueAt(rm, RUPTURE, 22.1), 0.005);
  const double strainAt1000[] = {7.562e-3, 1.028e-3};
  for (int o = 0; o < 2; ++o) {
    const BlockOfData& d = a.at(IN738, EN, 0, o);
    expectExtras(d, -1, 1e10, 1);
    EXPECT_DOUBLE_EQ(TempConversion::convertCtoK(850), d.getRefTemperatureK());
    expectNoteEndsWithLabelKind(a.orientationLabel(IN738, EN, 0, o), str(d.note));
    EXPECT_NEAR(strainAt1000[o], valueAt(d, EN, 1000), 5e-7) << o;
  }
  // The 0.1% phase has its own constant, 42; the other three share 30, which the comparison with
  // the isochronous curves at the end relies on.
  const ElementTest::Lmp lmp[] = {
      {42.0, 1004, 1200, 10}, {30.0, 1004, 1200, 8}, {30.0, 1004, 1200, 6}, {30.0, 1004, 1200, 5}};
  const double first[] = {43.215, 31.458, 32.034, 32.533}, last[] = {53.523, 39.457, 40.001, 40.19};
  const double strain[] = {0.1, 0.2, 0.5, 1.0};
  const int creep[] = {1350, 1500, 1700};
  for (int q = 0; q < 4; ++q) {
    const BlockOfData& m = a.at(IN738, CREEP, q, 3);
    expectMasterCurve(&m, a.orientation(IN738, CREEP, q, 3), lmp[q], first[q], last[q]);
    // The strain is stored on the master curve too, so this loop includes orientation 3. The
    // temperature loop stops before it, since a master curve joins several test temperatures.
    for (int o = 0; o < 4; ++o) expectExtras(a.at(IN738, CREEP, q, o), strain[q], 1e10, 1);
    for (int o = 0; o < 3; ++o)
      EXPECT_DOUBLE_EQ(TempConversion::convertFtoK(creep[o]), a.at(IN738, CREEP, q, o).getRefTemperatureK());
  }
  EXPECT_NEAR(516.43, valueAt(a.at(IN738, CREEP, 0, 0), CREEP, 10), 0.005);
}

// The grid: each phase from its first time to its last with no gap, every
// curve from zero stress rising with strain, weaker at a longer time and at
// a hotter temperature, its note naming its first strain and its time.
TEST(NiAlloysP68, IsochronousGrid) {
  const Alloys& a = alloys();
  int curves = 0;
  for (int q = 0; q < 8; ++q) {
    EXPECT_EQ(nullptr, a.find(IN738, ISO, q));
    EXPECT_EQ("tested at $$" + std::to_string(1350 + 50 * q) + "F$$, plastic strain, solution annealed & treated",
              a.phaseLabel(IN738, ISO, q));
    for (int o = 0; o < 25; ++o) {
      SCOPED_TRACE(testing::Message() << "phase " << q << ", orientation " << o);
      const BlockOfData* d = a.find(IN738, ISO, q, o);
      // Comparing the two conditions catches a missing curve inside the range as well as an extra
      // one outside it.
      EXPECT_EQ(o >= FIRST[q] && o <= LAST[q], d != nullptr);
      if (!d) continue;
      ++curves;
      expectExtras(*d, HOURS[o], 1e10, 1);
      EXPECT_DOUBLE_EQ(TempConversion::convertFtoK(1350 + 50 * q), d->getRefTemperatureK());
      EXPECT_EQ(std::string(TIMES[o]) + " h", a.orientationLabel(IN738, ISO, q, o));
      const std::string note = str(d->note);
      const double x1 = d->getTemperature(1);
      const char* first = x1 == 0.001 ? "EE(1^-3)EE" : x1 == 0.002 ? "EE(2^-3)EE" : "EE(5^-3)EE";
      EXPECT_NE(std::string::npos, note.find(std::string("between 0 and ") + first + " strain"));
      // If the phrase is absent, find returns npos, and substr would throw; the minimum turns that
      // into an empty string and a plain failed comparison. Because the whole tail is compared,
      // nothing may follow this text in the note.
      EXPECT_EQ("data for " + std::string(TIMES[o]) + " h, plastic strain, elastic strain is not included",
                note.substr(std::min(note.size(), note.find("data for "))));
      const double end = d->getTemperature(d->getNumOfEqu());
      EXPECT_EQ(0, valueAt(*d, ISO, 0));
      // ASSERT leaves the whole test at the first step that does not rise, so later curves are
      // then not examined.
      for (int k = 1; k <= 100; ++k)
        ASSERT_LT(valueAt(*d, ISO, end * (k - 1) / 100), valueAt(*d, ISO, end * k / 100)) << k;
      // The neighbours are the next shorter time at the same temperature and the same time 50 F
      // cooler. Where the range begins there is no shorter time and the null is skipped; at
      // orientation 0 the index becomes -1, the phase level, found empty above.
      for (const BlockOfData* stronger :
           {a.find(IN738, ISO, q, o - 1), q > 0 ? a.find(IN738, ISO, q - 1, o) : nullptr}) {
        if (!stronger) continue;
        // Curves may end at different strains, so both are read only up to the smaller end.
        // Sampling starts at k = 1 because both stresses are zero at zero strain and a strict
        // comparison would fail there.
        const double shared = std::min(end, stronger->getTemperature(stronger->getNumOfEqu()));
        for (int k = 1; k <= 20; ++k)
          EXPECT_LT(valueAt(*d, ISO, shared * k / 20), valueAt(*stronger, ISO, shared * k / 20)) << k;
      }
    }
  }
  EXPECT_EQ(159, curves);
  struct Given {
    int phase, orientation;
    double strain, stress;
  };
  for (const Given& g : {Given{0, 11, 0.001, 490.62}, Given{0, 11, 0.002, 512.07}, Given{3, 24, 0.002, 92.39},
                         Given{3, 24, 0.01, 112.56}, Given{4, 0, 0.001, 403.780}, Given{4, 0, 0.005, 500.727},
                         Given{5, 20, 0.01, 111.011}, Given{6, 19, 0.005, 89.299}, Given{7, 15, 0.01, 119.071}})
    EXPECT_NEAR(g.stress, valueAt(a.at(IN738, ISO, g.phase, g.orientation), ISO, g.strain), 0.005)
        << g.phase << " " << g.orientation;
}

// The curves the source leaves open follow its creep master curves at
// P = T (30 + log10 t) / 1000 wherever P lies within them: within 7% at
// 0.2%, 0.5% and 1% strain, as the given curves do.
TEST(NiAlloysP68, IsochronousCurvesFollowTheCreepMasterCurves) {
  const Alloys& a = alloys();
  const double strains[] = {0.002, 0.005, 0.01};
  int compared = 0;
  for (int q = 0; q < 8; ++q)
    for (int o = FIRST[q]; o <= LAST[q]; ++o) {
      const BlockOfData& d = a.at(IN738, ISO, q, o);
      for (int s = 0; s < 3; ++s) {
        // Creep phase 0 is 0.1% strain, hence s + 1 for 0.2%, 0.5% and 1%; orientation 3 is the
        // master curve.
        const BlockOfData& m = a.at(IN738, CREEP, s + 1, 3);
        const double lmp = LarsonMillerCheck::parameter(d.getRefTemperatureK(), 30, HOURS[o]);
        const double end = d.getTemperature(d.getNumOfEqu());
        // Skips strains past the curve's end, with a small margin for rounding, and parameters
        // outside the master curve. At 1350 F and 20 h, P = 1005.37 x 31.301 / 1000 = 31.469:
        // inside the 0.2% curve, which starts at 31.458, but below the 0.5% curve's 32.034, so
        // only 0.2% is compared.
        if (strains[s] > end * (1 + 1e-9) || lmp < m.getTemperature(0) || lmp > m.getTemperature(1)) continue;
        EXPECT_NEAR(1, valueAt(d, ISO, strains[s]) / valueAt(m, CREEP, lmp), 0.07) << q << " " << o << " " << s;
        ++compared;
      }
    }
  // Keeps the test from passing with nearly everything skipped; 159 curves at three strains allow
  // at most 477 comparisons.
  EXPECT_LT(300, compared);
}
