// zDefinePolymerCompositesP01: the class's records, and its first group,
// the light-curable dental filling materials Compoglass F, Tetric and
// Valux Plus near mouth temperature.
#include <gtest/gtest.h>

#include <cmath>

#include "data/PolymerCompositesP00_Support.h"

namespace {

using namespace pc00;

const Run& run() { return classRun(1, 7); }

const Record ROWS[] = {
    {-1, "-----", 0, 0, 0, 0, 0},
    {2262, "Compoglass F", 0, 0, 0, 7, 0},
    {2263, "Tetric", 0, 0, 64, 7, 0},
    {2264, "Valux Plus", 0, 0, 85, 7, 0},
    {-1, "-----", 0, 0, 0, 0, 0},
    {2265, "CFK-Vicotex 913-46%-G 814", 0, 0, 45, 2, 1},
    {2266, "Carbon fiber / epoxy", 0, 0, 60, 2, 0},
};

struct Dental {
  long uid;
  double rho293, diffusivityEnd;
} const DENTAL[] = {{2262, 2.22, 378.16}, {2263, 2.29, 368.16}, {2264, 2.09, 388.16}};

}  // namespace

// The separators of this class carry no family.
TEST(PolymerCompositesP01_DentalFillingMaterials, RecordsAndIdentity) {
  expectRecords(run(), ROWS, "C", "");
  EXPECT_EQ(2, run().separators());
  EXPECT_EQ(12, (int)run().byId(2266).getGenericPolymerType());
  EXPECT_EQ(0, (int)run().byId(2265).getGenericPolymerType());
  for (const Dental& d : DENTAL) EXPECT_EQ(0, (int)run().byId(d.uid).getGenericPolymerType());
}

// Compoglass F's dL/L, the source's own, gives 5e-12 at 293 K.
TEST(PolymerCompositesP01_DentalFillingMaterials, ExpansionCurvesHoldTogether) {
  for (const Dental& d : DENTAL) expectExpansionRelations(run(), d.uid, -1, d.uid == 2262 ? 1e-11 : 1e-12);
}

// The density is rho(293 K) / (1 + dL/L)^3 to within 1e-6 over its range.
TEST(PolymerCompositesP01_DentalFillingMaterials, DensityFollowsTheExpansion) {
  for (const Dental& d : DENTAL) {
    SCOPED_TRACE(d.uid);
    EXPECT_NEAR(d.rho293, run().value(d.uid, P::DENSITY, 0, -1, 293.0), 1e-6 * d.rho293);
    for (double x = 288; x <= 328.16; x += 4.0) {
      const double want = d.rho293 / std::pow(1.0 + run().value(d.uid, P::DL_L, 0, -1, x), 3);
      EXPECT_NEAR(want, run().value(d.uid, P::DENSITY, 0, -1, x), 1.5e-6 * want) << x;
    }
  }
}

// Expansion 288 to 328.16 K, conductivity and specific heat 283 to 323.16
// K, the diffusivity from 283 K to the record's own end; one segment each.
TEST(PolymerCompositesP01_DentalFillingMaterials, CurveRanges) {
  for (const Dental& d : DENTAL) {
    SCOPED_TRACE(d.uid);
    struct R {
      int p;
      double lo, hi;
    } const RANGES[] = {{P::DL_L, 288, 328.16},
                        {P::DENSITY, 288, 328.16},
                        {P::MTE, 288, 328.16},
                        {P::CTE, 288, 328.16},
                        {P::THERMAL_CONDUCTIVITY, 283, 323.16},
                        {P::THERMAL_DIFFUSIVITY, 283, d.diffusivityEnd},
                        {P::SPECIFIC_HEAT, 283, 323.16}};
    for (const R& r : RANGES) {
      const BlockOfData& b = run().at(d.uid, r.p, 0);
      ASSERT_EQ(1, b.getNumOfEqu()) << r.p;
      EXPECT_EQ(r.lo, b.getTemperature(0)) << r.p;
      EXPECT_EQ(r.hi, b.getTemperature(1)) << r.p;
      EXPECT_EQ(str(PhaseOrientationNames::DEFAULT_VERSION_HISTORY), str(b.getAddEditHistoryVersionStr()));
    }
  }
}

// The expansion sets cite the expansivity paper, the others the paper on
// the thermal properties; every note opens with the record's description.
TEST(PolymerCompositesP01_DentalFillingMaterials, NotesAndReferences) {
  const std::string d2 = str(run().at(2262, P::CTE, 0).getReference()),
                    d1 = str(run().at(2262, P::SPECIFIC_HEAT, 0).getReference());
  EXPECT_NE(d1, d2);
  for (const Dental& d : DENTAL) {
    const std::string n = str(run().at(d.uid, P::CTE, 0).note);
    for (int p : {P::DL_L, P::DENSITY, P::MTE, P::CTE}) {
      EXPECT_EQ(d2, str(run().at(d.uid, p, 0).getReference())) << d.uid << " " << p;
      EXPECT_EQ(0u, str(run().at(d.uid, p, 0).note).find(n)) << d.uid << " " << p;
    }
    for (int p : {P::THERMAL_CONDUCTIVITY, P::THERMAL_DIFFUSIVITY, P::SPECIFIC_HEAT}) {
      EXPECT_EQ(d1, str(run().at(d.uid, p, 0).getReference())) << d.uid << " " << p;
      EXPECT_EQ(n, str(run().at(d.uid, p, 0).note)) << d.uid << " " << p;
    }
  }
}
