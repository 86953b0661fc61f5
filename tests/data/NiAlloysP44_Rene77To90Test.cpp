// Rene 77, Rene 80, Rene 88 DT and Rene 90 (zDefineNiAlloysP44): the records
// behind their separator and their set counts, Rene 80's physical sets that
// follow from one another, its flow-curve and fatigue grids, creep strength
// and isochronous creep that agree, Rene 88 DT's compression grid and
// fatigue, and Rene 90's melt.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "catalog/TempConversion.h"
#include "data/NiAlloysTestSupport.h"

using namespace NiAlloysTest;

namespace {

constexpr long R77 = 1909, R80 = 15036, R88 = 14924, R90 = 3409;
constexpr int DLL = 0, K = 1, E = 3, FLOW = 4, UTS = 5, SN = 6, MTE = 8, CP = 9, COMP = 12, YS = 13, EN = 14, CTE = 16,
              RHO = 24, DIF = 25, CREEP = 30, ST = 38, ISO = 39;

const Alloys& alloys() {
  static const Alloys a(44, 44);
  return a;
}

}  // namespace

TEST(NiAlloysP44, AppendsTheSeparatorAndFourRenes) {
  Row r80{R80,
          "Rene 80",
          {},
          "",
          "Ni",
          "bal. Ni, (13.7-14.3) Cr, (9-10) Co, (3.7-4.3) Mo, (3.7-4.3) W, (4.8-5.2) Ti, (2.8-3.2) Al, (0.02-0.1) Zr, "
          "(0.15-0.19) C, 0.35 Fe max, 0.1 Si max, 0.1 Mn max, (0.01-0.02) B, 0.015 P max, 0.015 S max (wt %)",
          37,
          0};
  r80.solidus = 1553.15;
  r80.liquidus = 1593.15;
  expectRows(alloys(), 44,
             {separator("Ni"),
              {R77, "Rene 77", {}, "", "Ni", "bal. Ni, 14.8 Co, 14 Cr, 4.8 Al, 4.1 Mo, 3.9 Ti (wt %)", 1, 1},
              r80,
              {R88,
               "Rene 88 DT",
               {},
               "",
               "Ni",
               "bal. Ni, (15-16.5) Cr, (12.5-13.5) Co, (3.8-4.2) Mo, (3.8-4.2) W, (3.5-3.9) Ti, (2-2.4) Al, (0.6-1) "
               "Nb, 0.05 Zr max, 0.04 C, 0.015 B, 0.015 P max, 0.015 O max, 0.015 N max (wt %)",
               8,
               1},
              {R90,
               "Rene 90",
               {},
               "",
               "Ni",
               "bal. Ni, 8.6 Cr, 5.2 Co, 3.3 Al, 7.6 W, 4.9 Ta, 1.6 Mo, 1.4 Ti max (wt %)",
               5,
               0}});
  const Alloys& a = alloys();
  for (long uid : {R77, R80, R88, R90}) expectOwnIdentifiers(a.byId(uid));
  expectSetsPerProperty(a.byId(R77), {{RHO, 1}, {K, 1}}, 2);
  expectSetsPerProperty(a.byId(R80),
                        {{DLL, 2},
                         {MTE, 2},
                         {CTE, 2},
                         {RHO, 2},
                         {CP, 2},
                         {K, 1},
                         {DIF, 1},
                         {E, 1},
                         {FLOW, 7},
                         {EN, 7},
                         {CREEP, 2},
                         {ISO, 8}},
                        37);
  expectSetsPerProperty(a.byId(R88), {{RHO, 1}, {UTS, 1}, {YS, 1}, {COMP, 4}, {SN, 2}}, 9);
  expectSetsPerProperty(a.byId(R90), {{RHO, 1}, {DLL, 1}, {MTE, 1}, {CTE, 1}, {ST, 1}}, 5);
  // Rene 90 has data of its melt only
  DataTest::forEachDataSet(a.byId(R90), [&](int p, int q, int r, const BlockOfData&) {
    EXPECT_EQ(1, q) << p << " " << r;
    EXPECT_EQ("liquid", a.phaseLabel(R90, p, q));
  });
}

