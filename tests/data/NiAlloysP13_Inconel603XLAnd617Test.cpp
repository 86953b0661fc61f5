// Inconel 603XL and Inconel 617 (zDefineNiAlloysP13): the two records one
// after the other, their sets per property, the single-value resistivity
// pair, the orientation-only thermal sets, the rupture curves on their master
// curves, the fatigue metadata and version codes of plate, weldments and base
// metal, and strain curves whose elastic and plastic parts add up.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <string>

#include "data/NiAlloysTestSupport.h"

using namespace NiAlloysTest;

namespace {

// Record ids of the two alloys; the lookups below are keyed by these ids, then by property number,
// phase and orientation.
constexpr long I603 = 1858, I617 = 1859;

// The function-local static is built on the first call and then shared by the tests in this file,
// which read it through a const reference, so no test depends on another having run first.
const Alloys& pair() {
  static const Alloys a(13, 13);
  return a;
}

// Expected composition text of one tested lot, compared character for character. It belongs to the
// 900C and 950C stress-strain curves and to strain-life phase 3.
const char* const LOT_R5 =
    "bal. Ni, 0.08 C, 22.2 Cr, 12.3 Co, 9.5 Mo, 1.06 Al, 0.949 Fe, 0.41 Ti, 0.084 Si, 0.029 Mn, 0.027 Cu, 0.003 P, "
    "0.002 S max 0.002 B max (wt %)";
// Composition text of the lot behind strain-life phase 1, also compared exactly.
const char* const LOT_R8 = "bal. Ni, 22.2 Cr, 11.6 Co, 8.6 Mo, 1.6 Fe, 1.1 Al, 0.4 Ti, 0.1 Si, 0.04 Cu, 0.1 Mn (wt %)";

// Returns the last n characters of s. The min keeps the start index from wrapping below zero, as
// size_t is unsigned: a text shorter than n comes back whole instead of making substr throw.
std::string endOf(const std::string& s, size_t n) { return s.substr(s.size() - std::min(s.size(), n)); }

}  // namespace

TEST(NiAlloysP13, AppendsTwoRecords) {
  expectRows(pair(), 13,
             {{I603, "Inconel 603XL", {}, "", "Ni",
               "bal. Ni, (13-23) Cr, 4 Mo max, 2 Si max, 0.5 Ti max, 0.5 Al max, 0.3 C max, 0.3 Mn max, 0.1 max rare "
               "earths (wt %)",
               17, 2},
              {I617, "Inconel 617",
               {{0, "N06617"}, {1, "2.4663"}, {2, "NiCr23Co12Mo / NiCr22Co12Mo9 / NW6617"}},
               "", "Ni", "bal. Ni, 22 Cr, 12.5 Co, 9 Mo, 1.2 Al, 1.5 Fe, 0.5 Mn, 0.5 Si, 0.3 Ti, 0.2 Cu (wt %)", 62, 0,
               1605.15, 1650.15}});
  for (long id : {I603, I617}) {
    EXPECT_EQ("", str(pair().byId(id).getMaterialNote()));
    expectOwnIdentifiers(pair().byId(id));
  }
}

TEST(NiAlloysP13, SetsPerProperty) {
  struct Count {
    long id;
    int property, sets;
  };
  // Several rows can be checked against the later tests: for Inconel 617, property 6 has 2 + 3 + 3
  // = 8 sets, property 14 has 3 + 3 + 6 + 6 = 18, and property 22 has nine test temperatures plus
  // one master curve.
  const Count counts[] = {{I603, 0, 1},  {I603, 1, 1},  {I603, 2, 1},  {I603, 3, 1},  {I603, 5, 1},  {I603, 8, 1},
                          {I603, 9, 1},  {I603, 10, 1}, {I603, 11, 1}, {I603, 13, 1}, {I603, 16, 1}, {I603, 19, 1},
                          {I603, 22, 3}, {I603, 24, 1}, {I603, 25, 1}, {I603, 27, 1}, {I603, 29, 1}, {I617, 0, 1},
                          {I617, 1, 1},  {I617, 2, 1},  {I617, 3, 1},  {I617, 4, 3},  {I617, 5, 2},  {I617, 6, 8},
                          {I617, 8, 1},  {I617, 9, 1},  {I617, 10, 1}, {I617, 11, 1}, {I617, 13, 2}, {I617, 14, 18},
                          {I617, 16, 1}, {I617, 19, 1}, {I617, 21, 2}, {I617, 22, 10}, {I617, 24, 1}, {I617, 25, 1},
                          {I617, 27, 1}, {I617, 29, 2}, {I617, 30, 2}};
  int all603 = 0, all617 = 0;
  for (const Count& c : counts) {
    EXPECT_EQ(c.sets, countSets(pair().byId(c.id), c.property).all()) << c.id << " property " << c.property;
    (c.id == I603 ? all603 : all617) += c.sets;
  }
  // The totals add up the table's expected counts, not the measured ones, so they catch a row
  // dropped from or mistyped in the table. The 19 equals the 17 + 2 given for this record in
  // AppendsTwoRecords.
  EXPECT_EQ(19, all603);
  EXPECT_EQ(62, all617);
}

