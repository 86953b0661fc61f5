// The thermal barrier and related coatings (zDefineThermalBarrierCoatingsP00):
// their records and alloy compositions, the expansion sets of the coating
// alloys, the sprayed NiAl's resistivity pair, the strain-rate orientations
// and the emissivity phases, and the paint's two preparations.
#include <gtest/gtest.h>

#include <cmath>
#include <deque>
#include <string>
#include <vector>

#include "data/ThermalBarrierCoatingsP00_Support.h"
#include "model/Material.h"
#include "notes/ConstantsForEstimatedFrom.h"

namespace {

using namespace tbc00;


// Checks the coating records as a list and then curve by curve: order, names, compositions,
// versions, values at chosen temperatures, and the relations between properties that are derived
// from one another. The collection is built on first use and shared read-only by the tests, which
// reach it through lookups by unique id, property, phase and orientation. The alloy table feeds
// two of them, once to build the expected composition texts and once to list the alloys whose
// expansion sets are compared. Labels and notes are matched literally, so rewording the data means
// changing the expectations too.
const Coatings& coatings() {
  static const Coatings r(0, 0, 35, 32);
  return r;
}

constexpr long PWA_275 = 14931, PWA_266 = 2782, PWA_276 = 14930, NI50AL = 2791, NICOCRALY = 2796, FRACTAL_BLACK = 16264,
               PAINT = 16133;
// These are zero-based element indices, one less than the atomic number: carbon is 5, nickel 27,
// platinum 77. Writing the atomic number itself would select the next element.
constexpr int C = 5, AL = 12, S = 15, CR = 23, CO = 26, NI = 27, Y = 38, HF = 71, PT = 77;

// The coating alloys' atom per cent, nickel the balance.
struct Alloy {
  long uid;
  // Pairs of element index and atom per cent. The order matters, since the expected text lists the
  // elements in the same sequence, and the 0 for nickel marks the balance.
  std::vector<std::pair<int, double>> atoms;
};
const Alloy ALLOYS[] = {
    {2783, {{NI, 0}, {AL, 19.0}, {CR, 20.0}, {Y, 0.05}, {S, 0.0008}, {C, 0.04}}},
    {2784, {{NI, 0}, {AL, 12.5}, {CR, 7.2}, {Y, 0.012}, {S, 0.003}, {C, 0.045}}},
    {2785, {{NI, 0}, {AL, 23.5}, {CO, 16.9}, {CR, 17.4}, {Y, 0.32}, {HF, 0.07}, {S, 0.0005}, {C, 0.04}}},
    {2786, {{NI, 0}, {AL, 19.4}, {CR, 9.9}, {Y, 0.04}, {S, 0.0026}, {C, 0.043}}},
    {2787, {{NI, 0}, {AL, 35.0}, {PT, 2.5}, {HF, 0.05}}},
    {2788, {{NI, 0}, {AL, 49.7}, {PT, 2.5}, {HF, 0.05}, {S, 0.0004}, {C, 0.04}}},
    {2789, {{NI, 0}, {AL, 38.7}, {PT, 5.6}, {C, 0.027}}},
    {2790, {{NI, 0}, {AL, 24.8}, {HF, 0.06}, {C, 0.041}}},
    {NI50AL, {{NI, 0}, {AL, 50.1}, {C, 0.04}}},
    {2792, {{NI, 0}, {AL, 50.1}, {HF, 0.05}, {C, 0.04}}},
    {2793, {{NI, 0}, {AL, 40.3}, {C, 0.04}}},
    {2794, {{NI, 0}, {AL, 51.8}, {PT, 2.3}, {S, 0.001}}},
    {2795, {{NI, 0}, {AL, 52.2}, {PT, 2.4}, {HF, 0.05}, {C, 0.04}}},
};

// An id that is not in the table gives an empty text instead of a failure, so a mistyped id shows
// up only when the record is compared.
std::string compositionOf(long uid) {
  for (const Alloy& a : ALLOYS)
    if (a.uid == uid) return atomPercentComposition(a.atoms);
  return "";
}

}  // namespace

