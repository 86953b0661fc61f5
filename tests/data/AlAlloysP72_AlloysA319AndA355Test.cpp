// Casting alloys A319 and A355.0: the two records, A319's resistivity and
// conductivity written by one loop, its creep-rate points, the converted
// test temperatures, the master curve's constants, the empty creep indices,
// the isochronous labels and the history codes.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "catalog/DefinePropNames.h"
#include "catalog/TempConversion.h"
#include "data/AlAlloysTestSupport.h"
#include "model/BlockOfData.h"
#include "model/Material.h"
#include "notes/ConstantsForCreepFatigueData.h"
#include "notes/ConstantsForEstimatedFrom.h"

using namespace AlAlloysTest;

namespace {

constexpr int UTS = DefinePropNames::ULTIMATE_TENSILE_STRENGTH, YS = DefinePropNames::YIELD_STRENGTH,
              VIS = DefinePropNames::VISCOSITY, ST = DefinePropNames::SURFACE_TENSION,
              TSS = DefinePropNames::TRUE_STRESS_TRUE_STRAIN, SR = DefinePropNames::STRESS_RUPTURE,
              CS = DefinePropNames::CREEP_STRENGTH, IC = DefinePropNames::ISOCHRONOUS_CREEP,
              CRR = DefinePropNames::CREEP_RATE;

/// The class's two records, loaded on their own at index 1320.
const Grades& grades() {
  static const Grades g(72, 72, 1320, 2);
  return g;
}
const Material& a319() { return grades().byId(117); }
const Material& a355() { return grades().byId(118); }
const BlockOfData& set(const Material& m, int p, int q, int o = -1) { return grades().at(m.getUniqueID(), p, q, o); }

}  // namespace

// The two records in order, with their UNS numbers and compositions and no
// other names, solidus or liquidus; as many sets of each property as the
// alloys' data hold.
TEST(AlAlloysP72, TheRecords) {
  ASSERT_EQ(grades().start() + 2, grades().end());
  expectRecord(grades().record(0), {117,
                                    "A319",
                                    {{0, "A13190"}},
                                    "",
                                    "bal. Al, (5.5-6.5) Si, (3-4) Cu, 3 Zn, 0.5 Mn, 0.1 Mg, 1 Fe max, 0.35 Ni, 0.25 Ti "
                                    "max, 0.5 total others (wt %)",
                                    0,
                                    0,
                                    38});
  expectRecord(grades().record(1),
               {118,
                "A355.0",
                {{0, "A13550"}},
                "",
                "bal. Al, (4.5-5.5) Si, (1-1.5) Cu, (0.45-0.6) Mg, 0.05 Mn, 0.05 Zn, (0.04-0.2) Ti, "
                "0.09 Fe (wt %)",
                0,
                0,
                40});
  // clang-format off
  const PropertySets a319Rows[] = {{RHO, 2}, {DLL, 2}, {CTE, 2}, {MTE, 2}, {K, 2}, {VIS, 1}, {DIF, 2}, {CP, 2},
                                   {E, 1}, {G, 1}, {NU, 1}, {B, 1}, {RES, 2}, {SIG, 2}, {TSS, 4}, {FSN, 8},
                                   {CRR, 3}};
  const PropertySets a355Rows[] = {{DLL, 1}, {CTE, 1}, {RHO, 1}, {MTE, 1}, {K, 1}, {VIS, 1}, {ST, 1}, {E, 1},
                                   {G, 1}, {NU, 1}, {B, 1}, {UTS, 5}, {YS, 5}, {SR, 3}, {CS, 7}, {IC, 9}};
  // clang-format on
  EXPECT_EQ(38, expectSetsPerProperty(a319(), a319Rows));
  EXPECT_EQ(40, expectSetsPerProperty(a355(), a355Rows));
  EXPECT_EQ(str(set(a319(), NU, 0).getEquation(0)), str(set(a355(), NU, 0).getEquation(0)));
}

