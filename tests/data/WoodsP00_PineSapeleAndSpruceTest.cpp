// Pine, sapele and spruce (zDefineWoodsP01): their records, the pine and
// spruce species tables and the storage-modulus curves.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "data/WoodsP00_Support.h"
#include "model/Material.h"
#include "notes/ConstantsForPlasticsData.h"

namespace {

using namespace woods00;

// Checks the records of one wood class against tables written out in the tests. The run is built
// once, on first use, and the tests share that one const object, so none of them depends on
// another having run before it. The record list is read by position; the curve and species checks
// find a data set by unique id, property, phase and, where there is one, orientation, and then
// compare its values, labels and notes.
const Woods& woods() {
  static const Woods r(1, 1, 50, 3);
  return r;
}

constexpr long PINE = 2940, SAPELE = 2941, SPRUCE = 2942;

}  // namespace

TEST(WoodsP01, RecordsInOrder) {
  // Pine's 60 matches its species table: 12 species with one density, two conductivities and two
  // diffusivities, 12 x 5. Spruce's 25 is 5 x 5 in the same way.
  expectRows(woods(), {{PINE, "Pine", "C", "", "", 3, 60}, {SAPELE, "Sapele", "C", "", "", 1, 1}, {SPRUCE, "Spruce", "C", "", "", 1, 25}});
  for (int i = 0; i < 3; ++i) {
    expectVersion(woods().record(i), "948");
    EXPECT_EQ("", str(woods().record(i).getMaterialNote()));
  }
  // The properties each record holds.
  const struct {
    long uid;
    std::vector<int> properties;
  } held[] = {{PINE, {P::THERMAL_CONDUCTIVITY, P::ELASTIC_MODULUS, P::SHEAR_MODULUS, P::DENSITY, P::THERMAL_DIFFUSIVITY}},
              {SAPELE, {P::SHEAR_MODULUS, P::DENSITY}},
              {SPRUCE, {P::THERMAL_CONDUCTIVITY, P::SHEAR_MODULUS, P::DENSITY, P::THERMAL_DIFFUSIVITY}}};
  for (const auto& h : held) {
    std::vector<int> found;
    DataTest::forEachDataSet(woods().byId(h.uid), [&](int p, int, int, const BlockOfData&) {
      // A property is noted when it differs from the last one noted, so its many phases and
      // orientations leave one entry. This needs the visit to be grouped by property and, as the
      // wanted list is sorted, in ascending order.
      if (found.empty() || found.back() != p) found.push_back(p);
    });
    std::vector<int> want = h.properties;
    std::sort(want.begin(), want.end());
    EXPECT_EQ(want, found) << h.uid;
  }
}

// Each diffusivity is the conductivity over the species' density and 1.618
// J/g-K; the eastern white pine's diffusivities are labelled "eastern pine".
TEST(WoodsP01, SpeciesTables) {
  const Woods& r = woods();
  // A row without a sixth value keeps its species label for the diffusivities too. For eastern
  // white, oven dried, the expected diffusivity is 0.00091 / (0.37 x 1.618) = 0.00152006, matched
  // to half a unit in the ninth decimal.
  expectSpeciesTable(r, PINE,
                     {{0, "eastern white", 0.37, 0.00091, 0.0011, "eastern pine"},
                      {1, "jack", 0.45, 0.0011, 0.0013},
                      {2, "loblolly", 0.54, 0.0012, 0.0015},
                      {3, "lodgepole", 0.43, 0.001, 0.0012},
                      {4, "longleaf", 0.62, 0.0014, 0.0017},
                      {5, "pitch", 0.53, 0.0012, 0.0015},
                      {6, "ponderosa", 0.42, 0.001, 0.0012},
                      {7, "red", 0.46, 0.0011, 0.0013},
                      {8, "shortleaf", 0.54, 0.0012, 0.0015},
                      {9, "slash", 0.61, 0.0014, 0.0017},
                      {10, "sugar", 0.37, 0.0009, 0.0011},
                      {11, "western white", 0.4, 0.001, 0.0012}},
                     1.618, 9);
  expectSpeciesTable(r, SPRUCE,
                     {{0, "black", 0.43, 0.001, 0.0012},
                      {1, "engelmann", 0.37, 0.0009, 0.0011},
                      {2, "red", 0.42, 0.001, 0.0012},
                      {3, "sitka", 0.42, 0.001, 0.0012},
                      {4, "white", 0.37, 0.0009, 0.0011}},
                     1.618, 9);
  // Phases count from 0, so 12 pines end at phase 11 and 5 spruces at phase 4; the next phase must
  // be absent.
  EXPECT_EQ(nullptr, DataTest::phase(r.byId(PINE), P::DENSITY, 12));
  EXPECT_EQ(nullptr, DataTest::phase(r.byId(SPRUCE), P::THERMAL_CONDUCTIVITY, 5));
  const BlockOfData& sapele = r.at(SAPELE, P::DENSITY, 0);
  EXPECT_EQ("solid", r.phaseLabel(SAPELE, P::DENSITY, 0));
  EXPECT_EQ("", str(sapele.note));
  EXPECT_EQ(str(r.at(SAPELE, P::SHEAR_MODULUS, 0).getReference()), str(sapele.getReference()));
  EXPECT_DOUBLE_EQ(0.607, valueAt(sapele, P::DENSITY, 293.15));
}

