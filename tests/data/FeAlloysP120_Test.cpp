// zDefineFeAlloysP120: Nitronic 60, the separator and SINOXX 3816, 4120,
// 4580, 4747 and 4748.  The records and their sets, the resistivity passes,
// the specific heats converted from joules at load, the rupture test
// temperatures converted from Fahrenheit, one phase index naming other
// conditions under other properties, and the version histories.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>

#include "data/FeAlloysP116_Support.h"

using namespace FeAlloysP116Test;

namespace {

// Checks a run of six steels and the separator record that stands second among them. The tests
// share this read-only accessor and address a set by material, property, phase and orientation, or
// a whole record by its position, which counts the separator. They go from records and version
// histories to values that were converted or stored twice, and then to labels, test temperatures
// and the number of pieces in a curve. Exact comparisons are used for numbers stored as given,
// tolerances for converted ones.
const Steels& s() { return nitronic60AndSinoxx(); }

}  // namespace

// The first two closing numbers of the rows, summed over the six steels, give 44 + 5 + 10 + 19 + 4
// + 11 = 93, the total that the version and identifier checks expect.
TEST(FeAlloysP120, AppendsItsRecords) {
  expectRows(
      s(), 120,
      {{NITRONIC60, "Nitronic 60", {{0, "S21800"}, {4, "A276 / A314 / A580 / A479 / A193 / A351 / A743"}, {7, "5848"}},
        "austenitic",
        "bal. Fe, 0.1 C max, (16-18) Cr, (7-9) Mn, (8-9) Ni, (0.08-0.18) N, (3.5-4.5) Si, 0.06 P max, 0.03 S max (wt %)", 20,
        24, 0, 0},
       SEPARATOR,
       {SINOXX3816, "SINOXX 3816", {{1, "1.3816"}, {2, "X8CrMnN18-18"}}, "Ravne 19MNCR18 austenitic non-magnetic",
        "bal. Fe, 0.08 C, 19 Mn, 18.5 Cr, 0.45 Si (wt %)", 4, 1, 0, 0},
       {SINOXX4120, "SINOXX 4120", {{1, "1.4120"}, {2, "X20CrMo13"}}, "Ravne PK320",
        "bal. Fe, 2.05 C, 11.5 Cr, 0.3 Mn, 0.25 Si (wt %)", 4, 6, 0, 0},
       {SINOXX4580, "SINOXX 4580",
        {{1, "1.4580"},
         {2, "X6CrNiMoNb17-12-2 / X2CrNiMoN17-13-5"},
         {5, "316 / 316 Cb"},
         {8, "Z6CNDNb17-12 / Z6CNDNb19-13"},
         {3, "SUS316"},
         {9, "0Cr17Ni12Mo2"}},
        "SINOXX 4580 Ravne PK12NB 316 Cb",
        "bal. Fe, 0.08 C max, 17.5 Cr, 12 Ni, 2.25 Mo, 2 Mn max, 1 Si max, (10xC to 1) Nb (wt %)", 17, 2, 0, 0},
       {SINOXX4747, "SINOXX 4747", {{1, "1.4747"}, {2, "X80CrNiSi20"}}, "Ravne PK9",
        "bal. Fe, 0.8 C, 20 Cr, 2.25 Si, 1.38 Ni, 1 Mn max (wt %)", 4, 0, 0, 0},
       {SINOXX4748, "SINOXX 4748", {{1, "1.4748"}, {2, "X85CrMoV18-2"}}, "Ravne PK329 martensitic",
        "bal. Fe, 0.85 C, 17.5 Cr, 2.25 Mo, 1.5 Mn max, 1 Si max, 0.45 V (wt %)", 5, 6, 0, 0}});
  // The separator has an element family but no sets, so it shifts the positions of the records
  // after it without adding to the totals.
  const Material& sep = s().record(1);
  EXPECT_EQ("Fe", str(sep.getElementFamily()));
  EXPECT_EQ(0, countSets(sep).all());
  // Three histories are named, covering 3 + 2 + 3 = 8 of the 93 sets. A history is compared as one
  // whole string, so "976 988" is not counted under "976".
  s().expectVersionCounts(93, {{"948 976", 3}, {"976 988", 2}, {"976", 3}});
  EXPECT_EQ("976 988", str(s().at(SINOXX4580, 1, 1, -1).getAddEditHistoryVersionStr()));
  EXPECT_EQ("976", str(s().at(SINOXX4580, 26, 1, -1).getAddEditHistoryVersionStr()));
  EXPECT_EQ(93u, identifiers(s()).size());
}

