// The organic compound family, zDefineOrganicsHydrocarbonsP000 onwards, for
// its tests: one class loaded away from index 0, the identity every fluid
// record shows (formula and common name, CAS and EC numbers, the C H family,
// composition with the molecular weight, critical and triple point, melting
// and boiling point), the state slots its properties keep, and the
// expansion a fluid's density gives.
// Header only: the test folder builds its *Test.cpp files.
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "base/TextConstant.h"
#include "catalog/DefinePropNames.h"
#include "catalog/EquationTypeEnums.h"
#include "catalog/UserLabels.h"
#include "data/FamilyClassRun.h"
#include "data/FeAlloysTestSupport.h"
#include "data/IntermetallicsTestSupport.h"
#include "data/WeightedClassRun.h"
#include "model/BlockOfData.h"
#include "model/Material.h"
#include "notes/PhaseOrientationNames.h"
#include "notes/ReferencesThermo.h"
#include "support/DataTestSupport.h"

namespace OrganicsHydrocarbonsTest {

using ElementTest::str;
using FeAlloysTest::countSets;
using FeAlloysTest::valueAt;
using P = DefinePropNames;

/// The family's class names share this prefix and three-digit part numbers.
constexpr const char* PREFIX = "zDefineOrganicsHydrocarbonsP";
constexpr int DIGITS = 3;

/// Names of the family's classes first to last.
inline std::vector<std::string> classNames(int first, int last) { return DataTest::range(PREFIX, first, last, DIGITS); }

/// A run of the family's classes.
using Fluids = WeightedClassRun;

/// One class of the family loaded at `start`, once per test program.
inline const Fluids& classRun(int part, long start, int records) {
  return FamilyClassRun::loadedOnce(PREFIX, DIGITS, part, start, records);
}

/// The phase slots of a fluid record: the liquid isobars (and a few
/// phase-level sets of other properties), the saturated liquid, the gas
/// states, the saturated vapour and the fluid isobars.
constexpr int LIQUID = 0;
constexpr int SATURATED_LIQUID = 1;
constexpr int GAS = 2;
constexpr int SATURATED_VAPOR = 3;
constexpr int FLUID = 4;

/// What a hydrocarbon fluid's record says of itself.
struct FluidIdentity {
  long uid;
  const char* name;
  FXString cas, ec;
  double carbons, hydrogens;
  double Tc, Pc, Ttp, ptpKPa;  // K, MPa, K, kPa
  double Tmp, Tbp;             // K
  double mw;                   // g/mol, as the composition prints it
};

/// Expects the record's identity: its name, designations, the C H family, the
/// composition the builder makes of the formula (carbon, hydrogen) with the
/// molecular weight it prints, the critical-values note and the two points.
inline void expectFluidIdentity(const Material& m, const FluidIdentity& f) {
  EXPECT_EQ(f.uid, m.getUniqueID());
  EXPECT_EQ(f.name, str(m.getFullName()));
  EXPECT_EQ(str(f.cas), str(m.getMaterialStandard((MaterialStandardsEnums::MaterialStandardsTypes)11)));
  EXPECT_EQ(str(f.ec), str(m.getMaterialStandard((MaterialStandardsEnums::MaterialStandardsTypes)12)));
  EXPECT_EQ("C H", str(m.getElementFamily()));
  EXPECT_EQ(IntermetallicsTest::compositionOf(IntermetallicsTest::Compo::WITH_MW, {{5, f.carbons}, {0, f.hydrogens}}),
            str(m.getComposition()));
  EXPECT_DOUBLE_EQ(f.mw, m.getMolecularWeight());
  EXPECT_EQ(str(UserLabels::getOrganicLiquidCriticalValuesLabel(f.Tc, f.Pc, f.Ttp, f.ptpKPa)),
            str(m.getMaterialNote()));
  EXPECT_DOUBLE_EQ(f.Tmp, m.getTmp());
  EXPECT_DOUBLE_EQ(f.Tbp, m.getTbp());
}

/// A fluid isobar of a record's table: orientation, pressure text, first
/// breakpoint, segments and the phase-change temperature its note names
/// ("" where there is none).
struct FluidIsobarRow {
  int orientation;
  const char* pressure;
  double low;
  int segments;
  const char* change;
};

/// Expects a record's identity: its unique ID, full name, CAS and EC
/// numbers and other names, the C H family, and the composition the
/// builder makes of its formula with the molecular weight it prints (none
/// for a separator, of no carbons and no hydrogens).
inline void expectHydrocarbonIdentity(const Material& m, long uid, const std::string& name, const std::string& cas,
                                      const std::string& ec, const std::string& otherNames, int carbons,
                                      int hydrogens) {
  EXPECT_EQ(uid, m.getUniqueID());
  EXPECT_EQ(name, str(m.getFullName()));
  EXPECT_EQ(cas, str(m.getMaterialStandard((MaterialStandardsEnums::MaterialStandardsTypes)11)));
  EXPECT_EQ(ec, str(m.getMaterialStandard((MaterialStandardsEnums::MaterialStandardsTypes)12)));
  EXPECT_EQ(otherNames, str(m.getOtherNames()));
  EXPECT_EQ("C H", str(m.getElementFamily()));
  std::string formula;  // a separator's: none
  if (carbons != 0 || hydrogens != 0) {
    formula = IntermetallicsTest::compositionOf(IntermetallicsTest::Compo::WITH_MW,
                                                {{5, (double)carbons}, {0, (double)hydrogens}});
  }
  EXPECT_EQ(formula, str(m.getComposition()));
}

/// A record's identity as the rows of the record tables give it.
struct HydrocarbonIdentity {
  long uid;
  const char* name;
  const char* cas;
  const char* ec;
  const char* otherNames;
  int carbons, hydrogens;
};

/// A record's place in its class, for the rows that give it before the
/// identity.
struct RecordPlace {
  int position;
};

/// Expects a record's identity to be the row's (as above).
inline void expectHydrocarbonIdentity(const Material& m, const HydrocarbonIdentity& r) {
  expectHydrocarbonIdentity(m, r.uid, r.name, r.cas, r.ec, r.otherNames, r.carbons, r.hydrogens);
}

/// Expects the set's breakpoints to be these, in order.
inline void expectBreakpoints(const BlockOfData& d, const std::vector<double>& x) {
  ASSERT_EQ((int)x.size() - 1, d.getNumOfEqu());
  for (size_t i = 0; i < x.size(); ++i) EXPECT_DOUBLE_EQ(x[i], d.getTemperature((int)i)) << i;
}

/// A set of a pure component holding the text the mixture data use for it:
/// the record, the property, the text and its range.
struct MixtureText {
  long uid;
  int property;
  TextConstant eqn;
  double T0, T1;
};

/// Expects the phase-level set of `phase` to hold the shared text on its
/// range.
inline void expectMixtureText(const Fluids& run, const MixtureText& s, int phase) {
  const BlockOfData& d = run.at(s.uid, s.property, phase);
  EXPECT_EQ(str(s.eqn), str(d.getEquation(0)));
  expectBreakpoints(d, {s.T0, s.T1});
}

/// Expects the record's fluid density isobar at orientation `o` to thin
/// as it warms from `low` to 600 K and, above the first isobar, to be
/// denser than the one below it at 320 K, 450 K and 600 K.
inline void expectFluidIsobarThinsAndRisesWithPressure(const Fluids& run, long uid, int o, double low) {
  const auto rho = [&](int q, double T) { return valueAt(run.at(uid, P::DENSITY, FLUID, q), P::DENSITY, T); };
  double last = rho(o, low);
  for (int i = 1; i <= 600; ++i) {
    const double T = low + (600 - low) * i / 600;
    EXPECT_LT(rho(o, T), last) << T;
    last = rho(o, T);
  }
  if (o > 0) {
    for (double T : {320.0, 450.0, 600.0}) EXPECT_GT(rho(o, T), rho(o - 1, T)) << T;
  }
}

/// Expects isobar `o` of a property of the 2002 tables' record in `phase`
/// to carry its slot, the liquid phase's label, its own label and note,
/// the tables' reference, the polynomial fit, the reference temperature,
/// version 990 and the range `lo` to `hi`.
inline void expectTablesIsobar(const Fluids& run, long uid, int property, int phase, int o, const std::string& label,
                               const std::string& note, double refT, double lo, double hi) {
  const BlockOfData& d = run.at(uid, property, phase, o);
  EXPECT_EQ(std::to_string(uid) + "|" + std::to_string(property) + "|1|" + std::to_string(o),
            str(d.getDatasetUniqueIdentifierStr()));
  EXPECT_EQ(str(PhaseOrientationNames::LIQUID_PHASE), run.phaseLabel(uid, property, phase));
  EXPECT_EQ(label, run.orientationLabel(uid, property, phase, o));
  EXPECT_EQ(note, str(d.getNote()));
  EXPECT_EQ(str(ReferencesThermo::TRC_TABLES_SUPPLEMENT_88_2002), str(d.getReference()));
  EXPECT_EQ(EquationTypeEnums::POLYNOMINAL, d.getEquationType());
  EXPECT_DOUBLE_EQ(refT, d.getRefTemperatureK());
  EXPECT_EQ("990", str(d.getAddEditHistoryVersionStr()));
  expectBreakpoints(d, {lo, hi});
}

/// The dL/L a density curve gives from its reference temperature to T:
/// (rho(Tref) / rho(T))^(1/3) - 1.
inline double dLLFromDensity(const BlockOfData& rho, double Tref, double T) {
  return std::cbrt(valueAt(rho, P::DENSITY, Tref) / valueAt(rho, P::DENSITY, T)) - 1;
}

/// Expects an expansion family calculated from one density curve to hold
/// the relations at the temperatures: dL/L from the density and zero at its
/// reference temperature, the CTE the slope of the dL/L and the MTE dL/L /
/// (T - Tref), each within `tolerance` of the related value.
inline void expectExpansionOfDensity(const BlockOfData& rho, const BlockOfData& dll, const BlockOfData& cte,
                                     const BlockOfData& mte, const std::vector<double>& temperatures,
                                     double tolerance) {
  const double ref = dll.getRefTemperatureK();
  EXPECT_DOUBLE_EQ(ref, mte.getRefTemperatureK());
  EXPECT_NEAR(0, valueAt(dll, P::DL_L, ref), 1e-9);
  for (double T : temperatures) {
    SCOPED_TRACE(testing::Message() << T << " K");
    const double d = valueAt(dll, P::DL_L, T);
    EXPECT_NEAR(dLLFromDensity(rho, ref, T), d, tolerance * std::fabs(d));
    const double h = 0.01;
    const double slope = (valueAt(dll, P::DL_L, T + h) - valueAt(dll, P::DL_L, T - h)) / (2 * h);
    EXPECT_NEAR(slope, valueAt(cte, P::CTE, T), tolerance * slope);
    EXPECT_NEAR(d / (T - ref), valueAt(mte, P::MTE, T), tolerance * std::fabs(d / (T - ref)));
  }
}

/// Expects an isobar family's dL/L sets to follow its density sets from
/// `low` to `high` (sampled at `steps` steps): zero at `low` within
/// `zeroTolerance`, rising with temperature, within `tolerance` of
/// (rho(low) / rho(T))^(1/3) - 1 of the density of the same pressure, and
/// each lower at `high` than the one of the pressure before (the compressed
/// liquid expands less).  `isobar(property, o)` is pressure o's set.
template <class Isobar>
void expectDlLIsobarsFollowTheirDensity(Isobar isobar, const char* const* pressures, int count, double low,
                                        double high, int steps, double zeroTolerance, double tolerance) {
  for (int o = 0; o < count; ++o) {
    SCOPED_TRACE(pressures[o]);
    const BlockOfData& d = isobar(P::DL_L, o);
    const BlockOfData& rho = isobar(P::DENSITY, o);
    EXPECT_NEAR(0, valueAt(d, P::DL_L, low), zeroTolerance);
    double before = valueAt(d, P::DL_L, low);
    for (int j = 1; j <= steps; ++j) {
      const double T = low + (high - low) * j / steps, v = valueAt(d, P::DL_L, T);
      EXPECT_NEAR(dLLFromDensity(rho, low, T), v, tolerance) << T << " K";
      EXPECT_GT(v, before) << T << " K";
      before = v;
    }
    if (o > 0) {
      EXPECT_LT(valueAt(d, P::DL_L, high), valueAt(isobar(P::DL_L, o - 1), P::DL_L, high));
    }
  }
}

}  // namespace OrganicsHydrocarbonsTest
