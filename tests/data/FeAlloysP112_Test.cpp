// zDefineFeAlloysP112: the separator, Gall-tough, Gall-tough Plus, ATI S240
// alloy, EOS StainlessSteel CX and THERMAK 17.  The records and their sets,
// the identifiers, the single values written before the curves, the
// resistivity loop, the specific heat converted from joules at load, the
// test temperatures, strain rates and fatigue metadata, and the shared texts
// of the powder-bed-fused steel.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <set>
#include <string>

#include "data/FeAlloysP110_Support.h"

using namespace FeAlloysP110Test;

namespace {

// Checks the six records loaded together here, a separator followed by five steels, so most
// lookups also name the steel by its unique ID. The tests first settle the records, counts and
// identifiers, then the converted values and metadata, the texts shared between sets, and finally
// the agreement of the expansion, its coefficients and the density. They share one constant
// object, loaded on first use, and so can run singly or in any order.
const Steels& s() { return gallToughToThermak(); }

}  // namespace

// The two counts of each row, curves and single values, add up to 8, 11, 16, 25 and 10 sets for
// the five steels, 70 in all. The separator contributes none.
TEST(FeAlloysP112, AppendsItsRecords) {
  expectRows(
      s(), 112,
      {SEPARATOR,
       {GALL_TOUGH, "Gall-tough", {{0, "S20161"}}, "",
        "bal. Fe, (15-18) Cr, (4-6) Ni, (3-4) Si, (4-6) Mn, (0.08-0.2) N, 0.15 C max, 0.04 P max, 0.04 S max (wt %)", 8, 0,
        0, 0},
       {GALL_TOUGH_PLUS, "Gall-tough Plus", {{0, "S21800 / S20162"}}, "",
        "bal. Fe, (16.5-21) Cr, (6-10) Ni, (2.5-4.5) Si, (4-8) Mn, (0.05-0.25) N, 0.15 C max, 0.04 P max, 0.04 S max (wt "
        "%)",
        8, 3, 0, 0},
       {S240, "ATI S240 alloy", {{0, "S11900"}, {7, "5929"}}, "martensitic precipitation hardening",
        "bal. Fe, (11-12.5) Cr, (9.25-10.75) Ni, (0.75-1.75) Mo, (0.7-1.5) Al, (0.2-0.7) Ti, (0.5-1.5) Cu, (0.5-1.5) W, "
        "0.01 N max, 0.03 C max, 0.025 Mn max, 0.025 Si max, P 0.01 max, 0.01 S max (wt %)",
        15, 1, 0, 0},
       {CX, "EOS StainlessSteel CX", {}, "laser powder bed fusion",
        "bal. Fe, (11-13) Cr, (8.4-10) Ni, (1.1-1.7) Mo, (1.2-2) Al, 0.4 Mn max, 0.4 Si max, 0.05 C max (wt %)", 19, 6, 0,
        0},
       {THERMAK17, "THERMAK 17", {}, "ferritic",
        "bal. Fe, (16-18) Cr, (1-1.5) Cu, (1-1.5) Si, 1.2 Mn max, 0.5 Ni max, 0.5 Ti max, 0.5 Nb max, 0.02 N max, 0.02 C "
        "max, 0.05 P max, 0.01 S max (wt %)",
        6, 4, 0, 0}});
  // The separator comes first, which puts the steels at records 1 to 5. It carries only the family
  // heading, with -1 in place of a unique ID, and must hold no data sets.
  const Material& sep = s().record(0);
  EXPECT_EQ("Fe", str(sep.getElementFamily()));
  EXPECT_EQ(-1, sep.getUniqueID());
  EXPECT_EQ(0, countSets(sep).curves + countSets(sep).singles);
  // Counts by steel and then by property. The separator has no sets to visit, so it leaves no
  // entry, and the comparison would fail if it gained one.
  std::map<long, std::map<int, int>> perProperty;
  s().forEachSet([&](const Material& m, int p, int, int, const BlockOfData&) { ++perProperty[m.getUniqueID()][p]; });
  const std::map<long, std::map<int, int>> expected = {
      {GALL_TOUGH, {{0, 1}, {1, 1}, {5, 1}, {8, 1}, {13, 1}, {16, 1}, {24, 1}, {29, 1}}},
      {GALL_TOUGH_PLUS, {{0, 1}, {1, 1}, {2, 1}, {3, 1}, {5, 1}, {8, 1}, {10, 1}, {13, 1}, {16, 1}, {24, 1}, {29, 1}}},
      {S240,
       {{0, 1}, {1, 1}, {3, 1}, {5, 2}, {6, 2}, {8, 1}, {9, 1}, {13, 2}, {16, 1}, {24, 1}, {25, 1}, {29, 2}}},
      {CX, {{0, 1}, {5, 2}, {6, 5}, {8, 1}, {12, 10}, {13, 2}, {16, 1}, {24, 1}, {29, 2}}},
      {THERMAK17, {{0, 1}, {5, 2}, {8, 1}, {9, 1}, {13, 2}, {16, 1}, {24, 1}, {29, 1}}}};
  EXPECT_EQ(expected, perProperty);
  // only the powder-bed-fused steel carries other histories
  s().expectVersionCounts(70, {{"956", 6 + 4 + 5}, {"994", 10}});
}

