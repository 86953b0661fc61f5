// zDefineFeAlloysP154: two Fe-Ni-Cr melts, the Fe-Pt, Fe-Re, Fe-Rh and Fe-Ru
// alloys and the iron-silicon alloys.  The records and their sets, the
// elastic constants from E and G, the iron-silicon expansion, density,
// specific heat and diffusivity relations, and the non-oriented sheet's
// tensile, stress-strain and strain-life data.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "data/FeAlloysP116_Support.h"
#include "support/DataTestSupport.h"

using namespace FeAlloysP116Test;

namespace {

// The tests below read the catalogue part through this one accessor, so the two helpers that
// follow need only a record's uid and its indices.
const Steels& s() { return ironPlatinumMetalsAndSilicon(); }

// Looks up one data set by record uid, property p, phase q and orientation o. The default o of -1
// means a set held at phase level; data split by form or test condition sit under orientations 0,
// 1, 2 and need the index spelled out.
const BlockOfData& set(long uid, int p, int q, int o = -1) { return s().at(uid, p, q, o); }

// x is whatever the set runs over: kelvin for the thermal and elastic data, but life for the
// strain-life curves.
double at(long uid, int p, int q, int o, double x) { return valueAt(set(uid, p, q, o), p, x); }

// Phase indices, with bare numbers for most properties: 0 is dL/L, 1 thermal conductivity, 2
// resistivity, 3 E, 8 mean expansion coefficient, 9 specific heat, 10 electrical conductivity, 11
// G, 16 CTE, 19 Poisson's ratio, 24 density, 26 viscosity and 27 bulk modulus.
constexpr int SOLID = 0, LIQUID = 1, EN = DefinePropNames::FATIGUE_E_N_CURVE;

/// A two-component alloy: its record and whether its elastic constants were
/// estimated from the reference's data.
struct TwoComponent {
  long uid;
  // Compared for equality with the result of a text search, so false does not merely skip the
  // check: it requires the phrase to be absent from the notes.
  bool estimated;
};

const TwoComponent TWO_COMPONENT[] = {{FE3PT, true}, {FE5PT, true}, {FE10PT, false}, {FE3RE, true},  {FE6RE, false},
                                      {FE3RH, true}, {FE6RH, true}, {FE8RH, true},   {FE6RU, false}, {FE9RU, false}};

/// An iron-silicon alloy: its silicon content (wt %) and where its expansion
/// starts.
struct IronSilicon {
  long uid;
  // The start is in kelvin and must equal the first temperature of the dL/L set exactly; the
  // lowest sample of the expansion check is derived from it.
  double silicon, from;
};

// The start is a column because the 10 Si alloy begins at 273 K where the others begin at 200 K.
const IronSilicon IRON_SILICON[] = {{FE1SI, 1, 200},     {FE18SI, 1.8, 200}, {FE28SI, 2.78, 200}, {FE39SI, 3.94, 200},
                                    {FE44SI, 4.38, 200}, {FE8SI, 8.13, 200}, {FE10SI, 10, 273}};

// The tested lot has 2.884 Si where the record's nominal composition says 2.78. Sets measured on
// that lot must carry this text character for character.
const char* const LOT = "bal. Fe, 2.884 Si, 0.003 C, 0.448 Al, 0.109 Mn, 0.011 P, 0.004 S (wt %)";

}  // namespace

