// Haynes 282 (zDefineNiAlloysP61): the record with its set counts and
// version codes, the stated relations of its physical data, the tensile and
// cold-work data, the stress-strain and hot compression curves, rupture and
// creep strength within the spread of their master curves, the creep rates
// with their raw points, both isochronous families and the fatigue curves.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

#include "catalog/TempConversion.h"
#include "catalog/UserLabels.h"
#include "data/NiAlloysTestSupport.h"
#include "model/RawData.h"

using namespace NiAlloysTest;

namespace {

constexpr long H282 = 1936;
constexpr int DLL = 0, K = 1, RES = 2, E = 3, TRUE_SS = 4, UTS = 5, MTE = 8, CP = 9, COND = 10, G = 11, COMP_SS = 12,
              YS = 13, EN = 14, CTE = 16, NU = 19, RUPTURE = 22, RHO = 24, DIF = 25, BULK = 27, EL = 29, CREEP = 30,
              ISO = 39, RATE = 51;

const Alloys& alloys() {
  static const Alloys a(61, 61);
  return a;
}

// The version code of a set: "956" for the cold-rolling study, "994" for the
// 2020 report and the 2025 studies, "948" for the producer's data.
std::string versionOf(int p, int q, int o) {
  if ((p == TRUE_SS && q == 1) || (q == 2 && o == 7 && (p == UTS || p == YS || p == EL))) return "956";
  const bool tensile = p == UTS || p == YS || p == EL;
  if ((tensile && q >= 3) || (p == TRUE_SS && q >= 2) || (p == RUPTURE && q >= 1) || p == RATE ||
      (p == CREEP && q >= 2) || (p == ISO && q >= 9))
    return "994";
  return "948";
}

// The curves the producer gives beyond their master curve's stated 5%
// spread, with how far they lie off it; `spread` for the others.
double beyondSpread(int property, int phase, int orientation, double spread) {
  struct Off {
    int property, phase, orientation;
    double off;
  };
  const Off offs[] = {
      {CREEP, 0, 3, 0.06}, {CREEP, 0, 4, 0.055}, {CREEP, 1, 3, 0.053}, {CREEP, 1, 4, 0.062}, {CREEP, 1, 5, 0.085}};
  for (const Off& o : offs)
    if (o.property == property && o.phase == phase && o.orientation == orientation) return o.off;
  return spread;
}

// Expects the curve to rise (or fall) over [from, to], sampled at 50 steps.
void expectDirection(const BlockOfData& d, int p, double from, double to, bool rising) {
  double before = valueAt(d, p, from);
  for (int s = 1; s <= 50; ++s) {
    const double x = from + (to - from) * s / 50, v = valueAt(d, p, x);
    if (rising) {
      EXPECT_GE(v, before - 1e-9 * std::fabs(v)) << "at " << x;
    } else {
      EXPECT_LE(v, before + 1e-9 * std::fabs(v)) << "at " << x;
    }
    before = v;
  }
}

}  // namespace

TEST(NiAlloysP61, AppendsHaynes282) {
  expectRows(
      alloys(), 61,
      {{H282,
        "Haynes 282",
        {{0, "N07208"}, {7, "5951"}},
        "",
        "Ni",
        "bal. Ni, 20 Cr, 10 Co, 8.5 Mo, 2.1 Ti, 1.5 Al, 1.5 Fe max, 0.3 Mn max, 0.15 Si max, 0.06 C, 0.005 B (wt %)",
        249,
        24}});
  const Material& m = alloys().byId(H282);
  expectOwnIdentifiers(m);
  const std::vector<std::pair<int, int>> more = {{UTS, 12},     {YS, 12},  {EL, 12},    {TRUE_SS, 23}, {COMP_SS, 9},
                                                 {RUPTURE, 19}, {RATE, 7}, {CREEP, 29}, {ISO, 133},    {EN, 4}};
  expectSetsPerProperty(m, oneEach({DLL, CTE, MTE, RHO, K, CP, DIF, RES, COND, E, G, NU, BULK}, more), 273);
  DataTest::forEachDataSet(m, [&](int p, int q, int o, const BlockOfData& d) {
    SCOPED_TRACE(testing::Message() << p << "|" << q << "|" << o);
    EXPECT_EQ(versionOf(p, q, o), str(d.getAddEditHistoryVersionStr()));
    if (d.getNumOfEqu() > 1) expectZonesMeet(d, p, 1e-5);
  });
}

