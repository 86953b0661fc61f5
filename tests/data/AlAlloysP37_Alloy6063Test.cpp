// The aluminium-magnesium-silicon alloy 6063, its record and its data sets:
// expansion, density, conductivity, elastic constants, resistivity and
// conductivity, tensile and yield strength after a 10,000 h hold, the yield
// and compressive yield strength of T5 bar, stress-strain curves in tension
// and compression, stress rupture with master curves, rotating-beam
// fatigue, and the creep strength and isochronous creep of the O, T5 and T6
// tempers.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "catalog/DefinePropNames.h"
#include "catalog/TempConversion.h"
#include "data/AlAlloysTestSupport.h"
#include "model/BlockOfData.h"
#include "model/Material.h"
#include "notes/ConstantsForStressStrainData.h"
#include "support/LarsonMillerCheck.h"

using namespace AlAlloysTest;

namespace {

constexpr int UTS = DefinePropNames::ULTIMATE_TENSILE_STRENGTH, YS = DefinePropNames::YIELD_STRENGTH,
              CYS = DefinePropNames::COMP_YIELD_STRENGTH, TSS = DefinePropNames::TRUE_STRESS_TRUE_STRAIN,
              CSS = DefinePropNames::COMP_TRUE_STRESS_STRAIN, SR = DefinePropNames::STRESS_RUPTURE,
              CS = DefinePropNames::CREEP_STRENGTH, IC = DefinePropNames::ISOCHRONOUS_CREEP;

/// Alloy 6063 (unique ID 71), loaded on its own at index 860.
const SingleAlloy& p37() {
  static const SingleAlloy s(37, 860, 71);
  return s;
}
const Material& alloy() { return p37().record(); }
const BlockOfData& at(int property, int phase, int orientation = -1) { return p37().set(property, phase, orientation); }
std::string phaseName(int property, int phase) { return str(DataTest::phaseLabel(alloy(), property, phase)); }
std::string orientationName(int property, int phase, int orientation) {
  return str(DataTest::orientationLabel(alloy(), property, phase, orientation));
}
double F(double fahrenheit) { return TempConversion::convertFtoK(fahrenheit); }
double C(double celsius) { return TempConversion::convertCtoK(celsius); }

/// Expects a curve to stay positive over its range.
void expectPositive(const BlockOfData& d, int property) {
  for (int s = 0; s <= 100; ++s) {
    const double x = d.getTemperature(0) + (lastBreakpoint(d) - d.getTemperature(0)) * s / 100;
    EXPECT_GT(valueAt(d, property, x), 0.0) << x;
  }
}

/// The durations of the isochronous curves by orientation, as the O and
/// T5 tempers number them, and their labels.
const double HOURS[] = {0.1, 1, 10, 100, 1000, 10000, 100000};
const char* HOUR_LABELS[] = {"0.1 h", "1 h", "10 h", "100 h", "1,000 h", "10,000 h", "100,000 h"};

/// A temper's creep data given directly: its suffix, first creep-strength
/// and isochronous phase, its test temperatures, the last breakpoint of
/// each creep-strength curve (level by temperature), the durations of each
/// isochronous phase and its rupture phase.
struct DirectCreep {
  const char* suffix;
  int creepPhase, isochronousPhase, rupturePhase;
  std::vector<double> kelvin;
  std::vector<std::vector<double>> ends;
  std::vector<int> durations;
};

/// Expects a temper's creep data given directly: four levels at each
/// temperature carrying their strain, each above the level below and below
/// the rupture strength; isochronous curves at their durations, labelled
/// with commas, that start at zero, rise, lie below the shorter curve and
/// pass at their breakpoints within 5 MPa of the creep strength of that
/// level at their time wherever its curve reaches that time.
void expectDirectCreep(const DirectCreep& t) {
  const int temperatures = (int)t.kelvin.size();
  for (int l = 0; l < 4; ++l) {
    const int q = t.creepPhase + l;
    EXPECT_EQ(temperatures, orientations(alloy(), CS, q)) << q;
    EXPECT_TRUE(endsWith(phaseName(CS, q), std::string("total strain") + t.suffix)) << q;
    for (int o = 0; o < temperatures; ++o) {
      const BlockOfData& d = at(CS, q, o);
      EXPECT_EQ(t.kelvin[o], d.getRefTemperatureK()) << q << "|" << o;
      EXPECT_EQ(CREEP_LEVELS[l], extraOf(d));
      EXPECT_EQ(0.1, d.getTemperature(0));
      EXPECT_EQ(t.ends[l][o], lastBreakpoint(d)) << q << "|" << o;
      EXPECT_EQ(std::string("total (plastic + elastic) strain") + t.suffix, str(d.getNote()));
      expectPiecesJoin(d, CS, 0.05);
      if (l > 0) expectCreepLevelAbove(d, at(CS, q - 1, o));
    }
  }
  const CreepAndRupture rupture[] = {{t.creepPhase, t.creepPhase + 3, t.rupturePhase}};
  EXPECT_EQ(4 * temperatures, expectRuptureAboveCreep(alloy(), rupture));
  for (int i = 0; i < temperatures; ++i) {
    const int q = t.isochronousPhase + i;
    EXPECT_EQ(t.durations[i], orientations(alloy(), IC, q)) << q;
    for (int o = 0; o < t.durations[i]; ++o) {
      const BlockOfData& d = at(IC, q, o);
      EXPECT_EQ(HOUR_LABELS[o], orientationName(IC, q, o));
      EXPECT_EQ(HOURS[o], extraOf(d));
      EXPECT_EQ(t.kelvin[i], d.getRefTemperatureK());
      expectIsochronousShape(d, o + 1 < t.durations[i] ? &at(IC, q, o + 1) : nullptr);
      EXPECT_NE(std::string::npos, str(d.getNote()).find(", data for " + std::string(HOUR_LABELS[o]) + ", "));
      for (int k = 1; k <= d.getNumOfEqu(); ++k) {
        const double strain = d.getTemperature(k);
        const BlockOfData& creep = at(CS, t.creepPhase + creepLevelOfStrain(strain), i);
        if (HOURS[o] > lastBreakpoint(creep)) continue;
        EXPECT_NEAR(valueAt(creep, CS, HOURS[o]), valueAt(d, IC, strain), 5.0) << q << "|" << o << " at " << strain;
      }
    }
  }
}

}  // namespace

