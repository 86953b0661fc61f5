// The aluminium-magnesium alloy 5456, its record and its data sets:
// expansion, density, the conductivity of H343 sheet and elastic
// constants, tensile and yield strength after a 10,000 h hold, true
// stress-strain curves down to 20 K, rotating-beam and axial fatigue,
// stress rupture with master curves and the creep strength and isochronous
// creep of the O and H321 tempers.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "catalog/DefinePropNames.h"
#include "catalog/TempConversion.h"
#include "data/AlAlloysTestSupport.h"
#include "model/BlockOfData.h"
#include "model/Material.h"
#include "support/LarsonMillerCheck.h"

using namespace AlAlloysTest;

namespace {

constexpr int UTS = DefinePropNames::ULTIMATE_TENSILE_STRENGTH, YS = DefinePropNames::YIELD_STRENGTH,
              TSS = DefinePropNames::TRUE_STRESS_TRUE_STRAIN, SR = DefinePropNames::STRESS_RUPTURE,
              CS = DefinePropNames::CREEP_STRENGTH, IC = DefinePropNames::ISOCHRONOUS_CREEP;

/// Alloy 5456 (unique ID 59), loaded on its own at index 830.
const SingleAlloy& p31() {
  static const SingleAlloy s(31, 830, 59);
  return s;
}
const Material& alloy() { return p31().record(); }
const BlockOfData& at(int property, int phase, int orientation = -1) { return p31().set(property, phase, orientation); }
const auto F = &TempConversion::convertFtoK;
const auto C = &TempConversion::convertCtoK;

/// The test temperatures of the rupture curves by orientation.
const double RUPTURE_KELVIN[] = {F(75), C(100), F(300), F(350), F(400), F(500), F(600)};

/// The rupture orientation of a creep or isochronous test temperature.
int ruptureOrientation(double kelvin) {
  for (int o = 0; o < 7; ++o)
    if (RUPTURE_KELVIN[o] == kelvin) return o;
  ADD_FAILURE() << "no rupture curve at " << kelvin;
  return 0;
}

}  // namespace

TEST(AlAlloysP31, TheRecordOfAlloy5456) {
  const Grades& g = p31().grades();
  ASSERT_EQ(g.start() + 1, g.end());
  const Material& m = alloy();
  EXPECT_EQ(&m, &g.record(0));
  expectRecord(m, {59,
                   "5456",
                   {{0, "A95456"}, {2, "AlMg5Mn"}},
                   "",
                   "bal. Al, 5.1 Mg, 0.13 Cr, 0.1 Cu, 0.8 Mn, 0.2 Ti, 0.25 Zn (wt %)",
                   841.15,
                   913.15,
                   127});
  // clang-format off
  const PropertySets rows[] = {{DLL, 1}, {MTE, 1}, {RHO, 1}, {K, 1},   {E, 1},    {G, 1},   {NU, 1},   {B, 1},
                               {UTS, 4}, {YS, 4},  {TSS, 6}, {FSN, 13}, {SR, 16}, {CS, 38}, {IC, 38}};
  // clang-format on
  EXPECT_EQ(127, expectSetsPerProperty(m, rows));
  EXPECT_EQ("59|0|0|-1", str(at(DLL, 0).getDatasetUniqueIdentifierStr()));
  EXPECT_EQ("59|39|9|2", str(at(IC, 9, 2).getDatasetUniqueIdentifierStr()));
  DataTest::forEachDataSet(m, [&](int p, int, int o, const BlockOfData& d) {
    EXPECT_EQ("948", str(d.getAddEditHistoryVersionStr())) << p;
    EXPECT_EQ("", str(d.getComposition())) << p;
    EXPECT_EQ(p == DLL || p == MTE || p == RHO || p == E || p == G || p == NU || p == B, o < 0) << p;
  });
}

