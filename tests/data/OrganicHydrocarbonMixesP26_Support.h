// The organic mixtures from zDefineOrganicHydrocarbonMixesP26 on, for their
// tests: the liquid sets of a record, the labels and tested mixtures of the
// composition grids of 2-chloroaniline with a chlorotoluene and the
// expansion a grid condition's density gives, and the isobars of the
// mesitylene/toluene liquids.
// Header only: the test folder builds its *Test.cpp files.
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "data/OrganicHydrocarbonMixesTestSupport.h"
#include "catalog/EquationTypeEnums.h"
#include "catalog/UserLabels.h"
#include "model/CompoStr.h"
#include "notes/CommonData.h"
#include "notes/ConstantsForEstimatedFrom.h"
#include "notes/PhaseOrientationNames.h"
#include "notes/References.h"
#include "notes/ReferencesGovernment.h"
#include "notes/ReferencesInternationalJournalOfThermophysics.h"
#include "model/Material.h"
#include "support/DataTestSupport.h"

namespace OrganicHydrocarbonMixesTest {
namespace Chloroanilines {

/// Every set of these records lies in phase 1, the liquid.
constexpr int LIQUID = 1;

/// Property ids of the sets.
constexpr int DLL = 0, TC = 1, MTE = 8, CTE = 16, RHO = 24, VIS = 26;

/// The grid's conditions: 0 the pure chlorotoluene, 1 to 9 the mixtures,
/// 10 pure 2-chloroaniline.
constexpr int PURE_B = 0, PURE_A = 10, CONDITIONS = 11;

/// A value of a record's liquid set at an orientation.
inline double at(const Mixtures& run, long uid, int property, int o, double T) {
  return DataTest::curveValue(run.at(uid, property, LIQUID, o), T);
}

/// A mixture's label: both mole per cents, each rounded on its own.
inline std::string gridLabel(double x) {
  char s[64];
  std::snprintf(s, sizeof s, "%.0lf CC(C6H6ClN)CC, %.0lf CC(C7H7Cl)CC (mol %%)", 100 * x, 100 - 100 * x);
  return s;
}

/// The tested mixture of mole fraction x of 2-chloroaniline (C6H6ClN) in a
/// chlorotoluene (C7H7Cl): atoms per formula unit, with the molecular
/// weight for a pure compound only.
inline std::string testedMixture(double x) {
  std::vector<int> e = {5, 0, 16};
  std::vector<double> n = {6 * x + 7 * (1 - x), 6 * x + 7 * (1 - x), 1};
  if (x > 0) e.push_back(6), n.push_back(x);
  int count = (int)e.size();
  const double* w = ElementTest::atomicWeights();
  return (x == 0 || x == 1 ? CompoStr::getCompoStrWithMW_from_at(w, &count, e.data(), n.data())
                           : CompoStr::getCompoStr_from_at(w, &count, e.data(), n.data()))
      .text();
}

/// dL/L of a liquid whose density falls from rho(293 K) to rho(T).
inline double dLLFromDensity(const Mixtures& run, long uid, int o, double T) {
  return std::cbrt(at(run, uid, RHO, o, 293) / at(run, uid, RHO, o, T)) - 1;
}

/// A condition's dL/L, CTE and MTE follow its density over 293 to 318.15 K:
/// dL/L within `dllTol` of the cube-root relation, the MTE within a
/// relative 1e-4 of the mean dL/L / (T - 293 K), the CTE the slope of dL/L.
inline void expectExpansionFollowsDensity(const Mixtures& run, long uid, int o, double dllTol) {
  SCOPED_TRACE(testing::Message() << uid << " at orientation " << o);
  for (double T : {303.15, 308.15, 313.15, 318.15}) {
    const double f = dLLFromDensity(run, uid, o, T);
    EXPECT_NEAR(f, at(run, uid, DLL, o, T), dllTol) << T;
    EXPECT_NEAR(f / (T - 293), at(run, uid, MTE, o, T), 1e-4 * f / (T - 293)) << T;
  }
  for (double T : {293.0, 305.0, 318.15}) {
    const double slope = (at(run, uid, DLL, o, T + 0.01) - at(run, uid, DLL, o, T - 0.01)) / 0.02;
    EXPECT_NEAR(slope, at(run, uid, CTE, o, T), 1e-6 * slope) << T;
  }
}

/// The label of a grid condition of mole fraction x.
inline std::string conditionLabel(int o, double x) {
  return o == PURE_B ? "CC(C7H7Cl)CC" : o == PURE_A ? "CC(C6H6ClN)CC" : gridLabel(x);
}

/// Every condition of a grid (x its fractions of 2-chloroaniline) holds
/// its five curves under its label, the 2016 source, version 988; the
/// density-side sets span 293 to 318.15 K, the viscosity 303 to 318.16 K
/// except pure 2-chloroaniline's 293 to 318.15 K; each set of orientations
/// 0 to 9 carries its tested mixture.
inline void expectGridSets(const Mixtures& run, long uid, const std::vector<double>& x) {
  const std::string extrapolated = ConstantsForEstimatedFrom::EXTRAP_30C_TO_20C.text();
  const std::string derived = ConstantsForEstimatedFrom::CALCULATED_FROM_DENSITY.text();
  ASSERT_EQ((size_t)CONDITIONS, x.size());
  for (int p : {RHO, DLL, CTE, MTE, VIS}) {
    EXPECT_EQ(nullptr, run.find(uid, p, LIQUID)) << p;
    EXPECT_EQ(nullptr, run.find(uid, p, LIQUID, CONDITIONS)) << p;
    for (int o = 0; o < CONDITIONS; ++o) {
      SCOPED_TRACE(testing::Message() << uid << "|" << p << "|1|" << o);
      const BlockOfData& d = run.at(uid, p, LIQUID, o);
      EXPECT_EQ(conditionLabel(o, x[o]), run.orientationLabel(uid, p, LIQUID, o));
      EXPECT_EQ(std::string(PhaseOrientationNames::LIQUID_PHASE.text()), run.phaseLabel(uid, p, LIQUID));
      EXPECT_EQ(p == RHO ? extrapolated : p == VIS ? "" : derived, std::string(d.getNote().text()));
      EXPECT_EQ(std::string(References::JSC_2016.text()), std::string(d.getReference().text()));
      EXPECT_EQ("988", std::string(d.getAddEditHistoryVersionStr().text()));
      EXPECT_EQ(p == DLL || p == MTE ? 293.0 : 0.0, d.getRefTemperatureK());
      EXPECT_EQ(p == VIS ? (int)EquationTypeEnums::POLYNOMINAL_FIT_OF_ARRHENIUS : (int)EquationTypeEnums::POLYNOMINAL,
                (int)d.getEquationType());
      ASSERT_EQ(1, d.getNumOfEqu());
      const bool from303 = p == VIS && o != PURE_A;
      EXPECT_EQ(from303 ? 303.0 : CommonData::CHLOROANILINE_2_LIQUID_T0, d.getTemperature(0));
      EXPECT_EQ(from303 ? 318.16 : CommonData::CHLOROANILINE_2_LIQUID_T1, d.getTemperature(1));
      EXPECT_EQ(o == PURE_A ? "" : testedMixture(x[o]), std::string(d.getComposition().text()));
    }
  }
}

/// Pure 2-chloroaniline of a grid: the shared liquid texts, and the
/// record's only conductivity, 0.00148 W/(cm-K) from the handbook with its
/// composition and molecular weight.
inline void expectPureChloroaniline(const Mixtures& run, long uid) {
  SCOPED_TRACE(uid);
  const std::pair<int, FXString> shared[] = {{RHO, CommonData::CHLOROANILINE_2_LIQUID_EQN_DENSITY},
                                             {DLL, CommonData::CHLOROANILINE_2_LIQUID_EQN_DL_L},
                                             {CTE, CommonData::CHLOROANILINE_2_LIQUID_EQN_CTE},
                                             {MTE, CommonData::CHLOROANILINE_2_LIQUID_EQN_MTE},
                                             {VIS, CommonData::CHLOROANILINE_2_LIQUID_EQN_VISCO}};
  for (const auto& s : shared)
    EXPECT_EQ(std::string(s.second.text()), std::string(run.at(uid, s.first, LIQUID, PURE_A).getEquation(0).text()))
        << s.first;
  for (int o = 0; o < PURE_A; ++o) EXPECT_EQ(nullptr, run.find(uid, TC, LIQUID, o)) << o;
  EXPECT_EQ(nullptr, run.find(uid, TC, LIQUID));
  const BlockOfData& tc = run.at(uid, TC, LIQUID, PURE_A);
  EXPECT_EQ(std::to_string(uid) + "|1|1|10", std::string(tc.getDatasetUniqueIdentifierStr().text()));
  EXPECT_EQ("CC(C6H6ClN)CC", run.orientationLabel(uid, TC, LIQUID, PURE_A));
  // The empty note of a single value reads as the room-temperature value.
  EXPECT_EQ("room temperature value", std::string(tc.getNote().text()));
  EXPECT_EQ(std::string(ReferencesGovernment::NIST_CRC_HANDBOOK_2021.text()), std::string(tc.getReference().text()));
  EXPECT_EQ(testedMixture(1), std::string(tc.getComposition().text()));
  EXPECT_EQ("988", std::string(tc.getAddEditHistoryVersionStr().text()));
  EXPECT_NEAR(0.00148, DataTest::curveValue(tc, 296), 1e-12);
}

/// Each condition's expansion follows its density; dL/L is 0 at 293 K
/// within the rounding of its texts at the mixtures and pure
/// 2-chloroaniline (the pure chlorotoluene's own row is checked apart).
inline void expectGridExpansion(const Mixtures& run, long uid) {
  for (int o = 0; o < CONDITIONS; ++o) {
    expectExpansionFollowsDensity(run, uid, o, 2e-7);
    if (o != PURE_B) { EXPECT_NEAR(0, at(run, uid, DLL, o, 293), o == PURE_A ? 1e-10 : 2e-11) << uid << " " << o; }
  }
}

/// Across a grid the liquid grows denser and more viscous with
/// 2-chloroaniline at both ends of the ranges, falls in density and
/// viscosity with temperature, and expands less.
inline void expectGridRunsWithComposition(const Mixtures& run, long uid) {
  for (int o = 1; o < CONDITIONS; ++o) {
    SCOPED_TRACE(testing::Message() << uid << " at " << o);
    for (double T : {293.0, 318.15}) EXPECT_GT(at(run, uid, RHO, o, T), at(run, uid, RHO, o - 1, T)) << T;
    if (o < PURE_A) {
      for (double T : {303.0, 318.16}) EXPECT_GT(at(run, uid, VIS, o, T), at(run, uid, VIS, o - 1, T)) << T;
    }
    for (int p : {RHO, VIS}) {
      const double low = p == VIS && o < PURE_A ? 303.0 : 293.0;
      EXPECT_LT(at(run, uid, p, o, 318.15), at(run, uid, p, o, low)) << p;
    }
  }
  EXPECT_LT(at(run, uid, DLL, PURE_A, 318.15), at(run, uid, DLL, PURE_B, 318.15));
}

}  // namespace Chloroanilines
}  // namespace OrganicHydrocarbonMixesTest

