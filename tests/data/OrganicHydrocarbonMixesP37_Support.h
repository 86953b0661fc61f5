// The binary liquid mixtures from zDefineOrganicHydrocarbonMixesP37 on, for
// their tests: the classes loaded together for the handbook checks, the
// five curves every composition holds (density, dL/L, CTE, MTE, viscosity)
// with their layout, the relations between them, the lines through a
// composition's measured values and the ideal mixture of the two pure
// liquids.
// Header only: the test folder builds its *Test.cpp files.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "catalog/DefinePropNames.h"
#include "data/FeAlloysTestSupport.h"
#include "data/HandbookCheckSupport.h"
#include "data/OrganicHydrocarbonMixesTestSupport.h"
#include "model/CompoStr.h"
#include "catalog/UserLabels.h"
#include "notes/ConstantsForEstimatedFrom.h"
#include "notes/References.h"

namespace OrganicHydrocarbonMixesTest {
namespace Binary {

using ElementTest::str;
using FeAlloysTest::countSets;
using FeAlloysTest::valueAt;
using P = DefinePropNames;

/// The first and the last class of the line.
constexpr int FIRST = 37;
constexpr int LAST = 42;

/// The one phase of these records: the liquid.
constexpr int LIQUID = 1;

/// The five curves of a composition in their stored order.
const std::vector<int> FIVE = {P::DENSITY, P::DL_L, P::CTE, P::MTE, P::VISCOSITY};

/// The line's classes that have landed, loaded together in room for 200
/// records with the atomic weights, looked up by unique ID.
inline const HandbookCheck::Family& handbook() {
  static const std::unique_ptr<HandbookCheck::Family> f = landedLine(FIRST, LAST, 200);
  return *f;
}

/// Expects the line's supplied densities, expansion coefficients and
/// viscosities to stay positive, and the supplied curves of the record
/// `uid` to thin, expand and flow more easily as they warm, `supplied` of
/// them.
inline void expectSuppliedCurvesRunTheHandbookWay(long uid, int supplied) {
  using namespace HandbookCheck::Shorthand;
  constexpr int VIS = P::VISCOSITY;
  handbook().expectNonNegative({RHO, CTE, MTE, VIS});
  handbook().expectTrend(RHO, -1, 0, 1e4, {}, {uid});
  handbook().expectTrend(DLL, +1, 0, 1e4, {}, {uid});
  handbook().expectTrend(VIS, -1, 0, 1e4, {}, {uid});
  int n = 0;
  handbook().forEachSuppliedCurve({RHO, DLL, CTE, MTE, VIS}, [&](const Material& m, int, int, int, const BlockOfData&) {
    if (m.getUniqueID() == uid) ++n;
  });
  EXPECT_EQ(supplied, n);
}

/// Expects a mixture record of `n` compositions to hold nothing but their
/// five curves each at orientations 0 to n - 1 of the liquid: no single
/// value, no phase-level set, no further property and nothing of its own
/// beyond its identity (no composition, note or molecular weight).
inline void expectMixtureRecordSets(const Material& m, int n) {
  EXPECT_EQ("", str(m.getComposition()));
  EXPECT_EQ("", str(m.getMaterialNote()));
  EXPECT_DOUBLE_EQ(0, m.getMolecularWeight());
  EXPECT_EQ(5 * n, countSets(m).curves);
  EXPECT_EQ(0, countSets(m).singles);
  for (int p = 0; p < Material::NUM_PROPERTIES; ++p) {
    const bool held = std::find(FIVE.begin(), FIVE.end(), p) != FIVE.end();
    EXPECT_EQ(held ? n : 0, countSets(m, p).curves) << p;
    if (!held) continue;
    EXPECT_EQ(nullptr, DataTest::dataSet(m, p, LIQUID, -1)) << p;
    EXPECT_EQ(nullptr, DataTest::dataSet(m, p, LIQUID, n)) << p;
  }
}

/// Expects a mixture record of `n` compositions: its unique ID, full name,
/// the two compounds' CAS and EC numbers, its element family and other
/// names, and nothing but the compositions' five curves each.
inline void expectMixtureRecord(const Material& m, long uid, const std::string& fullName, const std::string& cas,
                                const std::string& ec, const std::string& family, const std::string& otherNames,
                                int n) {
  EXPECT_EQ(uid, m.getUniqueID());
  EXPECT_EQ(fullName, str(m.getFullName()));
  EXPECT_EQ(cas, str(m.getMaterialStandard((MaterialStandardsEnums::MaterialStandardsTypes)11)));
  EXPECT_EQ(ec, str(m.getMaterialStandard((MaterialStandardsEnums::MaterialStandardsTypes)12)));
  EXPECT_EQ(family, str(m.getElementFamily()));
  EXPECT_EQ(otherNames, str(m.getOtherNames()));
  expectMixtureRecordSets(m, n);
}

/// Expects a separator of the line: the break name, the family "C H", no
/// unique ID and no set.
inline void expectLineSeparator(const Material& separator) {
  EXPECT_EQ(Material::BREAK_STRING, separator.getFullName());
  EXPECT_EQ("C H", str(separator.getElementFamily()));
  EXPECT_EQ(-1, separator.getUniqueID());
  EXPECT_EQ(0, countSets(separator).curves + countSets(separator).singles);
}

/// The label of a mixture: whole mol % printed from the format, A first.
inline std::string mixtureLabel(const char* format, double a, double b) {
  FXString s;
  s.format(format, a, b);
  return str(s);
}

/// The composition text the builder makes of a mixture label.
inline std::string compositionOfLabel(const std::string& label) {
  return str(CompoStr::getCompoStrForOrganicMixesAsCompounds(ElementTest::atomicWeights(), label.c_str()));
}

/// Expects the five curves of one composition to carry its label and
/// composition text, one segment each from 293 K (the viscosity from
/// `viscoLow`) to `high`, the reference temperature 293 K for dL/L and MTE
/// (0 otherwise), the Arrhenius form for the viscosity only, the expansion
/// noted as calculated from the density and version 988.
template <class Run>
inline void expectCompositionLayout(const Run& run, long uid, int o, const std::string& label,
                                    const std::string& compo, double viscoLow, double high) {
  for (int p : FIVE) {
    SCOPED_TRACE(testing::Message() << "orientation " << o << ", property " << p);
    const BlockOfData& d = run.at(uid, p, LIQUID, o);
    EXPECT_EQ(label, run.orientationLabel(uid, p, LIQUID, o));
    EXPECT_EQ(compo, str(d.getComposition()));
    ASSERT_EQ(1, d.getNumOfEqu());
    EXPECT_DOUBLE_EQ(p == P::VISCOSITY ? viscoLow : 293, d.getTemperature(0));
    EXPECT_DOUBLE_EQ(high, d.getTemperature(1));
    EXPECT_DOUBLE_EQ(p == P::DL_L || p == P::MTE ? 293 : 0, d.getRefTemperatureK());
    EXPECT_EQ(p == P::VISCOSITY ? 9 : 0, (int)d.getEquationType());
    EXPECT_EQ("988", str(d.getAddEditHistoryVersionStr()));
    if (p == P::DL_L || p == P::CTE || p == P::MTE) {
      EXPECT_EQ(str(ConstantsForEstimatedFrom::CALCULATED_FROM_DENSITY), str(d.getNote()));
    }
  }
}

/// Expects the expansion of one composition to follow its density: dL/L
/// zero at 293 K and (rho(293 K) / rho(T))^(1/3) - 1 within 2e-7, the CTE
/// its slope, the MTE dL/L / (T - 293 K) and the CTE at 293 K, each within
/// `mteTolerance` (relative) of it.
template <class Run>
inline void expectExpansionOfDensity(const Run& run, long uid, int o, double mteTolerance = 2e-5) {
  SCOPED_TRACE(testing::Message() << "orientation " << o);
  const BlockOfData& rho = run.at(uid, P::DENSITY, LIQUID, o);
  const BlockOfData& dll = run.at(uid, P::DL_L, LIQUID, o);
  const BlockOfData& cte = run.at(uid, P::CTE, LIQUID, o);
  const BlockOfData& mte = run.at(uid, P::MTE, LIQUID, o);
  const double high = rho.getTemperature(1);
  EXPECT_NEAR(0, valueAt(dll, P::DL_L, 293), 1e-8);
  const double c293 = valueAt(cte, P::CTE, 293);
  EXPECT_NEAR(c293, valueAt(mte, P::MTE, 293), mteTolerance * c293);
  for (int k = 1; k <= 20; ++k) {
    const double T = 293 + (high - 293) * k / 20;
    SCOPED_TRACE(testing::Message() << T << " K");
    const double d = valueAt(dll, P::DL_L, T);
    EXPECT_NEAR(std::cbrt(valueAt(rho, P::DENSITY, 293) / valueAt(rho, P::DENSITY, T)) - 1, d, 2e-7);
    const double slope = (valueAt(dll, P::DL_L, T + 0.01) - valueAt(dll, P::DL_L, T - 0.01)) / 0.02;
    EXPECT_NEAR(slope, valueAt(cte, P::CTE, T), 1e-6 * slope);
    EXPECT_NEAR(d / (T - 293), valueAt(mte, P::MTE, T), mteTolerance * d / (T - 293));
  }
}

/// A composition measured at 303.15 K and 308.15 K: its orientation, the
/// mole fraction of A in per cent as the source gives it, its densities
/// (g/cm^3) and its viscosities (mPa-s) at the two temperatures.
struct Measured {
  int o;
  double molPctA;
  double rho1, rho2;
  double vis1, vis2;
};

/// Expects the density and viscosity lines of the composition to pass
/// through its measured values to their printed digits.
template <class Run>
inline void expectThroughMeasured(const Run& run, long uid, const Measured& m) {
  SCOPED_TRACE(testing::Message() << "orientation " << m.o);
  const BlockOfData& rho = run.at(uid, P::DENSITY, LIQUID, m.o);
  const BlockOfData& vis = run.at(uid, P::VISCOSITY, LIQUID, m.o);
  EXPECT_NEAR(m.rho1, valueAt(rho, P::DENSITY, 303.15), 5e-7);
  EXPECT_NEAR(m.rho2, valueAt(rho, P::DENSITY, 308.15), 5e-7);
  EXPECT_NEAR(m.vis1 * 1e-3, valueAt(vis, P::VISCOSITY, 303.15), 5e-10);
  EXPECT_NEAR(m.vis2 * 1e-3, valueAt(vis, P::VISCOSITY, 308.15), 5e-10);
}

/// The label of composition `o` of a record of `n` compositions: the pure
/// second compound's formula at 0, the first's at n - 1, between them the
/// mixture's label printed from `format` with the mol % of the first as
/// `measured[o - 1]` gives it.
inline std::string compositionLabel(int o, int n, const char* pureB, const char* pureA, const char* format,
                                    const std::vector<Measured>& measured) {
  if (o == 0) return pureB;
  if (o == n - 1) return pureA;
  const double a = measured[o - 1].molPctA;
  return mixtureLabel(format, a, 100 - a);
}

/// Expects a composition of the 2014 N-ethylaniline study: the density
/// noted by the densimeter and the viscosity by the viscometer, both
/// measured at 30 and 35 C, every set citing that study alone.
template <class Run>
inline void expectEthylanilineStudyNotes(const Run& run, long uid, int o) {
  SCOPED_TRACE(testing::Message() << "orientation " << o);
  const std::string at = ", " + str(UserLabels::limitedData("$$30C$$ and $$35C$$"));
  EXPECT_EQ(str(References::KJCE_2014_N_ETHYLANILINE_HALOBENZENES_NOTE_DENSITY) + at,
            str(run.at(uid, P::DENSITY, LIQUID, o).getNote()));
  EXPECT_EQ(str(References::KJCE_2014_N_ETHYLANILINE_HALOBENZENES_NOTE_VISCO) + at,
            str(run.at(uid, P::VISCOSITY, LIQUID, o).getNote()));
  for (int p : FIVE)
    EXPECT_EQ(str(References::KJCE_2014_N_ETHYLANILINE_HALOBENZENES), str(run.at(uid, p, LIQUID, o).getReference()))
        << p;
}

/// Expects the viscosity curve of composition `o` to pass through the
/// viscosities (mPa-s) at 303.15 K, 308.15 K and 313.15 K to their printed
/// digits.
template <class Run>
inline void expectViscositiesOfThree(const Run& run, long uid, int o, const double (&mPas)[3]) {
  const BlockOfData& vis = run.at(uid, P::VISCOSITY, LIQUID, o);
  const double T[] = {303.15, 308.15, 313.15};
  for (int k = 0; k < 3; ++k)
    EXPECT_NEAR(mPas[k] * 1e-3, valueAt(vis, P::VISCOSITY, T[k]), 5e-10) << "orientation " << o << ", " << T[k] << " K";
}

/// The density of the ideal mixture of two liquids (no volume of mixing) at
/// mole fraction xA of A: molar masses in g/mol, densities in g/cm^3.
inline double idealMixtureDensity(double xA, double mA, double rhoA, double mB, double rhoB) {
  return (xA * mA + (1 - xA) * mB) / (xA * mA / rhoA + (1 - xA) * mB / rhoB);
}

/// Expects each mixture of a record of `n` compositions to lie between the
/// two pure liquids (orientations 0 and n - 1) in density and viscosity at
/// `T`, and its density within `excess` (relative, 0.5 % unless given) of
/// their ideal mixture at the mole fraction `measured` gives (molar masses
/// mA of the first, mB of the second, in g/mol).
template <class Run>
inline void expectMixturesBetweenPureLiquids(const Run& run, long uid, int n, const std::vector<Measured>& measured,
                                             double mA, double mB, double T, double excess = 0.005) {
  const auto at = [&](int p, int o) { return valueAt(run.at(uid, p, LIQUID, o), p, T); };
  for (int o = 1; o < n - 1; ++o) {
    SCOPED_TRACE(testing::Message() << "orientation " << o);
    EXPECT_LT(at(P::DENSITY, o), std::fmax(at(P::DENSITY, 0), at(P::DENSITY, n - 1)));
    EXPECT_GT(at(P::DENSITY, o), std::fmin(at(P::DENSITY, 0), at(P::DENSITY, n - 1)));
    EXPECT_LT(at(P::VISCOSITY, o), std::fmax(at(P::VISCOSITY, 0), at(P::VISCOSITY, n - 1)));
    EXPECT_GT(at(P::VISCOSITY, o), std::fmin(at(P::VISCOSITY, 0), at(P::VISCOSITY, n - 1)));
    const double ideal =
        idealMixtureDensity(measured[o - 1].molPctA / 100, mA, at(P::DENSITY, n - 1), mB, at(P::DENSITY, 0));
    EXPECT_NEAR(ideal, at(P::DENSITY, o), excess * ideal);
  }
}

}  // namespace Binary
}  // namespace OrganicHydrocarbonMixesTest

