// A data file compiled and written into material records: what the loader
// gets from the embedded tables.
#include <gtest/gtest.h>

#include "data/DataDump.h"
#include "data/DataSetWriter.h"
#include "model/Material.h"
#include "model/Orientation.h"
#include "model/Phase.h"
#include "model/Property.h"
#include "notes/ConstantsForEstimatedFrom.h"
#include "tools/DataSetWriterSupport.h"

namespace {

using DataSetWriterTest::setAt;
using DataSetWriterTest::write;

// Uses the build's full list of catalogue names, since the fixtures cite real constants whose
// texts are compared below.
std::vector<std::uint8_t> compile(const std::string& text) {
  return DataSetWriterTest::compile(text, VORU_BINARY_DIR "/gen/notes/catalogue_names.txt");
}

// The first record has sets at both levels: the loop's curves and the single value belong to a
// phase, the gas and fatigue curves to an orientation. Temperatures come in Kelvin, as C() and F()
// and as a sum. The second record is a bare separator.
const char* const LITHIUM_LIKE = R"DATA(class zDefineTestP00
record
setUniqueID 834
setFullName "  Lithium "
setMolecularWeight 6.941
setTmpC 180.5
loop $p in ELECTRICAL_RESISTIVITY ELECTRICAL_CONDUCTIVITY
curve $p 0 PhaseOrientationNames::SOLID_PHASE
  note "base note, " + ConstantsForData::MEASURED_IN_INERT_ATMOSPHERE
  ref "Test citation (1999)"
  composition "99.9% Li"
  fit POLYNOMINAL
  x 0 C(100) (273.15 + 200)
  eq stated "1.0E-10x + 1.0E-08"
  eq stated "2.0E-10x - 6.4E-08"
end
curve DENSITY 2 PhaseOrientationNames::GAS_PHASE 1 UserLabels::getPressureMeasuredAtLabel("5 MPa")
  fit IDEAL_GAS_DENSITY
  x F(212) 3000
  eq handbook "1.0E-01"
  version PhaseOrientationNames::DEFAULT_VERSION_HISTORY + " 990"
curve FATIGUE_S_N_CURVE 0 "annealed" 3 PhaseOrientationNames::POLYCRYSTAL()
  refT 293
  fit POLYNOMINAL_FIT_OF_LN_X
  x 1e3 1e7
  eq stated "-1.0E+01x + 3.0E+02"
  fatigue -1 1e10 2.5
single ELASTIC_MODULUS 0 "annealed"
  note ConstantsForEstimatedFrom::CALCULATED_FROM_MTE()
  value 1.9
record
setFullName Material::BREAK_STRING
)DATA";

// The same note, reference, label, equation and history in several sets of
// two records; a note joined from four parts; a builder with a text argument.
const char* const SHARED_TEXTS = R"DATA(class zDefineTestP01
record
setUniqueID 1
setFullName " first "
loop $p in ELECTRICAL_RESISTIVITY ELECTRICAL_CONDUCTIVITY
curve $p 0 " annealed " 2 " plate "
  note "shared note"
  ref "shared reference"
  fit POLYNOMINAL
  x 300 400
  eq stated "1.0E-08"
  version PhaseOrientationNames::DEFAULT_VERSION_HISTORY + " 990"
end
curve DENSITY 0 " annealed "
  note "a, " + ConstantsForData::MEASURED_IN_INERT_ATMOSPHERE + ", b, " + ConstantsForEstimatedFrom::CALCULATED_FROM_MTE()
  ref ConstantsForEstimatedFrom::getConductivityFromResistivityNote(2, "approximate values")
  fit POLYNOMINAL
  x 300 400
  eq stated "1.0E-08"
record
setUniqueID 2
setFullName "second"
curve ELECTRICAL_RESISTIVITY 0 " annealed " 2 " plate "
  note "shared note"
  ref "shared reference"
  fit POLYNOMINAL
  x 300 400
  eq stated "1.0E-08"
  version PhaseOrientationNames::DEFAULT_VERSION_HISTORY + " 990"
)DATA";

}  // namespace

