// 20Cb-3, 20Mo-4, 20Mo-6, 20Mo-6 HS and Pyromet alloy 31 (zDefineNiAlloysP08):
// the records, their single values (specific heats converted from joules at
// load), the resistivity pairs in their three forms and the stress-rupture
// curves of 20Cb-3.
#include <gtest/gtest.h>

#include "catalog/TempConversion.h"
#include "data/NiAlloysTestSupport.h"

using namespace NiAlloysTest;

namespace {

// These ids are lookup keys, not positions: 20Mo-6 HS has id 11721, yet its record is expected
// between those of 1850 and 1851.
constexpr long CB3 = 1848, MO4 = 1849, MO6 = 1850, MO6HS = 11721, PYROMET31 = 1851;

// Built on the first call and then shared by every test in the file, so the tests must only read
// from it. Both arguments are 8 because the records under test come from that one part.
const Alloys& alloy20() {
  static const Alloys a(8, 8);
  return a;
}

}  // namespace

TEST(NiAlloysP08, AppendsItsRecordsInOrder) {
  // Rows are compared in the order the records are appended. The first number after each
  // composition is the record's count of data sets, 22 for 20Cb-3, so adding or dropping a set
  // means changing it here.
  expectRows(alloy20(), 8,
             {{CB3, "20Cb-3 (Incoloy 020)",
               {{0, "N08020"}, {1, "2.4660"}, {2, "NiCr20CuMo / NW8020 / FeNi35Cr20Cu4Mo2"},
                {4, "B366 / B462 / B463 / B464 / B468/  B471 / B472 / B473 / B747 / B475"}},
               "super austenitic ATI 20 incoloy 20 incoloy alloy 20", "Ni Fe",
               "(32.5-35) Ni, (19-21) Cr, (37-41) Fe, (3-4) Cu, 2 Mn max, (2-3) Mo, 1 Si max, 0.035 P max, 0.035 S max, 0.06 "
               "max C, [Nb+Ta] 1 max (wt %)",
               22, 4, 1643.15, 1698.15},
              {MO4, "20Mo-4", {{0, "N08024"}}, "", "Ni Fe",
               "(29-34) Fe, (35-40) Ni, (22.5-25) Cr, (3.5-5) Mo, (0.5-1.5) Cu, (0.15-0.35) Nb, 0.03 C max, 1 Mn max, 0.035 P "
               "max, 0.035 S max, 0.5 Si max (wt %)",
               8, 8},
              {MO6, "20Mo-6", {{0, "N08026"}, {4, "B463 / B464 / B468 / B471 / B472 / B473 / B474 / B475 / B729"}},
               "SB463 / SB464 / SB468 / SB474", "Ni Fe",
               "bal. Fe, (33-37) Ni, (22-26) Cr, (5-6.7) Mo, (2-4) Cu, 0.03 C max, 1 Mn max, (0.1-0.16) N, 0.03 P max, 0.03 S "
               "max, 0.5 Si max (wt %)",
               8, 8},
              {MO6HS, "20Mo-6 HS", {{0, "N08036"}}, "", "Ni Fe",
               "bal. Fe, (33-37) Ni, (22-26) Cr, (5-6.7) Mo, (1-3) Cu, 0.06 C max, 1 Mn max, (0.17-0.4) N, 0.03 P max, 0.03 S "
               "max, 0.5 Si max (wt %)",
               4, 6},
              {PYROMET31, "Pyromet alloy 31", {{0, "N07031"}}, "", "Ni Fe",
               "(13-17) Fe, 55.5 Ni, 22.7 Cr, 2 Mo, 2.5 Ti, 1.5 Al, 1.1 Nb, 0.005 B, 0.04 C, 0.2 Mn max, 0.2 Si max, 0.015 P, "
               "0.015 S max (wt %)",
               11, 0}});
  for (long uid : {CB3, MO4, MO6, MO6HS, PYROMET31}) {
    expectOwnIdentifiers(alloy20().byId(uid));
    EXPECT_EQ("", str(alloy20().byId(uid).getMaterialNote()));
  }
}

// The expected numbers are the joule values divided by 4.184: 0.5 J/g-K gives 0.119503 cal/g-K for
// 20Cb-3, 0.458 gives 0.109465 for 20Mo-4 and 0.45 gives 0.107553 for 20Mo-6.
TEST(NiAlloysP08, SpecificHeatsAreConvertedFromJoules) {
  const Alloys& a = alloy20();
  const struct {
    long uid;
    double value;
  } rows[] = {{CB3, 0.11950286806883365}, {MO4, 0.10946462715105162}, {MO6, 0.10755258126195029}};
  for (const auto& r : rows) {
    const BlockOfData& d = a.at(r.uid, 9, 0);
    EXPECT_TRUE(d.isSinglePointData());
    EXPECT_NEAR(r.value, valueAt(d, 9, 293.15), 1e-9) << r.uid;  // stored with nine digits
  }
  // 20Mo-6 HS has no specific heat, so it is looked up with find, which reports an absent set as a
  // null pointer.
  EXPECT_EQ(nullptr, a.find(MO6HS, 9, 0));
}