// Version codes: one per class of set, the thesis's modulus and the helium-
// quenched fatigue set departing from their neighbours.
TEST(NiAlloysP44, VersionCodes) {
  const Alloys& a = alloys();
  auto version = [&](long uid, int p, int q, int o = -1) {
    return str(a.at(uid, p, q, o).getAddEditHistoryVersionStr());
  };
  for (int p : {DLL, MTE, CTE, CP}) {
    EXPECT_EQ("978", version(R80, p, 0)) << p;
    EXPECT_EQ("978", version(R80, p, 1)) << p;
  }
  EXPECT_EQ("952 978", version(R80, RHO, 0));
  EXPECT_EQ("978", version(R80, RHO, 1));
  EXPECT_EQ("920", version(R80, E, 0));
  EXPECT_EQ("952", version(R80, EN, 0, 0));
  EXPECT_EQ("978", version(R80, EN, 3, 2));
  EXPECT_EQ("948", version(R80, CREEP, 1, 0));
  DataTest::forEachDataSet(a.byId(R80), [&](int p, int q, int r, const BlockOfData& d) {
    if (p == FLOW || p == ISO) {
      EXPECT_EQ("952", str(d.getAddEditHistoryVersionStr())) << p << " " << q << " " << r;
    }
  });
  DataTest::forEachDataSet(a.byId(R88), [&](int p, int, int, const BlockOfData& d) {
    EXPECT_EQ("950", str(d.getAddEditHistoryVersionStr())) << p;
  });
  DataTest::forEachDataSet(a.byId(R90), [&](int p, int, int, const BlockOfData& d) {
    EXPECT_EQ("948", str(d.getAddEditHistoryVersionStr())) << p;
  });
}

// The melt's expansion follows from its density whether or not the note says
// so (Rene 90's notes are empty), and Rene 80's diffusivity from its
// conductivity, specific heat and density.
TEST(NiAlloysP44, RelatedPhysicalSets) {
  const Alloys& a = alloys();
  for (long uid : {R80, R90}) {
    const BlockOfData &rho = a.at(uid, RHO, 1), &dll = a.at(uid, DLL, 1);
    const double T0 = rho.getTemperature(0), T1 = rho.getTemperature(1);
    EXPECT_EQ(T0, dll.getRefTemperatureK());
    EXPECT_EQ(T0, a.at(uid, MTE, 1).getRefTemperatureK());
    for (double T = T0; T <= T1; T += (T1 - T0) / 8) {
      EXPECT_NEAR(std::cbrt(valueAt(rho, RHO, T0) / valueAt(rho, RHO, T)) - 1, valueAt(dll, DLL, T), 2e-6)
          << uid << " at " << T;
      if (T > T0 + 1) {
        EXPECT_NEAR(valueAt(dll, DLL, T) / (T - T0), valueAt(a.at(uid, MTE, 1), MTE, T), 1e-8) << uid << " " << T;
      }
    }
  }
  const BlockOfData &k = a.at(R80, K, 0), &cp = a.at(R80, CP, 0), &rho = a.at(R80, RHO, 0), &dif = a.at(R80, DIF, 0);
  for (double T : {293.0, 500.0, 800.0, 999.0, 1001.0, 1100.0, 1200.0})
    EXPECT_NEAR(1, valueAt(dif, DIF, T) * 4.184 * valueAt(cp, CP, T) * valueAt(rho, RHO, T) / valueAt(k, K, T), 0.005)
        << T;
  EXPECT_NEAR(8.16, valueAt(rho, RHO, 293), 1e-6);
  EXPECT_EQ(1611, a.at(R80, CP, 1).getTemperature(0));
  for (const BlockOfData* d : {&k, &dif, &a.at(R80, E, 0)})
    expectZonesMeet(*d, d == &k ? K : d == &dif ? DIF : E, 1e-4);
}

// The tensile flow curves of the casting: phase p is the strain rate, and the
// test temperatures sit at different orientations from phase to phase.  At
// 1000 F the study gives one curve for every rate.
TEST(NiAlloysP44, Rene80FlowCurves) {
  const Alloys& a = alloys();
  const struct {
    int phase, orientation, fahrenheit;
    double rate, strain;
  } grid[] = {{0, 0, 1000, 3.3e-5, 0.01},  {0, 1, 1800, 3.3e-5, 0.013}, {1, 0, 1000, 3.3e-4, 0.01},
              {1, 1, 1800, 3.3e-4, 0.016}, {2, 0, 1800, 0.001, 0.0136}, {3, 0, 1000, 0.0033, 0.01},
              {3, 1, 1800, 0.0033, 0.01}};
  const BlockOfData& at1000 = a.at(R80, FLOW, 0, 0);
  for (const auto& g : grid) {
    SCOPED_TRACE(testing::Message() << "phase " << g.phase << ", orientation " << g.orientation);
    const BlockOfData& d = a.at(R80, FLOW, g.phase, g.orientation);
    EXPECT_EQ("tested at $$" + std::to_string(g.fahrenheit) + "F$$",
              a.orientationLabel(R80, FLOW, g.phase, g.orientation));
    EXPECT_DOUBLE_EQ(TempConversion::convertFtoK(g.fahrenheit), d.getRefTemperatureK());
    expectExtras(d, g.rate, 1e10, 1);
    EXPECT_EQ(0, d.getTemperature(0));
    EXPECT_EQ(g.strain, d.getTemperature(1));
    if (g.fahrenheit == 1000) {
      expectSameCurve(at1000, d);
    } else {
      EXPECT_LT(valueAt(d, FLOW, 0.005), 0.6 * valueAt(at1000, FLOW, 0.005));
    }
  }
  EXPECT_EQ(nullptr, a.find(R80, FLOW, 2, 1));
  // at 1800 F the flow stress rises with the strain rate
  const BlockOfData* by[] = {&a.at(R80, FLOW, 0, 1), &a.at(R80, FLOW, 1, 1), &a.at(R80, FLOW, 2, 0),
                             &a.at(R80, FLOW, 3, 1)};
  for (int i = 1; i < 4; ++i)
    for (double x : {0.0, 0.005, 0.01})
      EXPECT_GT(valueAt(*by[i], FLOW, x), valueAt(*by[i - 1], FLOW, x)) << i << " " << x;
  const std::string note = str(at1000.note);
  EXPECT_EQ(0u, note.find("same data given for strain rates from EE(3.3^-5)EE/s to 0.0033/s, casting with a "));
  EXPECT_EQ(note.substr(note.find("casting with")), str(a.at(R80, FLOW, 3, 1).note));
}

