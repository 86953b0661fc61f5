// The aromatic hydrocarbons from zDefineOrganicsHydrocarbonsP023 (benzene)
// on, for their tests: the classes loaded together for the handbook checks
// and the checks their liquid isobar runs share.
// Header only: the test folder builds its *Test.cpp files.
#pragma once

#include <string>
#include <vector>

#include "data/OrganicsHydrocarbonsP020_Support.h"

namespace OrganicsHydrocarbonsTest {
namespace Aromatics {

/// The first of these classes.
constexpr int FIRST = 23;

/// The last class of the line: benzene and cyclohexene, toluene.
constexpr int LAST = 24;

/// The line's classes loaded together (see lineHandbook).
inline const HandbookCheck::Family& handbook() { return lineHandbook(FIRST, LAST); }

/// What a liquid isobar of phase 1 says of itself.
struct IsobarText {
  std::string label, note, reference, version;
  double refT;
  std::vector<double> x;
};

/// Expects the set of the record at orientation o of phase 1 to be under
/// its label with its note, reference, version code, reference
/// temperature and breakpoints.
inline void expectIsobar(const Fluids& run, long uid, int property, int o, const IsobarText& t) {
  SCOPED_TRACE(testing::Message() << "property " << property << ", orientation " << o);
  const BlockOfData& d = run.at(uid, property, Liquids::LIQUID_PHASE, o);
  EXPECT_EQ(t.label, run.orientationLabel(uid, property, Liquids::LIQUID_PHASE, o));
  EXPECT_EQ(t.note, str(d.getNote()));
  EXPECT_EQ(t.reference, str(d.getReference()));
  EXPECT_EQ(t.version, str(d.getAddEditHistoryVersionStr()));
  EXPECT_DOUBLE_EQ(t.refT, d.getRefTemperatureK());
  expectBreakpoints(d, t.x);
}

/// Expects a dL/L isobar to be (rho(293 K) / rho(T))^(1/3) - 1 of its
/// density within `tolerance` at the temperatures, and zero at 293 K.
inline void expectDLLOfDensity(const BlockOfData& rho, const BlockOfData& dll, const std::vector<double>& temperatures,
                               double tolerance) {
  EXPECT_NEAR(0, valueAt(dll, P::DL_L, 293), 1e-9);
  for (double T : temperatures) EXPECT_NEAR(dLLFromDensity(rho, 293, T), valueAt(dll, P::DL_L, T), tolerance) << T;
}

}  // namespace Aromatics
}  // namespace OrganicsHydrocarbonsTest
