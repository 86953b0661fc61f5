// The other-materials line, zDefineOtherMatsP00 on, for its tests: runs of
// the family's classes loaded once with the atomic weights, and the
// family's record checks (kept general for every class of the family): a
// separator carries the break name and nothing else; a material its unique
// ID, a name and an element family of element symbols.
// Header only: the test folder builds its *Test.cpp files.
#pragma once

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "catalog/UserLabels.h"
#include "data/MineralsRocksSoilsP03_Support.h"
#include "notes/PhaseOrientationNames.h"

namespace other00 {

using min03::atomicWeights;
using min03::P;
using min03::str;
using min03::valueAt;

/// Names of the family's classes first to last ("zDefineOtherMatsP00" ...).
inline std::vector<std::string> classNames(int first, int last) {
  return DataTest::range("zDefineOtherMatsP", first, last, 2);
}

/// A run of the family's classes, first to last (see WeightedClassRun).
class OtherMats : public WeightedClassRun {
 public:
  OtherMats(int first, int last, long start, int records) : WeightedClassRun(classNames(first, last), start, records) {}
};

/// zDefineOtherMatsP00 (air) loaded at an index away from 0.
inline const OtherMats& p00() {
  static const OtherMats m(0, 0, 40, 1);
  return m;
}

/// zDefineOtherMatsP01 (Glyptal and sea water) loaded at an index away from 0.
inline const OtherMats& p01() {
  static const OtherMats m(1, 1, 40, 4);
  return m;
}

/// zDefineOtherMatsP02 (the sulfuryl fluoride and sulfur dioxide mixtures)
/// loaded at an index away from 0.
inline const OtherMats& p02() {
  static const OtherMats m(2, 2, 40, 2);
  return m;
}

/// The family's check of one record.
inline void expectOtherRecord(const Material& r, bool separator) {
  if (separator) {
    EXPECT_TRUE(r.getFullName() == Material::BREAK_STRING);
    EXPECT_EQ(-1, r.getUniqueID());
    EXPECT_EQ(0, DataTest::countDataSets(r));
    return;
  }
  EXPECT_GT(r.getUniqueID(), 0);
  EXPECT_FALSE(str(r.getFullName()).empty());
  min03::expectElementFamily(r);
}

/// The orientation labels of a pressure series, in order, from its
/// pressures in MPa (0.1 MPa takes the atmospheric-pressure label).
inline std::vector<std::string> pressureLabels(const std::vector<double>& mpa) {
  std::vector<std::string> labels;
  for (double p : mpa) {
    char text[32];
    std::snprintf(text, sizeof text, "%g MPa", p);
    labels.push_back(p == 0.1 ? str(PhaseOrientationNames::AT_0p1_MPa_1_ATM())
                              : str(UserLabels::getPressureMeasuredAtLabel(text)));
  }
  return labels;
}

}  // namespace other00
