// The gear, bearing, chromium and heat-resisting steels of zDefineFeAlloysP062
// to zDefineFeAlloysP069, for their tests: the record table each class's
// test writes, and each class loaded once on its own, with the unique IDs of
// its records.  Header only: the test folder builds its *Test.cpp files.
#pragma once

#include <string>
#include <vector>

#include "data/FeAlloysTestSupport.h"

namespace FeAlloysP062Test {

using namespace FeAlloysTest;

struct Row {
  long uid;  // -1: a separator
  const char* name;
  std::vector<Designation> designations;
  const char* otherNames;
  const char* composition;
  int curves, singles;
  double solidus, liquidus;
  const char* family = "Fe";
};

inline const Row SEPARATOR = {-1, "-----", {}, "", "", 0, 0, 0, 0};

/// Expects the rows' records in order from `steels`, and the index to
/// advance by their number when the class is loaded alone.
inline void expectRows(const Steels& steels, int part, const std::vector<Row>& rows) {
  ASSERT_EQ(rows.size(), (size_t)steels.records());
  for (int i = 0; i < steels.records(); ++i) {
    const Row& r = rows[i];
    const Material& rec = steels.record(i);
    SCOPED_TRACE(r.name);
    expectIdentity(rec, r.uid, r.name, r.otherNames, r.composition, r.family);
    expectDesignations(rec, r.designations);
    EXPECT_EQ(r.solidus, rec.getTsol());
    EXPECT_EQ(r.liquidus, rec.getTliq());
    const SetCounts n = countSets(rec);
    EXPECT_EQ(r.curves, n.curves);
    EXPECT_EQ(r.singles, n.singles);
  }
  expectAppends({part, (long)rows.size(), rows[0].uid}, 40, 100);
}

/// zDefineFeAlloysP062: AF1410 and the Ferrium C61, C64 and M54 steels.
inline const Steels& ferrium() {
  static const Steels s(62, 62, 3000, 4);
  return s;
}

constexpr long AF1410 = 6120, C61 = 1215, C64 = 1216, M54 = 1217;

/// zDefineFeAlloysP063: Ferrium S53 to AL-6XN.
inline const Steels& duplexAndAustenitic() {
  static const Steels s(63, 63, 3100, 7);
  return s;
}

constexpr long S53 = 1218, P800 = 17513, D255 = 1219, ATI332 = 8961, ATI334 = 8962, AL6XN = 1220;

/// zDefineFeAlloysP064: 12Cr steels and cast IN-519.
inline const Steels& chromiumSteels() {
  static const Steels s(64, 64, 3200, 5);
  return s;
}

constexpr long HT9 = 1221, IN519 = 1222, LAPELLOY = 1223, H46 = 1224, CR1225 = 1918;

/// zDefineFeAlloysP065: NCF 3015 and six chromium steels.
inline const Steels& chromiumAluminiumSteels() {
  static const Steels s(65, 65, 3300, 7);
  return s;
}

constexpr long NCF3015 = 1225, W13964 = 1226, W14037 = 1227, W14122 = 1228, W14713 = 1232, W14724 = 1229, W14732 = 11637;

/// zDefineFeAlloysP066: five high-temperature stainless steels.
inline const Steels& heatResistingSteels() {
  static const Steels s(66, 66, 3400, 5);
  return s;
}

constexpr long W14736 = 12732, W14821 = 11638, W14873 = 11705, W14887 = 12735, W14910 = 1230;

/// zDefineFeAlloysP067: chromium steels with creep data.
inline const Steels& creepResistingSteels() {
  static const Steels s(67, 67, 3500, 6);
  return s;
}

constexpr long W14922 = 11642, W14923 = 1231, W14960 = 12298, FT4742 = 1233, FT4828 = 3119, E40K = 1234;

/// zDefineFeAlloysP068: Vac-Arc, COST and CBS steels.
inline const Steels& hotWorkAndBearingSteels() {
  static const Steels s(68, 68, 3600, 5);
  return s;
}

constexpr long VACARC = 1235, COSTE = 10233, COSTFB2 = 10232, CBS50 = 1236, CBS600 = 1237;

/// zDefineFeAlloysP069: CSS-42L, CRB-7 and Sanicro 25.
inline const Steels& bearingAndAusteniticSteels() {
  static const Steels s(69, 69, 3700, 3);
  return s;
}

constexpr long CSS42L = 1638, CRB7 = 1238, SANICRO25 = 1239;

}  // namespace FeAlloysP062Test
