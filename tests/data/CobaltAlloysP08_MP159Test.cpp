// MP159 (zDefineCobaltAlloysP08): one record with 57 single room-temperature
// tensile values and 35 curves, among them creep strength and the
// isochronous creep curves that read it.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "catalog/DefinePropNames.h"
#include "data/CobaltAlloysP03_Support.h"
#include "data/CobaltAlloysTestSupport.h"
#include "data/ElementTestSupport.h"

namespace {

using namespace CobaltAlloysTest;
using P = DefinePropNames;

const Alloys& mp159() {
  static const Alloys run(8, 8, 170, 1);
  return run;
}

const long MP159 = 480;

const CobaltAlloysP03Test::OneRecord record(mp159, MP159);

TEST(CobaltAlloysP08_MP159, AppendsOneRecordAtTheIndex) {
  expectRecords(mp159(),
                {{MP159, "MP159", "Co", {{0, "R30159"}, {7, "5841 / 5842 / 5843"}}, "GE-S400 GE-S1000", 0, 0, 35, 57}});
}

TEST(CobaltAlloysP08_MP159, RoomTemperatureValuesOfThreeProcesses) {
  const int UTS = P::ULTIMATE_TENSILE_STRENGTH, YS = P::YIELD_STRENGTH, EL = P::PERCENT_ELONGATION;
  const struct {
    int phase, orientation;
    double uts, ys, el;
  } ROWS[] = {
      {1, 0, 1519, 1360, 10.4}, {1, 1, 1912, 1817, 5.8}, {1, 2, 1912, 1831, 4.6}, {1, 3, 1875, 1800, 4.1},
      {1, 4, 1810, 1735, 3.8},  {1, 5, 1716, 1645, 4.3}, {1, 6, 1655, 1580, 5.2}, {2, 0, 830, 390, 57},
      {2, 1, 950, 590, 35},     {2, 2, 1115, 880, 21},   {2, 3, 1325, 1170, 13},  {2, 4, 1520, 1350, 9.3},
      {2, 5, 1610, 1430, 12},   {3, 0, 830, 400, 57},    {3, 1, 1030, 700, 36},   {3, 2, 1280, 1055, 23},
      {3, 3, 1570, 1470, 13},   {3, 4, 1830, 1775, 8.9}, {3, 5, 1990, 1920, 8.1},
  };
  const Material& m = mp159().byId(MP159);
  for (const auto& r : ROWS) {
    SCOPED_TRACE(std::to_string(r.phase) + "/" + std::to_string(r.orientation));
    const std::string note = str(record.set(UTS, r.phase, r.orientation).getNote());
    const std::string ys = str(record.set(YS, r.phase, r.orientation).getNote());
    CobaltAlloysP03Test::expectNoteWithTail(note, ", 0.2% offset", ys);
    const std::string el = str(record.set(EL, r.phase, r.orientation).getNote());
    if (r.phase == 2 && r.orientation == 2) {
      // Its elongation note leaves out the tempering its strengths name.
      const std::string end = CobaltAlloysP03Test::sharedEnd(note, ys);
      EXPECT_EQ(note.substr(0, note.find(", tempered")) + ", in LL(2 inch)LL" + end, el);
    } else {
      CobaltAlloysP03Test::expectNoteWithTail(note, ", in LL(2 inch)LL", el);
    }
    for (auto [p, v] : {std::pair<int, double>{UTS, r.uts}, {YS, r.ys}, {EL, r.el}}) {
      const BlockOfData& d = record.set(p, r.phase, r.orientation);
      EXPECT_TRUE(d.isSinglePointData()) << p;
      EXPECT_NEAR(v, valueAt(d, p, 293.15), 1e-9) << p;
      EXPECT_EQ(mp159().phaseLabel(MP159, UTS, r.phase), mp159().phaseLabel(MP159, p, r.phase)) << p;
      EXPECT_EQ(str(DataTest::orientationLabel(m, UTS, r.phase, r.orientation)),
                str(DataTest::orientationLabel(m, p, r.phase, r.orientation)))
          << p;
    }
  }
  EXPECT_EQ(0u, str(record.set(UTS, 1, 0).getNote()).find(str(DataTest::orientationLabel(m, UTS, 1, 0))));
  EXPECT_EQ(nullptr, mp159().find(MP159, UTS, 1, 7));
  EXPECT_EQ(nullptr, mp159().find(MP159, UTS, 2, 6));
  EXPECT_EQ(nullptr, mp159().find(MP159, UTS, 1));
  EXPECT_NE(str(record.set(UTS, 2, 0).getNote()), str(record.set(UTS, 3, 0).getNote()));
}

TEST(CobaltAlloysP08_MP159, PhysicalElasticAndTensileCurves) {
  expectExpansionSetsAgree(mp159(), MP159, 0.01);
  const int E = P::ELASTIC_MODULUS;
  EXPECT_NEAR(236.20, record.at(E, 0, 1, 293), 0.01);
  EXPECT_NEAR(242.13, record.at(E, 0, 2, 293), 0.01);
  EXPECT_NEAR(222.20, record.at(E, 0, 0, 293), 0.02);
  EXPECT_EQ(923.16, record.set(E, 0, 2).getTemperature(1));
  EXPECT_EQ(755.41, record.set(E, 0, 0).getTemperature(1));
  // Compression stiffer than tension by the same amount throughout.
  for (double T = 293; T <= 923; T += 70) EXPECT_NEAR(5.93, record.at(E, 0, 2, T) - record.at(E, 0, 1, T), 0.01) << T;
  EXPECT_NE(str(record.set(E, 0, 1).getReference()), str(record.set(E, 0, 2).getReference()));
  EXPECT_NE(str(record.set(E, 0, 2).getReference()), str(record.set(E, 0, 0).getReference()));
  // The annealed constants hang together: E = 2G(1 + v), K near E / 3(1 - 2v).
  for (double T = 293; T <= 755; T += 46) {
    const double e = record.at(E, 0, 0, T), g = record.at(P::SHEAR_MODULUS, 0, 0, T),
                 v = record.at(P::POISSONS_RATIO, 0, 0, T);
    EXPECT_NEAR(2 * g * (1 + v), e, 0.001 * e) << T;
    EXPECT_NEAR(e / (3 * (1 - 2 * v)), record.at(P::BULK_MODULUS, 0, 0, T), 0.02 * e) << T;
  }
  EXPECT_NEAR(1877.15, record.at(P::ULTIMATE_TENSILE_STRENGTH, 0, -1, 293), 0.01);
  EXPECT_NEAR(1811.66, record.at(P::YIELD_STRENGTH, 0, -1, 293), 0.01);
  EXPECT_NEAR(9.496, record.at(P::PERCENT_ELONGATION, 0, -1, 600), 0.001);
  EXPECT_EQ(0.000833,
            record.set(P::ULTIMATE_TENSILE_STRENGTH, 0).getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
  EXPECT_EQ(4.17E-05,
            record.set(P::COMP_YIELD_STRENGTH, 0).getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
  EXPECT_NEAR(1200.0, record.at(P::STRESS_RUPTURE, 0, 0, 1), 0.1);
  EXPECT_NEAR(740.3, record.at(P::STRESS_RUPTURE, 0, 0, 815), 0.1);
}

// Smooth and notched bar at three temperatures: continuous, falling with
// cycles, temperature and the notch.
TEST(CobaltAlloysP08_MP159, AxialFatigue) {
  const int SN = P::FATIGUE_S_N_CURVE;
  const double T[] = {293.15, CobaltAlloysP03Test::fToK(800), CobaltAlloysP03Test::fToK(1200)};
  for (int phase = 0; phase < 2; ++phase) {
    for (int o = 0; o < 3; ++o) {
      SCOPED_TRACE(std::to_string(phase) + "/" + std::to_string(o));
      const BlockOfData& d = record.set(SN, phase, o);
      FeAlloysTest::expectExtras(d, 0.1, 1e10, phase == 0 ? 1.0 : 3.0);
      EXPECT_NEAR(T[o], d.getRefTemperatureK(), 1e-9);
      ASSERT_EQ(2, d.getNumOfEqu());
      const double knee = std::log(d.getTemperature(1));
      const double left = DataTest::polynomialValue(d.getEquation(0), knee);
      EXPECT_NEAR(left, DataTest::polynomialValue(d.getEquation(1), knee), 0.002 * left);
      EXPECT_EQ(1e7, d.getTemperature(2));
      for (double N : {1e3, 1e4, 1e5, 1e6, 1e7}) {
        if (N > 1e3) {
          EXPECT_LT(record.at(SN, phase, o, N), record.at(SN, phase, o, N / 10)) << N;
        }
        if (o > 0) {
          EXPECT_LT(record.at(SN, phase, o, N), record.at(SN, phase, o - 1, N)) << N;
        }
        if (phase == 1) {
          EXPECT_LT(record.at(SN, 1, o, N), record.at(SN, 0, o, N)) << N;
        }
      }
    }
  }
  EXPECT_NEAR(1917.0, record.at(SN, 0, 0, 1000), 0.1);
  EXPECT_NEAR(840.4, record.at(SN, 0, 0, 1e7), 0.1);
}

// Creep strength: 0.5 % above 0.2 %, 1 % above 0.5 %; the isochronous
// curves give the creep strengths at 0.002, 0.005 and 0.01.
TEST(CobaltAlloysP08_MP159, CreepStrengthAndIsochronousCreep) {
  const int CS = P::CREEP_STRENGTH, IC = P::ISOCHRONOUS_CREEP;
  for (int phase = 0; phase < 2; ++phase) {
    FeAlloysTest::expectMasterCurve(&record.set(CS, phase, 2), mp159().orientation(MP159, CS, phase, 2),
                                    {10.5, 699, 923, 5}, phase == 0 ? 8.46 : 9.49, phase == 0 ? 12.49 : 13.01);
  }
  EXPECT_EQ(nullptr, mp159().find(MP159, CS, 2, 0));
  const double STRAIN[] = {0.2, 0.5, 1};
  for (int phase = 0; phase < 3; ++phase) {
    for (int o = phase == 2 ? 1 : 0; o < (phase == 2 ? 2 : 3); ++o) {
      EXPECT_EQ(STRAIN[phase], record.set(CS, phase, o).getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz())
          << phase;
    }
  }
  // The 1200 F 0.2 % curve reads its master curve.
  for (double t : {0.5, 10.0, 1100.0}) {
    const double s = record.at(CS, 0, 1, t);
    EXPECT_NEAR(valueAt(record.set(CS, 0, 2), CS, CobaltAlloysP03Test::fToK(1200) * (10.5 + std::log10(t)) / 1000), s,
                0.01 * s)
        << t;
    if (t >= 1) {
      EXPECT_GT(record.at(CS, 1, 1, t), s) << t;
    }
    if (t >= 1 && t <= 1000) {
      EXPECT_GT(record.at(CS, 2, 1, t), record.at(CS, 1, 1, t)) << t;
    }
  }
  EXPECT_NEAR(1308.8, record.at(CS, 0, 2, 8.46), 0.1);
  EXPECT_NEAR(468.7, record.at(CS, 0, 2, 12.49), 0.1);
  const double HOURS[] = {1, 10, 30, 100, 300, 1000};
  for (int o = 0; o < 6; ++o) {
    SCOPED_TRACE(o);
    const BlockOfData& d = record.set(IC, 1, o);
    EXPECT_EQ(HOURS[o], d.getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
    EXPECT_NEAR(CobaltAlloysP03Test::fToK(1200), d.getRefTemperatureK(), 1e-9);
    ASSERT_EQ(3, d.getNumOfEqu());
    EXPECT_NEAR(0, DataTest::polynomialValue(d.getEquation(0), 0), 1e-9);
    const double x[] = {0.002, 0.005, 0.01};
    for (int k = 0; k < 3; ++k) {
      const double s = record.at(CS, k, 1, HOURS[o]);
      EXPECT_NEAR(s, DataTest::polynomialValue(d.getEquation(k), x[k]), 1e-3 * s) << k;
      if (k < 2) {
        EXPECT_NEAR(s, DataTest::polynomialValue(d.getEquation(k + 1), x[k]), 1e-3 * s) << k;
      }
    }
  }
  EXPECT_EQ("1,000 h", mp159().orientationLabel(MP159, IC, 1, 5));
  EXPECT_EQ(nullptr, mp159().find(MP159, IC, 1, 6));
  EXPECT_EQ(nullptr, mp159().find(MP159, IC, 0, 5));
  const BlockOfData& d800 = record.set(IC, 0, 6);
  EXPECT_EQ("3,000 h", mp159().orientationLabel(MP159, IC, 0, 6));
  EXPECT_EQ(3000, d800.getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
  EXPECT_NEAR(record.at(CS, 0, 0, 3000), DataTest::polynomialValue(d800.getEquation(0), 0.002), 0.01);
  EXPECT_NEAR(record.at(CS, 1, 0, 3000), DataTest::polynomialValue(d800.getEquation(1), 0.005), 0.01);
  EXPECT_NEAR(1225.09, record.at(IC, 0, 6, 0.005), 0.01);
}

}  // namespace