// Expansion from 0 K: dL/L zero at 293 K, the mean coefficient dL/L over
// T - 293 K and the slope there, the density 2.66 g/cm3 expanded; the
// conductivity an orientation of the solid, rising as the alloy warms.
TEST(AlAlloysP31, ExpansionDensityAndConductivity) {
  const BlockOfData &dll = at(DLL, 0), &mte = at(MTE, 0), &rho = at(RHO, 0);
  EXPECT_NEAR(0.0, valueAt(dll, DLL, 293), 1e-8);
  for (const BlockOfData* d : {&dll, &mte, &rho}) {
    EXPECT_EQ(588.71, lastBreakpoint(*d));
    expectPiecesJoin(*d, d == &rho ? RHO : d == &mte ? MTE : DLL, d == &rho ? 1e-6 : 1e-9);
  }
  EXPECT_EQ(293.0, mte.getRefTemperatureK());
  EXPECT_EQ(0.0, rho.getRefTemperatureK());
  for (int s = 0; s <= 117; ++s) {
    const double t = 5.0 * s + 0.5, e = valueAt(dll, DLL, t);
    if (std::fabs(t - 293) > 20) {
      EXPECT_NEAR(e / (t - 293), valueAt(mte, MTE, t), 9e-4 * std::fabs(e / (t - 293))) << t;
    }
    EXPECT_NEAR(2.66 / std::pow(1 + e, 3), valueAt(rho, RHO, t), 3e-5) << t;
  }
  const double slope = (valueAt(dll, DLL, 293.5) - valueAt(dll, DLL, 292.5));
  EXPECT_NEAR(slope, valueAt(mte, MTE, 293), 2e-4 * slope);
  EXPECT_EQ(nullptr, p31().find(K, 0));
  EXPECT_EQ("solid", p31().phaseName(K, 0));
  EXPECT_EQ("H343 temper", p31().orientationName(K, 0, 0));
  EXPECT_EQ(20.0, at(K, 0, 0).getTemperature(0));
  EXPECT_EQ(573.16, lastBreakpoint(at(K, 0, 0)));
  for (int s = 1; s <= 50; ++s) {
    const double t = 20 + (573.16 - 20) * s / 50;
    EXPECT_GT(valueAt(at(K, 0, 0), K, t), valueAt(at(K, 0, 0), K, t - (573.16 - 20) / 50)) << t;
  }
}

// Elastic constants: the four sets of 5454, the modulus in two pieces that
// meet at 375 K, the bulk modulus and Poisson's ratio as isotropy puts them.
TEST(AlAlloysP31, ElasticConstantsAreThoseOf5454) {
  const SingleAlloy alloy5454(30, 840, 58);
  for (int p : {E, G, NU, B}) expectSameCurve(alloy5454.set(p, 0), at(p, 0));
  EXPECT_EQ(375.0, at(E, 0).getTemperature(1));
  EXPECT_NEAR(67.28198, valueAt(at(E, 0), E, 375), 1e-4);
  for (int s = 0; s <= 40; ++s) {
    const double t = 773.16 * s / 40, e = valueAt(at(E, 0), E, t), nu = valueAt(at(NU, 0), NU, t);
    EXPECT_NEAR(e / (3 * (1 - 2 * nu)), valueAt(at(B, 0), B, t), 0.0015 * e / (3 * (1 - 2 * nu))) << t;
    EXPECT_NEAR(e / (2 * (1 + nu)), valueAt(at(G, 0), G, t), 0.002 * e / (2 * (1 + nu))) << t;
  }
}

