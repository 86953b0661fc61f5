// 1,2-Dichloroethane of zDefineOrganicsHydrocarbonsP077: the liquid's
// density with its dL/L, MTE and CTE on twelve isobars from 0.1 to 275 MPa
// and its viscosity on thirteen to 300 MPa, each isobar under the same
// orientation and label in every property; the quoted 0.1 MPa expansion
// that follows its density only roughly; the ideal gas and the surface
// tension.
#include <gtest/gtest.h>

#include <string>

#include "data/OrganicsHydrocarbonsP077_Support.h"
#include "notes/ReferencesThermo.h"

namespace {

using namespace OrganicsHydrocarbonsTest;
using OrganicsHydrocarbonsTest::Alcohols::expectSpecificHeatOf;
using OrganicsHydrocarbonsTest::p077::dceLabel;
using OrganicsHydrocarbonsTest::p077::run;

constexpr long DCE = 17131;
constexpr int LIQUID = 1;

/// The note of isobar o's density (and viscosity with `viscosity`).
std::string densityNote(int o, bool viscosity) {
  if (o == 0) return dceLabel(0);
  std::string note = "measured at SS(" + std::to_string(p077::dcePressure(o)) + " MPa)SS";
  if (!viscosity && o >= 10) note += ", " + str(ConstantsForEstimatedFrom::EXTRAP_25C_TO_20C);
  return note;
}

// Every isobar set: its orientation's label, phase "liquid", the 1990
// citation, version 980, one segment; the density family on isobars 0 to
// 11 with its range and notes, the viscosity on 0 to 12 with its own range.
TEST(OrganicsHydrocarbonsP077_DichloroethaneIsobars, TheIsobarsAndTheirNotes) {
  const double DENSITY_LOW[] = {278, 278, 278, 278, 278, 278, 288, 288, 288, 288, 293, 293};
  const double VISCOSITY_LOW[] = {273, 278, 278, 278, 278, 278, 288, 288, 288, 288, 298, 298, 313};
  const std::string reference = str(run().at(DCE, P::DENSITY, LIQUID, 0).getReference());
  EXPECT_NE(std::string::npos, reference.find("International Journal of Thermophysics, v11, No. 5, p835 (1990)"));
  for (int o = 0; o < p077::DCE_ISOBARS; ++o) {
    SCOPED_TRACE(dceLabel(o));
    for (int p : {P::DENSITY, P::DL_L, P::MTE, P::CTE, P::VISCOSITY}) {
      const BlockOfData* d = run().find(DCE, p, LIQUID, o);
      if (o == 12 && p != P::VISCOSITY) {
        EXPECT_EQ(nullptr, d) << p;
        continue;
      }
      ASSERT_NE(nullptr, d) << p;
      EXPECT_EQ(dceLabel(o), run().orientationLabel(DCE, p, LIQUID, o)) << p;
      EXPECT_EQ(str(PhaseOrientationNames::LIQUID_PHASE), run().phaseLabel(DCE, p, LIQUID)) << p;
      EXPECT_EQ(reference, str(d->getReference())) << p;
      EXPECT_EQ("980", str(d->getAddEditHistoryVersionStr())) << p;
      const bool viscosity = p == P::VISCOSITY;
      expectBreakpoints(*d, {viscosity ? VISCOSITY_LOW[o] : DENSITY_LOW[o], o == 0 ? (viscosity ? 373.16 : 338.16) : 323.16});
      EXPECT_EQ(viscosity ? 9 : 0, d->getEquationType()) << p;
      const std::string derived = ", " + str(ConstantsForEstimatedFrom::CALCULATED_FROM_DENSITY);
      EXPECT_EQ(densityNote(o, viscosity) + (p == P::DENSITY || viscosity ? "" : derived), str(d->getNote())) << p;
    }
  }
  EXPECT_EQ("at SS(0.1 MPa)SS, atmospheric pressure", dceLabel(0));
  EXPECT_EQ(nullptr, run().find(DCE, P::VISCOSITY, LIQUID, 13));
}

// Isobars 1 to 11 follow their own density with zero at 293 K, the quoted
// CTEs at 175 and 200 MPa included; at 250 and 275 MPa the MTE is the
// stored dL/L's exact mean coefficient.  The quoted 0.1 MPa isobar follows
// its density only within 6.4e-3 (dL/L) and about 1.5e-2 (MTE).
TEST(OrganicsHydrocarbonsP077_DichloroethaneIsobars, TheExpansionFollowsEachDensity) {
  for (int o = 1; o < 12; ++o) {
    SCOPED_TRACE(dceLabel(o));
    p077::expectExpansionOfLiquid(DCE, o, 1.2e-4, 2.1e-4);
    EXPECT_NEAR(0, valueAt(run().at(DCE, P::DL_L, LIQUID, o), P::DL_L, 293), 1e-10);
  }
  EXPECT_NEAR(2.29474e-4, valueAt(run().at(DCE, P::CTE, LIQUID, 7), P::CTE, 300), 5e-10);
  for (int o : {10, 11}) {
    const BlockOfData& dll = run().at(DCE, P::DL_L, LIQUID, o);
    const BlockOfData& mte = run().at(DCE, P::MTE, LIQUID, o);
    for (double T : {300.0, 310.0, 323.16})
      EXPECT_NEAR(valueAt(dll, P::DL_L, T) / (T - 293), valueAt(mte, P::MTE, T), 1e-12) << o << " " << T;
  }
  const BlockOfData& rho = run().at(DCE, P::DENSITY, LIQUID, 0);
  const BlockOfData& dll = run().at(DCE, P::DL_L, LIQUID, 0);
  const BlockOfData& mte = run().at(DCE, P::MTE, LIQUID, 0);
  double largest = 0, worstDll = 0, worstMte = 0;
  for (double T = 278; T <= 338.16; T += 2) largest = std::fmax(largest, std::fabs(dLLFromDensity(rho, 293, T)));
  for (double T = 278; T <= 338.16; T += 2) {
    worstDll = std::fmax(worstDll, std::fabs(valueAt(dll, P::DL_L, T) - dLLFromDensity(rho, 293, T)) / largest);
    if (std::fabs(T - 293) > 5) {
      const double mean = dLLFromDensity(rho, 293, T) / (T - 293);
      worstMte = std::fmax(worstMte, std::fabs(valueAt(mte, P::MTE, T) / mean - 1));
    }
  }
  EXPECT_LT(worstDll, 6.4e-3);
  EXPECT_LT(worstMte, 1.6e-2);
}

// The compressed liquid is denser and more viscous at each higher
// pressure, over the temperatures every isobar covers.
TEST(OrganicsHydrocarbonsP077_DichloroethaneIsobars, HigherPressureDenserAndMoreViscous) {
  for (int o = 1; o < p077::DCE_ISOBARS; ++o) {
    SCOPED_TRACE(dceLabel(o));
    if (o < 12) {
      EXPECT_GT(valueAt(run().at(DCE, P::DENSITY, LIQUID, o), P::DENSITY, 300), valueAt(run().at(DCE, P::DENSITY, LIQUID, o - 1), P::DENSITY, 300));
      EXPECT_LT(valueAt(run().at(DCE, P::CTE, LIQUID, o), P::CTE, 300), valueAt(run().at(DCE, P::CTE, LIQUID, o - 1), P::CTE, 300));
    }
    EXPECT_GT(valueAt(run().at(DCE, P::VISCOSITY, LIQUID, o), P::VISCOSITY, 318), valueAt(run().at(DCE, P::VISCOSITY, LIQUID, o - 1), P::VISCOSITY, 318));
  }
}

// The phase-level sets: the handbook's conductivity, the 1974 ideal gas
// with its specific heat over 98.9596 g/mol, the surface tension by
// maximum bubble pressure.
TEST(OrganicsHydrocarbonsP077_DichloroethaneIsobars, ThePhaseLevelSets) {
  const BlockOfData& k = run().at(DCE, P::THERMAL_CONDUCTIVITY, LIQUID);
  expectBreakpoints(k, {248, 373.16});
  EXPECT_EQ(str(ReferencesGovernment::NIST_CRC_HANDBOOK_2021_ABOVE_BP), str(k.getNote()));
  EXPECT_EQ("988", str(k.getAddEditHistoryVersionStr()));
  const BlockOfData& hc = run().at(DCE, P::HEAT_CAPACITY, 2);
  expectBreakpoints(hc, {100, 600, 1500});
  EXPECT_EQ(str(ReferencesThermo::PHYS_CHEM_REF_DATA_P141_Cp_1974), str(hc.getReference()));
  expectSpecificHeatOf(hc, run().at(DCE, P::SPECIFIC_HEAT, 2), 98.9596, 1e-8);
  const BlockOfData& st = run().at(DCE, P::SURFACE_TENSION, LIQUID);
  expectBreakpoints(st, {293, 358.16});
  EXPECT_EQ(str(ReferencesThermo::PHYS_CHEM_REF_DATA_P841_1972_MAX_BUBBLE_PRESS_METHOD), str(st.getNote()));
}

}  // namespace