TEST(DataSetWriter, WritesRecordsAndDataSetsThroughTheSetters) {
  FXArray<Material> materials;
  materials.no(5);
  // Two records written from row 1 end at 3, the next free row. Starting past row 0 shows that the
  // writer keeps to the index it is given.
  ASSERT_EQ(write(compile(LITHIUM_LIKE), materials, 1), 3);
  const Material& li = materials[1];
  EXPECT_EQ(li.getUniqueID(), 834);
  EXPECT_STREQ(li.getFullName().text(), "Lithium");  // trimmed by the setter
  // setTmpC takes Celsius, while the record keeps Kelvin: 453.65 here.
  EXPECT_DOUBLE_EQ(li.getTmp(), 180.5 + 273.15);
  EXPECT_STREQ(materials[2].getFullName().text(), "-----");
  EXPECT_EQ(materials[0].getUniqueID(), -1);  // untouched

  // The loop stores the same curve twice.
  for (int p : {2, 10}) {
    // 2 is resistivity and 10 conductivity, the two values of the loop. Without an orientation
    // number, setAt() gives the phase's own set.
    const BlockOfData* d = setAt(li, p, 0);
    ASSERT_NE(d, nullptr) << p;
    EXPECT_EQ(d->getNumOfEqu(), 2);
    EXPECT_DOUBLE_EQ(d->getTemperature(1), 373.15);  // C(100) at load
    // The sum from the file, 273.15 + 200, is worked out by the time the set is read.
    EXPECT_DOUBLE_EQ(d->getTemperature(2), 473.15);
    EXPECT_STREQ(d->getEquation(1).text(), "2.0E-10x - 6.4E-08");
    EXPECT_STREQ(d->note.text(), "base note, measured in an inert atmosphere");
    EXPECT_STREQ(d->getComposition().text(), "99.9% Li");
    EXPECT_DOUBLE_EQ(d->getKtForFatigue(), 1e10);  // phase level
  }
  const BlockOfData* gas = setAt(li, 24, 2, 1);
  ASSERT_NE(gas, nullptr);
  // (212 - 32) / 1.8 + 273.15 = 373.15.
  EXPECT_DOUBLE_EQ(gas->getTemperature(0), 373.15);  // F(212)
  // The default history is "948", as the density set of SHARED_TEXTS shows on its own, and the
  // file adds " 990" to it.
  EXPECT_STREQ(gas->getAddEditHistoryVersionStr().text(), "948 990");
  EXPECT_STREQ(li.getProperty(24)->getPhase(2)->getOrientation(1)->getName().text(), "at SS(5 MPa)SS");
  // Record ID, property, phase and orientation, in that order.
  EXPECT_STREQ(gas->getDatasetUniqueIdentifierStr().text(), "834|24|2|1");

  const BlockOfData* fatigue = setAt(li, 6, 0, 3);
  ASSERT_NE(fatigue, nullptr);
  EXPECT_DOUBLE_EQ(fatigue->RratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz, -1);
  // The third number of the fatigue line. The first, -1, is checked just above; the middle one is
  // not looked at here.
  EXPECT_DOUBLE_EQ(fatigue->getKtForFatigue(), 2.5);
  EXPECT_STREQ(li.getProperty(6)->getPhase(0)->getOrientation(3)->getName().text(), "polycrystal");

  const BlockOfData* single = setAt(li, 3, 0);
  ASSERT_NE(single, nullptr);
  EXPECT_TRUE(single->isSinglePointData());
  // A single value is kept as equation text too, with eight decimals, so 1.9 does not come back as
  // it was typed.
  EXPECT_STREQ(single->getEquation(0).text(), "1.90000000E+00");
  EXPECT_STREQ(single->note.text(), ConstantsForEstimatedFrom::CALCULATED_FROM_MTE().text());  // an accessor
}

TEST(DataSetWriter, DumpShowsEveryStoredField) {
  FXArray<Material> materials;
  materials.no(3);
  write(compile(LITHIUM_LIKE), materials);
  FXString dump = DataDump::material(materials[0], 0);
  // FXString's find() gives -1 for no match, so the comparison is not with npos.
  EXPECT_NE(dump.find("[0] uid=834 name=\"Lithium\""), -1) << dump.text();
  // The id ends in -1 because the set belongs to a phase and has no orientation.
  EXPECT_NE(dump.find("set 2|0 \"solid\" id=834|2|0|-1 fit=0 n=2"), -1) << dump.text();
  EXPECT_NE(dump.find("    x 0 373.15 473.15"), -1) << dump.text();
}

