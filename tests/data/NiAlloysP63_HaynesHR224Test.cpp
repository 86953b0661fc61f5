// Haynes HR-224 (zDefineNiAlloysP63): the record with its set counts and
// version codes, the stated relations of its physical data, tensile data of
// sheet, plate and bar with the cold-work values, rupture and creep strength
// within the spread of their master curves, and the isochronous grid read
// from the creep-strength curves.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "catalog/TempConversion.h"
#include "data/NiAlloysTestSupport.h"

using namespace NiAlloysTest;

namespace {

constexpr long HR224 = 14915;
constexpr int DLL = 0, K = 1, RES = 2, E = 3, UTS = 5, MTE = 8, CP = 9, COND = 10, YS = 13, RUPTURE = 22, RHO = 24,
              DIF = 25, EL = 29, CREEP = 30, ISO = 39;
const char* const HEAT_TREATED = "solution heat treated at $$2025F$$ to $$2075F$$, rapidly cooled or water quenched";

const Alloys& alloys() {
  static const Alloys a(63, 63);
  return a;
}

double kelvin(int i) { return TempConversion::convertFtoK(1200 + 100 * i); }

}  // namespace

TEST(NiAlloysP63, AppendsHR224) {
  expectRows(
      alloys(), 63,
      {{HR224,
        "Haynes HR-224",
        {},
        "",
        "Ni",
        "47 Ni, 27.5 Fe, 20 Cr, 3.8 Al, 2 Co max, 0.5 Mo max, 0.5 W max, 0.5 Mn max, 0.3 Si, 0.15 Nb max, 0.3 Ti, "
        "0.05 C, 0.004 B max, 0.025 Zr max (wt %)",
        111,
        33}});
  const Alloys& a = alloys();
  const Material& m = a.byId(HR224);
  expectOwnIdentifiers(m);
  expectSetsPerProperty(m,
                        oneEach({DLL, K, RES, E, MTE, CP, COND, RHO, DIF},
                                {{UTS, 14}, {YS, 14}, {EL, 14}, {RUPTURE, 10}, {CREEP, 20}, {ISO, 63}}),
                        144);
  DataTest::forEachDataSet(m, [&](int p, int q, int o, const BlockOfData& d) {
    SCOPED_TRACE(testing::Message() << p << "|" << q << "|" << o);
    EXPECT_EQ(p == ISO ? "950" : "948", str(d.getAddEditHistoryVersionStr()));
    if (d.getNumOfEqu() > 1) expectZonesMeet(d, p, 1e-5);
  });
  expectTwin(a.at(HR224, RES, 0), a.at(HR224, COND, 0), HEAT_TREATED);
}

// dL/L zero at 293 K with the mean coefficient from it, and the specific heat
// the producer calculates from conductivity, diffusivity and density.
TEST(NiAlloysP63, PhysicalDataKeepTheirRelations) {
  const Alloys& a = alloys();
  const BlockOfData &dll = a.at(HR224, DLL, 0), &mte = a.at(HR224, MTE, 0);
  EXPECT_NEAR(0, valueAt(dll, DLL, 293), 1e-8);
  EXPECT_NEAR(0.010317, valueAt(dll, DLL, 973), 1e-6);
  for (double T = 343; T <= 1273; T += 50) {
    SCOPED_TRACE(T);
    EXPECT_NEAR(1, valueAt(mte, MTE, T) * (T - 293) / valueAt(dll, DLL, T), 1e-3);
    const double rho = valueAt(a.at(HR224, RHO, 0), RHO, T), cp = valueAt(a.at(HR224, CP, 0), CP, T);
    EXPECT_NEAR(1,
                valueAt(a.at(HR224, DIF, 0), DIF, T) * rho * cp * JOULES_PER_CALORIE / valueAt(a.at(HR224, K, 0), K, T),
                0.005);
  }
  EXPECT_NEAR(7.7201, valueAt(a.at(HR224, RHO, 0), RHO, 293), 1e-4);
}

// Sheet, plate and bar in phase 0, yield below tensile strength throughout;
// the cold-work and anneal conditions in phase 1, yield below tensile
// strength in each.
TEST(NiAlloysP63, TensileDataAndColdWork) {
  const Alloys& a = alloys();
  const char* forms[] = {"sheet", "plate", "bar"};
  for (int o = 0; o < 3; ++o) {
    SCOPED_TRACE(forms[o]);
    EXPECT_EQ(forms[o], a.orientationLabel(HR224, UTS, 0, o));
    const BlockOfData &uts = a.at(HR224, UTS, 0, o), &ys = a.at(HR224, YS, 0, o);
    for (double T = 293; T <= 1255.4; T += 20) EXPECT_LT(valueAt(ys, YS, T), valueAt(uts, UTS, T)) << T;
    const std::string note = str(a.at(HR224, UTS, 0, o).note);
    EXPECT_EQ(0u, note.find(std::string(forms[o]) + ", " + HEAT_TREATED + ", limited data"));
    EXPECT_EQ(note + ", 0.2% offset", str(a.at(HR224, YS, 0, o).note));
  }
  EXPECT_EQ(nullptr, a.find(HR224, UTS, 0));
  const double sheet[] = {731.7, 656.5, 471.6, 126.1, 63.9};
  for (int i = 0; i < 5; ++i) {
    const BlockOfData& d = a.at(HR224, UTS, 0, 0);
    EXPECT_NEAR(sheet[i], valueAt(d, UTS, d.getTemperature(i)), 0.05) << i;
  }
  for (int o = 0; o < 11; ++o) {
    SCOPED_TRACE(o);
    for (int p : {UTS, YS, EL}) EXPECT_TRUE(a.at(HR224, p, 1, o).isSinglePointData()) << p;
    EXPECT_LT(valueAt(a.at(HR224, YS, 1, o), YS, 293.15), valueAt(a.at(HR224, UTS, 1, o), UTS, 293.15));
  }
  EXPECT_EQ(nullptr, a.find(HR224, UTS, 1, 11));
  EXPECT_EQ("0% cold worked", a.orientationLabel(HR224, UTS, 1, 0));
  EXPECT_EQ("4.310000E+01", str(a.at(HR224, EL, 1, 2).getEquation(0)));
}