TEST(FeAlloysP120, ResistivityPassesAndConvertedValues) {
  // Resistivity expected at 293.15 K for the three steels whose stored pair is checked here.
  const std::map<long, double> rho = {{SINOXX4120, 6e-7}, {SINOXX4580, 7.5e-7}, {SINOXX4748, 6.5e-7}};
  for (const auto& r : rho) {
    SCOPED_TRACE(r.first);
    expectTwin(s().at(r.first, 2, 0, -1), s().at(r.first, 10, 0, -1), "");
    EXPECT_EQ(r.second, valueAt(s().at(r.first, 2, 0, -1), 2, 293.15));
  }
  // the specific heats in J/(g-K) over 4.184, written with 8 decimals
  EXPECT_NEAR(0.43 / 4.184, valueAt(s().at(SINOXX4120, 9, 0, -1), 9, 293.15), 1e-9);
  // 0.5 / 4.184 is about 0.1195 cal/(g-K), the unit the sets are kept in.
  EXPECT_NEAR(0.5 / 4.184, valueAt(s().at(SINOXX4748, 9, 0, -1), 9, 293.15), 1e-9);
  EXPECT_TRUE(s().at(SINOXX4748, 1, 0, -1).isSinglePointData());
  EXPECT_EQ(0.21, valueAt(s().at(SINOXX4748, 1, 0, -1), 1, 293.15));
  // This set names no source of its own and refers to those of three other properties.
  EXPECT_EQ(str(s().at(SINOXX4120, 25, 0, -1).reference), "see the references for the thermal conductivity, specific heat, and density");
  EXPECT_NE(str(s().at(SINOXX4120, 1, 0, -1).reference), str(s().at(SINOXX4120, 3, 0, -1).reference));
  // the cold-work series of Nitronic 60
  EXPECT_EQ(1813, valueAt(s().at(NITRONIC60, 5, 1, 7), 5, 293.15));
  EXPECT_EQ(1344, valueAt(s().at(NITRONIC60, 13, 1, 6), 13, 293.15));
  // Together with the line above, this makes orientation 4 of property 5 read 1344 as well: two
  // different steps of the cold-work series share one number.
  EXPECT_EQ(valueAt(s().at(NITRONIC60, 5, 1, 4), 5, 293.15), valueAt(s().at(NITRONIC60, 13, 1, 6), 13, 293.15));
  for (int p : {5, 13, 29}) {
    EXPECT_EQ((std::set<int>{0, 1, 2, 3, 4, 5, 6, 7}), orientations(s(), NITRONIC60, p, 1)) << p;
    EXPECT_EQ((std::set<int>{0, 1}), orientations(s(), NITRONIC60, p, 0)) << p;
  }
}

TEST(FeAlloysP120, PhasesTemperaturesAndSegments) {
  // The same phase index 0 reads solid, bar or annealed bar depending on the property asked for.
  EXPECT_EQ("solid", s().phaseLabel(NITRONIC60, 1, 0));
  EXPECT_EQ("bar", s().phaseLabel(NITRONIC60, 5, 0));
  EXPECT_EQ("annealed bar", s().phaseLabel(NITRONIC60, 22, 0));
  // These are 1000, 1100, 1200, 1350 and 1500F in kelvin; for example (1350 + 459.67) / 1.8 =
  // 1005.372. The order must follow orientations 0 to 4.
  const double fahrenheitK[] = {810.9277777777777, 866.4833333333333, 922.0388888888889, 1005.3722222222221,
                                1088.7055555555555};
  for (int r = 0; r < 5; ++r) s().expectReferenceTemperature({NITRONIC60, 22, 0, r, fahrenheitK[r]});
  // Orientation 5 is the master curve, which joins several test temperatures and so carries 0
  // instead of one of them.
  s().expectReferenceTemperature({NITRONIC60, 22, 0, 5, 0});
  ElementTest::expectLmp(s().find(NITRONIC60, 22, 0, 5), s().orientation(NITRONIC60, 22, 0, 5), {15.0, 810, 1089, 7});
  // The variable of a master curve is the time-temperature parameter, so 13.8 is its lower bound
  // and not a temperature.
  EXPECT_EQ(13.8, s().at(NITRONIC60, 22, 0, 5).getTemperature(0));
  EXPECT_EQ(8, s().at(SINOXX4580, 25, 0, -1).getNumOfEqu());
  EXPECT_EQ(6, s().at(SINOXX4580, 9, 0, -1).getNumOfEqu());
  const BlockOfData& el = s().at(NITRONIC60, 29, 0, 0);
  EXPECT_EQ(3, el.getNumOfEqu());
  EXPECT_EQ(72.8003057, valueAt(el, 29, 1120));
  // The upper bound is 400 + 273.16, so an exact comparison with 400 + 273.15 would fail.
  EXPECT_EQ(673.16, s().at(SINOXX3816, 0, 0, -1).getTemperature(1));
  // SINOXX 3816 stores its mean coefficient last and with no note
  EXPECT_EQ("", str(s().at(SINOXX3816, 8, 0, -1).note));
  EXPECT_EQ("interpolated between $$20C$$ and $$400C$$, calculated from the mean coefficient of thermal expansion",
            str(s().at(SINOXX4747, 0, 0, -1).note));
  // Position 5 is SINOXX 4747, counting the separator; its row ends in 4, 0, 0, 0, so it has no
  // single values.
  EXPECT_EQ(0, countSets(s().record(5)).singles);
  EXPECT_NE("", str(s().at(SINOXX4580, 28, 1, -1).getComposition()));
  // The separator is left out because it has no sets to look up.
  for (long uid : {NITRONIC60, SINOXX3816, SINOXX4120, SINOXX4580, SINOXX4747, SINOXX4748}) {
    s().expectReferenceTemperature({uid, 0, 0, -1, 293});
    s().expectReferenceTemperature({uid, 24, 0, -1, 0});
  }
}
