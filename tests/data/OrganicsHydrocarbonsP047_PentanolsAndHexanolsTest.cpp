// The pentanols, cyclohexanol and the hexanols
// (zDefineOrganicsHydrocarbonsP047): the records in append order with the
// two separators of the C6 group, each alcohol's identity and its count of
// sets; the expansion each liquid density gives; 1-pentanol's and
// 1-hexanol's isobars at their orientations, labels and notes; the specific
// heats and diffusivities of their heat capacities, conductivities and
// densities; the refractive index at its wavelengths and test
// temperatures; cyclohexanol's sets.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "data/OrganicsHydrocarbonsP047_Support.h"

namespace {

using namespace OrganicsHydrocarbonsTest;
using namespace OrganicsHydrocarbonsTest::Alcohols;

/// The class loaded alone at index 40.
const Fluids& run() { return classRun(47, 40, 14); }

constexpr long TERT_AMYL = 17718, PENTANOL = 17747, CYCLOHEXANOL = 17584, HEXANOL = 17104;

// Position in append order and the record there; the separators sit at 6
// and 8.
struct Row {
  int position;
  Identity id;
};
const Row RECORDS[] = {
    {0, {17718, "CC(C5H12O)CC (tert-amyl alcohol)", "75-85-4", "200-908-9", "2-Methyl-2-butanol 2M2B TAA", 5, 12, 1, 264, 375, 88.15, 20}},
    {1, {18605, "CC(C5H12O)CC (neopentyl alcohol)", "75-84-3", "200-907-3", "2,2-dimethylpropan-1-ol 2,2-dimethyl-1-propanol", 5, 12, 1, 325.15, 387.15, 88.15, 1}},
    {2, {17747, "CC(C5H12O)CC (1-pentanol)", "71-41-0", "200-752-1", "amyl alcohol", 5, 12, 1, 194, 411, 88.15, 24}},
    {3, {18601, "CC(C5H12O)CC (2-pentanol)", "6032-29-7", "227-907-6 / 256-810-1", "2-Pentyl alcohol pentan-2-ol", 5, 12, 1, 200.15, 392.15, 88.15, 15}},
    {4, {18602, "CC(C5H12O)CC (3-pentanol)", "584-02-1", "209-526-7", "3-Pentyl alcohol pentan-3-ol", 5, 12, 1, 204.15, 388.15, 88.15, 15}},
    {5, {18603, "CC(C5H12O)CC (2-methyl-1-butanol)", "137-32-6 / 1565-80-6", "205-289-9 / 252-163-4", "2-methylbutan-1-ol Active amyl alcohol", 5, 12, 1, 156, 402.15, 88.15, 6}},
    {7, {17584, "CC(C6H12O)CC (cyclohexanol)", "108-93-0", "203-630-6", "alcohol", 6, 12, 1, 295, 434, 100.16, 4}},
    {9, {17104, "CC(C6H14O)CC (1-hexanol)", "111-27-3", "203-852-3", "CH3(CH2)5OH alcohol C6H14O hexan-1-ol", 6, 14, 1, 228, 430, 102.176, 34}},
    {10, {18606, "CC(C6H14O)CC (2-hexanol)", "626-93-7", "210-971-4", "hexan-2-ol", 6, 14, 1, 250.15, 412.15, 102.176, 6}},
    {11, {18607, "CC(C6H14O)CC (3-hexanol)", "623-37-0", "210-790-0", "hexan-3-ol", 6, 14, 1, 0, 408.15, 102.176, 6}},
    {12, {18608, "CC(C6H14O)CC (2-methyl-1-pentanol)", "105-30-6", "203-285-1", "2-methyl-pentan-1-ol", 6, 14, 1, 0, 421.15, 102.176, 6}},
    {13, {18609, "CC(C6H14O)CC (3-methyl-1-pentanol)", "589-35-5", "209-644-9", "3-methylpentan-1-ol 3-Methylpentanol 2-Ethyl-4-butanol", 6, 14, 1, 0, 425.15, 102.176, 6}},
};

// The records with the liquid density and the dL/L, CTE and MTE calculated
// from it, phase-level.
const long LIQUID_LINES[] = {17718, 18601, 18602, 18603, 18606, 18607, 18608, 18609};

TEST(OrganicsHydrocarbonsP047_PentanolsAndHexanols, TheRecordsInAppendOrder) {
  EXPECT_EQ(run().start() + 14, run().end());
  int sets = 0;
  for (const Row& r : RECORDS) {
    SCOPED_TRACE(r.id.name);
    expectIdentity(run().record(r.position), r.id);
    sets += r.id.dataSets;
    EXPECT_EQ(r.id.uid == HEXANOL ? "critical point: $$610.1K$$" : "", str(run().record(r.position).getMaterialNote()));
  }
  EXPECT_EQ(143, sets);
  for (int position : {6, 8}) {
    const Material& s = run().record(position);
    EXPECT_EQ(-1, s.getUniqueID());
    EXPECT_EQ(str(Material::BREAK_STRING), str(s.getFullName()));
    EXPECT_EQ("C H", str(s.getElementFamily()));
    EXPECT_EQ(0, countSets(s).all());
  }
  // Four single values: tert-amyl alcohol's three and cyclohexanol's density.
  EXPECT_EQ(3, countSets(run().byId(TERT_AMYL)).singles);
  EXPECT_EQ(1, countSets(run().byId(CYCLOHEXANOL)).singles);
  EXPECT_EQ("18605|18|1|-1", str(run().at(18605, P::VAPOR_PRESSURE, LIQUID_PHASE).getDatasetUniqueIdentifierStr()));
}

TEST(OrganicsHydrocarbonsP047_PentanolsAndHexanols, TheLiquidExpansionIsTheDensitys) {
  for (long uid : LIQUID_LINES) {
    SCOPED_TRACE(uid);
    for (int p : {P::DENSITY, P::DL_L, P::CTE, P::MTE}) {
      const BlockOfData& d = run().at(uid, p, LIQUID_PHASE);
      EXPECT_EQ(str(ReferencesThermo::PHYS_CHEM_REF_DATA_1973), str(d.getReference()));
      EXPECT_EQ("992", str(d.getAddEditHistoryVersionStr()));
      EXPECT_EQ("", str(d.getNote()));
    }
    expectExpansion(run().at(uid, P::DENSITY, LIQUID_PHASE), run().at(uid, P::DL_L, LIQUID_PHASE),
                    run().at(uid, P::CTE, LIQUID_PHASE), run().at(uid, P::MTE, LIQUID_PHASE), 1e-5, 6e-4, 1e-14);
  }
}

// 1-hexanol's four isobars, density first: the 0.1 MPa one of the named
// texts, then 10, 25 and 40 MPa, each denser than the one before; the
// expansion of each within 2e-8 of its density's and zero at 293 K within
// 1e-8 (the named 0.1 MPa text's own), the MTE within 3e-5.
TEST(OrganicsHydrocarbonsP047_PentanolsAndHexanols, HexanolIsobars) {
  const char* pressures[] = {nullptr, "10 MPa", "25 MPa", "40 MPa"};
  const std::string derivation = ", " + str(ConstantsForEstimatedFrom::CALCULATED_FROM_DENSITY);
  for (int o = 0; o < 4; ++o) {
    SCOPED_TRACE(o);
    const std::string label = o == 0 ? str(PhaseOrientationNames::AT_0p1_MPa_1_ATM())
                                     : str(UserLabels::getPressureMeasuredAtLabel(pressures[o]));
    const std::string note =
        o == 0 ? str(ReferencesInternationalJournalOfThermophysics::IJTP_p885_1989_1_ATM_BASE_NOTE)
               : "measured at SS(" + std::string(pressures[o]) + ")SS, " +
                     str(ReferencesInternationalJournalOfThermophysics::IJTP_p885_1989_HIGH_P_BASE_NOTE);
    for (int p : {P::DENSITY, P::DL_L, P::MTE, P::CTE}) {
      const BlockOfData& d = run().at(HEXANOL, p, LIQUID_PHASE, o);
      EXPECT_EQ(label, run().orientationLabel(HEXANOL, p, LIQUID_PHASE, o));
      EXPECT_EQ(note + (p == P::DENSITY ? "" : derivation), str(d.getNote()));
      EXPECT_EQ(str(ReferencesInternationalJournalOfThermophysics::IJTP_p885_1989), str(d.getReference()));
      EXPECT_EQ("980", str(d.getAddEditHistoryVersionStr()));
      expectBreakpoints(d, {293, 348.16});
    }
    const BlockOfData& rho = run().at(HEXANOL, P::DENSITY, LIQUID_PHASE, o);
    expectExpansion(rho, run().at(HEXANOL, P::DL_L, LIQUID_PHASE, o), run().at(HEXANOL, P::CTE, LIQUID_PHASE, o),
                    run().at(HEXANOL, P::MTE, LIQUID_PHASE, o), 2e-8, 3e-5, 1e-8);
    if (o > 0) {
      for (double T : overRange(rho))
        EXPECT_GT(valueAt(rho, P::DENSITY, T),
                  valueAt(run().at(HEXANOL, P::DENSITY, LIQUID_PHASE, o - 1), P::DENSITY, T));
    }
  }
  EXPECT_EQ("17104|24|1|3", str(run().at(HEXANOL, P::DENSITY, LIQUID_PHASE, 3).getDatasetUniqueIdentifierStr()));
  EXPECT_EQ("measured at SS(10 MPa)SS, vibrating densitometer, extrapolated from $$25C$$ to $$20C$$, "
            "calculated from the density",
            str(run().at(HEXANOL, P::DL_L, LIQUID_PHASE, 1).getNote()));
}

// 1-pentanol's one-atmosphere density gives its expansion; the viscosity
// of that isobar, 0.004035 Pa-s at 293.15 K.
TEST(OrganicsHydrocarbonsP047_PentanolsAndHexanols, PentanolAtOneAtmosphere) {
  const std::string atm = str(PhaseOrientationNames::AT_0p1_MPa_1_ATM());
  for (int p : {P::DENSITY, P::DL_L, P::CTE, P::MTE, P::VISCOSITY}) {
    const BlockOfData& d = run().at(PENTANOL, p, LIQUID_PHASE, 0);
    EXPECT_EQ(atm, run().orientationLabel(PENTANOL, p, LIQUID_PHASE, 0));
    EXPECT_EQ(atm + (p == P::DENSITY || p == P::VISCOSITY
                         ? ""
                         : ", " + str(ConstantsForEstimatedFrom::CALCULATED_FROM_DENSITY)),
              str(d.getNote()));
    EXPECT_EQ("990", str(d.getAddEditHistoryVersionStr()));
    expectBreakpoints(d, {293, 323.16});
  }
  expectExpansion(run().at(PENTANOL, P::DENSITY, LIQUID_PHASE, 0), run().at(PENTANOL, P::DL_L, LIQUID_PHASE, 0),
                  run().at(PENTANOL, P::CTE, LIQUID_PHASE, 0), run().at(PENTANOL, P::MTE, LIQUID_PHASE, 0), 2e-8,
                  1e-7, 1e-8);
  EXPECT_NEAR(0.004035, valueAt(run().at(PENTANOL, P::VISCOSITY, LIQUID_PHASE, 0), P::VISCOSITY, 293.15), 5e-6);
}

// Specific heat = heat capacity / molar mass (88.149 and 102.18 g/mol) in
// the liquid and the ideal gas; the liquid segments meet; the diffusivity
// is conductivity / (density x specific heat x 4.184).
TEST(OrganicsHydrocarbonsP047_PentanolsAndHexanols, SpecificHeatsAndDiffusivities) {
  for (long uid : {PENTANOL, HEXANOL}) {
    SCOPED_TRACE(uid);
    const double mw = uid == PENTANOL ? 88.149 : 102.18;
    for (int phase : {LIQUID_PHASE, IDEAL_GAS})
      expectSpecificHeatOf(run().at(uid, P::HEAT_CAPACITY, phase), run().at(uid, P::SPECIFIC_HEAT, phase), mw, 1e-7);
    const BlockOfData& hc = run().at(uid, P::HEAT_CAPACITY, LIQUID_PHASE);
    const double joint = hc.getTemperature(1);
    EXPECT_NEAR(valueAt(hc, P::HEAT_CAPACITY, joint - 1e-9), valueAt(hc, P::HEAT_CAPACITY, joint + 1e-9), 0.002);
    expectDiffusivityOf(run().at(uid, P::THERMAL_DIFFUSIVITY, LIQUID_PHASE),
                        run().at(uid, P::THERMAL_CONDUCTIVITY, LIQUID_PHASE), run().at(uid, P::DENSITY, LIQUID_PHASE, 0),
                        run().at(uid, P::SPECIFIC_HEAT, LIQUID_PHASE), uid == PENTANOL ? 5e-4 : 3e-3);
  }
  EXPECT_NEAR(58.8048, valueAt(run().at(PENTANOL, P::HEAT_CAPACITY, LIQUID_PHASE), P::HEAT_CAPACITY, 340), 1e-3);
  EXPECT_NEAR(49.7769, valueAt(run().at(PENTANOL, P::HEAT_CAPACITY, LIQUID_PHASE), P::HEAT_CAPACITY, 298.15), 1e-3);
  // tert-Amyl alcohol's single values at 293 K.
  const double cp = valueAt(run().at(TERT_AMYL, P::SPECIFIC_HEAT, LIQUID_PHASE), P::SPECIFIC_HEAT, 293.15);
  EXPECT_NEAR(59 / 88.149, cp, 1e-9);
  const double a = valueAt(run().at(TERT_AMYL, P::THERMAL_CONDUCTIVITY, LIQUID_PHASE), P::THERMAL_CONDUCTIVITY, 293) /
                   (valueAt(run().at(TERT_AMYL, P::DENSITY, LIQUID_PHASE), P::DENSITY, 293) * cp * 4.184);
  EXPECT_NEAR(a, valueAt(run().at(TERT_AMYL, P::THERMAL_DIFFUSIVITY, LIQUID_PHASE), P::THERMAL_DIFFUSIVITY, 293.15),
              1e-6 * a);
}

// Against temperature one orientation per line, labelled by its
// wavelength, which is also the set's extra value; against wavelength one
// per test temperature.  The records of one line keep it at orientation 0.
TEST(OrganicsHydrocarbonsP047_PentanolsAndHexanols, RefractiveIndexAtItsWavelengthsAndTemperatures) {
  const double lines[] = {ConstantsForRefractiveIndexData::He_red_667p81_LINE_WAVELENGTH_NM,
                          ConstantsForRefractiveIndexData::H_C_656p28_LINE_WAVELENGTH_NM,
                          ConstantsForRefractiveIndexData::Na_nD_589p26_LINE_WAVELENGTH_NM,
                          ConstantsForRefractiveIndexData::Hg_e_546p07_LINE_WAVELENGTH_NM,
                          ConstantsForRefractiveIndexData::He_blue_501p57_LINE_WAVELENGTH_NM,
                          ConstantsForRefractiveIndexData::H_f_486p13_LINE_WAVELENGTH_NM,
                          ConstantsForRefractiveIndexData::Hg_g_435p83_LINE_WAVELENGTH_NM,
                          ConstantsForRefractiveIndexData::H_Gp_434p05_LINE_WAVELENGTH_NM};
  struct IndexRow {
    long uid;
    int lines, temperatures;
  };
  for (const IndexRow& r : {IndexRow{17718, 8, 3}, IndexRow{17747, 8, 3}, IndexRow{18601, 8, 2}, IndexRow{18602, 8, 2},
                            IndexRow{18603, 1, 0}, IndexRow{17104, 8, 2}, IndexRow{18606, 1, 0}, IndexRow{18607, 1, 0},
                            IndexRow{18608, 1, 0}, IndexRow{18609, 1, 0}}) {
    SCOPED_TRACE(r.uid);
    EXPECT_EQ(r.lines, countSets(run().byId(r.uid), P::REFRACTIVE_INDEX_VS_T).curves);
    EXPECT_EQ(r.temperatures, countSets(run().byId(r.uid), P::REFRACTIVE_INDEX_VS_WL).curves);
    for (int o = 0; o < r.lines; ++o) {
      const double wl = r.lines == 1 ? lines[2] : lines[o];
      const BlockOfData& d = run().at(r.uid, P::REFRACTIVE_INDEX_VS_T, IN_AIR, o);
      EXPECT_EQ(str(ConstantsForRefractiveIndexData::getRIwavelengthLabelNote(wl)),
                run().orientationLabel(r.uid, P::REFRACTIVE_INDEX_VS_T, IN_AIR, o));
      EXPECT_DOUBLE_EQ(wl, d.getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
      EXPECT_EQ(str(ConstantsForRefractiveIndexData::MEASURED_IN_AIR), str(d.getNote()));
      // Shorter waves are refracted more.
      if (o > 0 && r.lines > 1) {
        EXPECT_GT(valueAt(d, P::REFRACTIVE_INDEX_VS_T, 293.15),
                  valueAt(run().at(r.uid, P::REFRACTIVE_INDEX_VS_T, IN_AIR, o - 1), P::REFRACTIVE_INDEX_VS_T, 293.15));
      }
    }
    for (int o = 0; o < r.temperatures; ++o) {
      const BlockOfData& d = run().at(r.uid, P::REFRACTIVE_INDEX_VS_WL, IN_AIR, o);
      const double celsius = o == 0 ? 15 : o == 1 ? 20 : r.uid == TERT_AMYL ? 80 : 25;
      EXPECT_EQ("tested at $$" + std::to_string((int)celsius) + "C$$",
                run().orientationLabel(r.uid, P::REFRACTIVE_INDEX_VS_WL, IN_AIR, o));
      EXPECT_DOUBLE_EQ(celsius + 273.15, d.getRefTemperatureK());
      // The index against wavelength meets the sodium line's at its test
      // temperature.
      if (r.lines == 8) {
        EXPECT_NEAR(valueAt(run().at(r.uid, P::REFRACTIVE_INDEX_VS_T, IN_AIR, 2), P::REFRACTIVE_INDEX_VS_T, celsius + 273.15),
                    valueAt(d, P::REFRACTIVE_INDEX_VS_WL, lines[2]), 3e-4);
      }
    }
  }
  EXPECT_EQ("measured at 589.3 nm", run().orientationLabel(18606, P::REFRACTIVE_INDEX_VS_T, IN_AIR, 0));
}

// Cyclohexanol: the single density, the vapour pressure (ln p a polynomial
// of T) with one atmosphere near the boiling point, the surface tension's
// method.
TEST(OrganicsHydrocarbonsP047_PentanolsAndHexanols, Cyclohexanol) {
  const BlockOfData& rho = run().at(CYCLOHEXANOL, P::DENSITY, LIQUID_PHASE);
  EXPECT_TRUE(rho.isSinglePointData());
  EXPECT_DOUBLE_EQ(0.947, valueAt(rho, P::DENSITY, 293.15));
  EXPECT_EQ(str(ReferencesGovernment::CAMEO_DATABASE_NOAA_ROOT_NAME_WITHOUT_HTTP) + "https://cameochemicals.noaa.gov/chemical/8481",
            str(rho.getReference()));
  const BlockOfData& vp = run().at(CYCLOHEXANOL, P::VAPOR_PRESSURE, LIQUID_PHASE);
  EXPECT_EQ(EquationTypeEnums::POLYNOMINAL_FIT_OF_LN_Y, vp.getEquationType());
  EXPECT_NEAR(744.84, valueAt(vp, P::VAPOR_PRESSURE, 434), 0.01);
  EXPECT_EQ(str(ReferencesThermo::PHYS_CHEM_REF_DATA_1972_DIFF_CAP_RISE_METHOD),
            str(run().at(CYCLOHEXANOL, P::SURFACE_TENSION, LIQUID_PHASE).getNote()));
}

}  // namespace