TEST(NiAlloysP13, Inconel603XLSets) {
  const Alloys& a = pair();
  // one stored resistivity, twice, the conductivity noted as its reciprocal
  const BlockOfData& rho = a.at(I603, 2, 0);
  // Property 10 holds the same 1.16e-6 as property 2, not its reciprocal of about 8.62e5; the loop
  // below therefore expects one number from both sets.
  const BlockOfData& sigma = a.at(I603, 10, 0);
  for (const BlockOfData* d : {&rho, &sigma}) {
    EXPECT_TRUE(d->isSinglePointData());
    EXPECT_NEAR(1.16e-6, std::strtod(str(d->getEquation(0)).c_str(), nullptr), 1e-15);
    EXPECT_EQ(str(rho.getReference()), str(d->getReference()));
  }
  EXPECT_EQ(ElementTest::singleNote(""), str(rho.getNote()));
  EXPECT_EQ(ElementTest::singleNote("calculated as the reciprocal of the resistivity"), str(sigma.getNote()));
  // The lookup without an orientation must find nothing while orientation 0 has a label: these
  // three sets hang on the orientation, not directly on the phase.
  for (int p : {1, 9, 25}) {
    EXPECT_EQ(nullptr, a.find(I603, p, 0)) << p;
    EXPECT_EQ("annealed", a.orientationLabel(I603, p, 0, 0)) << p;
  }
  for (int p : {0, 8, 16, 24, 3, 11, 19, 27}) EXPECT_EQ("solid", a.phaseLabel(I603, p, 0)) << p;
  for (int p : {5, 13, 29}) EXPECT_EQ("annealed", a.phaseLabel(I603, p, 0)) << p;
  // Breakpoint 3 of the yield curve lies 200 K below that of the tensile strength and the
  // elongation.
  EXPECT_EQ(1273.16, a.at(I603, 13, 0).getTemperature(3));
  for (int p : {5, 29}) EXPECT_EQ(1473.16, a.at(I603, p, 0).getTemperature(3)) << p;
  for (int p : {0, 8}) EXPECT_EQ(293, a.at(I603, p, 0).getRefTemperatureK()) << p;
  for (int p : {16, 24, 3, 5}) EXPECT_EQ(0, a.at(I603, p, 0).getRefTemperatureK()) << p;
  // Property 0 is counted from its reference temperature, so it has to vanish at 293 K.
  EXPECT_NEAR(0, valueAt(a.at(I603, 0, 0), 0, 293), 1e-10);
  // the quoted specific heat bends between 773 K and 873 K and stays continuous
  const BlockOfData& cp = a.at(I603, 9, 0, 0);
  // The two readings lie 0.0001 K apart on either side of the bend, so a mismatch between the two
  // pieces would show as a jump.
  EXPECT_NEAR(valueAt(cp, 9, 773), valueAt(cp, 9, 773.0001), 1e-5);
  // rupture: two test temperatures converted at load, then the master curve
  EXPECT_DOUBLE_EQ(1373.15, a.at(I603, 22, 0, 0).getRefTemperatureK());
  // 1449.8167 K is 2150F: (2150 - 32) / 1.8 + 273.15.
  EXPECT_NEAR(1449.8167, a.at(I603, 22, 0, 1).getRefTemperatureK(), 1e-4);
  // The braces hold the constant 23, the temperature range in K and the percent spread. The range
  // 1373 to 1451 takes in both test temperatures, and the spread of 5 is the 0.05 tolerance used
  // below.
  expectMasterCurve(a.find(I603, 22, 0, 2), a.orientation(I603, 22, 0, 2), {23, 1373, 1451, 5}, 34.32, 38.58);
  EXPECT_EQ(0, a.at(I603, 22, 0, 2).getRefTemperatureK());
  EXPECT_EQ("Master curve (LMP)", a.orientationLabel(I603, 22, 0, 2));
  for (int o = 0; o < 2; ++o) {
    const BlockOfData& d = a.at(I603, 22, 0, o);
    for (double t : {d.getTemperature(0), d.getTemperature(1)}) {
      // Larson-Miller parameter in thousands, with the same constant 23 as the master curve. At
      // 1373.15 K and 100 h it is 1373.15 * (23 + 2) / 1000 = 34.33, just inside the lower end
      // 34.32. The time must be above zero for the logarithm.
      const double P = d.getRefTemperatureK() * (23 + std::log10(t)) / 1000;
      EXPECT_NEAR(1, valueAt(a.at(I603, 22, 0, 2), 22, P) / valueAt(d, 22, t), 0.05) << o << " " << t;
    }
  }
}