TEST(FeAlloysP112, Identifiers) {
  const std::set<std::string> ids = identifiers(s());
  EXPECT_EQ(70u, ids.size());
  for (const char* id : {"1029|0|0|-1", "1030|10|0|-1", "8972|5|0|1", "8972|6|1|0", "15094|12|1|4", "15094|6|0|4",
                         "15094|29|0|1", "10319|9|0|-1"})
    EXPECT_EQ(1u, ids.count(id)) << id;
  EXPECT_EQ("heat treated state", s().phaseLabel(CX, 5, 0));
  EXPECT_EQ("annealed, at T > $$600C$$", s().phaseLabel(THERMAK17, 5, 1));
  // The same property of one steel mixes both kinds of set: phase 0 is a single value and phase 1
  // a curve.
  EXPECT_TRUE(s().at(THERMAK17, 5, 0, -1).isSinglePointData());
  EXPECT_FALSE(s().at(THERMAK17, 5, 1, -1).isSinglePointData());
}

TEST(FeAlloysP112, ResistivityLoopAndConvertedValues) {
  const BlockOfData& rho = s().at(GALL_TOUGH_PLUS, 2, 0, -1);
  const BlockOfData& sigma = s().at(GALL_TOUGH_PLUS, 10, 0, -1);
  EXPECT_TRUE(rho.isSinglePointData());
  expectTwin(rho, sigma, str(rho.note));
  EXPECT_EQ(9.5e-7, valueAt(sigma, 2, 293.15));
  // 0.454 J/(g-K), converted to the storage unit at load
  EXPECT_NEAR(0.10850860420650095, valueAt(s().at(THERMAK17, 9, 0, -1), 9, 293.15), 1e-9);
  EXPECT_EQ(179.3, valueAt(s().at(S240, 3, 0, -1), 3, 293.15));
}

TEST(FeAlloysP112, TestTemperaturesRatesAndFatigue) {
  const double unknown = 1e10;
  // This local array hides the helper function of the same name, which is why 273.15 is added by
  // hand in the loop: orientation 0 is 300 + 273.15 = 573.15 K.
  const int celsius[] = {300, 450, 550, 600, 650};
  // Two phases of five temperatures cover all ten stress-strain sets of this steel. The order of
  // temperatures is the order of orientations, and each set has a strain rate of 1.
  for (int q = 0; q < 2; ++q)
    for (int o = 0; o < 5; ++o) {
      SCOPED_TRACE(testing::Message() << q << " " << o);
      s().expectReferenceTemperature({CX, 12, q, o, celsius[o] + 273.15});
      s().expectExtras({CX, 12, q, o, 1, unknown, 1});
    }
  for (int o = 0; o < 5; ++o) {
    s().expectReferenceTemperature({CX, 6, 0, o, 293.15});
    // The 0.1 is the stress ratio; the rotating-beam sets in the next loop have -1, which is fully
    // reversed loading.
    s().expectExtras({CX, 6, 0, o, 0.1, unknown, 1});
  }
  for (int q = 0; q < 2; ++q) {
    s().expectReferenceTemperature({S240, 6, q, 0, 293.15});
    s().expectExtras({S240, 6, q, 0, -1, unknown, 1});
    // the rotating-beam curves end flat from 1e7 to 1e8 cycles
    const BlockOfData& sn = s().at(S240, 6, q, 0);
    EXPECT_EQ(1e7, sn.getTemperature(1));
    // Both points lie strictly between the break point at 1e7 and the end at 1e8 cycles, so exact
    // equality holds only if that segment is constant.
    EXPECT_EQ(valueAt(sn, 6, 2e7), valueAt(sn, 6, 9e7));
  }
  for (long uid : {GALL_TOUGH, GALL_TOUGH_PLUS, S240, CX, THERMAK17}) {
    s().expectReferenceTemperature({uid, 0, 0, -1, 293});
    // The density carries 0, meaning no reference temperature, while the expansion is measured
    // from 293 K. The same pair is expected of all five steels.
    s().expectReferenceTemperature({uid, 24, 0, -1, 0});
  }
  // C16 and C17 of the powder-bed-fused steel: one text over two ranges
  EXPECT_EQ(str(s().at(CX, 6, 0, 1).getEquation(0)), str(s().at(CX, 6, 0, 2).getEquation(0)));
  // With identical equation text, only the range tells the two curves apart: one starts at 30,000
  // cycles, the other at 17,000. Changing the equation of one alone breaks the check above.
  EXPECT_EQ(30000, s().at(CX, 6, 0, 1).getTemperature(0));
  EXPECT_EQ(17000, s().at(CX, 6, 0, 2).getTemperature(0));
}

