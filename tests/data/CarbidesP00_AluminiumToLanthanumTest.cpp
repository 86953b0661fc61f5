// The aluminium to lanthanum carbides (zDefineCarbidesP00): twenty-eight
// records in eleven groups, the Bureau of Mines fits with their specific
// heats, the resistivity pairs, B4C's sintered body spread over phases and
// orientations, and the derived moduli and expansion coefficients.
#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "catalog/DefinePropNames.h"
#include "data/BoridesTestSupport.h"
#include "data/CarbidesTestSupport.h"
#include "data/FeAlloysTestSupport.h"
#include "notes/ConstantsForEstimatedFrom.h"
#include "notes/PhaseOrientationNames.h"

namespace {

using namespace CarbidesTest;
using P = DefinePropNames;

// Unique IDs, the key that run().at, find and byId take. A record's position is a separate number:
// HfC has ID 187 but stands at position 25. The constants follow the order of the records, not of
// the IDs.
constexpr long AL4C3 = 181, AL8B4C7 = 225, AL4SIC4 = 15823, B4C = 182, BAC2 = 15828, BE2C = 183, CAC2 = 15686,
               CEC2 = 15855, CE2C3 = 15856, CR3C2 = 15695, CR7C3 = 15694, CR23C6 = 15693, FE3C = 184, GDC2 = 185,
               GD2C3 = 186, HFC = 187, LAC2 = 188, LA2C3 = 189;
const Carbides& run() { return aluminiumToLanthanum(); }
// An orientation of -1 reads the set held by the phase itself, 0 and up one of the orientations
// below it. The level has to match the data: HfC's dL/L is read with -1, LaC2's densities with 0.
double value(long uid, int p, int phase, int o, double x) { return FeAlloysTest::valueAt(run().at(uid, p, phase, o), p, x); }
std::string version(long uid, int p, int phase = 0, int o = -1) {
  return str(run().at(uid, p, phase, o).getAddEditHistoryVersionStr());
}

TEST(CarbidesP00_AluminiumToLanthanum, TwentyEightRecordsInElevenGroups) {
  // The ten positions in the first list are those the table leaves out, so 10 + 18 rows make the
  // 28 records. The last two numbers are the sums of the rows' third and fourth columns, 84 and
  // 24, so a change to a row's counts must be carried into them.
  expectRecords(run(), 28, {4, 6, 8, 10, 12, 15, 19, 21, 24, 26},
                {{1, AL4C3, 2, 1},   {2, AL8B4C7, 4, 0}, {3, AL4SIC4, 2, 1}, {5, B4C, 21, 0},   {7, BAC2, 2, 1},
                 {9, BE2C, 6, 4},    {11, CAC2, 2, 1},   {13, CEC2, 2, 3},   {14, CE2C3, 2, 3}, {16, CR3C2, 2, 1},
                 {17, CR7C3, 2, 1},  {18, CR23C6, 2, 1}, {20, FE3C, 10, 0},  {22, GDC2, 2, 1},  {23, GD2C3, 2, 1},
                 {25, HFC, 17, 0},   {27, LAC2, 2, 2},   {28, LA2C3, 2, 3}},
                84, 24);
  // Elements are numbered from zero, one below the atomic number: calcium (20) is 19 and carbon
  // (6) is 5, each followed by its atoms per formula.
  expectIdentity(run().byId(CAC2), {CAC2, "CC(CaC2)CC", "calcium dicarbide", "calcium carbide calcium dicarbide", "Ca C",
                                    {{19, 1}, {5, 2}}, 2430});
  expectIdentity(run().byId(AL8B4C7), {AL8B4C7, "CC(Al8B4C7)CC", "", "", "Al B C", {{12, 8}, {4, 4}, {5, 7}}, 0});
  expectIdentity(run().byId(CR23C6), {CR23C6, "CC(Cr23C6)CC", "chromium carbide", "chromium carbide", "Cr C",
                                      {{23, 23}, {5, 6}}, 1849});
  EXPECT_DOUBLE_EQ(2540 + 273.15, run().byId(CEC2).getTmp());
  EXPECT_DOUBLE_EQ(2020 + 273.15, run().byId(LA2C3).getTmp());
  // Only CaC2 and Cr3C2 have a boiling point, only Fe3C a record note.
  for (int i = 0; i < 28; ++i) {
    // The loop runs over all 28 positions, so the ten that are not in the table above must also
    // have a boiling point of 0 and an empty note.
    const Material& m = run().record(i);
    const long uid = m.getUniqueID();
    EXPECT_EQ(uid == CAC2 ? 2570.0 : uid == CR3C2 ? 4070.0 : 0.0, m.getTbp()) << uid;
    EXPECT_EQ(uid == FE3C, !str(m.getMaterialNote()).empty()) << uid;
  }
  EXPECT_EQ("Curie point near $$490K$$", str(run().byId(FE3C).getMaterialNote()));
}

// Nine compounds go through the shared fit check and seven through a direct ratio. Al8B4C7 is in
// neither list, nor is B4C, whose heat capacities lie under orientations and are checked with its
// samples.
TEST(CarbidesP00_AluminiumToLanthanum, HeatCapacityFitsCarryTheMolecularWeight) {
  for (long uid : {AL4SIC4, BAC2, CAC2, CEC2, CE2C3, CR3C2, CR7C3, CR23C6, FE3C}) {
    SCOPED_TRACE(uid);
    BoridesTest::expectSpecificHeatOfFit(run().byId(uid), run().at(uid, P::HEAT_CAPACITY, 0),
                                         run().at(uid, P::SPECIFIC_HEAT, 0));
    EXPECT_EQ(uid == FE3C ? "948 970" : "970", version(uid, P::SPECIFIC_HEAT));
  }
  EXPECT_EQ(2, run().at(CAC2, P::HEAT_CAPACITY, 0).getNumOfEqu());
  // Boundary k is where equation k begins, so boundary 1 of a two-equation set is the change from
  // the first fit to the second.
  EXPECT_EQ(720.0, run().at(CAC2, P::HEAT_CAPACITY, 0).getTemperature(1));
  // The polynomial pairs: each specific heat is its heat capacity over the
  // molar mass.
  for (long uid : {AL4C3, BE2C, GDC2, GD2C3, HFC, LAC2, LA2C3}) {
    SCOPED_TRACE(uid);
    const double mw = run().byId(uid).getMolecularWeight();
    const BlockOfData& hc = run().at(uid, P::HEAT_CAPACITY, 0);
    EXPECT_EQ(EquationTypeEnums::POLYNOMINAL, hc.getEquationType());
    for (int k = 0; k < hc.getNumOfEqu(); ++k) {
      // The midpoint of each segment keeps the sample off the breakpoints, where the two curves
      // could be read from different segments.
      const double x = 0.5 * (hc.getTemperature(k) + hc.getTemperature(k + 1));
      // Heat capacity is per mole and specific heat per gram, so their quotient is the molar mass
      // in g/mol. For Al4C3, at about 144 g/mol, the 0.2 % tolerance is about 0.29.
      EXPECT_NEAR(mw, value(uid, P::HEAT_CAPACITY, 0, -1, x) / value(uid, P::SPECIFIC_HEAT, 0, -1, x), 0.002 * mw) << x;
    }
  }
  // Al4C3's curves begin at 0 K with the source's own segment, which has no
  // constant term.
  EXPECT_EQ(0.0, run().at(AL4C3, P::HEAT_CAPACITY, 0).getTemperature(0));
  EXPECT_EQ(5, run().at(AL4C3, P::SPECIFIC_HEAT, 0).getNumOfEqu());
  EXPECT_NEAR(0.0, value(AL4C3, P::HEAT_CAPACITY, 0, -1, 0.0), 1e-12);
  // The melts of Be2C and Fe3C are phase 1.
  for (long uid : {BE2C, FE3C})
    EXPECT_EQ(str(PhaseOrientationNames::LIQUID_PHASE), run().phaseLabel(uid, P::HEAT_CAPACITY, 1)) << uid;
  EXPECT_EQ(EquationTypeEnums::POLYNOMINAL_FIT_OF_LN_Y, run().at(BE2C, P::VAPOR_PRESSURE, 1).getEquationType());
}

TEST(CarbidesP00_AluminiumToLanthanum, ResistivityPairsShareTheirTexts) {
  const std::string reciprocalR = str(ConstantsForEstimatedFrom::CALCULATED_AS_1_OVER_THE_RESISTIVITY);
  const std::string reciprocalC = str(ConstantsForEstimatedFrom::CALCULATED_AS_1_OVER_THE_CONDUCTIVITY);
  for (long uid : {CEC2, CE2C3, LA2C3}) {
    EXPECT_TRUE(run().at(uid, P::ELECTRICAL_CONDUCTIVITY, 0).isSinglePointData());
    // The resistivity has no note of its own, so the conductivity's note is the bare derivation
    // text, without the ", " that joins the two in the curves below.
    EXPECT_EQ("", str(run().at(uid, P::ELECTRICAL_RESISTIVITY, 0).note));
    EXPECT_EQ(reciprocalR, str(run().at(uid, P::ELECTRICAL_CONDUCTIVITY, 0).note));
  }
  EXPECT_NEAR(1.0 / 5.88e-7, value(CEC2, P::ELECTRICAL_CONDUCTIVITY, 0, -1, 293.15), 1e-3);
  // The second number is the orientation: HfC's pair lies under orientation 0, the other two on
  // the phase itself.
  const std::pair<long, int> curves[] = {{FE3C, -1}, {HFC, 0}, {B4C, -1}};
  for (const auto& c : curves) {
    SCOPED_TRACE(c.first);
    const BlockOfData& r = run().at(c.first, P::ELECTRICAL_RESISTIVITY, 0, c.second);
    const BlockOfData& s = run().at(c.first, P::ELECTRICAL_CONDUCTIVITY, 0, c.second);
    EXPECT_TRUE(FeAlloysTest::sameCurve(r, s));
    // The derivation text goes on whichever set was calculated. For B4C that is the resistivity,
    // so the roles of the two notes are swapped.
    if (c.first == B4C)
      EXPECT_EQ(str(s.note) + ", " + reciprocalC, str(r.note));
    else
      EXPECT_EQ(str(r.note) + ", " + reciprocalR, str(s.note));
  }
  EXPECT_EQ("hot-pressed", run().orientationLabel(HFC, P::ELECTRICAL_CONDUCTIVITY, 0, 0));
}

// B4C's sintered body: its label and note carry the spark-plasma route; the
// diffusivity lies under two phases, the first with three densities.
TEST(CarbidesP00_AluminiumToLanthanum, BoronCarbideSamples) {
  const std::string sps = str(PhaseOrientationNames::SPARK_PLASMA_SINTERED());
  // A find result of 0 means that the label starts with this text, not merely that it contains it.
  EXPECT_EQ(0u, run().phaseLabel(B4C, P::ELECTRICAL_RESISTIVITY, 0).find(sps + ", 96.8% dense, "));
  EXPECT_EQ(sps, run().orientationLabel(B4C, P::SEEBECK_COEFF, 0, 0));
  const std::string n8 = str(run().at(B4C, P::SEEBECK_COEFF, 0, 0).note);
  EXPECT_NE(std::string::npos, n8.find(sps + " at $$1960C$$"));
  EXPECT_NE(std::string::npos, n8.find(str(ConstantsForEstimatedFrom::EXTRAP_50C_TO_20C)));
  // The same sample has a different index per property: orientation 1 here, orientation 0 for the
  // Seebeck coefficient, and phase 1, orientation 0 for the diffusivity. The shared note is what
  // ties these sets together.
  for (int p : {P::THERMAL_CONDUCTIVITY, P::SPECIFIC_HEAT, P::HEAT_CAPACITY})
    EXPECT_EQ(n8, str(run().at(B4C, p, 0, 1).note)) << p;
  EXPECT_EQ(n8, str(run().at(B4C, P::THERMAL_DIFFUSIVITY, 1, 0).note));
  EXPECT_EQ("2.44 g/cm^3", run().orientationLabel(B4C, P::THERMAL_DIFFUSIVITY, 0, 0));
  EXPECT_EQ("1.85 g/cm^3", run().orientationLabel(B4C, P::THERMAL_DIFFUSIVITY, 0, 2));
  EXPECT_EQ(nullptr, run().find(B4C, P::THERMAL_DIFFUSIVITY, 1, 1));
  // The denser the body, the faster it carries heat.
  EXPECT_GT(value(B4C, P::THERMAL_DIFFUSIVITY, 0, 0, 600), value(B4C, P::THERMAL_DIFFUSIVITY, 0, 1, 600));
  EXPECT_GT(value(B4C, P::THERMAL_DIFFUSIVITY, 0, 1, 600), value(B4C, P::THERMAL_DIFFUSIVITY, 0, 2, 600));
  EXPECT_EQ("948 978", version(B4C, P::HEAT_CAPACITY, 0, 0));
  EXPECT_EQ("978", version(B4C, P::HEAT_CAPACITY, 0, 1));
  EXPECT_EQ(40.0, run().at(B4C, P::SPECIFIC_HEAT, 0, 0).getTemperature(0));
  EXPECT_EQ(EquationTypeEnums::POLYNOMINAL_FIT_OF_LN_Y, run().at(B4C, P::ELECTRICAL_RESISTIVITY, 0).getEquationType());
  // Poisson's ratio and bulk modulus follow from E and G.
  for (double x : {293.0, 900.0, 1473.0}) {
    const double e = value(B4C, P::ELASTIC_MODULUS, 0, -1, x), g = value(B4C, P::SHEAR_MODULUS, 0, -1, x);
    // From E = 2G(1 + v) follows v = E / (2G) - 1, and putting that into K = E / (3(1 - 2v)) gives
    // the bulk modulus below. With E = 450 and v = 0.175, G is 191.5 and K 230.8; K's tolerance is
    // then 2.25, as it scales with E.
    EXPECT_NEAR(e / (2 * g) - 1, value(B4C, P::POISSONS_RATIO, 0, -1, x), 0.002) << x;
    EXPECT_NEAR(e * g / (3 * (3 * g - e)), value(B4C, P::BULK_MODULUS, 0, -1, x), 0.005 * e) << x;
  }
}

TEST(CarbidesP00_AluminiumToLanthanum, DerivedSetsAndSingleValues) {
  // Be2C's shear and bulk moduli from E = 317.17 GPa and v = 0.1.
  EXPECT_NEAR(317.17 / 2.2, value(BE2C, P::SHEAR_MODULUS, 0, -1, 293.15), 1e-3);
  EXPECT_NEAR(317.17 / 2.4, value(BE2C, P::BULK_MODULUS, 0, -1, 293.15), 1e-3);
  // Read at 500 K rather than room temperature, this also shows that E is held constant.
  EXPECT_DOUBLE_EQ(317.17, value(BE2C, P::ELASTIC_MODULUS, 0, -1, 500));
  // HfC's moduli hold v = 0.175 at every temperature.
  for (double x : {293.0, 1500.0, 2700.0}) {
    const double e = value(HFC, P::ELASTIC_MODULUS, 0, -1, x);
    EXPECT_NEAR(0.175, value(HFC, P::POISSONS_RATIO, 0, -1, x), 1e-9);
    // With v = 0.175, 2(1 + v) is 2.35 and 3(1 - 2v) is 1.95.
    EXPECT_NEAR(e / 2.35, value(HFC, P::SHEAR_MODULUS, 0, -1, x), 0.002 * e);
    EXPECT_NEAR(e / 1.95, value(HFC, P::BULK_MODULUS, 0, -1, x), 0.002 * e);
  }
  // Expansion: CTE is the slope of dL/L and MTE its mean from 293 K.
  for (long uid : {B4C, HFC}) {
    EXPECT_NEAR(0.0, value(uid, P::DL_L, 0, -1, 293), 1e-8);
    // At 293 K the mean coefficient is 0 / 0 as a quotient; its limit is the slope there, so the
    // two supplied curves must meet at that point. This is also why the quotient itself is tested
    // at 1200 K.
    EXPECT_NEAR(value(uid, P::CTE, 0, -1, 293), value(uid, P::MTE, 0, -1, 293), 2e-9);
    EXPECT_NEAR(value(uid, P::DL_L, 0, -1, 1200) / (1200 - 293), value(uid, P::MTE, 0, -1, 1200), 2e-9);
  }
  // Al8B4C7's two coefficients are constants of their own.
  EXPECT_DOUBLE_EQ(6.817625e-6, value(AL8B4C7, P::CTE, 0, -1, 900));
  // The two constants differ by 3.4e-7, far beyond the 2e-9 allowed above, so this record cannot
  // join the loop over B4C and HfC.
  EXPECT_DOUBLE_EQ(6.478621e-6, value(AL8B4C7, P::MTE, 0, -1, 900));
  // LaC2's two densities are phases with one orientation each.
  EXPECT_EQ("alpha", run().phaseLabel(LAC2, P::DENSITY, 0));
  EXPECT_EQ("cubic", run().orientationLabel(LAC2, P::DENSITY, 1, 0));
  EXPECT_DOUBLE_EQ(5.0, value(LAC2, P::DENSITY, 1, 0, 293.15));
  for (long uid : {AL4C3, BE2C, LAC2}) {
    const BlockOfData& d = run().at(uid, P::DENSITY, 0, uid == LAC2 ? 0 : -1);
    EXPECT_EQ("", str(d.getReference())) << uid;
  }
  EXPECT_EQ("976", version(HFC, P::HEMI_TOTAL_EMISSIVITY, 0, 0));
  // The "|||" separates the references when a set cites more than one.
  EXPECT_NE(std::string::npos, str(run().at(HFC, P::HEMI_TOTAL_EMISSIVITY, 0, 0).getReference()).find("|||"));
  EXPECT_EQ(4, run().at(HFC, P::HEAT_CAPACITY, 0).getNumOfEqu());
  EXPECT_EQ(2, run().at(FE3C, P::DL_L, 0).getNumOfEqu());
  EXPECT_EQ(1, run().at(FE3C, P::MTE, 0).getNumOfEqu());
}

}  // namespace
