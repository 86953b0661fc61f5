// zDefinePolymerCompositesP01: the class's records, and its first group,
// the light-curable dental filling materials Compoglass F, Tetric and
// Valux Plus near mouth temperature.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <iterator>

#include "data/PolymerCompositesP00_Support.h"

namespace {

using namespace pc00;

const Run& run() { return classRun(1, 20); }

const Record ROWS[] = {
    {-1, "-----", 0, 0, 0, 0, 0},
    {2262, "Compoglass F", 0, 0, 0, 7, 0},
    {2263, "Tetric", 0, 0, 64, 7, 0},
    {2264, "Valux Plus", 0, 0, 85, 7, 0},
    {-1, "-----", 0, 0, 0, 0, 0},
    {2265, "CFK-Vicotex 913-46%-G 814", 0, 0, 45, 2, 1},
    {2266, "Carbon fiber / epoxy", 0, 0, 60, 2, 0},
    {-1, "-----", 0, 0, 0, 0, 0},
    {2267, "Permaglass 22 FE", 0, 0, Material::UNDEFINED_FILLER_CONTENT_WT_PCT, 12, 0},
    {2268, "Glass fiber/polyester", 0, 0, Material::UNDEFINED_FILLER_CONTENT_WT_PCT, 6, 0},
    {17478, "Glass fiber/vinyl ester", 0, 0, 57, 9, 0},
    {2269, "Glass fiber/polyurethane (50% hardener)", 0, 0, 20, 1, 0},
    {2270, "Glass fiber/polyurethane (75% hardener)", 0, 0, 20, 1, 0},
    {-1, "-----", 0, 0, 0, 0, 0},
    {2271, "Ciba-Geigy 219 epoxy - 10 silica powder (vol %)", 0, 0, 20, 1, 0},
    {2272, "Ciba-Geigy 219 epoxy - 20 silica powder (vol %)", 0, 0, 40, 1, 0},
    {2273, "Ciba-Geigy 219 epoxy - 30 silica powder (vol %)", 0, 0, 60, 1, 0},
    {2274, "Ciba-Geigy 219 epoxy - 40 silica powder (vol %)", 0, 0, 80, 1, 0},
    {2275, "Ciba-Geigy 219 epoxy - 20 glass spheres (vol %)", 0, 0, 40, 1, 0},
    {2276, "Ciba-Geigy 219 epoxy - 20 copper (vol %)", 0, 0, 75, 1, 0},
};

// The records of generic polymer type 12, "EP (Epoxy resin)"; the others
// set none.
const long EPOXIES[] = {2266, 2267, 2271, 2272, 2273, 2274, 2275, 2276};

struct Dental {
  long uid;
  double rho293, diffusivityEnd;
} const DENTAL[] = {{2262, 2.22, 378.16}, {2263, 2.29, 368.16}, {2264, 2.09, 388.16}};

}  // namespace

// The separators of this class carry no family; Permaglass alone is
// tagged "C Si".  Compoglass F sets no filler content and keeps 0, the two
// glass fabrics the undefined -1.
TEST(PolymerCompositesP01_DentalFillingMaterials, RecordsAndIdentity) {
  expectRecords(run(), ROWS, "C", "", {{2267, "C Si"}});
  EXPECT_EQ(4, run().separators());
  for (const Record& r : ROWS) {
    if (r.uid == -1) continue;
    const bool epoxy = std::find(std::begin(EPOXIES), std::end(EPOXIES), r.uid) != std::end(EPOXIES);
    EXPECT_EQ(epoxy ? 12 : 0, (int)run().byId(r.uid).getGenericPolymerType()) << r.uid;
  }
  // Three records take other names, the two epoxy laminates one and the same.
  for (const Record& r : ROWS) {
    if (r.uid == -1) continue;
    const bool named = r.uid == 2266 || r.uid == 2267 || r.uid == 17478;
    EXPECT_EQ(named, !str(run().byId(r.uid).getOtherNames()).empty()) << r.uid;
  }
  EXPECT_EQ(str(run().byId(2266).getOtherNames()), str(run().byId(2267).getOtherNames()));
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
