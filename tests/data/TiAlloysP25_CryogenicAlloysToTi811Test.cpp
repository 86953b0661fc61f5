// zDefineTiAlloysP25: the four cryogenic sheet and bar alloys, Ti - 7 Al -
// 12 Zr, Ti - 8 Al - 1 Ta and Ti-8-1-1: the records and the keys of their
// data sets, the version codes and test temperatures, strain rates and
// tested batches, the creep data held together (master curve, creep
// strengths by strain, isochronous curves, creep rates with their points)
// and Ti-8-1-1's elastic constants, shared direction curves and S-N data.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "catalog/DefinePropNames.h"
#include "data/TiAlloysTestSupport.h"
#include "model/NoteAndReference.h"

namespace {

using namespace TiAlloysTest;
using P = DefinePropNames;
using FeAlloysTest::valueAt;

constexpr long TI6531 = 16319, TI73 = 16317, TI74MO = 16316, TI74V = 16318, TI712ZR = 16308, TI81TA = 18989,
               TI811 = 2847;
const Titanium& ti() { return classRun(25, 64, 7); }

TEST(TiAlloysP25, AppendsSevenRecords) {
  EXPECT_EQ(ti().start() + 7, ti().end());
  struct Row {
    long uid;
    const char* name;
    const char* composition;
    double liquidus;
    int curves, singles;
  };
  const Row rows[] = {
      {TI6531, "Ti - 6.5 Al - 3 Mo - 1 V (wt %)", "bal. Ti, 6.5 Al, 3 Mo, 1 V (wt %)", 0, 3, 0},
      {TI73, "Ti - 7 Al - 3 Mo (wt %)", "bal. Ti, 7 Al, 3 Mo (wt %)", 0, 19, 1},
      {TI74MO, "Ti - 7 Al - 4 Mo (wt %)", "bal. Ti, 7 Al, 4 Mo (wt %)", 1923.15, 6, 0},
      {TI74V, "Ti - 7 Al - 4 V (wt %)", "bal. Ti, 7 Al, 4 V (wt %)", 0, 3, 0},
      {TI712ZR, "Ti - 7 Al - 12 Zr (wt %)", "bal. Ti, 7 Al, 12 Zr (wt %)", 0, 11, 1},
      {TI81TA, "Ti - 8 Al - 1 Ta (wt %)", "bal. Ti, 8 Al, 1 Ta (wt %)", 0, 51, 4},
      {TI811, "Ti - 8 Al - 1 Mo - 1 V (wt %)",
       "bal. Ti, (7.5-8.5) Al, (0.75-1.25) Mo, (0.75-1.75) V, 0.0125 H max, 0.15 O max, 0.05 N max, 0.08 C max (wt %)",
       1873.15, 23, 3},
  };
  for (int i = 0; i < 7; ++i) {
    SCOPED_TRACE(rows[i].uid);
    expectIdentity(ti().record(i), rows[i].uid, rows[i].name, i == 6 ? "MIL-T-9046 MIL-T-9047 L-7102" : "",
                   rows[i].composition, 0, rows[i].liquidus);
    EXPECT_EQ(rows[i].curves, countSets(ti().record(i)).curves);
    EXPECT_EQ(rows[i].singles, countSets(ti().record(i)).singles);
    EXPECT_EQ("", str(ti().record(i).getMaterialNote()));
    if (i != 2 && i != 6) expectDesignations(ti().record(i), {});
  }
  expectDesignations(ti().record(2), {{0, "R56740"}, {7, "7Al-4Mo"}});
  expectDesignations(ti().record(6), {{0, "R54810"}, {7, "4915 / 4916 / 4972 / 4973"}});
}

TEST(TiAlloysP25, SetsByPropertyPhaseAndOrientation) {
  const std::vector<int> none, one{0}, two{0, 1}, three = slotRun(0, 2), four = slotRun(0, 3);
  const int UTS = P::ULTIMATE_TENSILE_STRENGTH, YS = P::YIELD_STRENGTH, EL = P::PERCENT_ELONGATION;
  std::vector<RecordSlots> rows;
  for (long uid : {TI6531, TI74V})
    for (int p : {UTS, YS, EL}) rows.push_back({uid, p, 0, false, one});
  for (long uid : {TI73, TI74MO})
    for (int p : {UTS, YS, EL}) rows.push_back({uid, p, 0, false, two});
  rows.push_back({TI73, P::DENSITY, 0, true, none});
  rows.push_back({TI73, UTS, 1, false, slotRun(0, 5)});
  rows.push_back({TI73, UTS, 2, false, slotRun(0, 6)});
  rows.push_back({TI712ZR, P::DENSITY, 0, true, none});
  for (int p : {UTS, YS, EL})
    for (int ph = 0; ph < 2; ++ph) rows.push_back({TI712ZR, p, ph, false, one});
  rows.push_back({TI712ZR, P::CREEP_STRENGTH, 0, false, slotRun(0, 4)});
  rows.push_back({TI81TA, P::DENSITY, 0, true, none});
  for (int p : {UTS, YS, EL})
    for (int ph = 0; ph < 2; ++ph) rows.push_back({TI81TA, p, ph, true, none});
  for (int ph = 0; ph < 3; ++ph) rows.push_back({TI81TA, P::CREEP_STRENGTH, ph, false, two});
  rows.push_back({TI81TA, P::CREEP_STRENGTH, 3, false, {1}});
  rows.push_back({TI81TA, P::ISOCHRONOUS_CREEP, 0, false, slotRun(0, 24)});
  rows.push_back({TI81TA, P::ISOCHRONOUS_CREEP, 1, false, slotRun(0, 12)});
  rows.push_back({TI81TA, P::CREEP_RATE, 0, false, three});
  for (int p :
       {P::DL_L, P::DENSITY, P::MTE, P::THERMAL_CONDUCTIVITY, P::POISSONS_RATIO, P::SHEAR_MODULUS, P::BULK_MODULUS})
    rows.push_back({TI811, p, 0, true, none});
  rows.push_back({TI811, P::ELASTIC_MODULUS, 0, false, two});
  for (int p : {UTS, YS}) {
    rows.push_back({TI811, p, 0, false, two});
    rows.push_back({TI811, p, 1, false, four});
  }
  rows.push_back({TI811, EL, 0, true, none});
  rows.push_back({TI811, P::FATIGUE_S_N_CURVE, 0, false, four});
  EXPECT_EQ(125, expectSetSlots(ti(), 0, rows));
}

// The low-temperature report's sets "976", the estimated densities and the
// interstitial series "994", Ti - 8 Al - 1 Ta "994", Ti-8-1-1 the usual
// code; every label naming a test temperature carries it.
TEST(TiAlloysP25, VersionsAndTestTemperatures) {
  const long uids[] = {TI6531, TI73, TI74MO, TI74V, TI712ZR, TI81TA, TI811};
  const int tested[] = {0, 0, 0, 0, 4, 48, 4};
  for (int i = 0; i < 7; ++i) {
    SCOPED_TRACE(uids[i]);
    const long uid = uids[i];
    EXPECT_EQ(tested[i], expectTestTemperaturesOfLabels(ti(), uid, [uid](int p, int q) -> std::string {
                if (uid == TI811) return "948";
                if (uid == TI81TA) return "994";
                const bool estimated = uid == TI73 && (p == P::DENSITY || q > 0);
                return estimated ? "994" : "976";
              }));
  }
}

// The strain rates of the low-temperature tests, the tested batches of
// Ti - 7 Al - 3 Mo and Ti - 7 Al - 4 Mo, and the interstitial series: each
// bar its rate and the composition its label completes.
TEST(TiAlloysP25, StrainRatesAndTestedBatches) {
  for (long uid : {TI6531, TI73, TI74MO, TI74V})
    for (int o = 0; o < 2; ++o)
      for (int p : {P::ULTIMATE_TENSILE_STRENGTH, P::YIELD_STRENGTH, P::PERCENT_ELONGATION}) {
        const BlockOfData* d = ti().find(uid, p, 0, o);
        if (!d) continue;
        EXPECT_EQ(p == P::YIELD_STRENGTH ? 3.47e-5 : 1.39e-4,
                  d->getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
        const std::string batch = str(d->getComposition());
        EXPECT_EQ(uid == TI73     ? "bal. Ti, 7.03 Al, 2.7 Mo, 0.036 C, 0.014 N, 0.094 O, 0.011 H (wt %)"
                  : uid == TI74MO ? "bal. Ti, 7.16 Al, 4.19 Mo, 0.065 C, 0.007 N, 0.08 O, 0.0036 H (wt %)"
                                  : "",
                  batch)
            << uid << " " << p << "|" << o;
      }
  EXPECT_EQ(13, expectInterstitialBatches(ti(), TI73, P::ULTIMATE_TENSILE_STRENGTH, {{1, 0.02}, {2, 2.0}},
                                          "bal. Ti, 6.2 Al, 2.4 Mo, "));
  for (int o = 0; o < 6; ++o)
    EXPECT_EQ(ti().orientationLabel(TI73, P::ULTIMATE_TENSILE_STRENGTH, 1, o),
              ti().orientationLabel(TI73, P::ULTIMATE_TENSILE_STRENGTH, 2, o));
}

// Ti - 7 Al - 12 Zr's creep strengths follow the quoted master curve and
// carry their 0.1 % strain.
TEST(TiAlloysP25, Ti7Al12ZrCreepStrength) {
  EXPECT_EQ(4, expectFollowMasterCurve(ti(), TI712ZR, P::CREEP_STRENGTH, 0, 4, 0.005));
  for (int o = 0; o < 5; ++o)
    EXPECT_EQ(0.1,
              ti().at(TI712ZR, P::CREEP_STRENGTH, 0, o).getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
  EXPECT_EQ(699, ti().at(TI712ZR, P::CREEP_STRENGTH, 0, 4).getLMP_info().minT);
  EXPECT_EQ("", str(ti().at(TI712ZR, P::DENSITY, 0).note));
}

// Ti - 8 Al - 1 Ta: every set but the density on the tested heat; the
// high-temperature tensile curves through the strengths the creep-rate
// notes state; the creep strengths rising with the strain, the
// isochronous curves through them (the note of the 450 h to 1,500 h
// curves at 0.3 %), and the creep-rate curves over their points.
TEST(TiAlloysP25, Ti8Al1TaCreepData) {
  const std::string heat = "bal. Ti, 7.67 Al, 0.96 Ta, 0.19 Fe, 0.02 C, 0.011 N, 0.0126 H (wt %)";
  int tested = 0;
  DataTest::forEachDataSet(ti().byId(TI81TA), [&](int p, int, int, const BlockOfData& d) {
    if (p == P::DENSITY) return;
    ++tested;
    EXPECT_EQ(heat, str(d.getComposition())) << p;
  });
  EXPECT_EQ(54, tested);
  EXPECT_NEAR(930.825, valueAt(ti().at(TI81TA, P::ULTIMATE_TENSILE_STRENGTH, 0), P::ULTIMATE_TENSILE_STRENGTH, 293.15),
              1e-9);
  expectHotStrengthsOfCreepRateNotes(ti(), TI81TA, 1, 3);
  expectCreepStrengthRisesWithStrain(ti(), TI81TA, 4, 2);
  std::map<std::pair<int, int>, double> noteStrains;
  for (int o = 15; o < 25; ++o) noteStrains[{0, o}] = 0.003;
  EXPECT_EQ(38, expectIsochronousThroughCreepStrengths(ti(), TI81TA, {0.001, 0.003, 0.005, 0.01}, noteStrains));
  EXPECT_EQ(1000,
            ti().at(TI81TA, P::ISOCHRONOUS_CREEP, 0, 21).getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
  // The 1000 F line is the source's own; the others are fitted to their points.
  expectCreepRateLineFitsItsPoints(ti(), TI81TA, 0, 2);
  expectCreepRateLineFitsItsPoints(ti(), TI81TA, 2, 5);
  FXArray<double> x, y;
  RawData::getData(ti().orientation(TI81TA, P::CREEP_RATE, 0, 1)->getRawData().getDataPoints(), &x, &y);
  EXPECT_EQ(5, x.no());
}

// Ti-8-1-1: the stated shear and bulk moduli follow from the modulus in
// tension at room temperature and Poisson's ratio; one curve for both
// directions of each sheet; the expansion cited to three sources; the S-N
// curves with no R ratio, the notched one Kt 4, the welded ones below the
// base sheet.
TEST(TiAlloysP25, Ti811Data) {
  const int E = P::ELASTIC_MODULUS;
  const double e = valueAt(ti().at(TI811, E, 0, 0), E, 293);
  const double nu = valueAt(ti().at(TI811, P::POISSONS_RATIO, 0), P::POISSONS_RATIO, 293.15);
  EXPECT_NEAR(e / (2 * (1 + nu)), valueAt(ti().at(TI811, P::SHEAR_MODULUS, 0), P::SHEAR_MODULUS, 293.15), 0.2);
  EXPECT_NEAR(e / (3 * (1 - 2 * nu)), valueAt(ti().at(TI811, P::BULK_MODULUS, 0), P::BULK_MODULUS, 293.15), 0.5);
  for (int p : {P::ULTIMATE_TENSILE_STRENGTH, P::YIELD_STRENGTH}) {
    for (int o : {0, 2}) ElementTest::expectSameSegments(ti().at(TI811, p, 1, o), ti().at(TI811, p, 1, o + 1));
    ElementTest::expectSameSegments(ti().at(TI811, p, 0, 0), ti().at(TI811, p, 0, 1));
  }
  const std::string ref = str(ti().at(TI811, P::DL_L, 0).getReference());
  const std::string sep = str(NoteAndReference::getReferenceSeparator());
  int joins = 0;
  for (size_t at = ref.find(sep); at != std::string::npos; at = ref.find(sep, at + sep.size())) ++joins;
  EXPECT_EQ(2, joins);
  const int S = P::FATIGUE_S_N_CURVE;
  for (int o = 0; o < 4; ++o) {
    EXPECT_EQ(1e10, ti().at(TI811, S, 0, o).getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
    EXPECT_EQ(o == 1 ? 4.0 : 1.0, ti().orientation(TI811, S, 0, o)->getKtForFatigue());
  }
  for (int o : {2, 3})
    for (double n = 20000; n <= 1e7; n *= 2)
      EXPECT_LT(valueAt(ti().at(TI811, S, 0, o), S, n), valueAt(ti().at(TI811, S, 0, 0), S, n)) << o << " " << n;
}

}  // namespace
