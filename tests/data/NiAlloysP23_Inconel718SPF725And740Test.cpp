// Inconel 718SPF, 725 and 740 / 740H (zDefineNiAlloysP23): their records and
// sets per property; the room-temperature values of the superplastic-forming
// sheet; the resistivity twins, curves and single values; and the labels,
// metadata and master curves the sources give.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "data/NiAlloysTestSupport.h"

using namespace NiAlloysTest;

namespace {

// Three alloys are loaded together and checked first as records, with curves and single points
// counted apart, then through the values, notes and labels particular to each. Sets are looked up
// either at phase level or with an orientation, and several tests check which of the two forms
// exists. The tests share one read-only set built on first use, so they can run in any order.
constexpr long SPF = 9266, I725 = 1869, I740 = 1870;
constexpr int RHO_E = 2, UTS = 5, SN = 6, SIGMA = 10, YS = 13, EMISSIVITY = 20, RUPTURE = 22, EL = 29;

const Alloys& alloys() {
  static const Alloys a(23, 23);
  return a;
}

bool has(const std::string& s, const std::string& part) { return s.find(part) != std::string::npos; }

// Each entry is a property, its number of curves and its number of single points. The two kinds
// are compared separately, so a curve replaced by a single point fails even though the sum is
// unchanged; the total then guards against an entry missing from the list.
void expectCounts(const Material& m, const std::vector<std::array<int, 3>>& counts, int total) {
  int all = 0;
  for (const auto& c : counts) {
    const SetCounts n = countSets(m, c[0]);
    EXPECT_EQ(c[1], n.curves) << str(m.getFullName()) << ", property " << c[0];
    EXPECT_EQ(c[2], n.singles) << str(m.getFullName()) << ", property " << c[0];
    all += c[1] + c[2];
  }
  EXPECT_EQ(total, all);
}

}  // namespace

TEST(NiAlloysP23, AppendsThreeRecords) {
  // Built ahead of the list because its solidus and liquidus are assigned after the braces; the
  // other two rows leave both at their defaults.
  Row c725{I725, "Inconel 725", {{0, "N07725"}, {4, "B805"}}, "", "Ni",
           "bal. Fe, (55-59) Ni, (19-22.5) Cr, (7-9.5) Mo, (2.75-4) Nb, (1-1.7) Ti, 0.35 Al max, 0.03 C max, 0.35 Mn max, "
           "0.2 Si max, 0.015 P max, 0.01 S max (wt %)",
           19, 0};
  c725.solidus = 1544.15;
  c725.liquidus = 1616.15;
  // The rows are not in order of their identifiers: 9266 comes before 1869 and 1870.
  expectRows(alloys(), 23,
             {{SPF, "Inconel 718SPF", {{0, "N07719"}, {7, "5596G"}}, "", "Ni",
               "(50-55) Ni, (17-21) Cr, (16-20) Fe, (4.75-5.5) Nb+Ta, (2.8-3.3) Mo, (0.65-1.15) Ti, (0.2-0.8) Al, 1 Co max, "
               "0.05 C max, 0.35 Mn max, 0.35 Si max, 0.015 P max, 0.002 S max, 0.006 B max, 0.3 Cu max, 0.01 N max (wt %)",
               32, 18},
              c725,
              {I740, "Inconel 740 / Inconel 740H", {{0, "N07740"}, {4, "B983"}}, "", "Ni",
               "bal. Ni, 25 Cr, 20 Co, 2 Nb, 1.8 Ti, 0.5 Mo, 0.9 Al, 0.3 Mn, 0.7 Fe, 0.5 Si, 0.03 C (wt %)", 32, 5}});
  const Alloys& a = alloys();
  EXPECT_EQ(str(a.byId(SPF).getMaterialNote()).find("Curie temperature (annealed) < "), 0u);
  EXPECT_EQ("", str(a.byId(I725).getMaterialNote()));
  // The 32 curves and 18 single points match the row above. Tensile strength, yield strength and
  // elongation have six points each: two phases without orientations and four degrees of cold
  // work.
  expectCounts(a.byId(SPF), {{0, 1, 0}, {1, 1, 0}, {2, 3, 0}, {3, 1, 0}, {4, 2, 0}, {5, 0, 6}, {8, 1, 0}, {9, 1, 0},
                             {10, 3, 0}, {11, 1, 0}, {13, 0, 6}, {16, 1, 0}, {19, 1, 0}, {20, 10, 0}, {22, 1, 0},
                             {24, 1, 0}, {25, 1, 0}, {26, 1, 0}, {27, 1, 0}, {29, 0, 6}, {38, 1, 0}}, 50);
  expectCounts(a.byId(I725), {{0, 1, 0}, {1, 1, 0}, {2, 1, 0}, {3, 1, 0}, {4, 1, 0}, {5, 1, 0}, {6, 2, 0}, {8, 1, 0},
                              {9, 1, 0}, {10, 1, 0}, {11, 1, 0}, {13, 1, 0}, {16, 1, 0}, {19, 1, 0}, {24, 1, 0},
                              {25, 1, 0}, {27, 1, 0}, {29, 1, 0}}, 19);
  // The 12 rupture sets are eight of the base metal and four of the welds, master curves included;
  // the tensile properties have two orientations in phase 0 and one set each in phases 1 and 2.
  expectCounts(a.byId(I740), {{0, 1, 0}, {1, 1, 0}, {2, 0, 1}, {3, 1, 0}, {5, 4, 0}, {8, 1, 0}, {9, 1, 0}, {10, 0, 1},
                              {11, 0, 1}, {13, 4, 0}, {16, 1, 0}, {19, 0, 1}, {22, 12, 0}, {24, 1, 0}, {25, 1, 0},
                              {27, 0, 1}, {29, 4, 0}}, 37);
  for (long uid : {SPF, I725, I740}) expectOwnIdentifiers(a.byId(uid));
}