// The physical data: the resistivity pair, dL/L zero at its reference
// temperature with the expansion coefficients and density derived from it,
// and the bulk modulus from the elastic modulus and Poisson's ratio.
TEST(NiAlloysP61, PhysicalDataKeepTheirStatedRelations) {
  const Alloys& a = alloys();
  const std::string aged = str(a.at(H282, K, 0, 0).note);
  expectTwin(a.at(H282, RES, 0), a.at(H282, COND, 0), aged);
  for (int p : {K, CP, DIF}) {
    EXPECT_EQ("age-hardened", a.orientationLabel(H282, p, 0, 0)) << p;
    EXPECT_EQ(nullptr, a.find(H282, p, 0)) << p;
    EXPECT_EQ(nullptr, a.find(H282, p, 0, 1)) << p;
  }
  expectExpansionFollowsDlL(a, H282, 1e-6, 1e-6);
  EXPECT_NEAR(0, valueAt(a.at(H282, DLL, 0), DLL, 293), 1e-12);
  const BlockOfData& dll = a.at(H282, DLL, 0);
  const double rho293 = valueAt(a.at(H282, RHO, 0), RHO, 293);
  for (double T = 343; T <= 1273; T += 50) {
    SCOPED_TRACE(T);
    EXPECT_NEAR(1, valueAt(a.at(H282, RHO, 0), RHO, T) * std::pow(1 + valueAt(dll, DLL, T), 3) / rho293, 1e-4);
    const double e = valueAt(a.at(H282, E, 0), E, T), nu = valueAt(a.at(H282, NU, 0), NU, T);
    EXPECT_NEAR(1, valueAt(a.at(H282, BULK, 0), BULK, T) * 3 * (1 - 2 * nu) / e, 0.003);
  }
  EXPECT_NE(std::string::npos, str(a.at(H282, BULK, 0).note).find("errors may be large"));
}

// Tensile curves at phase level in phases 0, 1, 3 and 4, yield below tensile
// strength throughout; the cold-work ladder of phase 2 at orientation level,
// stronger and less ductile with every step, its last step from the
// cold-rolling study.
TEST(NiAlloysP61, TensileDataAndTheColdWorkLadder) {
  const Alloys& a = alloys();
  for (int q : {0, 1, 3, 4}) {
    SCOPED_TRACE(q);
    const BlockOfData &uts = a.at(H282, UTS, q), &ys = a.at(H282, YS, q);
    EXPECT_EQ(nullptr, a.orientation(H282, UTS, q, 0));
    const double top = uts.getTemperature(uts.getNumOfEqu());
    EXPECT_EQ(q >= 3 ? 1200 : 1273.16, top);
    for (double T = 293; T <= top; T += 25) EXPECT_LT(valueAt(ys, YS, T), valueAt(uts, UTS, T)) << T;
    EXPECT_EQ(str(a.at(H282, UTS, q).reference), str(a.at(H282, EL, q).reference));
  }
  EXPECT_EQ(str(a.at(H282, UTS, 3).reference), str(a.at(H282, UTS, 4).reference));
  EXPECT_NEAR(1132.55, valueAt(a.at(H282, UTS, 0), UTS, 293), 0.01);
  EXPECT_NEAR(942.15, valueAt(a.at(H282, UTS, 0), UTS, 975), 0.01);
  EXPECT_EQ(nullptr, a.find(H282, UTS, 2));
  for (int p : {UTS, YS, EL})
    for (int o = 0; o < 8; ++o) {
      SCOPED_TRACE(testing::Message() << p << ", orientation " << o);
      const BlockOfData& d = a.at(H282, p, 2, o);
      EXPECT_TRUE(d.isSinglePointData());
      EXPECT_EQ(o == 7 ? str(a.at(H282, TRUE_SS, 1, 0).reference) : "Haynes International Inc. Product Data Sheet",
                str(d.reference));
      if (o > 0) {
        const double before = valueAt(a.at(H282, p, 2, o - 1), p, 293.15), now = valueAt(d, p, 293.15);
        if (p == EL) {
          EXPECT_LT(now, before);
        } else {
          EXPECT_GT(now, before);
        }
      }
    }
  EXPECT_EQ("8.340000E+02", str(a.at(H282, UTS, 2, 0).getEquation(0)));
  EXPECT_EQ("3.000000E+00", str(a.at(H282, EL, 2, 7).getEquation(0)));
  EXPECT_EQ("annealed, 10% cold worked", a.orientationLabel(H282, YS, 2, 1));
}

