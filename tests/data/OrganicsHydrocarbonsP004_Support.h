// Isobutane (zDefineOrganicsHydrocarbonsP004), for the tests of its fluid
// isobar groups: the record loaded once, its pressure list's boiling
// temperatures, and the checks every fluid isobar run of the record shares
// (its place beside the density isobars, its notes, breakpoints, type and
// the jump at the phase change).  Built on the line's support.
// Header only: the test folder builds its *Test.cpp files.
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <sstream>
#include <string>
#include <vector>

#include "data/OrganicsHydrocarbonsP002_Support.h"
#include "notes/ConstantsForDiscontinuities.h"
#include "notes/PhaseOrientationNames.h"
#include "notes/ReferencesThermo.h"

namespace OrganicsHydrocarbonsTest {
namespace P004 {

constexpr long ISOBUTANE = 2108;

inline const Fluids& run() { return classRun(4, 40, 1); }
inline const BlockOfData& set(int property, int slot) { return run().at(ISOBUTANE, property, slot); }
inline const BlockOfData& isobar(int property, int o) { return run().at(ISOBUTANE, property, FLUID, o); }
inline double value(int property, int o, double T) { return valueAt(isobar(property, o), property, T); }

/// The boiling temperature a fluid isobar below the critical pressure
/// names: the pressure list's, but 407.07 K at 3.6 MPa where `at36` says so
/// (the heat capacity, specific heat and diffusivity).
inline double boiling(int o, bool at36 = false) {
  return o == 21 && at36 ? 407.07 : P002::isobutaneIsobars()[o].boiling;
}

/// The text " at $$<T>K$$" a note ends its phase change with.
inline std::string atText(double T) {
  std::ostringstream at;
  at << " at $$" << T << "K$$";
  return at.str();
}

/// What a run of 47 fluid isobars of one property shows: the segments of
/// each, the breakpoint of the phase change below the critical pressure,
/// its version code, the isobars of type 8 (ln y) and the boiling
/// temperature of 3.6 MPa (407.07 K or the list's 407.1 K).
struct IsobarRun {
  int property;
  std::vector<int> segments, change;
  std::string version;
  int firstLn, lastLn;  // -1 for none
  bool at36;
};

/// Each isobar lies at its orientation of slot 4 under the density
/// isobar's pressure label, cites the 1987 review, starts on the density
/// isobar's first breakpoint and ends at 600 K; below the critical pressure
/// its note names the boiling temperature, `rest` following (the
/// diffusivity's calculation), which is the breakpoint of its phase change.
/// Elsewhere continuous within 1 part in 10,000, those not in `quoted`.
inline void expectIsobarRun(const IsobarRun& r, const std::vector<int>& quoted,
                            std::string (*rest)(int o) = nullptr) {
  EXPECT_EQ(str(PhaseOrientationNames::FLUID_PHASE), run().phaseLabel(ISOBUTANE, r.property, FLUID));
  ASSERT_EQ(47u, r.segments.size());
  for (int o = 0; o <= 46; ++o) {
    SCOPED_TRACE(testing::Message() << r.property << " at orientation " << o);
    const BlockOfData& d = isobar(r.property, o);
    const BlockOfData& rho = isobar(P::DENSITY, o);
    const std::string label = run().orientationLabel(ISOBUTANE, P::DENSITY, FLUID, o);
    EXPECT_EQ(label, run().orientationLabel(ISOBUTANE, r.property, FLUID, o));
    const std::string change =
        o <= 21 ? ", " + str(ConstantsForDiscontinuities::PHASE_CHANGE) + atText(boiling(o, r.at36)) : std::string();
    EXPECT_EQ(label + change + (rest ? rest(o) : std::string()), str(d.getNote()));
    EXPECT_EQ(str(ReferencesThermo::FLUIDS_II_PHYS_CHEM_REF_DATA_1987), str(d.getReference()));
    EXPECT_EQ(r.version, str(d.getAddEditHistoryVersionStr()));
    EXPECT_DOUBLE_EQ(0, d.getRefTemperatureK());
    EXPECT_EQ(o >= r.firstLn && o <= r.lastLn ? 8 : 0, (int)d.getEquationType());
    EXPECT_EQ(r.segments[o], d.getNumOfEqu());
    EXPECT_DOUBLE_EQ(rho.getTemperature(0), d.getTemperature(0));
    EXPECT_DOUBLE_EQ(600, d.getTemperature(d.getNumOfEqu()));
    const int at = o <= 21 ? r.change[o] : -1;
    if (o <= 21) { EXPECT_DOUBLE_EQ(boiling(o, r.at36), d.getTemperature(at)); }
    bool isQuoted = false;
    for (int q : quoted) isQuoted = isQuoted || q == o;
    for (int k = 1; k < d.getNumOfEqu(); ++k) {
      EXPECT_LT(d.getTemperature(k - 1), d.getTemperature(k)) << k;
      if (k == at || isQuoted) continue;
      const double T = d.getTemperature(k), below = valueAt(d, r.property, T);
      EXPECT_NEAR(below, valueAt(d, r.property, T + 1e-7), 1e-4 * below) << k;
    }
  }
}

}  // namespace P004
}  // namespace OrganicsHydrocarbonsTest