TEST(ThermalBarrierCoatingsP00, RecordsInOrder) {
  // Separators are records too and take up an index, which the position-based checks further down
  // count on.
  const Row SEPARATOR = {-1, "", "", "", "", 0, 0};
  auto alloy = [](long uid, const char* name, const char* family, const char* other, int curves) {
    // A row keeps only the character pointer, so the string must outlive the call and never move.
    // A deque leaves existing elements in place on push_back; a vector would move them as it grows
    // and leave earlier rows dangling.
    static std::deque<std::string> texts;  // the rows point into it
    texts.push_back(compositionOf(uid));
    return Row{uid, name, family, texts.back().c_str(), other, curves, 0};
  };
  // The table makes 32 records: 18 metallic coatings, a separator, seven refractory coatings, a
  // separator and five black, white and paint coatings.
  std::vector<Row> rows = {
      {PWA_275, "PWA 275", "Al", "aluminide", "", 2, 0},
      {PWA_266, "PWA 266 (CC(ZrO2)CC - CC(Y2O3)CC TBC)", "Zr Y O", "bal. CC(ZrO2)CC, (7-8) CC(Y2O3)CC (wt %)", "", 1, 0},
      {PWA_276, "PWA 276", "", "NiCoCrAlY", "", 6, 0},
      alloy(2783, "Ni20Cr19AlY TBC", "Ni Cr Al", "NiCrAlY", 2),
      {8933, "Ni17Cr6AlY TBC", "Ni Cr Al", "bal. Ni, 17 Cr, 6 Al, 0.5 Y (wt %)", "NiCrAlY", 4, 0},
      alloy(2784, "Ni7Cr13AlY TBC", "Ni Cr Al", "NiCrAlY", 2),
      alloy(2785, "NiCo17Cr14AlY TBC", "Ni Co Cr Al", "NiCoCrAlY", 2),
      alloy(2786, "Ni10Cr19AlY TBC", "Ni Cr Al", "NiCrAlY", 2),
      alloy(2787, "NiPt35Al + Hf TBC", "Ni Pt Al", "", 2),
      alloy(2788, "NiPt50Al + Hf TBC", "Ni Pt Al", "", 3),
      alloy(2789, "NiPt39Al TBC", "Ni Pt Al", "", 3),
      alloy(2790, "Ni25Al + Hf TBC", "Ni Al", "", 3),
      alloy(NI50AL, "Ni50Al TBC", "Ni Al", "", 8),
      alloy(2792, "Ni50Al + Hf TBC", "Ni Al", "", 3),
      alloy(2793, "Ni40Al TBC", "Ni Al", "", 3),
      alloy(2794, "NiPt52Al TBC", "Ni Al", "", 3),
      alloy(2795, "NiPt52Al + Hf TBC", "Ni Al", "", 3),
      {NICOCRALY, "NiCoCrAlY TBC", "Ni Co Cr Al Y", "", "", 3, 0},
      SEPARATOR,
      {16321, "Engelhard Ir/CC(HfO2)CC", "Hf Ir O", "", "", 1, 0},
      {16320, "General Atomics 70 HfC - 30 CC(HfB2)CC (wt %)", "Hf C B", "", "", 1, 0},
      {16322, "MER CVD SiC/CVD HfC", "Si C Hf", "", "", 1, 0},
      {16324, "RCI HfC based", "Hf C", "", "", 1, 0},
      {16323, "Starfire Preceramic CC(HfB2)CC/SiC", "Hf B Si C", "", "", 1, 0},
      {16325, "Synterials CC(Si3N4)CC", "Si N", "", "", 1, 0},
      {16326, "Ultramet Ultra 2000", "", "", "", 1, 0},
      SEPARATOR,
      {2177, "Nextel velvet coating 811-21", "C Si",
       "80.4 vehicle, 19.6 pigment (wt %); pigment 79.8 CC(SiO2)CC, 20.2 carbon black (wt %)", "", 1, 0},
      {FRACTAL_BLACK, "Acktar Fractal Black coating", "", "inorganic coating", "", 3, 0},
      {16266, "CHEMGLAZE Z306 black coating", "", "Polyurethane with 26% to 29% solids", "", 1, 0},
      {16265, "Acktar Diffusive White coating", "", "inorganic coating", "", 1, 0},
      {PAINT, "UniTemp TSP (temperature sensitive paint)", "", "", "", 8, 1},
  };
  expectRows(coatings(), rows);
  const Coatings& r = coatings();
  // Nickel is what remains of the atoms, 100 - 50.1 - 0.04 = 49.86. Weighting by atomic mass then
  // gives 68.4 wt % nickel, because an aluminium atom has less than half the mass of a nickel
  // atom.
  EXPECT_EQ("68.4 Ni, 31.59 Al, 0.0112 C (wt %) or 49.86 Ni, 50.1 Al, 0.04 C (at %)", str(r.byId(NI50AL).getComposition()));
  EXPECT_EQ("overlay", str(r.byId(PWA_276).getMaterialNote()));
  for (int i = 0; i < 32; ++i) {
    const Material& m = r.record(i);
    const long uid = m.getUniqueID();
    // The conditions are tried in order. Indices 19 to 25 are the refractory coatings between the
    // two separators, so inserting a record before them shifts this range. Separators fall through
    // to the last case.
    const char* version = uid == PWA_275 || uid == PWA_276             ? "950"
                          : i >= 19 && i <= 25                           ? "976"
                          : uid == FRACTAL_BLACK || uid == 16266 || uid == 16265 ? "974"
                          : uid == PAINT                                 ? "970"
                                                                         : "948";
    expectVersion(m, version);
  }
  // The first field is the material's unique id and the last two are phase and orientation, with
  // -1 where the set hangs directly on the phase.
  EXPECT_EQ("14931|3|0|-1", str(r.at(PWA_275, P::ELASTIC_MODULUS, 0).datasetUniqueIdentifier.str()));
  EXPECT_EQ("2791|10|0|0", str(r.at(NI50AL, P::ELECTRICAL_CONDUCTIVITY, 0, 0).datasetUniqueIdentifier.str()));
  EXPECT_EQ("16264|20|2|-1", str(r.at(FRACTAL_BLACK, P::HEMI_TOTAL_EMISSIVITY, 2).datasetUniqueIdentifier.str()));
}