TEST(AlAlloysP37, TheRecordOf6063) {
  const Grades& g = p37().grades();
  ASSERT_EQ(g.start() + 1, g.end());
  const Material& m = alloy();
  EXPECT_EQ(&m, &g.record(0));
  expectRecord(m, {71,
                   "6063",
                   {{0, "A96063"}, {2, "AlMg0.7Si / AlMgSi0.5 / AlSiMgMn"}, {8, "AGS"}, {1, "3.3206"}, {3, "A6063"}},
                   "H9",
                   str(m.getComposition()).c_str(),
                   888.15,
                   928.15,
                   299});
  EXPECT_EQ(0u, str(m.getComposition()).find("bal. Al, (0.45-0.9) Mg"));
  // clang-format off
  const PropertySets rows[] = {{DLL, 1}, {CTE, 1}, {RHO, 1}, {MTE, 1}, {K, 1},    {E, 1},   {G, 1},   {NU, 1},
                               {B, 1},   {RES, 1}, {SIG, 1}, {UTS, 5}, {YS, 6},   {CYS, 4}, {TSS, 10},
                               {CSS, 40}, {SR, 21}, {FSN, 15}, {CS, 68}, {IC, 119}};
  // clang-format on
  EXPECT_EQ(299, expectSetsPerProperty(m, rows));
  EXPECT_EQ("71|0|0|-1", str(at(DLL, 0).getDatasetUniqueIdentifierStr()));
  EXPECT_EQ("71|5|1|0", str(at(UTS, 1, 0).getDatasetUniqueIdentifierStr()));
}

