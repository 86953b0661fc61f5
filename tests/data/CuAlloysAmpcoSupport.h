// The checks the tests of the producer AMPCO's alloys (zDefineCuAlloysP65
// onwards) share: the values given for all forms, the tensile values of a
// product form or size, and the data sheets a record cites.  Header only.
#pragma once

#include <set>
#include <string>
#include <utility>

#include "catalog/DefinePropNames.h"
#include "data/CuAlloysP19_Support.h"
#include "data/CuAlloysTestSupport.h"

namespace CuAlloysTest {

/// Expects the values `uid` gives for all forms: the resistivity `rho`
/// stored twice on phase 0 "all forms", the specific heat `cpJ` J/(g-K) in
/// cal/(g-K) and the diffusivity k / (rho cp) at 293 K.
inline void expectAmpcoAllForms(const Coppers& run, long uid, double rho, double cpJ) {
  SCOPED_TRACE(testing::Message() << "all forms of " << uid);
  expectResistivityPair(run, uid, rho, "all forms");
  expectDiffusivityFromOwnValues(run, uid, -1, -1);
  EXPECT_NEAR(cpJ / 4.184, run.rt(uid, DefinePropNames::SPECIFIC_HEAT, 0), 1e-9);
  EXPECT_EQ("all forms", run.phaseLabel(uid, DefinePropNames::THERMAL_CONDUCTIVITY, 0));
}

/// Expects every tensile place (phase, orientation) of `uid`: its tensile
/// strength, yield strength and elongation sharing one note and one data
/// sheet, the yield under the tensile strength, the note opening with the
/// product form but at the places `notOpening`; returns the places seen.
inline int expectAmpcoTensilePlaces(const Coppers& run, long uid, const std::set<std::pair<int, int>>& notOpening) {
  using DP = DefinePropNames;
  int places = 0;
  DataTest::forEachDataSet(run.byId(uid), [&](int p, int q, int o, const BlockOfData& d) {
    if (p != DP::ULTIMATE_TENSILE_STRENGTH) return;
    SCOPED_TRACE(testing::Message() << uid << " " << q << " " << o);
    ++places;
    for (int other : {DP::YIELD_STRENGTH, DP::PERCENT_ELONGATION}) {
      EXPECT_EQ(str(d.note), str(run.at(uid, other, q, o).note));
      EXPECT_EQ(str(d.getReference()), str(run.at(uid, other, q, o).getReference()));
    }
    EXPECT_LT(run.rt(uid, DP::YIELD_STRENGTH, q, o), run.rt(uid, p, q, o));
    std::string form = run.phaseLabel(uid, p, q), words = form;
    const size_t amp = words.find(" & ");
    if (amp != std::string::npos) words.replace(amp, 3, " and ");
    const bool opensWithForm = str(d.note).find(form + ", ") == 0 || str(d.note).find(words + ", ") == 0;
    EXPECT_EQ(notOpening.count({q, o}) == 0, opensWithForm);
  });
  return places;
}

/// The data sheets the records `uids` cite.
inline std::set<std::string> dataSheetsOf(const Coppers& run, std::initializer_list<long> uids) {
  std::set<std::string> sheets;
  for (long uid : uids)
    DataTest::forEachDataSet(run.byId(uid),
                             [&](int, int, int, const BlockOfData& d) { sheets.insert(str(d.getReference())); });
  return sheets;
}

}  // namespace CuAlloysTest
