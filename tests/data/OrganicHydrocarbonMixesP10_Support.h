// The organic mixtures from zDefineOrganicHydrocarbonMixesP10 on, for their
// tests: the classes loaded together for the handbook checks, the identity
// every mixture record shows (CAS and EC numbers of both components, the
// C H family, the composition read from the full name with the molar mass
// it prints) and the labels and notes of their liquid isobars.
// Header only: the test folder builds its *Test.cpp files.
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "catalog/UserLabels.h"
#include "data/HandbookCheckSupport.h"
#include "data/OrganicHydrocarbonMixesTestSupport.h"
#include "data/OrganicsHydrocarbonsTestSupport.h"
#include "model/CompoStr.h"
#include "notes/PhaseOrientationNames.h"

namespace OrganicHydrocarbonMixesTest {
namespace Line10 {

using ElementTest::str;
using OrganicsHydrocarbonsTest::expectBreakpoints;
using OrganicsHydrocarbonsTest::valueAt;
using P = DefinePropNames;

/// The first and last classes of the line.
constexpr int FIRST = 10;
constexpr int LAST = 15;

/// The liquid phase of every set of these records.
constexpr int LIQUID_PHASE = 1;

/// The version code of every set of these records.
constexpr const char* VERSION = "982";

/// The line's classes up to the first one not registered yet, loaded once
/// at index 30, records looked up by unique ID.
inline const HandbookCheck::Family& handbook() {
  static std::unique_ptr<HandbookCheck::Family> f;
  if (!f) {
    int end = FIRST;
    while (end < LAST && DataTest::isRegistered(classNames(end + 1, end + 1)[0])) ++end;
    f.reset(new HandbookCheck::Family(classNames(FIRST, end), 30, HandbookCheck::Family::BY_UNIQUE_ID,
                                      ElementTest::atomicWeights()));
  }
  return *f;
}

/// The pressure text of an isobar given in MPa ("0.1 MPa", "25 MPa").
inline std::string mpa(double p) {
  std::string s = std::to_string(p);
  s.erase(s.find_last_not_of('0') + 1);
  if (s.back() == '.') s.pop_back();
  return s + " MPa";
}

/// The label of a liquid isobar: one atmosphere's own text at 0.1 MPa, the
/// pressure label of its text elsewhere.
inline std::string isobarLabel(double p) {
  return str(p == 0.1 ? PhaseOrientationNames::AT_0p1_MPa_1_ATM()
                      : UserLabels::getPressureMeasuredAtLabel(mpa(p).c_str()));
}

/// What a mixture record says of itself.
struct MixtureIdentity {
  long uid;
  const char* name;
  FXString cas1, cas2, ec1, ec2;
  const char* otherNames;
  double mw;  // g/mol, as the composition prints it
};

/// Expects the record's identity: name, the components' designations
/// joined by " / ", the C H family, the composition the organic mixture
/// builder makes of the stored name and the molecular weight it prints.
inline void expectMixtureIdentity(const Material& m, const MixtureIdentity& x) {
  EXPECT_EQ(x.uid, m.getUniqueID());
  EXPECT_EQ(x.name, str(m.getFullName()));
  EXPECT_EQ(str(x.cas1) + " / " + str(x.cas2),
            str(m.getMaterialStandard((MaterialStandardsEnums::MaterialStandardsTypes)11)));
  EXPECT_EQ(str(x.ec1) + " / " + str(x.ec2),
            str(m.getMaterialStandard((MaterialStandardsEnums::MaterialStandardsTypes)12)));
  EXPECT_EQ("C H", str(m.getElementFamily()));
  const std::string compo =
      str(CompoStr::getCompoStrForOrganicMixesAsCompounds(ElementTest::atomicWeights(), m.getFullName()));
  EXPECT_EQ(compo, str(m.getComposition()));
  EXPECT_EQ(std::string::npos, compo.find(str(CompoStr::COMPO_ERROR))) << compo;
  EXPECT_DOUBLE_EQ(x.mw, m.getMolecularWeight());
  EXPECT_EQ(x.otherNames, str(m.getOtherNames()));
  EXPECT_EQ("", str(m.getMaterialNote()));
}

/// Expects a separator record of the family: the break name, the C H
/// family and nothing else.
inline void expectSeparator(const Material& m) {
  EXPECT_EQ(str(Material::BREAK_STRING), str(m.getFullName()));
  EXPECT_EQ("C H", str(m.getElementFamily()));
  EXPECT_EQ(-1, m.getUniqueID());
  EXPECT_EQ("", str(m.getOtherNames()));
  EXPECT_EQ("", str(m.getComposition()));
  EXPECT_EQ(0, FeAlloysTest::countSets(m).curves + FeAlloysTest::countSets(m).singles);
}

/// Expects the expansion family of one isobar to be what its density
/// gives: dL/L zero at its reference temperature and within `dllTolerance`
/// of (rho(Tref) / rho(T))^(1/3) - 1 on [lo, hi], the CTE its slope and the
/// MTE its quotient by (T - Tref), each within 1e-8 per K, and the two
/// agreeing at Tref.
inline void expectExpansionOfDensity(const BlockOfData& rho, const BlockOfData& dll, const BlockOfData& cte,
                                     const BlockOfData& mte, double lo, double hi, double dllTolerance) {
  const double ref = dll.getRefTemperatureK();
  EXPECT_DOUBLE_EQ(ref, mte.getRefTemperatureK());
  EXPECT_NEAR(0, valueAt(dll, P::DL_L, ref), 5e-11);
  EXPECT_NEAR(valueAt(cte, P::CTE, ref), valueAt(mte, P::MTE, ref), 1.2e-8);
  for (int k = 0; k <= 40; ++k) {
    const double T = lo + (hi - lo) * k / 40;
    SCOPED_TRACE(testing::Message() << T << " K");
    const double d = valueAt(dll, P::DL_L, T);
    EXPECT_NEAR(OrganicsHydrocarbonsTest::dLLFromDensity(rho, ref, T), d, dllTolerance);
    const double h = 0.01;
    const double slope = (valueAt(dll, P::DL_L, T + h) - valueAt(dll, P::DL_L, T - h)) / (2 * h);
    EXPECT_NEAR(slope, valueAt(cte, P::CTE, T), 1e-8);
    if (std::fabs(T - ref) > 1) EXPECT_NEAR(d / (T - ref), valueAt(mte, P::MTE, T), 1.2e-8);
  }
}

}  // namespace Line10
}  // namespace OrganicHydrocarbonMixesTest
