// IN-939, TMS-26, TMS-138A, TMW-4M3 and Udimet 400 (zDefineNiAlloysP70):
// the records and separators with their set counts, IN-939's expansion and
// density, powder-bed parts, cast tensile data, hot compression grid, rupture
// and fatigue, the single-crystal and disk alloys' data, and Udimet 400.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "catalog/TempConversion.h"
#include "data/NiAlloysTestSupport.h"

using namespace NiAlloysTest;

namespace {

// The uids by which byId and at pick a record. They do not ascend in record order, so a record's
// place in the table cannot be told from its uid.
constexpr long IN939 = 1954, TMS26 = 1886, TMS138A = 15067, TMW4M3 = 14929, U400 = 1940;
// Property indices. valueAt takes the same index as the at call that fetched the curve, so the two
// must be changed together.
constexpr int DLL = 0, E = 3, TRUE_SS = 4, UTS = 5, MTE = 8, HOT = 12, YS = 13, EN = 14, RUPTURE = 22, RHO = 24,
              VISCOSITY = 26, EL = 29;

// Built on the first call and then shared by the tests below, which read it through a const
// reference and so cannot disturb one another.
const Alloys& alloys() {
  static const Alloys a(70, 70);
  return a;
}

}  // namespace

// The rows are compared in table order, so the two separators hold their places: one after IN-939,
// one before Udimet 400.
TEST(NiAlloysP70, AppendsFiveAlloysAndTwoSeparators) {
  expectRows(
      alloys(), 70,
      {{IN939,
        "IN-939",
        {},
        "",
        "Ni",
        "bal. Ni, 22.5 Cr, 19 Co, 2 W, 1 Nb, 1.4 Ta, 3.7 Ti, 1.9 Al, 0.15 C, 0.1 Zr, 0.01 B, 0.002 P, 0.001 S (wt %)",
        47,
        21},
       separator("Ni"),
       {TMS26, "TMS-26", {}, "", "Ni", "bal. Ni, 8.82 Co, 6.34 Cr, 1.26 Mo, 3.97 W, 11.98 Al, 2.84 Ta (wt %)", 2, 1},
       {TMS138A,
        "TMS-138A",
        {},
        "",
        "Ni",
        "bal. Ni, 5.8 Co, 3.2 Cr, 2.8 Mo, 5.6 W, 5.7 Al, 5.6 Ta, 5.8 Re, 2.8 Ru (wt %)",
        2,
        1},
       {TMW4M3,
        "TMW-4M3",
        {},
        "",
        "Ni",
        "bal. Ni, 25 Co, 13.5 Cr, 6.2 Ti, 2.8 Mo, 2.3 Al, 1.2 W, 0.03 Zr, 0.03 C, 0.03 B (wt %)",
        13,
        0},
       separator("Ni"),
       {U400,
        "Udimet 400",
        {},
        "",
        "Ni",
        "60 Ni, 17.5 Cr, 14 Co, 4 Mo, 1.5 Al, 2.5 Ti, 0.06 C, 0.008 B, 0.06 Zr (wt %)",
        9,
        1}});
  const Alloys& a = alloys();
  // The total of 68 is the sum of the counts listed here and also of the two numbers that close
  // IN-939's row above, 47 + 21. A set added to the record changes all three places.
  expectSetsPerProperty(a.byId(IN939),
                        {{DLL, 2},
                         {MTE, 2},
                         {RHO, 2},
                         {VISCOSITY, 1},
                         {UTS, 8},
                         {YS, 8},
                         {EL, 8},
                         {TRUE_SS, 7},
                         {HOT, 16},
                         {RUPTURE, 6},
                         {EN, 8}},
                        68);
  for (long uid : {IN939, TMS26, TMS138A, TMW4M3, U400}) {
    const Material& m = a.byId(uid);
    expectOwnIdentifiers(m);
    DataTest::forEachDataSet(m, [&](int p, int, int, const BlockOfData& d) {
      // Where a curve is pieced together from several equations, neighbouring pieces have to agree
      // at their common border, or a value read there would jump.
      if (d.getNumOfEqu() > 1) expectZonesMeet(d, p, 2e-5);
      // A density given as one point must carry neither note nor reference; single points of other
      // properties are not held to this.
      if (d.isSinglePointData() && p == RHO) {
        EXPECT_EQ("", str(d.note)) << uid;
        EXPECT_EQ("", str(d.getReference())) << uid;
      }
    });
  }
  EXPECT_NEAR(9.035, valueAt(a.at(TMS26, RHO, 0), RHO, 293.15), 1e-9);
  EXPECT_NEAR(9.02, valueAt(a.at(TMS138A, RHO, 0), RHO, 293.15), 1e-9);
  EXPECT_NEAR(8.19, valueAt(a.at(U400, RHO, 0), RHO, 293.15), 1e-9);
  EXPECT_EQ("952", str(a.at(TMS138A, RHO, 0).getAddEditHistoryVersionStr()));
}

