// The ethers, glycols and glycol ethers of zDefineOrganicsHydrocarbonsP058,
// which close the group of the ethers and open the one of the furans, for
// their tests: the class loaded on its own, its family's handbook audit,
// the labels of propylene glycol's six isobars and the row a compound of a
// room-temperature density, the handbook's liquid conductivity and perhaps
// a 1972 surface tension is checked by.
// Header only: the test folder builds its *Test.cpp files.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/OrganicsHydrocarbonsP056_Support.h"

namespace OrganicsHydrocarbonsTest {
namespace p058 {

using Alcohols::Identity;
using p057::cameo;

constexpr int PART = 58;
constexpr int RECORDS = 19;

/// The class loaded alone at index 40.
inline const Fluids& run() { return classRun(PART, 40, RECORDS); }

/// The class loaded with its family (see lineHandbook).
inline const HandbookCheck::Family& handbook() { return lineHandbook(PART, PART); }

/// Propylene glycol's isobars, orientations 0 to 5 of its liquid.
constexpr int ISOBARS = 6;

/// The label of isobar `o`: one atmosphere, then 5, 25, 50, 70 and 90 MPa.
inline std::string isobarLabel(int o) {
  static const char* const PRESSURES[] = {"", "5 MPa", "25 MPa", "50 MPa", "70 MPa", "90 MPa"};
  return o == 0 ? str(PhaseOrientationNames::AT_0p1_MPa_1_ATM()) : str(UserLabels::getPressureMeasuredAtLabel(PRESSURES[o]));
}

/// A compound of the small sets in append order: its identity, element
/// family, the room-temperature density (phase 1 unless `densityPhase`
/// says otherwise) with its reference and version, the liquid
/// conductivity's range, note and version, and the surface tension's range
/// and note (no range: none).
struct Liquid {
  int position;
  Identity id;
  const char* family;
  double density;
  std::string densityRef;
  const char* densityVersion;
  std::vector<double> kx;
  std::string kNote;
  const char* kVersion;
  std::vector<double> stx;
  std::string stNote;
  int densityPhase = Alcohols::LIQUID_PHASE;
};

/// Expects a compound as its row says: the identity, the density as one
/// value under its phase's label, the conductivity of the 2021 handbook and
/// the surface tension of the 1972 review (version 990) or none.
inline void expectLiquid(const Liquid& r) {
  SCOPED_TRACE(r.id.name);
  p050::expectIdentityIn(run().record(r.position), r.id, r.family);
  const BlockOfData& rho = run().at(r.id.uid, P::DENSITY, r.densityPhase);
  EXPECT_TRUE(rho.isSinglePointData());
  EXPECT_DOUBLE_EQ(r.density, valueAt(rho, P::DENSITY, 293.15));
  EXPECT_EQ(r.densityRef, str(rho.getReference()));
  EXPECT_EQ(r.densityVersion, str(rho.getAddEditHistoryVersionStr()));
  EXPECT_EQ(str(r.densityPhase == 0 ? PhaseOrientationNames::SOLID_PHASE : PhaseOrientationNames::LIQUID_PHASE),
            run().phaseLabel(r.id.uid, P::DENSITY, r.densityPhase));
  const BlockOfData& k = run().at(r.id.uid, P::THERMAL_CONDUCTIVITY, Alcohols::LIQUID_PHASE);
  expectBreakpoints(k, r.kx);
  EXPECT_EQ(str(ReferencesGovernment::LIQUID_THERMAL_CONDUCTIVITY_CRC_HANDBOOK_2021), str(k.getReference()));
  EXPECT_EQ(r.kNote, str(k.getNote()));
  EXPECT_EQ(r.kVersion, str(k.getAddEditHistoryVersionStr()));
  if (r.stx.empty()) {
    EXPECT_EQ(nullptr, run().find(r.id.uid, P::SURFACE_TENSION, Alcohols::LIQUID_PHASE));
    return;
  }
  const BlockOfData& st = run().at(r.id.uid, P::SURFACE_TENSION, Alcohols::LIQUID_PHASE);
  expectBreakpoints(st, r.stx);
  EXPECT_EQ(str(ReferencesThermo::SURFACE_TENSION_PHYS_CHEM_REF_DATA_1972), str(st.getReference()));
  EXPECT_EQ(r.stNote, str(st.getNote()));
  EXPECT_EQ("990", str(st.getAddEditHistoryVersionStr()));
}

}  // namespace p058
}  // namespace OrganicsHydrocarbonsTest
