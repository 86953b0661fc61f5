// The CarTech Co-Cr-Mo alloys and the MAR-M alloys (zDefineCobaltAlloysP06):
// two groups, each opened by a separator, of seven materials in all.
#include <gtest/gtest.h>

#include <string>

#include "catalog/DefinePropNames.h"
#include "data/CobaltAlloysP03_Support.h"
#include "data/CobaltAlloysTestSupport.h"
#include "notes/ConstantsForCreepFatigueData.h"
#include "notes/ConstantsForSinglePointData.h"

namespace {

using namespace CobaltAlloysTest;
using P = DefinePropNames;

// Loads the run of alloy class 6 once, on the first call of p06(), and shares it as a const object
// among the tests. The first test fixes the order of the nine entries, two of them separators, and
// the counts of curves and single values. The next three cover the first group: room temperature
// values, physical curves, then the hot and fatigue curves of CCM alone. The last takes the second
// group. Much is checked by comparison inside the run, with ACUBE as the yardstick for its group,
// so a change to its sets can fail checks on other records.
const Alloys& p06() {
  static const Alloys run(6, 6, 130, 9);
  return run;
}

const long ACUBE = 8945, BIOBLU = 8947, CCM = 8948, CCM_PLUS = 3111, M302 = 476, M509 = 477, M918 = 478;

TEST(CobaltAlloysP06_CarTechAndMarM, AppendsNineRecordsAtTheIndex) {
  const char* const ISO = "5832-12 / 5832-4";
  // Separators count as records, carry the id -1 and leave the remaining fields at their defaults.
  // The last two numbers of a material are its curves and single values. For CCM the 15 curves are
  // five physical, four stress-strain and six fatigue curves, and the 13 single values are three
  // phases of three tensile properties plus four elastic constants.
  expectRecords(p06(), {{-1, "-----"},
                        {ACUBE, "CarTech ACUBE 100 Alloy", "Co", {}, "", 0, 0, 5, 13},
                        {BIOBLU, "CarTech BioBlu 27 Alloy", "Co", {{0, "R31538"}, {2, ISO}}, "", 0, 0, 5, 13},
                        {CCM,
                         "CarTech BioDur CCM Alloy",
                         "Co",
                         {{0, "R31537"}, {2, ISO}},
                         "F1537 F799 5832-4 F75 5832-12",
                         0,
                         0,
                         15,
                         13},
                        {CCM_PLUS,
                         "CarTech BioDur CCM Plus Alloy",
                         "Co",
                         {{0, "R31538"}, {2, ISO}},
                         "F1537 F799 5832-4 F75 5832-12 non-magnetic",
                         0,
                         0,
                         7,
                         4},
                        {-1, "-----"},
                        {M302, "MAR-M 302", "Co", {}, "", 1588.15, 1643.15, 8, 0},
                        {M509, "MAR-M 509", "Co", {}, "", 1608.15, 1678.15, 9, 0},
                        {M918, "MAR-M 918", "Co", {}, "", 0, 0, 1, 1}});
}

// Tensile values by phase of the three alloys, moduli from Msi, version
// "956" on every single value.
TEST(CobaltAlloysP06_CarTechAndMarM, CarTechRoomTemperatureValues) {
  const int UTS = P::ULTIMATE_TENSILE_STRENGTH, YS = P::YIELD_STRENGTH, EL = P::PERCENT_ELONGATION;
  const struct {
    long uid;
    int phase;
    const char* label;
    double uts, ys, el;
  } ROWS[] = {
      {ACUBE, 0, "hot worked", 1103, 758, 25},
      {ACUBE, 1, "warm worked", 1379, 1000, 26},
      {ACUBE, 2, "warm worked & aged", 1536, 1117, 12},
      {BIOBLU, 0, "annealed", 1035, 585, 25},
      {BIOBLU, 1, "warm worked", 1310, 930, 26},
      {BIOBLU, 2, "hot worked", 1100, 760, 25},
      {CCM, 0, "annealed", 1035, 585, 25},
      {CCM, 1, "warm worked", 1310, 930, 26},
      {CCM, 2, "hot worked", 1100, 760, 25},
  };
  for (const auto& r : ROWS) {
    SCOPED_TRACE(std::to_string(r.uid) + "/" + std::to_string(r.phase));
    // The tensile strength's note serves as the base for all three properties of the phase, so a
    // mistake in it shows up in the other two comparisons as well.
    const std::string note = str(p06().at(r.uid, UTS, r.phase).getNote());
    EXPECT_EQ(0u, note.find(std::string(r.label) + ", hardness HRC "));
    for (auto [p, v] : {std::pair<int, double>{UTS, r.uts}, {YS, r.ys}, {EL, r.el}}) {
      const BlockOfData& d = p06().at(r.uid, p, r.phase);
      EXPECT_EQ(r.label, p06().phaseLabel(r.uid, p, r.phase)) << p;
      // The extra words go before the ending the two notes share: from "x, src" and "x, 0.2%
      // offset, src" the common end is ", src", and the expected text is "x" + ", 0.2% offset" +
      // ", src". An empty tail asks for equal notes.
      CobaltAlloysP03Test::expectNoteWithTail(note, p == YS ? ", 0.2% offset" : "", str(d.getNote()));
      EXPECT_NEAR(v, valueAt(d, p, 293.15), 1e-9) << p;
      EXPECT_EQ("956", str(d.getAddEditHistoryVersionStr())) << p;
    }
  }
  const double msi = ConstantsForSinglePointData::MSI_TO_GPA;
  for (long uid : {ACUBE, BIOBLU, CCM, CCM_PLUS}) {
    SCOPED_TRACE(uid);
    EXPECT_NEAR(35 * msi, valueAt(p06().at(uid, P::ELASTIC_MODULUS, 0), P::ELASTIC_MODULUS, 293.15), 1e-9);
    EXPECT_NEAR(13.4 * msi, valueAt(p06().at(uid, P::SHEAR_MODULUS, 0), P::SHEAR_MODULUS, 293.15), 1e-9);
    // The value fits the other constants: E / (3 (1 - 2 nu)) with 35 and 0.3 gives 35 / 1.2 =
    // 29.17. A change to the modulus or to Poisson's ratio would have to be carried over here.
    EXPECT_NEAR(29.17 * msi, valueAt(p06().at(uid, P::BULK_MODULUS, 0), P::BULK_MODULUS, 293.15), 1e-9);
    EXPECT_NEAR(0.3, valueAt(p06().at(uid, P::POISSONS_RATIO, 0), P::POISSONS_RATIO, 293.15), 1e-12);
    EXPECT_TRUE(p06().at(uid, P::ELASTIC_MODULUS, 0).isSinglePointData());
    const std::string plain = str(p06().at(uid, P::ELASTIC_MODULUS, 0).getNote());
    EXPECT_EQ(plain, str(p06().at(uid, P::SHEAR_MODULUS, 0).getNote()));
    EXPECT_EQ(plain, str(p06().at(uid, P::POISSONS_RATIO, 0).getNote()));
    // The bulk modulus alone carries additional text in its note, so it is held to a greater
    // length instead of equality.
    EXPECT_GT(str(p06().at(uid, P::BULK_MODULUS, 0).getNote()).size(), plain.size());
    EXPECT_EQ(p06().phaseLabel(uid, P::DL_L, 0), p06().phaseLabel(uid, P::ELASTIC_MODULUS, 0));
  }
  // Checks the factor by a literal, 35 x 6.895 = 241.325, since the expectations in the loop are
  // built from the same constant.
  EXPECT_NEAR(241.325, 35 * msi, 1e-9);
  // CCM_PLUS has no tensile values, which is why it is absent from ROWS and counts only four
  // single values.
  EXPECT_EQ(nullptr, p06().find(CCM_PLUS, UTS, 0));
}

// BioBlu 27 and BioDur CCM carry ACUBE 100's curves; CCM Plus has its own,
// with conductivity to 1453.16 K and specific heat and diffusivity to 1373.16
// K.
TEST(CobaltAlloysP06_CarTechAndMarM, CarTechCurves) {
  const int PROPERTIES[] = {P::DL_L, P::DENSITY, P::MTE, P::CTE, P::THERMAL_CONDUCTIVITY};
  for (int p : PROPERTIES) {
    SCOPED_TRACE(p);
    const BlockOfData& acube = p06().at(ACUBE, p, 0);
    // The curves of the two siblings are compared with ACUBE's, so the range and reference
    // temperature checks that follow need to look at ACUBE only.
    for (long uid : {BIOBLU, CCM}) FeAlloysTest::expectSameCurve(acube, p06().at(uid, p, 0));
    EXPECT_EQ(p == P::THERMAL_CONDUCTIVITY ? 1450 : 1423.16, acube.getTemperature(acube.getNumOfEqu()));
    EXPECT_EQ(p == P::DL_L || p == P::MTE ? 293 : 0, acube.getRefTemperatureK());
    const BlockOfData& plus = p06().at(CCM_PLUS, p, 0);
    EXPECT_EQ(1453.16, plus.getTemperature(plus.getNumOfEqu()));
    EXPECT_EQ(acube.getRefTemperatureK(), plus.getRefTemperatureK());
  }
  EXPECT_EQ(1373.16, p06().at(CCM_PLUS, P::SPECIFIC_HEAT, 0).getTemperature(1));
  // Index 2 is the end of the second segment, whereas the specific heat above already ends with
  // its first.
  EXPECT_EQ(1373.16, p06().at(CCM_PLUS, P::THERMAL_DIFFUSIVITY, 0).getTemperature(2));
  // ACUBE 100's quoted mean coefficient runs up to 8 % above dL/L's ratio to
  // T - 293 (the sheet's own); CCM Plus's sets are made to agree.
  expectExpansionSetsAgree(p06(), CCM_PLUS, 0.01);
  // CCM Plus's mean coefficient follows the maker's curve of the family.
  for (double T = 300; T <= 1420; T += 80) {
    const double acube = valueAt(p06().at(ACUBE, P::MTE, 0), P::MTE, T);
    // Allows 1.5 % either way. The last temperature, 1420 K, still lies within ACUBE's range,
    // which ends at 1423.16 K.
    EXPECT_NEAR(acube, valueAt(p06().at(CCM_PLUS, P::MTE, 0), P::MTE, T), 0.015 * acube) << T;
  }
  // Its density agrees with the quoted conductivity, specific heat and
  // diffusivity: k / (4.184 cp a).
  for (double T = 300; T <= 1370; T += 100) {
    const double k = valueAt(p06().at(CCM_PLUS, P::THERMAL_CONDUCTIVITY, 0), P::THERMAL_CONDUCTIVITY, T);
    const double cp = valueAt(p06().at(CCM_PLUS, P::SPECIFIC_HEAT, 0), P::SPECIFIC_HEAT, T);
    const double a = valueAt(p06().at(CCM_PLUS, P::THERMAL_DIFFUSIVITY, 0), P::THERMAL_DIFFUSIVITY, T);
    // The relation between the four properties solved for density; 4.184 turns calories into
    // joules. The tolerance is a fixed 0.03 x 8.28 = 0.2484 at all temperatures. The loop stops at
    // 1300 K, below the 1373.16 K where specific heat and diffusivity end.
    EXPECT_NEAR(k / (4.184 * cp * a), valueAt(p06().at(CCM_PLUS, P::DENSITY, 0), P::DENSITY, T), 0.03 * 8.28) << T;
  }
}

// BioDur CCM's hot curves at 20/s and its laser powder bed fusion fatigue.
TEST(CobaltAlloysP06_CarTechAndMarM, BioDurCcmStressStrainAndFatigue) {
  const int SS = P::TRUE_STRESS_TRUE_STRAIN, SN = P::FATIGUE_S_N_CURVE;
  // Test temperatures in Fahrenheit by orientation, in ascending order because each curve is
  // expected to lie below the one before it. The first, 1800 F, is stored as 1255.372 K.
  const double F[] = {1800, 1900, 2000, 2100};
  for (int o = 0; o < 4; ++o) {
    SCOPED_TRACE(o);
    const BlockOfData& d = p06().at(CCM, SS, 0, o);
    EXPECT_EQ("20/s", p06().phaseLabel(CCM, SS, 0));
    EXPECT_NEAR((F[o] - 32) / 1.8 + 273.15, d.getRefTemperatureK(), 1e-9);
    EXPECT_EQ(20, d.getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
    EXPECT_EQ(0, d.getTemperature(0));
    EXPECT_EQ(0.4, d.getTemperature(1));
    EXPECT_EQ(str(p06().at(CCM, SS, 0, 0).getNote()), str(d.getNote()));
    for (double e = 0; e <= 0.4; e += 0.05) {
      if (o > 0) {
        EXPECT_LT(valueAt(d, SS, e), valueAt(p06().at(CCM, SS, 0, o - 1), SS, e)) << e;
      }
      // Strain 0 has no earlier point to compare with; from 0.05 on the stress has to rise with
      // every step.
      if (e > 0) {
        EXPECT_GT(valueAt(d, SS, e), valueAt(d, SS, e - 0.05)) << e;
      }
    }
  }
  EXPECT_NEAR(220.830791, valueAt(p06().at(CCM, SS, 0, 0), SS, 0), 1e-6);
  const std::string kind =
      str(ConstantsForCreepFatigueData::getFatigueType(ConstantsForCreepFatigueData::SN_MAXIMUM_STRESS));
  const Material& m = p06().byId(CCM);
  for (int o = 0; o < 6; ++o) {
    SCOPED_TRACE(o);
    const BlockOfData& d = p06().at(CCM, SN, 0, o);
    // The six curves come in pairs, an even orientation for the unnotched specimen and the odd one
    // after it for the notched. The last argument of expectExtras depends on this order: 1.0 or
    // 2.28.
    const bool notched = o % 2 == 1;
    FeAlloysTest::expectExtras(d, 0, 1e10, notched ? 2.28 : 1.0);
    EXPECT_NEAR(293.15, d.getRefTemperatureK(), 1e-9);
    EXPECT_EQ(10000000, d.getTemperature(2));
    EXPECT_EQ("956", str(d.getAddEditHistoryVersionStr()));
    EXPECT_EQ(str(p06().at(CCM, SN, 0, 0).getComposition()), str(d.getComposition()));
    // The fatigue data cite a source other than that of the physical sets, so the reference must
    // not be copied from there.
    EXPECT_NE(str(p06().at(CCM, P::DL_L, 0).getReference()), str(d.getReference()));
    const std::string note = str(d.getNote()), label = str(DataTest::orientationLabel(m, SN, 0, o));
    EXPECT_EQ(note.size() - kind.size(), note.rfind(kind));
    EXPECT_EQ(label.size() - kind.size(), label.rfind(kind));
    // Only the unnotched notes quote strengths in MPa. The summary comparison after the loop
    // relies on it and therefore reads the even orientations 2 and 4.
    EXPECT_EQ(!notched, note.find(" MPa") != std::string::npos) << note;
    // The endurance level meets the sloping line at the middle breakpoint.
    const double knee = d.getTemperature(1);
    // The breakpoints are stored in cycles but the polynomials run in their natural logarithm, so
    // the knee has to go through std::log first; 1e7 cycles become about 16.12. valueAt() takes
    // plain cycles, as the call after the loop shows.
    EXPECT_NEAR(DataTest::polynomialValue(d.getEquation(0), std::log(knee)),
                DataTest::polynomialValue(d.getEquation(1), std::log(knee)), 1e-3);
  }
  EXPECT_NEAR(132, valueAt(p06().at(CCM, SN, 0, 0), SN, 2309788.8), 0.5);
  // The heat-treated and HIPed unnotched notes share their tensile summary.
  const std::string ht = str(p06().at(CCM, SN, 0, 2).getNote()), hip = str(p06().at(CCM, SN, 0, 4).getNote());
  // Takes 40 characters starting 20 before the first " MPa". That text has to begin at position 20
  // or later; if it comes earlier or is missing, the unsigned start becomes huge and substr()
  // throws.
  const auto summary = [](const std::string& s) { return s.substr(s.find(" MPa") - 20, 40); };
  EXPECT_EQ(summary(ht), summary(hip));
}

// The MAR-M alloys: "solid" for the physical sets, "as-cast" for the
// mechanical ones and as the conductivity's orientation.
TEST(CobaltAlloysP06_CarTechAndMarM, MarMAlloys) {
  const int UTS = P::ULTIMATE_TENSILE_STRENGTH, YS = P::YIELD_STRENGTH, EL = P::PERCENT_ELONGATION;
  for (long uid : {M302, M509}) {
    SCOPED_TRACE(uid);
    // The label is read from the dL/L set and not written out, so the loop below proves that the
    // physical sets agree on it, not what it says.
    const std::string solid = p06().phaseLabel(uid, P::DL_L, 0);
    for (int p : {P::CTE, P::DENSITY, P::MTE, P::THERMAL_CONDUCTIVITY})
      EXPECT_EQ(solid, p06().phaseLabel(uid, p, 0)) << p;
    for (int p : {UTS, YS, EL}) {
      EXPECT_EQ("as-cast", p06().phaseLabel(uid, p, 0)) << p;
      EXPECT_EQ(1255.41, p06().at(uid, p, 0).getTemperature(p06().at(uid, p, 0).getNumOfEqu())) << p;
    }
    EXPECT_EQ("as-cast", p06().orientationLabel(uid, P::THERMAL_CONDUCTIVITY, 0, 0));
    // The conductivity exists only under its orientation; a lookup at phase level has to come back
    // empty.
    EXPECT_EQ(nullptr, p06().find(uid, P::THERMAL_CONDUCTIVITY, 0));
    const std::string uts = str(p06().at(uid, UTS, 0).getNote());
    // Here the extra words simply follow the tensile note, unlike the first group, where they are
    // inserted before a shared ending.
    EXPECT_EQ(uts + ", 0.2% offset", str(p06().at(uid, YS, 0).getNote()));
    EXPECT_EQ(uts + ", elongation in LL(2 inch)LL", str(p06().at(uid, EL, 0).getNote()));
    expectExpansionSetsAgree(p06(), uid, 0.01);
  }
  // The segment counts are mirrored between the two alloys: three for tensile and two for yield
  // strength in M302, the reverse in M509. Copying one alloy's sets to the other would fail here.
  EXPECT_EQ(3, p06().at(M302, UTS, 0).getNumOfEqu());
  EXPECT_EQ(2, p06().at(M302, YS, 0).getNumOfEqu());
  EXPECT_EQ(2, p06().at(M509, UTS, 0).getNumOfEqu());
  EXPECT_EQ(3, p06().at(M509, YS, 0).getNumOfEqu());
  EXPECT_EQ(1255.41, p06().at(M302, P::THERMAL_CONDUCTIVITY, 0, 0).getTemperature(1));
  EXPECT_EQ(1366.51, p06().at(M509, P::THERMAL_CONDUCTIVITY, 0, 0).getTemperature(1));
  const BlockOfData& rho = p06().at(M918, P::DENSITY, 0);
  EXPECT_TRUE(rho.isSinglePointData());
  EXPECT_NEAR(8.87, valueAt(rho, P::DENSITY, 293.15), 1e-12);
  // This single density shares its note with ACUBE's elastic modulus, a record of the other group,
  // so rewording that note affects both. Its reference stays empty.
  EXPECT_EQ(str(p06().at(ACUBE, P::ELASTIC_MODULUS, 0).getNote()), str(rho.getNote()));
  EXPECT_EQ("", str(rho.getReference()));
  EXPECT_EQ(1143.16, p06().at(M918, P::ELASTIC_MODULUS, 0).getTemperature(1));
}

}  // namespace