// Expansion and density of both conditions: dL/L zero at 293 K, the mean
// coefficient and density following from it; the melt viscosity.
TEST(NiAlloysP70, IN939ExpansionAndDensity) {
  const Alloys& a = alloys();
  // Density at 293 K by orientation, the starting value for the thermal expansion check below.
  const double rho293[] = {8.2, 8.16};
  for (int o = 0; o < 2; ++o) {
    SCOPED_TRACE(o);
    const BlockOfData &dll = a.at(IN939, DLL, 0, o), &mte = a.at(IN939, MTE, 0, o), &rho = a.at(IN939, RHO, 0, o);
    EXPECT_NEAR(0, valueAt(dll, DLL, 293), 1e-8);
    EXPECT_NEAR(rho293[o], valueAt(rho, RHO, 293), 5e-5);
    // Starts 50 K above the 293 K reference, because at 293 K the ratio below would divide zero by
    // zero.
    for (double T = 343; T <= 1173; T += 50) {
      const double e = valueAt(dll, DLL, T);
      // The mean coefficient times the temperature rise must give back dL/L. At 673 K, 0.00522492
      // over 380 K is 1.375e-5 per K.
      EXPECT_NEAR(1, valueAt(mte, MTE, T) * (T - 293) / e, 0.003) << T;
      // Mass is constant while each edge grows by 1 + e, so density falls with the cube. At 673 K,
      // 8.2 / 1.00522492^3 = 8.0728, the value pinned below for orientation 0.
      EXPECT_NEAR(1, valueAt(rho, RHO, T) * std::pow(1 + e, 3) / rho293[o], 2e-4) << T;
    }
  }
  EXPECT_NEAR(0.00522492, valueAt(a.at(IN939, DLL, 0, 0), DLL, 673), 1e-8);
  EXPECT_NEAR(0.0132394, valueAt(a.at(IN939, DLL, 0, 0), DLL, 1173.16), 1e-7);
  EXPECT_NEAR(8.07280, valueAt(a.at(IN939, RHO, 0, 0), RHO, 673), 5e-5);
  const BlockOfData& melt = a.at(IN939, VISCOSITY, 1);
  EXPECT_NEAR(0.0074532, valueAt(melt, VISCOSITY, 1648), 1e-7);
  EXPECT_NEAR(0.0054635, valueAt(melt, VISCOSITY, 1773.16), 1e-7);
  // The melt was measured on its own composition, 22.2 Cr against 22.5 in the record's row; a find
  // result of 0 means the text begins with it.
  EXPECT_EQ(0u, str(melt.getComposition()).find("bal. Ni, 22.2 Cr"));
}

