// The data sets the loader leaves in the tables until they are first read:
// built once, as they would have been built at load, and kept; copied,
// replaced and deleted like the sets built at once.
#include <gtest/gtest.h>

#include <string>

#include "catalog/DefinePropNames.h"
#include "catalog/EquationTypeEnums.h"
#include "data/DataDump.h"
#include "data/DataSetWriter.h"
#include "model/Material.h"
#include "model/Orientation.h"
#include "model/Phase.h"
#include "model/Property.h"
#include "tools/DataSetWriterSupport.h"

namespace {

using DataSetWriterTest::setAt;
using DataSetWriterTest::write;

std::vector<std::uint8_t> compile(const std::string& text) {
  return DataSetWriterTest::compile(text, VORU_BINARY_DIR "/gen/notes/catalogue_names.txt");
}

// A phase-level curve, a single value at an orientation, a fatigue curve
// and a Larson-Miller master curve, the last built at once.
const char* const SETS = R"DATA(class zDefineTestP02
record
setUniqueID 4711
setFullName "deferred"
curve DENSITY 0 PhaseOrientationNames::SOLID_PHASE
  note "  shared note "
  ref "shared reference"
  composition "Fe 99.5"
  fit POLYNOMINAL
  x 293 C(500) 1200
  eq stated "-2.0E-04x + 7.93"
  eq stated "-2.5E-04x + 7.97"
curve THERMAL_CONDUCTIVITY 0 PhaseOrientationNames::SOLID_PHASE
  note "  shared note "
  ref "shared reference"
  fit POLYNOMINAL
  x 293 1200
  eq handbook "0.8"
single ELASTIC_MODULUS 0 "annealed" 1 "plate"
  note "sheet value"
  value 205.5
curve FATIGUE_S_N_CURVE 0 "annealed" 3 PhaseOrientationNames::POLYCRYSTAL()
  refT 293
  fit POLYNOMINAL_FIT_OF_LN_X
  x 1e3 1e7
  eq stated "-1.0E+01x + 3.0E+02"
  fatigue -1 1e10 2.5
curve CREEP_STRENGTH 1 "annealed" 2 ConstantsForCreepFatigueData::MASTER_CURVE_TITLE
  ref ConstantsForCreepFatigueData::LARSON_MILLER_CREEP_STRENGTH_REFERENCE
  fit LMP
  lmp 30 588 700 2
  x 18.24 23.1
  eq stated "-6.2E+00x + 1.6E+02"
  extra 0.1
)DATA";

const Phase* phaseAt(const Material& m, int p, int q) {
  const Property* prop = m.getProperty(p);
  return prop ? prop->getPhase(q) : nullptr;
}

std::string dump(const Material& m) { return DataDump::material(m, 0).text(); }

FXArray<Material> written(bool defers) {
  FXArray<Material> materials(1);
  DataSetWriter::setDefersSets(defers);
  write(compile(SETS), materials);
  DataSetWriter::setDefersSets(true);
  return materials;
}

TEST(DeferredDataSets, AreBuiltOnFirstReadAndThenKept) {
  const FXArray<Material> m = written(true);
  const Phase* density = phaseAt(m[0], DefinePropNames::DENSITY, 0);
  ASSERT_TRUE(density);
  EXPECT_TRUE(density->phaseData.deferred());
  const BlockOfData* built = density->getDataSet();
  ASSERT_TRUE(built);
  EXPECT_FALSE(density->phaseData.deferred());
  EXPECT_EQ(density->getDataSet(), built);
  EXPECT_EQ(built->getNumOfEqu(), 2);
  EXPECT_DOUBLE_EQ(built->getTemperature(1), 773.15);
  EXPECT_STREQ(built->getNote().text(), "shared note");
  EXPECT_STREQ(built->getDatasetUniqueIdentifierStr().text(), "4711|24|0|-1");
  // The Larson-Miller master curve fills in its orientation at load.
  const Orientation* master = phaseAt(m[0], DefinePropNames::CREEP_STRENGTH, 1)->getOrientation(2);
  ASSERT_TRUE(master);
  EXPECT_FALSE(master->dataSet.deferred());
  EXPECT_EQ(master->getLMP_MinT(), 588);
}

TEST(DeferredDataSets, ReadAsTheSetsBuiltAtLoad) {
  const FXArray<Material> deferred = written(true), built = written(false);
  EXPECT_TRUE(phaseAt(deferred[0], DefinePropNames::THERMAL_CONDUCTIVITY, 0)->phaseData.deferred());
  EXPECT_FALSE(phaseAt(built[0], DefinePropNames::THERMAL_CONDUCTIVITY, 0)->phaseData.deferred());
  EXPECT_EQ(dump(deferred[0]), dump(built[0]));
  // A text the class uses twice is one text in both sets built from it.
  const BlockOfData* density = setAt(deferred[0], DefinePropNames::DENSITY, 0);
  const BlockOfData* conductivity = setAt(deferred[0], DefinePropNames::THERMAL_CONDUCTIVITY, 0);
  EXPECT_TRUE(density->reference.sharesWith(conductivity->reference));
}

TEST(DeferredDataSets, CopiedReplacedAndDeletedBeforeTheyAreRead) {
  FXArray<Material> m = written(true);
  const std::string before = dump(written(false)[0]);
  {
    const Material copy(m[0]);
    EXPECT_EQ(dump(copy), before);
  }
  // The original's sets were built for the copy; they still read the same.
  EXPECT_EQ(dump(m[0]), before);

  FXArray<Material> fresh = written(true);
  const double x[2] = {300, 400};
  const FXString eq[1] = {"5.0"};
  fresh[0].setData(DefinePropNames::DENSITY, 0, "solid", "", "", 0, 1, EquationTypeEnums::POLYNOMINAL, x, eq, "1000");
  EXPECT_STREQ(setAt(fresh[0], DefinePropNames::DENSITY, 0)->getEquation(0).text(), "5.0");
  EXPECT_FALSE(phaseAt(fresh[0], DefinePropNames::DENSITY, 0)->phaseData.deferred());
  // Deleting a property with deferred sets frees them (the sanitizer builds
  // see a leak or a double free).
  fresh[0].setAvailableProperty(DefinePropNames::ELASTIC_MODULUS, false, 0, "");
  EXPECT_FALSE(fresh[0].getAvailableProperty(DefinePropNames::ELASTIC_MODULUS));
}

}  // namespace