// Strength after a 10,000 h hold: continuous, flat on the source's
// plateaus, the yield below the tensile strength, and the H111 and H321
// yield on one last piece that the O temper's runs beside.
TEST(AlAlloysP31, StrengthAfterAHold) {
  const char* tempers[] = {"O", "H111", "H321", "H323"};
  for (int q = 0; q < 4; ++q)
    for (int p : {UTS, YS}) {
      const BlockOfData& d = at(p, q, 0);
      const std::string temper = std::string(tempers[q]) + " temper";
      EXPECT_EQ(temper, p31().phaseName(p, q));
      EXPECT_EQ("10,000 h hold", p31().orientationName(p, q, 0));
      EXPECT_EQ(0u, str(d.getNote()).find(temper));
      EXPECT_EQ(q != 3, str(d.getNote()).find(", value after hold of 10,000 h") != std::string::npos) << q;
      EXPECT_EQ(p == YS, endsWith(str(d.getNote()), ", 0.2% offset"));
      EXPECT_EQ(q == 3 ? 298.16 : 643.16, lastBreakpoint(d));
      expectPiecesJoin(d, p, 1e-5);
      for (int s = 0; s <= 100; ++s) {
        const double t = d.getTemperature(0) + (lastBreakpoint(d) - d.getTemperature(0)) * s / 100;
        if (p == UTS) {
          EXPECT_LT(valueAt(at(YS, q, 0), YS, t), valueAt(d, UTS, t)) << q << " " << t;
        }
      }
    }
  const struct {
    int property, phase;
    double value;
  } plateaus[] = {{UTS, 2, 360.2997692}, {UTS, 0, 309.7144355}, {YS, 2, 254.8981333}, {YS, 0, 159.9998821}};
  for (const auto& f : plateaus) {
    const BlockOfData& d = at(f.property, f.phase, 0);
    const double a = d.getTemperature(1), b = d.getTemperature(2);
    EXPECT_EQ(f.value, valueAt(d, f.property, a + 1e-9)) << f.property << "|" << f.phase;
    EXPECT_EQ(f.value, valueAt(d, f.property, b - 1e-9)) << f.property << "|" << f.phase;
  }
  const BlockOfData &h111 = at(YS, 1, 0), &h321 = at(YS, 2, 0), &o = at(YS, 0, 0);
  EXPECT_EQ(str(h111.getEquation(2)), str(h321.getEquation(4)));
  EXPECT_EQ(511.0, h111.getTemperature(2));
  EXPECT_EQ(504.0, h321.getTemperature(4));
  EXPECT_EQ(520.0, o.getTemperature(4));
  const double shift = valueAt(o, YS, 600) - valueAt(h321, YS, 600);
  EXPECT_NEAR(621.913391 - 620.7502, shift, 1e-6);
}

// True stress-strain curves: their stress at zero strain, no strain rate,
// the H343 sheet at four temperatures, each rising to its end.
TEST(AlAlloysP31, TrueStressStrain) {
  const struct {
    int phase, orientation;
    double kelvin, start, end;
    const char* label;
  } curves[] = {{0, 0, C(20), 293.8, 0.1, "tested at $$20C$$, unknown strain rate"},
                {1, 0, C(20), 166.1, 0.18, "tested at $$20C$$, unknown strain rate"},
                {2, 0, C(20), 320.0, 0.09, "tested at $$20C$$, unknown strain rate, longitudinal"},
                {2, 1, F(-110), 0, 0.1, "tested at $$-110F$$, unknown strain rate, longitudinal"},
                {2, 2, 77, 0, 0.1, "tested at $$77K$$, unknown strain rate, longitudinal"},
                {2, 3, 20, 0, 0.1, "tested at $$20K$$, unknown strain rate, longitudinal"}};
  for (const auto& c : curves) {
    const BlockOfData& d = at(TSS, c.phase, c.orientation);
    EXPECT_EQ(c.label, p31().orientationName(TSS, c.phase, c.orientation));
    EXPECT_EQ(c.kelvin, d.getRefTemperatureK());
    EXPECT_EQ(1e10, extraOf(d));
    EXPECT_EQ(c.end, lastBreakpoint(d));
    if (c.start > 0) {
      EXPECT_NEAR(c.start, valueAt(d, TSS, 0), 1e-6);
    }
    for (int s = 1; s <= 50; ++s) EXPECT_GT(valueAt(d, TSS, c.end * s / 50), valueAt(d, TSS, c.end * (s - 1) / 50));
  }
  EXPECT_NEAR(194.2611111, at(TSS, 2, 1).getRefTemperatureK(), 1e-7);
  for (int o = 1; o < 4; ++o) EXPECT_EQ(str(at(TSS, 2, 0).getNote()), str(at(TSS, 2, o).getNote()));
  for (int o = 1; o < 4; ++o) EXPECT_GT(valueAt(at(TSS, 2, o), TSS, 0.05), valueAt(at(TSS, 2, o - 1), TSS, 0.05));
  EXPECT_NE(std::string::npos, str(at(TSS, 0, 0).getNote()).find("YS = SS(247.00 MPa)SS, 13.5% elongation"));
  EXPECT_NE(std::string::npos, str(at(TSS, 1, 0).getNote()).find("YS = SS(163.00 MPa)SS, 22% elongation"));
}