// Row order matters beyond this test, because others address records by position and separators
// take a position too. Counting from 0, the separators sit at 2, 6, 9, 13 and 16, which puts the
// 2.8 Si alloy at 19 and the 8 Si alloy at 22. Inserting a row means renumbering those calls.
TEST(FeAlloysP154, AppendsItsRecords) {
  expectRows(
      s(), 154,
      {{FE48NI32CR20,
        "CC(Fe48Ni32Cr20)CC",
        {},
        "",
        "47.88 Fe, 33.55 Ni, 18.57 Cr (wt %) or 48 Fe, 32 Ni, 20 Cr (at %)",
        5,
        0,
        0,
        0},
       {FE48NI12CR40,
        "CC(Fe48Ni12Cr40)CC",
        {},
        "",
        "49.05 Fe, 12.89 Ni, 38.06 Cr (wt %) or 48 Fe, 12 Ni, 40 Cr (at %)",
        4,
        0,
        0,
        0,
        "Fe Cr"},
       SEPARATOR,
       {FE3PT,
        "Fe - 3 Pt (at %)",
        {},
        "",
        "90.22 Fe, 9.78 Pt (wt %) or 96.99 Fe, 3.01 Pt (at %)",
        4,
        1,
        1792.15,
        1792.15,
        "Fe Pt"},
       {FE5PT,
        "Fe - 5 Pt (at %)",
        {},
        "",
        "84.69 Fe, 15.31 Pt (wt %) or 95.08 Fe, 4.92 Pt (at %)",
        4,
        1,
        1788.15,
        1790.15,
        "Fe Pt"},
       {FE10PT,
        "Fe - 10 Pt (at %)",
        {},
        "",
        "72.22 Fe, 27.78 Pt (wt %) or 90.08 Fe, 9.92 Pt (at %)",
        4,
        1,
        1788.15,
        1792.15,
        "Fe Pt"},
       SEPARATOR,
       {FE3RE,
        "Fe - 3 Re (at %)",
        {},
        "",
        "90.59 Fe, 9.41 Re (wt %) or 96.98 Fe, 3.02 Re (at %)",
        4,
        1,
        0,
        1830,
        "Fe Re"},
       {FE6RE,
        "Fe - 6 Re (at %)",
        {},
        "",
        "82.22 Fe, 17.78 Re (wt %) or 93.91 Fe, 6.09 Re (at %)",
        4,
        1,
        0,
        1843,
        "Fe Re"},
       SEPARATOR,
       {FE3RH,
        "Fe - 3 Rh (at %)",
        {},
        "",
        "94.8 Fe, 5.2 Rh (wt %) or 97.11 Fe, 2.89 Rh (at %)",
        4,
        1,
        0,
        1806.15,
        "Fe Rh"},
       {FE6RH,
        "Fe - 6 Rh (at %)",
        {},
        "",
        "88.91 Fe, 11.09 Rh (wt %) or 93.66 Fe, 6.34 Rh (at %)",
        4,
        1,
        0,
        1807.15,
        "Fe Rh"},
       {FE8RH,
        "Fe - 8 Rh (at %)",
        {},
        "",
        "85.92 Fe, 14.08 Rh (wt %) or 91.83 Fe, 8.17 Rh (at %)",
        4,
        1,
        0,
        1808.15,
        "Fe Rh"},
       SEPARATOR,
       {FE6RU, "Fe - 6 Ru (at %)", {}, "", "89.41 Fe, 10.59 Ru (wt %) or 93.86 Fe, 6.14 Ru (at %)", 4, 1, 0, 1809},
       {FE9RU,
        "Fe - 9 Ru (at %)",
        {},
        "",
        "85.01 Fe, 14.99 Ru (wt %) or 91.12 Fe, 8.88 Ru (at %)",
        4,
        1,
        0,
        1810,
        "Fe Ru"},
       SEPARATOR,
       {FE1SI,
        "Fe - 1 Si (wt %)",
        {},
        "",
        "bal. Fe, 1 Si, 0.07 C, 0.025 Mn, 0.024 P, 0.026 S (wt %)",
        9,
        0,
        1789.15,
        1796.15},
       {FE18SI,
        "Fe - 1.8 Si (wt %)",
        {},
        "",
        "bal. Fe, 1.8 Si, 0.01 Al, 0.09 C, 0.32 Mn, 0.038 P, 0.023 S (wt %)",
        7,
        0,
        1778.15,
        1789.15},
       {FE28SI,
        "Fe - 2.8 Si (wt %)",
        {},
        "",
        "bal. Fe, 2.78 Si, 0.06 Al, 0.09 C, 0.35 Mn, 0.034 P, 0.023 S (wt %)",
        11,
        7,
        1760.15,
        1781.15},
       {FE39SI,
        "Fe - 3.9 Si (wt %)",
        {},
        "",
        "bal. Fe, 3.94 Si, 0.09 Al, 0.08 C, 0.27 Mn, 0.027 P, 0.008 S (wt %)",
        7,
        0,
        1736.15,
        1768.15},
       {FE44SI,
        "Fe - 4.4 Si (wt %)",
        {},
        "",
        "bal. Fe, 4.38 Si, 0.07 C, 0.2 Mn, 0.05 Al, 0.015 P, 0.008 S (wt %)",
        7,
        0,
        1718.15,
        1757.15},
       {FE8SI,
        "Fe - 8 Si (wt %)",
        {},
        "",
        "91.87 Fe, 8.13 Si (wt %) or 85.04 Fe, 14.96 Si (at %)",
        5,
        0,
        1623.15,
        1683.15},
       {FE10SI,
        "Fe - 10 Si (wt %)",
        {},
        "ferrosilicon",
        "90 Fe, 10 Si (wt %) or 81.9 Fe, 18.1 Si (at %)",
        5,
        0,
        1566.15,
        1633.15}});
  // 117 is the sum of the two set counts in the rows: 9 for the melts, 50 for the ten
  // two-component alloys and 58 for the iron-silicon alloys. A set added to a record therefore
  // changes its row and this total. The three listed counts add up to 96, leaving 21 sets under
  // other version strings.
  s().expectVersionCounts(117, {{"988", 9}, {"978", 50}, {"948 974", 37}});
}