// Powder-bed parts: tensile values by geometry, and true stress-strain
// curves from the part's yield strength to its tensile strength times
// exp(strain), the geometries in another order.
TEST(NiAlloysP70, IN939PowderBedParts) {
  const Alloys& a = alloys();
  // Phase 1 holds the seven powder-bed geometries and phase 0 the cast curve, which together make
  // the eight sets counted for UTS.
  EXPECT_NEAR(932, valueAt(a.at(IN939, UTS, 1, 0), UTS, 293.15), 1e-4);
  EXPECT_NEAR(13.7, valueAt(a.at(IN939, EL, 1, 6), EL, 293.15), 1e-5);
  // Curve 3 belongs to tensile orientation 6, and curves 4 to 6 to orientations 3 to 5. The label
  // and note comparisons below fail if this mapping slips.
  const int single[] = {0, 1, 2, 6, 3, 4, 5};  // the tensile orientation of each curve
  for (int o = 0; o < 7; ++o) {
    SCOPED_TRACE(o);
    const BlockOfData& d = a.at(IN939, TRUE_SS, 0, o);
    expectExtras(d, 0.00028, 1e10, 1);
    const std::string geometry = a.orientationLabel(IN939, UTS, 1, single[o]);
    EXPECT_EQ("tested at $$20C$$, " + geometry, a.orientationLabel(IN939, TRUE_SS, 0, o));
    EXPECT_EQ(str(a.at(IN939, UTS, 1, single[o]).note), str(d.note));
    // For this property the curve's argument is strain, so getTemperature returns a strain here,
    // used as the end of the curve.
    const double end = d.getTemperature(1);
    EXPECT_NEAR(valueAt(a.at(IN939, YS, 1, single[o]), YS, 293.15), valueAt(d, TRUE_SS, 0), 1.5);
    // True stress at maximum load is the tensile strength times exp(true strain). For 932 MPa and
    // a strain of 0.08 that would be 932 * 1.0833 = 1009.6 MPa.
    EXPECT_NEAR(1, valueAt(d, TRUE_SS, end) / (valueAt(a.at(IN939, UTS, 1, single[o]), UTS, 293.15) * std::exp(end)),
                0.002);
    for (int k = 1; k <= 20; ++k) EXPECT_GT(valueAt(d, TRUE_SS, end * k / 20), valueAt(d, TRUE_SS, end * (k - 1) / 20));
  }
  EXPECT_NEAR(1008.64, valueAt(a.at(IN939, TRUE_SS, 0, 0), TRUE_SS, 0.08), 0.005);
}

