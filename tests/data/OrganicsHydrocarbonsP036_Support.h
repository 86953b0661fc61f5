// The alkyl cycloalkanes and xylenes from zDefineOrganicsHydrocarbonsP036
// on, for their tests: the classes loaded together for the handbook checks,
// the first class loaded alone, and the refractive-index block of the 1950
// measurements that most of their records carry.
// Header only: the test folder builds its *Test.cpp files.
#pragma once

#include <string>
#include <vector>

#include "data/OrganicsHydrocarbonsP023_Support.h"
#include "notes/ConstantsForRefractiveIndexData.h"
#include "notes/ReferencesGovernment.h"

namespace OrganicsHydrocarbonsTest {
namespace Cycloalkanes {

/// The first of these classes.
constexpr int FIRST = 36;

/// The last class of the line: the cycloalkanes and xylenes to
/// trans-decahydronaphthalene.
constexpr int LAST = 41;

/// The line's classes loaded together (see lineHandbook).
inline const HandbookCheck::Family& handbook() { return lineHandbook(FIRST, LAST); }

/// zDefineOrganicsHydrocarbonsP036 loaded alone at index 40: nine
/// cycloalkanes, a separator and o-xylene.
inline const Fluids& run() { return classRun(36, 40, 11); }

/// zDefineOrganicsHydrocarbonsP037 loaded alone at index 40: m-xylene and
/// p-xylene, a separator, five aromatic and saturated hydrocarbons, a
/// separator and fourteen naphthalenes.
constexpr int P037_RECORDS = 23;
inline const Fluids& run37() { return classRun(37, 40, P037_RECORDS); }

/// zDefineOrganicsHydrocarbonsP038 loaded alone at index 40: the
/// alkylnaphthalenes, the dienes and the branched butanes.
constexpr int P038_RECORDS = 21;
inline const Fluids& run38() { return classRun(38, 40, P038_RECORDS); }

/// The phase of the refractive index (measured in air).
constexpr int IN_AIR = 0;

/// The seven lines of the index against temperature, orientation 0 to 6.
inline std::vector<double> lines() {
  using C = ConstantsForRefractiveIndexData;
  return {C::He_red_667p81_LINE_WAVELENGTH_NM,  C::H_C_656p28_LINE_WAVELENGTH_NM, C::Na_nD_589p26_LINE_WAVELENGTH_NM,
          C::Hg_e_546p07_LINE_WAVELENGTH_NM,    C::He_blue_501p57_LINE_WAVELENGTH_NM,
          C::H_f_486p13_LINE_WAVELENGTH_NM,     C::Hg_g_435p83_LINE_WAVELENGTH_NM};
}

/// Expects the record's refractive-index block: three curves against
/// wavelength tested at 20, 25 and 30 C, seven against temperature at the
/// lines, all measured in air, of the 1950 measurements, version 992; and
/// the two families to agree where they meet (each line at each test
/// temperature) within `tolerance`.
inline void expectIndexBlock(const Fluids& run, long uid, double tolerance) {
  SCOPED_TRACE(testing::Message() << "record " << uid);
  const std::string air = str(ConstantsForRefractiveIndexData::MEASURED_IN_AIR);
  const char* TESTED[] = {"tested at $$20C$$", "tested at $$25C$$", "tested at $$30C$$"};
  const std::vector<double> wl = lines();
  for (int p : {P::REFRACTIVE_INDEX_VS_WL, P::REFRACTIVE_INDEX_VS_T}) {
    EXPECT_EQ(air, run.phaseLabel(uid, p, IN_AIR));
    EXPECT_EQ(nullptr, run.find(uid, p, IN_AIR));
    EXPECT_EQ(nullptr, run.find(uid, p, IN_AIR, p == P::REFRACTIVE_INDEX_VS_WL ? 3 : 7));
  }
  for (int o = 0; o < 3; ++o) {
    const BlockOfData& d = run.at(uid, P::REFRACTIVE_INDEX_VS_WL, IN_AIR, o);
    EXPECT_EQ(TESTED[o], run.orientationLabel(uid, P::REFRACTIVE_INDEX_VS_WL, IN_AIR, o));
    EXPECT_EQ(air, str(d.getNote()));
    EXPECT_EQ(str(ReferencesGovernment::JRNBS_V44_1950), str(d.getReference()));
    EXPECT_EQ("992", str(d.getAddEditHistoryVersionStr()));
    EXPECT_DOUBLE_EQ(293.15 + 5 * o, d.getRefTemperatureK());
    expectBreakpoints(d, {wl[6], wl[0]});
  }
  for (int o = 0; o < 7; ++o) {
    const BlockOfData& d = run.at(uid, P::REFRACTIVE_INDEX_VS_T, IN_AIR, o);
    EXPECT_EQ(str(ConstantsForRefractiveIndexData::getRIwavelengthLabelNote(wl[o])),
              run.orientationLabel(uid, P::REFRACTIVE_INDEX_VS_T, IN_AIR, o));
    EXPECT_EQ(air, str(d.getNote()));
    EXPECT_EQ(str(ReferencesGovernment::JRNBS_V44_1950), str(d.getReference()));
    EXPECT_EQ("992", str(d.getAddEditHistoryVersionStr()));
    EXPECT_DOUBLE_EQ(0, d.getRefTemperatureK());
    EXPECT_DOUBLE_EQ(wl[o], d.getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
    expectBreakpoints(d, {293.15, 303.15});
    for (int t = 0; t < 3; ++t) {
      const double T = 293.15 + 5 * t;
      EXPECT_NEAR(valueAt(run.at(uid, P::REFRACTIVE_INDEX_VS_WL, IN_AIR, t), P::REFRACTIVE_INDEX_VS_WL, wl[o]),
                  valueAt(d, P::REFRACTIVE_INDEX_VS_T, T), tolerance)
          << wl[o] << " nm at " << T << " K";
    }
  }
}

}  // namespace Cycloalkanes
}  // namespace OrganicsHydrocarbonsTest