TEST(ThermalBarrierCoatingsP00, SourceCurvesAtTheirEnds) {
  const Coatings& r = coatings();
  const BlockOfData& e = r.at(PWA_275, P::ELASTIC_MODULUS, 0);
  EXPECT_NEAR(233.81, valueAt(e, P::ELASTIC_MODULUS, 293.0), 0.005);
  EXPECT_NEAR(8.99, valueAt(e, P::ELASTIC_MODULUS, 1308.0), 0.005);
  // Both equations are evaluated by hand at 753 K, since a normal lookup would use only one of
  // them. Equal results show that the segments join without a step.
  EXPECT_NEAR(222.43, DataTest::polynomialValue(e.getEquation(0), 753.0), 0.005);
  EXPECT_NEAR(222.43, DataTest::polynomialValue(e.getEquation(1), 753.0), 0.005);
  const BlockOfData& dll = r.at(PWA_276, P::DL_L, 0);
  // Expansion is counted from 293 K, so the curve must vanish there up to rounding error.
  EXPECT_NEAR(0.0, valueAt(dll, P::DL_L, 293.0), 3e-14);
  EXPECT_NEAR(0.019109, valueAt(dll, P::DL_L, 1366.5), 5e-7);
  EXPECT_NEAR(1.6090e-7, valueAt(r.at(NI50AL, P::ELECTRICAL_RESISTIVITY, 0, 0), P::ELECTRICAL_RESISTIVITY, 293.0), 1e-11);
  // This is the reciprocal of the resistivity above: 1 / 1.6090E-07 = 6.215E+06. The property
  // passed to valueAt decides which of the two is returned, as both sets hold the same curve.
  EXPECT_NEAR(6.215e6, valueAt(r.at(NI50AL, P::ELECTRICAL_CONDUCTIVITY, 0, 0), P::ELECTRICAL_CONDUCTIVITY, 293.0), 1e3);
  const BlockOfData& slow = r.at(NICOCRALY, P::YIELD_STRENGTH, 0, 0);
  EXPECT_NEAR(595.74, valueAt(slow, P::YIELD_STRENGTH, 293.0), 0.005);
  EXPECT_NEAR(3.72, valueAt(slow, P::YIELD_STRENGTH, 1033.16), 0.005);
  const BlockOfData& he = r.at(FRACTAL_BLACK, P::HEMI_TOTAL_EMISSIVITY, 0);
  EXPECT_NEAR(0.4439, valueAt(he, P::HEMI_TOTAL_EMISSIVITY, 15.0), 5e-5);
  EXPECT_NEAR(0.8680, valueAt(he, P::HEMI_TOTAL_EMISSIVITY, 300.16), 5e-5);
}

