// The water and alcohol mixtures (zDefineOrganicHydrocarbonMixesP22
// onwards), for their tests: the mixture records' identity, the separator
// records, the conductivity at one atmosphere and the viscosity isobars
// from 0.1 MPa upwards with their labels, notes and order in pressure.
// Header only: the test folder builds its *Test.cpp files.
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "catalog/DefinePropNames.h"
#include "catalog/UserLabels.h"
#include "data/FeAlloysTestSupport.h"
#include "data/HandbookCheckSupport.h"
#include "data/OrganicHydrocarbonMixesTestSupport.h"
#include "model/BlockOfData.h"
#include "model/CompoStr.h"
#include "model/Material.h"
#include "notes/ConstantsForEstimatedFrom.h"
#include "notes/PhaseOrientationNames.h"
#include "notes/References.h"
#include "notes/ReferencesInternationalJournalOfThermophysics.h"
#include "support/DataTestSupport.h"

namespace OrganicHydrocarbonMixesTest {
namespace WaterAlcohols {

using ElementTest::str;
using FeAlloysTest::countSets;
using FeAlloysTest::valueAt;
using P = DefinePropNames;
using IJTP = ReferencesInternationalJournalOfThermophysics;

/// Every set of these mixtures is of the liquid, phase 1.
constexpr int LIQUID = 1;

/// The pressure texts of the viscosity isobars 1 to 12 (0 is one atmosphere).
inline const std::vector<std::string>& pressures() {
  static const std::vector<std::string> p = {"",         "9.9 MPa",  "19.7 MPa", "29.5 MPa", "39.3 MPa",
                                             "49.1 MPa", "58.9 MPa", "68.8 MPa", "78.6 MPa", "88.4 MPa",
                                             "98.2 MPa", "108 MPa",  "117.8 MPa"};
  return p;
}

/// The label of isobar k: one atmosphere, then the pressure labels.
inline std::string isobarLabel(int k) {
  return str(k == 0 ? PhaseOrientationNames::AT_0p1_MPa_1_ATM()
                    : UserLabels::getPressureMeasuredAtLabel(pressures()[(size_t)k].c_str()));
}

/// A mixture's full name of water and one alcohol in mol %.
inline std::string waterMixName(int water, const std::string& formula, const std::string& alcohol) {
  return std::to_string(water) + " CC(H2O)CC - " + std::to_string(100 - water) + " CC(" + formula +
         ")CC (mol %) (water/" + alcohol + ")";
}

/// What a mixture record says of itself.
struct MixtureIdentity {
  long uid;
  std::string name;
  FXString cas, ec;  // the components' numbers joined with " / "
  const char* otherNames;
  const char* elementFamily;
};

/// Expects the record's identity: name, designations, other names, element
/// family and the composition CompoStr makes of the stored name for organic
/// mixtures, with the molecular weight it prints; nothing else set.
inline void expectMixtureIdentity(const Material& m, const MixtureIdentity& f) {
  SCOPED_TRACE(f.uid);
  EXPECT_EQ(f.uid, m.getUniqueID());
  EXPECT_EQ(f.name, str(m.getFullName()));
  EXPECT_EQ(str(f.cas), str(m.getMaterialStandard((MaterialStandardsEnums::MaterialStandardsTypes)11)));
  EXPECT_EQ(str(f.ec), str(m.getMaterialStandard((MaterialStandardsEnums::MaterialStandardsTypes)12)));
  EXPECT_EQ(f.otherNames, str(m.getOtherNames()));
  EXPECT_EQ(f.elementFamily, str(m.getElementFamily()));
  const std::string compo =
      str(CompoStr::getCompoStrForOrganicMixesAsCompounds(ElementTest::atomicWeights(), m.getFullName()));
  EXPECT_EQ(compo, str(m.getComposition()));
  const size_t at = compo.find("MW = ");
  ASSERT_NE(std::string::npos, at) << compo;
  EXPECT_DOUBLE_EQ(std::stod(compo.substr(at + 5)), m.getMolecularWeight());
  EXPECT_EQ("", str(m.getMaterialNote()));
  EXPECT_EQ(0, countSets(m).singles);
}

using OrganicHydrocarbonMixesTest::expectSeparator;

/// Expects the record's curves per property to be these and no others,
/// every one of the liquid, of a single segment, of the version and of no
/// reference temperature.
inline void expectSets(const Material& m, const std::map<int, int>& perProperty, const char* version = "980") {
  for (int p = 0; p < Material::NUM_PROPERTIES; ++p) {
    const auto it = perProperty.find(p);
    EXPECT_EQ(it == perProperty.end() ? 0 : it->second, countSets(m, p).curves) << p;
  }
  DataTest::forEachDataSet(m, [&](int p, int phase, int, const BlockOfData& d) {
    EXPECT_EQ(LIQUID, phase) << p;
    EXPECT_EQ(1, d.getNumOfEqu()) << p;
    EXPECT_EQ(version, str(d.getAddEditHistoryVersionStr())) << p;
    EXPECT_DOUBLE_EQ(0, d.getRefTemperatureK()) << p;
  });
}

/// Expects the set's breakpoints to be these.
inline void expectRange(const BlockOfData& d, double low, double high) {
  ASSERT_EQ(1, d.getNumOfEqu());
  EXPECT_DOUBLE_EQ(low, d.getTemperature(0));
  EXPECT_DOUBLE_EQ(high, d.getTemperature(1));
}

/// Expects the phase-level conductivity of the 1989 hot-wire measurements:
/// `lead`, then the method; linear in T over the range.
inline void expectConductivity(const BlockOfData& d, const std::string& lead, double low, double high) {
  EXPECT_EQ(lead + str(IJTP::IJTP_V10_P793_1989_BASE_NOTE), str(d.getNote()));
  EXPECT_EQ(str(IJTP::IJTP_V10_P793_1989), str(d.getReference()));
  EXPECT_EQ(0, (int)d.getEquationType());
  expectRange(d, low, high);
  const double mid = valueAt(d, P::THERMAL_CONDUCTIVITY, (low + high) / 2);
  EXPECT_NEAR((valueAt(d, P::THERMAL_CONDUCTIVITY, low) + valueAt(d, P::THERMAL_CONDUCTIVITY, high)) / 2, mid,
              1e-9 * mid);
}

/// A record's viscosity isobars `first` to n - 1: set k is found by
/// `isobar(k)`; its note is its label, then `tail(k)`.  The labels are of
/// the thirteen pressures above or, where given, of `pressureTexts` (one
/// atmosphere first); the reference is the 1987 article's or the one given.
struct ViscositySeries {
  int isobars;
  double low, high;
  std::function<const BlockOfData&(int k)> isobar;
  std::function<std::string(int k)> orientationLabel;
  std::function<std::string(int k)> tail;
  int first = 0;
  std::vector<std::string> pressureTexts = {};
  FXString reference = IJTP::IJTP_V8_P147_1987;
};

/// Expects each isobar's label, note, reference, Arrhenius fit and range;
/// each to fall with temperature and to lie above the isobar below it.
inline void expectViscositySeries(const ViscositySeries& s) {
  for (int k = s.first; k < s.isobars; ++k) {
    SCOPED_TRACE(testing::Message() << "isobar " << k);
    const BlockOfData& d = s.isobar(k);
    const std::string label =
        s.pressureTexts.empty() || k == 0
            ? isobarLabel(k)
            : str(UserLabels::getPressureMeasuredAtLabel(s.pressureTexts[(size_t)k].c_str()));
    EXPECT_EQ(label, s.orientationLabel(k));
    EXPECT_EQ(label + s.tail(k), str(d.getNote()));
    EXPECT_EQ(str(s.reference), str(d.getReference()));
    EXPECT_EQ(9, (int)d.getEquationType());
    expectRange(d, s.low, s.high);
    double before = 1e300;
    for (int i = 0; i <= 20; ++i) {
      const double T = s.low + (s.high - s.low) * i / 20, v = valueAt(d, P::VISCOSITY, T);
      EXPECT_GT(v, 0) << T;
      EXPECT_LT(v, before) << T;
      before = v;
      if (k > 0) { EXPECT_GT(v, valueAt(s.isobar(k - 1), P::VISCOSITY, T)) << T; }
    }
  }
}

/// The signed coefficient texts of an equation text, highest power first
/// ("-1.0E+00x2 + 3.0E-01" gives "-1.0E+00x2" and "+3.0E-01").
inline std::vector<std::string> termsOf(const std::string& eq) {
  std::vector<std::string> terms;
  std::string sign = eq.empty() || eq[0] != '-' ? "+" : "-";
  size_t at = eq.empty() || eq[0] != '-' ? 0 : 1;
  while (at < eq.size()) {
    const size_t next = eq.find(' ', at);
    terms.push_back(sign + eq.substr(at, next == std::string::npos ? std::string::npos : next - at));
    if (next == std::string::npos) break;
    sign = eq.substr(next + 1, 1);
    at = next + 3;
  }
  return terms;
}

/// Expects one isobar's expansion calculated from its density over the
/// range: dL/L (rho(293 K) / rho(T))^(1/3) - 1 within 3e-4 and zero at
/// 293 K, the CTE its slope (its constant the dL/L's x coefficient, digit
/// for digit, one power less) and the MTE (dL/L) / (T - 293 K) within 0.5 %
/// (or the tolerances given).
inline void expectExpansionOfDensity(const BlockOfData& rho, const BlockOfData& dll, const BlockOfData& cte,
                                     const BlockOfData& mte, double dllTolerance = 3e-4,
                                     double mteTolerance = 0.005) {
  const double r293 = valueAt(rho, P::DENSITY, 293);
  EXPECT_NEAR(0, valueAt(dll, P::DL_L, 293), 1e-9);
  const double low = dll.getTemperature(0), high = dll.getTemperature(1);
  for (int i = 0; i <= 40; ++i) {
    const double T = low + (high - low) * i / 40;
    SCOPED_TRACE(testing::Message() << T << " K");
    const double e = std::cbrt(r293 / valueAt(rho, P::DENSITY, T)) - 1;
    EXPECT_NEAR(e, valueAt(dll, P::DL_L, T), dllTolerance);
    const double h = 0.01;
    const double slope = (valueAt(dll, P::DL_L, T + h) - valueAt(dll, P::DL_L, T - h)) / (2 * h);
    EXPECT_NEAR(slope, valueAt(cte, P::CTE, T), 1e-6 * std::fabs(slope));
    const double mean = e / (T - 293);
    if (std::fabs(T - 293) > 1) { EXPECT_NEAR(mean, valueAt(mte, P::MTE, T), mteTolerance * std::fabs(mean)); }
  }
  const std::vector<std::string> d = termsOf(str(dll.getEquation(0))), c = termsOf(str(cte.getEquation(0)));
  ASSERT_GE(d.size(), 2u);
  EXPECT_EQ(d.size() - 1, c.size());
  EXPECT_EQ(d[d.size() - 2], c.back() + "x");
}

/// The compressed-liquid isobars of the alcohol and iso-octane mixtures: the
/// density, dL/L, CTE and MTE on eleven pressures of 0.1 MPa to 50 MPa.
namespace CompressedLiquid {

const int SERIES[] = {P::DENSITY, P::DL_L, P::CTE, P::MTE};
const char* const PRESSURES[] = {"0.1", "5", "10", "15", "20", "25", "30", "35", "40", "45", "50"};

/// Expects the mixture's 44 sets: the four series of eleven isobars, each
/// of one segment from 270 K to `high`, version 990, of the 2012 article;
/// labels by the pressure alone (one atmosphere by its label), notes at the
/// pressure, the expansion at one atmosphere calculated from the density;
/// dL/L and MTE from 293 K.
template <class Run>
void expectIsobars(const Run& run, long uid, double high) {
  const Material& m = run.byId(uid);
  int sets = 0;
  DataTest::forEachDataSet(m, [&](int p, int phase, int o, const BlockOfData& d) {
    ++sets;
    EXPECT_EQ(LIQUID, phase);
    EXPECT_GE(o, 0) << p;
    EXPECT_EQ("990", str(d.getAddEditHistoryVersionStr()));
  });
  EXPECT_EQ(44, sets);
  const std::string atm = str(PhaseOrientationNames::AT_0p1_MPa_1_ATM());
  const std::string derived = ", " + str(ConstantsForEstimatedFrom::CALCULATED_FROM_DENSITY);
  for (int p : SERIES) {
    EXPECT_EQ(11, countSets(m, p).curves) << p;
    for (int k = 0; k < 11; ++k) {
      SCOPED_TRACE(testing::Message() << uid << " " << p << " " << k);
      const BlockOfData& d = run.at(uid, p, LIQUID, k);
      const std::string pressure = std::string(PRESSURES[k]) + " MPa";
      EXPECT_EQ(k == 0 ? atm : "SS(" + pressure + ")SS", run.orientationLabel(uid, p, LIQUID, k));
      const std::string note = k == 0 ? atm + (p == P::DENSITY ? "" : derived)
                                      : str(UserLabels::getPressureMeasuredAtLabel(pressure.c_str()));
      EXPECT_EQ(note, str(d.getNote()));
      EXPECT_EQ(str(References::JML_V173_P91_2012), str(d.getReference()));
      EXPECT_DOUBLE_EQ(p == P::DL_L || p == P::MTE ? 293 : 0, d.getRefTemperatureK());
      EXPECT_EQ(0, (int)d.getEquationType());
      expectRange(d, 270.0, high);
    }
  }
}

/// Expects each isobar's expansion to be the one its density gives (within
/// the tolerances of expectExpansionOfDensity), and the liquid denser under
/// pressure and thinner as it warms.
template <class Run>
void expectExpansionAndCompression(const Run& run, long uid, double dllTolerance = 3e-4,
                                   double mteTolerance = 0.005) {
  const auto at = [&](int p, int k) -> const BlockOfData& { return run.at(uid, p, LIQUID, k); };
  for (int k = 0; k < 11; ++k) {
    SCOPED_TRACE(testing::Message() << uid << " at " << PRESSURES[k] << " MPa");
    expectExpansionOfDensity(at(P::DENSITY, k), at(P::DL_L, k), at(P::CTE, k), at(P::MTE, k), dllTolerance,
                             mteTolerance);
    const double high = at(P::DENSITY, k).getTemperature(1);
    for (int i = 0; i <= 20; ++i) {
      const double T = 270 + (high - 270) * i / 20, step = (high - 270) / 20;
      const double rho = valueAt(at(P::DENSITY, k), P::DENSITY, T);
      if (i > 0) { EXPECT_LT(rho, valueAt(at(P::DENSITY, k), P::DENSITY, T - step)) << T; }
      if (k > 0) { EXPECT_GT(rho, valueAt(at(P::DENSITY, k - 1), P::DENSITY, T)) << T; }
    }
  }
}

/// How much denser the mixture is under 50 MPa than at one atmosphere, at
/// 293.15 K.
template <class Run>
double compressionAt293(const Run& run, long uid) {
  return valueAt(run.at(uid, P::DENSITY, LIQUID, 10), P::DENSITY, 293.15) /
         valueAt(run.at(uid, P::DENSITY, LIQUID, 0), P::DENSITY, 293.15);
}

}  // namespace CompressedLiquid

/// The line's classes, part 22 up to the last registered of 25, loaded
/// together once in room for 200 records, looked up by unique ID.
inline const HandbookCheck::Family& handbook() {
  static const std::unique_ptr<HandbookCheck::Family> f = landedLine(22, 25, 200);
  return *f;
}

}  // namespace WaterAlcohols
}  // namespace OrganicHydrocarbonMixesTest