// Fatigue: R = -1 everywhere; at 1E8 cycles the curves the source puts on
// their endurance limit end there and the others 3 to 5.2 MPa above it;
// each temper weaker the hotter its test; the H343 sheet's axial curves end
// on their constants.
TEST(AlAlloysP31, Fatigue) {
  const double kelvin[] = {C(20), F(300), F(400), F(500), F(600)};
  const bool onLimit[2][5] = {{true, false, true, true, false}, {true, false, true, false, false}};
  for (int q = 0; q < 3; ++q) EXPECT_EQ(q < 2 ? 5 : 3, orientations(alloy(), FSN, q));
  for (int q = 0; q < 2; ++q)
    for (int o = 0; o < 5; ++o) {
      const BlockOfData& d = at(FSN, q, o);
      EXPECT_EQ(kelvin[o], d.getRefTemperatureK());
      EXPECT_EQ(-1.0, extraOf(d));
      EXPECT_EQ(1.0, d.getKtForFatigue());
      EXPECT_EQ(1e8, lastBreakpoint(d));
      EXPECT_TRUE(endsWith(p31().orientationName(FSN, q, o), ", R = -1, rotating beam, maximum stress"));
      expectPiecesJoin(d, FSN, 1e-5);
      const double over = valueAt(d, FSN, 1e8) - enduranceLimitOfNote(d);
      if (onLimit[q][o]) {
        EXPECT_NEAR(0.0, over, 0.001) << q << "|" << o;
      } else {
        EXPECT_GE(over, 3.0) << q << "|" << o;
        EXPECT_LE(over, 5.2) << q << "|" << o;
      }
      if (o > 0) {
        EXPECT_LT(valueAt(d, FSN, 1e6), valueAt(at(FSN, q, o - 1), FSN, 1e6)) << q << "|" << o;
      }
    }
  EXPECT_EQ(1e5, at(FSN, 1, 1).getTemperature(0));
  const double ends[] = {105.947561, 173.2, 275.8}, kelvinH343[] = {C(20), 77, 20};
  for (int o = 0; o < 3; ++o) {
    const BlockOfData& d = at(FSN, 2, o);
    EXPECT_EQ(kelvinH343[o], d.getRefTemperatureK());
    EXPECT_EQ(1e7, lastBreakpoint(d));
    EXPECT_TRUE(endsWith(p31().orientationName(FSN, 2, o), ", R = -1, axial, maximum stress"));
    expectPiecesJoin(d, FSN, 1e-5);
    EXPECT_NEAR(ends[o], valueAt(d, FSN, d.getTemperature(d.getNumOfEqu() - 1)), 1e-6);
    EXPECT_NEAR(ends[o], valueAt(d, FSN, 1e7), 1e-6);
  }
}

