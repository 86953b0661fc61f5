// The Apiezon vacuum greases and waxes of zDefineOrganicsHydrocarbonsP092,
// the class's last eleven records: their identity (compositions without a
// molecular weight, CAS and EC texts, dielectric notes), every set in the
// solid phase, the resistivity stored twice (as itself and as the
// conductivity that reads back its reciprocal), the specific heats given
// per joule, the expansion and density lines of L, M, N and T, N's
// six-segment specific heat, and the waxes' diffusivity k / (rho cp).
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "data/OrganicsHydrocarbonsP091_Support.h"

namespace {

using namespace OrganicsHydrocarbonsTest;
namespace p091 = OrganicsHydrocarbonsTest::p091;

// Compares the stored grease and wax records with tables of expected values, text by text and
// number by number. The tests share the loaded class through run(), and set() narrows a lookup to
// the solid phase. The small text helpers rebuild references and notes exactly as the model
// returns them, so whole strings can be compared. Where a quantity is derived from others, such as
// a reciprocal, a diffusivity or a density after expansion, the test computes it again from its
// inputs and compares the result with the stored set.
constexpr int SOLID = 0;
// The unique IDs do not follow the order of the records: N has the lowest ID but stands at
// position 18, and W40 comes before W100 although its ID is higher. That is why the record table
// carries both position and ID.
constexpr long AP100 = 3258, AP101 = 3259, H = 3260, L = 3256, M = 3257, N = 2135, T = 3262, PFPE = 3261, W = 3263,
               W40 = 3265, W100 = 3264;

const Fluids& run() { return p091::p092Run(); }

// Gives a reference into the shared run and suits sets that must exist. Absence is tested with
// run().find() instead, whose result can be compared with nullptr.
const BlockOfData& set(long uid, int property) { return run().at(uid, property, SOLID); }

// The maker's text before the product and the ending after it are fixed, so the product argument
// must match the stored wording to the letter, for example "Apiezon N".
std::string sheet(const char* product) {
  return std::string("M and I Materials Ltd., Manchester, UK, ") + product + " Product Datasheet https://apiezon.com";
}
std::string standard(const Material& m, int type) {
  return str(m.getMaterialStandard((MaterialStandardsEnums::MaterialStandardsTypes)type));
}
// The sign belongs to the argument: a plain "0.015" reads "Df = 0.015", while "< 0.0001" reads "Df
// < 0.0001" without an equals sign.
std::string dielectric(const char* dk, const char* df) { return str(UserLabels::DC_DF_no_Hz_single_value(dk, df)); }

// How a single value's note reads back: the note, then the room-temperature
// remark the model adds.
std::string single(const std::string& note) {
  // An empty note gives the remark alone, without a leading comma; this is how a single value with
  // no note of its own reads.
  return note.empty() ? "room temperature value" : note + ", room temperature value";
}

// One expected record. The counts can be traced through the later tests: N's 7 curves are dL/L,
// CTE, MTE, density, vapour pressure, conductivity and specific heat, and its 3 singles are
// resistivity, electrical conductivity and diffusivity. A wax has its vapour pressure as the one
// curve and 6 singles. The note is a std::string because some rows build it by concatenation.
struct Record {
  int position;
  long uid;
  const char* name;
  const char* cas;
  const char* ec;
  const char* composition;
  std::string note;
  int curves, singles;
};

TEST(OrganicsHydrocarbonsP092_ApiezonGreasesAndWaxes, TheRecords) {
  // The DS( opened here is closed by the ")DS" in the rows that use it, after the value in V/mil.
  const std::string strength = "breakdown strength (LL(0.001 inch)LL) = DS(";
  const char* const RESIDUES = "(50-60) Residues (petroleum) vacuum, (40-50) Residual oils (petroleum) solvent dewaxed (wt %)";
  const Record RECORDS[] = {
      {13, AP100, "Apiezon AP100 vacuum grease", "8009-03-8 / 9002-84-0", "232-373-2 / 618-337-2",
       "80 petrolatum, 20 PTFE (wt %)", "", 1, 1},
      {14, AP101, "Apiezon AP101 vacuum grease", "64742-62-7 / 4485-12-5 / 9002-84-0",
       "265-166-0 / 224-772-5 / 618-337-2",
       "(40-75) residual oils (petroleum) solvent dewaxed, (5-40) lithium stearate, 20 PTFE (wt %)", "", 1, 1},
      {15, H, "Apiezon H vacuum grease", "64742-62-7 / 68953-58-2", "265-166-0 / 273-219-4",
       "residual oils (petroleum) solvent dewaxed, Bentonite", "", 1, 2},
      {16, L, "Apiezon L vacuum grease", "8009-03-8", "232-373-2", "100 petrolatum (wt %)",
       strength + "730 V/mil)DS, " + dielectric("2.3", "< 0.0001"), 5, 3},
      {17, M, "Apiezon M vacuum grease", "8009-03-8", "232-373-2", "100 petrolatum (wt %)",
       strength + "850 V/mil)DS, " + dielectric("2.1", "< 0.0001"), 5, 3},
      {18, N, "Apiezon N vacuum grease", "8009-03-8", "232-373-2",
       "95 petrolatum, 5 performance enhancing additives (wt %)",
       strength + "820 V/mil)DS, " + dielectric("2.3", "< 0.0001"), 7, 3},
      {19, T, "Apiezon T vacuum grease", "64742-62-7 / 637-12-7", "265-161-3 / 211-279-5",
       "(85-90) Residual oils (petroleum) solvent dewaxed, (10-15) aluminium stearate (wt %)",
       strength + "730 V/mil)DS, " + dielectric("2.3", "< 0.0001"), 5, 2},
      {20, PFPE, "Apiezon PFPE 501 vacuum grease", "69991-67-9 / 9002-84-0", "615-044-1 / 618-337-2",
       "(75-85) PFPE base oil, (15-25) PTFE (wt %)", "", 1, 1},
      {21, W, "Apiezon wax W", "64741-56-6", "265-057-8", "100 Residues (petroleum) vacuum (wt %)",
       dielectric("2.8", "0.015"), 1, 6},
      {22, W40, "Apiezon wax W40", "64741-56-6 / 64742-62-7", "265-057-8 / 265-166-0", RESIDUES,
       dielectric("2.9", "0.015"), 1, 6},
      {23, W100, "Apiezon wax W100", "64741-56-6 / 64742-62-7", "265-057-8 / 265-161-3", RESIDUES,
       dielectric("2.7", "0.016"), 1, 6},
  };
  EXPECT_EQ("Dk = 2.3, Df < 0.0001", dielectric("2.3", "< 0.0001"));
  for (const Record& r : RECORDS) {
    SCOPED_TRACE(r.name);
    const Material& m = run().record(r.position);
    EXPECT_EQ(r.uid, m.getUniqueID());
    EXPECT_EQ(r.name, str(m.getFullName()));
    EXPECT_EQ("", str(m.getOtherNames()));
    EXPECT_EQ("C", str(m.getElementFamily()));
    EXPECT_EQ(r.cas, standard(m, 11));
    EXPECT_EQ(r.ec, standard(m, 12));
    EXPECT_EQ(r.composition, str(m.getComposition()));
    EXPECT_DOUBLE_EQ(0, m.getMolecularWeight());
    EXPECT_EQ(r.note, str(m.getMaterialNote()));
    EXPECT_EQ(r.curves, countSets(m).curves);
    EXPECT_EQ(r.singles, countSets(m).singles);
    // Visits every data set of the record, so a set stored under another phase fails here even if
    // no other test asks for it.
    DataTest::forEachDataSet(m, [&](int p, int phase, int, const BlockOfData& d) {
      EXPECT_EQ(SOLID, phase) << p;
      EXPECT_EQ(str(PhaseOrientationNames::DEFAULT_VERSION_HISTORY), str(d.getAddEditHistoryVersionStr())) << p;
      // A single-value density may lack a reference except in the three waxes. In these records
      // that exempts AP100, AP101, H and PFPE, whose empty reference is asserted after the loop;
      // L, M, N and T hold their density as a curve and so must cite a source.
      if (!(p == P::DENSITY && d.isSinglePointData() && r.uid != W && r.uid != W40 && r.uid != W100)) {
        EXPECT_NE("", str(d.getReference())) << p;
      }
    });
    // The vapour pressure is the one curve that all eleven records have, so it can be looked up
    // here without a condition.
    const BlockOfData& vp = set(r.uid, P::VAPOR_PRESSURE);
    EXPECT_EQ(EquationTypeEnums::POLYNOMINAL_FIT_OF_LN_Y, vp.getEquationType());
    EXPECT_EQ(str(PhaseOrientationNames::SOLID_PHASE), run().phaseLabel(r.uid, P::VAPOR_PRESSURE, SOLID));
  }
  EXPECT_EQ("Dk = 2.8, Df = 0.015", str(run().record(21).getMaterialNote()));
  for (long uid : {AP100, AP101, H, PFPE}) {
    EXPECT_EQ(single(""), str(set(uid, P::DENSITY).getNote())) << uid;
    EXPECT_EQ("", str(set(uid, P::DENSITY).getReference())) << uid;
  }
}

// The resistivity and the conductivity hold the one value; the conductivity
// reads back its reciprocal and says so.
TEST(OrganicsHydrocarbonsP092_ApiezonGreasesAndWaxes, ResistivityAndConductivityFromOneValue) {
  // The table lists the resistivity alone. The expected conductivity is worked out from it, so a
  // changed value needs one edit here, plus the literals below if it belongs to L or T.
  const struct {
    long uid;
    double ohmMetre;
    std::string ref;
  } ROWS[] = {
      {L, 1.2e14, sheet("Apiezon N")}, {M, 2.6e14, sheet("Apiezon N")}, {N, 2.0e14, sheet("Apiezon N")},
      {T, 3.3e10, sheet("Apiezon N")},
      {W, 6.31e13, sheet("Apiezon wax W, W40 and W100 vacuum sealing and mounting waxes")},
      {W40, 5.06e13, sheet("Apiezon wax W, W40 and W100 vacuum sealing and mounting waxes")},
      {W100, 1.64e13, sheet("Apiezon wax W, W40 and W100 vacuum sealing and mounting waxes")},
  };
  for (const auto& r : ROWS) {
    SCOPED_TRACE(r.uid);
    const BlockOfData& rho = set(r.uid, P::ELECTRICAL_RESISTIVITY);
    const BlockOfData& sigma = set(r.uid, P::ELECTRICAL_CONDUCTIVITY);
    EXPECT_TRUE(rho.isSinglePointData());
    EXPECT_TRUE(sigma.isSinglePointData());
    EXPECT_DOUBLE_EQ(r.ohmMetre, valueAt(rho, P::ELECTRICAL_RESISTIVITY, 293.15));
    EXPECT_DOUBLE_EQ(1 / r.ohmMetre, valueAt(sigma, P::ELECTRICAL_CONDUCTIVITY, 293.15));
    EXPECT_EQ(single(""), str(rho.getNote()));
    EXPECT_EQ(single(str(ConstantsForEstimatedFrom::CALCULATED_AS_1_OVER_THE_RESISTIVITY)), str(sigma.getNote()));
    EXPECT_EQ(r.ref, str(rho.getReference()));
    EXPECT_EQ(r.ref, str(sigma.getReference()));
  }
  EXPECT_EQ("calculated as the reciprocal of the resistivity, room temperature value",
            str(set(L, P::ELECTRICAL_CONDUCTIVITY).getNote()));
  // These literals pin the reciprocal independently of the division in the loop: 1 / 1.2e14 is
  // 8.33e-15 and 1 / 3.3e10 is 3.03e-11.
  EXPECT_DOUBLE_EQ(8.333333333333334e-15, valueAt(set(L, P::ELECTRICAL_CONDUCTIVITY), P::ELECTRICAL_CONDUCTIVITY, 293.15));
  EXPECT_DOUBLE_EQ(3.03030303030303e-11, valueAt(set(T, P::ELECTRICAL_CONDUCTIVITY), P::ELECTRICAL_CONDUCTIVITY, 293.15));
  for (long uid : {AP100, AP101, H, PFPE}) EXPECT_EQ(nullptr, run().find(uid, P::ELECTRICAL_RESISTIVITY, SOLID));
}

// The specific heats given in J/(g-K) are stored per calorie; each wax's
// diffusivity is its conductivity over its density times that specific
// heat in joules.
TEST(OrganicsHydrocarbonsP092_ApiezonGreasesAndWaxes, SpecificHeatsPerJouleAndTheWaxesDiffusivity) {
  // The values are kept to nine digits.
  EXPECT_NEAR(0.40630975143403436, valueAt(set(H, P::SPECIFIC_HEAT), P::SPECIFIC_HEAT, 293.15), 1e-9);
  // Conductivity in W/(cm-K), specific heat in J/(g-K) and density in g/cm^3 give a diffusivity in
  // cm^2/s. For W the stored specific heat is 1.8 / 4.184 = 0.4302, and the diffusivity is 0.00189
  // / (1.055 * 1.8) = 9.95e-4.
  const struct {
    long uid;
    double k, joules, rho;
    const char* noteStart;
  } WAXES[] = {
      {W, 0.00189, 1.8, 1.055, ""},
      {W40, 0.00177, 2.9, 1.017, ""},
      {W100, 0.0017, 2.7, 1.025, "assuming a density of 1 g/cm^3, "},
  };
  for (const auto& w : WAXES) {
    SCOPED_TRACE(w.uid);
    const double cp = valueAt(set(w.uid, P::SPECIFIC_HEAT), P::SPECIFIC_HEAT, 293.15);
    EXPECT_NEAR(w.joules / 4.184, cp, 1e-9);
    EXPECT_DOUBLE_EQ(w.k, valueAt(set(w.uid, P::THERMAL_CONDUCTIVITY), P::THERMAL_CONDUCTIVITY, 293.15));
    EXPECT_DOUBLE_EQ(w.rho, valueAt(set(w.uid, P::DENSITY), P::DENSITY, 293.15));
    // cp was read back per calorie, so the factor 4.184 returns it to joules before dividing. The
    // tolerance is relative, one part in 100,000 of the expected value, because the diffusivities
    // are far below 1.
    EXPECT_NEAR(w.k / (w.rho * cp * 4.184), valueAt(set(w.uid, P::THERMAL_DIFFUSIVITY), P::THERMAL_DIFFUSIVITY, 293.15),
                1e-5 * w.k / (w.rho * cp * 4.184));
    EXPECT_EQ(single(w.noteStart + str(ConstantsForEstimatedFrom::CALCULATED_FROM_TC_SH_DENSITY)),
              str(set(w.uid, P::THERMAL_DIFFUSIVITY).getNote()));
    for (int p : {P::THERMAL_CONDUCTIVITY, P::SPECIFIC_HEAT, P::THERMAL_DIFFUSIVITY, P::DENSITY})
      EXPECT_EQ(sheet("Apiezon wax W, W40 and W100 vacuum sealing and mounting waxes"), str(set(w.uid, p).getReference()))
          << p;
  }
  EXPECT_NEAR(0.6453154875717018, valueAt(set(W100, P::SPECIFIC_HEAT), P::SPECIFIC_HEAT, 293.15), 1e-9);
  EXPECT_EQ(single(str(ConstantsForEstimatedFrom::CALCULATED_FROM_TC_SH_DENSITY)),
            str(set(N, P::THERMAL_DIFFUSIVITY).getNote()));
  // N's diffusivity cites no sheet of its own; its reference text points to those of the sets it
  // was calculated from.
  EXPECT_EQ(str(ConstantsForEstimatedFrom::SEE_REFERENCES_FOR_TC_SH_DENSITY),
            str(set(N, P::THERMAL_DIFFUSIVITY).getReference()));
}

// L, M, N and T: dL/L a (T - 293 K), zero at 293 K, the CTE and MTE the
// constant a, the density line through the room-temperature density, each
// on the sheets the record cites.
TEST(OrganicsHydrocarbonsP092_ApiezonGreasesAndWaxes, TheExpansionAndDensityLines) {
  const std::string lmn = sheet("Apiezon L, M and N ultra high and high vacuum greases");
  const struct {
    long uid;
    double a, lo, hi, rho293;
    std::string expansionRef, densityRef;
  } ROWS[] = {
      {L, 7.6e-4, 293, 304, 0.8960, sheet("Apiezon N"), lmn},
      {M, 7.5e-4, 293, 304, 0.8940, sheet("Apiezon N"), lmn},
      {N, 7.2e-4, 283, 303.16, 0.9110, sheet("Apiezon N"), sheet("Apiezon N")},
      {T, 7.3e-4, 283, 303.16, 0.9120, sheet("Apiezon T medium temperature vacuum grease"),
       sheet("Apiezon T medium temperature vacuum grease")},
  };
  for (const auto& r : ROWS) {
    SCOPED_TRACE(r.uid);
    for (int p : {P::DL_L, P::CTE, P::MTE, P::DENSITY}) {
      const BlockOfData& d = set(r.uid, p);
      // The expansion sets and the density share one range per record, since the density is made
      // from dL/L and holds no further than it does.
      expectBreakpoints(d, {r.lo, r.hi});
      EXPECT_EQ(p == P::DENSITY ? r.densityRef : r.expansionRef, str(d.getReference())) << p;
      EXPECT_DOUBLE_EQ(p == P::DL_L || p == P::MTE ? 293 : 0, d.getRefTemperatureK()) << p;
    }
    EXPECT_EQ(str(ConstantsForEstimatedFrom::CALCULATED_FROM_RT_DENSITY_AND_DL_L), str(set(r.uid, P::DENSITY).getNote()));
    EXPECT_NEAR(0, valueAt(set(r.uid, P::DL_L), P::DL_L, 293), 1e-12);
    // dL/L is stored as a fraction, not in percent: 10 K above the reference, L gives 10 * 7.6e-4
    // = 0.0076.
    EXPECT_NEAR(10 * r.a, valueAt(set(r.uid, P::DL_L), P::DL_L, 303), 1e-12);
    // Inside this loop T is a temperature and hides the record ID of the same name.
    for (double T : {r.lo, 300.0, r.hi}) {
      // On a straight dL/L the slope is a everywhere, and the mean from 293 K, a (T - 293) / (T -
      // 293), is a too. Holding the MTE as a constant also gives a value at 293 K itself, where
      // that quotient would be 0 / 0 and where the ranges of L and M begin.
      EXPECT_DOUBLE_EQ(r.a, valueAt(set(r.uid, P::CTE), P::CTE, T));
      EXPECT_DOUBLE_EQ(r.a, valueAt(set(r.uid, P::MTE), P::MTE, T));
    }
    EXPECT_NEAR(r.rho293, valueAt(set(r.uid, P::DENSITY), P::DENSITY, 293), 5e-5);
    const double e = valueAt(set(r.uid, P::DL_L), P::DL_L, r.hi);
    // A length grown by 1 + e grows the volume by its cube and thins the density by the same
    // factor. For L at 304 K, e is 7.6e-4 * 11 = 0.00836, the cube of 1.00836 is 1.0253, and
    // 0.8960 falls to about 0.8739.
    EXPECT_NEAR(r.rho293 / ((1 + e) * (1 + e) * (1 + e)), valueAt(set(r.uid, P::DENSITY), P::DENSITY, r.hi), 2e-4);
  }
}

// N's own sets: the conductivity line through 0.00194 W/(cm-K) at 293 K
// (the value L and M cite from the H sheet), its specific heat in six
// segments from 0.1 K to 300 K that meet, and its vapour pressure line.
TEST(OrganicsHydrocarbonsP092_ApiezonGreasesAndWaxes, NsConductivitySpecificHeatAndVapourPressure) {
  const BlockOfData& k = set(N, P::THERMAL_CONDUCTIVITY);
  expectBreakpoints(k, {4, 293.16});
  EXPECT_EQ("data only given at $$20C$$ and $$4K$$ and is linearly interpolated between these values", str(k.getNote()));
  EXPECT_NEAR(0.00194, valueAt(k, P::THERMAL_CONDUCTIVITY, 293), 1e-7);
  for (long uid : {L, M}) {
    // This local name hides the helper single() within the loop, so a note check added here could
    // not call it.
    const BlockOfData& single = set(uid, P::THERMAL_CONDUCTIVITY);
    EXPECT_TRUE(single.isSinglePointData());
    EXPECT_DOUBLE_EQ(0.00194, valueAt(single, P::THERMAL_CONDUCTIVITY, 293.15));
    EXPECT_EQ(sheet("Apiezon H high temperature vacuum grease"), str(single.getReference()));
  }
  const BlockOfData& cp = set(N, P::SPECIFIC_HEAT);
  // Seven breakpoints bound six segments, and segment s runs from breakpoint s to s + 1. The inner
  // five are the joins tested below.
  expectBreakpoints(cp, {0.1, 2, 7, 38, 197, 285, 300});
  EXPECT_EQ(str(References::CRYO_V39_P271_1999), str(cp.getReference()));
  EXPECT_EQ("vacuum grease, 5% error, Apiezon Products, M and I Materials Ltd., Manchester, UK", str(cp.getNote()));
  const int degrees[] = {4, 4, 4, 4, 4, 3};
  // degreeOf reads the digit after an x in the equation's text and counts a bare x as 1, so this
  // checks the form of each segment, not its values.
  for (int s = 0; s < 6; ++s) EXPECT_EQ(degrees[s], p091::degreeOf(str(cp.getEquation(s)))) << s;
  // Compares the value at a join with the one a ten-thousandth higher, for example 38 K with
  // 38.0038 K, and allows 1 % between them. The outer ends, 0.1 K and 300 K, are no joins and are
  // left out.
  for (double x : {2.0, 7.0, 38.0, 197.0, 285.0}) {
    const double v = valueAt(cp, P::SPECIFIC_HEAT, x);
    EXPECT_NEAR(v, valueAt(cp, P::SPECIFIC_HEAT, x * 1.0001), 0.01 * v) << x;
  }
  // About 2.6 J/(g-K) at room temperature, as its diffusivity takes it.
  EXPECT_NEAR(2.64 / 4.184, valueAt(cp, P::SPECIFIC_HEAT, 293), 0.02);
  const BlockOfData& vp = set(N, P::VAPOR_PRESSURE);
  expectBreakpoints(vp, {263, 313.16});
  EXPECT_NEAR(6.756e-10, valueAt(vp, P::VAPOR_PRESSURE, 293), 1e-12);
  // The curves after that six-segment set keep one segment of their own.
  EXPECT_EQ(1, vp.getNumOfEqu());
  // T is the record right after N, so this extends the check from N's next curve to the next
  // record.
  EXPECT_EQ(1, set(T, P::DL_L).getNumOfEqu());
}

// Each vapour pressure on its sheet and range; the harder, the less
// volatile, and every grease's rising with temperature.
TEST(OrganicsHydrocarbonsP092_ApiezonGreasesAndWaxes, TheVapourPressures) {
  const std::string lmn = sheet("Apiezon L, M and N ultra high and high vacuum greases");
  const std::string wax = sheet("Apiezon wax W, W40 and W100 vacuum sealing and mounting waxes");
  const struct {
    long uid;
    double lo, hi;
    std::string ref;
    int degree;
  } ROWS[] = {
      {AP100, 283, 303.16, sheet("Apiezon AP100 ultra high vacuum lubricating grease"), 3},
      {AP101, 233, 453.16, sheet("Apiezon AP101 anti-seize vacuum grease"), 5},
      {H, 263, 513.16, sheet("Apiezon H high temperature vacuum grease"), 4},
      {L, 283, 303.16, lmn, 2},
      {M, 283, 303.16, lmn, 2},
      {N, 263, 313.16, sheet("Apiezon N"), 1},
      {T, 283, 393.16, sheet("Apiezon T medium temperature vacuum grease"), 4},
      {PFPE, 253, 523.16, sheet("Apiezon PFPE 501 high temperature sealing lubricating vacuum grease, inert"), 3},
      {W, 263, 347, wax, 2},
      {W40, 263, 307, wax, 2},
      {W100, 263, 317, wax, 2},
  };
  for (const auto& r : ROWS) {
    SCOPED_TRACE(r.uid);
    const BlockOfData& vp = set(r.uid, P::VAPOR_PRESSURE);
    // Two breakpoints mean a single segment, so equation 0 read below is the whole curve.
    expectBreakpoints(vp, {r.lo, r.hi});
    EXPECT_EQ(r.ref, str(vp.getReference()));
    EXPECT_EQ("", str(vp.getNote()));
    EXPECT_EQ(r.degree, p091::degreeOf(str(vp.getEquation(0))));
    EXPECT_DOUBLE_EQ(0, vp.getRefTemperatureK());
    // Compares the two ends of the range alone; a dip between them would not show here.
    EXPECT_LT(valueAt(vp, P::VAPOR_PRESSURE, r.lo), valueAt(vp, P::VAPOR_PRESSURE, r.hi));
  }
  // L is the least volatile of the petrolatum greases, M the most.
  EXPECT_LT(valueAt(set(L, P::VAPOR_PRESSURE), P::VAPOR_PRESSURE, 293),
            valueAt(set(N, P::VAPOR_PRESSURE), P::VAPOR_PRESSURE, 293));
  // With the check before it this also puts L below M, so that pair needs no check of its own. The
  // comparison is made at 293 K because that lies inside the ranges of all three.
  EXPECT_LT(valueAt(set(N, P::VAPOR_PRESSURE), P::VAPOR_PRESSURE, 293),
            valueAt(set(M, P::VAPOR_PRESSURE), P::VAPOR_PRESSURE, 293));
}

}  // namespace