// Cast tensile data, hot compression of one lot, rupture on its master curve
// and fatigue of both build directions at four temperatures.
TEST(NiAlloysP70, IN939CastHotAndTimeData) {
  const Alloys& a = alloys();
  EXPECT_NEAR(936.86, valueAt(a.at(IN939, UTS, 0), UTS, 293), 0.005);
  EXPECT_NEAR(790.19, valueAt(a.at(IN939, UTS, 0), UTS, 824), 0.005);
  for (double T = 293; T <= 1200; T += 7)
    EXPECT_LT(valueAt(a.at(IN939, YS, 0), YS, T), valueAt(a.at(IN939, UTS, 0), UTS, T)) << T;
  // hot compression: phase by rate, orientation by temperature, one lot, the
  // flow stress rising with the rate and falling with the temperature
  const double rates[] = {0.001, 0.01, 0.1, 1.0}, hot[] = {1000, 1050, 1100, 1150};
  // Four rates by four temperatures give the 16 sets counted for HOT. Each curve is compared with
  // its slower and its cooler neighbour, so the first row and column skip the comparison they have
  // no partner for.
  for (int p = 0; p < 4; ++p)
    for (int o = 0; o < 4; ++o) {
      SCOPED_TRACE(testing::Message() << "phase " << p << ", orientation " << o);
      const BlockOfData& d = a.at(IN939, HOT, p, o);
      expectExtras(d, rates[p], 1e10, 1);
      EXPECT_DOUBLE_EQ(TempConversion::convertCtoK(hot[o]), d.getRefTemperatureK());
      // The curve at rate 0.1 and 1000 C is the one made of two equations.
      EXPECT_EQ(p == 2 && o == 0 ? 2 : 1, d.getNumOfEqu());
      EXPECT_EQ(str(a.at(IN939, HOT, 0, 0).getComposition()), str(d.getComposition()));
      if (p > 0) {
        EXPECT_GT(valueAt(d, HOT, 0.3), valueAt(a.at(IN939, HOT, p - 1, o), HOT, 0.3));
      }
      if (o > 0) {
        EXPECT_LT(valueAt(d, HOT, 0.3), valueAt(a.at(IN939, HOT, p, o - 1), HOT, 0.3));
      }
    }
  EXPECT_NEAR(476.51, valueAt(a.at(IN939, HOT, 2, 0), HOT, 0.118), 0.005);
  // The smoothing remark belongs to the fastest rate at 1100 and 1150 C; the slower curves at 1150
  // C must not have picked it up.
  for (int p : {0, 1, 2}) EXPECT_EQ(std::string::npos, str(a.at(IN939, HOT, p, 3).note).find("upper yield"));
  for (int o : {2, 3})
    EXPECT_NE(std::string::npos, str(a.at(IN939, HOT, 3, o).note).find(", upper yield point was smoothed over"));
  // The master curve sits after the five isotherms, at orientation 5. Its argument is T(20 + log10
  // t)/1000: 700 C and a time of 80 give 973.15 * 21.903 / 1000 = 21.315, close to its lower end.
  const BlockOfData& m = a.at(IN939, RUPTURE, 0, 5);
  expectMasterCurve(&m, a.orientation(IN939, RUPTURE, 0, 5), {20, 973, 1200, 4}, 21.31, 28.79);
  EXPECT_NEAR(647.03, valueAt(m, RUPTURE, 21.31), 0.005);
  // The first test temperature is given in Celsius and the others in Fahrenheit, so each is
  // converted from its own unit.
  const double rupture[] = {TempConversion::convertCtoK(700), TempConversion::convertFtoK(1400),
                            TempConversion::convertFtoK(1500), TempConversion::convertFtoK(1600),
                            TempConversion::convertFtoK(1700)};
  for (int o = 0; o < 5; ++o) {
    EXPECT_DOUBLE_EQ(rupture[o], a.at(IN939, RUPTURE, 0, o).getRefTemperatureK());
    EXPECT_LE(3, expectOnMasterCurve(a, IN939, RUPTURE, 0, o, 5, 0.04)) << o;
  }
  EXPECT_NEAR(658.70, valueAt(a.at(IN939, RUPTURE, 0, 0), RUPTURE, 80), 0.005);
  const double celsius[] = {25, 650, 750, 850};
  // q is the build direction and o the test temperature, eight sets in all.
  for (int q = 0; q < 2; ++q)
    for (int o = 0; o < 4; ++o) {
      const BlockOfData& d = a.at(IN939, EN, q, o);
      expectExtras(d, -1, 1e10, 1);
      EXPECT_DOUBLE_EQ(TempConversion::convertCtoK(celsius[o]), d.getRefTemperatureK());
      expectNoteEndsWithLabelKind(a.orientationLabel(IN939, EN, q, o), str(d.note));
      // the horizontal build and the hotter tests last fewer cycles at a strain
      const double N = d.getTemperature(0);
      // N is a number of cycles, the start of this curve. Since strain falls with cycles, a lower
      // strain at the same N means a shorter life at the same strain.
      if (q == 1) {
        EXPECT_LT(valueAt(d, EN, N), valueAt(a.at(IN939, EN, 0, o), EN, N)) << o;
      }
      if (o > 0) {
        EXPECT_LT(valueAt(d, EN, N), valueAt(a.at(IN939, EN, q, o - 1), EN, N)) << q << " " << o;
      }
    }
  EXPECT_NEAR(0.0120366, valueAt(a.at(IN939, EN, 0, 0), EN, 8500), 1e-7);
}