// Rupture: at 75 F the tensile strength at every time, the master curves
// at orientation 7 following their temper's curves from 100 C within 17%,
// the H321 curves at 500 F and 600 F the O temper's, the 600 F curves to
// 100 h.
TEST(AlAlloysP31, StressRupture) {
  const double roomStrength[] = {310.0, 350.0};
  for (int q = 0; q < 2; ++q) {
    EXPECT_EQ(8, orientations(alloy(), SR, q));
    const BlockOfData& master = at(SR, q, 7);
    EXPECT_EQ("Master curve (LMP)", p31().orientationName(SR, q, 7));
    EXPECT_EQ(16.0, master.getLMP_Constant());
    EXPECT_EQ(373, master.getLMP_MinT());
    EXPECT_EQ(589, master.getLMP_MaxT());
    EXPECT_EQ(5.59, master.getTemperature(0));
    EXPECT_EQ(11.19, lastBreakpoint(master));
    EXPECT_EQ(0.0, master.getRefTemperatureK());
    for (double h : {0.1, 1.0, 1000.0}) EXPECT_NEAR(roomStrength[q], valueAt(at(SR, q, 0), SR, h), 0.05) << q;
    for (int o = 1; o < 7; ++o) {
      const BlockOfData& d = at(SR, q, o);
      EXPECT_EQ(RUPTURE_KELVIN[o], d.getRefTemperatureK());
      EXPECT_EQ(o == 6 ? 100.0 : 1000.0, lastBreakpoint(d));
      for (int s = 0; s <= 8; ++s) {
        const double h = 0.1 * std::pow(lastBreakpoint(d) / 0.1, s / 8.0), v = valueAt(d, SR, h);
        EXPECT_NEAR(v, valueAt(master, SR, LarsonMillerCheck::parameter(RUPTURE_KELVIN[o], 16, h)), 0.17 * v)
            << q << "|" << o << " at " << h;
      }
    }
  }
  for (int o : {5, 6}) EXPECT_EQ(str(at(SR, 0, o).getEquation(0)), str(at(SR, 1, o).getEquation(0)));
  EXPECT_NEAR(52.0, valueAt(at(SR, 0, 6), SR, 0.1), 0.05);
  EXPECT_NEAR(60.6, valueAt(at(SR, 0, 7), SR, LarsonMillerCheck::parameter(F(600), 16, 0.1)), 0.1);
}

// Creep strength: the phases by strain and temper carrying their strain,
// each level above the one below at the same temperature, every curve
// below its temper's rupture strength, and the H321 curves at 600 F the
// O temper's.
TEST(AlAlloysP31, CreepStrength) {
  const int curves[] = {4, 5, 5, 5, 4, 5, 5, 5};
  const char* strains[] = {"0.1% ", "0.2% ", "0.5% ", "1% "};
  for (int q = 0; q < 8; ++q) {
    const std::string temper = q < 4 ? "O temper" : "H321 temper";
    EXPECT_EQ(curves[q], orientations(alloy(), CS, q)) << q;
    EXPECT_TRUE(endsWith(p31().phaseName(CS, q), "total strain, " + temper));
    for (int o = 0; o < curves[q]; ++o) {
      const BlockOfData& d = at(CS, q, o);
      EXPECT_EQ(CREEP_LEVELS[q % 4], extraOf(d));
      EXPECT_EQ(0u, p31().phaseName(CS, q).find(strains[q % 4]));
      EXPECT_EQ("total (plastic + elastic) strain, " + temper, str(d.getNote()));
      EXPECT_EQ(0.1, d.getTemperature(0));
      const int r = ruptureOrientation(d.getRefTemperatureK());
      const BlockOfData& rupture = at(SR, q < 4 || r >= 5 ? 0 : 1, r);
      for (int s = 0; s <= 10; ++s) {
        const double h = 0.1 * std::pow(lastBreakpoint(d) / 0.1, s / 10.0);
        EXPECT_LT(valueAt(d, CS, h), valueAt(rupture, SR, h)) << q << "|" << o << " at " << h;
      }
      if (q % 4 > 0) {
        for (int b = 0; b < curves[q - 1]; ++b)
          if (at(CS, q - 1, b).getRefTemperatureK() == d.getRefTemperatureK())
            expectCreepLevelAbove(d, at(CS, q - 1, b));
      }
    }
  }
  for (int q = 5; q < 8; ++q) expectSameCurve(at(CS, q - 4, 4), at(CS, q, 4));
  EXPECT_EQ(F(600), at(CS, 5, 4).getRefTemperatureK());
}