// The handbook's expansion to 573 K: dL/L zero at 293 K and the mean
// coefficient's, the coefficient its derivative and the density from
// 2.69 g/cm3.
TEST(AlAlloysP37, ExpansionAndDensity) {
  EXPECT_NEAR(0.0, valueAt(at(DLL, 0), DLL, 293), 1e-8);
  for (int p : {DLL, CTE, RHO, MTE}) {
    EXPECT_EQ(223.0, at(p, 0).getTemperature(0)) << p;
    EXPECT_EQ(573.0, lastBreakpoint(at(p, 0))) << p;
  }
  for (int s = 0; s <= 35; ++s) {
    const double t = 223 + 10 * s, e = valueAt(at(DLL, 0), DLL, t), h = 0.5;
    EXPECT_NEAR(e, valueAt(at(MTE, 0), MTE, t) * (t - 293), 1.6e-5) << t;
    const double slope = (valueAt(at(DLL, 0), DLL, t + h) - valueAt(at(DLL, 0), DLL, t - h)) / (2 * h);
    EXPECT_NEAR(slope, valueAt(at(CTE, 0), CTE, t), 1e-10) << t;
    EXPECT_NEAR(2.69 / std::pow(1 + e, 3), valueAt(at(RHO, 0), RHO, t), 2e-4) << t;
  }
}

// The elastic constants are the family's shared set that 5252 carries; the
// resistivity and conductivity one curve from 4 K, its reciprocal remark
// only on the conductivity; the conductivity of the as-fabricated alloy in
// three pieces that join.
TEST(AlAlloysP37, ElasticConstantsResistivityAndConductivity) {
  const SingleAlloy alloy5252(29, 880, 55);
  for (int p : {E, G, NU, B}) {
    expectSameCurve(alloy5252.set(p, 0), at(p, 0));
    EXPECT_EQ(str(alloy5252.set(p, 0).getNote()), str(at(p, 0).getNote()));
    EXPECT_EQ(773.16, lastBreakpoint(at(p, 0)));
  }
  expectTwin(at(RES, 0), at(SIG, 0), "");
  EXPECT_EQ(300.0, lastBreakpoint(at(RES, 0)));
  const BlockOfData& k = at(K, 0, 0);
  EXPECT_EQ("as-fabricated", orientationName(K, 0, 0));
  EXPECT_EQ("as-fabricated", str(k.getNote()));
  EXPECT_EQ(477.61, lastBreakpoint(k));
  expectPiecesJoin(k, K, 0.002);
  EXPECT_EQ(str(at(RES, 0).getReference()) + "|||",
            str(k.getReference()).substr(0, str(at(RES, 0).getReference()).size() + 3));
}

// Strength after a 10,000 h hold: five tempers or products at the same
// phases in both properties, their notes the temper without the label's
// comma; continuous, the yield below the tensile strength, the O temper's
// tensile strength flat from 298 K to 373 K.
TEST(AlAlloysP37, StrengthAfterAHold) {
  const char* labels[] = {"O temper", "T1 temper", "T5 temper", "T6 temper, extrusions",
                          "T6 temper, except extrusions"};
  const char* notes[] = {"O temper", "T1 temper", "T5 temper", "T6 temper extrusions", "T6 temper except extrusions"};
  for (int q = 0; q < 5; ++q)
    for (int p : {UTS, YS}) {
      const BlockOfData& d = at(p, q, 0);
      EXPECT_EQ(labels[q], phaseName(p, q));
      EXPECT_EQ("10,000 h hold", orientationName(p, q, 0));
      EXPECT_EQ(std::string(notes[q]) + ", value after hold of 10,000 h" + (p == YS ? ", 0.2% offset" : ""),
                str(d.getNote()));
      expectPiecesJoin(d, p, 0.005);
    }
  for (int q = 0; q < 5; ++q) {
    const BlockOfData &u = at(UTS, q, 0), &y = at(YS, q, 0);
    const double lo = std::max(u.getTemperature(0), y.getTemperature(0)),
                 hi = std::min(lastBreakpoint(u), lastBreakpoint(y));
    for (int s = 0; s <= 100; ++s) {
      const double t = lo + (hi - lo) * s / 100;
      EXPECT_LT(valueAt(y, YS, t), valueAt(u, UTS, t)) << q << " at " << t;
    }
  }
  const BlockOfData& o = at(UTS, 0, 0);
  EXPECT_NEAR(89.89954261, valueAt(o, UTS, 298.5), 1e-7);
  EXPECT_EQ(valueAt(o, UTS, 298.5), valueAt(o, UTS, 372.5));
  EXPECT_EQ(5, orientations(alloy(), UTS, 0) + orientations(alloy(), UTS, 1) + orientations(alloy(), UTS, 2) +
                   orientations(alloy(), UTS, 3) + orientations(alloy(), UTS, 4));
  EXPECT_EQ(nullptr, p37().find(UTS, 5, 0));
}