// True stress-strain curves from zero strain, rising with strain, at the
// strain rate of their study; hot compression rising to its peak at the
// inner breakpoint and softening beyond, faster with the strain rate and
// weaker hotter and without carbides.
TEST(NiAlloysP61, StressStrainAndHotCompression) {
  const Alloys& a = alloys();
  const int orientations[] = {1, 8, 2, 12};
  const double rates[] = {0.00083, 0.0064, 8.3e-05, 0.00025};
  for (int q = 0; q < 4; ++q)
    for (int o = 0; o < orientations[q]; ++o) {
      SCOPED_TRACE(testing::Message() << "phase " << q << ", orientation " << o);
      const BlockOfData& d = a.at(H282, TRUE_SS, q, o);
      expectExtras(d, rates[q], 1e10, 1);
      EXPECT_EQ(0, d.getTemperature(0));
      expectDirection(d, TRUE_SS, 0, d.getTemperature(d.getNumOfEqu()), true);
      if (q == 1 && o > 0) {
        EXPECT_GT(valueAt(d, TRUE_SS, 0), valueAt(a.at(H282, TRUE_SS, 1, o - 1), TRUE_SS, 0));
      }
      if (q == 3) {
        EXPECT_EQ(str(a.at(H282, TRUE_SS, 3, 0).getComposition()), str(d.getComposition()));
        EXPECT_EQ(TempConversion::convertCtoK(o < 6 ? 20 : 800), d.getRefTemperatureK());
      }
    }
  EXPECT_NEAR(1126.47, valueAt(a.at(H282, TRUE_SS, 1, 3), TRUE_SS, 0.0061), 0.01);
  const std::string lpbf = str(a.at(H282, TRUE_SS, 3, 0).note);
  const std::string process = lpbf.substr(0, lpbf.find(", horizontal"));
  for (int o = 1; o < 12; ++o) EXPECT_EQ(0u, str(a.at(H282, TRUE_SS, 3, o).note).find(process + ", ")) << o;
  EXPECT_NE(std::string::npos, str(a.at(H282, TRUE_SS, 1, 4).note).find("rolling direction at room temperature: "));

  struct Hot {
    int phase, orientation, celsius;
    double rate;
  };
  const Hot hot[] = {{0, 0, 1080, 0.05}, {0, 1, 1080, 0.5}, {0, 2, 1080, 5}, {1, 0, 1080, 0.05}, {1, 1, 1120, 0.05},
                     {1, 2, 1080, 0.5},  {1, 3, 1120, 0.5}, {1, 4, 1080, 5}, {1, 5, 1120, 5}};
  for (const Hot& h : hot) {
    SCOPED_TRACE(testing::Message() << "phase " << h.phase << ", orientation " << h.orientation);
    const BlockOfData& d = a.at(H282, COMP_SS, h.phase, h.orientation);
    expectExtras(d, h.rate, 1e10, 1);
    EXPECT_DOUBLE_EQ(TempConversion::convertCtoK(h.celsius), d.getRefTemperatureK());
    ASSERT_EQ(2, d.getNumOfEqu());
    // the source's two quoted curves peak a little beyond their inner
    // breakpoint, within 3% of its stress
    const double peak = valueAt(d, COMP_SS, d.getTemperature(1)), end = d.getTemperature(2);
    for (int s = 0; s <= 100; ++s) EXPECT_LE(valueAt(d, COMP_SS, end * s / 100), 1.03 * peak) << s;
    EXPECT_LT(valueAt(d, COMP_SS, 0), peak);
    EXPECT_LT(valueAt(d, COMP_SS, end), peak);
    if (h.phase == 1 || h.orientation == 2) {
      expectDirection(d, COMP_SS, 0, d.getTemperature(1), true);
      expectDirection(d, COMP_SS, d.getTemperature(1), end, false);
    }
    EXPECT_EQ(str(a.at(H282, COMP_SS, 0, 0).getComposition()), str(d.getComposition()));
    EXPECT_EQ(str(a.at(H282, COMP_SS, h.phase, 0).note), str(d.note));
  }
  // at 0.1 strain: faster is stronger, hotter and carbide-free are weaker
  const auto at = [&](int q, int o) { return valueAt(a.at(H282, COMP_SS, q, o), COMP_SS, 0.1); };
  EXPECT_LT(at(0, 0), at(0, 1));
  EXPECT_LT(at(0, 1), at(0, 2));
  EXPECT_LT(at(1, 0), at(1, 2));
  EXPECT_LT(at(1, 2), at(1, 4));
  for (int o : {0, 2, 4}) EXPECT_LT(at(1, o + 1), at(1, o)) << o;
}

