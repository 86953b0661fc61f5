// The 321H, S32053, 329 and 334 stainless steels of zDefineFeAlloysP090: the
// records, the 321 sets 321H repeats, the resistivity pairs and single
// values, the specific heat converted from joules, and the rupture and
// total-strain creep master curves of 321H.
#include <gtest/gtest.h>

#include "data/FeAlloysP086_P092Support.h"
#include "model/Orientation.h"

using namespace FeAlloysP086Test;

namespace {

const Steels& types321H() { return only(90); }

// Class 89 is taken in as well because 321H is compared with the 321 record that class appends;
// the other tests need class 90 alone.
const Steels& types321to321H() { return classes(89, 90); }

}  // namespace

TEST(FeAlloysP090, AppendsItsRecordsInOrder) {
  // The curve and single-value counts of each record add up to the totals of the next test: 21 + 2
  // = 23, 7 + 6 = 13, 14 + 0 = 14 and 10 + 1 = 11. The six of S32053 are its resistivity pair,
  // modulus, conductivity, specific heat and diffusivity. Only 321H has a closing temperature
  // pair, 1370 to 1400 C in kelvin; the others carry zeros.
  expectRows(types321H(), 90,
             {{S321H, "321H",
               {{0, "S32109"}, {1, "1.4878 / 1.4541"}, {2, "Z12CrNiTi189 / X6CrNiTi18-10"}, {3, "SUS 321"},
                {8, "Z6CNT18-12(B) / Z6CNT 18-10"}, {9, "1Cr18Ni9Ti / 0Cr18Ni10Ti"}},
               "4878 BS 321S51 SS 2337 18-10Ti 731", "bal. Fe, 17.5 Cr, 9.5 Ni, 0.5 Si, 0.05 C, Ti (wt %)", 21, 2,
               1643.15, 1673.15},
              {S32053, "S32053", {{0, "S32053"}, {3, "SUS 836L"}, {4, "A240"}}, "NAS 254N",
               "bal. Fe, (24-26) Ni, (19-24) Cr, (5-7) Mo, 0.2 N, 0.03 C max, 1 Si max, 2 Mn max (wt %)", 7, 6, 0, 0},
              {S329, "329",
               {{0, "S32900 / S31200"}, {1, "1.4460"}, {2, "X3CrNiMoN27-5-2 / X4CrNiMo27-5-1 / XBCrNiMo27-5"},
                {3, "SUS 329J1"}, {5, "329"}, {4, "A268 / A511"}, {8, "Z5CND 27-05 Az"}, {9, "0Cr26Ni5Mo2"}},
               "SS 2324 4460 25-5-1L",
               "bal. Fe, (25-30) Cr, (3-6) Ni, (1-2) Mo, 0.1 C max, 0.045 P max, 0.03 S max, 1 Si max (wt %)", 14, 0, 0,
               0},
              {S334, "334", {{0, "S33400"}, {4, "334"}}, "ATI 840",
               "bal. Fe, (19-20) Ni, (19-19.5) Cr, 1 Mn, 0.75 Si, 0.4 Ti, 0.4 Al, 0.2 Cu, 0.03 C (wt %)", 10, 1, 0, 0}});
}

TEST(FeAlloysP090, SetsPerProperty) {
  const struct {
    // The columns are 321H, S32053, 329 and 334. The six sets of property 22 are five isotherms
    // and their master curve, the four of property 30 three isotherms and theirs.
    int property, h, s, d, t;
  } rows[] = {{0, 1, 1, 1, 1},  {1, 1, 1, 1, 1},  {2, 1, 1, 0, 1},  {3, 1, 1, 1, 1},  {5, 0, 1, 1, 1},
              {8, 1, 1, 1, 1},  {9, 1, 1, 1, 0},  {10, 1, 1, 0, 1}, {11, 1, 0, 1, 0}, {13, 0, 1, 1, 1},
              {16, 0, 1, 1, 1}, {19, 1, 0, 1, 0}, {20, 1, 0, 0, 0}, {22, 6, 0, 0, 0}, {24, 1, 1, 1, 1},
              {25, 1, 1, 1, 0}, {27, 1, 0, 1, 0}, {29, 0, 1, 1, 1}, {30, 4, 0, 0, 0}};
  int n[4] = {0, 0, 0, 0};
  const long uids[4] = {S321H, S32053, S329, S334};
  for (const auto& r : rows) {
    // This array has to keep the order of uids, since one index picks both the expected count and
    // the record.
    const int want[4] = {r.h, r.s, r.d, r.t};
    for (int i = 0; i < 4; ++i) {
      EXPECT_EQ(want[i], countSets(types321H().byId(uids[i]), r.property).all()) << uids[i] << " " << r.property;
      n[i] += want[i];
    }
  }
  EXPECT_EQ(23, n[0]);
  EXPECT_EQ(13, n[1]);
  EXPECT_EQ(14, n[2]);
  EXPECT_EQ(11, n[3]);
}

