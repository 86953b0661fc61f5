// The graphites and fullerites of zDefineCarbonsP06: ZTE and ZTF of the 1964
// report with the grain, across it and as their weighted average, ZXF-5Q
// with direction-free data, and the calculated fullerite data; their records
// and separators, where each direction lies and the relations the sets
// follow.
#include <gtest/gtest.h>

#include <string>

#include "catalog/UserLabels.h"
#include "data/CarbonsP04_Support.h"
#include "notes/ConstantsForSinglePointData.h"
#include "model/NoteAndReference.h"
#include "notes/PhaseOrientationNames.h"

namespace {

using namespace cb04;

// Most checks look sets up by these IDs instead of by position, because the two separators shift
// the records: C60 is the fifth material but stands at index 6.
constexpr long ZTE = 14575, ZTF = 14576, ZXF = 245, C36 = 246, C60 = 247, C70 = 248, C76 = 249, C96 = 250;
const std::string S1 = "test samples cut from original sample measuring LL(30 inch x 23.5 inch)LL";
const std::string S2 = "test samples cut from original sample measuring LL(14 inch x 11 inch)LL";

}  // namespace

// The first loop walks the records by position and so pins the load order; the later checks go
// through byId. The count is an ASSERT so that a short run stops here, before record(i) could be
// asked for an index past its end.
TEST(CarbonsP06, RecordsSeparatorsAndSets) {
  const Carbons& r = graphitesP06();
  ASSERT_EQ(r.start() + 10, r.end());
  // -1 marks a separator, at indexes 3 and 5, and the sign alone decides which form of the record
  // check runs.
  const long ids[] = {ZTE, ZTF, ZXF, -1, C36, -1, C60, C70, C76, C96};
  for (int i = 0; i < 10; ++i) {
    SCOPED_TRACE(i);
    const Material& m = r.record(i);
    EXPECT_EQ(ids[i], m.getUniqueID());
    const bool separator = ids[i] < 0;
    EXPECT_EQ(separator, m.getFullName() == Material::BREAK_STRING);
    expectCarbonRecord(m, separator);
    // Stricter than expectCarbonRecord, which also accepts a separator with an empty family: here
    // both separators must be tagged "C".
    EXPECT_EQ("C", str(m.getElementFamily()));
  }
  const long materials[] = {ZTE, ZTF, ZXF, C36, C60, C70, C76, C96};
  // Curve and single-value counts run parallel to materials, not to ids: without the separators
  // C36 is index 3 here and 4 there. A set added to or dropped from a record must be matched here.
  const int mc[] = {19, 13, 2, 7, 10, 2, 7, 7}, ms[] = {8, 8, 8, 0, 0, 0, 0, 0};
  for (int i = 0; i < 8; ++i) {
    EXPECT_EQ(mc[i], countSets(r.byId(materials[i])).curves) << materials[i];
    EXPECT_EQ(ms[i], countSets(r.byId(materials[i])).singles) << materials[i];
  }
  expectGraphite(r.byId(ZTE), ZTE, "Graphite ZTE", "");
  expectGraphite(r.byId(ZTF), ZTF, "Graphite ZTF", "");
  expectGraphite(r.byId(ZXF), ZXF, "Graphite ZXF-5Q",
                 "1 micron particle size, 0.3 micron pore size, 20 vol % total porosity, 80% of pores are open porosity");
  // The fixed compositions hold no molecular weight; C60's and C70's are
  // built from the atomic weights.
  for (long uid : {C36, C76, C96}) {
    EXPECT_EQ("100 C (wt %)", str(r.byId(uid).getComposition())) << uid;
    EXPECT_EQ(0.0, r.byId(uid).getMolecularWeight()) << uid;
  }
  // The weights are indexed from zero, so carbon, element 6, is at 5. C60 comes to about 720.7,
  // and the 0.01 leaves room only for rounding.
  const double carbon = ElementTest::atomicWeights()[5];
  EXPECT_NEAR(60 * carbon, r.byId(C60).getMolecularWeight(), 0.01);
  EXPECT_NEAR(70 * carbon, r.byId(C70).getMolecularWeight(), 0.01);
}

