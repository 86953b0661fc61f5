// The polyphthalamide family, zDefinePolyphthalamidesP00 onwards, for its
// tests: runs of its classes, the identity and set counts of its records,
// and its handbook run.  The expansion and resistivity checks are the
// polyarylamides' (the two families' design guides keep them in one form).
// Header only: the test folder builds its *Test.cpp files.
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <cstddef>
#include <string>
#include <vector>

#include "catalog/UserLabels.h"
#include "data/FunctionsForDataInput.h"
#include "data/PolyarylamidesTestSupport.h"
#include "data/PolymerGradesTestSupport.h"
#include "support/DataTestSupport.h"

namespace PolyphthalamidesTest {

using ElementTest::str;
using P = DefinePropNames;
using PolyarylamidesTest::expectGuideExpansion;
using PolyarylamidesTest::expectResistivityPair;
using PolyarylamidesTest::GuideTolerances;

/// The generic polymer type of the polyphthalamides.
constexpr int PPA_TYPE = 71;

/// Names of the family's classes first to last ("zDefinePolyphthalamidesP00" ...).
inline std::vector<std::string> classNames(int first, int last) {
  return DataTest::range("zDefinePolyphthalamidesP", first, last, 2);
}

/// The family's last class part: zDefinePolyphthalamidesP12 closes its
/// list box.
constexpr int LAST_PART = 12;

/// Names of the family's registered classes in load order, parts 0 to
/// LAST_PART (the later classes may land before the ones between).
inline std::vector<std::string> landedClassNames() {
  std::vector<std::string> names;
  for (const std::string& name : classNames(0, LAST_PART))
    if (DataTest::isRegistered(name)) names.push_back(name);
  return names;
}

/// A run of the family's classes, first to last (see WeightedClassRun).
class Polyphthalamides : public PolyarylamidesTest::Polyarylamides {
 public:
  Polyphthalamides(int first, int last, long start, int records)
      : PolyarylamidesTest::Polyarylamides(classNames(first, last), start, records) {}
};

/// The run of the family's class `part` alone, its `records` records
/// loaded once at index 5.
inline const Polyphthalamides& classRun(int part, int records) {
  return PolymerGradesTest::cachedRun<Polyphthalamides>(
      part, [records](int p) { return new Polyphthalamides(p, p, 5, records); });
}

/// A record as its class appends it (see PolymerGradesTest::GradeRecord).
using Record = PolymerGradesTest::GradeRecord;

/// Expects the run's records to be the rows, in append order, each
/// material a polyphthalamide and each separator of no type.
template <std::size_t N>
void expectRecords(const Polyphthalamides& run, const Record (&rows)[N]) {
  PolymerGradesTest::expectRecordRows(run, rows);
  for (std::size_t i = 0; i < N; ++i) {
    const Material& m = run.record((int)i);
    EXPECT_EQ(m.getFullName() == Material::BREAK_STRING ? 0 : PPA_TYPE, (int)m.getGenericPolymerType()) << i;
  }
}

/// The family's handbook run: every landed class, records by unique ID.
inline const HandbookCheck::Family& handbookFamily() {
  static const HandbookCheck::Family f(landedClassNames(), 100, HandbookCheck::Family::BY_UNIQUE_ID);
  return f;
}

/// Expects the guide's expansion of `uid` by flow direction over 273 to
/// 473.16 K with the tolerances `tol` (see expectGuideExpansion), each
/// direction keeping its own relations; returns the density at 293 K.
inline double expectFlowExpansion(const Polyphthalamides& run, long uid, const GuideTolerances& tol) {
  for (int o = 0; o < 3; ++o) PolyarylamidesTest::expectExpansionRelations(run, uid, o, 273, 473.16, 1e-10);
  return expectGuideExpansion(run, uid, 273, 473.16, tol);
}

/// Expects the shear and bulk moduli of `uid` (phase 0, single values) to be
/// E / (2 (1 + v)) and E / (3 (1 - 2 v)) with the modulus `e` and v its
/// Poisson's ratio.
inline void expectModuliFromE(const Polyphthalamides& run, long uid, double e) {
  SCOPED_TRACE(uid);
  const double v = run.value(uid, P::POISSONS_RATIO, 0, -1, 293.15);
  EXPECT_NEAR(e / (2 * (1 + v)), run.value(uid, P::SHEAR_MODULUS, 0, -1, 293.15), 1e-7);
  EXPECT_NEAR(e / (3 * (1 - 2 * v)), run.value(uid, P::BULK_MODULUS, 0, -1, 293.15), 1e-7);
}

/// Expects the shear and bulk moduli of `uid` (phase 0, single values) to be
/// E / (2 (1 + v)) and E / (3 (1 - 2 v)), v its Poisson's ratio and E its
/// ISO 527 modulus curve (phase 1, orientation 0) at 293 K to one decimal,
/// both with one note and one reference.
inline void expectModuliFromEAndV(const Polyphthalamides& run, long uid) {
  SCOPED_TRACE(uid);
  expectModuliFromE(run, uid, std::round(10 * run.value(uid, P::ELASTIC_MODULUS, 1, 0, 293)) / 10);
  const BlockOfData &g = run.at(uid, P::SHEAR_MODULUS, 0), &k = run.at(uid, P::BULK_MODULUS, 0);
  EXPECT_EQ(str(g.note), str(k.note));
  EXPECT_EQ(str(g.getReference()), str(k.getReference()));
}

/// Expects the isochronous lines of `uid` in phases 0 to 2 (test
/// temperatures), orientations 0 to 3 (1, 10, 100 and 1,000 h): label and
/// note made from the hours text, "1,000" for the last, the hours as the
/// extra value, each running from zero strain to the stress the 1 h line at
/// the first temperature reaches at `end1h` (to 1 %).
inline void expectIsochronousLines(const Polyphthalamides& run, long uid, double end1h) {
  const double hours[] = {1, 10, 100, 1000};
  const double end = run.value(uid, P::ISOCHRONOUS_CREEP, 0, 0, end1h);
  for (int phase = 0; phase < 3; ++phase)
    for (int o = 0; o < 4; ++o) {
      SCOPED_TRACE(testing::Message() << uid << " " << phase << " " << o);
      const BlockOfData& d = run.at(uid, P::ISOCHRONOUS_CREEP, phase, o);
      const FXString text = o == 3 ? FunctionsForDataInput::getValueAsStringWithCommas(1000)
                                   : FXString(std::to_string((int)hours[o]).c_str());
      EXPECT_EQ(str(text + " h"), run.orientationLabel(uid, P::ISOCHRONOUS_CREEP, phase, o));
      const std::string note = str(d.note), tail = str(FunctionsForDataInput::getTotalStrain_IC_Note(text));
      EXPECT_EQ(note.size() - tail.size(), note.rfind(tail));
      EXPECT_EQ(hours[o], d.getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
      EXPECT_EQ(0.0, d.getTemperature(0));
      EXPECT_NEAR(end, run.value(uid, P::ISOCHRONOUS_CREEP, phase, o, d.getTemperature(1)), 0.01 * end);
    }
}

/// Expects the creep modulus of `uid` in tension at 13.8 and 34.5 MPa
/// (orientations 0 and 1) at 23, 125 and 175 C (phases 0 to 2): the label
/// from stress and mode, the stress as extra value, the test temperature
/// converted at load, one note, and the higher stress the lower modulus at
/// each of the `hours`.
inline void expectCreepModulusInTension(const Polyphthalamides& run, long uid, std::vector<double> hours) {
  const double celsius[] = {23, 125, 175}, stress[] = {13.8, 34.5};
  const std::string note = str(run.at(uid, P::CREEP_MODULUS_PLASTICS, 0, 0).note);
  for (int phase = 0; phase < 3; ++phase)
    for (int o = 0; o < 2; ++o) {
      SCOPED_TRACE(testing::Message() << uid << " " << phase << " " << o);
      const BlockOfData& d = run.at(uid, P::CREEP_MODULUS_PLASTICS, phase, o);
      EXPECT_EQ(str(UserLabels::getCreepModulusLabel(stress[o], ConstantsForPlasticsData::CREEP_MOD_IN_TENSION)),
                run.orientationLabel(uid, P::CREEP_MODULUS_PLASTICS, phase, o));
      EXPECT_NEAR(celsius[phase] + 273.15, d.getRefTemperatureK(), 1e-9);
      EXPECT_EQ(stress[o], d.getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
      EXPECT_EQ(note, str(d.note));
      if (o == 1) {
        for (double h : hours)
          EXPECT_LT(run.value(uid, P::CREEP_MODULUS_PLASTICS, phase, 1, h),
                    run.value(uid, P::CREEP_MODULUS_PLASTICS, phase, 0, h))
              << h;
      }
    }
}

}  // namespace PolyphthalamidesTest