// Resistivity and conductivity of both phases from one equation: the same
// breakpoints and texts, the resistivity without a note, the conductivity
// its reciprocal with the note that says so; the solid's resistivity meets
// the melt's at 770 K.
TEST(AlAlloysP72, ResistivityAndConductivityFromOneEquation) {
  for (int q : {0, 1}) {
    SCOPED_TRACE(q);
    expectResistivityPair(set(a319(), RES, q), set(a319(), SIG, q));
  }
  EXPECT_EQ(3, set(a319(), RES, 1).getNumOfEqu());
  EXPECT_NEAR(valueAt(set(a319(), RES, 0), RES, 770), valueAt(set(a319(), RES, 1), RES, 770), 0.01e-7);
}

// History codes: A319's density and expansion sets "948 976", its
// viscosity "948 988", its creep rates "994", every other set of both
// alloys the default; single values none.
TEST(AlAlloysP72, HistoryCodes) {
  int counted[3] = {0, 0, 0};
  for (const Material* m : {&a319(), &a355()})
    DataTest::forEachDataSet(*m, [&](int p, int q, int o, const BlockOfData& d) {
      const bool a319Set = m == &a319();
      std::string want = "948";
      if (a319Set && (p == RHO || p == DLL || p == CTE || p == MTE)) want = "948 976";
      if (a319Set && p == VIS) want = "948 988";
      if (p == CRR) want = "994";
      counted[want == "948 976" ? 0 : want == "948 988" ? 1 : want == "994" ? 2 : 0] += want != "948";
      EXPECT_EQ(want, str(d.getAddEditHistoryVersionStr())) << m->getUniqueID() << ": " << p << "|" << q << "|" << o;
      EXPECT_FALSE(d.isSinglePointData());
    });
  EXPECT_EQ(8, counted[0]);
  EXPECT_EQ(1, counted[1]);
  EXPECT_EQ(3, counted[2]);
}

// A319's solid expansion: the coefficient the slope of dL/L, the mean
// coefficient dL/L's rise from 293 K over (T - 293 K); the melt's dL/L is
// zero at 900 K and its density follows it; the solid's density follows
// the solid's dL/L.
TEST(AlAlloysP72, A319Expansion) {
  const BlockOfData &dll = set(a319(), DLL, 0), &cte = set(a319(), CTE, 0), &mte = set(a319(), MTE, 0),
                    &rho = set(a319(), RHO, 0);
  for (double t = 300; t <= 850; t += 25) {
    EXPECT_NEAR(valueAt(dll, DLL, t + 0.5) - valueAt(dll, DLL, t - 0.5), valueAt(cte, CTE, t), 1e-10) << t;
    EXPECT_NEAR(valueAt(dll, DLL, t) - valueAt(dll, DLL, 293), valueAt(mte, MTE, t) * (t - 293), 1e-9) << t;
    const double expected = valueAt(rho, RHO, 293) / std::pow(1 + valueAt(dll, DLL, t) - valueAt(dll, DLL, 293), 3);
    EXPECT_NEAR(expected, valueAt(rho, RHO, t), 1e-3) << t;
  }
  const BlockOfData &ldll = set(a319(), DLL, 1), &lrho = set(a319(), RHO, 1);
  EXPECT_EQ(900.0, ldll.getRefTemperatureK());
  EXPECT_NEAR(0.0, valueAt(ldll, DLL, 900), 2e-6);
  EXPECT_EQ(str(ldll.getEquation(0)).substr(0, 15), str(set(a319(), CTE, 1).getEquation(0)));
  EXPECT_EQ(str(set(a319(), CTE, 1).getEquation(0)), str(set(a319(), MTE, 1).getEquation(0)));
  for (double t = 900; t <= 973.16; t += 7.316)
    EXPECT_NEAR(valueAt(lrho, RHO, 900) * std::pow((1 + valueAt(ldll, DLL, 900)) / (1 + valueAt(ldll, DLL, t)), 3),
                valueAt(lrho, RHO, t), 1e-6)
        << t;
  EXPECT_EQ(str(ConstantsForEstimatedFrom::CALCULATED_FROM_DENSITY), str(ldll.getNote()));
  EXPECT_EQ("", str(lrho.getNote()));
}