// The two-component alloys: Poisson's ratio and bulk modulus follow E and G,
// which fall with temperature; the notes say whether the values were
// estimated from the reference's data.
TEST(FeAlloysP154, ElasticConstantsOfTheTwoComponentAlloys) {
  // The leading comma is part of the search text, so the phrase matches only where it follows on
  // from other words in a note.
  const std::string estimated = ", estimated from data given in the reference";
  for (const TwoComponent& a : TWO_COMPONENT) {
    SCOPED_TRACE(a.uid);
    expectPoissonAndBulkFromEG(s(), a.uid, SOLID, -1, {76, 150, 223, 293, 373, 473.16}, 2e-5, 2e-4);
    for (int p : {3, 11}) {
      EXPECT_GT(at(a.uid, p, SOLID, -1, 76), at(a.uid, p, SOLID, -1, 473.16)) << p;
      EXPECT_EQ(a.estimated, str(set(a.uid, p, SOLID).note).find(estimated) != std::string::npos) << p;
    }
    const std::string nu = str(set(a.uid, 19, SOLID).note);
    EXPECT_EQ(a.estimated, nu.find(estimated + ", calculated from E and G") != std::string::npos) << nu;
    // Poisson's ratio and bulk modulus are derived from the same pair of sets, so an edit to one
    // note has to be made in the other.
    EXPECT_EQ(nu, str(set(a.uid, 27, SOLID).note));
    EXPECT_EQ(293.15, set(a.uid, 24, SOLID).getTemperature(0));
  }
  // platinum softens iron, rhenium stiffens it
  EXPECT_LT(at(FE10PT, 3, SOLID, -1, 293), at(FE3PT, 3, SOLID, -1, 293));
  // Both alloys have nominally 3 at % of the added metal, so the comparison shows the effect of
  // the element and not of its amount.
  EXPECT_GT(at(FE3RE, 3, SOLID, -1, 293), at(FE3PT, 3, SOLID, -1, 293));
}