// Rupture and creep strength: every curve at a test temperature within its
// master curve's spread, but the producer's creep curves that lie beyond it;
// the temperatures converted at load; weaker at every hotter temperature.
TEST(NiAlloysP61, RuptureAndCreepOnTheirMasterCurves) {
  const Alloys& a = alloys();
  struct Phase {
    int property, phase, master;
    std::vector<int> fahrenheit;
    ElementTest::Lmp lmp;
    double first, last, extra;
  };
  const Phase phases[] = {
      {RUPTURE, 0, 5, {1300, 1400, 1500, 1600, 1700}, {19, 922, 1200, 5}, 20.27, 26.41, 1e10},
      {RUPTURE, 1, 7, {1100, 1200, 1300, 1400, 1500, 1600, 1700}, {17, 866, 1200, 29}, 16.534, 25.396, 1e10},
      {RUPTURE, 2, 4, {1100, 1300, 1500, 1700}, {17, 866, 1200, 12}, 17.021, 24.923, 1e10},
      {CREEP, 0, 5, {1300, 1400, 1500, 1600, 1700}, {23, 922, 1200, 5}, 23.96, 31.21, 0.5},
      {CREEP, 1, 6, {1300, 1400, 1500, 1600, 1700, 1800}, {23, 922, 1256, 5}, 23.96, 32.64, 1},
  };
  for (const Phase& f : phases) {
    SCOPED_TRACE(testing::Message() << "property " << f.property << ", phase " << f.phase);
    const BlockOfData& m = a.at(H282, f.property, f.phase, f.master);
    expectMasterCurve(&m, a.orientation(H282, f.property, f.phase, f.master), f.lmp, f.first, f.last);
    EXPECT_EQ(0, m.getRefTemperatureK());
    EXPECT_EQ(nullptr, a.find(H282, f.property, f.phase, f.master + 1));
    for (int o = 0; o <= f.master; ++o) {
      const BlockOfData& d = a.at(H282, f.property, f.phase, o);
      expectExtras(d, f.extra, 1e10, 1);
      if (o == f.master) continue;
      EXPECT_DOUBLE_EQ(TempConversion::convertFtoK(f.fahrenheit[o]), d.getRefTemperatureK()) << o;
      EXPECT_LE(3, expectOnMasterCurve(a, H282, f.property, f.phase, o, f.master,
                                       beyondSpread(f.property, f.phase, o, f.lmp.spread / 100.0)))
          << o;
      if (o > 0) {
        const BlockOfData& cooler = a.at(H282, f.property, f.phase, o - 1);
        const double t = std::max(d.getTemperature(0), cooler.getTemperature(0));
        EXPECT_LT(valueAt(d, f.property, t), valueAt(cooler, f.property, t)) << o;
      }
    }
  }
  EXPECT_NEAR(517, valueAt(a.at(H282, RUPTURE, 0, 0), RUPTURE, 100), 0.5);
  EXPECT_NEAR(517.2, valueAt(a.at(H282, RUPTURE, 0, 5), RUPTURE, 977.594444 * 21 / 1000), 0.1);
  EXPECT_EQ("1% plastic strain, age hardened sheet", a.phaseLabel(H282, CREEP, 1));
  EXPECT_EQ(nullptr, a.find(H282, CREEP, 0, 6));
}

