// Evanohm alloys R and S, CB and CBX Cupron, Manganin and Manganin alloys
// 13 and 130, BALCO alloy 400, the radio alloys 30 to 180 and Kanthal A
// (zDefineResistanceAlloysP02): identity, the
// resistivity and conductivity twins, Evanohm R's expansion read back from
// its linear expansion, Manganin's from its density, solid and melt, the
// conductivity down to 0.5 K, the specific heat the Cupron alloys share,
// and CB Cupron's fatigue curves, the NBS strip's as FERRY alloy's are.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "catalog/DefinePropNames.h"
#include "catalog/UserLabels.h"
#include "data/ResistanceAlloysTestSupport.h"
#include "model/NoteAndReference.h"
#include "notes/ConstantsForDiscontinuities.h"
#include "notes/ConstantsForSinglePointData.h"
#include "notes/PhaseOrientationNames.h"

namespace {

using namespace ResistanceAlloysTest;
using P = DefinePropNames;

const Alloys& alloys() {
  static const Alloys run(2, 2, 35, 15);
  return run;
}

const long EVANOHM_R = 2402, EVANOHM_S = 2403, CB_CUPRON = 2404, CBX_CUPRON = 2405, MANGANIN = 17333,
           MANGANIN_13 = 11732, MANGANIN_130 = 2406, BALCO = 2407, ALLOY_30 = 2408, ALLOY_60 = 2409, ALLOY_90 = 2410,
           ALLOY_180 = 2411, KANTHAL_A = 2412, FERRY = 2392;

TEST(ResistanceAlloysP02_EvanohmCupron, AppendsFifteenRecordsAtTheIndex) {
  // The ASTM designation of CBX Cupron is given as "B267_class_5A"; the
  // record stores its underscores as blanks.
  // clang-format off
  expectEntries(alloys(), {
      {EVANOHM_R,  "Evanohm alloy R", "Ni",    {{4, "B267"}}, "", 0, 0, 0, 7, 2},
      {EVANOHM_S,  "Evanohm alloy S", "Ni",    {{4, "B267"}}, "", 0, 0, 0, 2, 1},
      {CB_CUPRON,  "CB Cupron",       "Cu Ni", {{4, "B267"}}, "", 0, 0, 0, 5, 1},
      {CBX_CUPRON, "CBX Cupron",      "Cu Ni", {{4, "B267 class 5A"}}, "", 0, 0, 0, 3, 3},
      {MANGANIN,   "Manganin",        "Cu",    {{1, "2.1362"}}, "", 1233.15, 0, 0, 12, 10},
      {MANGANIN_13, "Manganin alloy 13", "Cu", {{4, "A480 / B267"}}, "", 0, 0, 0, 8, 9},
      {MANGANIN_130, "Manganin alloy 130", "Cu", {{4, "B267"}}, "", 0, 0, 0, 13, 2},
      {BALCO,      "BALCO alloy 400", "Ni",    {{4, "B267"}}, "", 0, 0, 0, 2, 1},
      {-1,         "-----",           "Ni Fe"},
      {ALLOY_30,   "alloy 30",        "Cu",    {}, "Radio alloy 30", 0, 0, 0, 2, 1},
      {ALLOY_60,   "alloy 60",        "Cu",    {}, "Radio alloy 60", 0, 0, 0, 3, 1},
      {ALLOY_90,   "alloy 90",        "Cu",    {}, "Radio alloy 90", 0, 0, 0, 4, 1},
      {ALLOY_180,  "alloy 180",       "Cu",    {}, "Radio alloy 180", 0, 0, 0, 3, 1},
      {-1,         "-----",           "Fe Cr"},
      {KANTHAL_A,  "Kanthal A",       "Fe",    {}, "", 0, 0, 0, 7, 6, true},
  });
  // clang-format on
}

TEST(ResistanceAlloysP02_EvanohmCupron, EveryResistivityHasItsConductivityTwin) {
  for (long uid : {EVANOHM_R, EVANOHM_S, CB_CUPRON, CBX_CUPRON}) EXPECT_EQ(1, expectConductivityTwins(alloys(), uid));
  // Manganin's pair covers the solid and the melt.
  EXPECT_EQ(2, expectConductivityTwins(alloys(), MANGANIN));
  // Manganin alloy 13's covers its two tempers.
  EXPECT_EQ(2, expectConductivityTwins(alloys(), MANGANIN_13));
  EXPECT_EQ(2, expectConductivityTwins(alloys(), MANGANIN_130));
  int all = 2 + 2 + 2 + 4;
  for (long uid : {BALCO, ALLOY_30, ALLOY_60, ALLOY_90, ALLOY_180, KANTHAL_A})
    all += expectConductivityTwins(alloys(), uid);
  EXPECT_EQ(16, all);
  const std::string wire = str(alloys().at(EVANOHM_R, P::ELECTRICAL_RESISTIVITY, 0).getNote());
  EXPECT_EQ(0u, wire.find("data for wire, "));
  EXPECT_EQ(wire, str(alloys().at(CBX_CUPRON, P::ELECTRICAL_RESISTIVITY, 0).getNote()));
  EXPECT_EQ(0u, str(alloys().at(EVANOHM_S, P::ELECTRICAL_RESISTIVITY, 0).getNote()).find("data for LL(0.001 inch)LL"));
  // The precision alloys hold their resistivity within half a per cent over
  // the range (Evanohm within a few hundredths).
  for (long uid : {EVANOHM_R, EVANOHM_S, CB_CUPRON, CBX_CUPRON}) {
    const BlockOfData& d = alloys().at(uid, P::ELECTRICAL_RESISTIVITY, 0);
    const double at293 = valueAt(d, P::ELECTRICAL_RESISTIVITY, 293);
    for (int k = 0; k <= d.getNumOfEqu(); ++k) {
      EXPECT_NEAR(at293, valueAt(d, P::ELECTRICAL_RESISTIVITY, d.getTemperature(k)), 5e-3 * at293) << uid;
    }
  }
}

TEST(ResistanceAlloysP02_EvanohmCupron, EvanohmExpansionAndConductivity) {
  expectExpansionFromDlL(alloys(), EVANOHM_R, 0.005);
  // The expansion starts below room temperature, at 259 K.
  EXPECT_EQ(259, alloys().at(EVANOHM_R, P::DENSITY, 0).getTemperature(0));
  // The conductivity runs from 0.5 K, about in proportion to T at the
  // lowest temperatures, to the room-temperature value the diffusivity,
  // specific heat and density give.
  const BlockOfData& k = alloys().at(EVANOHM_R, P::THERMAL_CONDUCTIVITY, 0);
  EXPECT_EQ(0.5, k.getTemperature(0));
  EXPECT_EQ(293.16, k.getTemperature(4));
  EXPECT_NEAR(2.0, valueAt(k, P::THERMAL_CONDUCTIVITY, 2) / valueAt(k, P::THERMAL_CONDUCTIVITY, 1), 0.05);
  const double cp = valueAt(alloys().at(EVANOHM_R, P::SPECIFIC_HEAT, 0), P::SPECIFIC_HEAT, 293.15);
  const double rho = valueAt(alloys().at(EVANOHM_R, P::DENSITY, 0), P::DENSITY, 293);
  const double a = valueAt(alloys().at(EVANOHM_R, P::THERMAL_DIFFUSIVITY, 0), P::THERMAL_DIFFUSIVITY, 293.15);
  EXPECT_NEAR(a, valueAt(k, P::THERMAL_CONDUCTIVITY, 293) / (4.184 * cp * rho), 0.01 * a);
  // Its second citation, after the separator, is the maker's sheet the
  // specific heat cites.
  const std::string sheet = str(alloys().at(EVANOHM_R, P::SPECIFIC_HEAT, 0).getReference());
  const std::string ref = str(k.getReference());
  EXPECT_EQ(str(NoteAndReference::getReferenceSeparator()) + sheet, ref.substr(ref.size() - sheet.size() - 3));
}

// CB and CBX Cupron share one specific-heat curve; CBX Cupron's diffusivity
// follows from it, its conductivity and its density.
TEST(ResistanceAlloysP02_EvanohmCupron, CupronAlloysShareTheirSpecificHeat) {
  const BlockOfData& cb = alloys().at(CB_CUPRON, P::SPECIFIC_HEAT, 0);
  const BlockOfData& cbx = alloys().at(CBX_CUPRON, P::SPECIFIC_HEAT, 0);
  EXPECT_TRUE(sameCurve(cb, cbx));
  EXPECT_EQ(str(cb.getNote()), str(cbx.getNote()));
  const double k = valueAt(alloys().at(CBX_CUPRON, P::THERMAL_CONDUCTIVITY, 0), P::THERMAL_CONDUCTIVITY, 293.15);
  const double rho = valueAt(alloys().at(CBX_CUPRON, P::DENSITY, 0), P::DENSITY, 293.15);
  const double a = valueAt(alloys().at(CBX_CUPRON, P::THERMAL_DIFFUSIVITY, 0), P::THERMAL_DIFFUSIVITY, 293.15);
  EXPECT_NEAR(a, k / (4.184 * valueAt(cbx, P::SPECIFIC_HEAT, 293) * rho), 0.002 * a);
}

// CB Cupron's two fatigue curves are the NBS monograph's Cu-45Ni strip, the
// same as FERRY alloy's in zDefineResistanceAlloysP00.
TEST(ResistanceAlloysP02_EvanohmCupron, CupronFatigueIsFerrysStrip) {
  static const Alloys both(0, 2, 60, 9 + 12 + 15);
  for (int o = 0; o < 2; ++o) {
    const BlockOfData& cupron = both.at(CB_CUPRON, P::FATIGUE_S_N_CURVE, 0, o);
    const BlockOfData& ferry = both.at(FERRY, P::FATIGUE_S_N_CURVE, 0, o);
    EXPECT_TRUE(sameCurve(cupron, ferry)) << o;
    EXPECT_EQ(str(ferry.getNote()), str(cupron.getNote()));
    EXPECT_EQ(str(ferry.getComposition()), str(cupron.getComposition()));
    EXPECT_EQ(both.orientationLabel(FERRY, P::FATIGUE_S_N_CURVE, 0, o),
              both.orientationLabel(CB_CUPRON, P::FATIGUE_S_N_CURVE, 0, o));
    EXPECT_EQ(-1, cupron.getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
    EXPECT_EQ("994", str(cupron.getAddEditHistoryVersionStr()));
  }
}

// Manganin: its expansion follows from its density in the solid (from
// 293 K) and in the melt (from 1293 K, above its melting point); every set
// carries the version of its sources, 982; the maker's specific heat is
// stored in cal/g-K and its wire values sit on the orientations of phase 0
// "annealed".
TEST(ResistanceAlloysP02_EvanohmCupron, ManganinExpandsFromItsDensity) {
  struct Phase {
    long uid;
    int phase;
    double from, to;
  };
  // Manganin alloy 130's melt likewise, from 1326 K.
  for (const Phase& f :
       {Phase{MANGANIN, 0, 293, 1068.16}, Phase{MANGANIN, 1, 1293, 1863.16}, Phase{MANGANIN_130, 1, 1326, 1900}}) {
    SCOPED_TRACE(testing::Message() << f.uid << " phase " << f.phase);
    const BlockOfData& rho = alloys().at(f.uid, P::DENSITY, f.phase);
    const BlockOfData& dll = alloys().at(f.uid, P::DL_L, f.phase);
    const BlockOfData& mte = alloys().at(f.uid, P::MTE, f.phase);
    EXPECT_EQ(f.from, dll.getRefTemperatureK());
    EXPECT_EQ(f.from, mte.getRefTemperatureK());
    EXPECT_EQ(f.to, rho.getTemperature(1));
    for (int i = 1; i <= 10; ++i) {
      const double T = f.from + (f.to - f.from) * i / 10;
      const double e = std::cbrt(valueAt(rho, P::DENSITY, f.from) / valueAt(rho, P::DENSITY, T)) - 1;
      EXPECT_NEAR(e, valueAt(dll, P::DL_L, T), 0.002 * e) << T;
      EXPECT_NEAR(e / (T - f.from), valueAt(mte, P::MTE, T), 0.005 * e / (T - f.from)) << T;
    }
  }
  EXPECT_LT(alloys().byId(MANGANIN).getTmp(), alloys().at(MANGANIN, P::DENSITY, 1).getTemperature(0));
  EXPECT_EQ("liquid", alloys().phaseLabel(MANGANIN, P::ELECTRICAL_CONDUCTIVITY, 1));
  int sets = 0;
  DataTest::forEachDataSet(alloys().byId(MANGANIN), [&](int p, int, int, const BlockOfData& d) {
    EXPECT_EQ("982", str(d.getAddEditHistoryVersionStr())) << p;
    ++sets;
  });
  EXPECT_EQ(22, sets);
  EXPECT_NEAR(0.41 * CAL_PER_J, valueAt(alloys().at(MANGANIN, P::SPECIFIC_HEAT, 0), P::SPECIFIC_HEAT, 293.15), 1e-8);
  const double elongations[] = {12, 18, 20, 20, 25};
  for (int o = 0; o < 5; ++o) {
    EXPECT_NEAR(elongations[o],
                valueAt(alloys().at(MANGANIN, P::PERCENT_ELONGATION, 0, o), P::PERCENT_ELONGATION, 293.15), 1e-9);
    EXPECT_EQ(0u, str(alloys().at(MANGANIN, P::PERCENT_ELONGATION, 0, o).getNote())
                      .find("annealed, " + alloys().orientationLabel(MANGANIN, P::PERCENT_ELONGATION, 0, o)));
  }
  EXPECT_EQ("annealed", alloys().phaseLabel(MANGANIN, P::ULTIMATE_TENSILE_STRENGTH, 0));
}

// Manganin alloy 13: its strengths are the data sheet's ksi converted at
// load, its tempers two phases of the strength and elongation values and
// two orientations of the resistivity, noted with the same strengths; the
// source's annealed elongation is 42 % as a value but 43 % in the note of
// the resistivity, both kept.
TEST(ResistanceAlloysP02_EvanohmCupron, ManganinAlloy13KeepsItsDataSheetValues) {
  struct Temper {
    int phase;
    const char* label;
    double ultimateKsi, yieldKsi, elongation;
  };
  const double KSI = ConstantsForSinglePointData::KSI_TO_MPA;
  for (const Temper& t :
       {Temper{0, "annealed, hardness Rb 40", 47, 18, 42}, Temper{1, "quarter hard, hardness Rb 64", 59, 41, 64}}) {
    SCOPED_TRACE(t.label);
    EXPECT_NEAR(
        t.ultimateKsi * KSI,
        valueAt(alloys().at(MANGANIN_13, P::ULTIMATE_TENSILE_STRENGTH, t.phase), P::ULTIMATE_TENSILE_STRENGTH, 293.15),
        1e-6);
    EXPECT_NEAR(t.yieldKsi * KSI,
                valueAt(alloys().at(MANGANIN_13, P::YIELD_STRENGTH, t.phase), P::YIELD_STRENGTH, 293.15), 1e-6);
    EXPECT_NEAR(t.elongation,
                valueAt(alloys().at(MANGANIN_13, P::PERCENT_ELONGATION, t.phase), P::PERCENT_ELONGATION, 293.15), 1e-9);
    for (int p : {P::ULTIMATE_TENSILE_STRENGTH, P::YIELD_STRENGTH, P::PERCENT_ELONGATION}) {
      EXPECT_EQ(t.label, alloys().phaseLabel(MANGANIN_13, p, t.phase));
      EXPECT_EQ("982", str(alloys().at(MANGANIN_13, p, t.phase).getAddEditHistoryVersionStr()));
    }
  }
  const std::string annealed = str(alloys().at(MANGANIN_13, P::ELECTRICAL_RESISTIVITY, 0, 0).getNote());
  EXPECT_NE(std::string::npos, annealed.find(str(UserLabels::UTS_et_al_ksi_at_RT(47, 18, 43))));
  EXPECT_EQ("quarter hard", alloys().orientationLabel(MANGANIN_13, P::ELECTRICAL_RESISTIVITY, 0, 1));
  EXPECT_EQ(str(PhaseOrientationNames::DEFAULT_VERSION_HISTORY) + " 982",
            str(alloys().at(MANGANIN_13, P::THERMAL_DIFFUSIVITY, 0).getAddEditHistoryVersionStr()));
  // Its mean coefficient is a constant, and so its coefficient.
  const BlockOfData& mte = alloys().at(MANGANIN_13, P::MTE, 0);
  EXPECT_EQ(std::string::npos, str(mte.getEquation(0)).find('x'));
  EXPECT_EQ(str(mte.getEquation(0)), str(alloys().at(MANGANIN_13, P::CTE, 0).getEquation(0)));
  expectExpansionFromDlL(alloys(), MANGANIN_13, 0.005);
}

// Manganin alloy 130: its solid expansion gives its density, its melt and
// solid sets share the tested CuMnNi sample, and its conductivity curve
// keeps the 1908 lecture's version.
TEST(ResistanceAlloysP02_EvanohmCupron, ManganinAlloy130SharesItsTestedSample) {
  expectExpansionFromDlL(alloys(), MANGANIN_130, 0.005);
  const std::string sample = str(alloys().at(MANGANIN_130, P::DL_L, 0).getComposition());
  for (int p : {P::DL_L, P::MTE, P::CTE, P::DENSITY, P::ELECTRICAL_RESISTIVITY}) {
    EXPECT_EQ(sample, str(alloys().at(MANGANIN_130, p, 1).getComposition())) << p;
  }
  EXPECT_EQ("", str(alloys().at(MANGANIN_130, P::ELECTRICAL_RESISTIVITY, 0).getComposition()));
  EXPECT_EQ("976", str(alloys().at(MANGANIN_130, P::THERMAL_CONDUCTIVITY, 0).getAddEditHistoryVersionStr()));
  EXPECT_EQ(110, alloys().at(MANGANIN_130, P::THERMAL_CONDUCTIVITY, 0).getTemperature(0));
  for (int p : {P::SPECIFIC_HEAT, P::THERMAL_DIFFUSIVITY}) {
    EXPECT_EQ("982", str(alloys().at(MANGANIN_130, p, 0).getAddEditHistoryVersionStr()));
  }
}

// The radio alloys: resistivity rising with their nickel, the temperature
// coefficient falling; alloy 180 takes the Cupron alloys' specific heat,
// with the tested 75 Cu, 25 Ni; alloy 90's two tempers conduct alike.
TEST(ResistanceAlloysP02_EvanohmCupron, RadioAlloysRiseInResistivityWithNickel) {
  double last = 0, lastSlope = 1;
  for (long uid : {ALLOY_30, ALLOY_60, ALLOY_90, ALLOY_180}) {
    const BlockOfData& d = alloys().at(uid, P::ELECTRICAL_RESISTIVITY, 0);
    const double r = valueAt(d, P::ELECTRICAL_RESISTIVITY, 298);
    const double slope = (valueAt(d, P::ELECTRICAL_RESISTIVITY, 373) - r) / 75 / r;
    EXPECT_GT(r, last) << uid;
    EXPECT_LT(slope, lastSlope) << uid;
    last = r;
    lastSlope = slope;
    EXPECT_NEAR(8.92, valueAt(alloys().at(uid, P::DENSITY, 0), P::DENSITY, 293.15), 1e-9);
  }
  const BlockOfData& cp = alloys().at(ALLOY_180, P::SPECIFIC_HEAT, 0);
  EXPECT_TRUE(sameCurve(cp, alloys().at(CB_CUPRON, P::SPECIFIC_HEAT, 0)));
  EXPECT_EQ("75 Cu, 25 Ni (wt %)", str(cp.getComposition()));
  EXPECT_EQ("", str(alloys().at(CB_CUPRON, P::SPECIFIC_HEAT, 0).getComposition()));
  const BlockOfData& annealed = alloys().at(ALLOY_90, P::THERMAL_CONDUCTIVITY, 0, 0);
  const BlockOfData& worked = alloys().at(ALLOY_90, P::THERMAL_CONDUCTIVITY, 0, 1);
  EXPECT_EQ(4, annealed.getTemperature(0));
  EXPECT_EQ(4, worked.getTemperature(0));
  EXPECT_EQ("cold worked 10%", alloys().orientationLabel(ALLOY_90, P::THERMAL_CONDUCTIVITY, 0, 1));
  for (double T : {4.0, 20.0, 100.0, 300.0}) {
    EXPECT_LE(valueAt(worked, P::THERMAL_CONDUCTIVITY, T), valueAt(annealed, P::THERMAL_CONDUCTIVITY, T)) << T;
  }
}

// Kanthal A: its Curie point in the note, constant resistivity segments at
// both ends, the emissivity of ALCHROME alloy DK's source plate, and the
// diffusivity that follows from its room-temperature values.
TEST(ResistanceAlloysP02_EvanohmCupron, KanthalAKeepsItsDataSheet) {
  const Material& k = alloys().byId(KANTHAL_A);
  EXPECT_EQ(str(ConstantsForDiscontinuities::CURIE) + " point near $$600C$$", str(k.getMaterialNote()));
  const BlockOfData& r = alloys().at(KANTHAL_A, P::ELECTRICAL_RESISTIVITY, 0);
  ASSERT_EQ(3, r.getNumOfEqu());
  EXPECT_EQ(std::string::npos, str(r.getEquation(0)).find('x'));
  EXPECT_EQ(std::string::npos, str(r.getEquation(2)).find('x'));
  static const Alloys both(1, 2, 80, 12 + 15);
  EXPECT_TRUE(
      sameCurve(both.at(KANTHAL_A, P::HEMI_TOTAL_EMISSIVITY, 0, 0), both.at(2400, P::HEMI_TOTAL_EMISSIVITY, 0, 0)));
  EXPECT_EQ(str(both.at(2400, P::HEMI_TOTAL_EMISSIVITY, 0, 0).getComposition()),
            str(both.at(KANTHAL_A, P::HEMI_TOTAL_EMISSIVITY, 0, 0).getComposition()));
  const double tc = valueAt(alloys().at(KANTHAL_A, P::THERMAL_CONDUCTIVITY, 0), P::THERMAL_CONDUCTIVITY, 293.15);
  const double cp = valueAt(alloys().at(KANTHAL_A, P::SPECIFIC_HEAT, 0), P::SPECIFIC_HEAT, 293.15);
  const double rho = valueAt(alloys().at(KANTHAL_A, P::DENSITY, 0), P::DENSITY, 293);
  const double a = valueAt(alloys().at(KANTHAL_A, P::THERMAL_DIFFUSIVITY, 0), P::THERMAL_DIFFUSIVITY, 293.15);
  EXPECT_NEAR(a, tc / (4.184 * cp * rho), 0.005 * a);
  EXPECT_NEAR(0.46 * CAL_PER_J, cp, 1e-8);
  for (int p : {P::ULTIMATE_TENSILE_STRENGTH, P::YIELD_STRENGTH, P::PERCENT_ELONGATION}) {
    EXPECT_EQ("LL(4 mm)LL diameter samples", alloys().phaseLabel(KANTHAL_A, p, 0));
  }
  expectExpansionFromDlL(alloys(), KANTHAL_A, 0.005);
}

}  // namespace
