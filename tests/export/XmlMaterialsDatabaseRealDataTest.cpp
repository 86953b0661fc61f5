// Materials of the built-in database, every property their format takes
// tabulated as the data sheet does, appended under their own names to an
// opened SOLIDWORKS and Workbench file of another program's layout: the
// save reads back as meant (the materials, every byte around them) and
// xmllint takes it.  The reader's checks (numbers, value counts, where
// elements stand) must take whatever the program's own writer makes.
#include <gtest/gtest.h>

#include <vector>

#include "export/XmlMaterialsDatabase.h"
#include "support/DataTestSupport.h"
#include "tests/export/DatabaseFileFixtures.h"
#include "tests/export/ExportFileChecks.h"

using namespace DatabaseFileFixtures;

namespace {

// Every how many records of the database one is taken: about 200 of them,
// of every family, as the load order mixes none.
constexpr long SAMPLE_STEP = 97;

// The material text the main window hands the database window, under the
// name the data sheet gives it; empty when the format takes none of its data.
FXString materialOf(const Material& m, bool workbench) {
  std::vector<SolidWorksProp> records(SolidWorksProp::NUM_ENTRIES);
  FXString name;
  const unsigned* order = workbench ? W::ZADAR_XML_WB_2_PROPERTY_ORDER : W::SOLIDWORKS_PROPERTY_ORDER;
  const int n = workbench ? W::NUM_ZADAR_XML_WB_2_PROPERTY_ORDER : W::NUM_SOLIDWORKS_PROPERTY_ORDER;
  for (int k = 0; k < n; ++k)
    tabulate(m, workbench ? W::ZADAR_WB_12_DB : W::SOLIDWORKS_DB,
             workbench ? UO::ZADAR_XML_FORMAT : UO::SOLIDWORKS_XML_FORMAT, (int)order[k], records.data(), true, 5.0,
             &name);
  if (!workbench) return W::writeDataToSolidWorksXMLdatabase(name, 0xff102030, records.data());
  bool written[13] = {};
  FXString messages;
  return W::get_Zadar_WB2_material(name, written, records.data(), true, &messages);
}

}  // namespace

TEST(XmlMaterialsDatabaseRealData, MaterialsOfTheDatabaseAppendedToAnOpenedFileSaveAndReadBack) {
  const MaterialDatabase& all = DataTest::wholeDatabase();
  for (bool workbench : {false, true}) {
    SCOPED_TRACE(workbench ? "Workbench" : "SOLIDWORKS");
    const std::string path = ExportFileChecks::saveBytes(workbench ? "real.xml" : "real.sldmat", file(workbench));
    XmlMaterialsDatabase db(workbench);
    ASSERT_TRUE(db.read(path.c_str()));
    int appended = 0;
    for (long i = 0; i <= all.lastDatabaseIndex; i += SAMPLE_STEP) {
      const FXString text = materialOf(all.materials[(FXint)i], workbench);
      if (text.empty()) continue;
      ASSERT_TRUE(db.add(text, workbench)) << i;
      ++appended;
    }
    EXPECT_GT(appended, 100);
    ASSERT_EQ(db.save(path.c_str(), false, {}, "9", "95"), XmlMaterialsDatabase::SAVED);
    EXPECT_TRUE(ExportFileChecks::xmllintTakes(path));
    XmlMaterialsDatabase back(workbench);
    ASSERT_TRUE(back.read(path.c_str())) << (back.notices.empty() ? "" : back.notices[0].text.text());
    ASSERT_EQ(back.count(), db.count());
    for (int k = 0; k < db.count(); ++k) {
      EXPECT_EQ(back.materials[k].name, db.materials[k].name) << k;
      EXPECT_EQ(back.materials[k].properties, db.materials[k].properties) << db.materials[k].name.text();
    }
  }
}