// The mesitylene/toluene liquids on isobars of 0.1 MPa to 45 MPa.
namespace OrganicHydrocarbonMixesTest {
namespace MesityleneToluene {

using Chloroanilines::at;
using Chloroanilines::LIQUID;
using Chloroanilines::DLL;
using Chloroanilines::MTE;
using Chloroanilines::CTE;
using Chloroanilines::RHO;
using Chloroanilines::VIS;

/// One atmosphere, then 5 MPa to 45 MPa by 5.
constexpr int ISOBARS = 10;

/// The label of an isobar: one atmosphere's own text, the pressure label
/// elsewhere.
inline std::string isobarLabel(int o) {
  return o == 0 ? PhaseOrientationNames::AT_0p1_MPa_1_ATM().text()
                : UserLabels::getPressureMeasuredAtLabel((std::to_string(5 * o) + " MPa").c_str()).text();
}

/// Every isobar of a record under its label, noted by it and the
/// extrapolation from 25 C (the expansion at one atmosphere by its
/// derivation, the viscosity also by the vibrating wire), the 1992 source,
/// version 982, from 293 K to 323.16 K at one atmosphere and to 313.16 K
/// above it, without a tested mixture.
inline void expectIsobarSets(const Mixtures& run, long uid) {
  using IJTP = ReferencesInternationalJournalOfThermophysics;
  const std::string extrapolated = std::string(", ") + ConstantsForEstimatedFrom::EXTRAP_25C_TO_20C.text();
  const std::string derived = std::string(", ") + ConstantsForEstimatedFrom::CALCULATED_FROM_DENSITY.text();
  for (int p : {RHO, DLL, MTE, CTE, VIS}) {
    EXPECT_EQ(nullptr, run.find(uid, p, LIQUID)) << p;
    EXPECT_EQ(nullptr, run.find(uid, p, LIQUID, ISOBARS)) << p;
    for (int o = 0; o < ISOBARS; ++o) {
      SCOPED_TRACE(testing::Message() << uid << "|" << p << "|1|" << o);
      const BlockOfData& d = run.at(uid, p, LIQUID, o);
      const std::string label = isobarLabel(o);
      EXPECT_EQ(label, run.orientationLabel(uid, p, LIQUID, o));
      const std::string tail = p == VIS ? extrapolated + ", " + IJTP::IJTP_P791_1992_BASE_NOTE.text()
                               : p != RHO && o == 0 ? derived
                                                    : extrapolated;
      EXPECT_EQ(label + tail, std::string(d.getNote().text()));
      EXPECT_EQ(std::string(IJTP::IJTP_P791_1992.text()), std::string(d.getReference().text()));
      EXPECT_EQ("982", std::string(d.getAddEditHistoryVersionStr().text()));
      EXPECT_EQ(p == DLL || p == MTE ? 293.0 : 0.0, d.getRefTemperatureK());
      EXPECT_EQ(p == VIS ? (int)EquationTypeEnums::POLYNOMINAL_FIT_OF_ARRHENIUS : (int)EquationTypeEnums::POLYNOMINAL,
                (int)d.getEquationType());
      EXPECT_EQ("", std::string(d.getComposition().text()));
      ASSERT_EQ(1, d.getNumOfEqu());
      EXPECT_EQ(293.0, d.getTemperature(0));
      EXPECT_EQ(o == 0 ? 323.16 : 313.16, d.getTemperature(1));
    }
  }
}

/// Each isobar's expansion follows its density: dL/L 0 at 293 K and within
/// `dllTol` of the cube-root relation, the MTE the mean dL/L / (T - 293 K)
/// and the CTE its slope; with pressure the liquid grows denser, expands
/// less and flows more slowly.
inline void expectIsobarExpansion(const Mixtures& run, long uid, double dllTol) {
  for (int o = 0; o < ISOBARS; ++o) {
    SCOPED_TRACE(testing::Message() << uid << " at " << isobarLabel(o));
    const double top = o == 0 ? 323.16 : 313.16;
    EXPECT_NEAR(0, at(run, uid, DLL, o, 293), 1e-8);
    for (double T : {298.15, 303.15, 313.15, top}) {
      const double f = std::cbrt(at(run, uid, RHO, o, 293) / at(run, uid, RHO, o, T)) - 1;
      EXPECT_NEAR(f, at(run, uid, DLL, o, T), dllTol) << T;
      EXPECT_NEAR(f / (T - 293), at(run, uid, MTE, o, T), 1e-4 * f / (T - 293)) << T;
    }
    for (double T : {293.0, 303.0, top}) {
      const double slope = (at(run, uid, DLL, o, T + 0.01) - at(run, uid, DLL, o, T - 0.01)) / 0.02;
      EXPECT_NEAR(slope, at(run, uid, CTE, o, T), 1e-6 * slope) << T;
    }
    if (o == 0) continue;
    for (double T : {293.0, 313.16}) {
      EXPECT_GT(at(run, uid, RHO, o, T), at(run, uid, RHO, o - 1, T)) << T;
      EXPECT_GT(at(run, uid, VIS, o, T), at(run, uid, VIS, o - 1, T)) << T;
    }
    EXPECT_LT(at(run, uid, DLL, o, 313.16), at(run, uid, DLL, o - 1, 313.16));
  }
}

}  // namespace MesityleneToluene
}  // namespace OrganicHydrocarbonMixesTest