// 321H repeats the 321 thermal and elastic texts; only its notes and
// conductivity breakpoints are its own.
TEST(FeAlloysP090, The321TextsOf321H) {
  const Steels& s = types321to321H();
  for (int p : {9, 3, 11, 19, 27}) {
    SCOPED_TRACE(p);
    // Only the segments are compared, because the notes of the two records are allowed to differ.
    expectSameSegments(s.at(S321, p, 0), s.at(S321H, p, 0));
  }
  expectSameSegments(s.at(S321, 20, 0, 0), s.at(S321H, 20, 0, 0));
  // The 321H conductivity starts at 293 K, so its first segment is the third of 321, whose curve
  // begins far lower.
  EXPECT_EQ(s.at(S321, 1, 0).getEquation(2), s.at(S321H, 1, 0).getEquation(0));
  EXPECT_EQ(293, s.at(S321H, 1, 0).getTemperature(0));
  EXPECT_EQ("data for 321", str(s.at(S321H, 1, 0).note));
  // MTE, dL/L and density begin at 0 K with the reference at 293 K
  for (int p : {8, 0, 24}) EXPECT_EQ(0, s.at(S321H, p, 0).getTemperature(0));
  EXPECT_EQ(293, s.at(S321H, 8, 0).getRefTemperatureK());
  EXPECT_EQ(0, s.at(S321H, 3, 0).getTemperature(0));
  EXPECT_EQ(293, s.at(S321H, 11, 0).getTemperature(0));
}

TEST(FeAlloysP090, SingleValuesAndPairs) {
  const Steels& s = types321H();
  const struct {
    long uid;
    double value;
  } pairs[] = {{S321H, 7.1e-7}, {S32053, 9.31e-7}};
  for (const auto& p : pairs) {
    expectTwin(s.at(p.uid, 2, 0), s.at(p.uid, 10, 0), "");
    EXPECT_TRUE(s.at(p.uid, 10, 0).isSinglePointData());
    EXPECT_NEAR(p.value, valueAt(s.at(p.uid, 2, 0), 2, 293.15), 1e-16);
    // The reciprocals are about 1.41e6 and 1.07e6, so a tolerance of 1 is roughly one part in a
    // million.
    EXPECT_NEAR(1 / p.value, valueAt(s.at(p.uid, 10, 0), 10, 293.15), 1);
  }
  expectTwin(s.at(S334, 2, 0), s.at(S334, 10, 0), "interpolated between $$20C$$ and $$329K$$");
  EXPECT_EQ(921, s.at(S334, 10, 0).getTemperature(1));
  // The first entry spells out make_pair because the element type of the list is deduced from it;
  // the braced entries after it have no type of their own and convert to that pair.
  for (const auto& k : {std::make_pair(S32053, 3), {S32053, 1}, {S32053, 9}, {S32053, 25}, {S334, 3}}) {
    const BlockOfData& d = s.at(k.first, k.second, 0);
    EXPECT_TRUE(d.isSinglePointData()) << k.first << " " << k.second;
    EXPECT_EQ(293.15, d.getTemperature(0));
  }
  // 0.46 J/(g-K) converted at load, kept to the eight decimals a single value stores
  EXPECT_NEAR(0.10994263862332695, valueAt(s.at(S32053, 9, 0), 9, 293.15), 1e-9);
  EXPECT_NEAR(188, valueAt(s.at(S32053, 3, 0), 3, 293.15), 1e-12);
  EXPECT_NEAR(200, valueAt(s.at(S334, 3, 0), 3, 293.15), 1e-12);
  // the stated diffusivity is k / (rho cp) of the stated values with the record's density
  const double rho = valueAt(s.at(S32053, 24, 0), 24, 293.15);
  // 4.184 * 0.10994 gives back 0.46, so the quotient is 0.109 / (0.46 * rho), and a density near
  // 8.06 gives 0.0294. Only rho is read from the record; the other figures are literals to be kept
  // in step with the data.
  EXPECT_NEAR(0.02939907, 0.109 / (4.184 * 0.10994263862332695 * rho), 2e-4);
}

