// The Iupilon E-2000 variants E-2000R, E-2000U, E-2000UR and E-2000V
// (zDefinePolycarbonatesP026): counts, one data sheet shared by all four,
// its values and versions, and the moduli from E and v.
#include <gtest/gtest.h>

#include <string>

#include "data/PolycarbonatesTestSupport.h"

namespace {

using namespace PolycarbonatesTest;
using P = DefinePropNames;

const long VARIANTS[] = {12669, 12670, 12671, 12672};

const Polycarbonates& run() {
  static const Polycarbonates n(26, 26, 8, 4);
  return n;
}

// The four share their identity fields but for unique ID and name, and
// every data set.
TEST(PolycarbonatesP026_IupilonE2000Variants, AppendsFourGradesOfOneDataSheet) {
  expectRecordCounts(run(), {{12669, 12, 11}, {12670, 12, 11}, {12671, 12, 11}, {12672, 12, 11}});
  const Material& first = run().byId(VARIANTS[0]);
  EXPECT_EQ(418.15, first.getTg());
  EXPECT_EQ(45, (int)first.getGenericPolymerType());
  EXPECT_EQ(0.0, first.getFillerContentWtPct());
  EXPECT_FALSE(str(first.getMaterialNote()).empty());
  for (long uid : VARIANTS) expectSameDataSheet(first, run().byId(uid));
}

// The surface resistivity alone carries the version 992; the shear and bulk
// moduli follow the data sheet's E and the series' v and cite both sources.
TEST(PolycarbonatesP026_IupilonE2000Variants, DataSheetValues) {
  const long uid = VARIANTS[0];
  expectIupilonDataSheet(run(), {uid, 3e14, 3.1, 6.0e-4, 9.0e-3, 1.2});
  expectModuliFromEAndV(run(), uid, valueOf(run(), uid, P::ELASTIC_MODULUS, 0, -1, 293.15));
  EXPECT_NEAR(2.4, valueOf(run(), uid, P::ELASTIC_MODULUS, 0, -1, 293.15), 1e-9);
  DataTest::forEachDataSet(run().byId(uid), [](int p, int q, int r, const BlockOfData& d) {
    EXPECT_EQ(p == P::SURFACE_ELECTRICAL_RESISTIVITY ? "992" : "948", str(d.getAddEditHistoryVersionStr()))
        << p << " " << q << " " << r;
  });
  const std::string modulusRef = str(run().at(uid, P::ELASTIC_MODULUS, 0).getReference());
  const std::string ratioRef = str(run().at(uid, P::POISSONS_RATIO, 0).getReference());
  EXPECT_NE(modulusRef, ratioRef);
  for (int p : {P::SHEAR_MODULUS, P::BULK_MODULUS}) {
    const std::string ref = str(run().at(uid, p, 0).getReference());
    EXPECT_EQ(0u, ref.find(modulusRef)) << ref;
    EXPECT_EQ(ref.size() - ratioRef.size(), ref.rfind(ratioRef)) << ref;
  }
}

// The elongation and flexural values sit at orientation 0 of their
// standard's phase; the other single values at phase level.
TEST(PolycarbonatesP026_IupilonE2000Variants, PhaseLabelsNameTheStandards) {
  const long uid = VARIANTS[0];
  const struct {
    int property;
    const char* phase;
    int orientation;
  } rows[] = {{P::SURFACE_ELECTRICAL_RESISTIVITY, "IEC 60093", -1},
              {P::ELASTIC_MODULUS, "ISO 527", -1},
              {P::YIELD_STRENGTH, "ISO 527", -1},
              {P::PERCENT_ELONGATION, "ISO 527", 0},
              {P::FLEXURAL_MODULUS, "ISO 178", 0},
              {P::FLEXURAL_STRENGTH, "ISO 178", 0},
              {P::DISSIPATION_FACTOR, "IEC 60250", 0},
              {P::POISSONS_RATIO, "solid", -1}};
  for (const auto& r : rows) {
    EXPECT_EQ(r.phase, run().phaseLabel(uid, r.property, 0)) << r.property;
    EXPECT_NE(nullptr, run().find(uid, r.property, 0, r.orientation)) << r.property;
  }
  EXPECT_EQ("2 mm/min", run().orientationLabel(uid, P::FLEXURAL_MODULUS, 0, 0));
}

}  // namespace