// The T5 bar of the strain-rate article: the yield strength at 0.035/s at
// phase 5 and the compressive yield at four rates at phase 0, each with the
// bar's composition, its version and its rate.
TEST(AlAlloysP37, T5BarAtStrainRates) {
  const BlockOfData& y = at(YS, 5, 0);
  EXPECT_EQ("T5 temper, bar", phaseName(YS, 5));
  EXPECT_EQ("0.035/s strain rate", orientationName(YS, 5, 0));
  EXPECT_EQ(0.035, extraOf(y));
  const double rates[] = {500, 2000, 4000, 6000};
  const char* labels[] = {"500/s strain rate", "2000/s strain rate", "4000/s strain rate", "6000/s strain rate"};
  EXPECT_EQ("T5 temper, bar", phaseName(CYS, 0));
  EXPECT_EQ(4, orientations(alloy(), CYS, 0));
  for (int o = 0; o < 4; ++o) {
    const BlockOfData& c = at(CYS, 0, o);
    EXPECT_EQ(labels[o], orientationName(CYS, 0, o));
    EXPECT_EQ(rates[o], extraOf(c));
    EXPECT_EQ(293.0, c.getTemperature(0));
    EXPECT_EQ(623.0, lastBreakpoint(c));
    for (const BlockOfData* d : {&c, &y}) {
      EXPECT_EQ(str(y.getReference()), str(d->getReference()));
      EXPECT_EQ(str(y.getNote()), str(d->getNote()));
    }
  }
  DataTest::forEachDataSet(alloy(), [&](int, int, int, const BlockOfData& d) {
    const bool article = str(d.getReference()) == str(y.getReference());
    EXPECT_EQ(article ? "984" : "948", str(d.getAddEditHistoryVersionStr()));
    EXPECT_EQ(article, !str(d.getComposition()).empty());
  });
  EXPECT_EQ("T5 temper bar material", str(y.getNote()));
}

// Tension from the initial yield: the rods at 20 C of unknown rate, the
// tube at its rate, the T5 bar at seven temperatures starting at the bar's
// yield strength there; every curve rises and its pieces join.
TEST(AlAlloysP37, StressStrainInTension) {
  const int counts[] = {1, 1, 1, 7};
  for (int q = 0; q < 4; ++q) EXPECT_EQ(counts[q], orientations(alloy(), TSS, q)) << q;
  const std::string unknown = str(ConstantsForStressStrainData::UNKNOWN_STRAIN_RATE_STR);
  for (int q = 0; q < 2; ++q) {
    EXPECT_EQ("tested at $$20C$$, " + unknown, orientationName(TSS, q, 0));
    EXPECT_EQ(1e10, extraOf(at(TSS, q, 0)));
    EXPECT_EQ(C(20), at(TSS, q, 0).getRefTemperatureK());
    EXPECT_TRUE(endsWith(str(at(TSS, q, 0).getNote()), "elongation, initial yield calculated as 0.2% offset"));
  }
  EXPECT_EQ(str(at(TSS, 0, 0).getReference()), str(at(TSS, 1, 0).getReference()));
  EXPECT_NE(std::string::npos, str(at(TSS, 1, 0).getNote()).find("SS(243.00 MPa)SS, YS = SS(214.00 MPa)SS, 10.6%"));
  EXPECT_EQ(0.0033, extraOf(at(TSS, 2, 0)));
  const double celsius[] = {22, 100, 150, 200, 250, 300, 350};
  for (int o = 0; o < 7; ++o) {
    const BlockOfData& d = at(TSS, 3, o);
    EXPECT_EQ(C(celsius[o]), d.getRefTemperatureK()) << o;
    EXPECT_EQ(0.035, extraOf(d));
    EXPECT_EQ(0.0, d.getTemperature(0));
    const double yield = valueAt(at(YS, 5, 0), YS, C(celsius[o]));
    EXPECT_NEAR(yield, valueAt(d, TSS, 0), 0.01 * yield) << o;
  }
  for (int q = 0; q < 4; ++q)
    for (int o = 0; o < counts[q]; ++o) {
      const BlockOfData& d = at(TSS, q, o);
      expectPiecesJoin(d, TSS, 0.01);
      for (int s = 1; s <= 50; ++s) {
        const double x = lastBreakpoint(d) * s / 50;
        EXPECT_GE(valueAt(d, TSS, x), valueAt(d, TSS, lastBreakpoint(d) * (s - 1) / 50) * (1 - 1e-9)) << q << "|" << o;
      }
    }
  const BlockOfData& flat = at(TSS, 3, 5);
  EXPECT_EQ(0.0215, flat.getTemperature(1));
  EXPECT_NEAR(57.51321491, valueAt(flat, TSS, 0.15), 1e-8);
  EXPECT_EQ(valueAt(flat, TSS, 0.03), valueAt(flat, TSS, 0.15));
}