// Rupture and creep strength from 1200 F to 2000 F, each curve within its
// master curve's spread and weaker than the one before; the 1% creep
// strength above the 0.1% one.
TEST(NiAlloysP63, RuptureAndCreepOnTheirMasterCurves) {
  const Alloys& a = alloys();
  struct Phase {
    int property, phase;
    ElementTest::Lmp lmp;
    double first, last, extra;
  };
  const Phase phases[] = {{RUPTURE, 0, {18.2, 922, 1367, 10}, 17.703, 30.336, 1e10},
                          {CREEP, 0, {24.6, 922, 1367, 20}, 23.604, 39.081, 0.1},
                          {CREEP, 1, {27, 922, 1367, 22}, 25.817, 42.361, 1}};
  for (const Phase& f : phases) {
    SCOPED_TRACE(testing::Message() << "property " << f.property << ", phase " << f.phase);
    const BlockOfData& m = a.at(HR224, f.property, f.phase, 9);
    expectMasterCurve(&m, a.orientation(HR224, f.property, f.phase, 9), f.lmp, f.first, f.last);
    EXPECT_EQ(0, m.getRefTemperatureK());
    for (int o = 0; o <= 9; ++o) {
      const BlockOfData& d = a.at(HR224, f.property, f.phase, o);
      expectExtras(d, f.extra, 1e10, 1);
      if (o == 9) continue;
      EXPECT_DOUBLE_EQ(kelvin(o), d.getRefTemperatureK()) << o;
      // the producer's 0.1% curve at 1200 F lies up to 20.4% off its master
      const double spread = f.property == CREEP && f.phase == 0 && o == 0 ? 0.205 : f.lmp.spread / 100.0;
      EXPECT_LE(8, expectOnMasterCurve(a, HR224, f.property, f.phase, o, 9, spread)) << o;
      if (o > 0) {
        EXPECT_LT(valueAt(d, f.property, 100), valueAt(a.at(HR224, f.property, f.phase, o - 1), f.property, 100)) << o;
      }
    }
  }
  for (int o = 0; o < 9; ++o)
    EXPECT_LT(valueAt(a.at(HR224, CREEP, 0, o), CREEP, 300), valueAt(a.at(HR224, CREEP, 1, o), CREEP, 300)) << o;
  EXPECT_NEAR(568.8, valueAt(a.at(HR224, RUPTURE, 0, 0), RUPTURE, 10), 0.1);
  EXPECT_EQ("0.1% plastic strain, solution heat treated", a.phaseLabel(HR224, CREEP, 0));
}

// The isochronous grid: every temperature and duration, from zero through the
// 0.1% creep strength at 0.001 and the 1% one at 0.01 of the same temperature
// and time, falling with time and temperature.
TEST(NiAlloysP63, IsochronousGridFollowsTheCreepCurves) {
  const Alloys& a = alloys();
  const double hours[] = {10, 30, 100, 300, 1000, 3000, 10000};
  const char* labels[] = {"10 h", "30 h", "100 h", "300 h", "1,000 h", "3,000 h", "10,000 h"};
  for (int i = 0; i < 9; ++i) {
    EXPECT_EQ(nullptr, a.find(HR224, ISO, i, 7));
    for (int j = 0; j < 7; ++j) {
      SCOPED_TRACE(testing::Message() << "phase " << i << ", orientation " << j);
      const BlockOfData& d = a.at(HR224, ISO, i, j);
      expectExtras(d, hours[j], 1e10, 1);
      EXPECT_EQ(labels[j], a.orientationLabel(HR224, ISO, i, j));
      EXPECT_DOUBLE_EQ(kelvin(i), d.getRefTemperatureK());
      EXPECT_EQ(0, valueAt(d, ISO, 0));
      EXPECT_NEAR(1, valueAt(d, ISO, 0.001) / valueAt(a.at(HR224, CREEP, 0, i), CREEP, hours[j]), 1e-6);
      EXPECT_NEAR(1, valueAt(d, ISO, 0.01) / valueAt(a.at(HR224, CREEP, 1, i), CREEP, hours[j]), 1e-6);
      const std::string note = str(d.note);
      EXPECT_EQ("data for " + std::string(labels[j]) + ", plastic strain, elastic strain is not included",
                note.substr(note.find("data for ")));
      if (j > 0) {
        EXPECT_LT(valueAt(d, ISO, 0.005), valueAt(a.at(HR224, ISO, i, j - 1), ISO, 0.005));
      }
      if (i > 0) {
        EXPECT_LT(valueAt(d, ISO, 0.005), valueAt(a.at(HR224, ISO, i - 1, j), ISO, 0.005));
      }
    }
  }
  EXPECT_EQ("tested at $$2000F$$, plastic strain, solution heat treated", a.phaseLabel(HR224, ISO, 8));
}