// The toluene/acetonitrile liquids: the density and its expansion on one
// series of isobars, the viscosity on another.
namespace OrganicHydrocarbonMixesTest {
namespace TolueneAcetonitrile {

using Chloroanilines::at;
using Chloroanilines::LIQUID;
using Chloroanilines::DLL;
using Chloroanilines::MTE;
using Chloroanilines::CTE;
using Chloroanilines::RHO;
using Chloroanilines::VIS;

/// The pressures (MPa) of the density isobars and of the viscosity ones,
/// one atmosphere first, up to 500 MPa.
inline const std::vector<double>& densityPressures() {
  static const std::vector<double> p = {0.1, 20, 40, 60, 80, 100, 125, 150, 175, 200, 250, 300, 350, 400, 450, 500};
  return p;
}
inline const std::vector<double>& viscosityPressures() {
  static const std::vector<double> p = {0.1, 5,   10,  20,  30,  40,  50,  60,  70,  80,  90,  100, 120, 140, 160,
                                        180, 200, 220, 240, 260, 280, 300, 325, 350, 375, 400, 425, 450, 475, 500};
  return p;
}

/// The label of an isobar of `mpa`.
inline std::string isobarLabel(double mpa) {
  return mpa == 0.1 ? PhaseOrientationNames::AT_0p1_MPa_1_ATM().text()
                    : UserLabels::getPressureMeasuredAtLabel((std::to_string((int)mpa) + " MPa").c_str()).text();
}

/// What a record's isobars are: the number of each series it holds, from
/// which density isobar the density is extrapolated from 50 C, and from
/// which viscosity isobar the viscosity begins at 323 K without an
/// extrapolation.
struct Series {
  int densities, viscosities;
  int densityFrom50C, viscosityFrom323K;
};

/// Every isobar under its own label, noted by it and its extrapolation
/// (the expansion also by its derivation, the viscosity by the sinker),
/// the 1992 source, version 982, the density and its expansion from 293 K
/// to 373.16 K, the viscosity from 293 K or 323 K.
inline void expectIsobarSets(const Mixtures& run, long uid, const Series& s) {
  using IJTP = ReferencesInternationalJournalOfThermophysics;
  using Est = ConstantsForEstimatedFrom;
  const std::string sinker = std::string(", ") + IJTP::IJTP_1992_VISCO_BASE_NOTE.text();
  const std::string derived = std::string(", ") + Est::CALCULATED_FROM_DENSITY.text();
  for (int p : {RHO, DLL, MTE, CTE, VIS}) {
    const int count = p == VIS ? s.viscosities : s.densities;
    EXPECT_EQ(nullptr, run.find(uid, p, LIQUID)) << p;
    EXPECT_EQ(nullptr, run.find(uid, p, LIQUID, count)) << p;
    for (int o = 0; o < count; ++o) {
      const double mpa = (p == VIS ? viscosityPressures() : densityPressures())[o];
      SCOPED_TRACE(testing::Message() << uid << "|" << p << "|1|" << o << " at " << mpa << " MPa");
      const BlockOfData& d = run.at(uid, p, LIQUID, o);
      const std::string label = isobarLabel(mpa);
      EXPECT_EQ(label, run.orientationLabel(uid, p, LIQUID, o));
      const std::string extrapolated =
          std::string(", ") + (p != VIS && o >= s.densityFrom50C ? Est::EXTRAP_50C_TO_20C : Est::EXTRAP_25C_TO_20C).text();
      const bool from323 = p == VIS && o >= s.viscosityFrom323K;
      const std::string tail = p == VIS ? (from323 ? "" : extrapolated) + sinker
                               : p == RHO ? extrapolated
                                          : extrapolated + derived;
      EXPECT_EQ(label + tail, std::string(d.getNote().text()));
      EXPECT_EQ(std::string(IJTP::IJTP_IX_1992.text()), std::string(d.getReference().text()));
      EXPECT_EQ("982", std::string(d.getAddEditHistoryVersionStr().text()));
      EXPECT_EQ(p == DLL || p == MTE ? 293.0 : 0.0, d.getRefTemperatureK());
      EXPECT_EQ(p == VIS ? (int)EquationTypeEnums::POLYNOMINAL_FIT_OF_ARRHENIUS : (int)EquationTypeEnums::POLYNOMINAL,
                (int)d.getEquationType());
      EXPECT_EQ("", std::string(d.getComposition().text()));
      ASSERT_EQ(1, d.getNumOfEqu());
      EXPECT_EQ(from323 ? 323.0 : 293.0, d.getTemperature(0));
      EXPECT_EQ(373.16, d.getTemperature(1));
    }
  }
}

/// Each density isobar's expansion follows it: dL/L 0 at 293 K and within
/// 3.5e-7 of the cube-root relation, the MTE within a relative 2.4e-5 of
/// dL/L / (T - 293 K), the CTE within 1.4e-4 of the relation's slope and
/// the exact slope of the dL/L; with pressure the liquid grows denser and
/// expands less, and flows more slowly.
inline void expectIsobarExpansion(const Mixtures& run, long uid, const Series& s) {
  for (int o = 0; o < s.densities; ++o) {
    SCOPED_TRACE(testing::Message() << uid << " at " << densityPressures()[o] << " MPa");
    EXPECT_NEAR(0, at(run, uid, DLL, o, 293), 1e-8);
    const auto f = [&](double T) { return std::cbrt(at(run, uid, RHO, o, 293) / at(run, uid, RHO, o, T)) - 1; };
    for (double T : {303.15, 323.15, 348.15, 373.16}) {
      EXPECT_NEAR(f(T), at(run, uid, DLL, o, T), 3.5e-7) << T;
      EXPECT_NEAR(f(T) / (T - 293), at(run, uid, MTE, o, T), 2.4e-5 * f(T) / (T - 293)) << T;
    }
    for (double T : {293.0, 333.0, 373.16}) {
      const double slope = (at(run, uid, DLL, o, T + 0.01) - at(run, uid, DLL, o, T - 0.01)) / 0.02;
      EXPECT_NEAR(slope, at(run, uid, CTE, o, T), 1e-6 * slope) << T;
      const double relation = (f(T + 0.01) - f(T - 0.01)) / 0.02;
      EXPECT_NEAR(relation, at(run, uid, CTE, o, T), 1.4e-4 * relation) << T;
    }
    if (o == 0) continue;
    for (double T : {293.0, 373.16}) EXPECT_GT(at(run, uid, RHO, o, T), at(run, uid, RHO, o - 1, T)) << T;
    EXPECT_LT(at(run, uid, DLL, o, 373.16), at(run, uid, DLL, o - 1, 373.16));
  }
  for (int o = 1; o < s.viscosities; ++o)
    EXPECT_GT(at(run, uid, VIS, o, 373.16), at(run, uid, VIS, o - 1, 373.16)) << viscosityPressures()[o];
}

/// Expects the class to hold the one mixture record `uid` of toluene with
/// acetonitrile: its full name, the two compounds' CAS and EC numbers, the
/// family, no other names, the composition text its name gives, its
/// molecular weight (within 0.005) and its number of sets.
inline void expectIdentity(const Mixtures& run, long uid, const char* fullName, double molecularWeight, int sets) {
  using ElementTest::str;
  EXPECT_EQ(run.start() + 1, run.end());
  const Material& m = run.record(0);
  EXPECT_EQ(uid, m.getUniqueID());
  EXPECT_EQ(fullName, str(m.getFullName()));
  EXPECT_EQ("108-88-3 / 75-05-8", str(m.getMaterialStandard((MaterialStandardsEnums::MaterialStandardsTypes)11)));
  EXPECT_EQ("203-625-9 / 946-198-0 / 200-835-2",
            str(m.getMaterialStandard((MaterialStandardsEnums::MaterialStandardsTypes)12)));
  EXPECT_EQ("C H N", str(m.getElementFamily()));
  EXPECT_EQ("", str(m.getOtherNames()));
  EXPECT_EQ(str(CompoStr::getCompoStrForOrganicMixesAsCompounds(ElementTest::atomicWeights(), m.getFullName())),
            str(m.getComposition()));
  EXPECT_NEAR(molecularWeight, m.getMolecularWeight(), 0.005);
  EXPECT_EQ(sets, DataTest::countDataSets(m));
}

/// Expects the identifiers of the 20 MPa density and viscosity isobars.
inline void expectIdentifiers(const Mixtures& run, long uid) {
  using ElementTest::str;
  EXPECT_EQ(std::to_string(uid) + "|24|1|1", str(run.at(uid, RHO, LIQUID, 1).getDatasetUniqueIdentifierStr()));
  EXPECT_EQ(std::to_string(uid) + "|26|1|3", str(run.at(uid, VIS, LIQUID, 3).getDatasetUniqueIdentifierStr()));
}

/// Expects the density at 20 C and one atmosphere within 0.3 % of the ideal
/// mixture of toluene 0.8669 and acetonitrile 0.7857 g/cm3 at the mole
/// fraction `xToluene`, and the viscosity between the pure liquids' at
/// 20 C (acetonitrile 0.37, toluene 0.59 mPa s).
inline void expectAgainstHandbookValues(const Mixtures& run, long uid, double xToluene) {
  const double w = xToluene * 92.14 / (xToluene * 92.14 + (1 - xToluene) * 41.05);
  const double ideal = 1 / (w / 0.8669 + (1 - w) / 0.7857);
  EXPECT_NEAR(ideal, at(run, uid, RHO, 0, 293.15), 3e-3 * ideal);
  EXPECT_GT(at(run, uid, VIS, 0, 293.15), 0.37e-3);
  EXPECT_LT(at(run, uid, VIS, 0, 293.15), 0.59e-3);
}

}  // namespace TolueneAcetonitrile
}  // namespace OrganicHydrocarbonMixesTest