// Isochronous creep: phases by temperature and temper, the times labelled
// with commas and carried as numbers, each curve from zero rising through
// the creep strength of each breakpoint's strain at its time, shorter
// curves above longer; five curves start at 0.5%.
TEST(AlAlloysP31, IsochronousCreep) {
  const double hours[] = {0.1, 1, 10, 100, 1000};
  const char* labels[] = {"0.1 h", "1 h", "10 h", "100 h", "1,000 h"};
  const int curves[] = {5, 5, 3, 5, 3, 4, 3, 3, 4, 3};
  int twoPieces = 0, points = 0;
  for (int q = 0; q < 10; ++q) {
    const std::string temper = q < 5 ? "O temper" : "H321 temper";
    EXPECT_EQ(curves[q], orientations(alloy(), IC, q)) << q;
    EXPECT_TRUE(endsWith(p31().phaseName(IC, q), ", total strain, " + temper));
    for (int o = 0; o < curves[q]; ++o) {
      const BlockOfData& d = at(IC, q, o);
      EXPECT_EQ(labels[o], p31().orientationName(IC, q, o));
      EXPECT_EQ(hours[o], extraOf(d));
      expectIsochronousShape(d, o + 1 < curves[q] ? &at(IC, q, o + 1) : nullptr);
      const std::string note = str(d.getNote());
      EXPECT_EQ(0u, note.find(temper + ", the data between 0 and EE("));
      EXPECT_TRUE(endsWith(note, ", data for " + std::string(labels[o]) + ", total (plastic + elastic) strain"));
      if (d.getNumOfEqu() == 2) {
        ++twoPieces;
        EXPECT_EQ(0.005, d.getTemperature(1));
        EXPECT_NE(std::string::npos, note.find("EE(5^-3)EE"));
      }
      for (int k = 1; k <= d.getNumOfEqu(); ++k) {
        const double strain = d.getTemperature(k);
        const int level = creepLevelOfStrain(strain), phase = level + (q < 5 ? 0 : 4);
        const BlockOfData* creep = nullptr;
        for (int c = 0; c < 5; ++c)
          if (const BlockOfData* e = p31().find(CS, phase, c))
            if (e->getRefTemperatureK() == d.getRefTemperatureK()) creep = e;
        if (!creep) {
          // at 600 F and 0.1 h the curves start at 0.1%, where no creep curve is
          EXPECT_EQ(F(600), d.getRefTemperatureK());
          EXPECT_EQ(0, o);
          EXPECT_EQ(0, level);
          continue;
        }
        EXPECT_LE(hours[o], lastBreakpoint(*creep)) << q << "|" << o << " at " << strain;
        EXPECT_NEAR(valueAt(*creep, CS, hours[o]), valueAt(d, IC, strain), 0.01) << q << "|" << o << " at " << strain;
        ++points;
      }
    }
  }
  EXPECT_EQ(5, twoPieces);
  EXPECT_EQ(134, points);
  for (int o = 0; o < 3; ++o) expectSameCurve(at(IC, 4, o), at(IC, 9, o));
  EXPECT_EQ(3, at(IC, 0, 4).getNumOfEqu());
  EXPECT_EQ("tested at $$100C$$, total strain, O temper", p31().phaseName(IC, 0));
  EXPECT_EQ(C(100), at(IC, 0, 0).getRefTemperatureK());
}