// N-ethylaniline and chlorobenzene (zDefineOrganicHydrocarbonMixesP37): the
// record, its label format and its measured compositions.
namespace OrganicHydrocarbonMixesTest {
namespace EthylanilineChlorobenzene {

using Binary::Measured;

constexpr long UID = 17635;
constexpr int COMPOSITIONS = 15;
/// The mixtures' labels, mol % of N-ethylaniline first.
constexpr const char* FORMAT = "%.0lf CC(C8H11N)CC, %.0lf CC(C6H5Cl)CC (mol %%)";

/// The thirteen mixtures and pure N-ethylaniline as measured.
const std::vector<Measured> MEASURED = {
    {1, 6.29, 1.08594, 1.07831, 0.767, 0.720},   {2, 11.59, 1.07754, 1.07019, 0.816, 0.758},
    {3, 19.59, 1.06478, 1.05791, 0.894, 0.823},  {4, 25.58, 1.05541, 1.04883, 0.954, 0.873},
    {5, 32.98, 1.04405, 1.03778, 1.028, 0.937},  {6, 39.68, 1.03405, 1.02802, 1.096, 0.995},
    {7, 48.56, 1.02111, 1.01542, 1.188, 1.073},  {8, 56.25, 1.01026, 1.00479, 1.267, 1.141},
    {9, 63.59, 1.00016, 0.99499, 1.342, 1.206},  {10, 70.25, 0.99119, 0.98629, 1.412, 1.266},
    {11, 78.39, 0.98052, 0.97584, 1.499, 1.340}, {12, 85.92, 0.97081, 0.96635, 1.581, 1.411},
    {13, 92.15, 0.96282, 0.95847, 1.650, 1.473}, {14, 100, 0.95274, 0.94845, 1.742, 1.558},
};

}  // namespace EthylanilineChlorobenzene
}  // namespace OrganicHydrocarbonMixesTest