// The superplastic-forming sheet's single values: phase level for the mill
// annealed and aged sheet, the degrees of cold work as orientations, the
// yield notes closed by the offset (one of them repeating its thickness).
TEST(NiAlloysP23, RoomTemperatureValuesOfTheSheet) {
  const Alloys& a = alloys();
  // One row for each entry of the property list below, one column for each phase: the tensile
  // strength is 1121 in phase 0 and 1586 in phase 1.
  const double values[3][2] = {{1121, 1586}, {852, 1461}, {29, 14}};
  const int properties[] = {UTS, YS, EL};
  for (int k = 0; k < 3; ++k)
    for (int phase : {0, 1}) {
      const BlockOfData& d = a.at(SPF, properties[k], phase);
      EXPECT_TRUE(d.isSinglePointData());
      EXPECT_DOUBLE_EQ(values[k][phase], valueAt(d, properties[k], 293.15));
      EXPECT_EQ("950", str(d.getAddEditHistoryVersionStr()));
      // At phase level the yield strength and elongation repeat the tensile note unchanged; the
      // offset is added only to the cold-worked yield notes further down.
      EXPECT_EQ(str(a.at(SPF, UTS, phase).note), str(d.note));
    }
  // The layout is turned round here: a row is an orientation, and its columns follow the property
  // list, so 1114, 815 and 33 belong to the first degree of cold work.
  const double cold[4][3] = {{1114, 815, 33}, {1108, 750, 22}, {1102, 773, 22}, {1003, 700, 14}};
  for (int o = 0; o < 4; ++o) {
    for (int k = 0; k < 3; ++k)
      EXPECT_DOUBLE_EQ(cold[o][k], valueAt(a.at(SPF, properties[k], 2, o), properties[k], 293.15)) << o << " " << k;
    const std::string uts = str(a.at(SPF, UTS, 2, o).note), ys = str(a.at(SPF, YS, 2, o).note);
    EXPECT_EQ(uts, str(a.at(SPF, EL, 2, o).note));
    const std::string twice = "initial thickness was LL(0.048 inch)LL, ";
    // For orientation 1 the expected text is the tensile note split where the thickness phrase
    // starts, with the phrase inserted once more: A + phrase + B becomes A + phrase + phrase + B,
    // then the offset. If the tensile note lacked the phrase, the second substr would throw
    // std::out_of_range and fail the test.
    EXPECT_EQ(o == 1 ? uts.substr(0, uts.find(twice)) + twice + uts.substr(uts.find(twice)) + ", 0.2% offset" : uts + ", 0.2% offset",
              ys)
        << o;
  }
}