// The iron-silicon alloys' expansion and density from it, the specific heat
// of the intermediate alloys weighted from the 1 and 4.4 Si alloys', and the
// diffusivity from conductivity, specific heat and density.
TEST(FeAlloysP154, IronSiliconThermalData) {
  for (const IronSilicon& a : IRON_SILICON) {
    SCOPED_TRACE(a.uid);
    const BlockOfData& dl = set(a.uid, 0, SOLID);
    EXPECT_EQ(a.from, dl.getTemperature(0));
    // dL/L is counted from 293 K, which makes it zero there and fixes the temperature at which the
    // density baseline below is read.
    EXPECT_EQ(293, dl.getRefTemperatureK());
    // Index 1 is the end of the first segment, not necessarily of the whole set. The samples from
    // a.from + 30 to hi - 1 thus stay inside that segment. For the 10 Si alloy the first one is
    // 303 K, clear of 293 K, where a mean coefficient dL/L / (T - 293) would be 0 / 0.
    const double hi = dl.getTemperature(1);
    expectExpansionRelations(s(), a.uid, at(a.uid, 24, SOLID, -1, 293), {a.from + 30, 500, 800, hi - 1}, 2e-6);
    // Expecting position 0 demands that the note begin with this text; finding it further on would
    // fail.
    EXPECT_EQ(0, str(set(a.uid, 24, SOLID).note).find("annealed, density at room temperature was estimated"));
    for (int p : {0, 8, 16, 24}) EXPECT_EQ("948 974", str(set(a.uid, p, SOLID).getAddEditHistoryVersionStr())) << p;
  }
  EXPECT_EQ("annealed, calculated from the weighted average of the 8 wt% and 12 wt% alloys",
            str(set(FE10SI, 0, SOLID).note));
  for (long uid : {FE18SI, FE28SI, FE39SI}) {
    // Lever rule on the silicon content: w is the share of the 1 Si alloy, and 3.38 is 4.38 - 1.
    // For 1.8 Si, w = 2.58 / 3.38 = 0.763; for 3.94 Si it is 0.130. The fixed weights of the 8 Si
    // conductivity further down follow the same rule between 4.38 and 10 Si: 1.87 / 5.62 = 0.3327.
    const double si = uid == FE18SI ? 1.8 : uid == FE28SI ? 2.78 : 3.94, w = (4.38 - si) / 3.38;
    for (double t : {293.0, 600.0, 900.0, 1023.16})
      EXPECT_NEAR(w * at(FE1SI, 9, SOLID, -1, t) + (1 - w) * at(FE44SI, 9, SOLID, -1, t), at(uid, 9, SOLID, -1, t),
                  1e-6)
          << uid << " at " << t;
  }
  expectDiffusivityRelation(s(), FE1SI, {293, 500, 700, 973.16}, 0.01);
  expectDiffusivityRelation(s(), FE18SI, {293, 500, 700, 948.16}, 0.01);
  expectDiffusivityRelation(s(), FE28SI, {293, 500, 643, 800, 930, 1023.16}, 0.01);
  expectDiffusivityRelation(s(), FE39SI, {293, 500, 698, 798, 1023.16}, 0.01);
  expectDiffusivityRelation(s(), FE44SI, {293, 500, 668, 1023.16}, 0.01);
  // the 8 Si conductivity smooths the weighted 4.4 Si and 10 Si values
  for (double t : {293.0, 600.0, 900.0, 1190.0})
    EXPECT_NEAR(0.3327 * at(FE44SI, 1, SOLID, -1, t) + 0.6673 * at(FE10SI, 1, SOLID, 0, t), at(FE8SI, 1, SOLID, 0, t),
                0.01 * at(FE8SI, 1, SOLID, 0, t))
        << t;
  EXPECT_EQ("annealed", str(DataTest::orientationLabel(s().record(22), 1, SOLID, 0)));
  // The 10 Si conductivity exists only under an orientation and the 4.4 Si one at phase level,
  // which is why the weighted comparison above passes 0 for one and -1 for the other.
  EXPECT_EQ(nullptr, s().find(FE10SI, 1, SOLID, -1));
  EXPECT_NE(nullptr, s().find(FE44SI, 1, SOLID, -1));
  // silicon lowers the conductivity and the density
  EXPECT_GT(at(FE1SI, 1, SOLID, -1, 293), at(FE28SI, 1, SOLID, -1, 293));
  EXPECT_GT(at(FE28SI, 1, SOLID, -1, 293), at(FE44SI, 1, SOLID, -1, 293));
  EXPECT_GT(at(FE44SI, 24, SOLID, -1, 293), at(FE10SI, 24, SOLID, -1, 293));
  expectSegmentsMeet(s(), {1, 25}, 1e-6);
}

// The 1 Si alloy's resistivity and its conductivity from the same texts.
TEST(FeAlloysP154, ResistivityAndConductivity) {
  const BlockOfData &r = set(FE1SI, 2, SOLID), &c = set(FE1SI, 10, SOLID);
  EXPECT_EQ("homogenized for 6 h to 10 h just below the melting point", str(r.note));
  // The expected text is built from the resistivity's own note, so a reworded treatment must be
  // changed in both sets.
  EXPECT_EQ(str(r.note) + ", calculated as the reciprocal of the resistivity", str(c.note));
  // Dividing the tolerance by the resistivity makes it relative, one part in a million. At 2.4e-7
  // ohm-m the conductivity is about 4.17e6 and may be off by about 4.2.
  for (double t : {25.0, 300.0, 433.0, 738.16})
    EXPECT_NEAR(1 / valueAt(r, 2, t), valueAt(c, 10, t), 1e-6 / valueAt(r, 2, t));
}