// N-ethylaniline and 1,2-dichlorobenzene (zDefineOrganicHydrocarbonMixesP38):
// the record, its label format and its measured compositions.
namespace OrganicHydrocarbonMixesTest {
namespace Ethylaniline12Dichlorobenzene {

using Binary::Measured;

constexpr long UID = 17636;
constexpr int COMPOSITIONS = 15;
/// The mixtures' labels, mol % of N-ethylaniline first.
constexpr const char* FORMAT = "%.0lf CC(C8H11N)CC, %.0lf CC(C6H4Cl2)CC (mol %%)";

/// Pure 1,2-dichlorobenzene, the thirteen mixtures and pure N-ethylaniline
/// as measured (pure 1,2-dichlorobenzene at orientation 0, 0 mol %).
const std::vector<Measured> MEASURED = {
    {0, 0, 1.29924, 1.28927, 1.234, 1.148},       {1, 7.89, 1.26816, 1.25901, 1.286, 1.190},
    {2, 11.56, 1.25395, 1.24514, 1.309, 1.210},   {3, 16.59, 1.23472, 1.22627, 1.338, 1.234},
    {4, 25.69, 1.20066, 1.19283, 1.391, 1.277},   {5, 32.87, 1.17442, 1.16701, 1.430, 1.309},
    {6, 39.68, 1.15005, 1.14307, 1.467, 1.339},   {7, 49.25, 1.11661, 1.11016, 1.516, 1.379},
    {8, 54.21, 1.09963, 1.09345, 1.541, 1.399},   {9, 63.25, 1.06927, 1.06356, 1.584, 1.434},
    {10, 68.97, 1.05044, 1.04501, 1.611, 1.454},  {11, 76.59, 1.02578, 1.02072, 1.646, 1.480},
    {12, 84.25, 1.00145, 0.99671, 1.678, 1.508},  {13, 91.21, 0.97972, 0.97521, 1.709, 1.531},
    {14, 100, 0.95274, 0.94845, 1.742, 1.558},
};

/// The mixtures and pure N-ethylaniline, orientations 1 to 14.
inline std::vector<Measured> fromFirstMixture() { return std::vector<Measured>(MEASURED.begin() + 1, MEASURED.end()); }

}  // namespace Ethylaniline12Dichlorobenzene
}  // namespace OrganicHydrocarbonMixesTest