TEST(DataSetWriterDeathTest, WritingPastTheArrayFailsLoudly) {
  // Compiled outside EXPECT_DEATH, so that only the writing can end the child process. The table
  // holds two records and the array one, so the second has no row to go to.
  std::vector<std::uint8_t> blob = compile(LITHIUM_LIKE);
  EXPECT_DEATH(
      {
        FXArray<Material> materials;
        materials.no(1);
        write(blob, materials);
      },
      "more records than the material array holds");
}

TEST(DataSetWriterDeathTest, ADamagedTableFailsLoudly) {
  std::vector<std::uint8_t> blob = compile(LITHIUM_LIKE);
  // Half the table is cut off. The array has room for five records, so a lack of rows cannot be
  // what stops the writer.
  blob.resize(blob.size() / 2);
  EXPECT_DEATH(
      {
        FXArray<Material> materials;
        materials.no(5);
        write(blob, materials);
      },
      "damaged");
}

TEST(DataSetWriterTexts, TextsUsedSeveralTimesAreSharedAndEditedApart) {
  FXArray<Material> materials;
  materials.no(2);
  // In the order of the array below: resistivity and conductivity of the first record, both from
  // one loop, then resistivity of the second record, written out on its own. Sharing can so be
  // seen within a record and between two.
  write(compile(SHARED_TEXTS), materials);
  // Stored sets are edited in place below, as a user-material window edits its copy.
  BlockOfData* sets[3] = {DataSetWriterTest::changeableSetAt(materials[0], 2, 0, 2),
                          DataSetWriterTest::changeableSetAt(materials[0], 10, 0, 2),
                          DataSetWriterTest::changeableSetAt(materials[1], 2, 0, 2)};
  for (BlockOfData* d : sets) {
    ASSERT_NE(d, nullptr);
    EXPECT_STREQ(d->note.text(), "shared note");
    EXPECT_STREQ(d->reference.text(), "shared reference");
    EXPECT_STREQ(d->getEquation(0).text(), "1.0E-08");
    EXPECT_STREQ(d->getAddEditHistoryVersionStr().text(), "948 990");
  }
  // One text each, held by all three sets (in two records).
  EXPECT_EQ(sets[0]->note.text(), sets[1]->note.text());
  // These are char pointers, so EXPECT_EQ compares addresses and not letters: equal means one
  // stored text. EXPECT_STREQ would pass for separate copies as well.
  EXPECT_EQ(sets[0]->reference.text(), sets[2]->reference.text());
  EXPECT_EQ(sets[0]->equations[0].text(), sets[2]->equations[0].text());
  EXPECT_EQ(sets[1]->addEditHistoryVersion.text(), sets[2]->addEditHistoryVersion.text());
  // Editing one set (as a user-material window does with its copy) leaves the others.
  sets[0]->note = "edited";
  // Appending has to give this set a text of its own first; changing the shared one in place would
  // also show in the second record.
  sets[0]->equations[0] += "x";
  sets[0]->addEditHistoryVersion += " 1000";
  EXPECT_STREQ(sets[0]->note.text(), "edited");
  EXPECT_STREQ(sets[0]->getEquation(0).text(), "1.0E-08x");
  EXPECT_STREQ(sets[0]->getAddEditHistoryVersionStr().text(), "948 990 1000");
  EXPECT_STREQ(sets[1]->note.text(), "shared note");
  // The untouched sets still read as the table has them, one in the same record and one in the
  // other.
  EXPECT_STREQ(sets[2]->getEquation(0).text(), "1.0E-08");
  EXPECT_STREQ(sets[1]->getAddEditHistoryVersionStr().text(), "948 990");

  // The file has " annealed " and " plate " with blanks around them. Phase and orientation names
  // come out trimmed in both records, as the record name does.
  for (int i = 0; i < 2; ++i) {
    const Phase* phase = materials[i].getProperty(2)->getPhase(0);
    EXPECT_STREQ(phase->getName().text(), "annealed");
    EXPECT_STREQ(phase->getOrientation(2)->getName().text(), "plate");
  }
  EXPECT_STREQ(materials[0].getFullName().text(), "first");
}