TEST(NiAlloysP08, ResistivityPairsInTheirThreeForms) {
  const Alloys& a = alloy20();
  // 20Cb-3: orientation-level single values with a base note
  expectTwin(a.at(CB3, 2, 0, 0), a.at(CB3, 10, 0, 0), "annealed");
  // Without an orientation the lookup asks for a set on the phase itself. 20Cb-3 keeps its pair on
  // orientation 0, so neither property may also have a phase-level set.
  EXPECT_EQ(nullptr, a.find(CB3, 2, 0));
  EXPECT_EQ(nullptr, a.find(CB3, 10, 0));
  // The property passed to valueAt decides how the shared text is read, not the slot the set is
  // filed under. The set under 10, read as 2, gives the resistivity 1.08e-6 ohm-m; read as 10 it
  // would give the reciprocal, about 9.26e5.
  EXPECT_NEAR(1.08e-6, valueAt(a.at(CB3, 10, 0, 0), 2, 293.15), 1e-18);
  // the 20Mo grades: phase-level single values
  const double rho[] = {1.06e-6, 1.08e-6, 1.08e-6};
  const long mo[] = {MO4, MO6, MO6HS};
  for (int i = 0; i < 3; ++i) {
    expectTwin(a.at(mo[i], 2, 0), a.at(mo[i], 10, 0), "");
    EXPECT_TRUE(a.at(mo[i], 10, 0).isSinglePointData());
    // The values are near 1e-6, so the tolerance has to be this small to mean anything; it is
    // about 1e-12 of the value. The arrays rho and mo are matched by index.
    EXPECT_NEAR(rho[i], valueAt(a.at(mo[i], 2, 0), 2, 293.15), 1e-18);
  }
  // Pyromet alloy 31: a curve pair, not the modulus written before it
  expectTwin(a.at(PYROMET31, 2, 0), a.at(PYROMET31, 10, 0), "");
  EXPECT_NE(str(a.at(PYROMET31, 3, 0).getEquation(0)), str(a.at(PYROMET31, 10, 0).getEquation(0)));
  EXPECT_EQ(1088.71, a.at(PYROMET31, 10, 0).getTemperature(1));
}

TEST(NiAlloysP08, StressRuptureOf20Cb3) {
  const Alloys& a = alloy20();
  for (int o = 0; o < 10; ++o) {
    SCOPED_TRACE(o);
    const BlockOfData& d = a.at(CB3, 22, 0, o);
    // The ten curves are 100 F apart, from 800 F to 1700 F; curve 3, for example, is 1100 F, or
    // 866.48 K.
    EXPECT_DOUBLE_EQ(TempConversion::convertFtoK(800 + 100 * o), d.getRefTemperatureK());
    // For a rupture curve getTemperature returns times in hours, not temperatures. The curves up
    // to 1500 F run to 10,000 h, those at 1600 F and 1700 F stop at 1000 h, and the note on
    // extrapolated data changes at the same curve.
    EXPECT_EQ(o < 8 ? 10000 : 1000, d.getTemperature(1));
    EXPECT_EQ(7, (int)d.getEquationType());
    EXPECT_EQ(o < 8 ? "annealed, data at 10,000 h is reported as extrapolated in the reference" : "annealed", str(d.note));
    // the rupture strength falls with the test temperature at 100 h
    if (o > 0) {
      EXPECT_LT(valueAt(d, 22, 100), valueAt(a.at(CB3, 22, 0, o - 1), 22, 100));
    }
  }
  EXPECT_NEAR(531.36, valueAt(a.at(CB3, 22, 0, 0), 22, 100), 0.01);
  // This is the far end of the 800 F curve: two decades of time cost about 5 % of the strength at
  // 100 h.
  EXPECT_NEAR(504.71, valueAt(a.at(CB3, 22, 0, 0), 22, 10000), 0.01);
  for (int p : {5, 13, 29}) EXPECT_EQ(21, a.at(CB3, p, 0).getTemperature(0)) << p;
  EXPECT_NEAR(0, valueAt(a.at(CB3, 0, 0), 0, 293), 1e-11);
  EXPECT_EQ(221.0096628, valueAt(a.at(MO4, 13, 0), 13, 450));
  EXPECT_EQ(200.65732, valueAt(a.at(MO6, 13, 0), 13, 670));
}
