// The last barium oxides and the beryllium, bismuth and calcium complex
// oxides (zDefineComplexOxidesP02): the record table, the heat-capacity
// pairs, the cobaltite samples and their resistivity pairs, the axis sets,
// and the relations between the supplied sets.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "catalog/DefinePropNames.h"
#include "data/ComplexOxidesTestSupport.h"
#include "model/CompoStr.h"
#include "model/NoteAndReference.h"
#include "notes/ConstantsForDiscontinuities.h"
#include "notes/ConstantsForEstimatedFrom.h"
#include "notes/PhaseOrientationNames.h"
#include "notes/ReferencesThermo.h"

namespace {

using namespace ComplexOxidesTest;
using P = DefinePropNames;

// These are unique IDs, the key that at(), find() and value() take, while record() takes the
// position in the class. COBALTITE is 16298 to the first group and 10 to record(), so the two must
// not be mixed. Records met only by position, such as 15832, have no constant.
constexpr long NTE = 15163, CHRYSOBERYL = 498, BEAL6O10 = 15834, BETIO3 = 9258, COBALTITE = 16298, BI2TEO5 = 3235,
               BIVO4 = 15185, MONTICELLITE = 499, GLAUCOCHROITE = 500, CANDALO4 = 501;
// The last argument is the number of positions, separators included: 18 materials and 3 separators
// make 21. The loop over all records in AxisSets repeats this number, so the two change together.
const Oxides& run() { return classRun(2, 80, 21); }
// Here q is the phase index, needed because the cobaltite has two phases. An orientation of -1
// reads a set that belongs to the phase itself and has no orientation.
double value(long uid, int p, int q, int o, double x) { return run().value(uid, p, q, o, x); }
std::string atoms(std::vector<SimpleOxidesTest::Atoms> a) {
  std::vector<int> e;
  std::vector<double> n;
  for (const auto& x : a) {
    e.push_back(x.element);
    n.push_back(x.atoms);
  }
  int count = (int)a.size();
  return str(CompoStr::getCompoStr_from_at(atomicWeights(), &count, e.data(), n.data()));
}

TEST(ComplexOxidesP02_BariumToCalcium, RecordsInOrder) {
  // Positions 4, 9 and 13 are the gaps in the first column of the table below. A record inserted
  // in the middle shifts each later position, here and in the tests that call record() with a
  // number.
  const int separators[] = {4, 9, 13};
  const MaterialRow materials[] = {
      {0, NTE, "CC(Ba0.5Sr0.5Zn2SiGeO7)CC", "Ba Sr Zn Si Ge O",
       atoms({{55, 0.5}, {37, 0.5}, {29, 2}, {13, 1}, {31, 1}, {7, 7}}), 12, 0},
      {1, 15832, "CC(BaSiO3)CC", "Ba Si O", formula({{55, 1}, {13, 1}, {7, 3}}), 2, 0},
      {2, 15833, "CC(Ba2SiO4)CC", "Ba Si O", formula({{55, 2}, {13, 1}, {7, 4}}), 2, 0},
      {3, 15683, "CC(Ba2TiO4)CC", "Ba Ti O", formula({{55, 2}, {21, 1}, {7, 4}}), 2, 1},
      {5, CHRYSOBERYL, "CC(BeAl2O4)CC", "Be Al O", formula({{3, 1}, {12, 2}, {7, 4}}), 15, 0, 2146},
      {6, BEAL6O10, "CC(BeAl6O10)CC", "Be Al O", formula({{3, 1}, {12, 6}, {7, 10}}), 3, 2},
      {7, 15837, "CC(Be2SiO4)CC", "Be Si O", formula({{3, 2}, {13, 1}, {7, 4}}), 2, 1},
      {8, BETIO3, "CC(BeTiO3)CC", "Be Ti O", formula({{3, 1}, {21, 1}, {7, 3}}), 3, 0},
      {10, COBALTITE, "CC(Bi2Sr2Co2Oy)CC", "Bi Sr Co O", "", 16, 0},
      {11, BI2TEO5, "CC(Bi2TeO5)CC", "Bi Te O", formula({{82, 2}, {51, 1}, {7, 5}}), 4, 1},
      {12, BIVO4, "CC(BiVO4)CC", "Bi V O", formula({{82, 1}, {22, 1}, {7, 4}}), 3, 0, 773.15},
      {14, 15839, "CC(CaAl2O4)CC", "Ca Al O", formula({{19, 1}, {12, 2}, {7, 4}}), 2, 1, 1878},
      {15, 15840, "CC(CaAl4O7)CC", "Ca Al O", formula({{19, 1}, {12, 4}, {7, 7}}), 2, 0},
      {16, 15843, "CC(CaFe2O4)CC", "Ca Fe O", formula({{19, 1}, {25, 2}, {7, 4}}), 2, 1},
      {17, 15844, "CC(Ca2Fe2O3)CC", "Ca Fe O", formula({{19, 2}, {25, 2}, {7, 3}}), 2, 0, 1750},
      {18, MONTICELLITE, "CC(CaMgSiO4)CC", "Ca Mg Si O", formula({{19, 1}, {11, 1}, {13, 1}, {7, 4}}), 13, 0},
      {19, GLAUCOCHROITE, "CC(CaMnSiO4)CC", "Ca Mn Si O", formula({{19, 1}, {24, 1}, {13, 1}, {7, 4}}), 13, 0},
      {20, CANDALO4, "CC(CaNdAlO4)CC", "Ca Nd Al O", formula({{19, 1}, {59, 1}, {12, 1}, {7, 4}}), 10, 0},
  };
  expectRecords(run(), separators, materials);
  EXPECT_EQ(
      str(ConstantsForDiscontinuities::TRANSITION) +
          " near $$237C$$, monoclinic, space group I2/b, mixed oxides, ground in a mortar for 2 h, cold-pressed and "
          "sintered 4 h at $$750C$$",
      str(run().record(12).getMaterialNote()));
  // Position 10 is the cobaltite, whose composition text is empty in the table because its formula
  // leaves the oxygen count as y.
  EXPECT_EQ("BSC-222", str(run().record(10).getOtherNames()));
}

// Nine heat capacities written twice: the specific heat appends the
// record's molecular-weight text.
TEST(ComplexOxidesP02_BariumToCalcium, HeatCapacityPairsCarryTheMolecularWeight) {
  // Each row gives a record's position and the upper end of its first segment in kelvin.
  const struct {
    int position;
    double end;
  } pairs[] = {{1, 2000},  {2, 2000},  {3, 1800.16}, {6, 2150}, {7, 1833},
               {14, 1800}, {15, 1800}, {16, 1510},   {17, 1750}};
  for (const auto& c : pairs) {
    // The position leads to the record and the record to its unique ID, which then finds both data
    // sets.
    const Material& m = run().record(c.position);
    const long uid = m.getUniqueID();
    const BlockOfData& hc = run().at(uid, P::HEAT_CAPACITY, 0);
    const BlockOfData& sh = run().at(uid, P::SPECIFIC_HEAT, 0);
    // The comparison is of text, not of values: the two equations must match character for
    // character up to the appended molecular weight, so an edit to one has to be made in the
    // other.
    EXPECT_EQ(str(hc.getEquation(0)) + str(m.getMolecularWeightStr()), str(sh.getEquation(0))) << uid;
    EXPECT_DOUBLE_EQ(c.end, sh.getTemperature(1)) << uid;
    EXPECT_EQ("970", str(sh.getAddEditHistoryVersionStr())) << uid;
    EXPECT_EQ(4, hc.getEquationType()) << uid;
  }
  // Chrysoberyl's polynomial pair runs from 0 K to its melting point.
  const BlockOfData& cp = run().at(CHRYSOBERYL, P::SPECIFIC_HEAT, 0);
  // Boundary k opens segment k, so index 0 is the start of the curve and index 4 the end of its
  // fourth segment.
  EXPECT_DOUBLE_EQ(0, cp.getTemperature(0));
  EXPECT_DOUBLE_EQ(2146, cp.getTemperature(4));
  const std::string d = str(PhaseOrientationNames::DEFAULT_VERSION_HISTORY);
  // Chrysoberyl's two heat sets add 970 to the default history, whereas the nine pairs above carry
  // 970 alone.
  DataTest::forEachDataSet(run().record(5), [&](int p, int, int, const BlockOfData& s) {
    const bool heat = p == P::HEAT_CAPACITY || p == P::SPECIFIC_HEAT;
    EXPECT_EQ(heat ? d + " 970" : d, str(s.getAddEditHistoryVersionStr())) << p;
  });
  // The text before the first separator is cut away, and the rest must be exactly one joined
  // reference. With no separator at all, find() returns npos and substr() throws, which also fails
  // the test.
  const std::string ref = str(cp.reference);
  EXPECT_EQ(str(NoteAndReference::getReferenceSeparator()) + str(ReferencesThermo::BULL_696_CP_REF_1994),
            ref.substr(ref.find(str(NoteAndReference::getReferenceSeparator()))));
  // Heat capacity per mole over heat capacity per gram is the molar mass: 9.01 Be + 53.96 Al +
  // 64.00 O = 126.97 g/mol. This pair is compared by value, at four temperatures, instead of by
  // text.
  for (double x : {50.0, 200.0, 500.0, 1500.0})
    EXPECT_NEAR(126.97, value(CHRYSOBERYL, P::HEAT_CAPACITY, 0, -1, x) / value(CHRYSOBERYL, P::SPECIFIC_HEAT, 0, -1, x),
                0.2)
        << x;
}

// The cobaltite's samples are phases and orientations; the resistivity of
// each is its conductivity's curve, noted as the reciprocal.
TEST(ComplexOxidesP02_BariumToCalcium, CobaltiteSamples) {
  // With no oxygen count there is no formula weight, and the record reports zero.
  EXPECT_EQ(0.0, run().record(10).getMolecularWeight());
  const struct {
    int phase, orientation;
    const char* phaseLabel;
    const char* label;
  } samples[] = {{0, 0, "undoped", "CC(Bi2Sr2Co2Oy)CC"},
                 {1, 0, "Na + W doped", "x = 0.025, CC(Bi2-2xNa2xSr2Co2-xWxOy)CC"},
                 {1, 1, "Na + W doped", "x = 0.05, CC(Bi2-2xNa2xSr2Co2-xWxOy)CC"},
                 {1, 2, "Na + W doped", "x = 0.075, CC(Bi2-2xNa2xSr2Co2-xWxOy)CC"}};
  // The leading comma is part of the suffix, since the resistivity's note is the conductivity's
  // note with this text joined on.
  const std::string reciprocal = ", " + str(ConstantsForEstimatedFrom::CALCULATED_AS_1_OVER_THE_CONDUCTIVITY);
  for (const auto& s : samples) {
    for (int p : {P::SEEBECK_COEFF, P::THERMAL_CONDUCTIVITY, P::ELECTRICAL_RESISTIVITY, P::ELECTRICAL_CONDUCTIVITY}) {
      EXPECT_EQ(s.phaseLabel, run().phaseLabel(COBALTITE, p, s.phase)) << p;
      EXPECT_EQ(s.label, run().orientationLabel(COBALTITE, p, s.phase, s.orientation)) << p;
      EXPECT_EQ("976", str(run().at(COBALTITE, p, s.phase, s.orientation).getAddEditHistoryVersionStr()));
    }
    const BlockOfData& r = run().at(COBALTITE, P::ELECTRICAL_RESISTIVITY, s.phase, s.orientation);
    const BlockOfData& c = run().at(COBALTITE, P::ELECTRICAL_CONDUCTIVITY, s.phase, s.orientation);
    EXPECT_TRUE(FeAlloysTest::sameCurve(r, c)) << s.label;
    EXPECT_EQ(str(c.note) + reciprocal, str(r.note)) << s.label;
    EXPECT_EQ(str(c.note), str(run().at(COBALTITE, P::SEEBECK_COEFF, s.phase, s.orientation).note));
    // The undoped sample is fitted with one segment, each doped one with two.
    EXPECT_EQ(s.phase == 0 ? 1 : 2, r.getNumOfEqu()) << s.label;
  }
  // More dopant: higher Seebeck coefficient, lower conductivity and resistivity.
  for (double x : {300.0, 600.0, 990.0})
    for (int o = 1; o < 3; ++o) {
      // Only the doped phase is compared, each sample with the one before it: x = 0.05 against
      // 0.025, then 0.075 against 0.05.
      EXPECT_GT(value(COBALTITE, P::SEEBECK_COEFF, 1, o, x), value(COBALTITE, P::SEEBECK_COEFF, 1, o - 1, x));
      EXPECT_LT(value(COBALTITE, P::ELECTRICAL_RESISTIVITY, 1, o, x),
                value(COBALTITE, P::ELECTRICAL_RESISTIVITY, 1, o - 1, x));
      // The conductivity that falls with doping is the thermal one; the electrical resistivity
      // falls too, so the electrical conductivity rises.
      EXPECT_LT(value(COBALTITE, P::THERMAL_CONDUCTIVITY, 1, o, x),
                value(COBALTITE, P::THERMAL_CONDUCTIVITY, 1, o - 1, x));
    }
}

// Reference temperatures and starts of the expansion sets; polycrystals
// that are the mean of their axes; CaNdAlO4 has no b-axis.
TEST(ComplexOxidesP02_BariumToCalcium, AxisSets) {
  for (int i = 0; i < 21; ++i)
    DataTest::forEachDataSet(run().record(i), [&](int p, int, int, const BlockOfData& d) {
      // This return leaves the lambda for one data set only; the walk goes on with the next.
      // Single values are exempt from the reference temperature rule.
      if (d.isSinglePointData()) return;
      // dL/L and the mean coefficient are measured from the length at 293 K and need that
      // reference. The other properties, the CTE among them, refer to no starting length and hold
      // 0.
      EXPECT_DOUBLE_EQ(p == P::DL_L || p == P::MTE ? 293 : 0, d.getRefTemperatureK()) << i << " " << p;
    });
  const struct {
    long uid;
    double start;
  } starts[] = {{CHRYSOBERYL, 73}, {MONTICELLITE, 73}, {GLAUCOCHROITE, 73}, {BETIO3, 287}};
  // BETIO3 has no axis sets, so its expansion is read with -1; the others use orientation 0, the
  // polycrystal.
  for (const auto& s : starts)
    EXPECT_DOUBLE_EQ(s.start, run().at(s.uid, P::DL_L, 0, s.uid == BETIO3 ? -1 : 0).getTemperature(0));
  // Steps of 70 K from 300 K end at 1210 K, as the next, 1280 K, is over the limit.
  for (long uid : {NTE, CHRYSOBERYL, MONTICELLITE, GLAUCOCHROITE})
    for (double x = 300; x <= 1270; x += 70) {
      double mean = 0;
      for (int o = 1; o <= 3; ++o) mean += value(uid, P::DL_L, 0, o, x) / 3;
      EXPECT_NEAR(mean, value(uid, P::DL_L, 0, 0, x), 1e-5) << uid << " at " << x;
    }
  EXPECT_LT(value(NTE, P::CTE, 0, 3, 800), 0);
  EXPECT_EQ(str(PhaseOrientationNames::C_AXIS()), run().orientationLabel(CANDALO4, P::DL_L, 0, 2));
  // The c-axis sits at orientation 2 here, not at 3 as in a crystal with three distinct axes, so
  // code that assumes 3 finds no set.
  EXPECT_EQ(nullptr, run().find(CANDALO4, P::DL_L, 0, 3));
  // The a-axis counts twice because it also stands for the missing b direction: (2a + c) / 3.
  for (double x = 300; x <= 1248; x += 50)
    EXPECT_NEAR((2 * value(CANDALO4, P::DL_L, 0, 1, x) + value(CANDALO4, P::DL_L, 0, 2, x)) / 3,
                value(CANDALO4, P::DL_L, 0, 0, x), 1e-6)
        << x;
  for (double x = 100; x <= 373; x += 30) {
    double mean = 0;
    for (int o = 1; o <= 3; ++o) mean += value(BI2TEO5, P::THERMAL_CONDUCTIVITY, 0, o, x) / 3;
    // The tolerance is relative and tight, so the polycrystal must be the arithmetic mean of the
    // three axes almost exactly. A change to one axis calls for a new polycrystal curve.
    EXPECT_NEAR(1.0, mean / value(BI2TEO5, P::THERMAL_CONDUCTIVITY, 0, 0, x), 1e-6) << x;
  }
}

// Densities over expansion; the vanadate's expansion comes from its quoted
// density; BeAl6O10's conductivity meets its stated diffusivity.
TEST(ComplexOxidesP02_BariumToCalcium, DensitiesAndConduction) {
  expectDensityFollowsExpansion(run().at(CHRYSOBERYL, P::DENSITY, 0), run().at(CHRYSOBERYL, P::DL_L, 0, 0), 1e-3);
  expectDensityFollowsExpansion(run().at(MONTICELLITE, P::DENSITY, 0), run().at(MONTICELLITE, P::DL_L, 0, 0), 1e-3);
  expectDensityFollowsExpansion(run().at(GLAUCOCHROITE, P::DENSITY, 0), run().at(GLAUCOCHROITE, P::DL_L, 0, 0), 1e-3);
  expectDensityFollowsExpansion(run().at(CANDALO4, P::DENSITY, 0), run().at(CANDALO4, P::DL_L, 0, 0), 1e-3);
  expectDensityFollowsExpansion(run().at(BETIO3, P::DENSITY, 0), run().at(BETIO3, P::DL_L, 0), 1e-3);
  // The vanadate's limit is much tighter than the 1e-3 of the others because its expansion was
  // derived from this same density.
  expectDensityFollowsExpansion(run().at(BIVO4, P::DENSITY, 0), run().at(BIVO4, P::DL_L, 0), 3e-5);
  const BlockOfData& a = run().at(BEAL6O10, P::THERMAL_DIFFUSIVITY, 0, 0);
  EXPECT_TRUE(a.isSinglePointData());
  EXPECT_EQ("[122] direction", run().orientationLabel(BEAL6O10, P::THERMAL_DIFFUSIVITY, 0, 0));
  EXPECT_EQ(str(ConstantsForEstimatedFrom::SEE_REFERENCES_FOR_TC_SH_DENSITY), str(a.reference));
  // Conductivity is diffusivity times specific heat times density, with 4.184 turning calories
  // into joules. The constants multiply to 0.7058, so k is 0.7058 times the specific heat in
  // cal/g-K, in W/cm-K. Diffusivity and density are written out here, not read from the record.
  const double k = 4.184 * 0.04510638 * value(BEAL6O10, P::SPECIFIC_HEAT, 0, -1, 293) * 3.74;
  EXPECT_NEAR(1.0, value(BEAL6O10, P::THERMAL_CONDUCTIVITY, 0, 0, 293) / k, 0.005);
  EXPECT_EQ(str(PhaseOrientationNames::DEFAULT_VERSION_HISTORY) + " 980",
            str(run().at(CANDALO4, P::DENSITY, 0).getAddEditHistoryVersionStr()));
}

}  // namespace