// Compression: cast material at five rates on an incomplete grid of
// temperatures, and the T5 bar at four high rates and seven temperatures,
// each starting at the bar's compressive yield strength of its rate and
// temperature; all positive, their pieces joined.
TEST(AlAlloysP37, StressStrainInCompression) {
  const struct {
    int phase;
    double rate;
    std::vector<double> celsius;
  } cast[] = {{0, 0.01, {300, 420, 540}},
              {1, 0.1, {360}},
              {2, 1, {300, 420, 540}},
              {3, 5, {360, 480}},
              {4, 12, {300, 420, 540}}};
  for (const auto& c : cast) {
    EXPECT_EQ((int)c.celsius.size(), orientations(alloy(), CSS, c.phase)) << c.phase;
    for (size_t o = 0; o < c.celsius.size(); ++o) {
      const BlockOfData& d = at(CSS, c.phase, (int)o);
      EXPECT_EQ(C(c.celsius[o]), d.getRefTemperatureK());
      EXPECT_EQ(c.rate, extraOf(d));
      EXPECT_TRUE(endsWith(phaseName(CSS, c.phase), "/s, cast"));
      EXPECT_EQ(str(at(CSS, 0, 0).getNote()), str(d.getNote()));
      expectPiecesJoin(d, CSS, 0.01);
      expectPositive(d, CSS);
    }
  }
  EXPECT_EQ(633.15, at(CSS, 1, 0).getRefTemperatureK());
  const double rates[] = {500, 2000, 4000, 6000}, celsius[] = {28, 100, 150, 200, 250, 300, 350};
  for (int q = 5; q <= 8; ++q) {
    EXPECT_EQ(7, orientations(alloy(), CSS, q));
    for (int o = 0; o < 7; ++o) {
      const BlockOfData& d = at(CSS, q, o);
      EXPECT_EQ(C(celsius[o]), d.getRefTemperatureK());
      EXPECT_EQ(rates[q - 5], extraOf(d));
      EXPECT_EQ(str(at(YS, 5, 0).getReference()), str(d.getReference()));
      const double yield = valueAt(at(CYS, 0, q - 5), CYS, C(celsius[o]));
      EXPECT_NEAR(yield, valueAt(d, CSS, 0), 0.01 * yield) << q << "|" << o;
      expectPiecesJoin(d, CSS, 0.01);
      expectPositive(d, CSS);
    }
  }
  EXPECT_EQ("tested at $$28C$$", orientationName(CSS, 5, 0));
  EXPECT_EQ(301.15, at(CSS, 5, 0).getRefTemperatureK());
}