TEST(FeAlloysP090, MasterCurvesAndTemperatures) {
  const Steels& s = types321H();
  // The master curve takes the orientation after the last isotherm, 5 here and 3 for creep. The
  // 873 and 1074 bracket the test temperatures, 873.15 to 1073.15 K.
  expectMasterCurve(s.find(S321H, 22, 0, 5), s.orientation(S321H, 22, 0, 5), {11, 873, 1074, 11}, 13.097, 17.17);
  expectMasterCurve(s.find(S321H, 30, 0, 3), s.orientation(S321H, 30, 0, 3), {20, 872, 1073, 5}, 18.441, 26.036);
  // The extra value is the creep strain in percent, the same 1% that the phase label names, and
  // isotherms and master curve all have to carry it.
  EXPECT_EQ(1, s.at(S321H, 30, 0, 3).getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
  const double rupture[] = {873.15, 923.15, 973.15, 1023.15, 1073.15};
  for (int o = 0; o < 5; ++o) EXPECT_NEAR(rupture[o], s.at(S321H, 22, 0, o).getRefTemperatureK(), 1e-9);
  const double creep[] = {873.15, 973.15, 1073.15};
  for (int o = 0; o < 3; ++o) {
    EXPECT_NEAR(creep[o], s.at(S321H, 30, 0, o).getRefTemperatureK(), 1e-9);
    EXPECT_EQ(1, s.at(S321H, 30, 0, o).getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
  }
  EXPECT_EQ("hot-rolled plate", s.phaseLabel(S321H, 22, 0));
  EXPECT_EQ("1% total strain, annealed", s.phaseLabel(S321H, 30, 0));
  EXPECT_EQ("solid", s.phaseLabel(S321H, 24, 0));
  EXPECT_EQ("LL(2 mm)LL cold-rolled sheet", s.phaseLabel(S32053, 5, 0));
  EXPECT_EQ("LL(2 mm)LL cold-rolled sheet", str(s.at(S32053, 5, 0).note));
  EXPECT_EQ("annealed", s.phaseLabel(S329, 13, 0));
  EXPECT_EQ("annealed", s.phaseLabel(S334, 29, 0));
  // The 11 and the 20 are the leading numbers of the two master curves checked above; a change to
  // either has to be made in both places.
  expectOnMasterCurve(s, S321H, 22, 0, 5, 11, 0.11);
  expectOnMasterCurve(s, S321H, 30, 0, 3, 20, 0.05);
  // rupture strength falls with temperature at one time
  for (int o = 1; o < 5; ++o)
    EXPECT_LT(valueAt(s.at(S321H, 22, 0, o), 22, 30000), valueAt(s.at(S321H, 22, 0, o - 1), 22, 30000)) << o;
}

TEST(FeAlloysP090, ConstantSegmentsAndEnds) {
  const Steels& s = types321H();
  // These temperatures lie inside segments of constant value, so the expected number is the stored
  // constant itself, with no slope to hide an error.
  EXPECT_NEAR(48.16956, valueAt(s.at(S32053, 29, 0), 29, 350), 1e-9);
  EXPECT_NEAR(593, valueAt(s.at(S329, 5, 0), 5, 500), 1e-9);
  EXPECT_NEAR(393, valueAt(s.at(S329, 13, 0), 13, 620), 1e-9);
  EXPECT_EQ(644.3, s.at(S329, 5, 0).getTemperature(2));
  // A set of n segments has n + 1 breakpoints, so the number of equations is also the index of the
  // last temperature.
  for (int p : {5, 13, 29}) EXPECT_EQ(1310, s.at(S334, p, 0).getTemperature(s.at(S334, p, 0).getNumOfEqu()));
  for (long uid : {S32053, S329, S334}) EXPECT_NEAR(0, valueAt(s.at(uid, 0, 0), 0, 293), 1e-9);
}
