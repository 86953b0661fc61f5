// The Hoya lanthanum crowns and flints TAC8P, TAF1, TAF2 and TAF3
// (zDefineGlassesP035): the records with their data sets by number, the
// files and versions they cite (TAC8P the 2024 file, TAF1 two files), the
// expansion groups, the melts, the index (TAF1's 20 C curve in two zones),
// the transmission curves, and TAC8P's shared values with TAC8.
#include <cmath>
#include <string>

#include <gtest/gtest.h>

#include "catalog/DefinePropNames.h"
#include "data/DataChecker.h"
#include "data/GlassesP001_Support.h"
#include "data/GlassesP010_Support.h"
#include "data/GlassesP013_Support.h"
#include "notes/ReferencesGlasses.h"

namespace {

using namespace GlassesTest;
using P = DefinePropNames;

// Checks four lanthanum glasses of the catalogue against a table of expected numbers, and one of
// them against its near twin from the preceding group. g() holds just the four records, while
// withTac8() builds a second, wider catalogue that only the last test needs; both are built on
// first use and then only read. The tests loop over HOYA where the records behave alike, with the
// full flag choosing between the long and the short layout. TAF1 draws on two source files, so its
// citations are checked set by set.
const Glasses& g() {
  static const Glasses glasses(35, 35, 40, 4);
  return glasses;
}
// With zDefineGlassesP034 before it, for TAC8.
const Glasses& withTac8() {
  // The last argument matches the number of records expected: seven from group 34, its separator
  // included, and four from group 35.
  static const Glasses glasses(34, 35, 40, 11);
  return glasses;
}

const long TAC8P = 17355, TAF1 = 17339, TAF2 = 14184, TAF3 = 14185, TAC8 = 14183;

const CountRow ROWS[] = {
    {TAC8P, "Hoya TAC8P", 29, 7}, {TAF1, "Hoya TAF1", 29, 7}, {TAF2, "Hoya TAF2", 9, 7}, {TAF3, "Hoya TAF3", 29, 7},
};

// The glass temperatures are in Celsius, tg and visHi in kelvin. The density is not stored but
// derived by rhoOf().
struct HoyaRow {
  long uid;
  const char* code;
  int strain, annealing, softening;
  double tg, k, cpJ, dif;
  // A full record has 29 curves, its 20 C index curve at orientation 3 and three transmission
  // curves; a short one has 9, with that curve at orientation 0 and two transmission curves.
  bool full;
  // visHi is the softening point plus 273 for TAC8P (739 gives 1012) and plus 273.16 for the rest.
  // topDecade is the base-10 logarithm of the viscosity there, and trEnd the last wavelength of
  // the transmission curves in nm.
  double expansionHi, visHi, topDecade, trEnd;
  int transmissionSegments[3];
};
const HoyaRow HOYA[] = {
    {TAC8P, "729-545", 652, 667, 739, 952.15, 0.00915, 0.549, 0.0041152, true, 573, 1012, 6.60, 2500, {11, 11, 10}},
    {TAF1, "773-496", 633, 648, 719, 928.15, 0.00913, 0.498, 0.004283489, true, 573.16, 992.16, 6.59, 2500, {14, 10, 10}},
    {TAF2, "795-454", 625, 642, 712, 921.15, 0.00835, 0.509, 0.0037712, false, 573.16, 985.16, 6.59, 1550, {11, 10, 0}},
    {TAF3, "804-465", 653, 675, 744, 954.15, 0.00828, 0.48, 0.0037097, true, 573.16, 1017.16, 6.59, 2500, {12, 10, 10}},
};

// Density follows from conductivity = density * specific heat * diffusivity, rounded to four
// decimals: for TAC8P 0.00915 / (0.549 * 0.0041152) = 4.05.
double rhoOf(const HoyaRow& r) { return std::round(r.k / (r.cpJ * r.dif) * 1e4) / 1e4; }
double at(const BlockOfData& d, int property, double x) { return DataChecker::value(d, property, x); }
const BlockOfData& tr(long uid, int phase) { return g().at(uid, P::TRANSMISSION_VS_WL, phase, 0); }

TEST(GlassesP035_Hoya, AppendsFourGlasses) {
  const SetCounts total = expectCounts(g(), ROWS);
  // 3 * 29 + 9 = 96 curves, TAF2 being the short record.
  EXPECT_EQ(96, total.curves);
  EXPECT_EQ(28, total.singles);
}

TEST(GlassesP035_Hoya, IdentityRoomTemperatureValuesAndCatalogue) {
  const FXString f2017(ReferencesGlasses::HOYA_OPTICAL_GLASS_EXCEL_FILE_2017);
  const FXString f2021(ReferencesGlasses::HOYA_OPTICAL_GLASS_EXCEL_FILE_2021);
  const FXString f2024(ReferencesGlasses::HOYA_OPTICAL_GLASS_EXCEL_FILE_2024);
  expectHoyaRecordOf(g(), TAC8P, "729-545", 652, 667, 739, 952.15, 0.00915, 0.549, 0.0041152, rhoOf(HOYA[0]), f2024,
                     "984", f2024);
  // TAF2 and TAF3 only: TAC8P cites the 2024 file and TAF1 mixes two files, so neither fits this
  // call.
  for (int i : {2, 3}) {
    const HoyaRow& r = HOYA[i];
    expectHoyaRecordOf(g(), r.uid, r.code, r.strain, r.annealing, r.softening, r.tg, r.k, r.cpJ, r.dif, rhoOf(r), f2017,
                       "944", f2021);
  }
  // TAF1: "984" throughout; the 2021 file for the room values, the melt and
  // the transmission, the 2017 file for the expansion and the index.
  const Material& taf1 = g().byId(TAF1);
  EXPECT_EQ(str(ConstantsForRefractiveIndexData::getGlassCodeStr("773-496") + ", " +
                UserLabels::getGlassCriticalTempsC(633, 648, 719)),
            str(taf1.getMaterialNote()));
  EXPECT_DOUBLE_EQ(928.15, taf1.getTg());
  // An orientation of -1 marks a set that is looked up by property and phase alone; the loop below
  // then uses the shorter form of at().
  struct { int prop, phase, orientation; FXString file; } refs[] = {
      {P::ELASTIC_MODULUS, 0, -1, f2021}, {P::THERMAL_DIFFUSIVITY, 0, -1, f2021}, {P::DL_L, 0, -1, f2017},
      {P::DENSITY, 0, -1, f2017},         {P::VISCOSITY, 1, -1, f2021},           {P::REFRACTIVE_INDEX_VS_WL, 0, 3, f2017},
      {P::REFRACTIVE_INDEX_VS_WL, 0, 10, f2017}, {P::REFRACTIVE_INDEX_VS_T, 0, 9, f2017},
      {P::TRANSMISSION_VS_WL, 2, 0, f2021},
  };
  for (const auto& c : refs) {
    const BlockOfData& d = c.orientation < 0 ? g().at(TAF1, c.prop, c.phase) : g().at(TAF1, c.prop, c.phase, c.orientation);
    EXPECT_EQ(str(c.file), str(d.getReference())) << c.prop;
    EXPECT_EQ("984", str(d.getAddEditHistoryVersionStr())) << c.prop;
  }
  // The stored value is in calories: 0.498 / 4.184 = 0.119025.
  EXPECT_NEAR(0.11902485659655831, at(g().at(TAF1, P::SPECIFIC_HEAT, 0), P::SPECIFIC_HEAT, 293.15), 1e-9);
  EXPECT_NEAR(rhoOf(HOYA[1]), at(g().at(TAF1, P::DENSITY, 0), P::DENSITY, 293), 5e-5);
  // TAC8P's every set cites the 2024 file.
  for (int prop : {P::VISCOSITY, P::REFRACTIVE_INDEX_VS_WL, P::REFRACTIVE_INDEX_VS_T}) {
    // Viscosity is found under phase 1, the melt, without an orientation; the index sets are under
    // phase 0 and need one.
    const BlockOfData& d = prop == P::VISCOSITY ? g().at(TAC8P, prop, 1) : g().at(TAC8P, prop, 0, 5);
    EXPECT_EQ(str(f2024), str(d.getReference())) << prop;
    EXPECT_EQ("984", str(d.getAddEditHistoryVersionStr())) << prop;
  }
}

TEST(GlassesP035_Hoya, ExpansionGroupsAndMelts) {
  expectFullExpansion(g(), TAC8P, rhoOf(HOYA[0]), 573);
  expectFullExpansion(g(), TAF3, rhoOf(HOYA[3]), 573.16);
  // Chosen by position and not by the full flag: TAF1 is a full record, yet its expansion group is
  // held to the same checks and the same "limited data" note as the short TAF2.
  for (int i : {1, 2}) {
    expectHoyaExpansion(g(), HOYA[i].uid, 243, rhoOf(HOYA[i]), 5e-5, 2e-8, false, 1e-5);
    EXPECT_EQ("limited data", str(g().at(HOYA[i].uid, P::MTE, 0).getNote()));
  }
  // A request at 573.1 K lies past TAC8P's expansion and within TAF1's.
  EXPECT_LT(g().at(TAC8P, P::DL_L, 0).getTemperature(1), 573.1);
  EXPECT_GT(g().at(TAF1, P::DL_L, 0).getTemperature(1), 573.1);
  for (const HoyaRow& r : HOYA) {
    SCOPED_TRACE(r.uid);
    const BlockOfData& v = g().at(r.uid, P::VISCOSITY, 1);
    EXPECT_EQ(r.strain + 273, v.getTemperature(0));
    EXPECT_EQ(r.visHi, v.getTemperature(1));
    // The strain point is where the viscosity is 10^13.5 Pa-s. A tolerance of 0.005 in the
    // logarithm is about 1.2 percent in viscosity, just fine enough to tell a topDecade of 6.60
    // from 6.59.
    EXPECT_NEAR(13.5, std::log10(at(v, P::VISCOSITY, r.strain + 273)), 0.005);
    EXPECT_NEAR(r.topDecade, std::log10(at(v, P::VISCOSITY, r.visHi)), 0.005);
  }
}

TEST(GlassesP035_Hoya, RefractiveIndex) {
  // In the order of HOYA. These carry one decimal more than the glass codes: 1.7726 rounds to the
  // 773 of TAF1's code.
  const double nd[] = {1.7292, 1.7726, 1.7946, 1.8043};
  for (int i = 0; i < 4; ++i) {
    const HoyaRow& r = HOYA[i];
    if (r.full) expectFullIndex(g(), r.uid, r.code, 1e-6);
    else expectBasicIndex(g(), r.uid, r.code);
    const BlockOfData& n20 = g().at(r.uid, P::REFRACTIVE_INDEX_VS_WL, 0, r.full ? 3 : 0);
    EXPECT_NEAR(nd[i], at(n20, P::REFRACTIVE_INDEX_VS_WL, 587.6), 5e-5) << r.uid;
  }
  const BlockOfData& taf1 = g().at(TAF1, P::REFRACTIVE_INDEX_VS_WL, 0, 3);
  // Stops the test here if the zone count is wrong, because getTemperature(1) is the join at 656
  // nm only when there are two zones.
  ASSERT_EQ(2, taf1.getNumOfEqu());
  EXPECT_EQ(656, taf1.getTemperature(1));
  EXPECT_NEAR(1.7678, at(taf1, P::REFRACTIVE_INDEX_VS_WL, 656), 5e-5);
}

TEST(GlassesP035_Hoya, TransmissionCurves) {
  for (const HoyaRow& r : HOYA)
    for (int q = 0; q < 3; ++q) {
      SCOPED_TRACE(testing::Message() << r.uid << " " << q);
      // The short record has no third thickness. Its absence is confirmed with find(), and the
      // continue keeps tr() from asking for the missing set; the 0 in transmissionSegments is
      // therefore never compared.
      if (!r.full && q == 2) {
        EXPECT_EQ(nullptr, g().find(r.uid, P::TRANSMISSION_VS_WL, 2, 0));
        continue;
      }
      const BlockOfData& t = tr(r.uid, q);
      expectHoyaTransmission(g(), r.uid, q, r.trEnd, 1e-6);
      EXPECT_EQ(r.transmissionSegments[q], t.getNumOfEqu());
      // The midpoint of the first segment lies clear of both breakpoints, so it is the first
      // equation that gets evaluated.
      const double first = at(t, P::TRANSMISSION_VS_WL, (t.getTemperature(0) + t.getTemperature(1)) / 2);
      // Of TAC8P's and TAF1's curves only TAF1's 10 mm one starts with a zero zone.
      if (r.uid == TAC8P || (r.uid == TAF1 && q > 0)) EXPECT_GT(first, 0.0);
      else EXPECT_EQ(0.0, first);
    }
}

// TAC8P repeats TAC8's room values, melt and transmission texts.
TEST(GlassesP035_Hoya, Tac8pSharesTac8sValues) {
  const Glasses& w = withTac8();
  // The equation texts are compared, not sampled values, so even a change in how a number is
  // written makes this fail. An edit to one of these sets in either record has to be repeated in
  // the other.
  for (int prop : {P::ELASTIC_MODULUS, P::SHEAR_MODULUS, P::POISSONS_RATIO, P::BULK_MODULUS, P::THERMAL_CONDUCTIVITY,
                   P::SPECIFIC_HEAT, P::THERMAL_DIFFUSIVITY})
    EXPECT_EQ(str(w.at(TAC8, prop, 0).getEquation(0)), str(w.at(TAC8P, prop, 0).getEquation(0))) << prop;
  EXPECT_EQ(str(w.at(TAC8, P::VISCOSITY, 1).getEquation(0)), str(w.at(TAC8P, P::VISCOSITY, 1).getEquation(0)));
  for (int q = 0; q < 3; ++q) {
    const BlockOfData& a = w.at(TAC8, P::TRANSMISSION_VS_WL, q, 0);
    const BlockOfData& b = w.at(TAC8P, P::TRANSMISSION_VS_WL, q, 0);
    // Has to hold before the loop runs, since k indexes the equations of both sets.
    ASSERT_EQ(a.getNumOfEqu(), b.getNumOfEqu());
    for (int k = 0; k < a.getNumOfEqu(); ++k) {
      EXPECT_EQ(str(a.getEquation(k)), str(b.getEquation(k))) << q << " " << k;
      EXPECT_EQ(a.getTemperature(k), b.getTemperature(k));
    }
  }
  // The expansion is where the two records part: TAC8P has its own dL/L equation, which must not
  // be replaced by a copy of TAC8's.
  EXPECT_NE(str(w.at(TAC8, P::DL_L, 0).getEquation(0)), str(w.at(TAC8P, P::DL_L, 0).getEquation(0)));
}

}  // namespace