// N-ethylaniline and 1,3-dichlorobenzene (zDefineOrganicHydrocarbonMixesP39):
// the record, its label format and its measured compositions.
namespace OrganicHydrocarbonMixesTest {
namespace Ethylaniline13Dichlorobenzene {

using Binary::Measured;

constexpr long UID = 17637;
constexpr int COMPOSITIONS = 15;
/// The mixtures' labels, mol % of N-ethylaniline first.
constexpr const char* FORMAT = Ethylaniline12Dichlorobenzene::FORMAT;

/// Pure 1,3-dichlorobenzene, the thirteen mixtures and pure N-ethylaniline
/// as measured (pure 1,3-dichlorobenzene at orientation 0, 0 mol %).
const std::vector<Measured> MEASURED = {
    {0, 0, 1.27715, 1.27219, 0.949, 0.895},       {1, 7.25, 1.25070, 1.24589, 1.021, 0.954},
    {2, 12.56, 1.23164, 1.22693, 1.069, 0.996},   {3, 19.56, 1.20695, 1.20233, 1.134, 1.051},
    {4, 26.87, 1.18165, 1.17712, 1.200, 1.108},   {5, 33.69, 1.15849, 1.15402, 1.258, 1.157},
    {6, 40.56, 1.13559, 1.13116, 1.315, 1.205},   {7, 48.56, 1.10943, 1.10505, 1.380, 1.259},
    {8, 55.98, 1.08564, 1.08129, 1.437, 1.308},   {9, 62.35, 1.06557, 1.06124, 1.485, 1.347},
    {10, 69.25, 1.04418, 1.03986, 1.536, 1.389},  {11, 77.59, 1.01878, 1.01447, 1.594, 1.436},
    {12, 85.96, 0.99376, 0.98946, 1.651, 1.482},  {13, 91.25, 0.97817, 0.97387, 1.687, 1.511},
    {14, 100, 0.95274, 0.94845, 1.742, 1.558},
};

/// The mixtures and pure N-ethylaniline, orientations 1 to 14.
inline std::vector<Measured> fromFirstMixture() { return std::vector<Measured>(MEASURED.begin() + 1, MEASURED.end()); }

}  // namespace Ethylaniline13Dichlorobenzene
}  // namespace OrganicHydrocarbonMixesTest

