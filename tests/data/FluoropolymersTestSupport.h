// The fluorocarbon family of the list box "PFA && ETFE (fluorocarbons)",
// zDefineFluoropolymersP00 onwards, for its tests: runs of its classes, the
// identity and set counts of its records, the identifiers of a record's
// sets, their version texts, the Hyflon grades' tensile creep families and
// the handbook run of its grades.  Header
// only: the test folder builds its *Test.cpp files.
#pragma once

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdio>
#include <functional>
#include <string>
#include <tuple>
#include <vector>

#include "catalog/DefinePropNames.h"
#include "catalog/EquationTypeEnums.h"
#include "catalog/TempConversion.h"
#include "data/FunctionsForDataInput.h"
#include "data/HandbookCheckSupport.h"
#include "data/PolymerGradesTestSupport.h"
#include "model/Material.h"
#include "notes/ConstantsForCreepFatigueData.h"
#include "notes/PhaseOrientationNames.h"
#include "support/DataTestSupport.h"

namespace FluoropolymersTest {

using ElementTest::str;
using P = DefinePropNames;

/// The generic polymer types of the family's records.
constexpr int PCTFE_TYPE = 51, PFA_TYPE = 60, PTFE_TYPE = 84;

/// The family's class name of a part ("zDefineFluoropolymersP00" for 0).
inline std::string className(int part) { return DataTest::range("zDefineFluoropolymersP", part, part, 2)[0]; }

/// A run of the family's classes (see PolymerGradesTest::GradesRun).
using Run = PolymerGradesTest::GradesRun;

/// The run of the family's class `part` alone, its `records` records
/// loaded once at index 5.
inline const Run& classRun(int part, int records) {
  return PolymerGradesTest::classRunOf("zDefineFluoropolymersP", part, records);
}

/// A record as its class appends it (see PolymerGradesTest::GradeRecord).
using Record = PolymerGradesTest::GradeRecord;

/// Expects the run's records to be the rows, in append order, each tagged
/// "C" and of no molecular weight, a separator of nothing else.
template <std::size_t N>
void expectRecords(const Run& run, const Record (&rows)[N]) {
  PolymerGradesTest::expectRecordRows(run, rows);
  for (std::size_t i = 0; i < N; ++i) {
    const Material& m = run.record((int)i);
    SCOPED_TRACE(testing::Message() << "record " << i);
    EXPECT_EQ("C", str(m.getElementFamily()));
    EXPECT_EQ(0.0, m.getMolecularWeight());
    if (rows[i].uid == -1) {
      EXPECT_EQ(Material::BREAK_STRING, m.getFullName());
      EXPECT_EQ("", str(m.getComposition()));
      EXPECT_EQ(0, (int)m.getGenericPolymerType());
    }
  }
}

/// A set's place: property, phase and orientation (-1: phase level).
using Place = std::tuple<int, int, int>;

/// The places of every set of `uid`, in the order the record keeps them.
inline std::vector<Place> placesOf(const Run& run, long uid) {
  std::vector<Place> places;
  DataTest::forEachDataSet(run.byId(uid),
                           [&](int p, int q, int r, const BlockOfData&) { places.emplace_back(p, q, r); });
  return places;
}

/// Expects every set of `uid` to carry the identifier "uid|property|phase|
/// orientation" of its place and the version `version(place)` gives.
inline void expectIdentifiersAndVersions(const Run& run, long uid,
                                         const std::function<std::string(int, int, int)>& version) {
  SCOPED_TRACE(uid);
  int sets = 0;
  DataTest::forEachDataSet(run.byId(uid), [&](int p, int q, int r, const BlockOfData& d) {
    const std::string id =
        std::to_string(uid) + "|" + std::to_string(p) + "|" + std::to_string(q) + "|" + std::to_string(r);
    EXPECT_EQ(id, str(d.getDatasetUniqueIdentifierStr()));
    EXPECT_EQ(version(p, q, r), str(d.getAddEditHistoryVersionStr())) << id;
    ++sets;
  });
  EXPECT_GT(sets, 0);
}

/// The default version text.
inline std::string defaultVersion() { return str(PhaseOrientationNames::DEFAULT_VERSION_HISTORY); }

/// Expects the isochronous tensile creep curves of `uid` at 200 C (phase
/// 0, orientations 0 to the number of `hours` less one): label, note and
/// extra value naming one time (with thousands separators from 1,000 h
/// on), each from zero stress at zero strain, continuous at its inner
/// breakpoints, to about `end` MPa; interpolated from zero to its first
/// inner breakpoint, a one-piece curve k to `oneSegmentStrains[k]`.
inline void expectIsochronousFamily(const Run& run, long uid, const std::vector<double>& hours,
                                    const std::vector<double>& oneSegmentStrains, double end, double endTol) {
  const int IC = P::ISOCHRONOUS_CREEP;
  for (int o = 0; o < (int)hours.size(); ++o) {
    SCOPED_TRACE(testing::Message() << uid << ", " << o);
    const BlockOfData& d = run.at(uid, IC, 0, o);
    const double h = hours[o];
    char plain[16];
    std::snprintf(plain, sizeof plain, "%g", h);
    const std::string t = h >= 1000 ? str(FunctionsForDataInput::getValueAsStringWithCommas(h)) : plain;
    EXPECT_EQ(t + " h", run.orientationLabel(uid, IC, 0, o));
    EXPECT_EQ("tested at $$200C$$, " + str(ConstantsForCreepFatigueData::TOTAL_STRAIN_CREEP_LABEL),
              run.phaseLabel(uid, IC, 0));
    EXPECT_EQ(h, d.getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
    EXPECT_EQ(TempConversion::convertCtoK(200), d.getRefTemperatureK());
    const int n = d.getNumOfEqu();
    const double s = n == 1 ? oneSegmentStrains.at(o) : d.getTemperature(1);
    EXPECT_EQ("tensile creep, " + str(FunctionsForDataInput::getTotalStrain_IC_Note_no_LMP(s, t.c_str())), str(d.note));
    EXPECT_EQ(0.0, d.getTemperature(0));
    EXPECT_EQ(0.0, run.value(uid, IC, 0, o, 0));
    EXPECT_NEAR(end, run.value(uid, IC, 0, o, d.getTemperature(n)), endTol);
    for (int k = 1; k < n; ++k) {
      const double x = d.getTemperature(k);
      EXPECT_NEAR(DataTest::polynomialValue(d.getEquation(k - 1), x), DataTest::polynomialValue(d.getEquation(k), x),
                  1e-3)
          << k;
    }
  }
  EXPECT_EQ(nullptr, run.find(uid, IC, 0, (int)hours.size()));
}

/// Expects the creep-strength curves of `uid` at 200 C by total strain
/// (phase k at `strains[k]` per cent, from `starts[k]` to `last` h), each
/// the stress of the isochronous curves (times `hours`) at its strain
/// within `tol` MPa.
inline void expectCreepStrengthFamily(const Run& run, long uid, const std::vector<double>& strains,
                                      const std::vector<double>& starts, double last, const std::vector<double>& hours,
                                      double tol) {
  const int CS = P::CREEP_STRENGTH, IC = P::ISOCHRONOUS_CREEP;
  for (int q = 0; q < (int)strains.size(); ++q) {
    SCOPED_TRACE(testing::Message() << uid << ", " << q);
    const BlockOfData& d = run.at(uid, CS, q, 0);
    char pct[16];
    std::snprintf(pct, sizeof pct, "%g%% ", strains[q]);
    EXPECT_EQ(pct + str(ConstantsForCreepFatigueData::TOTAL_STRAIN_CREEP_LABEL), run.phaseLabel(uid, CS, q));
    EXPECT_EQ("tested at $$200C$$", run.orientationLabel(uid, CS, q, 0));
    EXPECT_EQ(strains[q], d.getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
    EXPECT_EQ(str(ConstantsForCreepFatigueData::TOTAL_STRAIN_CREEP_NOTE()) + ", tensile creep", str(d.note));
    EXPECT_EQ(EquationTypeEnums::POLYNOMINAL_FIT_OF_LN_X, d.getEquationType());
    EXPECT_EQ(TempConversion::convertCtoK(200), d.getRefTemperatureK());
    EXPECT_EQ(starts[q], d.getTemperature(0));
    EXPECT_EQ(last, d.getTemperature(1));
    for (int o = 0; o < (int)hours.size(); ++o) {
      const BlockOfData& ic = run.at(uid, IC, 0, o);
      if (hours[o] < starts[q] || ic.getTemperature(ic.getNumOfEqu()) < strains[q] / 100) continue;
      EXPECT_NEAR(run.value(uid, IC, 0, o, strains[q] / 100), run.value(uid, CS, q, 0, hours[o]), tol) << hours[o];
    }
  }
  EXPECT_EQ(nullptr, run.find(uid, CS, (int)strains.size(), 0));
}

/// The family's handbook run: every landed class, records by unique ID.
inline const HandbookCheck::Family& handbookFamily() {
  return PolymerGradesTest::handbookFamilyOf("zDefineFluoropolymersP");
}

/// What the family's handbook tests are written in; a class's handbook
/// test opens with `using namespace FluoropolymersTest::Handbook;`.
namespace Handbook {
using HandbookCheck::Case;
using namespace HandbookCheck::Shorthand;
using P = DefinePropNames;
constexpr int DK = P::DIELECTRIC_CONSTANT_RELATIVE_PERMITTIVITY, DF = P::DISSIPATION_FACTOR, EL = P::PERCENT_ELONGATION,
              TR = P::TRANSMISSION_VS_WL, SS = P::ENG_STRESS_ENG_STRAIN, IC = P::ISOCHRONOUS_CREEP,
              CS = P::CREEP_STRENGTH;
inline const HandbookCheck::Family& grades() { return handbookFamily(); }
}  // namespace Handbook

}  // namespace FluoropolymersTest