// The equation texts of these classes.
namespace OrganicHydrocarbonMixesTest {
namespace Texts {

/// The term-by-term derivative of a polynomial text, written as these
/// classes write theirs: each coefficient "%.9E", descending powers, zero
/// terms left out, " + " or " - " between terms.
inline std::string derivativeText(const std::string& text) {
  std::map<int, double> terms;
  std::string s = text;
  for (size_t at = s.find(" - "); at != std::string::npos; at = s.find(" - ", at + 3)) s.replace(at, 3, " + -");
  size_t from = 0;
  while (from <= s.size()) {
    const size_t to = std::min(s.find(" + ", from), s.size());
    const std::string term = s.substr(from, to - from);
    char* end = nullptr;
    const double c = std::strtod(term.c_str(), &end);
    const std::string power(end);
    terms[power.empty() ? 0 : power == "x" ? 1 : std::atoi(power.c_str() + 1)] = c;
    from = to + 3;
  }
  std::string out;
  for (auto it = terms.rbegin(); it != terms.rend(); ++it) {
    const int p = it->first - 1;
    const double c = it->second * it->first;
    if (p < 0 || c == 0) continue;
    char number[32];
    std::snprintf(number, sizeof number, "%.9E", std::fabs(c));
    const std::string power = p >= 2 ? "x" + std::to_string(p) : p == 1 ? "x" : "";
    out += (out.empty() ? (c < 0 ? "-" : "") : (c < 0 ? " - " : " + ")) + std::string(number) + power;
  }
  return out;
}

/// The CTE text of each isobar of `count` is the derivative of its dL/L
/// text, but at the orientations of `ownTexts`, where it is not.
inline void expectCteTheSlopeOfDll(const Mixtures& run, long uid, int count, const std::set<int>& ownTexts = {}) {
  for (int o = 0; o < count; ++o) {
    const std::string cte = run.at(uid, Chloroanilines::CTE, Chloroanilines::LIQUID, o).getEquation(0).text();
    const std::string dll = run.at(uid, Chloroanilines::DLL, Chloroanilines::LIQUID, o).getEquation(0).text();
    if (ownTexts.count(o))
      EXPECT_NE(derivativeText(dll), cte) << uid << " at " << o;
    else
      EXPECT_EQ(derivativeText(dll), cte) << uid << " at " << o;
  }
}

}  // namespace Texts
}  // namespace OrganicHydrocarbonMixesTest
