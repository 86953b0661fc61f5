// The magnesium family, zDefineMgAlloysP00 onwards, for its tests: a class
// of the family loaded once away from index 0, the identity every record
// shows and the tensile values the notes of its flow curves state.  Header
// only: the test folder builds its *Test.cpp files.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "catalog/DefinePropNames.h"
#include "data/ElementTestSupport.h"
#include "data/FeAlloysTestSupport.h"
#include "data/HandbookCheckSupport.h"
#include "data/RecordLookups.h"
#include "data/WeightedClassRun.h"
#include "model/BlockOfData.h"
#include "model/Material.h"
#include "support/DataTestSupport.h"

namespace MgAlloysTest {

using ElementTest::atomicWeights;
using ElementTest::str;
using FeAlloysTest::countSets;
using FeAlloysTest::Designation;
using FeAlloysTest::expectDesignations;

/// Names of the family's classes first to last ("zDefineMgAlloysP00" ...).
inline std::vector<std::string> classNames(int first, int last) {
  return DataTest::range("zDefineMgAlloysP", first, last, 2);
}

/// One class of the family (`records` records) loaded once at `start`.
inline const WeightedClassRun& classRun(int part, long start, int records) {
  static std::map<int, std::unique_ptr<WeightedClassRun>> runs;
  std::unique_ptr<WeightedClassRun>& r = runs[part];
  if (!r) r.reset(new WeightedClassRun(classNames(part, part), start, records));
  return *r;
}

/// Short names for the family's handbook audits: the case type, its
/// sources and the properties the audits name.
namespace Shorthand {
using HandbookCheck::Case;
using HandbookCheck::Source;
using namespace HandbookCheck::Shorthand;
constexpr int EL = DefinePropNames::PERCENT_ELONGATION;
constexpr int FLOW = DefinePropNames::TRUE_STRESS_TRUE_STRAIN;
constexpr int COMP_FLOW = DefinePropNames::COMP_TRUE_STRESS_STRAIN;
constexpr int CYS = DefinePropNames::COMP_YIELD_STRENGTH;
constexpr int EN = DefinePropNames::FATIGUE_E_N_CURVE;
constexpr int ISO = DefinePropNames::ISOCHRONOUS_CREEP;
constexpr int CS = DefinePropNames::CREEP_STRENGTH;
constexpr int SN = DefinePropNames::FATIGUE_S_N_CURVE;
constexpr int RUP = DefinePropNames::STRESS_RUPTURE;
}  // namespace Shorthand

/// Expects what every material record of the family shows: its unique ID
/// and full name, element family "Mg", and no other names or molecular
/// weight.
inline void expectMaterialRecord(const Material& m, long uid, const std::string& name) {
  EXPECT_EQ(uid, m.getUniqueID());
  EXPECT_EQ(name, str(m.getFullName()));
  EXPECT_EQ("Mg", str(m.getElementFamily()));
  EXPECT_EQ("", str(m.getOtherNames()));
  EXPECT_EQ(0.0, m.getMolecularWeight());
}

/// Expects the identity of a material record without melting data: that of
/// every record, and its composition.
inline void expectIdentity(const Material& m, long uid, const std::string& name, const std::string& composition) {
  expectMaterialRecord(m, uid, name);
  EXPECT_EQ(composition, str(m.getComposition()));
  EXPECT_EQ(0.0, m.getTsol());
  EXPECT_EQ(0.0, m.getTliq());
}

/// Expects a separator record of the family: the break string, element
/// family "Mg", no unique ID, composition or data.
inline void expectSeparator(const Material& m) {
  EXPECT_EQ(Material::BREAK_STRING, m.getFullName());
  EXPECT_EQ(-1, m.getUniqueID());
  EXPECT_EQ("Mg", str(m.getElementFamily()));
  EXPECT_EQ("", str(m.getComposition()));
  EXPECT_EQ(0, DataTest::countDataSets(m));
}

/// The number a note gives after `name` ("UTS = SS(250.00 MPa)SS"); 0, with
/// a failure, when the note has none.
inline double noteValue(const std::string& note, const std::string& name) {
  const size_t at = note.find(name + " = SS(");
  EXPECT_NE(std::string::npos, at) << name << " in " << note;
  return at == std::string::npos ? 0 : std::atof(note.c_str() + at + name.size() + 6);
}

/// One class of the family loaded on its own (records by unique ID), for
/// its handbook audit.
inline const HandbookCheck::Family& auditOf(int part) {
  static std::vector<std::unique_ptr<HandbookCheck::Family>> byPart(40);
  std::unique_ptr<HandbookCheck::Family>& f = byPart.at(part);
  if (!f) f = std::make_unique<HandbookCheck::Family>(classNames(part, part), 20, HandbookCheck::Family::BY_UNIQUE_ID);
  return *f;
}

}  // namespace MgAlloysTest
