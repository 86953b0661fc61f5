// The C14 alcohols after 1-tetradecanol, the C15 and the C16 alcohols
// (zDefineOrganicsHydrocarbonsP054): the entries in append order, opening
// with a material that continues the C14 group, the separators of the C15
// and C16 groups, each alcohol's identity and counts; the expansion each
// density gives; 1-hexadecanol's isobar; the specific heats; the index at
// its lines and test temperatures.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/OrganicsHydrocarbonsP053_Support.h"

namespace {

using namespace OrganicsHydrocarbonsTest;
using namespace OrganicsHydrocarbonsTest::p053;

/// The class loaded alone at index 40.
const Fluids& run() { return classRun(54, 40, 23); }

constexpr double C = 273.15;
constexpr long HEXADECANOL = 17109, PENTADECANOL = 17883;
const Row SEPARATOR = {-1, "", "", "", "", 0, 0, 0, 0, 0};
const Row ENTRIES[] = {
    {18715, "CC(C14H30O)CC (3-tetradecanol)", "1653-32-3", "", "tetradecan-3-ol 3-hydroxytetradecane", 14, 0, 0, 4, 0},
    {18716, "CC(C14H30O)CC (2-methyl-3-tridecanol)", "98930-89-3", "", "", 14, 0, 0, 4, 0},
    {18717, "CC(C14H30O)CC (5-n-butyl-5-decanol)", "5340-34-1", "", "5-Butyldecan-5-ol dibutylpentylmethanol", 14, 0, 0,
     4, 0},
    {18718, "CC(C14H30O)CC (3,3-dimethyl-4-isobutyl-4-octanol)", "", "", "", 14, 0, 246.3 + C, 1, 1},
    {18719, "CC(C14H30O)CC (3,3-dimethyl-4-tert-butyl-4-octanol)", "", "", "", 14, 0, 260.4 + C, 1, 1},
    {18720, "CC(C14H30O)CC (3,3,6-trimethyl-4-isobutyl-4-heptanol)", "", "", "", 14, 0, 240.1 + C, 1, 1},
    {18721, "CC(C14H30O)CC (3,3,6-trimethyl-4-tert-butyl-4-heptanol)", "", "", "", 14, 0, 260.4 + C, 1, 1},
    SEPARATOR,
    {17883, "CC(C15H32O)CC (1-pentadecanol)", "629-76-5", "211-107-9",
     "Pentadecan-1-ol Pentadecyl alcohol n-pentadecanol", 15, 317, 573, 2, 1},
    {18722, "CC(C15H32O)CC (3-pentadecanol)", "53346-71-7", "", "pentadeca-3-ol 3-hydroxypentadecane", 15, 0, 0, 4, 0},
    {18723, "CC(C15H32O)CC (3,3,5,5-tetramethyl-4-n-butyl-4-heptanol)", "", "", "", 15, 0, 0, 1, 1},
    SEPARATOR,
    {17109, "CC(C16H34O)CC (1-hexadecanol)", "36653-82-4", "253-149-0",
     "palmityl alcohol CH3(CH2)15OH C16H34O Cetyl alcohol", 16, 322.4, 617, 10, 0},
    {18724, "CC(C16H34O)CC (3-hexadecanol)", "593-03-3", "209-781-4", "Hexadecan-3-ol", 16, 45 + C, 0, 4, 0},
    {18725, "CC(C16H34O)CC (2-methyl-2-pentadecanol)", "", "", "2-methylpentadecan-2-ol", 16, 31 + C, 0, 10, 1},
    {18726, "CC(C16H34O)CC (3-ethyl-3-tetradecanol)", "", "", "3-ethyltetradecan-3-ol", 16, 3 + C, 0, 10, 1},
    {18727, "CC(C16H34O)CC (2-ethyl-1-tetradecanol)", "25354-99-8", "", "", 16, 0, 0, 4, 0},
    {18728, "CC(C16H34O)CC (2-propyl-1-tridecanol)", "25355-00-4", "", "2-propyltridecan-1-ol", 16, 0, 0, 4, 0},
    {18729, "CC(C16H34O)CC (2-butyl-1-dodecanol)", "21078-85-3", "", "2-butyldodecan-1-ol", 16, 0, 0, 4, 0},
    {18730, "CC(C16H34O)CC (2-pentyl-1-undecanol)", "25355-02-6", "", "", 16, 0, 0, 4, 0},
    {18731, "CC(C16H34O)CC (2-hexyl-1-decanol)", "2425-77-6", "219-370-1", "Hexyldecanol 2-hexyldecan-1-ol", 16, 0, 0,
     4, 0},
    {18732, "CC(C16H34O)CC (2-heptyl-1-nananol)", "25355-03-7", "", "2-Heptylnonan-1-ol", 16, 0, 0, 4, 0},
    {18733, "CC(C16H34O)CC (6-n-pentyl-6-undecanol)", "5331-63-5", "", "6-pentylundecan-6-ol", 16, 0, 0, 1, 1},
};

TEST(OrganicsHydrocarbonsP054_PentadecanolsAndHexadecanols, TheEntriesInAppendOrder) {
  EXPECT_EQ(run().start() + 23, run().end());
  EXPECT_EQ(91, expectEntries(run(), ENTRIES));
  EXPECT_DOUBLE_EQ(228.42, run().record(8).getMolecularWeight());
  EXPECT_NEAR(242.44, run().record(12).getMolecularWeight(), 0.005);
  // The branched C14 alcohols' vapour pressures end at their boiling points.
  for (int i = 3; i < 7; ++i) {
    const Material& m = run().record(i);
    expectBreakpoints(run().at(m.getUniqueID(), P::VAPOR_PRESSURE, LIQUID_PHASE),
                      {run().at(m.getUniqueID(), P::VAPOR_PRESSURE, LIQUID_PHASE).getTemperature(0), m.getTbp()});
  }
  // 2-Methyl-2-pentadecanol's single density is of the liquid and solid.
  EXPECT_EQ(str(PhaseOrientationNames::LIQUID_SOLID_PHASE), run().phaseLabel(18725, P::DENSITY, LIQUID_PHASE));
  EXPECT_NEAR(0.823, valueAt(run().at(18725, P::DENSITY, LIQUID_PHASE), P::DENSITY, 298.15), 1e-12);
}

// Every density curve's expansion: from 323 K, 318 K or 293 K; the notes
// empty with the density's, the 2-alkyl-1-alkanols' calculated from it,
// 3-hexadecanol's behind its extrapolation.  2-Butyl-1-dodecanol's
// (quoted) dL/L and mended MTE: see below.
TEST(OrganicsHydrocarbonsP054_PentadecanolsAndHexadecanols, TheExpansionIsTheDensitys) {
  const ExpansionRow rows[] = {{18715, -1, 323}, {18716, -1, 293}, {18717, -1, 293}, {18722, -1, 323},
                               {17109, 0, 323},  {18724, -1, 318}, {18727, -1, 293}, {18728, -1, 293},
                               {18730, -1, 293}, {18731, -1, 293}, {18732, -1, 293}};
  for (const ExpansionRow& r : rows) expectExpansionOf(run(), r, 2e-3);
  const std::string derived = str(ConstantsForEstimatedFrom::CALCULATED_FROM_DENSITY);
  for (long uid : {18715L, 18716L, 18717L, 18722L})
    for (int p : {P::DENSITY, P::DL_L, P::CTE, P::MTE}) EXPECT_EQ("", str(run().at(uid, p, LIQUID_PHASE).getNote()));
  EXPECT_EQ(derived, str(run().at(18731, P::CTE, LIQUID_PHASE).getNote()));
  EXPECT_EQ("extrapolated from $$60C$$ to $$45C$$, " + derived, str(run().at(18724, P::MTE, LIQUID_PHASE).getNote()));
}

// 2-Butyl-1-dodecanol's quoted dL/L is its density's and its CTE the
// dL/L's slope; its MTE is the review's, which runs 19 % to 20 % above
// dL/L / (T - 293 K), beyond even the CTE at the same temperature, though
// no mean can exceed it while the expansion rises.
TEST(OrganicsHydrocarbonsP054_PentadecanolsAndHexadecanols, ButyldodecanolsMeanExpansionAsTheReviewGivesIt) {
  const BlockOfData& rho = run().at(18729, P::DENSITY, LIQUID_PHASE);
  const BlockOfData& dll = run().at(18729, P::DL_L, LIQUID_PHASE);
  const BlockOfData& cte = run().at(18729, P::CTE, LIQUID_PHASE);
  const BlockOfData& mte = run().at(18729, P::MTE, LIQUID_PHASE);
  for (double T : {303.0, 333.0, 373.0}) {
    const double d = valueAt(dll, P::DL_L, T);
    EXPECT_NEAR(dLLFromDensity(rho, 293, T), d, 2e-3 * d) << T;
    EXPECT_NEAR((valueAt(dll, P::DL_L, T + 0.01) - valueAt(dll, P::DL_L, T - 0.01)) / 0.02, valueAt(cte, P::CTE, T),
                1e-6 * d)
        << T;
    const double mean = d / (T - 293);
    EXPECT_GT(valueAt(mte, P::MTE, T), 1.18 * mean) << T;
    EXPECT_LT(valueAt(mte, P::MTE, T), 1.21 * mean) << T;
    EXPECT_GT(valueAt(mte, P::MTE, T), valueAt(cte, P::CTE, T)) << T;
  }
  EXPECT_DOUBLE_EQ(293, mte.getRefTemperatureK());
}

// 1-Hexadecanol's 0.1 MPa sets at orientation 0 with the 1989 and 1973
// works cited together, the viscosity with the 1989 viscosities; the other
// sets phase-level.
TEST(OrganicsHydrocarbonsP054_PentadecanolsAndHexadecanols, HexadecanolIsobar) {
  const std::string atm = str(PhaseOrientationNames::AT_0p1_MPa_1_ATM());
  const std::string supercooled = str(ConstantsForEstimatedFrom::SOME_DATA_FOR_SUPERCOLLED_STATE);
  for (int p : {P::DENSITY, P::DL_L, P::CTE, P::MTE, P::VISCOSITY}) {
    const BlockOfData& d = run().at(HEXADECANOL, p, LIQUID_PHASE, 0);
    EXPECT_EQ(atm, run().orientationLabel(HEXADECANOL, p, LIQUID_PHASE, 0));
    EXPECT_EQ("980", str(d.getAddEditHistoryVersionStr()));
    if (p == P::VISCOSITY) {
      EXPECT_EQ(atm + ", falling-body viscometer", str(d.getNote()));
      expectBreakpoints(d, {328, 348.16});
    } else {
      EXPECT_EQ(p == P::DENSITY ? supercooled + ", " + atm
                                : supercooled + ", " + atm + ", " + str(ConstantsForEstimatedFrom::CALCULATED_FROM_DENSITY),
                str(d.getNote()));
      EXPECT_NE(std::string::npos, str(d.getReference()).find("TT(Physical and Thermodynamic Properties of Aliphatic"));
      expectBreakpoints(d, {303, 573.16});
    }
  }
  for (int p : {P::HEAT_CAPACITY, P::SPECIFIC_HEAT, P::VAPOR_PRESSURE})
    EXPECT_EQ(str(PhaseOrientationNames::LIQUID_PHASE), run().phaseLabel(HEXADECANOL, p, LIQUID_PHASE)) << p;
}

// Specific heat = heat capacity / 228.42 and / 242.44 g/mol; 1-pentadecanol's
// third zone a plateau.
TEST(OrganicsHydrocarbonsP054_PentadecanolsAndHexadecanols, SpecificHeats) {
  Alcohols::expectSpecificHeatOf(run().at(PENTADECANOL, P::HEAT_CAPACITY, LIQUID_PHASE),
                                 run().at(PENTADECANOL, P::SPECIFIC_HEAT, LIQUID_PHASE), 228.42, 1e-6);
  Alcohols::expectSpecificHeatOf(run().at(HEXADECANOL, P::HEAT_CAPACITY, LIQUID_PHASE),
                                 run().at(HEXADECANOL, P::SPECIFIC_HEAT, LIQUID_PHASE), 242.44, 1e-6);
  const BlockOfData& hc = run().at(PENTADECANOL, P::HEAT_CAPACITY, LIQUID_PHASE);
  expectBreakpoints(hc, {320, 460, 490, 500, 580});
  EXPECT_DOUBLE_EQ(valueAt(hc, P::HEAT_CAPACITY, 491), valueAt(hc, P::HEAT_CAPACITY, 499));
}

// Eight lines of 2-methyl-2-pentadecanol and 3-ethyl-3-tetradecanol, the
// index against wavelength at 20 C and 80 C meeting them; 1-hexadecanol's
// one line and one test temperature.
TEST(OrganicsHydrocarbonsP054_PentadecanolsAndHexadecanols, RefractiveIndex) {
  const std::string limited = str(UserLabels::limitedData("$$20C$$ and $$80C$$")) + ", " +
                              str(ConstantsForRefractiveIndexData::MEASURED_IN_AIR);
  for (long uid : {18725L, 18726L}) {
    SCOPED_TRACE(uid);
    for (int o = 0; o < 8; ++o) {
      const BlockOfData& d = run().at(uid, P::REFRACTIVE_INDEX_VS_T, IN_AIR, o);
      const double wl = d.getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz();
      EXPECT_EQ(str(ConstantsForRefractiveIndexData::getRIwavelengthLabelNote(wl)),
                run().orientationLabel(uid, P::REFRACTIVE_INDEX_VS_T, IN_AIR, o));
      EXPECT_EQ(limited, str(d.getNote()));
      for (int t = 0; t < 2; ++t) {
        const BlockOfData& w = run().at(uid, P::REFRACTIVE_INDEX_VS_WL, IN_AIR, t);
        EXPECT_NEAR(valueAt(d, P::REFRACTIVE_INDEX_VS_T, w.getRefTemperatureK()),
                    valueAt(w, P::REFRACTIVE_INDEX_VS_WL, wl), 1e-4);
      }
    }
    EXPECT_DOUBLE_EQ(ConstantsForRefractiveIndexData::Na_nD_589p26_LINE_WAVELENGTH_NM,
                     run().at(uid, P::REFRACTIVE_INDEX_VS_T, IN_AIR, 2)
                         .getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
  }
  EXPECT_EQ("tested at $$80C$$", run().orientationLabel(HEXADECANOL, P::REFRACTIVE_INDEX_VS_WL, IN_AIR, 0));
  const BlockOfData& w = run().at(HEXADECANOL, P::REFRACTIVE_INDEX_VS_WL, IN_AIR, 0);
  EXPECT_DOUBLE_EQ(353.15, w.getRefTemperatureK());
  EXPECT_NEAR(valueAt(run().at(HEXADECANOL, P::REFRACTIVE_INDEX_VS_T, IN_AIR, 0), P::REFRACTIVE_INDEX_VS_T, 353.15),
              valueAt(w, P::REFRACTIVE_INDEX_VS_WL, 589.26), 1e-4);
}

}  // namespace