// Strain-life fatigue at 1600 F: labels and notes end in the strain kind, the
// 1 cpm total range is the sum of its elastic and plastic ranges, and the
// strain range at a given life rises with the test frequency.
TEST(NiAlloysP44, Rene80StrainLife) {
  const Alloys& a = alloys();
  const struct {
    int phase, orientation;
    const char* kind;
  } sets[] = {{0, 0, "plastic strain range"}, {1, 0, "total strain range"},   {2, 0, "total strain range"},
              {3, 0, "total strain range"},   {3, 1, "plastic strain range"}, {3, 2, "elastic strain range"},
              {4, 0, "total strain range"}};
  for (const auto& s : sets) {
    SCOPED_TRACE(testing::Message() << "phase " << s.phase << ", orientation " << s.orientation);
    const BlockOfData& d = a.at(R80, EN, s.phase, s.orientation);
    const std::string label = a.orientationLabel(R80, EN, s.phase, s.orientation);
    EXPECT_EQ(std::string("tested at $$1600F$$, R = -1, axial, ") + s.kind, label);
    expectNoteEndsWithLabelKind(label, str(d.note));
    EXPECT_EQ(-1, d.getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
    EXPECT_DOUBLE_EQ(TempConversion::convertFtoK(1600), d.getRefTemperatureK());
    EXPECT_EQ(s.phase == 0, str(d.getComposition()) != "") << str(d.getComposition());
  }
  EXPECT_EQ(nullptr, a.find(R80, EN, 2, 1));
  EXPECT_EQ(nullptr, a.find(R80, EN, 3, 3));
  const BlockOfData &total = a.at(R80, EN, 3, 0), &plastic = a.at(R80, EN, 3, 1), &elastic = a.at(R80, EN, 3, 2);
  for (double N : {280.0, 1000.0, 4000.0, 15000.0})
    EXPECT_NEAR(1, (valueAt(elastic, EN, N) + valueAt(plastic, EN, N)) / valueAt(total, EN, N), 0.01) << N;
  for (int q = 2; q <= 4; ++q)
    for (double N : {500.0, 1e4, 1e5})
      EXPECT_GT(valueAt(a.at(R80, EN, q, 0), EN, N), valueAt(a.at(R80, EN, q - 1, 0), EN, N)) << q << " " << N;
  const std::string t5 = str(a.at(R80, EN, 1, 0).note);
  EXPECT_NE(std::string::npos, t5.find(" and 2 h at $$2225F$$, helium quenched, 4 h at $$2000F$$"));
}

// Creep strength and isochronous creep at 1600 F agree where both are given;
// each isochronous curve starts from zero and lies below the one of the
// shorter time past its interpolated first zone.
TEST(NiAlloysP44, Rene80CreepAndIsochronousCreep) {
  const Alloys& a = alloys();
  const BlockOfData &c25 = a.at(R80, CREEP, 0, 0), &c50 = a.at(R80, CREEP, 1, 0);
  EXPECT_EQ(0.25, c25.getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
  EXPECT_EQ(0.5, c50.getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
  EXPECT_EQ("0.5% plastic strain, 4-step heat treatment", a.phaseLabel(R80, CREEP, 1));
  const double hours[] = {0.1, 0.3, 1, 2};
  const char* const labels[] = {"0.1 h", "0.3 h", "1 h", "2 h"};
  const int segments[2][4] = {{2, 2, 2, 2}, {3, 3, 3, 4}};
  for (int q = 0; q < 2; ++q) {
    const int fahrenheit = q == 0 ? 1600 : 1800;
    EXPECT_EQ("tested at $$" + std::to_string(fahrenheit) + "F$$, plastic strain, 4-step heat treatment",
              a.phaseLabel(R80, ISO, q));
    for (int o = 0; o < 4; ++o) {
      SCOPED_TRACE(testing::Message() << "phase " << q << ", orientation " << o);
      const BlockOfData& d = a.at(R80, ISO, q, o);
      EXPECT_EQ(labels[o], a.orientationLabel(R80, ISO, q, o));
      EXPECT_EQ(hours[o], d.getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
      EXPECT_DOUBLE_EQ(TempConversion::convertFtoK(fahrenheit), d.getRefTemperatureK());
      EXPECT_EQ(segments[q][o], d.getNumOfEqu());
      EXPECT_EQ(0, valueAt(d, ISO, 0));
      expectZonesMeet(d, ISO, 1e-4);
      const std::string ref = str(d.reference);
      EXPECT_EQ(q == 1, ref.find("|||") != std::string::npos) << ref;
      if (q == 0) {
        EXPECT_NEAR(1, valueAt(d, ISO, 0.005) / valueAt(c50, CREEP, hours[o]), 0.01);
      }
      if (o > 0) {
        const double x = 0.005;
        EXPECT_LT(valueAt(d, ISO, x), valueAt(a.at(R80, ISO, q, o - 1), ISO, x));
      }
    }
  }
  EXPECT_NEAR(1, valueAt(a.at(R80, ISO, 0, 0), ISO, 0.0025) / valueAt(c25, CREEP, 0.1), 0.02);
  EXPECT_GT(valueAt(c50, CREEP, 0.2), valueAt(c25, CREEP, 0.2));
  EXPECT_GT(valueAt(a.at(R80, ISO, 0, 2), ISO, 0.005), valueAt(a.at(R80, ISO, 1, 2), ISO, 0.005));
}

// Rene 88 DT: yield below tensile strength, the mended strain-rate range of
// their notes, the compression grid at 1925 F stiffening with the strain
// rate, and the fatigue of the forging.
TEST(NiAlloysP44, Rene88DT) {
  const Alloys& a = alloys();
  for (double T : {293.0, 600.0, 922.0})
    EXPECT_LT(valueAt(a.at(R88, YS, 0), YS, T), valueAt(a.at(R88, UTS, 0), UTS, T)) << T;
  // the tensile notes' strain-rate range starts at 10^-5/s (mended from 10^5/s)
  for (int p : {UTS, YS}) {
    const std::string note = str(a.at(R88, p, 0).note);
    EXPECT_NE(std::string::npos, note.find("data for strain rates from EE(1^-5)EE/s to 0.1/s, ")) << note;
    EXPECT_EQ(std::string::npos, note.find("EE(1^5)EE")) << note;
  }
  EXPECT_EQ(str(a.at(R88, UTS, 0).note) + ", 0.2% offset", str(a.at(R88, YS, 0).note));
  const double rates[] = {0.00032, 0.0032, 0.032, 0.1};
  const int segments[] = {3, 3, 3, 4};
  const BlockOfData& first = a.at(R88, COMP, 0, 0);
  for (int p = 0; p < 4; ++p) {
    SCOPED_TRACE(testing::Message() << "phase " << p);
    const BlockOfData& d = a.at(R88, COMP, p, 0);
    EXPECT_EQ(rates[p], d.getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
    EXPECT_DOUBLE_EQ(TempConversion::convertFtoK(1925), d.getRefTemperatureK());
    EXPECT_EQ(segments[p], d.getNumOfEqu());
    EXPECT_EQ(str(first.getComposition()), str(d.getComposition()));
    EXPECT_EQ(str(first.note), str(d.note));
    expectZonesMeet(d, COMP, 1e-4);
    if (p == 0) continue;
    for (double x : {0.0, 0.05, 0.2, 0.5, 1.0}) {
      EXPECT_GT(valueAt(d, COMP, x), valueAt(a.at(R88, COMP, p - 1, 0), COMP, x)) << x;
    }
  }
  const BlockOfData& ultrasonic = a.at(R88, SN, 0, 1);
  EXPECT_EQ(0.05, ultrasonic.getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
  EXPECT_EQ(0.05, a.at(R88, SN, 0, 0).getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
  EXPECT_DOUBLE_EQ(TempConversion::convertFtoK(1100), ultrasonic.getRefTemperatureK());
  EXPECT_EQ(594.01822, valueAt(ultrasonic, SN, 1e8));
  expectNoteEndsWithLabelKind(a.orientationLabel(R88, SN, 0, 1), str(ultrasonic.note));
}
