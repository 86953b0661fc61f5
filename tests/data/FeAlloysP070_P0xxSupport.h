// The 200- and 300-series austenitic stainless steels of zDefineFeAlloysP070
// onwards, for their tests: each class loaded once on its own, with the unique
// IDs of its records.  Header only: the test folder builds its *Test.cpp files.
#pragma once

#include <vector>

#include "data/FeAlloysP062_P069Support.h"

namespace FeAlloysP070Test {

using namespace FeAlloysP062Test;

/// Curves and single values of one property of a record.
struct PropertyCount {
  int property, curves, singles;
};

/// Expects the counts of each listed property and that together they are
/// all `total` data sets of the record.
inline void expectPropertyCounts(const Material& m, const std::vector<PropertyCount>& rows, int total) {
  int all = 0;
  for (const PropertyCount& r : rows) {
    const SetCounts n = countSets(m, r.property);
    EXPECT_EQ(r.curves, n.curves) << r.property;
    EXPECT_EQ(r.singles, n.singles) << r.property;
    all += n.all();
  }
  EXPECT_EQ(total, all);
}

/// zDefineFeAlloysP070: the separator of the group and type 201.
inline const Steels& type201() {
  static const Steels s(70, 70, 3800, 2);
  return s;
}

constexpr long T201 = 1240;

/// zDefineFeAlloysP071: type 201L.
inline const Steels& type201L() {
  static const Steels s(71, 71, 3900, 1);
  return s;
}

constexpr long T201L = 1241;

/// zDefineFeAlloysP072: types 201LN and 202.
inline const Steels& types201LN202() {
  static const Steels s(72, 72, 3925, 2);
  return s;
}

constexpr long T201LN = 1242, T202 = 1243;

/// zDefineFeAlloysP073: type 301.
inline const Steels& type301() {
  static const Steels s(73, 73, 3950, 1);
  return s;
}

constexpr long T301 = 1244;

/// zDefineFeAlloysP074: types 301LN, 302 and 302HQ.
inline const Steels& types301LN302() {
  static const Steels s(74, 74, 3975, 3);
  return s;
}

constexpr long T301LN = 12272, T302 = 1245, T302HQ = 1246;

/// zDefineFeAlloysP075: types 302HQ-FM, 303 and 303Al.
inline const Steels& freeMachiningSteels() {
  static const Steels s(75, 75, 4000, 3);
  return s;
}

constexpr long T302HQFM = 1247, T303 = 1248, T303AL = 1249;

/// zDefineFeAlloysP076: type 304.
inline const Steels& type304() {
  static const Steels s(76, 76, 4100, 1);
  return s;
}

constexpr long T304 = 1250;

/// zDefineFeAlloysP077: types 304 Cu and 304L.
inline const Steels& type304Cu304L() {
  static const Steels s(77, 77, 4200, 2);
  return s;
}

constexpr long T304CU = 3120, T304L = 1251;

}  // namespace FeAlloysP070Test