// The true stress-strain curves: orientation = test condition, the strain
// rate as the extra value, the test temperature converted from C; the
// S-N curves carry R = -1 and the stress kind at the end of label and
// note, the ultrasonic curve flat from 1.57E7 cycles.
TEST(AlAlloysP72, A319StressStrainAndFatigue) {
  const struct {
    int o;
    double celsius, rate;
  } curves[] = {{0, 20, 0.05}, {1, 250, 5e-5}, {2, 20, 0.05}, {3, 150, 5e-5}};
  for (const auto& c : curves) {
    const BlockOfData& d = set(a319(), TSS, 0, c.o);
    EXPECT_EQ(TempConversion::convertCtoK(c.celsius), d.getRefTemperatureK()) << c.o;
    EXPECT_EQ(c.rate, extraOf(d)) << c.o;
    EXPECT_EQ(0.0125, lastBreakpoint(d)) << c.o;
  }
  EXPECT_GT(valueAt(set(a319(), TSS, 0, 0), TSS, 0.0), valueAt(set(a319(), TSS, 0, 2), TSS, 0.0));
  const std::string kind =
      str(ConstantsForCreepFatigueData::getFatigueType(ConstantsForCreepFatigueData::SN_STRESS_AMPLITUDE));
  int n = 0;
  DataTest::forEachDataSet(a319(), [&](int p, int q, int o, const BlockOfData& d) {
    if (p != FSN) return;
    ++n;
    EXPECT_TRUE(endsWith(str(d.getNote()), ", " + kind)) << q << "|" << o;
    EXPECT_TRUE(endsWith(str(DataTest::orientationLabel(a319(), p, q, o)), kind)) << q << "|" << o;
    EXPECT_EQ(-1.0, extraOf(d)) << q << "|" << o;
    EXPECT_EQ((q == 0 && o == 0) ? 3 : 7, (int)d.getEquationType()) << q << "|" << o;
  });
  EXPECT_EQ(8, n);
  const BlockOfData& u = set(a319(), FSN, 0, 0);
  expectPiecesJoin(u, FSN, 1e-4 * 48.2);
  EXPECT_NEAR(48.2, valueAt(u, FSN, 1e9), 0.1);
  EXPECT_EQ(std::string::npos, str(u.getEquation(1)).find('x'));
}

// The minimum creep rates at 240 C: the measured points as given, in their
// order (the T4 temper's fourth rate below its third), enclosed by the
// curve's breakpoints.
TEST(AlAlloysP72, A319CreepRatesAndTheirPoints) {
  const int points[] = {3, 5, 4};
  for (int q = 0; q < 3; ++q) {
    SCOPED_TRACE(q);
    const Orientation* r = DataTest::orientation(a319(), CRR, q, 0);
    ASSERT_TRUE(r && r->hasRawData());
    const std::vector<FXString> raw = r->getRawData().getDataPoints();
    ASSERT_EQ(points[q], (int)raw.size());
    const BlockOfData& d = set(a319(), CRR, q, 0);
    EXPECT_EQ(TempConversion::convertCtoK(240), d.getRefTemperatureK());
    for (const FXString& p : raw) {
      const double rate = std::stod(str(p));
      EXPECT_GE(rate, d.getTemperature(0));
      EXPECT_LE(rate, lastBreakpoint(d));
    }
  }
  const std::vector<FXString> t4 = DataTest::orientation(a319(), CRR, 1, 0)->getRawData().getDataPoints();
  EXPECT_LT(std::stod(str(t4[3])), std::stod(str(t4[2])));
  EXPECT_EQ("0.001957 172.6", str(t4[4]));
}

