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

constexpr long PROPANOL_2 = 17038, BUTANOL_1 = 17247;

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
/// extra value), shorter waves refracted more at 20 C; three test
/// temperatures against wavelength, 15 C, 20 C and 25 C, each meeting the
/// sodium line there within `meet`.
inline void expectIndexLines(const Fluids& run, long uid, double meet) {
  const std::vector<double>& lines = indexLines();
  EXPECT_EQ(8, countSets(run.byId(uid), P::REFRACTIVE_INDEX_VS_T).curves);
  EXPECT_EQ(3, countSets(run.byId(uid), P::REFRACTIVE_INDEX_VS_WL).curves);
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
  for (int o = 0; o < 3; ++o) {
    const int celsius = 15 + 5 * o;
    SCOPED_TRACE(celsius);
    const BlockOfData& d = run.at(uid, P::REFRACTIVE_INDEX_VS_WL, IN_AIR, o);
    EXPECT_EQ("tested at $$" + std::to_string(celsius) + "C$$",
              run.orientationLabel(uid, P::REFRACTIVE_INDEX_VS_WL, IN_AIR, o));
    EXPECT_DOUBLE_EQ(celsius + 273.15, d.getRefTemperatureK());
    EXPECT_NEAR(valueAt(sodium, P::REFRACTIVE_INDEX_VS_T, celsius + 273.15),
                valueAt(d, P::REFRACTIVE_INDEX_VS_WL, lines[2]), meet);
  }
}

}  // namespace p045
}  // namespace OrganicsHydrocarbonsTest
