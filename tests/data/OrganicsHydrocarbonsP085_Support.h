// HCFC-22 and the C1 and C2 chlorofluorocarbons of
// zDefineOrganicsHydrocarbonsP085, for their tests: the class loaded alone,
// its handbook run, the row a record is checked by (identity with its
// composition and note), the labels of its isobars and the trends its
// supplied sets keep.
// Header only: the test folder builds its *Test.cpp files.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "data/OrganicsHydrocarbonsP064_Support.h"
#include "notes/ConstantsForEstimatedFrom.h"
#include "notes/PhaseOrientationNames.h"
#include "notes/ReferencesInternationalJournalOfThermophysics.h"

namespace OrganicsHydrocarbonsTest {
namespace p085 {

/// The class and the two after it, which close the line.
constexpr int FIRST = 85;
constexpr int LAST = 87;
constexpr int RECORDS = 8;

/// The classes from this one on loaded together (see lineHandbook).
inline const HandbookCheck::Family& handbook() { return lineHandbook(FIRST, LAST); }

/// The class loaded alone at index 40.
inline const Fluids& run() { return classRun(85, 40, RECORDS); }

constexpr long HCFC_22 = 16284, HBFC_22B1 = 17890, R_31 = 18446, CFC_112 = 17766, CFC_113 = 16281, CFC_114 = 16282,
               R_114B2 = 17595, CFC_115 = 17036;

/// What a record says of itself; the melting and boiling points in kelvin
/// as stored.
struct Row {
  int position;
  long uid;
  const char* name;
  const char* cas;
  const char* ec;
  const char* family;
  const char* otherNames;
  std::vector<IntermetallicsTest::Amount> composition;  // element index, atoms, in the order given
  double Tmp, Tbp;                                      // K
  double mw;                                            // g/mol, as the composition prints it
  int curves, singles;                                  // its data sets
  p060::Critical critical = {};
};

/// Expects a record as its row says: identity, family, the composition the
/// builder makes of the formula with the molecular weight it prints, the
/// critical-point note, the two points and the number of its curves and
/// single values.
inline void expectRecord(const Fluids& fluids, const Row& r) {
  SCOPED_TRACE(r.name);
  const Material& m = fluids.record(r.position);
  EXPECT_EQ(r.uid, m.getUniqueID());
  EXPECT_EQ(r.name, str(m.getFullName()));
  EXPECT_EQ(r.cas, str(m.getMaterialStandard((MaterialStandardsEnums::MaterialStandardsTypes)11)));
  EXPECT_EQ(r.ec, str(m.getMaterialStandard((MaterialStandardsEnums::MaterialStandardsTypes)12)));
  EXPECT_EQ(r.otherNames, str(m.getOtherNames()));
  EXPECT_EQ(r.family, str(m.getElementFamily()));
  EXPECT_EQ(IntermetallicsTest::compositionOf(IntermetallicsTest::Compo::WITH_MW, r.composition),
            str(m.getComposition()));
  EXPECT_DOUBLE_EQ(r.mw, m.getMolecularWeight());
  EXPECT_EQ(p060::criticalNote(r.critical), str(m.getMaterialNote()));
  EXPECT_NEAR(r.Tmp, m.getTmp(), 1e-9);
  EXPECT_NEAR(r.Tbp, m.getTbp(), 1e-9);
  EXPECT_EQ(r.curves, countSets(m).curves);
  EXPECT_EQ(r.singles, countSets(m).singles);
}

/// As above for a record of this class.
inline void expectRecord(const Row& r) { expectRecord(run(), r); }

/// The one-atmosphere orientation's label.
inline std::string atm() { return p064::atm(); }

/// The label `getPressureMeasuredAtLabel` makes of a pressure text.
inline std::string at(const char* pressure) { return str(UserLabels::getPressureMeasuredAtLabel(pressure)); }

/// The pressure inside its stress markers, as the literal labels write it.
inline std::string marked(const char* pressure) { return std::string("SS(") + pressure + ")SS"; }

/// The degree of segment `k`'s polynomial text: the highest power of x it
/// writes (0 for a constant).
inline int degreeOf(const BlockOfData& d, int k = 0) {
  const std::string t = str(d.getEquation(k));
  int degree = 0;
  for (size_t i = t.find('x'); i != std::string::npos; i = t.find('x', i + 1)) {
    const int power = i + 1 < t.size() && std::isdigit((unsigned char)t[i + 1]) ? t[i + 1] - '0' : 1;
    degree = std::max(degree, power);
  }
  return degree;
}

/// The class after it, HCFC-123 and HCFC-123a, loaded alone at index 40.
inline const Fluids& runP086() { return classRun(86, 40, 2); }

/// The last class of the line, HCFC-124 and HCFC-132b, loaded alone at
/// index 40.
inline const Fluids& runP087() { return classRun(87, 40, 2); }

/// Expects the expansion sets of one density set of `fluids` (same phase
/// and orientation) to be calculated from it: the note the density's
/// followed by the calculation (or the density's alone, where `calculated`
/// is false), its reference, breakpoints and version, dL/L within
/// `dllTolerance` of the density's and zero at `refT`, the CTE its slope
/// and the MTE dL/L / (T - refT) within 0.2 % (both within `sourceTolerance`
/// where it is given: a source's own CTE and MTE, rounded to lower degree).
inline void expectExpansionOf(const Fluids& fluids, long uid, int phase, int o, double dllTolerance, double refT = 293,
                              bool calculated = true, double sourceTolerance = 0) {
  const BlockOfData& rho = fluids.at(uid, P::DENSITY, phase, o);
  const BlockOfData& dll = fluids.at(uid, P::DL_L, phase, o);
  const BlockOfData& mte = fluids.at(uid, P::MTE, phase, o);
  const BlockOfData& cte = fluids.at(uid, P::CTE, phase, o);
  for (const BlockOfData* d : {&dll, &mte, &cte}) {
    SCOPED_TRACE(str(d->getDatasetUniqueIdentifierStr()));
    EXPECT_EQ(str(rho.getNote()) + (calculated ? ", " + str(ConstantsForEstimatedFrom::CALCULATED_FROM_DENSITY) : ""),
              str(d->getNote()));
    EXPECT_EQ(str(rho.getReference()), str(d->getReference()));
    EXPECT_EQ(str(rho.getAddEditHistoryVersionStr()), str(d->getAddEditHistoryVersionStr()));
    expectBreakpoints(*d, {rho.getTemperature(0), rho.getTemperature(1)});
  }
  for (int p : {P::DL_L, P::MTE, P::CTE}) {
    EXPECT_EQ(fluids.phaseLabel(uid, P::DENSITY, phase), fluids.phaseLabel(uid, p, phase));
    if (o >= 0) {
      EXPECT_EQ(fluids.orientationLabel(uid, P::DENSITY, phase, o), fluids.orientationLabel(uid, p, phase, o));
    }
  }
  EXPECT_DOUBLE_EQ(refT, dll.getRefTemperatureK());
  EXPECT_DOUBLE_EQ(refT, mte.getRefTemperatureK());
  EXPECT_DOUBLE_EQ(0, cte.getRefTemperatureK());
  EXPECT_NEAR(0, valueAt(dll, P::DL_L, refT), 3e-7);
  for (double T : Alcohols::overRange(rho)) {
    if (std::fabs(T - refT) < 0.5) continue;
    SCOPED_TRACE(testing::Message() << T << " K");
    const double d = valueAt(dll, P::DL_L, T);
    EXPECT_NEAR(dLLFromDensity(rho, refT, T), d, dllTolerance);
    const double h = 0.01;
    const double slope = (valueAt(dll, P::DL_L, T + h) - valueAt(dll, P::DL_L, T - h)) / (2 * h);
    EXPECT_NEAR(slope, valueAt(cte, P::CTE, T), (sourceTolerance > 0 ? sourceTolerance : 1e-6) * std::fabs(slope));
    EXPECT_NEAR(d / (T - refT), valueAt(mte, P::MTE, T),
                (sourceTolerance > 0 ? sourceTolerance : 2e-3) * std::fabs(d / (T - refT)));
  }
}

/// As above for a set of this class.
inline void expectExpansionOf(long uid, int phase, int o, double dllTolerance) {
  expectExpansionOf(run(), uid, phase, o, dllTolerance);
}

/// Expects the supplied sets of the records `only` to run the handbook way:
/// liquid densities thin and liquid conductivities and surface tensions
/// fall as they warm, the expansion, vapour pressures and heat capacities
/// rise, liquid viscosities fall; the gases' conductivities and viscosities
/// are checked by their own tests.
inline void expectSuppliedTrends(const std::vector<long>& only) {
  using namespace HandbookCheck::Shorthand;
  using namespace OrganicsHydrocarbonsTest::Shorthand;
  ASSERT_FALSE(only.empty());
  handbook().expectTrend(RHO, -1, 0, 1e4, {}, only);
  handbook().expectTrend(DLL, +1, 0, 1e4, {}, only);
  handbook().expectTrend(ST, -1, 0, 1e4, {}, only);
  handbook().expectTrend(VP, +1, 0, 1e4, {}, only);
  handbook().expectTrend(HC, +1, 0, 1e4, {}, only);
  handbook().expectTrend(CP, +1, 0, 1e4, {}, only);
}

}  // namespace p085
}  // namespace OrganicsHydrocarbonsTest