// The coating alloys' mean coefficients are dL/L / (T - 293 K) and the
// aluminides' instantaneous ones its slope.
TEST(ThermalBarrierCoatingsP00, ExpansionCoefficientsFollowDLL) {
  const Coatings& r = coatings();
  // There is no instantaneous coefficient for this coating, hence the null pointer. With the end
  // value tested above, the mean coefficient at 1366.5 K is 0.019109 / 1073.5 = 17.8E-06/K.
  expectExpansionCoefficients(r.at(PWA_276, P::DL_L, 0), r.at(PWA_276, P::MTE, 0), nullptr, 0.005);
  EXPECT_EQ("bulk material, " + str(ConstantsForEstimatedFrom::CALCULATED_FROM_MTE()), str(r.at(PWA_276, P::DL_L, 0).note));
  for (const Alloy& a : ALLOYS) {
    SCOPED_TRACE(a.uid);
    const BlockOfData* cte = r.find(a.uid, P::CTE, 0);
    // The instantaneous set must exist from id 2788 on and be absent below it. The check fails
    // either way, and the possibly null pointer is passed on to the comparison.
    EXPECT_EQ(a.uid >= 2788, cte != nullptr);
    EXPECT_EQ(293.0, r.at(a.uid, P::MTE, 0).getRefTemperatureK());
    // The breakpoint whose index equals the number of equations is the upper end of the curve, so
    // all these alloys must reach 1473.16 K.
    EXPECT_EQ(1473.16, r.at(a.uid, P::DL_L, 0).getTemperature(r.at(a.uid, P::DL_L, 0).getNumOfEqu()));
    expectExpansionCoefficients(r.at(a.uid, P::DL_L, 0), r.at(a.uid, P::MTE, 0), cte, 0.005);
  }
  EXPECT_EQ(1123.0, r.at(2786, P::MTE, 0).getTemperature(1));
  expectExpansionCoefficients(r.at(PAINT, P::DL_L, 0, 0), r.at(PAINT, P::MTE, 0, 0), &r.at(PAINT, P::CTE, 0, 0), 0.005);
}

