// The element records zinc to iodine: positions, identity fields, data-set
// counts, the quoted equation texts and the sets that catch transcription
// faults.  Each record is checked once its class is part of the program.
#include <gtest/gtest.h>

#include "catalog/DefinePropNames.h"
#include "notes/ConstantsForEstimatedFrom.h"
#include "notes/ConstantsForSinglePointData.h"
#include "data/ElementsZincToIodineData.h"

using ElementData::dataSet;
using ZincToIodine::isLoaded;
using ZincToIodine::record;
using ZincToIodine::str;
using ZincToIodine::valueAt;

namespace {

struct RecordCase {
  long index;
  long uniqueId;
  const char* name;
  const char* otherNames;
  double molecularWeight;
  double tmp, tbp;
  const char* note;
  int dataSets;
};

const RecordCase RECORDS[] = {
    {29, 864, "Zinc", "Zn", 65.38, 692.7, 1180, "", 44},
    {30, 865, "Gallium", "Ga", 69.72, 302.9, 2676, "", 20},
};

TEST(ElementsZincToIodine, ClassesAppendTheirRecordsFromIndex29) {
  const std::vector<std::string> classes = ZincToIodine::loadedClasses();
  if (classes.empty()) GTEST_SKIP() << "no class of the block is part of the program yet";
  FXArray<Material> m;
  EXPECT_EQ(ZincToIodine::endIndex(), DataTest::load(m, classes, ZincToIodine::FIRST_INDEX, 60));
  EXPECT_EQ(-1, m[28].getUniqueID());
  EXPECT_EQ(-1, m[(FXint)ZincToIodine::endIndex()].getUniqueID());
}

TEST(ElementsZincToIodine, IdentityFieldsAndDataSetCounts) {
  for (const RecordCase& c : RECORDS) {
    if (!isLoaded(c.index)) continue;
    SCOPED_TRACE(c.name);
    const Material& r = record(c.index);
    EXPECT_EQ(c.uniqueId, r.getUniqueID());
    EXPECT_EQ(std::string(c.name), str(r.getFullName()));
    EXPECT_EQ(std::string(c.otherNames), str(r.getOtherNames()));
    EXPECT_DOUBLE_EQ(c.molecularWeight, r.getMolecularWeight());
    EXPECT_DOUBLE_EQ(c.tmp, r.getTmp());
    EXPECT_DOUBLE_EQ(c.tbp, r.getTbp());
    EXPECT_EQ(std::string(c.note), str(r.getMaterialNote()));
    EXPECT_EQ(c.dataSets, DataTest::countDataSets(r));
  }
}

const ZincToIodine::QuotedCase QUOTED[] = {
#include "data/ElementsZincToIodineQuoted.inc"
};

TEST(ElementsZincToIodine, QuotedTextsStoredExactly) {
  for (const ZincToIodine::QuotedCase& c : QUOTED) {
    if (!isLoaded(c.index)) continue;
    SCOPED_TRACE(testing::Message() << "record " << c.index << ", property " << c.property << ", phase " << c.phase
                                    << ", orientation " << c.orientation);
    const BlockOfData* d = dataSet(record(c.index), c.property, c.phase, c.orientation);
    ASSERT_NE(nullptr, d);
    ASSERT_EQ(c.segments, d->getNumOfEqu());
    for (const auto& t : c.texts) EXPECT_EQ(std::string(t.second), str(d->getEquation(t.first))) << "segment " << t.first;
  }
}

// Resistivity and conductivity are one loop: the same curves twice, and only
// the conductivity notes end with the reciprocal note.
struct PairCase {
  long index;
  int phase;
  int orientation;
};

const PairCase PAIRS[] = {{29, 0, -1}, {29, 1, -1}, {30, 0, -1}, {30, 1, -1}};

TEST(ElementsZincToIodine, ResistivityAndConductivityShareTheirCurves) {
  const std::string reciprocal = str(ConstantsForEstimatedFrom::CALCULATED_AS_1_OVER_THE_RESISTIVITY);
  for (const PairCase& c : PAIRS) {
    if (!isLoaded(c.index)) continue;
    SCOPED_TRACE(testing::Message() << "record " << c.index << " phase " << c.phase);
    const Material& r = record(c.index);
    const BlockOfData* rho = dataSet(r, DefinePropNames::ELECTRICAL_RESISTIVITY, c.phase, c.orientation);
    const BlockOfData* sigma = dataSet(r, DefinePropNames::ELECTRICAL_CONDUCTIVITY, c.phase, c.orientation);
    ASSERT_NE(nullptr, rho);
    ASSERT_NE(nullptr, sigma);
    ASSERT_EQ(rho->getNumOfEqu(), sigma->getNumOfEqu());
    for (int k = 0; k < rho->getNumOfEqu(); ++k) EXPECT_EQ(str(rho->getEquation(k)), str(sigma->getEquation(k)));
    for (int k = 0; k <= rho->getNumOfEqu(); ++k) EXPECT_EQ(rho->getTemperature(k), sigma->getTemperature(k));
    EXPECT_EQ(str(rho->getReference()), str(sigma->getReference()));
    EXPECT_EQ(str(rho->getComposition()), str(sigma->getComposition()));
    const std::string note = str(rho->getNote());
    EXPECT_EQ(note.empty() ? reciprocal : note + ", " + reciprocal, str(sigma->getNote()));
  }
}

TEST(ElementsZincToIodine, ZincAndGallium) {
  if (!isLoaded(30)) GTEST_SKIP();
  const Material& zn = record(29);
  const Material& ga = record(30);
  // The solid zinc expansion and density run past the melting point and
  // overlap the liquid sets.
  for (int property : {DefinePropNames::DL_L, DefinePropNames::MTE, DefinePropNames::DENSITY}) {
    const BlockOfData* solid = dataSet(zn, property, 0, property == DefinePropNames::DENSITY ? -1 : 0);
    ASSERT_NE(nullptr, solid);
    EXPECT_EQ(890.0, solid->getTemperature(solid->getNumOfEqu()));
    ASSERT_NE(nullptr, dataSet(zn, property, 1));
  }
  // No polycrystal expansion coefficient below 265 K.
  EXPECT_EQ(265.0, dataSet(zn, DefinePropNames::CTE, 0, 0)->getTemperature(0));
  // Phase 1 of the compressive stress-strain curves is a test direction.
  const Property* comp = zn.getProperty(DefinePropNames::COMP_TRUE_STRESS_STRAIN);
  ASSERT_NE(nullptr, comp);
  EXPECT_EQ(std::string("rod, parallel, 0.0011/s"), str(comp->getPhase(1)->getName()));
  EXPECT_EQ(std::string("240 nm grain"), str(zn.getProperty(DefinePropNames::TRUE_STRESS_TRUE_STRAIN)->getPhase(0)->getName()));
  const double rates[] = {0.0001, 0.001, 0.004};
  for (int o = 0; o < 3; ++o) {
    const BlockOfData* d = dataSet(zn, DefinePropNames::TRUE_STRESS_TRUE_STRAIN, 0, o);
    ASSERT_NE(nullptr, d);
    EXPECT_DOUBLE_EQ(rates[o], d->getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
    EXPECT_DOUBLE_EQ(293.15, d->getRefTemperatureK());
  }
  EXPECT_DOUBLE_EQ(0.0011, dataSet(zn, DefinePropNames::COMP_TRUE_STRESS_STRAIN, 1, 0)->getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
  // The apparent viscosity runs over shear rate, tested at 450 C.
  const BlockOfData* apparent = dataSet(zn, DefinePropNames::APPARENT_VISCOSITY, 1, 0);
  ASSERT_NE(nullptr, apparent);
  EXPECT_DOUBLE_EQ(723.15, apparent->getRefTemperatureK());
  EXPECT_NEAR(3.31643e-3, valueAt(*apparent, 0), 1e-9);
  // Versions: 948 974 on the solid heat capacity, specific heat and
  // diffusivity; 978 alone on the rising surface tension.
  EXPECT_EQ(std::string("948 974"), str(dataSet(zn, DefinePropNames::HEAT_CAPACITY, 0)->getAddEditHistoryVersionStr()));
  EXPECT_EQ(std::string("948 974"), str(dataSet(zn, DefinePropNames::SPECIFIC_HEAT, 0)->getAddEditHistoryVersionStr()));
  EXPECT_EQ(std::string("948 974"), str(dataSet(zn, DefinePropNames::THERMAL_DIFFUSIVITY, 0, 0)->getAddEditHistoryVersionStr()));
  EXPECT_EQ(std::string("978"), str(dataSet(zn, DefinePropNames::SURFACE_TENSION, 1, 1)->getAddEditHistoryVersionStr()));
  EXPECT_EQ(std::string("948"), str(dataSet(zn, DefinePropNames::SURFACE_TENSION, 1, 0)->getAddEditHistoryVersionStr()));
  // The solid conductivity curves start at 0 K with 0.
  EXPECT_EQ(0.0, valueAt(*dataSet(zn, DefinePropNames::THERMAL_CONDUCTIVITY, 0, 0), 0));
  EXPECT_EQ(0.0, valueAt(*dataSet(ga, DefinePropNames::THERMAL_CONDUCTIVITY, 0), 0));
  // Gallium: no solid density or expansion; one resistivity line through
  // both phases.
  EXPECT_EQ(nullptr, dataSet(ga, DefinePropNames::DENSITY, 0));
  EXPECT_EQ(nullptr, dataSet(ga, DefinePropNames::DL_L, 0));
  EXPECT_NEAR(2.7225e-7, valueAt(*dataSet(ga, DefinePropNames::ELECTRICAL_RESISTIVITY, 0), 303), 1e-10);
  EXPECT_NEAR(2.7225e-7, valueAt(*dataSet(ga, DefinePropNames::ELECTRICAL_RESISTIVITY, 1), 303), 1e-10);
  EXPECT_EQ(std::string("high purity"), str(dataSet(zn, DefinePropNames::ELASTIC_MODULUS, 0)->getComposition()));
  EXPECT_EQ(std::string("purity 99.99% or higher"), str(dataSet(zn, DefinePropNames::ELECTRICAL_CONDUCTIVITY, 0)->getComposition()));
}

}  // namespace
