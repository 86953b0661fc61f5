// The branched heptanols and 1-octanol (zDefineOrganicsHydrocarbonsP049):
// the records in append order with the separator of the C8 group, each
// alcohol's identity and its count of sets; the expansion each liquid
// density gives; 1-octanol's isobars at their orientations, labels and
// notes, its specific heats and its refractive index at its wavelengths and
// test temperatures.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/OrganicsHydrocarbonsP047_Support.h"

namespace {

using namespace OrganicsHydrocarbonsTest;
using namespace OrganicsHydrocarbonsTest::Alcohols;

/// The class loaded alone at index 40.
const Fluids& run() { return classRun(49, 40, 14); }

// Rows with this uid take the C8 expectations in the record test (formula, weight, family,
// critical point note) and are skipped by the heptanols' expansion loop.
constexpr long OCTANOL = 17105;

// Position in append order and the record there; the separator sits at 12.
struct Row {
  // Offset passed to run().record(). It jumps from 11 to 13 because the separator takes a place of
  // its own but has no row here.
  int position;
  long uid;
  const char* name;
  // An empty string is an expected value like the others: the record must then return an empty
  // text for this standard.
  const char* ec;
  // Both in kelvin. A Tmp of 0 is compared as it stands, while Tbp also serves as the temperature
  // at which the vapour pressure is read.
  double Tmp, Tbp;
  int sets;
};
const Row RECORDS[] = {
    {0, 18627, "CC(C7H16O)CC (4-methyl-1-hexanol)", "", 0, 446.15, 6},
    {1, 18628, "CC(C7H16O)CC (2-methyl-2-hexanol)", "210-881-5", 0, 415.65, 6},
    {2, 18629, "CC(C7H16O)CC (5-methyl-2-hexanol)", "211-004-9", 0, 424.15, 6},
    {3, 18630, "CC(C7H16O)CC (2-methyl-3-hexanol)", "210-508-6", 0, 420.15, 6},
    {4, 18631, "CC(C7H16O)CC (3-methyl-3-hexanol)", "209-910-4", 261.15, 415.55, 7},
    {5, 18632, "CC(C7H16O)CC (3,4-dimethyl-1-pentanol)", "", 0, 438.15, 6},
    {6, 18633, "CC(C7H16O)CC (2,4-dimethyl-2-pentanol)", "210-877-3", 0, 406.15, 7},
    {7, 18634, "CC(C7H16O)CC (3-ethyl-3-pentanol)", "209-902-0", 0, 415.65, 7},
    {8, 18635, "CC(C7H16O)CC (2,2-dimethyl-3-pentanol)", "223-592-4", 0, 409.15, 6},
    {9, 18636, "CC(C7H16O)CC (2,3-dimethyl-3-pentanol)", "209-866-6", 0, 412.15, 6},
    {10, 18637, "CC(C7H16O)CC (2,4-dimethyl-3-pentanol)", "209-993-7", 265.15, 411.95, 6},
    {11, 18638, "CC(C7H16O)CC (2-methyl-2-ethyl-1-butanol)", "242-246-3", 0, 429.15, 6},
    {13, 17105, "CC(C8H18O)CC (1-octanol)", "203-917-6", 257.05, 468.35, 36},
};

// Records are fetched by position, so a missing or swapped record shows up as a wrong uid. The
// property sets are then fetched by uid.
TEST(OrganicsHydrocarbonsP049_HeptanolsAndOctanol, TheRecordsInAppendOrder) {
  // Thirteen rows and one separator make 14, with end() one past the last record.
  EXPECT_EQ(run().start() + 14, run().end());
  int sets = 0;
  for (const Row& r : RECORDS) {
    SCOPED_TRACE(r.name);
    const Material& m = run().record(r.position);
    const bool octanol = r.uid == OCTANOL;
    EXPECT_EQ(r.uid, m.getUniqueID());
    EXPECT_EQ(r.name, str(m.getFullName()));
    EXPECT_EQ(r.ec, str(m.getMaterialStandard((MaterialStandardsEnums::MaterialStandardsTypes)12)));
    // The family is compared as text, so the order of the elements counts: the heptanols begin
    // with H, 1-octanol with C.
    EXPECT_EQ(octanol ? "C H O" : "H C O", str(m.getElementFamily()));
    // The first number of a pair is the atomic number less one (5 carbon, 0 hydrogen, 7 oxygen),
    // the second the atoms in the formula: C7H16O gives {5, 7}, {0, 16}, {7, 1}.
    EXPECT_EQ(IntermetallicsTest::compositionOf(IntermetallicsTest::Compo::WITH_MW,
                                                {{5, octanol ? 8.0 : 7.0}, {0, octanol ? 18.0 : 16.0}, {7, 1}}),
              str(m.getComposition()));
    EXPECT_DOUBLE_EQ(octanol ? 130.23 : 116.20, m.getMolecularWeight());
    EXPECT_NEAR(r.Tmp, m.getTmp(), 1e-9);
    EXPECT_NEAR(r.Tbp, m.getTbp(), 1e-9);
    EXPECT_EQ(octanol ? "critical point: $$658.1K$$" : "", str(m.getMaterialNote()));
    EXPECT_EQ(r.sets, countSets(m).all());
    sets += countSets(m).all();
    // One atmosphere near the boiling point.
    const double p = valueAt(run().at(r.uid, P::VAPOR_PRESSURE, LIQUID_PHASE), P::VAPOR_PRESSURE,
                             r.uid == 18637 ? 411.9 : r.Tbp);
    // The window reaches about 1.3 % below and 0.9 % above 760 mmHg, one atmosphere. 18637 is read
    // at 411.9 K, 0.05 K under its listed boiling point.
    EXPECT_GT(p, 750);
    EXPECT_LT(p, 767);
  }
  // Twelve heptanols bring 75 sets (nine with 6, three with 7) and 1-octanol 36. A set added to a
  // record changes both its row and this total.
  EXPECT_EQ(111, sets);
  const Material& s = run().record(12);
  EXPECT_EQ(-1, s.getUniqueID());
  EXPECT_EQ(str(Material::BREAK_STRING), str(s.getFullName()));
  EXPECT_EQ("C H", str(s.getElementFamily()));
  EXPECT_EQ(0, countSets(s).all());
  // Two pairs of records share their sodium-line text.
  EXPECT_EQ(str(run().at(18628, P::REFRACTIVE_INDEX_VS_T, IN_AIR, 0).getEquation(0)),
            str(run().at(18629, P::REFRACTIVE_INDEX_VS_T, IN_AIR, 0).getEquation(0)));
  EXPECT_EQ(str(run().at(18632, P::REFRACTIVE_INDEX_VS_T, IN_AIR, 0).getEquation(0)),
            str(run().at(18636, P::REFRACTIVE_INDEX_VS_T, IN_AIR, 0).getEquation(0)));
  EXPECT_EQ("measured in air, some scatter in the raw data",
            str(run().at(18633, P::REFRACTIVE_INDEX_VS_WL, IN_AIR, 0).getNote()));
}

// The heptanols' expansion from their densities within 5e-6.
TEST(OrganicsHydrocarbonsP049_HeptanolsAndOctanol, TheLiquidExpansionIsTheDensitys) {
  for (const Row& r : RECORDS) {
    // 1-Octanol has a density at four pressures, so its expansion is checked by orientation in
    // OctanolIsobars.
    if (r.uid == OCTANOL) continue;
    SCOPED_TRACE(r.uid);
    expectExpansion(run().at(r.uid, P::DENSITY, LIQUID_PHASE), run().at(r.uid, P::DL_L, LIQUID_PHASE),
                    run().at(r.uid, P::CTE, LIQUID_PHASE), run().at(r.uid, P::MTE, LIQUID_PHASE), 5e-6, 6e-4, 1e-12);
  }
  // Read at 293 K, not 293.15 K; the tight tolerance pins the density equation itself rather than
  // a handbook value.
  EXPECT_NEAR(0.8240, valueAt(run().at(18627, P::DENSITY, LIQUID_PHASE), P::DENSITY, 293), 1e-9);
  EXPECT_NEAR(759.71, valueAt(run().at(18627, P::VAPOR_PRESSURE, LIQUID_PHASE), P::VAPOR_PRESSURE, 446.15), 0.01);
}

// 1-Octanol's four isobars, denser with pressure at 293 K at the stated
// values, each with the expansion of its density.
TEST(OrganicsHydrocarbonsP049_HeptanolsAndOctanol, OctanolIsobars) {
  // The index is the orientation. Entry 0 is the one-atmosphere isobar and stays null, so it must
  // not reach std::string, which cannot be built from a null pointer; the o == 0 branches below
  // see to that.
  const char* pressures[] = {nullptr, "10 MPa", "25 MPa", "40 MPa"};
  // In g/cm^3, in the order of the pressures: 0.847651 / 0.826146 is about 1.026, so the liquid is
  // 2.6 % denser at 40 MPa.
  const double at293[] = {0.826146, 0.831963, 0.840142, 0.847651};
  const std::string derivation = ", " + str(ConstantsForEstimatedFrom::CALCULATED_FROM_DENSITY);
  for (int o = 0; o < 4; ++o) {
    SCOPED_TRACE(o);
    const std::string label = o == 0 ? str(PhaseOrientationNames::AT_0p1_MPa_1_ATM())
                                     : str(UserLabels::getPressureMeasuredAtLabel(pressures[o]));
    const std::string note =
        o == 0 ? str(ReferencesInternationalJournalOfThermophysics::IJTP_p885_1989_1_ATM_BASE_NOTE)
               : "measured at SS(" + std::string(pressures[o]) + ")SS, " +
                     str(ReferencesInternationalJournalOfThermophysics::IJTP_p885_1989_HIGH_P_BASE_NOTE);
    // The density and its three expansion properties share one orientation number per pressure,
    // hence one label and one temperature range. Their notes differ by the derivation suffix,
    // which the density does not carry.
    for (int p : {P::DENSITY, P::DL_L, P::MTE, P::CTE}) {
      const BlockOfData& d = run().at(OCTANOL, p, LIQUID_PHASE, o);
      EXPECT_EQ(label, run().orientationLabel(OCTANOL, p, LIQUID_PHASE, o));
      EXPECT_EQ(note + (p == P::DENSITY ? "" : derivation), str(d.getNote()));
      EXPECT_EQ("980", str(d.getAddEditHistoryVersionStr()));
      expectBreakpoints(d, {293, 348.16});
    }
    const BlockOfData& rho = run().at(OCTANOL, P::DENSITY, LIQUID_PHASE, o);
    EXPECT_NEAR(at293[o], valueAt(rho, P::DENSITY, 293), 1e-6);
    // Passing o to the expansion lookups as well keeps a high-pressure expansion from being
    // compared with the one-atmosphere density.
    expectExpansion(rho, run().at(OCTANOL, P::DL_L, LIQUID_PHASE, o), run().at(OCTANOL, P::CTE, LIQUID_PHASE, o),
                    run().at(OCTANOL, P::MTE, LIQUID_PHASE, o), 5e-6, 1e-5, 1e-8);
  }
  // In Pa-s, so 8.687 mPa-s.
  EXPECT_NEAR(8.687e-3, valueAt(run().at(OCTANOL, P::VISCOSITY, LIQUID_PHASE, 0), P::VISCOSITY, 293), 1e-6);
}

// Specific heat = heat capacity / 130.23 g/mol in both phases; the liquid
// zones meet at 355 K; the index against wavelength at five temperatures
// meets the sodium line's; the eight lines at their wavelengths.
TEST(OrganicsHydrocarbonsP049_HeptanolsAndOctanol, OctanolHeatAndIndex) {
  for (int phase : {LIQUID_PHASE, IDEAL_GAS})
    expectSpecificHeatOf(run().at(OCTANOL, P::HEAT_CAPACITY, phase), run().at(OCTANOL, P::SPECIFIC_HEAT, phase), 130.23,
                         1e-7);
  const BlockOfData& hc = run().at(OCTANOL, P::HEAT_CAPACITY, LIQUID_PHASE);
  // The probes lie 1e-9 K either side of the joint, so a different zone answers each. Both must
  // come within 1e-4 of one value, which limits any jump to 2e-4.
  EXPECT_NEAR(89.50625, valueAt(hc, P::HEAT_CAPACITY, 355 - 1e-9), 1e-4);
  EXPECT_NEAR(89.50625, valueAt(hc, P::HEAT_CAPACITY, 355 + 1e-9), 1e-4);
  // In cal/(g-K): 0.5607 x 130.23 is about 73.02 cal/(mol-K), or 305.5 J/(mol-K) at 4.184 J/cal.
  EXPECT_NEAR(0.5607, valueAt(run().at(OCTANOL, P::SPECIFIC_HEAT, LIQUID_PHASE), P::SPECIFIC_HEAT, 298.15), 1e-4);
  const int celsius[] = {15, 20, 25, 30, 80};
  // Orientation 2 holds the sodium line among the eight wavelengths.
  const BlockOfData& sodium = run().at(OCTANOL, P::REFRACTIVE_INDEX_VS_T, IN_AIR, 2);
  for (int o = 0; o < 5; ++o) {
    const BlockOfData& d = run().at(OCTANOL, P::REFRACTIVE_INDEX_VS_WL, IN_AIR, o);
    EXPECT_EQ("tested at $$" + std::to_string(celsius[o]) + "C$$",
              run().orientationLabel(OCTANOL, P::REFRACTIVE_INDEX_VS_WL, IN_AIR, o));
    EXPECT_DOUBLE_EQ(celsius[o] + 273.15, d.getRefTemperatureK());
    // One curve runs over temperature at a fixed wavelength, the other over wavelength at a fixed
    // temperature. They cross at the sodium line and this temperature, so both must give the same
    // index there.
    EXPECT_NEAR(valueAt(sodium, P::REFRACTIVE_INDEX_VS_T, celsius[o] + 273.15),
                valueAt(d, P::REFRACTIVE_INDEX_VS_WL, ConstantsForRefractiveIndexData::Na_nD_589p26_LINE_WAVELENGTH_NM),
                1e-5);
  }
  for (int o = 0; o < 8; ++o) {
    const BlockOfData& d = run().at(OCTANOL, P::REFRACTIVE_INDEX_VS_T, IN_AIR, o);
    // The expected label is built from the wavelength stored in the set itself, so a label and a
    // number that disagree fail here.
    EXPECT_EQ(str(ConstantsForRefractiveIndexData::getRIwavelengthLabelNote(
                  d.getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz())),
              run().orientationLabel(OCTANOL, P::REFRACTIVE_INDEX_VS_T, IN_AIR, o));
  }
  // The label rounds to one decimal while the set keeps 434.05, so the exact wavelength has to
  // come from the stored value.
  EXPECT_EQ("measured at 434.1 nm", run().orientationLabel(OCTANOL, P::REFRACTIVE_INDEX_VS_T, IN_AIR, 7));
  EXPECT_DOUBLE_EQ(434.05, run().at(OCTANOL, P::REFRACTIVE_INDEX_VS_T, IN_AIR, 7)
                               .getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
}

}  // namespace