// The sprayed NiAl: one resistivity text twice, the conductivity note the
// reciprocal's; every set at the orientation "vacuum plasma sprayed & HIPed".
TEST(ThermalBarrierCoatingsP00, SprayedNickelAluminideSets) {
  const Coatings& r = coatings();
  const BlockOfData& rho = r.at(NI50AL, P::ELECTRICAL_RESISTIVITY, 0, 0);
  const BlockOfData& sigma = r.at(NI50AL, P::ELECTRICAL_CONDUCTIVITY, 0, 0);
  // The conductivity set stores the resistivity polynomial unchanged; the inversion happens on
  // evaluation. Changing one text without the other breaks the pair.
  EXPECT_TRUE(ins00::sameCurve(rho, sigma));
  EXPECT_EQ(str(rho.note) + ", " + str(ConstantsForEstimatedFrom::CALCULATED_AS_1_OVER_THE_RESISTIVITY), str(sigma.note));
  // Position 0 means that the note must begin with this description; what follows it is left open.
  EXPECT_EQ(0u, str(rho.note).find("vacuum plasma sprayed coating LL(0.75 inch to 1 inch)LL thick with bulk density of 5.826"));
  for (int p : {P::THERMAL_CONDUCTIVITY, P::THERMAL_DIFFUSIVITY, P::HEMI_TOTAL_EMISSIVITY, P::ELECTRICAL_RESISTIVITY,
                P::ELECTRICAL_CONDUCTIVITY}) {
    EXPECT_EQ("vacuum plasma sprayed & HIPed", r.orientationLabel(NI50AL, p, 0, 0)) << p;
    EXPECT_EQ(str(rho.getReference()), str(r.at(NI50AL, p, 0, 0).getReference())) << p;
  }
  EXPECT_EQ("bulk density of 7.711 g/cm^3", r.orientationLabel(8933, P::THERMAL_DIFFUSIVITY, 0, 1));
  EXPECT_EQ(2, r.at(8933, P::THERMAL_CONDUCTIVITY, 0, 0).getNumOfEqu());
}

// The EB-PVD NiCoCrAlY's yield curves carry their strain rates; the faster
// one runs to 1144 K and stays above the slower.
TEST(ThermalBarrierCoatingsP00, StrainRateOrientations) {
  const Coatings& r = coatings();
  const BlockOfData& fast = r.at(NICOCRALY, P::YIELD_STRENGTH, 0, 1);
  const BlockOfData& slow = r.at(NICOCRALY, P::YIELD_STRENGTH, 0, 0);
  EXPECT_EQ(0.0015, fast.RratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz);
  EXPECT_EQ(0.0002, slow.RratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz);
  EXPECT_EQ("0.0015/s strain rate", r.orientationLabel(NICOCRALY, P::YIELD_STRENGTH, 0, 1));
  // The label writes 0.0002 in the power notation EE(2^-4)EE, while 0.0015 stays a plain decimal.
  EXPECT_EQ("EE(2^-4)EE/s strain rate", r.orientationLabel(NICOCRALY, P::YIELD_STRENGTH, 0, 0));
  EXPECT_EQ(1144.0, fast.getTemperature(3));
  // The comparison stops at 1033.16 K, where the slower curve ends; the faster one goes on to 1144
  // K and has no counterpart there.
  for (double T : across(293.0, 1033.16))
    EXPECT_GT(valueAt(fast, P::YIELD_STRENGTH, T), valueAt(slow, P::YIELD_STRENGTH, T)) << T;
  EXPECT_NE(nullptr, r.find(NICOCRALY, P::ELASTIC_MODULUS, 0));
}

// Emissivity phases are thicknesses; the refractory coatings' notes name
// the maker their full name begins with.
TEST(ThermalBarrierCoatingsP00, EmissivityPhasesAndMakers) {
  const Coatings& r = coatings();
  const char* thick[] = {"20 microns thick", "30 microns thick", "45 microns thick"};
  for (int q = 0; q < 3; ++q) EXPECT_EQ(thick[q], r.phaseLabel(FRACTAL_BLACK, P::HEMI_TOTAL_EMISSIVITY, q));
  // The thicker layers emit more at every temperature.
  for (double T : across(15.0, 300.16))
    for (int q = 1; q < 3; ++q)
      EXPECT_GT(valueAt(r.at(FRACTAL_BLACK, P::HEMI_TOTAL_EMISSIVITY, q), P::HEMI_TOTAL_EMISSIVITY, T),
                valueAt(r.at(FRACTAL_BLACK, P::HEMI_TOTAL_EMISSIVITY, q - 1), P::HEMI_TOTAL_EMISSIVITY, T))
          << q << " " << T;
  const char* makers[] = {"Engelhard", "General Atomics", "MER", "RCI", "Starfire", "Synterials", "Ultramet"};
  // The makers are listed in record order, starting at index 19 just behind the first separator,
  // so the array and the records must be reordered together.
  for (int i = 0; i < 7; ++i) {
    const Material& m = r.record(19 + i);
    const BlockOfData& ne = r.at(m.getUniqueID(), P::NORMAL_TOTAL_EMISSIVITY, 0, 0);
    EXPECT_EQ(std::string("coating from ") + makers[i], str(ne.note));
    EXPECT_EQ(0u, str(m.getFullName()).find(makers[i]));
    EXPECT_EQ("coating", r.orientationLabel(m.getUniqueID(), P::NORMAL_TOTAL_EMISSIVITY, 0, 0));
  }
}