// N-ethylaniline and 1,2,4-trichlorobenzene
// (zDefineOrganicHydrocarbonMixesP40): the record, its label format and its
// measured compositions.
namespace OrganicHydrocarbonMixesTest {
namespace EthylanilineTrichlorobenzene {

using Binary::Measured;

constexpr long UID = 17638;
constexpr int COMPOSITIONS = 15;
/// The mixtures' labels, mol % of N-ethylaniline first.
constexpr const char* FORMAT = "%.0lf CC(C8H11N)CC, %.0lf CC(C6H3Cl3)CC (mol %%)";

/// Pure 1,2,4-trichlorobenzene, the thirteen mixtures and pure
/// N-ethylaniline as measured (pure 1,2,4-trichlorobenzene at orientation
/// 0, 0 mol %).
const std::vector<Measured> MEASURED = {
    {0, 0, 1.44215, 1.43655, 1.785, 1.622},       {1, 8.75, 1.39785, 1.39275, 1.784, 1.618},
    {2, 15.59, 1.36352, 1.35861, 1.783, 1.615},   {3, 22.86, 1.32728, 1.32245, 1.782, 1.612},
    {4, 29.38, 1.29502, 1.29015, 1.781, 1.609},   {5, 36.56, 1.25957, 1.25475, 1.779, 1.607},
    {6, 42.25, 1.23164, 1.22682, 1.777, 1.604},   {7, 49.52, 1.19609, 1.19129, 1.775, 1.600},
    {8, 56.59, 1.16165, 1.15692, 1.772, 1.595},   {9, 63.59, 1.12767, 1.12303, 1.768, 1.589},
    {10, 70.25, 1.09545, 1.09092, 1.763, 1.584},  {11, 78.12, 1.05750, 1.05311, 1.758, 1.577},
    {12, 85.25, 1.02325, 1.01895, 1.752, 1.571},  {13, 91.99, 0.99096, 0.98672, 1.748, 1.565},
    {14, 100, 0.95274, 0.94845, 1.742, 1.558},
};

/// The mixtures and pure N-ethylaniline, orientations 1 to 14.
inline std::vector<Measured> fromFirstMixture() { return std::vector<Measured>(MEASURED.begin() + 1, MEASURED.end()); }

}  // namespace EthylanilineTrichlorobenzene
}  // namespace OrganicHydrocarbonMixesTest

