// The handbook audit of the glass classes: one
// class loaded once per test run, its table of cases compared, the sources'
// own deviations recorded, and the short names the tables write.  Header
// only: the test folder builds its *Test.cpp files.
#pragma once

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <vector>

#include "data/GlassesTestSupport.h"
#include "data/HandbookCheckSupport.h"

namespace GlassesHandbook {

using HandbookCheck::Case;
using HandbookCheck::Source;

constexpr int VISC = DefinePropNames::VISCOSITY;
constexpr int COND = DefinePropNames::ELECTRICAL_CONDUCTIVITY;
constexpr int DK = DefinePropNames::DIELECTRIC_CONSTANT_RELATIVE_PERMITTIVITY;
constexpr int DF = DefinePropNames::DISSIPATION_FACTOR;
constexpr int NWL = DefinePropNames::REFRACTIVE_INDEX_VS_WL;
constexpr int NT = DefinePropNames::REFRACTIVE_INDEX_VS_T;
constexpr int TR = DefinePropNames::TRANSMISSION_VS_WL;

/// The records of the class zDefineGlassesP<part>, looked up by unique ID.
inline const HandbookCheck::Family& glassClass(int part) {
  static std::map<int, std::unique_ptr<HandbookCheck::Family>> loaded;
  auto& f = loaded[part];
  if (!f) f.reset(new HandbookCheck::Family(GlassesTest::classNames(part, part), 100, HandbookCheck::Family::BY_UNIQUE_ID));
  return *f;
}

/// Expects every case without a source to agree, `compared` of them in all.
template <size_t N>
void expectCases(const HandbookCheck::Family& f, const Case (&cases)[N], int compared) {
  int checked = 0;
  for (const Case& c : cases)
    if (c.source == Source::NONE && f.expectAgrees(c)) ++checked;
  EXPECT_EQ(compared, checked);
}

/// Expects every case with a source to part from the handbook as its source
/// says.
template <size_t N>
void expectSources(const HandbookCheck::Family& f, const Case (&cases)[N]) {
  for (const Case& c : cases)
    if (c.source != Source::NONE) f.expectSourcesOwn(c);
}

/// The Nikon fluor crowns (J-FK01A, J-FKH1, J-FKH2, Q-FK01AS, Q-FKH1S,
/// Q-FKH2S): their index falls as they warm, as a fluor crown's does.
const std::vector<long> FLUOR_CROWNS_FALLING_WITH_T = {13923, 13924, 13925, 14066, 14067, 14068};

/// Expects the curves of a class of optical glasses to run as a glass's do:
/// the density falling and dL/L rising with temperature, the melt thinning,
/// the index falling with wavelength and rising with temperature (falling,
/// with indexWithT -1, as a fluorophosphate crown's, and always for the
/// fluor crowns above), and the transmission
/// rising from the absorption edge into the blue (to transmissionUpTo nm);
/// the index against temperature from indexFrom (K) on, but in the records
/// of indexFollowsQuoted, whose index follows a quoted curve that runs the
/// other way.
inline void expectOpticalGlassTrends(const HandbookCheck::Family& f, int indexWithT = 1, double indexFrom = 0.0,
                                     const std::vector<long>& indexFollowsQuoted = {}, double transmissionUpTo = 430) {
  using namespace HandbookCheck::Shorthand;
  f.expectTrend(RHO, -1, 0.0, 1e9);
  f.expectTrend(DLL, 1, 0.0, 1e9);
  f.expectTrend(VISC, -1, 0.0, 1e9);
  f.expectTrend(NWL, -1, 0.0, 1e9);
  std::vector<long> rising = indexFollowsQuoted;
  rising.insert(rising.end(), FLUOR_CROWNS_FALLING_WITH_T.begin(), FLUOR_CROWNS_FALLING_WITH_T.end());
  f.expectTrend(NT, indexWithT, indexFrom, 1e9, rising);
  f.expectTrend(NT, -1, indexFrom, 1e9, indexFollowsQuoted, FLUOR_CROWNS_FALLING_WITH_T);
  f.expectTrend(TR, 1, 0.0, transmissionUpTo);
}

}  // namespace GlassesHandbook
