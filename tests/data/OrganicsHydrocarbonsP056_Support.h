// The phenols, aldehydes and phthalates of zDefineOrganicsHydrocarbonsP056,
// for their tests: the class loaded on its own, its family's handbook
// audit, the unique IDs of its materials and a phenol row (identity, the
// room-temperature density and the vapour pressure of the 1993 review).
// Header only: the test folder builds its *Test.cpp files.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/OrganicsHydrocarbonsP050_Support.h"

namespace OrganicsHydrocarbonsTest {
namespace p056 {

using Alcohols::Identity;

constexpr int PART = 56;
constexpr int RECORDS = 41;

/// The class loaded alone at index 40.
inline const Fluids& run() { return classRun(PART, 40, RECORDS); }

/// The class loaded with its family (see lineHandbook).
inline const HandbookCheck::Family& handbook() { return lineHandbook(PART, PART); }

/// A phenol in append order: its identity (family empty), the density's
/// phase (-1: none) and value with its reference, and the vapour pressure's
/// label and breakpoints (empty: none).
struct Phenol {
  int position;
  Identity id;
  int densityPhase;
  double density;
  std::string densityRef;
  std::string vapourLabel;
  std::vector<double> x;
};

/// Expects a phenol as its row says: identity, the density as one value of
/// version 990 under its phase's label, the vapour pressure at phase 1 of
/// the 1993 review, version 990, fit ln p against T, its note the
/// saturated liquid where that labels it.
inline void expectPhenol(const Phenol& r) {
  SCOPED_TRACE(r.id.name);
  const Material& m = run().record(r.position);
  p050::expectIdentityIn(m, r.id, "");
  if (r.densityPhase >= 0) {
    const BlockOfData& d = run().at(r.id.uid, P::DENSITY, r.densityPhase);
    EXPECT_TRUE(d.isSinglePointData());
    EXPECT_DOUBLE_EQ(r.density, valueAt(d, P::DENSITY, 293.15));
    EXPECT_EQ(r.densityRef, str(d.getReference()));
    EXPECT_EQ("990", str(d.getAddEditHistoryVersionStr()));
    EXPECT_EQ(str(r.densityPhase == 0 ? PhaseOrientationNames::SOLID_PHASE : PhaseOrientationNames::LIQUID_PHASE),
              run().phaseLabel(r.id.uid, P::DENSITY, r.densityPhase));
  }
  if (r.x.empty()) {
    EXPECT_EQ(nullptr, run().find(r.id.uid, P::VAPOR_PRESSURE, 1));
    return;
  }
  const BlockOfData& vp = run().at(r.id.uid, P::VAPOR_PRESSURE, 1);
  expectBreakpoints(vp, r.x);
  EXPECT_EQ(EquationTypeEnums::POLYNOMINAL_FIT_OF_LN_Y, vp.getEquationType());
  EXPECT_EQ(str(ReferencesThermo::NITROGEN_COMPOUNDS_II_PHYS_CHEM_REF_DATA_1993), str(vp.getReference()));
  EXPECT_EQ("990", str(vp.getAddEditHistoryVersionStr()));
  EXPECT_EQ(r.vapourLabel, run().phaseLabel(r.id.uid, P::VAPOR_PRESSURE, 1));
  const bool saturated = r.vapourLabel == str(PhaseOrientationNames::SATURATED_LIQUID_PHASE);
  EXPECT_EQ(saturated ? r.vapourLabel : std::string(), str(vp.getNote()));
}

}  // namespace p056
// The ketones and ethers of zDefineOrganicsHydrocarbonsP057, which continue
// the group of propylene oxide and 2-ethoxyethanol.
namespace p057 {

constexpr int PART = 57;
constexpr int RECORDS = 25;

/// The class loaded alone at index 40.
inline const Fluids& run() { return classRun(PART, 40, RECORDS); }

/// The class loaded with its family (see lineHandbook).
inline const HandbookCheck::Family& handbook() { return lineHandbook(PART, PART); }

/// The CAMEO Chemicals reference of record `record`.
inline std::string cameo(int record) {
  return str(ReferencesGovernment::CAMEO_DATABASE_NOAA_ROOT_NAME_WITHOUT_HTTP) + "https://cameochemicals.noaa.gov/chemical/" +
         std::to_string(record);
}

/// Expects a liquid's dL/L and MTE calculated from its density where the
/// record gives no CTE: dL/L (rho(293 K) / rho(T))^(1/3) - 1 within
/// `dllTolerance` and zero at 293 K within `zero`, the MTE dL/L / (T - 293 K)
/// within `mteTolerance` (relative), both of reference temperature 293 K.
inline void expectExpansionWithoutCte(const BlockOfData& rho, const BlockOfData& dll, const BlockOfData& mte,
                                      double dllTolerance, double mteTolerance, double zero) {
  EXPECT_DOUBLE_EQ(293, dll.getRefTemperatureK());
  EXPECT_DOUBLE_EQ(293, mte.getRefTemperatureK());
  EXPECT_NEAR(0, valueAt(dll, P::DL_L, 293), zero);
  for (double T : Alcohols::overRange(rho, 40)) {
    if (std::fabs(T - 293) < 0.5) continue;
    SCOPED_TRACE(testing::Message() << T << " K");
    const double d = valueAt(dll, P::DL_L, T);
    EXPECT_NEAR(dLLFromDensity(rho, 293, T), d, dllTolerance);
    EXPECT_NEAR(d / (T - 293), valueAt(mte, P::MTE, T), mteTolerance * std::fabs(d / (T - 293)));
  }
}

}  // namespace p057

}  // namespace OrganicsHydrocarbonsTest