// The N-ethylaniline records with a chlorinated benzene
// (zDefineOrganicHydrocarbonMixesP38 to P40), one class each: what their
// tests check alike, each record's own values given by its table.
namespace OrganicHydrocarbonMixesTest {
namespace EthylanilineChlorinatedBenzenes {

using namespace Binary;

/// A value of a curve: the property, the orientation, the temperature (K),
/// the value expected and how near it must be.
struct Value {
  int p;
  int o;
  double T;
  double expected;
  double tolerance;
};

/// One record: its class, unique ID, label format, measured compositions
/// (pure chlorinated benzene at 0), the pure chlorinated benzene's formula
/// label, identity texts, labels and composition texts checked, values on
/// its density and viscosity lines, whether the viscosity rises going to
/// more N-ethylaniline, and values of the pure chlorinated benzene's
/// expansion.
struct Record {
  int part;
  long uid;
  const char* format;
  const std::vector<Measured>* measured;
  const char* pureB;
  const char* fullName;
  const char* otherNames;
  const char* cas;
  const char* ec;
  std::vector<std::pair<int, std::string>> labels;
  const char* pureBComposition;
  const char* midLabel;
  std::vector<Value> lineValues;
  bool viscosityRises;
  std::vector<Value> expansionValues;
};

constexpr int COMPOSITIONS = 15;

inline const WeightedClassRun& run(const Record& r) { return classRun(r.part, 40, 1); }

/// The label of composition `o` of the record.
inline std::string label(const Record& r, int o) {
  const std::vector<Measured> fromFirstMixture(r.measured->begin() + 1, r.measured->end());
  return compositionLabel(o, COMPOSITIONS, r.pureB, "CC(C8H11N)CC", r.format, fromFirstMixture);
}

inline double valueOf(const Record& r, const Value& v) { return valueAt(run(r).at(r.uid, v.p, LIQUID, v.o), v.p, v.T); }

/// The record alone in its class, its identity and its sets.
inline void expectRecordAndCounts(const Record& r) {
  EXPECT_EQ(run(r).start() + 1, run(r).end());
  const Material& m = run(r).record(0);
  expectMixtureRecord(m, r.uid, r.fullName, r.cas, r.ec, "C H N Cl", r.otherNames, COMPOSITIONS);
}

/// The labels in whole mol %, the mixtures' composition texts made from
/// them, the pure liquids' from their formulas, every composition citing
/// the 2014 study alone.
inline void expectLabelsCompositionTextsNotesAndReference(const Record& r) {
  for (const auto& l : r.labels) EXPECT_EQ(l.second, label(r, l.first));
  const auto compo = [&](int o) { return str(run(r).at(r.uid, P::DENSITY, LIQUID, o).getComposition()); };
  EXPECT_EQ(r.pureBComposition, compo(0));
  EXPECT_EQ("79.29 C, 9.15 H, 11.56 N (wt %) or 40 C, 55 H, 5 N (at %), MW = 121.18 g/mol", compo(14));
  EXPECT_EQ(compositionOfLabel(r.midLabel), compo(7));
  for (int o = 0; o < COMPOSITIONS; ++o) {
    const std::string text = o == 0 || o == COMPOSITIONS - 1 ? compo(o) : compositionOfLabel(label(r, o));
    expectCompositionLayout(run(r), r.uid, o, label(r, o), text, 303, 308.16);
    expectEthylanilineStudyNotes(run(r), r.uid, o);
  }
}

/// The density and viscosity lines through the measured values, the
/// liquid growing lighter going to more N-ethylaniline and its viscosity
/// rising or falling as the record says.
inline void expectLinesThroughTheMeasuredValues(const Record& r) {
  for (const Measured& m : *r.measured) expectThroughMeasured(run(r), r.uid, m);
  for (const Value& v : r.lineValues)
    EXPECT_NEAR(v.expected, valueOf(r, v), v.tolerance) << v.p << " " << v.o << " " << v.T;
  const auto at = [&](int p, int o, double T) { return valueAt(run(r).at(r.uid, p, LIQUID, o), p, T); };
  for (int o = 1; o < COMPOSITIONS; ++o) {
    for (double T : {293.0, 308.16}) EXPECT_LT(at(P::DENSITY, o, T), at(P::DENSITY, o - 1, T)) << o << " " << T;
    for (double T : {303.0, 308.16}) {
      if (r.viscosityRises)
        EXPECT_GT(at(P::VISCOSITY, o, T), at(P::VISCOSITY, o - 1, T)) << o << " " << T;
      else
        EXPECT_LT(at(P::VISCOSITY, o, T), at(P::VISCOSITY, o - 1, T)) << o << " " << T;
    }
  }
}

/// Every composition's dL/L, CTE and MTE those its density gives.
inline void expectExpansionOfEachDensity(const Record& r) {
  for (int o = 0; o < COMPOSITIONS; ++o) expectExpansionOfDensity(run(r), r.uid, o);
  for (const Value& v : r.expansionValues) EXPECT_NEAR(v.expected, valueOf(r, v), v.tolerance) << v.p << " " << v.T;
}

/// The pure N-ethylaniline of the record that of the chlorobenzene one.
inline void expectPureEthylanilineAsInTheChlorobenzeneRecord(const Record& r) {
  const WeightedClassRun& chloro = classRun(37, 40, 1);
  for (int p : FIVE) {
    const BlockOfData& here = run(r).at(r.uid, p, LIQUID, 14);
    const BlockOfData& there = chloro.at(EthylanilineChlorobenzene::UID, p, LIQUID, 14);
    EXPECT_EQ(str(there.getEquation(0)), str(here.getEquation(0))) << p;
    EXPECT_EQ(str(there.getNote()), str(here.getNote())) << p;
    EXPECT_EQ(str(there.getComposition()), str(here.getComposition())) << p;
  }
}

}  // namespace EthylanilineChlorinatedBenzenes
}  // namespace OrganicHydrocarbonMixesTest