// A355.0's creep data: rupture at 400 F and 600 F with unrounded converted
// temperatures and the master curve's whole-number limits; creep strength
// with no 400 F curve at 0.1 % and isochronous curves with none at 400 F
// and 0.1 h; the 1,000 h curves labelled with the thousands separator.
TEST(AlAlloysP72, A355CreepAndRupture) {
  const double f400 = TempConversion::convertFtoK(400), f600 = TempConversion::convertFtoK(600);
  EXPECT_EQ(f400, set(a355(), SR, 0, 0).getRefTemperatureK());
  EXPECT_EQ(f600, set(a355(), SR, 0, 1).getRefTemperatureK());
  ElementTest::expectLmp(DataTest::dataSet(a355(), SR, 0, 2), DataTest::orientation(a355(), SR, 0, 2),
                         {23.0, 477, 589, 5});
  EXPECT_EQ(nullptr, DataTest::dataSet(a355(), CS, 0, 0));
  EXPECT_EQ(nullptr, DataTest::dataSet(a355(), IC, 0, 0));
  const double percent[] = {0.1, 0.2, 0.5, 1.0};
  for (int q = 0; q < 4; ++q)
    for (int o = q == 0 ? 1 : 0; o < 2; ++o) {
      const BlockOfData& d = set(a355(), CS, q, o);
      EXPECT_EQ(percent[q], extraOf(d)) << q << "|" << o;
      EXPECT_EQ(o == 0 ? f400 : f600, d.getRefTemperatureK()) << q << "|" << o;
    }
  const double hours[] = {0.1, 1, 10, 100, 1000};
  for (int q = 0; q < 2; ++q)
    for (int o = q == 0 ? 1 : 0; o < 5; ++o) {
      SCOPED_TRACE(testing::Message() << q << "|" << o);
      const BlockOfData& d = set(a355(), IC, q, o);
      EXPECT_EQ(hours[o], extraOf(d));
      EXPECT_EQ(q == 0 ? f400 : f600, d.getRefTemperatureK());
      EXPECT_EQ(0.0, d.getTemperature(0));
      EXPECT_EQ(q == 0 ? 0.002 : 0.001, d.getTemperature(1));
      EXPECT_NEAR(0.0, valueAt(d, IC, 0.0), 1e-12);
      expectPiecesJoin(d, IC, 1e-4 * valueAt(d, IC, d.getTemperature(1)));
    }
  EXPECT_EQ("1,000 h", str(DataTest::orientationLabel(a355(), IC, 1, 4)));
  EXPECT_EQ("0.1 h", str(DataTest::orientationLabel(a355(), IC, 1, 0)));
  EXPECT_NE(std::string::npos, str(set(a355(), IC, 0, 4).getNote()).find("data for 1,000 h"));
}

// A355.0's tensile and yield strength after five holds: the orientation
// labels, the pieces joining, the yield strengths opening with the same
// quadratic but for its constant; the conductivity at orientation level.
TEST(AlAlloysP72, A355HeldStrengthAndConductivity) {
  const char* holds[] = {"0.5 h hold", "10 h hold", "100 h hold", "1000 h hold", "10,000 h hold"};
  for (int p : {UTS, YS})
    for (int o = 0; o < 5; ++o) {
      SCOPED_TRACE(testing::Message() << p << "|" << o);
      const BlockOfData& d = set(a355(), p, 0, o);
      EXPECT_EQ(holds[o], str(DataTest::orientationLabel(a355(), p, 0, o)));
      EXPECT_EQ(293.0, d.getTemperature(0));
      EXPECT_EQ(643.16, lastBreakpoint(d));
      expectPiecesJoin(d, p, 1e-4 * valueAt(d, p, d.getTemperature(1)));
      if (p == YS) {
        EXPECT_EQ(0u, str(d.getEquation(0)).find("-3.555556000E-04x2 + 1.719111000E-01x + "));
        EXPECT_TRUE(endsWith(str(d.getNote()), ", 0.2% offset"));
      }
    }
  EXPECT_NE(std::string::npos, str(set(a355(), UTS, 0, 3).getNote()).find("1,000 h"));
  EXPECT_EQ(nullptr, DataTest::dataSet(a355(), K, 0));
  EXPECT_EQ("water quenched", str(DataTest::orientationLabel(a355(), K, 0, 0)));
}

// A355.0's water-quenched casting keeps the data sheet's cubic, odd as it
// looks: a twentieth of an aluminium casting alloy's conductivity (0.0755
// W/(cm K) at 293 K), rising 80 % to 623 K.
TEST(AlAlloysP72, TheWaterQuenchedConductivityIsTheDataSheets) {
  const BlockOfData& d = set(a355(), K, 0, 0);
  EXPECT_NEAR(0.0755, valueAt(d, K, 293), 1e-4);
  for (double t = 293; t <= 590; t += 33) EXPECT_LT(valueAt(d, K, t), valueAt(d, K, t + 33)) << t;
  EXPECT_NEAR(1.80, valueAt(d, K, 623.16) / valueAt(d, K, 293), 0.01);
}