// The non-oriented sheet: its tested lot on the tensile values and curves,
// G and K from E and v, and the three strain-life curves in the order total,
// elastic, plastic strain amplitude.
TEST(FeAlloysP154, NonOrientedSheet) {
  const int UTS = DefinePropNames::ULTIMATE_TENSILE_STRENGTH, TSS = DefinePropNames::TRUE_STRESS_TRUE_STRAIN;
  for (int p : {UTS, 13, 29, 3}) {
    EXPECT_EQ(LOT, str(set(FE28SI, p, SOLID).getComposition())) << p;
    // The label depends on the property as well as the phase index: phase 0 reads differently here
    // than for G, Poisson's ratio and K below.
    EXPECT_EQ("non-orientated", str(DataTest::phaseLabel(s().record(19), p, SOLID))) << p;
  }
  for (int p : {11, 19, 27}) {
    EXPECT_EQ("", str(set(FE28SI, p, SOLID).getComposition())) << p;
    EXPECT_EQ("solid", str(DataTest::phaseLabel(s().record(19), p, SOLID))) << p;
  }
  const double e = at(FE28SI, 3, SOLID, -1, 293.15), v = at(FE28SI, 19, SOLID, -1, 293.15);
  // With E = 190 GPa and v = 0.29, for example, G is 190 / 2.58 = 73.6 GPa and K is 190 / 1.26 =
  // 150.8 GPa.
  EXPECT_NEAR(e / (2 * (1 + v)), at(FE28SI, 11, SOLID, -1, 293.15), 1e-6);
  EXPECT_NEAR(e / (3 * (1 - 2 * v)), at(FE28SI, 27, SOLID, -1, 293.15), 1e-6);
  const BlockOfData& ss = set(FE28SI, TSS, SOLID, 0);
  // This one field changes meaning with the property: here it holds the strain rate, for the
  // strain-life curves below the load ratio R.
  EXPECT_EQ(0.004, ss.getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
  EXPECT_NEAR(293.15, ss.getRefTemperatureK(), 1e-9);
  // The stress at zero strain on the curve should be close to the separately stored yield
  // strength; 5 % is allowed between them.
  EXPECT_NEAR(at(FE28SI, 13, SOLID, -1, 293.15), valueAt(ss, TSS, 0), 0.05 * valueAt(ss, TSS, 0));
  const char* const kinds[] = {"total strain amplitude", "elastic strain amplitude", "plastic strain amplitude"};
  for (int o = 0; o < 3; ++o) {
    SCOPED_TRACE(o);
    const BlockOfData& d = set(FE28SI, EN, SOLID, o);
    const std::string label = str(DataTest::orientationLabel(s().record(19), EN, SOLID, o));
    EXPECT_EQ(std::string("tested at $$20C$$, R = 0.0, axial, 0.01/s strain rate, ") + kinds[o], label);
    const std::string note = str(d.note);
    // Checks that the note ends with the curve's kind: the last match has to start exactly the
    // kind's length before the end. For the 22 characters of "total strain amplitude" in a
    // 100-character note that is position 78.
    EXPECT_EQ(note.size() - std::string(kinds[o]).size(), note.rfind(kinds[o]));
    EXPECT_NE(std::string::npos, note.find("at room temperature: UTS = SS(499.00 MPa)SS, YS = SS(367.00 MPa)SS, 28%"));
    EXPECT_EQ(0, d.getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
    // With R in the other field, a strain-life set keeps its strain rate here, matching the 0.01/s
    // of the label.
    EXPECT_EQ(0.01, d.getTrueStrainAtOnsetOfNecking_eNStrainRate());
    EXPECT_EQ(1.0, d.getKtForFatigue());
    EXPECT_NEAR(293.15, d.getRefTemperatureK(), 1e-9);
    EXPECT_EQ(LOT, str(d.getComposition()));
    // The segment bounds are lives for this property, despite the getter's name. The ratio test
    // after the loop reads the curves at these same two ends.
    EXPECT_EQ(75, d.getTemperature(0));
    EXPECT_EQ(20000, d.getTemperature(1));
  }
  // the plastic share falls fastest with life
  EXPECT_GT(at(FE28SI, EN, SOLID, 2, 75) / at(FE28SI, EN, SOLID, 2, 20000),
            at(FE28SI, EN, SOLID, 1, 75) / at(FE28SI, EN, SOLID, 1, 20000));
}

// The melts' expansion follows their densities; only the first has a
// viscosity.
TEST(FeAlloysP154, Melts) {
  expectMeltExpansion(s(), FE48NI32CR20, 1698, 1e-8);
  expectMeltExpansion(s(), FE48NI12CR40, 1798, 1e-8);
  // The viscosity is an exponential in 1/T. At 1800 K the exponent is 2.8136 - 7.8595 = -5.0459,
  // giving about 6.44e-3 Pa-s.
  EXPECT_NEAR(std::exp(5064.503025 / 1800 - 7.859545946), at(FE48NI32CR20, 26, LIQUID, -1, 1800), 1e-9);
  EXPECT_EQ(nullptr, s().find(FE48NI12CR40, 26, LIQUID, -1));
}