// The storage moduli: pine across the grain (tangential softer than
// radial, continuous at 253 K) and the three woods along it.
TEST(WoodsP01, StorageModulusCurves) {
  const Woods& r = woods();
  const std::string sm = str(ConstantsForPlasticsData::STORAGE_MODULUS);
  const BlockOfData& radial = r.at(PINE, P::ELASTIC_MODULUS, 0, 1);
  const BlockOfData& tangential = r.at(PINE, P::ELASTIC_MODULUS, 0, 0);
  EXPECT_EQ("radial, " + sm, r.orientationLabel(PINE, P::ELASTIC_MODULUS, 0, 1));
  EXPECT_EQ("tangential, " + sm, r.orientationLabel(PINE, P::ELASTIC_MODULUS, 0, 0));
  EXPECT_EQ("cut from clear sapwood", r.phaseLabel(PINE, P::ELASTIC_MODULUS, 0));
  // The modulus is held under the two orientations, with nothing at phase level.
  EXPECT_EQ(nullptr, r.find(PINE, P::ELASTIC_MODULUS, 0));
  // Both equations are evaluated at the break itself. Each must come within 5e-5 of 0.5613, so the
  // pieces can differ there by no more than 1e-4.
  EXPECT_NEAR(0.5613, DataTest::polynomialValue(tangential.getEquation(0), 253.0), 5e-5);
  EXPECT_NEAR(0.5613, DataTest::polynomialValue(tangential.getEquation(1), 253.0), 5e-5);
  EXPECT_NEAR(0.3555, valueAt(tangential, P::ELASTIC_MODULUS, 293.15), 5e-5);
  EXPECT_NEAR(1.0773, valueAt(radial, P::ELASTIC_MODULUS, 293.15), 5e-5);
  EXPECT_NEAR(2.0810, valueAt(radial, P::ELASTIC_MODULUS, 153.0), 5e-5);
  EXPECT_EQ(str(radial.note), str(tangential.note));
  // Compares the tail of the note. A note shorter than the label would wrap the unsigned
  // subtraction, and substr would throw instead of comparing.
  EXPECT_EQ(sm, str(radial.note).substr(str(radial.note).size() - sm.size()));
  const double at293[] = {2.8970, 3.4853, 2.9132};
  const long uids[] = {PINE, SAPELE, SPRUCE};
  // The values and the ids are paired by position, so both arrays must keep the same order.
  for (int i = 0; i < 3; ++i) {
    const BlockOfData& g = r.at(uids[i], P::SHEAR_MODULUS, 0);
    EXPECT_NEAR(at293[i], valueAt(g, P::SHEAR_MODULUS, 293.15), 5e-5) << uids[i];
    EXPECT_EQ(sm, r.phaseLabel(uids[i], P::SHEAR_MODULUS, 0));
    EXPECT_EQ(0u, str(g.note).find(sm + ", ")) << uids[i];
  }
}