// Rupture: O, T6 and T5 extrusions at their temperatures, the T6 and T5
// master curves last with their constants and ranges, which the curves at
// temperature follow within their spread; the O temper's constant curves.
TEST(AlAlloysP37, StressRupture) {
  EXPECT_EQ(7, orientations(alloy(), SR, 0));
  EXPECT_EQ(5, orientations(alloy(), SR, 1));
  EXPECT_EQ(9, orientations(alloy(), SR, 2));
  const double o[] = {F(75), C(100), F(300), F(350), F(400), F(450), F(500)};
  for (int r = 0; r < 7; ++r) EXPECT_EQ(o[r], at(SR, 0, r).getRefTemperatureK()) << r;
  for (int r = 0; r < 2; ++r) EXPECT_EQ(valueAt(at(SR, 0, r), SR, 0.1), valueAt(at(SR, 0, r), SR, 1000)) << r;
  const struct {
    int phase, master, first;
    double constant;
    int minT, maxT;
    std::vector<double> kelvin;
  } tempers[] = {{1, 4, 0, 21, 297, 478, {F(75), C(100), F(300), F(400)}},
                 {2, 8, 1, 17, 373, 589, {F(75), C(100), F(300), F(350), F(400), F(450), F(500), F(600)}}};
  for (const auto& t : tempers) {
    const BlockOfData& m = at(SR, t.phase, t.master);
    EXPECT_EQ("Master curve (LMP)", orientationName(SR, t.phase, t.master));
    EXPECT_EQ(0.0, m.getRefTemperatureK());
    EXPECT_EQ(t.constant, m.getLMP_Constant());
    EXPECT_EQ(t.minT, m.getLMP_MinT());
    EXPECT_EQ(t.maxT, m.getLMP_MaxT());
    for (int r = 0; r < t.master; ++r) {
      const BlockOfData& d = at(SR, t.phase, r);
      EXPECT_EQ(t.kelvin[r], d.getRefTemperatureK()) << t.phase << "|" << r;
      EXPECT_EQ(phaseName(SR, t.phase), str(d.getNote()));
      if (r < t.first) continue;
      for (int s = 0; s <= 8; ++s) {
        const double h = d.getTemperature(0) * std::pow(lastBreakpoint(d) / d.getTemperature(0), s / 8.0);
        const double v = valueAt(d, SR, h);
        EXPECT_NEAR(v, valueAt(m, SR, LarsonMillerCheck::parameter(t.kelvin[r], t.constant, h)), 0.1 * v)
            << t.phase << "|" << r << " at " << h;
      }
    }
  }
  EXPECT_EQ(10.0, at(SR, 2, 0).getTemperature(0));
  EXPECT_EQ(100000.0, lastBreakpoint(at(SR, 2, 1)));
}

// Rotating-beam fatigue: R = -1 and smooth bars, from 1E4 cycles (1E5 for
// T42 at 300 F) to 1E8, ending at or above the endurance limit the note
// states; the T6 curves at 400 F and 500 F are the T5 curves.
TEST(AlAlloysP37, RotatingBeamFatigue) {
  const double kelvin[] = {C(20), F(300), F(400), F(500)};
  const int curves[] = {3, 4, 4, 4};
  for (int q = 0; q < 4; ++q) {
    EXPECT_EQ(curves[q], orientations(alloy(), FSN, q));
    for (int o = 0; o < curves[q]; ++o) {
      const BlockOfData& d = at(FSN, q, o);
      EXPECT_EQ(kelvin[o], d.getRefTemperatureK());
      EXPECT_EQ(-1.0, extraOf(d));
      EXPECT_EQ(1.0, d.getKtForFatigue());
      EXPECT_EQ(q == 1 && o == 1 ? 1e5 : 1e4, d.getTemperature(0)) << q << "|" << o;
      EXPECT_EQ(1e8, lastBreakpoint(d));
      EXPECT_TRUE(endsWith(str(d.getNote()), " MPa)SS, maximum stress"));
      expectPiecesJoin(d, FSN, 0.01);
      EXPECT_GE(valueAt(d, FSN, 1e8), enduranceLimitOfNote(d) * (1 - 1e-3)) << q << "|" << o;
      for (int s = 1; s <= 40; ++s) {
        const double n = d.getTemperature(0) * std::pow(1e8 / d.getTemperature(0), s / 40.0),
                     before = d.getTemperature(0) * std::pow(1e8 / d.getTemperature(0), (s - 1) / 40.0);
        EXPECT_LT(valueAt(d, FSN, n), valueAt(d, FSN, before)) << q << "|" << o;
      }
    }
  }
  for (int o : {2, 3}) expectSameCurve(at(FSN, 2, o), at(FSN, 3, o));
  EXPECT_EQ("T42 temper", phaseName(FSN, 1));
}

