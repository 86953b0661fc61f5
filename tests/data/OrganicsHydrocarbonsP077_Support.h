// The chlorinated compounds of zDefineOrganicsHydrocarbonsP077 and the
// chloroalkanes and perfluorocarbons of zDefineOrganicsHydrocarbonsP078, for
// their tests: each class loaded on its own, its family's handbook audit, the
// identity of a C H Cl record and the expansion of a liquid's density.
// Header only: the test folder builds its *Test.cpp files.
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "data/OrganicsHydrocarbonsP058_Support.h"

namespace OrganicsHydrocarbonsTest {
namespace p077 {

using p057::cameo;

constexpr int PART = 77;
constexpr int RECORDS = 16;

/// The class loaded alone at index 40.
inline const Fluids& run() { return classRun(PART, 40, RECORDS); }

/// The class loaded with its family (see lineHandbook).
inline const HandbookCheck::Family& handbook() { return lineHandbook(PART, PART); }

/// The next class of the line, zDefineOrganicsHydrocarbonsP078 (the
/// chloroalkanes, chloronaphthalene and perfluorocarbons), alone at index
/// 40 and with its family.
constexpr int PART_078 = 78;
constexpr int RECORDS_078 = 11;
inline const Fluids& run078() { return classRun(PART_078, 40, RECORDS_078); }
inline const HandbookCheck::Family& handbook078() { return lineHandbook(PART_078, PART_078); }

/// 1,2-Dichloroethane's isobars: 0.1 MPa, then 25 to 300 MPa every 25 MPa;
/// the density and expansion on the first twelve, the viscosity on all.
constexpr int DCE_ISOBARS = 13;

/// The pressure of isobar `o` in MPa.
inline int dcePressure(int o) { return o == 0 ? 0 : 25 * o; }

/// The label of isobar `o`: one atmosphere, then "at SS(25 MPa)SS" and on.
inline std::string dceLabel(int o) {
  return o == 0 ? str(PhaseOrientationNames::AT_0p1_MPa_1_ATM())
                : str(UserLabels::getPressureMeasuredAtLabel((std::to_string(dcePressure(o)) + " MPa").c_str()));
}

/// Octafluorocyclobutane's conductivity isobars: 0.1 MPa, 1 to 10 MPa every
/// MPa, then 15 to 60 MPa every 5 MPa.
constexpr int C4F8_ISOBARS = 21;

/// The pressure of isobar `o` in MPa.
inline double c4f8Pressure(int o) { return o == 0 ? 0.1 : o <= 10 ? o : 5.0 * (o - 8); }

/// The label of isobar `o`: one atmosphere, then "at SS(1 MPa)SS" and on.
inline std::string c4f8Label(int o) {
  return o == 0 ? str(PhaseOrientationNames::AT_0p1_MPa_1_ATM())
                : str(UserLabels::getPressureMeasuredAtLabel((std::to_string((int)c4f8Pressure(o)) + " MPa").c_str()));
}

/// Hexafluorobenzene's liquid isobars: the density with its expansion on
/// seven (0.1 to 200 MPa) and the saturated liquid as the eighth, the
/// viscosity on 26 (0.1 to 200 MPa, none at 55 MPa) and the saturated
/// liquid as the 27th.
constexpr int C6F6_DENSITY_ISOBARS = 8, C6F6_VISCOSITY_ISOBARS = 27;
constexpr int C6F6_DENSITY_MPA[] = {0, 25, 50, 75, 100, 150, 200};
constexpr int C6F6_VISCOSITY_MPA[] = {0,  5,   10,  15,  20,  25,  30,  35,  40,  45,  50,  60,  70,
                                      80, 90,  100, 110, 120, 130, 140, 150, 160, 170, 180, 190, 200};

/// The label of a hexafluorobenzene isobar of `mpa` (0 for one atmosphere,
/// -1 for the saturated liquid).
inline std::string c6f6Label(int mpa) {
  if (mpa < 0) return str(PhaseOrientationNames::SATURATED_LIQUID_PHASE);
  return mpa == 0 ? str(PhaseOrientationNames::AT_0p1_MPa_1_ATM())
                  : str(UserLabels::getPressureMeasuredAtLabel((std::to_string(mpa) + " MPa").c_str()));
}

/// What a chlorinated compound's record says of itself: `otherNames` is
/// the text the record shows (empty where it sets none or the empty text),
/// the formula C, H, Cl, and the data sets, curves and single values.
struct Chlorinated {
  long uid;
  const char* name;
  const char* cas;
  const char* ec;
  const char* otherNames;
  double carbons, hydrogens, chlorines;
  double Tmp, Tbp;  // K
  double mw;        // g/mol, as the composition prints it
  int curves, singles;
};

/// Expects the record's identity: name, designations, other names, the
/// "C H Cl" family, the composition the builder makes of the formula with
/// the molecular weight it prints, the two points and the count of sets.
inline void expectChlorinated(const Material& m, const Chlorinated& r) {
  SCOPED_TRACE(r.name);
  EXPECT_EQ(r.uid, m.getUniqueID());
  EXPECT_EQ(r.name, str(m.getFullName()));
  EXPECT_EQ(r.cas, str(m.getMaterialStandard((MaterialStandardsEnums::MaterialStandardsTypes)11)));
  EXPECT_EQ(r.ec, str(m.getMaterialStandard((MaterialStandardsEnums::MaterialStandardsTypes)12)));
  EXPECT_EQ(r.otherNames, str(m.getOtherNames()));
  EXPECT_EQ("C H Cl", str(m.getElementFamily()));
  EXPECT_EQ(IntermetallicsTest::compositionOf(IntermetallicsTest::Compo::WITH_MW,
                                              {{5, r.carbons}, {0, r.hydrogens}, {16, r.chlorines}}),
            str(m.getComposition()));
  EXPECT_NEAR(r.mw, m.getMolecularWeight(), 0.005);
  EXPECT_DOUBLE_EQ(r.Tmp, m.getTmp());
  EXPECT_DOUBLE_EQ(r.Tbp, m.getTbp());
  EXPECT_EQ(r.curves, countSets(m).curves);
  EXPECT_EQ(r.singles, countSets(m).singles);
}

/// Expects a separator record at `position`: the break name, "C H", no
/// unique ID and no data.
inline void expectSeparator(int position, const Fluids& in = run()) {
  SCOPED_TRACE(position);
  const Material& separator = in.record(position);
  EXPECT_EQ(-1, separator.getUniqueID());
  EXPECT_EQ(str(Material::BREAK_STRING), str(separator.getFullName()));
  EXPECT_EQ("C H", str(separator.getElementFamily()));
  EXPECT_EQ(0, countSets(separator).all());
}

/// Expects the liquid's (phase 1, or the orientation `o`) dL/L, CTE and
/// MTE of record `uid` to follow its density with zero at 293 K: dL/L
/// within `dllTolerance` of the density's largest dL/L on the range, the
/// MTE within `mteTolerance` of the mean coefficient, the CTE the exact
/// derivative of the stored dL/L; all four share the density's breakpoints.
inline void expectExpansionOfLiquid(long uid, int o, double dllTolerance, double mteTolerance) {
  const BlockOfData& rho = run().at(uid, P::DENSITY, 1, o);
  const BlockOfData& dll = run().at(uid, P::DL_L, 1, o);
  const BlockOfData& cte = run().at(uid, P::CTE, 1, o);
  const BlockOfData& mte = run().at(uid, P::MTE, 1, o);
  for (const BlockOfData* d : {&dll, &cte, &mte}) {
    EXPECT_DOUBLE_EQ(rho.getTemperature(0), d->getTemperature(0));
    EXPECT_DOUBLE_EQ(rho.getTemperature(1), d->getTemperature(1));
  }
  EXPECT_DOUBLE_EQ(293, dll.getRefTemperatureK());
  EXPECT_DOUBLE_EQ(293, mte.getRefTemperatureK());
  EXPECT_DOUBLE_EQ(0, cte.getRefTemperatureK());
  const double lo = rho.getTemperature(0), hi = rho.getTemperature(1);
  double largest = 0;
  for (double T = lo; T <= hi + 1e-9; T += (hi - lo) / 20) largest = std::fmax(largest, std::fabs(dLLFromDensity(rho, 293, T)));
  for (double T = lo; T <= hi + 1e-9; T += (hi - lo) / 20) {
    SCOPED_TRACE(testing::Message() << T << " K");
    const double d = valueAt(dll, P::DL_L, T);
    EXPECT_NEAR(dLLFromDensity(rho, 293, T), d, dllTolerance * largest);
    const double h = 0.01;
    const double slope = (valueAt(dll, P::DL_L, T + h) - valueAt(dll, P::DL_L, T - h)) / (2 * h);
    EXPECT_NEAR(slope, valueAt(cte, P::CTE, T), 1e-6 * std::fabs(slope));
    if (std::fabs(T - 293) > 5) {
      const double mean = dLLFromDensity(rho, 293, T) / (T - 293);
      EXPECT_NEAR(mean, valueAt(mte, P::MTE, T), mteTolerance * std::fabs(mean));
    }
  }
}

}  // namespace p077
}  // namespace OrganicsHydrocarbonsTest