// Creep strength of arc-deposited material at 760 C: one curve per strain,
// its strain as extra value, falling with time, and at a time two
// neighbouring strains share the larger strain takes the larger stress.
TEST(NiAlloysP61, DepositedCreepStrengthRisesWithStrain) {
  const Alloys& a = alloys();
  const double strains[] = {0.5, 1, 1.5, 2, 3, 4, 5, 7.5, 10, 0.5, 1, 1.5, 2, 3, 4, 5};
  for (int q = 2; q <= 17; ++q) {
    SCOPED_TRACE(q);
    const BlockOfData& d = a.at(H282, CREEP, q, 0);
    expectExtras(d, strains[q - 2], 1e10, 1);
    EXPECT_EQ(TempConversion::convertCtoK(760), d.getRefTemperatureK());
    EXPECT_EQ(nullptr, a.find(H282, CREEP, q, 1));
    EXPECT_GT(valueAt(d, CREEP, d.getTemperature(0)), valueAt(d, CREEP, d.getTemperature(1)));
    const std::string direction = q <= 10 ? "parallel" : "perpendicular";
    EXPECT_EQ(direction, a.phaseLabel(H282, CREEP, q).substr(a.phaseLabel(H282, CREEP, q).rfind(' ') + 1));
    EXPECT_EQ(0u, str(d.note).find("plastic strain, elastic strain is not included, gas metal arc directed energy "
                                   "deposited, "));
    if (q == 2 || q == 11) continue;
    const BlockOfData& less = a.at(H282, CREEP, q - 1, 0);
    const double from = std::max(d.getTemperature(0), less.getTemperature(0)),
                 to = std::min(d.getTemperature(1), less.getTemperature(1));
    ASSERT_LT(from, to);
    const double t = std::sqrt(from * to);
    EXPECT_GT(valueAt(d, CREEP, t), valueAt(less, CREEP, t)) << t;
  }
  EXPECT_EQ("7.5% plastic strain, GMA deposited, parallel", a.phaseLabel(H282, CREEP, 9));
}

// Minimum creep rates: the raw points as stored, within the breakpoints,
// which are their extreme rates, exact or rounded outward to three
// significant digits, the stresses near the curve.
TEST(NiAlloysP61, CreepRatesSpanTheirRawPoints) {
  const Alloys& a = alloys();
  const int counts[] = {5, 9, 8, 6, 6, 7, 8};
  for (int o = 0; o < 7; ++o) {
    SCOPED_TRACE(o);
    const BlockOfData& d = a.at(H282, RATE, 0, o);
    expectExtras(d, 1e10, 1e10, 1);
    EXPECT_DOUBLE_EQ(TempConversion::convertFtoK(1100 + 100 * o), d.getRefTemperatureK());
    const std::string note = str(d.note);
    EXPECT_EQ(", minimum creep rate", note.substr(note.size() - 20));
    const Orientation* orientation = a.orientation(H282, RATE, 0, o);
    ASSERT_TRUE(orientation && orientation->hasRawData());
    const std::vector<FXString> points = orientation->getRawData().getDataPoints();
    ASSERT_EQ((size_t)counts[o], points.size());
    double lo = 1, hi = 0;
    for (const FXString& p : points) {
      char* end = nullptr;
      const double rate = std::strtod(p.text(), &end), stress = std::strtod(end, nullptr);
      lo = std::min(lo, rate);
      hi = std::max(hi, rate);
      EXPECT_NEAR(1, stress / valueAt(d, RATE, rate), 0.2) << p.text();  // the report's own points scatter to 18%
    }
    const double x0 = d.getTemperature(0), x1 = d.getTemperature(1);
    EXPECT_LE(x0, lo);
    EXPECT_GE(x1, hi);
    EXPECT_LT(lo - x0, 0.01 * x0);
    EXPECT_LT(x1 - hi, 0.01 * x1);
  }
  EXPECT_NEAR(640.1, valueAt(a.at(H282, RATE, 0, 0), RATE, 3.32e-11), 0.1);
}

// The sheet's isochronous grid: a curve wherever T (23 + log10 t) / 1000 lies
// within the 0.5% creep master curve, none elsewhere, each through the 0.5%
// and 1% master curves and falling with time and temperature; the 1650 F
// phase at 1172 K.
TEST(NiAlloysP61, SheetIsochronousGridFollowsTheCreepMasterCurves) {
  const Alloys& a = alloys();
  const std::vector<StrainMaster> masters = {{0.005, 0, 5}, {0.01, 1, 6}};
  const auto kelvin = [](int q) { return q == 7 ? 1172 : TempConversion::convertFtoK(1300 + 50 * q); };
  EXPECT_EQ(88, expectIsochronousGrid(a, H282, 9, kelvin, 23, 23.96, 31.21, masters, 1e-6));
  EXPECT_EQ("tested at $$1300F$$, plastic strain, age hardened sheet", a.phaseLabel(H282, ISO, 0));
  EXPECT_EQ("1,000,000 h", a.orientationLabel(H282, ISO, 3, 12));
  EXPECT_EQ("0.1 h", a.orientationLabel(H282, ISO, 5, 0));
}