TEST(NiAlloysP13, Inconel617PhysicalAndTensileSets) {
  const Alloys& a = pair();
  for (int p : {1, 3, 11, 2}) EXPECT_EQ("", str(a.at(I617, p, 0).note)) << p;
  for (int p : {0, 16, 24, 8, 25, 9, 19, 27}) EXPECT_NE("", str(a.at(I617, p, 0).note)) << p;
  expectTwin(a.at(I617, 2, 0), a.at(I617, 10, 0), "");
  EXPECT_EQ(873, a.at(I617, 2, 0).getTemperature(1));
  const BlockOfData& dif = a.at(I617, 25, 0);
  EXPECT_EQ("Special Metals Corporation", str(dif.note));
  EXPECT_EQ(1123.16, dif.getTemperature(1));
  for (int p : {0, 16, 24, 8}) EXPECT_EQ(1366.51, a.at(I617, p, 0).getTemperature(1)) << p;
  for (int p : {0, 8}) EXPECT_EQ(293, a.at(I617, p, 0).getRefTemperatureK()) << p;
  EXPECT_NEAR(0, valueAt(a.at(I617, 0, 0), 0, 293), 1e-12);
  // tensile sets: two orientations of one phase with their test rates
  for (int p : {5, 13, 21, 29}) {
    EXPECT_EQ("cold-rolled & annealed", a.phaseLabel(I617, p, 0)) << p;
    EXPECT_EQ("0.5 h hold, longitudinal", a.orientationLabel(I617, p, 0, 0)) << p;
    EXPECT_EQ("0.5 h hold, long transverse", a.orientationLabel(I617, p, 0, 1)) << p;
    for (int o = 0; o < 2; ++o) {
      const BlockOfData& d = a.at(I617, p, 0, o);
      EXPECT_EQ(p == 13 || p == 21 ? 4.17e-5 : 8.33e-4, d.getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
      // Only the long transverse tensile strength is in two pieces; its inner breakpoint is the
      // 700 K checked after the loop.
      EXPECT_EQ(p == 5 && o == 1 ? 2 : 1, d.getNumOfEqu()) << p << " " << o;
      // A curve of n pieces has breakpoints 0 to n, so the index getNumOfEqu() gives the end of
      // the curve whether it has one piece or two.
      EXPECT_EQ(1144, d.getTemperature(d.getNumOfEqu()));
    }
  }
  EXPECT_EQ(700, a.at(I617, 5, 0, 1).getTemperature(1));
  // true stress-strain: the sheet at an unknown rate, then the tested lot at 900C and 950C
  const double ends[] = {0.215, 0.1, 0.042}, celsius[] = {20, 900, 950};
  for (int o = 0; o < 3; ++o) {
    const BlockOfData& d = a.at(I617, 4, 0, o);
    // getTemperature returns breakpoints of the curve's own variable, which is strain for property
    // 4: the sheet curve ends at a strain of 0.215, not at a temperature.
    EXPECT_EQ(ends[o], d.getTemperature(d.getNumOfEqu())) << o;
    EXPECT_DOUBLE_EQ(TempConversion::convertCtoK(celsius[o]), d.getRefTemperatureK());
    // 1e10 is the stored rate of the curve labelled with an unknown strain rate; the other two
    // carry a real one.
    EXPECT_EQ(o == 0 ? 1e10 : 5.85e-4, d.getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
    EXPECT_EQ(o == 0 ? "" : LOT_R5, str(d.getComposition()));
  }
  EXPECT_EQ("tested at $$20C$$, unknown strain rate", a.orientationLabel(I617, 4, 0, 0));
  // The curves start at a finite stress at zero strain, and that stress drops as the test
  // temperature rises.
  EXPECT_NEAR(360.5585, valueAt(a.at(I617, 4, 0, 0), 4, 0), 1e-4);
  EXPECT_NEAR(167.3, valueAt(a.at(I617, 4, 0, 1), 4, 0), 0.01);
  EXPECT_NEAR(131.1, valueAt(a.at(I617, 4, 0, 2), 4, 0), 0.01);
}

TEST(NiAlloysP13, Inconel617RuptureOnItsMasterCurve) {
  const Alloys& a = pair();
  const int fahrenheit[] = {1100, 1200, 1400, 1500, 1600, 1700, 1800, 1900, 2000};
  const double last[] = {1e5, 1e5, 1e5, 1e4, 1e5, 1e4, 1e5, 1e4, 1e4};
  const BlockOfData& master = a.at(I617, 22, 0, 9);
  // The range 18.18 to 31.44 just encloses the test points: 1100F at 100 h gives 866.4833 * 21 /
  // 1000 = 18.20, and 2000F at 10,000 h gives 1366.4833 * 23 / 1000 = 31.43.
  expectMasterCurve(&master, a.orientation(I617, 22, 0, 9), {19, 866, 1367, 99999}, 18.18, 31.44);
  for (int o = 0; o < 9; ++o) {
    const BlockOfData& d = a.at(I617, 22, 0, o);
    SCOPED_TRACE(testing::Message() << fahrenheit[o] << "F");
    EXPECT_EQ(100, d.getTemperature(0));
    EXPECT_EQ(last[o], d.getTemperature(1));
    EXPECT_DOUBLE_EQ(TempConversion::convertFtoK(fahrenheit[o]), d.getRefTemperatureK());
    // the quoted 1100F line parts from the master curve by up to 3 %
    for (double t : {100.0, 1000.0, 10000.0}) {
      // The times stop at 10,000 h because that is the shortest end among the nine curves, so no
      // curve is read beyond its range.
      const double P = d.getRefTemperatureK() * (19 + std::log10(t)) / 1000;
      EXPECT_NEAR(1, valueAt(master, 22, P) / valueAt(d, 22, t), o == 0 ? 0.03 : 1e-6) << t;
    }
  }
  // The loop compares with the converter's own result; these literals pin the first and last
  // temperature to independent numbers, such as (1100 - 32) / 1.8 + 273.15.
  EXPECT_NEAR(866.4833, a.at(I617, 22, 0, 0).getRefTemperatureK(), 1e-4);
  EXPECT_NEAR(1366.4833, a.at(I617, 22, 0, 8).getRefTemperatureK(), 1e-4);
}

TEST(NiAlloysP13, Inconel617FatigueMetadata) {
  const Alloys& a = pair();
  // stress-life: rotating beam at R = -1, axial at R = 0.1, the notched ones with Kt = 3
  for (int q = 0; q < 3; ++q)
    for (int o = 0; o < (q == 0 ? 2 : 3); ++o) {
      const BlockOfData& d = a.at(I617, 6, q, o);
      SCOPED_TRACE(testing::Message() << "phase " << q << ", orientation " << o);
      expectExtras(d, q == 0 ? -1 : 0.1, 1e10, q == 2 ? 3 : 1);
      const std::string label = a.orientationLabel(I617, 6, q, o);
      // The equality works both ways: phase 2 must name Kt = 3 in its label, and phases 0 and 1
      // must not.
      EXPECT_EQ(q == 2, label.find("Kt = 3, ") != std::string::npos);
      EXPECT_EQ("maximum stress", endOf(label, 14));
      EXPECT_EQ("maximum stress", endOf(str(d.note), 14));
    }
  // strain-life: 3, 3, 6 and 6 orientations; lots and rates of two sources; version codes
  const int orientations[] = {3, 3, 6, 6};
  const char* const lots[] = {"", LOT_R8, "", LOT_R5};
  // Rows 0 and 1 fill only three of six entries; the rest are empty strings, which the loop never
  // reads because it stops at orientations[q].
  const std::string types[4][6] = {
      {"total strain range", "total strain range", "total strain range"},
      {"total strain range", "elastic strain range", "plastic strain range"},
      {"total strain amplitude", "elastic strain amplitude", "plastic strain amplitude", "total strain amplitude",
       "elastic strain amplitude", "plastic strain amplitude"},
      {"total strain amplitude", "elastic strain amplitude", "plastic strain amplitude", "total strain amplitude",
       "elastic strain amplitude", "plastic strain amplitude"}};
  for (int q = 0; q < 4; ++q) {
    // The first index past the expected count must be empty, so an extra set at that index fails
    // here.
    EXPECT_EQ(nullptr, a.find(I617, 14, q, orientations[q])) << q;
    for (int o = 0; o < orientations[q]; ++o) {
      const BlockOfData& d = a.at(I617, 14, q, o);
      SCOPED_TRACE(testing::Message() << "phase " << q << ", orientation " << o);
      // Phases 1 and 3, the ones with a lot composition, have the stored rate 0.001; the other two
      // have 1e10.
      expectExtras(d, -1, q == 1 || q == 3 ? 0.001 : 1e10, 1);
      EXPECT_EQ(lots[q], str(d.getComposition()));
      EXPECT_EQ(3, (int)d.getEquationType());
      EXPECT_EQ(types[q][o], endOf(a.orientationLabel(I617, 14, q, o), types[q][o].size()));
      // rfind with position 0 can match only at the start of the text, so this is a prefix test.
      const bool elastic = types[q][o].rfind("elastic", 0) == 0;
      // Elastic curves of phases 1 and 2 have version 958 and the other curves of phase 2 have
      // 868. Everything else has 948, including the elastic curves of phase 3.
      const char* version = q == 2 ? (elastic ? "958" : "868") : (q == 1 && elastic ? "958" : "948");
      EXPECT_EQ(version, str(d.getAddEditHistoryVersionStr()));
    }
  }
  EXPECT_NE(std::string::npos, str(a.at(I617, 14, 2, 3).note).find(", at $$800C$$ at $$800C$$: "));
  EXPECT_NE(std::string::npos, str(a.at(I617, 14, 2, 1).note).find("calculated from the total and plastic strains"));
  // where both parts are given, elastic and plastic strain add up to the total
  struct Trio {
    // The field total is the orientation of the total strain curve; the elastic and plastic ones
    // must follow it directly, at total + 1 and total + 2.
    int phase, total;
    double lo, hi, tolerance;
  };
  // Phases 2 and 3 hold two trios each, starting at orientations 0 and 3. Phase 0 has none, since
  // its three curves are all total strain.
  const Trio trios[] = {{1, 0, 900, 10000, 0.01}, {2, 0, 265, 50000, 0.05}, {2, 3, 125, 5000, 0.01},
                        {3, 0, 350, 1500, 0.01},  {3, 3, 350, 1000, 0.01}};
  for (const Trio& t : trios)
    for (double n = t.lo; n <= t.hi; n *= 1.5) {
      // The cycles grow by a factor of 1.5, which spaces the samples evenly on a log scale. From
      // 350 to 1500 they are 350, 525, 787.5 and 1181.25, so the upper bound itself need not be
      // sampled.
      const double total = valueAt(a.at(I617, 14, t.phase, t.total), 14, n);
      const double parts = valueAt(a.at(I617, 14, t.phase, t.total + 1), 14, n) +
                           valueAt(a.at(I617, 14, t.phase, t.total + 2), 14, n);
      // Comparing the ratio with 1 makes the tolerance relative, so it means the same at large and
      // small strains.
      EXPECT_NEAR(1, parts / total, t.tolerance) << t.phase << " " << t.total << " at " << n;
    }
  // creep strength: the 0.2 % plastic strain is the extra value of both curves
  for (int o = 0; o < 2; ++o)
    EXPECT_EQ(0.2, a.at(I617, 30, 0, o).getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
  EXPECT_NEAR(TempConversion::convertFtoK(1200), a.at(I617, 30, 0, 0).getRefTemperatureK(), 1e-9);
}