// The paint: density single value sprayed, curve cast; expansion of the
// cast film only; specific heat of both; diffusivity k / (cp density).
TEST(ThermalBarrierCoatingsP00, PaintPreparations) {
  const Coatings& r = coatings();
  // The sprayed film has one density point rather than a curve, and its 1.98 is the value used for
  // the diffusivity below.
  EXPECT_TRUE(r.at(PAINT, P::DENSITY, 0, 0).isSinglePointData());
  EXPECT_DOUBLE_EQ(1.98, valueAt(r.at(PAINT, P::DENSITY, 0, 0), P::DENSITY, 293.15));
  EXPECT_EQ("sprayed and dried", r.orientationLabel(PAINT, P::DENSITY, 0, 0));
  EXPECT_EQ("cast and dried", r.orientationLabel(PAINT, P::DENSITY, 0, 1));
  for (int p : {P::DL_L, P::CTE, P::MTE}) {
    // Orientation indices are counted per property: cast is 0 here because there is no sprayed
    // set, but 1 for density and specific heat.
    EXPECT_EQ("cast and dried", r.orientationLabel(PAINT, p, 0, 0)) << p;
    EXPECT_EQ(nullptr, r.orientation(PAINT, p, 0, 1)) << p;
  }
  EXPECT_EQ("sprayed and dried", r.orientationLabel(PAINT, P::SPECIFIC_HEAT, 0, 0));
  EXPECT_EQ("cast and dried", r.orientationLabel(PAINT, P::SPECIFIC_HEAT, 0, 1));
  // Conductivity, specific heat and density must belong to the same preparation, so the specific
  // heat is taken from orientation 0 and the density is the sprayed 1.98, not the cast 1.96.
  ins00::expectDiffusivityFromConductivity(r.at(PAINT, P::THERMAL_DIFFUSIVITY, 0, 0),
                                           r.at(PAINT, P::THERMAL_CONDUCTIVITY, 0, 0),
                                           r.at(PAINT, P::SPECIFIC_HEAT, 0, 0), nullptr, 1.98, 0.005);
  // Only the first 40 characters are compared, the opening that both notes share; the rest may
  // differ.
  EXPECT_EQ(str(r.at(PAINT, P::DENSITY, 0, 0).note).substr(0, 40), str(r.at(PAINT, P::THERMAL_CONDUCTIVITY, 0, 0).note).substr(0, 40));
  EXPECT_NE(std::string::npos, str(r.at(PAINT, P::THERMAL_CONDUCTIVITY, 0, 0).note).find(str(ConstantsForEstimatedFrom::EXTRAP_25C_TO_20C)));
  // Both sets are the cast film, although the density has orientation 1 and the expansion
  // orientation 0.
  const BlockOfData& rho = r.at(PAINT, P::DENSITY, 0, 1);
  const BlockOfData& dll = r.at(PAINT, P::DL_L, 0, 0);
  // The mass stays constant while all three dimensions grow by 1 + dL/L, so the density falls with
  // its cube. A dL/L of 0.001 would turn 1.96 into 1.96 / 1.003003 = 1.9541.
  for (double T : across(191.0, 296.16))
    EXPECT_NEAR(1.96 / std::pow(1 + valueAt(dll, P::DL_L, T), 3), valueAt(rho, P::DENSITY, T), 1e-5) << T;
}