// The O temper's creep at 100 C to 450 F, its curves at 450 F ending at
// 10 h; its 1% curve at 350 F is its 0.2% curve at 300 F.
TEST(AlAlloysP37, CreepOfTheOTemper) {
  const std::vector<double> full = {1000, 1000, 1000, 1000, 10};
  expectDirectCreep({", O temper, extrusions",
                     0,
                     0,
                     0,
                     {C(100), F(300), F(350), F(400), F(450)},
                     {full, full, full, full},
                     {5, 5, 5, 5, 3}});
  EXPECT_EQ(str(at(CS, 1, 1).getEquation(0)), str(at(CS, 3, 2).getEquation(0)));
  EXPECT_EQ("0.1% total strain, O temper, extrusions", phaseName(CS, 0));
  EXPECT_EQ("tested at $$100C$$, total strain, O temper, extrusions", phaseName(IC, 0));
  EXPECT_EQ(3, at(IC, 4, 2).getNumOfEqu());
  EXPECT_NE(std::string::npos, str(at(IC, 4, 2).getNote()).find("EE(2^-3)EE"));
  EXPECT_EQ(0u, str(at(IC, 0, 0).getNote()).find("O temper, extrusions, the data between 0 and EE(1^-3)EE strain"));
}

// The T5 temper's creep at 75 F to 600 F on phases after the O temper's,
// the durations falling with the temperature and the isochronous curves
// losing their first breakpoints where the low levels stop.
TEST(AlAlloysP37, CreepOfTheT5Temper) {
  const std::vector<std::vector<double>> ends = {{1e5, 1e5, 1e5, 1e4, 1000, 100, 10, 1},
                                                 {1000, 1000, 1e5, 1e5, 1e4, 1000, 100, 1},
                                                 {1e5, 1e5, 1e5, 1e5, 1e5, 1000, 100, 1},
                                                 {1e5, 1e5, 1e5, 1e5, 1e5, 1e4, 1000, 10}};
  expectDirectCreep({", T5 temper, extrusions",
                     4,
                     5,
                     2,
                     {F(75), C(100), F(300), F(350), F(400), F(450), F(500), F(600)},
                     ends,
                     {7, 7, 7, 7, 7, 5, 4, 2}});
  EXPECT_NEAR(297.0389, at(CS, 4, 0).getRefTemperatureK(), 1e-4);
  EXPECT_EQ("100,000 h", orientationName(IC, 5, 6));
  EXPECT_EQ(100000.0, extraOf(at(IC, 5, 6)));
  const int segments[][2] = {{8, 6}, {9, 5}, {9, 6}, {10, 4}, {11, 3}};  // (phase, orientation) short of 4 pieces
  const int pieces[] = {3, 3, 2, 3, 3};
  for (int k = 0; k < 5; ++k) EXPECT_EQ(pieces[k], at(IC, segments[k][0], segments[k][1]).getNumOfEqu()) << k;
  EXPECT_NE(std::string::npos, str(at(IC, 9, 6).getNote()).find("EE(5^-3)EE"));
}

