// The loaded database refers to the compiled tables' texts instead of
// copying them: every record and data set must read as it does when each
// data set holds texts of its own, and a copy of a built-in material that a
// user edits must leave the compiled texts and every other material alone.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ProgramLoad.h"
#include "data/DataDump.h"
#include "data/DataSetWriter.h"
#include "loader/DatabaseLoader.h"
#include "model/Material.h"

namespace {

using LoaderTest::dumpAll;

// The database loaded with texts of its own in every data set.
MaterialDatabase loadCopyingTexts() {
  DataSetWriter::setCopiesTexts(true);
  MaterialDatabase db = DatabaseLoader(LoaderTest::EXPECTED_ENTRIES).load(nullptr);
  DataSetWriter::setCopiesTexts(false);
  return db;
}

// Calls f for every data set of a record.
template <class F>
void forEachSet(const Material& m, F f) {
  for (int p = 0; p < Material::NUM_PROPERTIES; ++p) {
    const Property* prop = m.getProperty(p);
    for (int q = 0; prop && q < Property::MAX_PHASES; ++q) {
      const Phase* ph = prop->getPhase(q);
      if (!ph) continue;
      if (ph->getDataSet()) f(*ph->getDataSet(), p, q, -1);
      for (int r = 0; r < Phase::MAX_ORIENTATIONS; ++r)
        if (ph->getOrientation(r) && ph->getOrientation(r)->getDataSet())
          f(*ph->getOrientation(r)->getDataSet(), p, q, r);
    }
  }
}

// Data sets whose note, reference or segment texts refer to the tables.
long lastingSets(const MaterialDatabase& db) {
  long n = 0;
  for (long i = 0; i <= db.lastDatabaseIndex; ++i)
    forEachSet(db.materials[(FXint)i], [&](const BlockOfData& d, int, int, int) {
      if (d.note.isLasting() || d.reference.isLasting() || (d.numOfEqu > 0 && d.equations[0].isLasting())) ++n;
    });
  return n;
}

TEST(DatabaseTexts, EveryRecordReadsAsWithTextsOfItsOwn) {
  const MaterialDatabase& referred = LoaderTest::programLoad().db;
  const MaterialDatabase copied = loadCopyingTexts();
  ASSERT_GT(referred.lastDatabaseIndex, 100);  // at least the elements are in
  ASSERT_EQ(referred.lastDatabaseIndex, copied.lastDatabaseIndex);
  // The two loads took different paths.
  EXPECT_GT(lastingSets(referred), referred.lastDatabaseIndex);
  EXPECT_EQ(lastingSets(copied), 0);

  const std::vector<std::string>& a = LoaderTest::programLoad().records;
  const std::vector<std::string> b = dumpAll(copied);
  long differing = 0;
  for (size_t i = 0; i < a.size(); ++i)
    if (a[i] != b[i] && ++differing <= 3) ADD_FAILURE() << "record " << i << " reads\n" << a[i] << "instead of\n" << b[i];
  EXPECT_EQ(differing, 0);
  // A deep copy reads the same too.
  for (long i = 0; i <= referred.lastDatabaseIndex; i += 97) {
    const Material copy(referred.materials[(FXint)i]);
    EXPECT_EQ(std::string(DataDump::material(copy, i).text()), a[(size_t)i]);
  }
  for (int j = 0; j < MaterialDatabase::NUM_DATABASE_LIST_BOXES; ++j) {
    EXPECT_EQ(referred.listBoxes[j].firstIndex, copied.listBoxes[j].firstIndex);
    EXPECT_EQ(referred.listBoxes[j].lastIndex, copied.listBoxes[j].lastIndex);
    EXPECT_EQ(referred.listBoxes[j].count, copied.listBoxes[j].count);
  }
}

TEST(DatabaseTexts, EditingACopiedBuiltInDataSetLeavesTheCompiledTextsAlone) {
  const MaterialDatabase& db = LoaderTest::programLoad().db;
  const std::vector<std::string>& before = LoaderTest::programLoad().records;
  // The first record with a data set whose note and first segment text
  // refer to the tables.
  long chosen = -1;
  int where[3] = {0, 0, 0};
  for (long i = 0; i <= db.lastDatabaseIndex && chosen < 0; ++i)
    forEachSet(db.materials[(FXint)i], [&](const BlockOfData& d, int p, int q, int r) {
      if (chosen < 0 && d.note.isLasting() && d.numOfEqu > 0 && d.equations[0].isLasting()) {
        chosen = i;
        where[0] = p, where[1] = q, where[2] = r;
      }
    });
  ASSERT_GE(chosen, 0);
  const Material& original = db.materials[(FXint)chosen];
  const Phase* phase = original.getProperty(where[0])->getPhase(where[1]);
  const BlockOfData& compiled = where[2] < 0 ? *phase->getDataSet() : *phase->getOrientation(where[2])->getDataSet();
  const FXString& compiledNote = compiled.note.str();
  const FXString& compiledEquation = compiled.equations[0].str();
  const std::string noteText = compiledNote.text(), equationText = compiledEquation.text();

  {
    // The user-material copy, edited in place and by a new data set.
    Material copy(original);
    copy.setIsUserMat(true);
    Phase* copiedPhase = copy.getProperty(where[0])->getPhase(where[1]);
    BlockOfData* edited =
        where[2] < 0 ? copiedPhase->phaseData.built() : copiedPhase->getOrientation(where[2])->dataSet.built();
    ASSERT_TRUE(edited);
    EXPECT_TRUE(edited->note.sharesWith(compiled.note));
    edited->note = FXString("edited note");
    edited->note += ", checked";
    edited->reference += " (edited)";
    edited->equations[0] = FXString("1.0E+00");
    edited->addEditHistoryVersion += " 1000";
    copiedPhase->setName(FXString("edited phase"));
    EXPECT_STREQ(edited->note.text(), "edited note, checked");
    EXPECT_STREQ(edited->equations[0].text(), "1.0E+00");
    // A data set of its own replaces the edited one.
    const double x[3] = {300, 400, 500};
    const FXString eq[2] = {"2.0", "3.0"};
    copy.setData(where[0], where[1], "edited phase", "new note", "new reference", 0.0, 2,
                 EquationTypeEnums::POLYNOMINAL, x, eq, "1000");
    EXPECT_NE(std::string(DataDump::material(copy, chosen).text()), before[(size_t)chosen]);
    EXPECT_EQ(std::string(compiledNote.text()), noteText);
    EXPECT_EQ(std::string(compiledEquation.text()), equationText);
    EXPECT_EQ(&compiled.note.str(), &compiledNote);
  }
  // The copy is gone: the compiled texts and every material read as before.
  EXPECT_EQ(std::string(compiledNote.text()), noteText);
  EXPECT_EQ(std::string(compiledEquation.text()), equationText);
  const std::vector<std::string> after = dumpAll(db);
  ASSERT_EQ(after.size(), before.size());
  for (size_t i = 0; i < after.size(); ++i) EXPECT_EQ(after[i], before[i]) << "record " << i;
}

}  // namespace