// N-formylmorpholine and fluorobenzene (zDefineOrganicHydrocarbonMixesP41,
// after its separator): the record, its label format and the mole fractions
// and viscosities of its mixtures.
namespace OrganicHydrocarbonMixesTest {
namespace FormylmorpholineFluorobenzene {

constexpr long UID = 17650;
constexpr int COMPOSITIONS = 11;
/// The mixtures' labels, mol % of N-formylmorpholine first.
constexpr const char* FORMAT = "%.0lf CC(C5H9NO2)CC, %.0lf CC(C6H5F)CC (mol %%)";

/// A mixture: its orientation, the mol % of N-formylmorpholine and its
/// viscosities (mPa-s) at 303.15 K, 308.15 K and 313.15 K.
struct Mixture {
  int o;
  double molPctA;
  double mPas[3];
};
const std::vector<Mixture> MIXTURES = {
    {1, 9.46, {0.720, 0.677, 0.641}},  {2, 19.04, {0.957, 0.895, 0.845}}, {3, 28.73, {1.245, 1.157, 1.079}},
    {4, 38.54, {1.595, 1.466, 1.361}}, {5, 48.47, {2.028, 1.846, 1.711}}, {6, 58.53, {2.579, 2.325, 2.139}},
    {7, 68.7, {3.265, 2.919, 2.669}},  {8, 79, {4.113, 3.640, 3.314}},    {9, 89.44, {5.175, 4.539, 4.111}},
};

/// The mixtures as measured compositions (mole fractions only), for the
/// label and ideal-mixture helpers.
inline std::vector<Binary::Measured> molFractions() {
  std::vector<Binary::Measured> m;
  for (const Mixture& x : MIXTURES) m.push_back({x.o, x.molPctA, 0, 0, 0, 0});
  return m;
}

}  // namespace FormylmorpholineFluorobenzene
}  // namespace OrganicHydrocarbonMixesTest

