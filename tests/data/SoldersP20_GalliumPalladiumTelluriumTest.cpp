// The gallium eutectics, palladium dental alloys, thallium-cadmium-bismuth
// and tellurium-thallium melts that close the family (zDefineSoldersEtcP20):
// the records with their groups, the melt expansion computed from every
// density, the sodium additions as orientations of the Ga-Sn-Zn melt, and
// the dental alloys' density carried by their expansion.
#include <gtest/gtest.h>

#include <string>

#include "catalog/DefinePropNames.h"
#include "data/DataChecker.h"
#include "data/SoldersTestSupport.h"

namespace {

using namespace SoldersTest;
using P = DefinePropNames;

// Loaded away from 0 and from the other classes' runs.
const Solders& s() {
  // A function-local static loads class 20 on the first call only, so the tests share one
  // read-only run: 19 records placed from index 700 on.
  static const Solders run(20, 20, 700, 19);
  return run;
}

// Each index is the atomic number less one, so gallium, element 31, is 30. Tin's SN comes from
// SoldersTestSupport.h with the same offset; an atomic number entered here unshifted would pick
// the next element's weight.
constexpr int NA = 10, CU = 28, ZN = 29, GA = 30, PD = 45, AG = 46, CD = 47, IN = 48, TE = 51, AU = 78, TL = 80,
              BI = 82;
constexpr long GALINSTAN = 17370, GA_SN_ZN = 16135, PD_CU = 2781;
const long DENTAL[] = {2777, 2778, 2779, 2780, PD_CU};
const long MELTS[] = {16577, 16578, 16579, 9658, 9659, 9660, 9661, 9662};

// The sodium in at % of each orientation of the Ga-Sn-Zn melt.
const double SODIUM[] = {0, 0.03, 0.16, 0.32, 1.57, 3.1};

// The nineteen rows are four separators and fifteen alloys. expectRecordRows matches them to the
// run by position, so a row has to stand where its record was appended.
TEST(SoldersP20_GalliumPalladiumTellurium, AppendsFifteenAlloysInFourGroups) {
  // expectRecordRows reads only as many records as it is given rows, so the length of the run is
  // checked apart from it.
  EXPECT_EQ(s().start() + 19, s().end());
  // The negative ID sends the row to expectSeparator, which takes only the family from it, here
  // empty; the other fields are fillers.
  const RecordRow SEPARATOR = {-1, "", "", "", nullptr, 0, 0, 0, 0};
  // An amount of 0 in first place makes that element the balance: gallium in the Ga-Sn-Zn row is
  // 100 - 6.64 - 3.21 = 90.15 at %. A null UNS skips that check, while a solidus or liquidus of 0
  // is compared like any other value.
  const std::vector<RecordRow> rows = {
      SEPARATOR,
      {GALINSTAN, "GaInSn eutectic", "Ga In Sn", "66 Ga, 20.5 In, 13.5 Sn (wt %) or 76.41 Ga, 14.41 In, 9.18 Sn (at %)",
       nullptr, 283.85, 283.85, 9, 0},
      {GA_SN_ZN, "GaSnZn eutectic + Na", "Ga Sn Zn", byAtoms({{GA, 0}, {SN, 6.64}, {ZN, 3.21}}), nullptr, 0, 0, 44, 0},
      SEPARATOR,
      {2777, "CC(Pd0.25Ag0.375Au0.375)CC", "Pd Ag Au", byAtoms({{PD, 0}, {AG, 37.5}, {AU, 37.5}}), nullptr, 0, 0, 4, 0},
      {2778, "CC(Pd0.33Ag0.33Au0.33)CC", "Pd Ag Au", byAtoms({{PD, 0}, {AG, 33.3333}, {AU, 33.3333}}), nullptr, 0, 0, 4,
       0},
      {2779, "CC(Pd0.5Ag0.25Au0.25)CC", "Pd Ag Au", byAtoms({{PD, 0}, {AG, 25}, {AU, 25}}), nullptr, 0, 0, 4, 0},
      {2780, "CC(Pd0.75Ag0.125Au0.125)CC", "Pd Ag Au", byAtoms({{PD, 0}, {AG, 12.5}, {AU, 12.5}}), nullptr, 0, 0, 4, 0},
      {PD_CU, "CC(Pd9.7Ag17.8Au37.1Cu35.4)CC", "Pd Ag Au Cu", byAtoms({{PD, 0}, {AG, 17.8}, {AU, 37.1}, {CU, 35.4}}),
       nullptr, 0, 0, 4, 0},
      SEPARATOR,
      {16577, "44 Tl - 11 Cd - 45 Bi (wt %)", "Tl Cd Bi", byWeight({{BI, 0}, {CD, 11}, {TL, 44}}), nullptr, 0, 0, 4, 0},
      {16578, "81 Tl - 17 Cd - 2 Bi (wt %)", "Tl Cd Bi", byWeight({{BI, 0}, {CD, 16.6}, {TL, 81}}), nullptr, 0, 0, 4,
       0},
      {16579, "13 Tl - 26 Cd - 61 Bi (wt %)", "Tl Cd Bi", byWeight({{BI, 0}, {CD, 25.5}, {TL, 13.4}}), nullptr, 0, 0, 4,
       0},
      SEPARATOR,
      {9658, "Te - 31 Tl (at %)", "Tl Te", "58.15 Te, 41.85 Tl (wt %) or 69 Te, 31 Tl (at %)", nullptr, 497, 497, 4, 0},
      {9659, "Te - 42 Tl (at %)", "Tl Te", byAtoms({{TE, 0}, {TL, 42}}), nullptr, 511, 567, 4, 0},
      {9660, "Te - 48 Tl (at %)", "Tl Te", byAtoms({{TE, 0}, {TL, 48}}), nullptr, 511, 623, 4, 0},
      {9661, "Te - 50.8 Tl (at %)", "Tl Te", byAtoms({{TE, 0}, {TL, 50.8}}), nullptr, 511, 636, 4, 0},
      {9662, "Te - 68.8 Tl (at %)", "Tl Te", byAtoms({{TE, 0}, {TL, 68.8}}), nullptr, 677, 677, 4, 0},
  };
  // The totals are counted from the records themselves: 9 + 44 + 5 x 4 + 3 x 4 + 5 x 4 = 105
  // curves.
  const RecordTotals t = expectRecordRows(s(), rows);
  EXPECT_EQ(105, t.curves);
  EXPECT_EQ(4, t.separators);
  EXPECT_EQ("Galinstan EGaInSn", str(s().byId(GALINSTAN).getOtherNames()));
  // These three are the rows whose solidus equals their liquidus; 9659, which melts from 511 to
  // 567 K, has an empty note.
  for (long uid : {GALINSTAN, 9658L, 9662L}) EXPECT_EQ("eutectic composition", str(s().byId(uid).getMaterialNote()));
  for (long uid : DENTAL) EXPECT_EQ("dental alloy", str(s().byId(uid).getMaterialNote()));
  EXPECT_EQ("", str(s().byId(9659).getMaterialNote()));
  EXPECT_EQ(0, s().byId(GALINSTAN).getMolecularWeight());
}

TEST(SoldersP20_GalliumPalladiumTellurium, MeltExpansionIsComputedFromEveryDensity) {
  // Galinstan's solid ends at 283.16 K and its melt begins at 284 K; each
  // phase's dL/L is zero at a reference of its own.
  expectMeltExpansionFromDensity(s(), GALINSTAN, 283, -1, 0);
  expectMeltExpansionFromDensity(s(), GALINSTAN, 293);
  // A curve's last breakpoint has the index of its equation count, so index 1 is the end of the
  // solid only while its density is a single equation.
  EXPECT_EQ(283.16, s().at(GALINSTAN, P::DENSITY, 0).getTemperature(1));
  EXPECT_EQ(284, s().at(GALINSTAN, P::DENSITY, 1).getTemperature(0));
  // The conductivity set carries a composition of its own: indium 21.5 and tin 10 leave 68.5 wt %
  // gallium, against 66 in the record.
  EXPECT_EQ(byWeight({{GA, 0}, {IN, 21.5}, {SN, 10}}),
            str(s().at(GALINSTAN, P::THERMAL_CONDUCTIVITY, 1).getComposition()));
  EXPECT_EQ("extrapolated from $$30C$$ to $$20C$$, +/- 10%",
            str(s().at(GALINSTAN, P::THERMAL_CONDUCTIVITY, 1).getNote()));
  // Each of these melts takes the start of its density range as the zero of dL/L. The helper
  // samples at a quarter, half and three quarters of the range, so its division by T - zeroAt
  // never meets zero.
  for (long uid : MELTS) {
    expectMeltExpansionFromDensity(s(), uid, s().at(uid, P::DENSITY, 1).getTemperature(0));
    EXPECT_EQ("calculated from the density", str(s().at(uid, P::MTE, 1).getNote())) << uid;
  }
  // The melts' ranges start where their sources do, at times below the
  // liquidus.
  EXPECT_EQ(493, s().at(9658, P::DL_L, 1).getTemperature(0));
  // The set starts at 493 K and the liquidus is 497 K, so a melt range must not be assumed to
  // begin at the liquidus.
  EXPECT_LT(s().at(9658, P::DL_L, 1).getTemperature(0), s().byId(9658).getTliq());
}

TEST(SoldersP20_GalliumPalladiumTellurium, SodiumAdditionsAreOrientationsOfTheGalliumTinZincMelt) {
  // This melt's density is stored by orientation only, so a lookup without one finds nothing and
  // the calls below pass o.
  EXPECT_EQ(nullptr, s().find(GA_SN_ZN, P::DENSITY, 1));
  for (int o = 0; o < 6; ++o) {
    SCOPED_TRACE(o);
    const double x = SODIUM[o];
    const std::string label = s().orientationLabel(GA_SN_ZN, P::DENSITY, 1, o);
    expectMeltExpansionFromDensity(s(), GA_SN_ZN, s().at(GA_SN_ZN, P::DENSITY, 1, o).getTemperature(0), o);
    EXPECT_EQ("", str(s().at(GA_SN_ZN, P::DL_L, 1, o).getNote()));
    // The melts with 0.03 and 3.1 at % sodium have no resistivity. Six orientations with six other
    // properties, plus four resistivity and conductivity pairs, make the record's 36 + 8 = 44
    // curves.
    const bool conducts = o == 0 || (o >= 2 && o <= 4);
    EXPECT_EQ(conducts, s().find(GA_SN_ZN, P::ELECTRICAL_RESISTIVITY, 1, o) != nullptr);
    if (conducts) expectResistivityTwins(s(), GA_SN_ZN, "", 1, o);
    if (o == 0) {
      EXPECT_EQ("GaSnZn eutectic", label);
      // The base melt has no composition text of its own on the set, and its label has no sodium
      // figure to cut out, so the loop moves on here.
      EXPECT_EQ("", str(s().at(GA_SN_ZN, P::VISCOSITY, 1, o).getComposition()));
      continue;
    }
    // The base eutectic scaled to 100 - x at %, with x at % sodium, and the
    // label's sodium figure in the composition's atom list.
    const double rest = (100 - x) / 100;
    // For x = 3.1 the factor is 0.969, giving 87.355 Ga, 6.434 Sn and 3.110 Zn, which reach 100
    // with the sodium. SODIUM must therefore stay in the order of the orientations.
    const std::string batch = byAtoms({{GA, 90.15 * rest}, {SN, 6.64 * rest}, {ZN, 3.21 * rest}, {NA, x}});
    // Takes the text between the plus sign and " Na": a label ending in "+ 0.03 Na" yields "0.03".
    const std::string figure = label.substr(label.find("+ ") + 2, label.find(" Na") - label.find("+ ") - 2);
    // The leading comma and space pin the whole number, so 0.16 cannot match the tail of 10.16,
    // and the closing "(at %)" ties it to the atomic list.
    EXPECT_NE(std::string::npos, batch.find(", " + figure + " Na (at %)")) << batch;
    for (int p : {P::DENSITY, P::DL_L, P::CTE, P::MTE, P::SURFACE_TENSION, P::VISCOSITY})
      EXPECT_EQ(batch, str(s().at(GA_SN_ZN, p, 1, o).getComposition())) << p;
  }
  // The weight list comes first and " or " is four characters long, so the cut leaves the atomic
  // list. Gallium is 90.15 x 0.9997 = 90.12; the literal checks the rounding without relying on
  // byAtoms.
  EXPECT_EQ("90.12 Ga, 6.64 Sn, 3.21 Zn, 0.03 Na (at %)",
            str(s().at(GA_SN_ZN, P::DENSITY, 1, 1).getComposition())
                .substr(str(s().at(GA_SN_ZN, P::DENSITY, 1, 1).getComposition()).find(" or ") + 4));
  // The base melt at 300 K: 1.742 mPa s, and the reciprocal of 3.414e-7
  // ohm-m.
  EXPECT_NEAR(1.742e-3, DataTest::curveValue(s().at(GA_SN_ZN, P::VISCOSITY, 1, 0), 300), 1e-6);
  EXPECT_NEAR(2.929e6,
              DataChecker::value(s().at(GA_SN_ZN, P::ELECTRICAL_CONDUCTIVITY, 1, 0), P::ELECTRICAL_CONDUCTIVITY, 300),
              1e3);
  // Sodium thins the melt and lowers its tension, more as it grows.
  for (int o = 1; o < 6; ++o) {
    // SODIUM rises with the orientation index, so comparing each melt with the one before it
    // proves the whole sequence falls.
    EXPECT_LT(DataTest::curveValue(s().at(GA_SN_ZN, P::DENSITY, 1, o), 400),
              DataTest::curveValue(s().at(GA_SN_ZN, P::DENSITY, 1, o - 1), 400));
    EXPECT_LT(DataTest::curveValue(s().at(GA_SN_ZN, P::SURFACE_TENSION, 1, o), 400),
              DataTest::curveValue(s().at(GA_SN_ZN, P::SURFACE_TENSION, 1, o - 1), 400));
  }
}

TEST(SoldersP20_GalliumPalladiumTellurium, DentalAlloysDensityIsCarriedByTheirExpansion) {
  for (long uid : DENTAL) {
    SCOPED_TRACE(uid);
    const BlockOfData& dll = s().at(uid, P::DL_L, 0);
    const BlockOfData& cte = s().at(uid, P::CTE, 0);
    const BlockOfData& mte = s().at(uid, P::MTE, 0);
    const BlockOfData& rho = s().at(uid, P::DENSITY, 0);
    EXPECT_EQ(293, dll.getRefTemperatureK());
    EXPECT_EQ(293, mte.getRefTemperatureK());
    // A slope does not depend on where dL/L is zero, so the coefficient carries no reference
    // temperature.
    EXPECT_EQ(0, cte.getRefTemperatureK());
    EXPECT_NEAR(0, DataChecker::value(dll, P::DL_L, 293), 1e-7);
    EXPECT_EQ(
        "calculated from the linear expansion and the room temperature density, density was estimated from the "
        "volume weighted average of the elements",
        str(rho.getNote()));
    EXPECT_EQ("", str(dll.getNote()));
    const double hi = dll.getTemperature(1), rho293 = DataChecker::value(rho, P::DENSITY, 293);
    // Starting 50 K above the reference keeps T - 293 well away from zero. For the quaternary, hi
    // = 760 gives steps of 104.25 K.
    for (double T = 343; T <= hi; T += (hi - 343) / 4) {
      const double e = DataChecker::value(dll, P::DL_L, T);
      EXPECT_NEAR(e / (T - 293), DataChecker::value(mte, P::MTE, T), 1e-9) << T;
      // The two points lie 1 K apart, so their difference is already the slope per kelvin and
      // needs no division.
      EXPECT_NEAR((DataChecker::value(dll, P::DL_L, T + 0.5) - DataChecker::value(dll, P::DL_L, T - 0.5)),
                  DataChecker::value(cte, P::CTE, T), 1e-9)
          << T;
      // At constant mass the volume grows as (1 + e) cubed, so the product must return the 293 K
      // density; an e of 0.01 means a factor of 1.0303.
      EXPECT_NEAR(rho293, DataChecker::value(rho, P::DENSITY, T) * std::pow(1 + e, 3), 2e-4 * rho293) << T;
    }
  }
  // The quaternary's density runs on past its expansion.
  EXPECT_EQ(760, s().at(PD_CU, P::DL_L, 0).getTemperature(1));
  // The loop above stops at the end of dL/L, so it does not test the density between 760 and
  // 1033.16 K.
  EXPECT_EQ(1033.16, s().at(PD_CU, P::DENSITY, 0).getTemperature(1));
  EXPECT_NE(str(s().at(2777, P::DL_L, 0).getReference()), str(s().at(PD_CU, P::DL_L, 0).getReference()));
}

}  // namespace
