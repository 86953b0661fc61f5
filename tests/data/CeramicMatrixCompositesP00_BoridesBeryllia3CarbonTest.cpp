// The diboride, beryllia and carbon composites of
// zDefineCeramicMatrixCompositesP02: their records and separators, the
// compositions built from the atomic weights, the carbon/carbon sets
// through the thickness and in plane, and the relations the derived sets
// follow.
#include <gtest/gtest.h>

#include <string>

#include "data/CeramicMatrixCompositesP00_Support.h"

namespace {

using namespace cmc00;

constexpr long ZSH = 413, ZSC = 414, ZBS78 = 3385, ZBS37 = 3387, BETH20 = 418, CARBITEX = 419, N112 = 420,
               LANGLEY1 = 421, LANGLEY2 = 422;

}  // namespace

TEST(CeramicMatrixCompositesP02, RecordsSeparatorsAndSets) {
  const Composites& r = compositesP02();
  ASSERT_EQ(r.start() + 17, r.end());
  const long ids[] = {413, 414, -1, 3385, 3386, 3387, -1, 415, 416, 417, 418, -1, 419, 420, -1, 421, 422};
  const int sets[] = {4, 14, 0, 7, 7, 7, 0, 1, 1, 1, 1, 0, 9, 8, 0, 6, 6};
  for (int i = 0; i < 17; ++i) {
    SCOPED_TRACE(i + 1);
    EXPECT_EQ(ids[i], r.record(i).getUniqueID());
    expectCompositeRecord(r.record(i), ids[i] < 0);
    EXPECT_EQ(sets[i], countSets(r.record(i)).all());
  }
  for (long uid : {CARBITEX, N112, LANGLEY1, LANGLEY2}) {
    EXPECT_EQ("C", str(r.byId(uid).getElementFamily()));
    EXPECT_EQ("", str(r.byId(uid).getComposition()));
  }
  // The three single values are densities; the NASA ones have neither note
  // nor reference.
  EXPECT_EQ(1, countSets(r.byId(ZSH)).singles);
  for (long uid : {LANGLEY1, LANGLEY2}) {
    const BlockOfData& d = r.at(uid, P::DENSITY, 0);
    EXPECT_TRUE(d.isSinglePointData());
    EXPECT_EQ("", str(d.note));
    EXPECT_EQ("", str(d.getReference()));
  }
}

// The ZrB2-B4C-SiC compositions come from the atomic weights: weight and
// atom per cent of zirconium, boron, silicon and carbon.
TEST(CeramicMatrixCompositesP02, CompositionsFromAtomicWeights) {
  const Composites& r = compositesP02();
  for (long uid : {3385L, 3386L, 3387L}) {
    const std::string c = str(r.byId(uid).getComposition());
    EXPECT_NE(std::string::npos, c.find("(wt %) or ")) << c;
    EXPECT_NE(std::string::npos, c.find("(at %)")) << c;
    for (const char* e : {" Zr", " B", " Si", " C"}) EXPECT_NE(std::string::npos, c.find(e)) << c;
    EXPECT_EQ(0.0, r.byId(uid).getMolecularWeight());
  }
  // 77.39 Zr of 299.2 atoms is 25.87 at %.
  EXPECT_NE(std::string::npos, str(r.byId(ZBS78).getComposition()).find("25.87 Zr")) << str(r.byId(ZBS78).getComposition());
}