// N-formylmorpholine and chlorobenzene (zDefineOrganicHydrocarbonMixesP41,
// after the fluorobenzene record): the record, its label format and the
// mole fractions and viscosities of its mixtures.
namespace OrganicHydrocarbonMixesTest {
namespace FormylmorpholineChlorobenzene {

using FormylmorpholineFluorobenzene::Mixture;

constexpr long UID = 17651;
constexpr int COMPOSITIONS = 11;
/// The mixtures' labels, mol % of N-formylmorpholine first.
constexpr const char* FORMAT = "%.0lf CC(C5H9NO2)CC, %.0lf CC(C6H5Cl)CC (mol %%)";

const std::vector<Mixture> MIXTURES = {
    {1, 10.17, {0.844, 0.801, 0.753}}, {2, 20.3, {1.034, 0.973, 0.911}},  {3, 30.39, {1.274, 1.186, 1.105}},
    {4, 40.45, {1.580, 1.455, 1.351}}, {5, 50.46, {1.966, 1.793, 1.656}}, {6, 60.44, {2.471, 2.233, 2.050}},
    {7, 70.39, {3.125, 2.800, 2.560}}, {8, 80.29, {3.981, 3.529, 3.210}}, {9, 90.17, {5.096, 4.465, 4.040}},
};

/// The mixtures as measured compositions (mole fractions only).
inline std::vector<Binary::Measured> molFractions() {
  std::vector<Binary::Measured> m;
  for (const Mixture& x : MIXTURES) m.push_back({x.o, x.molPctA, 0, 0, 0, 0});
  return m;
}

}  // namespace FormylmorpholineChlorobenzene
}  // namespace OrganicHydrocarbonMixesTest

// N-formylmorpholine and bromobenzene (zDefineOrganicHydrocarbonMixesP42,
// its first record): the record, its label format and the mole fractions
// and viscosities of its mixtures.
namespace OrganicHydrocarbonMixesTest {
namespace FormylmorpholineBromobenzene {

using FormylmorpholineFluorobenzene::Mixture;

constexpr long UID = 17652;
constexpr int COMPOSITIONS = 11;
/// The mixtures' labels, mol % of N-formylmorpholine first.
constexpr const char* FORMAT = "%.0lf CC(C5H9NO2)CC, %.0lf CC(C6H5Br)CC (mol %%)";

const std::vector<Mixture> MIXTURES = {
    {1, 10.46, {1.051, 1.002, 0.953}}, {2, 20.81, {1.188, 1.119, 1.057}}, {3, 31.06, {1.392, 1.297, 1.220}},
    {4, 41.2, {1.666, 1.538, 1.442}},  {5, 51.24, {2.029, 1.858, 1.727}}, {6, 61.19, {2.502, 2.274, 2.105}},
    {7, 71.03, {3.141, 2.809, 2.585}}, {8, 80.78, {3.952, 3.511, 3.211}}, {9, 90.44, {5.052, 4.419, 4.012}},
};

/// The mixtures as measured compositions (mole fractions only).
inline std::vector<Binary::Measured> molFractions() {
  std::vector<Binary::Measured> m;
  for (const Mixture& x : MIXTURES) m.push_back({x.o, x.molPctA, 0, 0, 0, 0});
  return m;
}

}  // namespace FormylmorpholineBromobenzene
}  // namespace OrganicHydrocarbonMixesTest
