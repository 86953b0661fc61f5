// The writer hands each text over to the model once: texts a class uses
// several times must still end up as independent copies in every data set,
// labels are only read, and the metadata forms keep their fixed values.
#include <gtest/gtest.h>

#include "DataBlobEncoder.h"
#include "DataFileParser.h"
#include "DataNameTable.h"
#include "data/DataSetWriter.h"
#include "model/Material.h"
#include "model/Orientation.h"
#include "model/Phase.h"
#include "model/Property.h"
#include "notes/ConstantsForEstimatedFrom.h"

namespace {

// Takes the class text through the name table, the parser and the encoder to the byte table the
// writer reads. Failures are recorded with EXPECT_TRUE, since a fatal gtest assertion cannot stand
// in a function that returns a value, so a text that does not parse marks the test failed but is
// still encoded.
std::vector<std::uint8_t> compile(const std::string& text) {
  DataNameTable names;
  std::string error;
  EXPECT_TRUE(names.readNamesFile(VORU_BINARY_DIR "/gen/notes/catalogue_names.txt", error)) << error;
  DataFileParser parser(names);
  DataClassDef def;
  EXPECT_TRUE(parser.parseClassText(text, "test.vdat", def, error)) << error;
  return DataBlobEncoder().encode(def);
}

// The caller sizes the array first, with one slot for each record of the class text. The weights
// argument is null because no class text in these tests works a composition out from element
// weights.
void write(const std::string& text, FXArray<Material>& materials) {
  const std::vector<std::uint8_t> blob = compile(text);
  // Starting at 0 puts the class's first record in materials[0] and the second in materials[1].
  long index = 0;
  DataSetWriter::write(blob.data(), blob.data() + blob.size(), materials, &index, nullptr, "test");
}

// With r left at -1 this gives the phase's own set, otherwise the set at orientation r. A missing
// property, phase or orientation gives null, so the tests assert on the result before they read
// it.
BlockOfData* setAt(const Material& m, int p, int q, int r = -1) {
  const Property* prop = m.getProperty(p);
  const Phase* ph = prop ? prop->getPhase(q) : nullptr;
  if (!ph) return nullptr;
  if (r < 0) return ph->phaseData;
  const Orientation* o = ph->getOrientation(r);
  return o ? o->dataSet : nullptr;
}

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

TEST(DataSetWriterTexts, TextsUsedSeveralTimesAreIndependentCopies) {
  FXArray<Material> materials;
  materials.no(2);
  write(SHARED_TEXTS, materials);
  // The loop in the first record writes the same curve to properties 2 and 10, and the second
  // record repeats it at property 2. That covers sharing both within a material and across
  // materials.
  BlockOfData* sets[3] = {setAt(materials[0], 2, 0, 2), setAt(materials[0], 10, 0, 2),
                          setAt(materials[1], 2, 0, 2)};
  for (BlockOfData* d : sets) {
    ASSERT_NE(d, nullptr);
    EXPECT_STREQ(d->note.text(), "shared note");
    EXPECT_STREQ(d->reference.text(), "shared reference");
    EXPECT_STREQ(d->getEquation(0).text(), "1.0E-08");
    // The default history is "948", so joining " 990" to it gives "948 990".
    EXPECT_STREQ(d->getAddEditHistoryVersionStr().text(), "948 990");
  }
  // EXPECT_NE on two char pointers compares addresses, not characters: equal texts pass only when
  // each set has its own buffer.
  EXPECT_NE(sets[0]->note.text(), sets[1]->note.text());
  EXPECT_NE(sets[0]->equations[0].text(), sets[2]->equations[0].text());
  // Editing one set (as a user-material window does with its copy) leaves the others.
  sets[0]->note = "edited";
  // The append and the += below change a text in place, so a buffer still shared with another set
  // would show the change there.
  sets[0]->equations[0].append("x");
  sets[0]->addEditHistoryVersion += " 1000";
  EXPECT_STREQ(sets[1]->note.text(), "shared note");
  EXPECT_STREQ(sets[2]->getEquation(0).text(), "1.0E-08");
  EXPECT_STREQ(sets[1]->getAddEditHistoryVersionStr().text(), "948 990");

  for (int i = 0; i < 2; ++i) {
    const Phase* phase = materials[i].getProperty(2)->getPhase(0);
    // The class text has " annealed " with blanks around it; the name is read back without them,
    // as are "plate" and "first".
    EXPECT_STREQ(phase->getName().text(), "annealed");
    EXPECT_STREQ(phase->getOrientation(2)->getName().text(), "plate");
  }
  EXPECT_STREQ(materials[0].getFullName().text(), "first");
}

TEST(DataSetWriterTexts, JoinedTextsAndBuilderArguments) {
  FXArray<Material> materials;
  materials.no(2);
  write(SHARED_TEXTS, materials);
  const BlockOfData* density = setAt(materials[0], 24, 0);
  ASSERT_NE(density, nullptr);
  // The constant is spelled out here while the builder is called, so the joined note is checked
  // against a text made apart from the table.
  const FXString note = "a, measured in an inert atmosphere, b, " + ConstantsForEstimatedFrom::CALCULATED_FROM_MTE();
  EXPECT_STREQ(density->note.text(), note.text());
  EXPECT_STREQ(density->reference.text(),
               ConstantsForEstimatedFrom::getConductivityFromResistivityNote(2, "approximate values").text());
  // The density curve has no version line, so it gets the default history alone.
  EXPECT_STREQ(density->getAddEditHistoryVersionStr().text(), "948");
}

TEST(DataSetWriterTexts, MetadataFormsKeepTheirFixedValues) {
  FXArray<Material> materials;
  materials.no(1);
  write(R"DATA(class zDefineTestP02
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
)DATA",
        materials);
  const Material& m = materials[0];
  const BlockOfData* lmp = setAt(m, 22, 0, 1);
  ASSERT_NE(lmp, nullptr);
  EXPECT_DOUBLE_EQ(lmp->RratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz, 0.5);
  // The class text gives extra2 0.7 and kt 3.0, yet an LMP set at an orientation reads 1e10 and
  // 1.0; only extra, 0.5, comes through.
  EXPECT_DOUBLE_EQ(lmp->trueStrainAtOnsetOfNecking_eNStrainRate, 1e10);
  EXPECT_DOUBLE_EQ(lmp->KtForFatigue, 1.0);
  // The third number of "lmp 20 700 1100 10" is the highest temperature.
  EXPECT_EQ(lmp->getLMP_MaxT(), 1100);

  const Orientation* rawOrientation = m.getProperty(1)->getPhase(0)->getOrientation(2);
  ASSERT_TRUE(rawOrientation->hasRawData());
  EXPECT_EQ(rawOrientation->getRawData().getNumDataPoints(), 2);
  // Beside raw data even extra is not taken over: the text says 0.5 and the set reads 1e10.
  EXPECT_DOUBLE_EQ(rawOrientation->dataSet->RratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz, 1e10);
  EXPECT_DOUBLE_EQ(rawOrientation->dataSet->KtForFatigue, 1.0);

  // The "cast" curve names no orientation, so its set hangs on phase 1 itself, and there both
  // extra and extra2 keep the values given.
  const BlockOfData* phaseLevel = setAt(m, 1, 1);
  ASSERT_NE(phaseLevel, nullptr);
  EXPECT_DOUBLE_EQ(phaseLevel->RratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz, -1);
  EXPECT_DOUBLE_EQ(phaseLevel->trueStrainAtOnsetOfNecking_eNStrainRate, 0.01);
  EXPECT_DOUBLE_EQ(phaseLevel->KtForFatigue, 1e10);  // a phase-level set has no Kt
}