// The T6 temper: creep strength at 75 F to 400 F with the master curve of
// each level, which its curves follow within the spread; isochronous
// curves to 1,000,000 h whose breakpoints lie on the master curves at their
// Larson-Miller parameter, the first breakpoint where a level's master
// curve begins to cover their time.
TEST(AlAlloysP37, CreepOfTheT6Temper) {
  const double kelvin[] = {F(75), C(100), F(300), F(400)};
  const struct {
    double constant;
    int minT, spread, first;
  } levels[] = {{8, 422, 5, 2}, {16.5, 422, 10, 2}, {17.5, 297, 10, 0}, {20, 297, 10, 0}};
  for (int l = 0; l < 4; ++l) {
    const int q = 8 + l;
    EXPECT_EQ(5 - levels[l].first, orientations(alloy(), CS, q)) << q;
    EXPECT_TRUE(endsWith(phaseName(CS, q), "total strain, T6 temper"));
    const BlockOfData& m = at(CS, q, 4);
    EXPECT_EQ("Master curve (LMP)", orientationName(CS, q, 4));
    EXPECT_EQ(levels[l].constant, m.getLMP_Constant());
    EXPECT_EQ(levels[l].minT, m.getLMP_MinT());
    EXPECT_EQ(478, m.getLMP_MaxT());
    EXPECT_EQ(0.0, m.getRefTemperatureK());
    EXPECT_EQ(CREEP_LEVELS[l], extraOf(m));
    for (int o = levels[l].first; o < 4; ++o) {
      const BlockOfData& d = at(CS, q, o);
      EXPECT_EQ(kelvin[o], d.getRefTemperatureK());
      EXPECT_EQ(l == 0 ? (o == 2 ? 10.0 : 100.0) : 1000.0, lastBreakpoint(d)) << q << "|" << o;
      for (int s = 0; s <= 10; ++s) {
        const double h = 0.1 * std::pow(lastBreakpoint(d) / 0.1, s / 10.0), v = valueAt(d, CS, h);
        EXPECT_NEAR(v, valueAt(m, CS, LarsonMillerCheck::parameter(kelvin[o], levels[l].constant, h)),
                    levels[l].spread / 100.0 * v)
            << q << "|" << o << " at " << h;
      }
      if (l > 1 || (l == 1 && o >= 2)) {
        if (DataTest::dataSet(alloy(), CS, q - 1, o)) expectCreepLevelAbove(d, at(CS, q - 1, o));
      }
    }
  }
  const CreepAndRupture rupture[] = {{8, 11, 1}};
  EXPECT_EQ(12, expectRuptureAboveCreep(alloy(), rupture));
  const double icKelvin[] = {F(75), C(100), F(250), F(300), F(350), F(400)};
  const int durations[] = {13, 10, 9, 7, 6, 5};
  int compared = 0;
  for (int i = 0; i < 6; ++i) {
    const int q = 13 + i;
    EXPECT_EQ(durations[i], orientations(alloy(), IC, q)) << q;
    for (int o = 0; o < durations[i]; ++o) {
      const BlockOfData& d = at(IC, q, o);
      EXPECT_EQ(ISOCHRONOUS_LADDER[o], extraOf(d));
      EXPECT_EQ(icKelvin[i], d.getRefTemperatureK());
      EXPECT_EQ(0.0, valueAt(d, IC, 0.0));
      expectPiecesJoin(d, IC, 0.01);
      for (int s = 1; s <= 100; ++s)
        EXPECT_GT(valueAt(d, IC, 0.0001 * s), valueAt(d, IC, 0.0001 * (s - 1))) << q << "|" << o;
      const double first = d.getTemperature(1);
      EXPECT_EQ(d.getNumOfEqu() == 2 ? 0.005 : 0.001, first) << q << "|" << o;
      EXPECT_NE(std::string::npos, str(d.getNote()).find(first == 0.005 ? "EE(5^-3)EE" : "EE(1^-3)EE"));
      EXPECT_EQ(0u, str(d.getNote()).find("T6 temper, calculated from the creep strength Larson-Miller parameter, "));
      compared += expectIsochronousOnMasters(alloy(), d, 8, 4, icKelvin[i], ISOCHRONOUS_LADDER[o], 0.01);
    }
  }
  EXPECT_EQ(177, compared);
  EXPECT_EQ("1,000,000 h", orientationName(IC, 13, 12));
  EXPECT_EQ("1,000 h", orientationName(IC, 14, 6));
}