TEST(CarbonsP06, VersionsAndDataSheetSets) {
  const Carbons& r = graphitesP06();
  // ZXF is left out because its sets do not all carry "948": its conductivity has "974" and its
  // diffusivity "948 974".
  for (long uid : {ZTE, ZTF, C36, C60, C70, C76, C96})
    DataTest::forEachDataSet(r.byId(uid), [&](int p, int, int, const BlockOfData& d) {
      EXPECT_EQ("948", str(d.getAddEditHistoryVersionStr())) << uid << " " << p;
    });
  EXPECT_EQ("974", str(r.at(ZXF, P::THERMAL_CONDUCTIVITY, 0).getAddEditHistoryVersionStr()));
  const BlockOfData& dif = r.at(ZXF, P::THERMAL_DIFFUSIVITY, 0);
  EXPECT_EQ("948 974", str(dif.getAddEditHistoryVersionStr()));
  const std::string ref = str(dif.getReference());
  const std::string pdf = str(r.at(ZXF, P::THERMAL_CONDUCTIVITY, 0).getReference());
  const std::string sep = str(NoteAndReference::getReferenceSeparator());
  // The sizes are unsigned, so a shorter reference would wrap the substr offset below to a huge
  // number. The strict comparison also demands some text ahead of the separator, the diffusivity's
  // own first source.
  ASSERT_GT(ref.size(), pdf.size() + sep.size());
  EXPECT_EQ(sep + pdf, ref.substr(ref.size() - pdf.size() - sep.size()));
  // The diffusivity is the brochure's conductivity over 4.184 cp density,
  // with the Poco handbook's specific heat (stored with SFG-1) and the
  // sheet's density.
  expectDiffusivityFromConductivity(dif, r.at(ZXF, P::THERMAL_CONDUCTIVITY, 0),
                                    graphitesP04().at(243, P::SPECIFIC_HEAT, 0), r.at(ZXF, P::DENSITY, 0));
  expectResistivityPairs(r.byId(ZXF));
  // The reciprocal is about 51282, so a tolerance of 1.0 is roughly 2 parts in 100000.
  EXPECT_NEAR(1 / 1.95e-05, valueAt(r.at(ZXF, P::ELECTRICAL_CONDUCTIVITY, 0), P::ELECTRICAL_CONDUCTIVITY, 293.15), 1.0);
}