TEST(DataSetWriterTexts, JoinedTextsAndBuilderArguments) {
  FXArray<Material> materials;
  materials.no(2);
  write(compile(SHARED_TEXTS), materials);
  const BlockOfData* density = setAt(materials[0], 24, 0);
  ASSERT_NE(density, nullptr);
  // The expected note is put together from the same four parts as in the file: two literals, a
  // constant and the result of a call.
  const FXString note = "a, measured in an inert atmosphere, b, " + ConstantsForEstimatedFrom::CALCULATED_FROM_MTE();
  EXPECT_STREQ(density->note.text(), note.text());
  EXPECT_STREQ(density->reference.text(),
               ConstantsForEstimatedFrom::getConductivityFromResistivityNote(2, "approximate values").text());
  // This curve has no version line, so it keeps the default history alone.
  EXPECT_STREQ(density->getAddEditHistoryVersionStr().text(), "948");
}

TEST(DataSetWriterTexts, MetadataFormsKeepTheirFixedValues) {
  FXArray<Material> materials;
  materials.no(1);
  // Three sets that take the same keywords differently: one with an lmp line, one with raw data,
  // both at an orientation, and one at phase level.
  write(compile(R"DATA(class zDefineTestP02
record
setUniqueID 3
curve STRESS_RUPTURE 0 "aged" 1 "bar"
  fit LMP
  x 20 30
  eq stated "1.0E+02"
  extra 0.5
  extra2 0.7
  kt 3.0
  lmp 20 700 1100 10
curve THERMAL_CONDUCTIVITY 0 "aged" 2 "bar"
  fit POLYNOMINAL
  x 20 30
  eq stated "1.0E+02"
  extra 0.5
  raw "1 2" "3 4"
curve THERMAL_CONDUCTIVITY 1 "cast"
  fit POLYNOMINAL
  x 20 30
  eq stated "1.0E+02"
  extra -1
  extra2 0.01
)DATA"),
        materials);
  const Material& m = materials[0];
  const BlockOfData* lmp = setAt(m, 22, 0, 1);
  ASSERT_NE(lmp, nullptr);
  EXPECT_DOUBLE_EQ(lmp->RratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz, 0.5);
  // With an lmp line only the first extra is kept: extra2 0.7 gives way to 1e10 and kt 3.0 to 1.0.
  EXPECT_DOUBLE_EQ(lmp->trueStrainAtOnsetOfNecking_eNStrainRate, 1e10);
  EXPECT_DOUBLE_EQ(lmp->KtForFatigue, 1.0);
  // The third number of the lmp line, after 20 and 700.
  EXPECT_EQ(lmp->getLMP_MaxT(), 1100);

  const Orientation* rawOrientation = m.getProperty(1)->getPhase(0)->getOrientation(2);
  ASSERT_TRUE(rawOrientation->hasRawData());
  EXPECT_EQ(rawOrientation->getRawData().getNumDataPoints(), 2);
  // A set with raw data does not keep its extra either: 0.5 in the file, 1e10 in the record. Its
  // Kt is 1.0, as for the lmp set.
  EXPECT_DOUBLE_EQ(rawOrientation->getDataSet()->RratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz, 1e10);
  EXPECT_DOUBLE_EQ(rawOrientation->getDataSet()->KtForFatigue, 1.0);

  const BlockOfData* phaseLevel = setAt(m, 1, 1);
  ASSERT_NE(phaseLevel, nullptr);
  // Here both extras are stored as written, -1 and 0.01, unlike in the two orientation sets above.
  EXPECT_DOUBLE_EQ(phaseLevel->RratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz, -1);
  EXPECT_DOUBLE_EQ(phaseLevel->trueStrainAtOnsetOfNecking_eNStrainRate, 0.01);
  EXPECT_DOUBLE_EQ(phaseLevel->KtForFatigue, 1e10);  // a phase-level set has no Kt
}