TEST(NiAlloysP23, ResistivityEmissivityAndStressStrain) {
  const Alloys& a = alloys();
  for (int o = 0; o < 3; ++o) {
    const BlockOfData& r = a.at(SPF, RHO_E, 0, o);
    // The resistivity's own note serves as the expected text, so the check follows the note of
    // each condition without repeating it here.
    expectTwin(r, a.at(SPF, SIGMA, 0, o), str(r.note));
  }
  EXPECT_EQ("full hardened", a.orientationLabel(SPF, RHO_E, 0, 2));
  EXPECT_EQ("fully hardened", str(a.at(SPF, RHO_E, 0, 2).note));
  expectTwin(a.at(I725, RHO_E, 0), a.at(I725, SIGMA, 0), "precipitation hardened");
  const BlockOfData &r740 = a.at(I740, RHO_E, 0), &s740 = a.at(I740, SIGMA, 0);
  EXPECT_TRUE(r740.isSinglePointData() && s740.isSinglePointData());
  EXPECT_DOUBLE_EQ(1.168e-6, valueAt(r740, RHO_E, 293.15));
  // Single points are read at their own temperature, 293.15 K; the reciprocal is about 8.56e5.
  EXPECT_DOUBLE_EQ(1 / 1.168e-6, valueAt(s740, SIGMA, 293.15));
  EXPECT_EQ("", str(r740.note));
  // Only the derived quantity carries a remark, so the notes of this pair differ and are compared
  // one by one.
  EXPECT_EQ("calculated as the reciprocal of the resistivity", str(s740.note));
  // emissivity: phases 0 to 2 have three oxidation times, the as-rolled phase one
  for (int phase = 0; phase < 4; ++phase)
    for (int o = 0; o < 3; ++o) EXPECT_EQ(phase < 3 || o == 0, a.find(SPF, EMISSIVITY, phase, o) != nullptr) << phase << o;
  for (int phase : {0, 1}) {
    const BlockOfData& d = a.at(SPF, 4, phase, 0);
    // The strain rate is 1.3e-4; the second field does not apply and holds 1e10.
    expectExtras(d, 1.3e-4, 1e10, 1.0);
    EXPECT_DOUBLE_EQ(TempConversion::convertCtoK(20), d.getRefTemperatureK());
  }
  const BlockOfData& rupture = a.at(SPF, RUPTURE, 0, 0);
  // The reference temperature of a rupture set is its test temperature: 1200F is 922.04 K.
  EXPECT_DOUBLE_EQ(TempConversion::convertFtoK(1200), rupture.getRefTemperatureK());
  EXPECT_EQ(7, (int)rupture.getEquationType());
  EXPECT_EQ(str(a.at(SPF, UTS, 0).getReference()), str(rupture.getReference()));
  EXPECT_EQ("948 992", str(a.at(SPF, 25, 0, 0).getAddEditHistoryVersionStr()));
  // Inconel 725: tensile under its own phase label, fatigue at R = 0.6 in air and sea water
  for (int p : {UTS, YS, EL}) EXPECT_EQ("solution treated & aged", a.phaseLabel(I725, p, 0));
  EXPECT_TRUE(has(str(a.at(I725, UTS, 0).note), "$$1530F$$"));
  EXPECT_TRUE(has(str(a.at(I725, YS, 0).note), "$$1350F$$"));
  for (int phase : {0, 1}) {
    const BlockOfData& d = a.at(I725, SN, phase, 0);
    expectExtras(d, 0.6, 1e10, 1.0);
    // On a fatigue curve the breakpoints are cycles, although the accessor speaks of temperature;
    // the first segment ends at ten million.
    EXPECT_EQ(1e7, d.getTemperature(1));
  }
  // This stress-strain curve has no known strain rate, so the first field holds the marker as
  // well.
  expectExtras(a.at(I725, 4, 0, 0), 1e10, 1e10, 1.0);
}

TEST(NiAlloysP23, TensileAndRuptureOfInconel740) {
  const Alloys& a = alloys();
  for (int p : {UTS, YS, EL}) {
    // A phase split into orientations has no set of its own, and an unsplit phase has no
    // orientation 0; a lookup in the wrong form gives null. Phase 0 is of the first kind, phases 1
    // and 2 of the second.
    EXPECT_EQ(nullptr, a.find(I740, p, 0));
    EXPECT_NE(nullptr, a.find(I740, p, 0, 0));
    EXPECT_NE(nullptr, a.find(I740, p, 0, 1));
    for (int phase : {1, 2}) {
      EXPECT_NE(nullptr, a.find(I740, p, phase)) << p << " " << phase;
      EXPECT_EQ(nullptr, a.find(I740, p, phase, 0));
    }
    EXPECT_NE(std::string::npos, str(a.at(I740, p, 1).getReference()).find("SMC-090"));
    EXPECT_EQ(std::string::npos, str(a.at(I740, p, 2).getReference()).find("SMC-090"));
  }
  // The limits enclose 650C (923.15 K) and 875C (1148.15 K). The welds have their own constant,
  // 17.5 instead of 25, so parameters of the two master curves cannot be compared directly.
  expectMasterCurve(a.find(I740, RUPTURE, 0, 7), a.orientation(I740, RUPTURE, 0, 7), {25.0, 923, 1149, 14}, 25.691, 34.323);
  expectMasterCurve(a.find(I740, RUPTURE, 1, 3), a.orientation(I740, RUPTURE, 1, 3), {17.5, 973, 1074, 5}, 18.73, 24.14);
  const int base[] = {650, 700, 750, 800, 825, 850, 875}, welds[] = {700, 750, 800};
  const std::string lot = str(a.at(I740, RUPTURE, 0, 0).getComposition());
  // The loop below tests for equality only, which empty compositions would also satisfy.
  EXPECT_FALSE(lot.empty());
  for (int o = 0; o < 8; ++o) {
    const BlockOfData& d = a.at(I740, RUPTURE, 0, o);
    EXPECT_EQ(lot, str(d.getComposition()));
    // The last orientation is the master curve: it must name the same lot but has no test
    // temperature of its own.
    if (o < 7) {
      EXPECT_DOUBLE_EQ(TempConversion::convertCtoK(base[o]), d.getRefTemperatureK());
    }
  }
  for (int o = 0; o < 4; ++o) {
    const BlockOfData& d = a.at(I740, RUPTURE, 1, o);
    // The weld sets, their master curve among them, state no composition, unlike the base metal.
    EXPECT_EQ("", str(d.getComposition()));
    if (o < 3) {
      EXPECT_DOUBLE_EQ(TempConversion::convertCtoK(welds[o]), d.getRefTemperatureK());
    }
  }
}