TEST(CarbonsP06, GrainDirectionsNotesAndAverages) {
  const Carbons& r = graphitesP06();
  expectGrainNotes(r.byId(ZTE), S1);
  expectGrainNotes(r.byId(ZTF), S2);
  const std::string speed = str(UserLabels::getCrossHeadSpeedLabel(0.51));
  EXPECT_EQ(speed, r.phaseLabel(ZTE, P::ULTIMATE_TENSILE_STRENGTH, 0));
  EXPECT_EQ(speed, r.phaseLabel(ZTE, P::COMPRESSIVE_STRENGTH, 0));
  EXPECT_EQ(str(PhaseOrientationNames::SOLID_PHASE), r.phaseLabel(ZTE, P::ELASTIC_MODULUS, 0));
  // ZTF has no tensile set, which is why the strength averages further down are checked for ZTE
  // alone.
  EXPECT_EQ(nullptr, r.find(ZTF, P::ULTIMATE_TENSILE_STRENGTH, 0, 0));
  for (long uid : {ZTE, ZTF}) {
    SCOPED_TRACE(uid);
    for (int p : {P::ELECTRICAL_RESISTIVITY, P::ELECTRICAL_CONDUCTIVITY, P::FLEXURAL_STRENGTH, P::THERMAL_CONDUCTIVITY})
      EXPECT_EQ(nullptr, r.orientation(uid, p, 0, 2)) << p;
    expectResistivityPairs(r.byId(uid));
    for (int p : {P::DL_L, P::MTE, P::CTE}) expectWeightedAverage(r.byId(uid), p, 0.002);
    expectWeightedAverage(r.byId(uid), P::ELASTIC_MODULUS, 0.03);
    // Density has no direction, so it is compared with the expansion at orientation 2, the
    // weighted average.
    expectDensityFromExpansion(r.at(uid, P::DENSITY, 0), r.at(uid, P::DL_L, 0, 2));
  }
  for (int p : {P::ULTIMATE_TENSILE_STRENGTH, P::COMPRESSIVE_STRENGTH}) expectWeightedAverage(r.byId(ZTE), p, 0.03);
  EXPECT_NEAR(1 / 8.94e-06, valueAt(r.at(ZTE, P::ELECTRICAL_CONDUCTIVITY, 0, 0), P::ELECTRICAL_CONDUCTIVITY, 293.15),
              1.0);
  // 2316 psi is about 15.97 MPa. The 1e-6 tolerance holds only if the stored value was converted
  // with this same constant; a factor rounded to 0.006895 would already miss it.
  EXPECT_NEAR(2316 * ConstantsForSinglePointData::PSI_TO_MPA,
              valueAt(r.at(ZTE, P::FLEXURAL_STRENGTH, 0, 1), P::FLEXURAL_STRENGTH, 293.15), 1e-6);
  EXPECT_EQ(3073.16, r.at(ZTE, P::ELASTIC_MODULUS, 0, 0).getTemperature(3));
}

// The fullerites: Poisson's ratio and bulk modulus from E and G, specific
// heat from heat capacity, C60's density from its expansion; every note
// "calculated values" but for those and the density.
TEST(CarbonsP06, FulleriteRelations) {
  const Carbons& r = graphitesP06();
  // C70 is absent because its two curves are the heat capacity and specific heat checked below; it
  // has no expansion set.
  for (long uid : {C36, C60, C76, C96}) {
    SCOPED_TRACE(uid);
    expectElasticConstantsFromEAndG(r.byId(uid));
    EXPECT_EQ(str(r.at(uid, P::DL_L, 0).getReference()), str(r.at(uid, P::ELASTIC_MODULUS, 0).getReference()));
    EXPECT_EQ("calculated values", str(r.at(uid, P::CTE, 0).note));
    EXPECT_EQ("calculated values, " + str(ConstantsForEstimatedFrom::CALCULATED_FROM_E_G),
              str(r.at(uid, P::BULK_MODULUS, 0).note));
    // A mean coefficient is counted from a reference temperature, here 293 K, while CTE is a local
    // slope and needs none, so it holds 0.
    EXPECT_EQ(293.0, r.at(uid, P::MTE, 0).getRefTemperatureK());
    EXPECT_EQ(0.0, r.at(uid, P::CTE, 0).getRefTemperatureK());
  }
  // Of the fullerites only these two hold a molecular weight, the figure that links a molar heat
  // capacity to one per unit mass.
  for (long uid : {C60, C70})
    CarbidesTest::expectSpecificHeatOfCurve(r.byId(uid), r.at(uid, P::HEAT_CAPACITY, 0), r.at(uid, P::SPECIFIC_HEAT, 0));
  expectDensityFromExpansion(r.at(C60, P::DENSITY, 0), r.at(C60, P::DL_L, 0));
  EXPECT_EQ(str(ConstantsForEstimatedFrom::CALCULATED_FROM_RT_DENSITY_AND_DL_L), str(r.at(C60, P::DENSITY, 0).note));
  EXPECT_EQ(150.0, r.at(C36, P::DL_L, 0).getTemperature(0));
  EXPECT_EQ(150.0, r.at(C60, P::POISSONS_RATIO, 0).getTemperature(0));
  EXPECT_EQ(nullptr, r.find(C70, P::DL_L, 0));
}