// The arc-deposited isochronous curves at 760 C, 50 h + 10 h per
// orientation: straight from zero to about 325 MPa at the first inner
// breakpoint, about 350 MPa at the second and 375 MPa at the end of a third
// segment; the note names the first segment as interpolated; at a strain two
// hold times share, the longer takes the lower stress.
TEST(NiAlloysP61, DepositedIsochronousCurves) {
  const Alloys& a = alloys();
  struct Family {
    int phase, orientations, lastWithThree;
  };
  for (const Family& f : {Family{9, 31, 18}, Family{10, 14, 10}}) {
    EXPECT_EQ(nullptr, a.find(H282, ISO, f.phase, f.orientations));
    for (int o = 0; o < f.orientations; ++o) {
      SCOPED_TRACE(testing::Message() << "phase " << f.phase << ", orientation " << o);
      const BlockOfData& d = a.at(H282, ISO, f.phase, o);
      const int zones = o <= f.lastWithThree ? 3 : 2;
      ASSERT_EQ(zones, d.getNumOfEqu());
      expectExtras(d, 50 + 10 * o, 1e10, 1);
      EXPECT_EQ(std::to_string(50 + 10 * o) + " h", a.orientationLabel(H282, ISO, f.phase, o));
      EXPECT_EQ(TempConversion::convertCtoK(760), d.getRefTemperatureK());
      EXPECT_EQ(0, valueAt(d, ISO, 0));
      for (int z = 1; z <= zones; ++z) EXPECT_NEAR(300 + 25 * z, valueAt(d, ISO, d.getTemperature(z)), 1.5) << z;
      expectDirection(d, ISO, 0, d.getTemperature(zones), true);
      const std::string note = str(d.note);
      EXPECT_NE(std::string::npos, note.find(str(UserLabels::getScientificNotationStr(d.getTemperature(1), -2)) +
                                             " strain is interpolated"));
      if (o > 0) {
        const BlockOfData& shorter = a.at(H282, ISO, f.phase, o - 1);
        const double x = 0.5 * std::min(shorter.getTemperature(shorter.getNumOfEqu()), d.getTemperature(zones));
        EXPECT_LT(valueAt(d, ISO, x), valueAt(shorter, ISO, x)) << x;
      }
    }
  }
  EXPECT_EQ("tested at $$760C$$, plastic strain, GMA deposited, perpendicular", a.phaseLabel(H282, ISO, 10));
  EXPECT_EQ(str(a.at(H282, CREEP, 2, 0).reference), str(a.at(H282, ISO, 9, 0).reference));
  EXPECT_EQ(str(a.at(H282, TRUE_SS, 2, 0).reference), str(a.at(H282, ISO, 10, 0).reference));
}

// Strain-life fatigue of sheet: fully reversed, the strain range falling
// with the number of cycles, the note ending with the strain kind.
TEST(NiAlloysP61, FatigueOfSheet) {
  const Alloys& a = alloys();
  const int fahrenheit[] = {1200, 1400, 1500, 1600};
  for (int o = 0; o < 4; ++o) {
    SCOPED_TRACE(o);
    const BlockOfData& d = a.at(H282, EN, 0, o);
    expectExtras(d, -1, 1e10, 1);
    EXPECT_DOUBLE_EQ(TempConversion::convertFtoK(fahrenheit[o]), d.getRefTemperatureK());
    expectNoteEndsWithLabelKind(a.orientationLabel(H282, EN, 0, o), str(d.note));
    expectDirection(d, EN, d.getTemperature(0), d.getTemperature(1), false);
  }
  EXPECT_EQ("tested at $$1200F$$, R = -1, total strain range", a.orientationLabel(H282, EN, 0, 0));
  EXPECT_NEAR(0.00994, valueAt(a.at(H282, EN, 0, 0), EN, 2000), 0.00001);
}
