// Ethane (zDefineOrganicsHydrocarbonsP001), for its tests: the check its
// transport isobars share.
// Header only: the test folder builds its *Test.cpp files.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "catalog/UserLabels.h"
#include "data/OrganicsHydrocarbonsTestSupport.h"
#include "notes/ConstantsForDiscontinuities.h"
#include "notes/ReferencesThermo.h"

namespace OrganicsHydrocarbonsTest {
namespace Ethane {

constexpr long UID = 2105;

/// Expects the property's fluid isobar at the row's orientation: labelled
/// by its pressure, noted by the label and, through a phase change, its
/// temperature (a breakpoint), cited by the 1987 light-hydrocarbon fluids
/// compilation, of version `version` and fit type `fit`, the row's
/// segments from its first breakpoint to 600 K.
inline void expectIsobar(const Fluids& run, int property, const FluidIsobarRow& r, const std::string& version,
                         int fit) {
  SCOPED_TRACE(r.pressure);
  const std::string suffix = ", " + str(ConstantsForDiscontinuities::PHASE_CHANGE) + " at $$";
  const std::string label = str(UserLabels::getPressureMeasuredAtLabel(r.pressure));
  const std::string change = r.change;
  const BlockOfData& d = run.at(UID, property, FLUID, r.orientation);
  EXPECT_EQ(label, run.orientationLabel(UID, property, FLUID, r.orientation));
  EXPECT_EQ(change.empty() ? label : label + suffix + change + "K$$", str(d.getNote()));
  EXPECT_EQ(str(ReferencesThermo::LIGHT_HYDROCARBON_FLUIDS_PHYS_CHEM_REF_DATA_1987), str(d.getReference()));
  EXPECT_EQ(version, str(d.getAddEditHistoryVersionStr()));
  EXPECT_EQ(fit, (int)d.getEquationType());
  EXPECT_EQ(r.segments, d.getNumOfEqu());
  EXPECT_DOUBLE_EQ(r.low, d.getTemperature(0));
  EXPECT_DOUBLE_EQ(600, d.getTemperature(d.getNumOfEqu()));
  if (!change.empty()) {
    bool found = false;
    for (int j = 1; j < d.getNumOfEqu(); ++j) found = found || d.getTemperature(j) == std::stod(change);
    EXPECT_TRUE(found);
  }
}

}  // namespace Ethane
}  // namespace OrganicsHydrocarbonsTest
