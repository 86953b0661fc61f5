// 2-Propanol and the butanols (zDefineOrganicsHydrocarbonsP045 on), for
// their tests: the class loaded alone, the line's handbook run, the
// labels and notes of a record's isobars and the lines of its refractive
// index.
// Header only: the test folder builds its *Test.cpp files.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/OrganicsHydrocarbonsP047_Support.h"
#include "notes/References.h"

namespace OrganicsHydrocarbonsTest {
namespace p045 {

using Alcohols::IDEAL_GAS;
using Alcohols::IN_AIR;
using Alcohols::LIQUID_PHASE;

/// The first of these classes and the last one of the line.
constexpr int FIRST = 45;
constexpr int LAST = 46;

/// The line's classes loaded together (see lineHandbook).
inline const HandbookCheck::Family& handbook() { return lineHandbook(FIRST, LAST); }

/// zDefineOrganicsHydrocarbonsP045 loaded alone at index 40: 2-propanol, a
/// separator and 1-butanol.
inline const Fluids& run() { return classRun(45, 40, 3); }

/// zDefineOrganicsHydrocarbonsP046 loaded alone at index 40: 2-butanol,
/// isobutanol, tert-butanol, a separator, isoamyl and sec-isoamyl alcohol.
inline const Fluids& run46() { return classRun(46, 40, 6); }

constexpr long PROPANOL_2 = 17038, BUTANOL_1 = 17247, BUTANOL_2 = 17558, ISOBUTANOL = 17920, TERT_BUTANOL = 17066;
constexpr long ISOAMYL = 17965, SEC_ISOAMYL = 18604;

/// The eight spectral lines of the refractive index against temperature,
/// in orientation order (longest wave first).
inline const std::vector<double>& indexLines() {
  static const std::vector<double> lines = {ConstantsForRefractiveIndexData::He_red_667p81_LINE_WAVELENGTH_NM,
                                            ConstantsForRefractiveIndexData::H_C_656p28_LINE_WAVELENGTH_NM,
                                            ConstantsForRefractiveIndexData::Na_nD_589p26_LINE_WAVELENGTH_NM,
                                            ConstantsForRefractiveIndexData::Hg_e_546p07_LINE_WAVELENGTH_NM,
                                            ConstantsForRefractiveIndexData::He_blue_501p57_LINE_WAVELENGTH_NM,
                                            ConstantsForRefractiveIndexData::H_f_486p13_LINE_WAVELENGTH_NM,
                                            ConstantsForRefractiveIndexData::Hg_g_435p83_LINE_WAVELENGTH_NM,
                                            ConstantsForRefractiveIndexData::H_Gp_434p05_LINE_WAVELENGTH_NM};
  return lines;
}

/// Expects the record's refractive index of the 1973 review: eight lines
/// against temperature, each labelled by its wavelength (also the set's
/// extra value), shorter waves refracted more at 20 C; against wavelength
/// one orientation per test temperature of `celsius` in turn, each meeting
/// the sodium line there within `meet`.
inline void expectIndexLines(const Fluids& run, long uid, double meet, const std::vector<int>& celsius = {15, 20, 25}) {
  const std::vector<double>& lines = indexLines();
  EXPECT_EQ(8, countSets(run.byId(uid), P::REFRACTIVE_INDEX_VS_T).curves);
  EXPECT_EQ((int)celsius.size(), countSets(run.byId(uid), P::REFRACTIVE_INDEX_VS_WL).curves);
  for (int o = 0; o < 8; ++o) {
    SCOPED_TRACE(lines[o]);
    const BlockOfData& d = run.at(uid, P::REFRACTIVE_INDEX_VS_T, IN_AIR, o);
    EXPECT_EQ(str(ConstantsForRefractiveIndexData::getRIwavelengthLabelNote(lines[o])),
              run.orientationLabel(uid, P::REFRACTIVE_INDEX_VS_T, IN_AIR, o));
    EXPECT_DOUBLE_EQ(lines[o], d.getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
    EXPECT_EQ(str(ConstantsForRefractiveIndexData::MEASURED_IN_AIR), str(d.getNote()));
    EXPECT_EQ("992", str(d.getAddEditHistoryVersionStr()));
    if (o > 0) {
      EXPECT_GT(valueAt(d, P::REFRACTIVE_INDEX_VS_T, 293.15),
                valueAt(run.at(uid, P::REFRACTIVE_INDEX_VS_T, IN_AIR, o - 1), P::REFRACTIVE_INDEX_VS_T, 293.15));
    }
  }
  const BlockOfData& sodium = run.at(uid, P::REFRACTIVE_INDEX_VS_T, IN_AIR, 2);
  for (int o = 0; o < (int)celsius.size(); ++o) {
    const double T = celsius[o] + 273.15;
    SCOPED_TRACE(celsius[o]);
    const BlockOfData& d = run.at(uid, P::REFRACTIVE_INDEX_VS_WL, IN_AIR, o);
    EXPECT_EQ("tested at $$" + std::to_string(celsius[o]) + "C$$",
              run.orientationLabel(uid, P::REFRACTIVE_INDEX_VS_WL, IN_AIR, o));
    EXPECT_DOUBLE_EQ(T, d.getRefTemperatureK());
    EXPECT_NEAR(valueAt(sodium, P::REFRACTIVE_INDEX_VS_T, T), valueAt(d, P::REFRACTIVE_INDEX_VS_WL, lines[2]), meet);
  }
}

/// Expects a butanol's eleven density, dL/L, CTE and MTE isobars of the
/// 2010 measurements: orientation 0 the 0.1 MPa isobar, 1 to 10 the
/// pressures 5 MPa to 50 MPa named without "at" and noted with it, the
/// expansion of the 0.1 MPa isobar alone noted as calculated from the
/// density; each isobar denser than the one below it, its dL/L zero at 293
/// K and within `dll` of its density's, the CTE its slope, the MTE within
/// `mte` (relative) of dL/L / (T - 293 K); up to orientation `named` (the
/// measurements' own texts) within `namedDll` and `namedMte`.
inline void expectDensityIsobars(const Fluids& run, long uid, int named, double namedDll, double namedMte, double dll,
                                 double mte) {
  const std::string atm = str(PhaseOrientationNames::AT_0p1_MPa_1_ATM());
  for (int o = 0; o <= 10; ++o) {
    SCOPED_TRACE(o);
    const std::string pressure = "SS(" + std::to_string(5 * o) + " MPa)SS";
    for (int p : {P::DENSITY, P::DL_L, P::CTE, P::MTE}) {
      const BlockOfData& d = run.at(uid, p, LIQUID_PHASE, o);
      EXPECT_EQ(o == 0 ? atm : pressure, run.orientationLabel(uid, p, LIQUID_PHASE, o));
      const std::string note =
          o > 0 ? "at " + pressure
                : atm + (p == P::DENSITY ? "" : ", " + str(ConstantsForEstimatedFrom::CALCULATED_FROM_DENSITY));
      EXPECT_EQ(note, str(d.getNote()));
      EXPECT_EQ(str(References::JML_BUTANOLS_DENSITY_2010), str(d.getReference()));
      EXPECT_EQ(p == P::DL_L || p == P::MTE ? 293 : 0, d.getRefTemperatureK());
      EXPECT_EQ("982 990", str(d.getAddEditHistoryVersionStr()));
      expectBreakpoints(d, {270, 470});
    }
    const BlockOfData& rho = run.at(uid, P::DENSITY, LIQUID_PHASE, o);
    Alcohols::expectExpansion(rho, run.at(uid, P::DL_L, LIQUID_PHASE, o), run.at(uid, P::CTE, LIQUID_PHASE, o),
                              run.at(uid, P::MTE, LIQUID_PHASE, o), o <= named ? namedDll : dll,
                              o <= named ? namedMte : mte, 1e-9);
    if (o > 0) {
      for (double T : Alcohols::overRange(rho))
        EXPECT_GT(valueAt(rho, P::DENSITY, T), valueAt(run.at(uid, P::DENSITY, LIQUID_PHASE, o - 1), P::DENSITY, T))
            << T << " K";
    }
  }
  EXPECT_EQ(11, countSets(run.byId(uid), P::DENSITY).curves);
}

}  // namespace p045
}  // namespace OrganicsHydrocarbonsTest