TEST(FeAlloysP112, SharedTexts) {
  // the build parameters of the compression samples
  const std::string asBuilt = str(s().at(CX, 12, 0, 0).note);
  const std::string h986 = str(s().at(CX, 12, 1, 0).note);
  EXPECT_NE(std::string::npos, asBuilt.find("laser power = 259 W, scan speed = 1067 mm/s, layer thickness = 30 microns, "
                                            "hatch spacing = 100 microns, 67 degree rotation between layers, powder"));
  // Keeps the part of the note before the as-built remark, that is the sample and its build
  // parameters. The note of the other phase must open with exactly this text and may differ only
  // after it.
  const std::string sample = asBuilt.substr(0, asBuilt.find(", as-built, "));
  EXPECT_EQ(0u, h986.find(sample));
  int compression = 0, datasheet = 0;
  const std::string sheet = str(s().at(CX, 5, 0, 0).reference);
  // Sets of the other steels are passed over. Of this steel's 25 sets, ten are compression curves
  // with a common reference, and ten carry the reference of its property 5 values.
  s().forEachSet([&](const Material& m, int p, int, int, const BlockOfData& d) {
    if (m.getUniqueID() != CX) return;
    if (p == 12) {
      ++compression;
      EXPECT_EQ(str(s().at(CX, 12, 0, 0).reference), str(d.reference));
    }
    if (str(d.reference) == sheet) ++datasheet;
  });
  EXPECT_EQ(10, compression);
  EXPECT_EQ(10, datasheet);
  // the three notes of each Gall-tough grade, and the same three for both
  for (int p : {5, 13, 29})
    EXPECT_EQ(str(s().at(GALL_TOUGH, p, 0, -1).note), str(s().at(GALL_TOUGH_PLUS, p, 0, -1).note)) << p;
  // The lengths 8 and 10 are those of the two words, so only the opening of each note is compared:
  // orientation 0 is the vertical build direction and orientation 1 the horizontal one.
  EXPECT_EQ("vertical", str(s().at(CX, 13, 0, 0).note).substr(0, 8));
  EXPECT_EQ("horizontal", str(s().at(CX, 29, 0, 1).note).substr(0, 10));
}

// The supplied expansions: zero at 293 K, the mean coefficient and the
// slope follow from them, the densities from their cube.
TEST(FeAlloysP112, SuppliedExpansion) {
  // Each entry gives the density at 293 K and the upper temperature used to place the last check
  // point.
  const struct {
    long uid;
    double rho293, hi;
  } grades[] = {{GALL_TOUGH_PLUS, 7.67, 923.16}, {S240, 7.83, 703.16}, {CX, 7.70, 673.16}, {THERMAK17, 7.70, 1167}};
  for (const auto& g : grades) {
    SCOPED_TRACE(g.uid);
    const BlockOfData& dl = s().at(g.uid, 0, 0, -1);
    // The curves pass within 2e-7 of zero at 293 K, not exactly through it. The density check
    // below therefore subtracts the value at 293 K, so that the ratio there is exactly 1.
    EXPECT_NEAR(0, valueAt(dl, 0, 293), 2e-7);
    // The last point stays 10 K under the upper limit, 693.16 K for S240, so that the step of 0.5
    // K to either side for the slope does not cross it.
    for (double t : {350.0, 500.0, g.hi - 10}) {
      EXPECT_NEAR(valueAt(dl, 0, t) / (t - 293), valueAt(s().at(g.uid, 8, 0, -1), 8, t), 2e-9) << t;
      EXPECT_NEAR(valueAt(dl, 0, t + 0.5) - valueAt(dl, 0, t - 0.5), valueAt(s().at(g.uid, 16, 0, -1), 16, t), 1e-10)
          << t;
      EXPECT_NEAR(g.rho293 / std::pow(1 + valueAt(dl, 0, t) - valueAt(dl, 0, 293), 3),
                  valueAt(s().at(g.uid, 24, 0, -1), 24, t), 3e-4)
          << t;
    }
  }
}