TEST(CeramicMatrixCompositesP02, RangesOrientationsAndConstants) {
  const Composites& r = compositesP02();
  const BlockOfData& e = r.at(BETH20, P::ELASTIC_MODULUS, 0);
  EXPECT_EQ(valueAt(e, P::ELASTIC_MODULUS, 293), valueAt(e, P::ELASTIC_MODULUS, 673));
  EXPECT_NEAR(314.619, valueAt(e, P::ELASTIC_MODULUS, 400), 1e-6);
  EXPECT_EQ(30.0, r.at(CARBITEX, P::SPECIFIC_HEAT, 0).getTemperature(0));
  EXPECT_EQ(2500.0, r.at(CARBITEX, P::THERMAL_DIFFUSIVITY, 0).getTemperature(2));
  EXPECT_EQ(2573.16, r.at(ZSC, P::NORMAL_TOTAL_EMISSIVITY, 0).getTemperature(1));
  EXPECT_EQ("transverse (perpendicular to fiber axis)", r.orientationLabel(CARBITEX, P::CTE, 0, 0));
  EXPECT_EQ("longitudinal (parallel to fiber axis)", r.orientationLabel(CARBITEX, P::MTE, 0, 1));
  for (long uid : {LANGLEY1, LANGLEY2}) {
    EXPECT_EQ("through-the-thickness", r.orientationLabel(uid, P::THERMAL_CONDUCTIVITY, 0, 1));
    EXPECT_EQ("in-plane", r.orientationLabel(uid, P::THERMAL_DIFFUSIVITY, 0, 0));
  }
  // N112's x and y planes share their diffusivity texts.
  EXPECT_TRUE(FeAlloysTest::sameCurve(r.at(N112, P::THERMAL_DIFFUSIVITY, 0, 0), r.at(N112, P::THERMAL_DIFFUSIVITY, 0, 1)));
  EXPECT_EQ("in the z-plane", r.orientationLabel(N112, P::THERMAL_CONDUCTIVITY, 0, 2));
  // Seven-term polynomials: the specific heats of the first and last
  // ZrB2-B4C-SiC and all three diffusivities.
  for (long uid : {3385L, 3386L, 3387L}) {
    EXPECT_NE(std::string::npos, str(r.at(uid, P::THERMAL_DIFFUSIVITY, 0, 0).getEquation(0)).find("x6")) << uid;
    EXPECT_EQ(uid != 3386L, str(r.at(uid, P::SPECIFIC_HEAT, 0).getEquation(0)).find("x6") != std::string::npos) << uid;
  }
  cb04::expectResistivityPairs(r.byId(ZSC));
  cb04::expectConductivityIsReciprocal(r.byId(ZSC));
}

// The NASA conductivities are diffusivity x specific heat x a constant
// density; densities follow the expansion; the diffusivities of the hot
// pressed composites are k / (4.184 cp density).
TEST(CeramicMatrixCompositesP02, DerivedSetsFollowTheirRelations) {
  const Composites& r = compositesP02();
  for (long uid : {LANGLEY1, LANGLEY2})
    for (int o : {0, 1}) {
      SCOPED_TRACE(uid);
      EXPECT_NE(std::string::npos, str(r.at(uid, P::THERMAL_CONDUCTIVITY, 0, o).note)
                                       .find(str(ConstantsForEstimatedFrom::CALCULATED_FROM_TD_SH_CONSTANT_DENSITY)));
      expectDiffusivityFromConductivity(r.at(uid, P::THERMAL_DIFFUSIVITY, 0, o), r.at(uid, P::THERMAL_CONDUCTIVITY, 0, o),
                                        r.at(uid, P::SPECIFIC_HEAT, 0), r.at(uid, P::DENSITY, 0), 0.04);
    }
  expectDiffusivityFromConductivity(r.at(ZSH, P::THERMAL_DIFFUSIVITY, 0, 0), r.at(ZSH, P::THERMAL_CONDUCTIVITY, 0, 0),
                                    r.at(ZSH, P::SPECIFIC_HEAT, 0), r.at(ZSH, P::DENSITY, 0), 0.02);
  for (long uid : {ZSC, 3385L, 3386L, 3387L}) expectDensityFromExpansion(r.at(uid, P::DENSITY, 0), r.at(uid, P::DL_L, 0));
  for (long uid : {3385L, 3386L, 3387L})
    EXPECT_EQ(str(ConstantsForEstimatedFrom::CALCULATED_FROM_DENSITY), str(r.at(uid, P::DL_L, 0).note)) << uid;
}