// The single-crystal moduli, TMS-138A at two strain rates, TMW-4M3 tensile,
// compression, fatigue and rupture, and Udimet 400 tensile and rupture.
TEST(NiAlloysP70, SingleCrystalDiskAndWroughtAlloys) {
  const Alloys& a = alloys();
  EXPECT_NEAR(131.79, valueAt(a.at(TMS26, E, 0, 0), E, 293), 0.005);
  EXPECT_NEAR(132.51, valueAt(a.at(TMS26, E, 0, 1), E, 293), 0.005);
  const BlockOfData &slow = a.at(TMS138A, TRUE_SS, 0, 0), &fast = a.at(TMS138A, TRUE_SS, 0, 1);
  EXPECT_NEAR(871.55, valueAt(slow, TRUE_SS, 0), 0.005);
  EXPECT_NEAR(899.42, valueAt(slow, TRUE_SS, 0.019), 0.005);
  expectExtras(slow, 1e-6, 1e10, 1);
  expectExtras(fast, 1e-4, 1e10, 1);
  // The limit lies half a step beyond 0.075, so rounding in the repeated addition cannot drop the
  // last point.
  for (double e = 0; e <= 0.0775; e += 0.005) EXPECT_GT(valueAt(fast, TRUE_SS, e), valueAt(slow, TRUE_SS, e)) << e;
  for (double T = 293; T <= 1023; T += 10)
    EXPECT_LT(valueAt(a.at(TMW4M3, YS, 0), YS, T), valueAt(a.at(TMW4M3, UTS, 0), UTS, T)) << T;
  // Flow stress must rise from each phase to the next at a small, a middle and a large strain.
  for (int q = 1; q < 3; ++q)
    for (double e : {0.02, 0.3, 0.8})
      EXPECT_GT(valueAt(a.at(TMW4M3, HOT, q, 0), HOT, e), valueAt(a.at(TMW4M3, HOT, q - 1, 0), HOT, e)) << q;
  for (int o = 0; o < 6; ++o) {
    const BlockOfData& d = a.at(TMW4M3, EN, 0, o);
    expectExtras(d, 0, 1e10, 1);
    expectNoteEndsWithLabelKind(a.orientationLabel(TMW4M3, EN, 0, o), str(d.note));
    // the total strain range above the plastic one at the same temperature
    if (o < 3) {
      // Orientations 0 to 2 are total strain and 3 to 5 plastic strain at the same temperatures.
      // Total strain includes the elastic part, so it must be larger at the plastic curve's first
      // cycle count.
      const double N = a.at(TMW4M3, EN, 0, o + 3).getTemperature(0);
      EXPECT_GT(valueAt(d, EN, N), valueAt(a.at(TMW4M3, EN, 0, o + 3), EN, N)) << o;
    }
  }
  EXPECT_NEAR(0.000847804, valueAt(a.at(TMW4M3, EN, 0, 3), EN, 5600), 1e-9);
  EXPECT_NEAR(840.00, valueAt(a.at(TMW4M3, RUPTURE, 0, 0), RUPTURE, 10), 0.005);
  EXPECT_NEAR(1310.24, valueAt(a.at(U400, UTS, 0), UTS, 293), 0.005);
  EXPECT_NEAR(1185.00, valueAt(a.at(U400, UTS, 0), UTS, 811), 0.005);
  const BlockOfData& m = a.at(U400, RUPTURE, 0, 5);
  // Here the constant is 19: 1200 F is 922.04 K, and a time of 100 gives 922.04 * 21 / 1000 =
  // 19.363, next to the curve's lower end of 19.36.
  expectMasterCurve(&m, a.orientation(U400, RUPTURE, 0, 5), {19, 922, 1145, 5}, 19.36, 25.17);
  for (int o = 0; o < 5; ++o) {
    // The isotherms step by 100 F from 1200 to 1600 F, which is 922 to 1144 K, the range given to
    // the master curve.
    EXPECT_DOUBLE_EQ(TempConversion::convertFtoK(1200 + 100 * o), a.at(U400, RUPTURE, 0, o).getRefTemperatureK());
    EXPECT_LE(3, expectOnMasterCurve(a, U400, RUPTURE, 0, o, 5, 0.05)) << o;
  }
  EXPECT_NEAR(760.00, valueAt(a.at(U400, RUPTURE, 0, 0), RUPTURE, 100), 0.005);
}
