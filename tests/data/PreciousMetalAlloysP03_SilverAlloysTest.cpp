// The gold-rich silver-gold, silver-cadmium, silver-copper, silver-
// magnesium, silver-manganese and silver-lead alloys
// (zDefinePreciousMetalAlloysP03): identity and groups, the resistivity
// and conductivity pairs with their treatments and batches, the vapour
// pressures of ln y, the silver-copper melts, and the expansion read back.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "catalog/MaterialStandardsEnums.h"
#include "data/PreciousMetalAlloysTestSupport.h"
#include "notes/PhaseOrientationNames.h"
#include "notes/ReferencesGovernment.h"

namespace {

using namespace PreciousMetalAlloysTest;

// The static local is built on the first call and shared by the tests below, which read it through
// a const reference. Its last argument, 30, equals the number of rows expected in the first test,
// the five "-----" separators included.
const Alloys& alloys() {
  static const Alloys run(3, 3, 80, 30);
  return run;
}

// These lists are in order of rising alloy content. Keep them so: the vapour pressure test picks
// the phase note and the neighbours to compare by position in the list.
const std::vector<long> GOLD = {15257, 15258, 15259};
const std::vector<long> CADMIUM = {9083, 9084, 9085, 9086, 9087};
const std::vector<long> COPPER = {17506, 17507, 17508};
const std::vector<long> MAGNESIUM = {9099, 9100, 9101, 9102, 9103, 9104, 9105};
const std::vector<long> MANGANESE = {9106, 9107, 9108, 9109, 9110, 9111};
const long LEAD = 9098;

// The rows follow the order of the records, separators included (unique ID -1), so a record added
// to the class needs its row at the same place here and a new count in alloys().
TEST(PreciousMetalAlloysP03_SilverAlloys, AppendsThirtyRecordsInSixGroups) {
  // clang-format off
  expectEntries(alloys(), {
      {15257, "Ag - 97 Au (wt %)",   "Au", 1333.15, 1334.15, 7},
      {15258, "Ag - 99 Au (wt %)",   "Au", 1335.15, 1336.15, 7},
      {15259, "Ag - 99.5 Au (wt %)", "Au", 1336.15, 1336.65, 7},
      {-1, "-----", "Ag"},
      {9083,  "Ag - 5 Cd (wt %)",    "Ag", 1209.15, 1217.15, 3},
      {9084,  "Ag - 10 Cd (wt %)",   "Ag", 1183.15, 1196.15, 3},
      {9085,  "Ag - 20 Cd (wt %)",   "Ag", 1124.15, 1148.15, 3},
      {9086,  "Ag - 30 Cd (wt %)",   "Ag", 1049.15, 1093.15, 3},
      {9087,  "Ag - 41 Cd (wt %)",   "Ag", 991.15,  1023.15, 1},
      {-1, "-----", "Ag"},
      {17506, "Ag - 20 Cu (wt %)",   "Ag",    1052.15, 1089.15, 5},
      {17507, "Ag - 28 Cu (wt %)",   "Ag Cu", 1052.15, 1052.15, 5, 0, true},
      {17508, "Ag - 37 Cu (wt %)",   "Ag Cu", 1052.15, 1089.15, 5},
      {-1, "-----", "Ag"},
      {9099,  "Ag - 3.3 Mg (wt %)",  "Ag", 1135.15, 1153.15, 1},
      {9100,  "Ag - 3.8 Mg (wt %)",  "Ag", 1125.15, 1144.15, 1},
      {9101,  "Ag - 5.3 Mg (wt %)",  "Ag", 1092.15, 1118.15, 1},
      {9102,  "Ag - 7 Mg (wt %)",    "Ag", 1057.15, 1088.15, 1},
      {9103,  "Ag - 13.1 Mg (wt %)", "Ag", 1043.15, 1067.15, 1},
      {9104,  "Ag - 15.6 Mg (wt %)", "Ag", 1065.15, 1090.15, 1},
      {9105,  "Ag - 18.4 Mg (wt %)", "Ag", 1096.15, 1096.15, 1},
      {-1, "-----", "Ag"},
      {9106,  "Ag - 0.75 Mn (wt %)", "Ag", 1235.65, 1236.15, 2, 1},
      {9107,  "Ag - 1 Mn (wt %)",    "Ag", 1236.15, 1237.15, 2, 1},
      {9108,  "Ag - 2 Mn (wt %)",    "Ag", 1237.15, 1238.15, 2, 1},
      {9109,  "Ag - 4 Mn (wt %)",    "Ag", 1237.15, 1241.15, 2, 1},
      {9110,  "Ag - 6 Mn (wt %)",    "Ag", 1238.15, 1243.15, 2, 1},
      {9111,  "Ag - 10 Mn (wt %)",   "Ag", 1239.15, 1245.15, 2, 1},
      {-1, "-----", "Ag"},
      {LEAD,  "Ag - 5 Pb (wt %)",    "Ag", 0, 1206.15, 3},
  });
  // clang-format on
  const Material& eutectic = alloys().byId(17507);
  EXPECT_EQ("eutectic composition", str(eutectic.getMaterialNote()));
  EXPECT_EQ("P07720", str(eutectic.getMaterialStandard(MaterialStandardsEnums::UNS)));
  // 28 wt % copper is (28 / 63.55) / (28 / 63.55 + 72 / 107.87) = 0.40 of the atoms, hence 40 at
  // %.
  EXPECT_NE(std::string::npos, str(eutectic.getComposition()).find(" or 60 Ag, 40 Cu (at %)"));
  // A find() result of 0 means the text starts with the phrase; a missing phrase gives npos and
  // fails. The name rounds the manganese content to 0.75, the composition keeps 0.738.
  EXPECT_EQ(0u, str(alloys().byId(9106).getComposition()).find("99.262 Ag, 0.738 Mn (wt %) or "));
}

// 13 pairs: the gold-rich alloys' with the 1981 report's base note, the
// annealed cadmium alloys' with their batches, the manganese wires' with
// their treatment and ratio to pure silver.
TEST(PreciousMetalAlloysP03_SilverAlloys, ResistivitiesComeWithTheirConductivities) {
  const std::vector<std::pair<long, double>> residual = {{15257, 1.52}, {15258, 0.53}, {15259, 0.28}};
  for (const auto& r : residual) {
    expectResidualResistivityNoted(alloys(), r.first, r.second);
    expectConductivityPair(alloys(), r.first);
  }
  // The batch is the composition of the sample, close to the nominal one in the name: 4.91 %
  // cadmium stands under the 5 % alloy.
  const std::vector<std::pair<long, std::string>> batches = {{9083, "95.09 Ag, 4.91 Cd"},
                                                             {9084, "90.49 Ag, 9.51 Cd"},
                                                             {9085, "80.79 Ag, 19.21 Cd"},
                                                             {9086, "70.03 Ag, 29.97 Cd"}};
  for (const auto& b : batches) {
    expectConductivityPair(alloys(), b.first);
    const BlockOfData& r = alloys().at(b.first, P::ELECTRICAL_RESISTIVITY, 0);
    EXPECT_EQ(0u, str(r.getComposition()).find(b.second + " (wt %) or ")) << b.first;
    EXPECT_EQ(b.first == 9083 ? "annealed at $$530C$$" : "annealed at $$500C$$", str(r.getNote()));
  }
  // The 41 % alloy is left out of the batches because it has no resistivity set; find() reports
  // that as a null pointer.
  EXPECT_EQ(nullptr, alloys().find(9087, P::ELECTRICAL_RESISTIVITY, 0));
  const std::vector<std::pair<long, double>> factors = {{9106, 2.56}, {9107, 3},    {9108, 4.7},
                                                        {9109, 7.2},  {9110, 12.2}, {9111, 30}};
  for (const auto& f : factors) {
    expectConductivityPair(alloys(), f.first);
    const BlockOfData& r = alloys().at(f.first, P::ELECTRICAL_RESISTIVITY, 0);
    // The stream drops trailing zeros, so 3 prints as "3" and 2.56 as "2.56", which is how the
    // note has to spell them.
    std::ostringstream s;
    s << "values are approximately " << f.second << " times that of the pure silver sample in this reference";
    EXPECT_NE(std::string::npos, str(r.getNote()).find(s.str())) << f.first;
    EXPECT_EQ(0u, str(r.getNote()).find("heated to 100;deg;C above the melting point")) << str(r.getNote());
    // The ratio holds at room temperature within the 0.75 % alloy's 8 %.
    EXPECT_NEAR(f.second * 1.587e-8, valueAt(r, P::ELECTRICAL_RESISTIVITY, 293.15), 0.08 * f.second * 1.587e-8);
  }
}

// Vapour pressures are of ln y (the 5 % cadmium alloy's 4.30 mm Hg at
// 1000 K); more cadmium or magnesium, more vapour at one temperature.
TEST(PreciousMetalAlloysP03_SilverAlloys, VapourPressuresAreOfTheLogarithm) {
  const BlockOfData& cd5 = alloys().at(9083, P::VAPOR_PRESSURE, 0);
  // valueAt() has to return the pressure itself, not the fitted logarithm, which would be ln 4.30
  // = 1.46 here.
  EXPECT_NEAR(4.30, valueAt(cd5, P::VAPOR_PRESSURE, 1000), 0.01);
  std::vector<long> all = CADMIUM;
  all.insert(all.end(), MAGNESIUM.begin(), MAGNESIUM.end());
  for (long uid : all) {
    const BlockOfData& vp = alloys().at(uid, P::VAPOR_PRESSURE, 0);
    EXPECT_EQ(EquationTypeEnums::POLYNOMINAL_FIT_OF_LN_Y, vp.getEquationType());
    EXPECT_EQ(str(PhaseOrientationNames::DEFAULT_VERSION_HISTORY), str(vp.getAddEditHistoryVersionStr()));
  }
  for (long uid : CADMIUM) EXPECT_EQ("", str(alloys().at(uid, P::VAPOR_PRESSURE, 0).getNote()));
  for (size_t i = 0; i < MAGNESIUM.size(); ++i) {
    // The first four alloys, 3.3 to 7 % magnesium, are alpha phase; the three from 13.1 % on are
    // beta phase.
    EXPECT_EQ(i < 4 ? "alpha phase" : "beta phase", str(alloys().at(MAGNESIUM[i], P::VAPOR_PRESSURE, 0).getNote()));
  }
  // Neighbours are compared at 950 K: 5 with 10 %, 10 with 20 % and 20 with 30 % cadmium.
  for (size_t i = 1; i < 4; ++i) {
    EXPECT_LT(valueAt(alloys().at(CADMIUM[i - 1], P::VAPOR_PRESSURE, 0), P::VAPOR_PRESSURE, 950),
              valueAt(alloys().at(CADMIUM[i], P::VAPOR_PRESSURE, 0), P::VAPOR_PRESSURE, 950));
  }
  EXPECT_LT(valueAt(alloys().at(9099, P::VAPOR_PRESSURE, 0), P::VAPOR_PRESSURE, 950),
            valueAt(alloys().at(9101, P::VAPOR_PRESSURE, 0), P::VAPOR_PRESSURE, 950));
}

// The silver-copper melts hold liquid sets only, of release 988, their
// expansion from the density; the gold-rich solids' from their linear
// expansion; the lead alloy's mean coefficient and density from its two
// segments of linear expansion.
TEST(PreciousMetalAlloysP03_SilverAlloys, ExpansionFollowsTheDensityAndTheLinearExpansion) {
  for (long uid : COPPER) {
    expectExpansionFromDlL(alloys(), uid, 1, 0.002, true);
    DataTest::forEachDataSet(alloys().byId(uid), [&](int p, int phase, int, const BlockOfData& d) {
      // Phase 1 is the liquid, so a solid set added to one of these alloys fails here.
      EXPECT_EQ(1, phase) << uid << " property " << p;
      EXPECT_EQ("988", str(d.getAddEditHistoryVersionStr())) << uid << " property " << p;
    });
  }
  for (long uid : GOLD) expectExpansionFromDlL(alloys(), uid, 0, 0.002, true);
  const BlockOfData& dll = alloys().at(LEAD, P::DL_L, 0);
  const BlockOfData& mte = alloys().at(LEAD, P::MTE, 0);
  const BlockOfData& rho = alloys().at(LEAD, P::DENSITY, 0);
  // This is an ASSERT because the next check reads the boundary between the two segments, which
  // exists as such only if there are two.
  ASSERT_EQ(2, dll.getNumOfEqu());
  EXPECT_EQ(504, dll.getTemperature(1));
  // The segments must meet at 504 K. At a slope of about 2e-5 per K, the 2e-6 K between the two
  // points adds only some 4e-11, so a difference near 1e-6 would be a step in the curve.
  EXPECT_NEAR(valueAt(dll, P::DL_L, 504 - 1e-6), valueAt(dll, P::DL_L, 504 + 1e-6), 1e-6);
  // Starting at 310 K keeps the division by T - 293 away from zero. Steps of 16 K land on 566 K
  // exactly and pass the joint between 502 and 518 K.
  for (double T = 310; T <= 566; T += 16) {
    const double e = valueAt(dll, P::DL_L, T);
    EXPECT_NEAR(e / (T - 293), valueAt(mte, P::MTE, T), 0.005 * e / (T - 293)) << T;
    // Volume grows as the cube of length: with e = 0.004 a density of 10.53 falls to 10.53 /
    // 1.004^3 = 10.40 g/cm3. The tolerance is 0.0021 g/cm3.
    EXPECT_NEAR(valueAt(rho, P::DENSITY, 293) / std::pow(1 + e, 3), valueAt(rho, P::DENSITY, T), 2e-4 * 10.5) << T;
  }
  // The lead alloy has the mean coefficient without a CTE set beside it.
  EXPECT_EQ(nullptr, alloys().find(LEAD, P::CTE, 0));
}

}  // namespace
