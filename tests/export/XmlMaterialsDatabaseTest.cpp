// The database window's file model: a file this program wrote reads and
// writes back byte for byte, Workbench versions are checked, an appended
// material takes the opened file's ids, the 1000-material limit holds, a
// rename touches only the name, and every written file is well-formed; a
// save replaces a file only with what reads back, a new database saved once
// saves whole again, and materials list their properties alike however
// they came in.
#include <gtest/gtest.h>

#include <cstdlib>

#include "base/AtomicFileWriter.h"
#include "base/Utilities_zrk1.h"
#include "export/XmlMaterialsDatabase.h"
#include "tests/export/ExportFileChecks.h"
#include "tests/export/ExportFixtures.h"
#include "tests/support/ProgramRunSupport.h"
#include "tests/support/KilledSave.h"

using namespace ExportFixtures;

namespace {

using DB = XmlMaterialsDatabase;

// The function-local static is made on the first call, so every call of the run returns the same
// folder. Files saved under one name therefore replace each other: "ids.xml" is written by two
// tests, each writing it before it reads it. A test that counts the files of a folder makes one of
// its own instead.
std::string dir() {
  static const std::string d = ProgramRun::makeTempDir();
  return d;
}

// Returns the path, so that the call can stand as the argument of read(). The check is an EXPECT
// because an ASSERT returns without a value and cannot stand in a function that returns one; after
// a failed write the test goes on with the path.
FXString save(const char* name, const FXString& text) {
  const std::string path = dir() + "/" + name;
  EXPECT_TRUE(AtomicFileWriter::writeFile(path.c_str(), text));
  return path.c_str();
}

// Without a schema, xmllint checks the syntax alone: an id that is used but not defined passes
// here, which is why the tests on ids run a python reader too. An xmllint that cannot be started
// counts as not well-formed, as does one that does not end with status 0 in time.
bool wellFormed(const FXString& text) {
  const FXString path = save("check.xml", text);
  const pid_t pid = ProgramRun::start("/usr/bin/xmllint", {"--noout", path.text()}, {});
  return pid >= 0 && ProgramRun::waitExit(pid, 20000) == 0;
}

// A new Workbench database of the given materials as the window writes it.
FXString newWorkbenchFile(std::initializer_list<FXString> materials) {
  DB db(true);
  // Added with false, a material keeps the ids its writer gave it. The metadata must then be the
  // full set, as the next step makes it, or the materials would use ids the file does not define.
  for (const FXString& m : materials) EXPECT_TRUE(db.add(m, false));
  db.metadataSection = W::getZadarXML_WB_2_Meta(true, false);
  return db.compose(true, {}, "9", "95");
}

}  // namespace

TEST(XmlMaterialsDatabase, FileThisProgramWroteSavesToTheSameBytes) {
  // For each format a file is composed as new (true), read into a second database and composed
  // again as opened (false). Only the second call draws on what the reader kept, so equal bytes
  // show that reading lost nothing of the file.
  for (bool workbench : {true, false}) {
    FXString file;
    if (workbench) {
      file = newWorkbenchFile({workbenchMaterial(trickyName(), {DENSITY, CONDUCTIVITY, SPECIFIC_HEAT}),
                               workbenchMaterial("1", {DENSITY, MODULUS})});
    } else {
      DB made(false);
      EXPECT_TRUE(made.add(solidWorksMaterial(trickyName()), false));
      EXPECT_TRUE(made.add(solidWorksMaterial("1"), false));
      file = made.compose(true, {}, "9", "95");
    }
    EXPECT_TRUE(wellFormed(file)) << workbench;
    DB db(workbench);
    ASSERT_TRUE(db.read(save(workbench ? "wb.xml" : "sw.sldmat", file))) << workbench;
    EXPECT_TRUE(db.notices.empty());
    ASSERT_EQ(db.count(), 2);
    EXPECT_STREQ(db.materials[1].name.text(), "1");
    EXPECT_EQ(db.compose(false, {}, "9", "95"), file) << workbench;
    // The list of properties is no part of the composed text, so the comparison of bytes would not
    // notice that the reader had left it empty.
    EXPECT_FALSE(db.materials[0].properties.empty());
  }
}

TEST(XmlMaterialsDatabase, WorkbenchVersionChecks) {
  const FXString file = newWorkbenchFile({workbenchMaterial("A", {DENSITY})});
  struct Case {
    const char* version;
    bool opens, warns, oldName;
  } cases[] = {{"21.2.0.240", true, false, false},
               {"22.1.0.0", true, true, false},
               {"12.1", true, true, true},
               {"19.2.0.0", false, false, false}};
  for (const Case& c : cases) {
    FXString text = file;
    // The whole number is part of the text searched for, so the version="1.0" of the XML
    // declaration is left alone.
    text.substitute("version=\"21.2.0.240\"", FXStringFormat("version=\"%s\"", c.version), true);
    DB db(true);
    EXPECT_EQ(db.readBytes(text, "f.xml"), c.opens) << c.version;
    EXPECT_EQ(db.count(), c.opens ? 1 : 0) << c.version;
    EXPECT_EQ(db.useOldMTERefTName, c.oldName) << c.version;
    ASSERT_EQ(db.notices.size(), (c.warns || !c.opens) ? 1u : 0u) << c.version;
    if (!db.notices.empty()) {
      EXPECT_EQ(db.notices[0].error, !c.opens);
      EXPECT_GE(db.notices[0].text.find(c.version), 0);
    }
  }
}

TEST(XmlMaterialsDatabase, AppendTakesTheIdsOfTheOpenedFile) {
  // A file of density and elasticity only: its highest pa id is 12, and it
  // lacks specific heat, whose writer ids pa21 and pr7 must move past it.
  const FXString meta = W::metaSectionStartString() + W::getZadarXML_WB_2_Meta_for_temperature() +
                        W::getZadarXML_WB_2_Meta_for_property(0, false, true) +
                        W::getZadarXML_WB_2_Meta_for_property(7, false, true) + W::metaSectionEndString();
  DB made(true);
  ASSERT_TRUE(made.add(workbenchMaterial("Old", {DENSITY, MODULUS}), false));
  made.metadataSection = meta;
  DB db(true);
  ASSERT_TRUE(db.read(save("ids.xml", made.compose(true, {}, "9", "95"))));
  // The numbers follow from the highest id, 12: slot 2 is the first without a match and takes 13,
  // slot 21 comes fifteen unmatched slots later and takes 28, and the 21st and last takes 12 + 21
  // = 33. Slots 1 and 12 are matched by the file's own metadata and keep their numbers.
  EXPECT_EQ(db.maxPaNumber, 33);  // the 21 unmatched pa slots numbered 13 upwards
  EXPECT_EQ(db.paNumbers[1], 1);
  EXPECT_EQ(db.paNumbers[12], 12);
  EXPECT_EQ(db.paNumbers[2], 13);
  EXPECT_EQ(db.paNumbers[21], 28);
  EXPECT_EQ(db.prNumbers[0], 0);
  EXPECT_EQ(db.prNumbers[7], 16);
  // These flags are indexed by the kind given to getZadarXML_WB_2_Meta_for_property, not by the pr
  // number. Kind 7 is elasticity and kind 4 specific heat, whereas pr7 is the property id of
  // specific heat, so prNumbers[7] belongs with metadataDefined[4].
  EXPECT_TRUE(db.metadataDefined[0] && db.metadataDefined[7]);
  EXPECT_FALSE(db.metadataDefined[4]);

  // With true the material is renumbered to the opened file: specific heat moves from pa21 and pr7
  // to pa28 and pr16, while density, which the file defines, stays at pa1 and pr0.
  ASSERT_TRUE(db.add(workbenchMaterial("New", {DENSITY, SPECIFIC_HEAT}), true));
  const FXString& text = db.materials[1].text;
  EXPECT_GE(text.find("<ParameterValue parameter=\"pa28\""), 0);
  EXPECT_GE(text.find("<PropertyData property=\"pr16\">"), 0);
  EXPECT_GE(text.find("<ParameterValue parameter=\"pa1\""), 0);
  EXPECT_GE(text.find("<PropertyData property=\"pr0\">"), 0);
  // A find below 0 means not found. The quotes make the search match the whole id and not the
  // beginning of a longer one.
  EXPECT_LT(text.find("\"pa21\""), 0);
  // The missing metadata follows the start line, renumbered the same way.
  const FXint start = db.metadataSection.find(W::metaSectionStartString());
  const FXint heat = db.metadataSection.find("<ParameterDetails id=\"pa28\">");
  EXPECT_EQ(start, 0);
  EXPECT_GT(heat, start);
  EXPECT_GE(db.metadataSection.find("<PropertyDetails id=\"pr16\">"), 0);
  // The first and the last place found are the same only if the entry is not repeated. Density was
  // defined before the append, so adding the metadata of specific heat must not bring pa1 in
  // again.
  EXPECT_EQ(db.metadataSection.find("<ParameterDetails id=\"pa1\">"),
            db.metadataSection.rfind("<ParameterDetails id=\"pa1\">"));

  const FXString written = db.compose(false, {}, "9", "95");
  EXPECT_TRUE(wellFormed(written));
  DB again(true);
  ASSERT_TRUE(again.read(save("ids2.xml", written)));
  EXPECT_EQ(again.count(), 2);
  // This time slot 21 gets 28 from the metadata that the append put into the file, not as the next
  // free number; kind 4 now counts as defined for the same reason.
  EXPECT_EQ(again.paNumbers[21], 28);
  EXPECT_TRUE(again.metadataDefined[4]);
}

TEST(XmlMaterialsDatabase, ThousandMaterialsOpenTheNextIsRefused) {
  for (bool workbench : {true, false}) {
    // The limit is tried from both sides: 1000 materials open, 1001 are refused and none of them
    // is kept. The materials hold a name and nothing else, so no other check of the reader has a
    // value or an id to object to.
    for (int n : {1000, 1001}) {
      FXString materials;
      for (int i = 0; i < n; ++i)
        materials += workbench ? FXStringFormat("      <Material>\n        <BulkDetails>\n          <Name>m%d</Name>\n"
                                                "        </BulkDetails>\n      </Material>\n", i)
                               : FXStringFormat("    <material name=\"m%d\">\n    </material>\n", i);
      FXString file;
      if (workbench) {
        file = W::getZadarXML_WB_2_FileStart("9", "95") + materials + W::getZadarXML_WB_2_Meta(true, false) +
               W::getZadarXML_WB_2_FileEnd();
      } else {
        file = W::getSolidWorksFile(materials);
      }
      DB db(workbench);
      const bool opened = db.readBytes(file, "big");
      EXPECT_EQ(opened, n == 1000) << workbench << n;
      EXPECT_EQ(db.count(), n == 1000 ? 1000 : 0);
      if (!opened) {
        ASSERT_EQ(db.notices.size(), 1u);
        EXPECT_GE(db.notices[0].text.find("too many materials in this file (> 1000)"), 0);
      } else {
        // The limit holds for add() too, which leaves the count at 1000. Its notice is no error,
        // unlike that of a file refused on reading. The at(0) throws if there is no notice, which
        // fails the test instead of reading past the end.
        EXPECT_FALSE(db.add(workbench ? workbenchMaterial("x", {DENSITY}) : solidWorksMaterial("x"), false));
        EXPECT_EQ(db.count(), 1000);
        EXPECT_TRUE(db.notices.at(0).error == false);
      }
    }
  }
}

TEST(XmlMaterialsDatabase, BrokenFilesAreRefusedWithNothingKept) {
  const FXString wb = newWorkbenchFile({workbenchMaterial("A", {DENSITY})});
  DB made(false);
  made.add(solidWorksMaterial("A"), false);
  const FXString sw = made.compose(true, {}, "", "");
  FXString unknown = wb;
  // With false only the first occurrence is replaced. The file stays well-formed, so it is the
  // unknown name, not the syntax, that has to get it refused.
  unknown.substitute("<Name>Density</Name>", "<Name>Frobnication</Name>", false);
  // The left(find(...)) cuts a text just before the tag named. Where a file end is put on again,
  // the end of the file looks right and the gap lies inside: a Workbench file without its
  // Metadata, a SOLIDWORKS material without its end tag.
  struct Case {
    bool workbench;
    FXString text;
    const char* message;
  } cases[] = {
      {true, wb.left(wb.find("</EngineeringData>")), "Some XML is missing"},
      {true, wb.left(wb.find("      <Metadata>")) + W::getZadarXML_WB_2_FileEnd(), "Some XML is missing"},
      {true, unknown, "An unknown XML key"},
      {false, sw.left(sw.find("</mstns:materials>")), "Some XML is missing"},
      {false, sw.left(sw.find("    </material>")) + W::getSolidWorksFileEnd(), "Some XML is missing"},
  };
  for (const Case& c : cases) {
    DB db(c.workbench);
    EXPECT_FALSE(db.readBytes(c.text, "broken"));
    // When only the end tag of the root is cut off, material A stands whole before the cut; the
    // count must be 0 even so, because a refused file leaves no part of itself behind.
    EXPECT_EQ(db.count(), 0);
    ASSERT_FALSE(db.notices.empty());
    EXPECT_GE(db.notices[0].text.find(c.message), 0) << c.message;
  }
  DB missing(true);
  EXPECT_FALSE(missing.read((dir() + "/none.xml").c_str()));
  EXPECT_GE(missing.notices.at(0).text.find("Could not open file"), 0);
}

TEST(XmlMaterialsDatabase, RenameChangesOnlyTheName) {
  for (bool workbench : {true, false}) {
    DB db(workbench);
    // The name "1" is chosen because the digit also stands in ids and values: a rename that
    // replaced the bare text would change "pa1" as well, and the comparison below would show it.
    ASSERT_TRUE(db.add(workbench ? workbenchMaterial("1", {DENSITY, SPECIFIC_HEAT}) : solidWorksMaterial("1"), false));
    const FXString before = db.materials[0].text;
    ASSERT_TRUE(db.rename(0, "  R&D \"1\"  "));
    const FXString& after = db.materials[0].text;
    // The name is kept as it is written in the file, with the blanks at both ends gone and the
    // ampersand and the quotes as entities. Code that compares or shows names has to reckon with
    // the escaped form.
    EXPECT_STREQ(db.materials[0].name.text(), "R&amp;D &quot;1&quot;");
    const FXString expected =
        workbench ? "<Name>R&amp;D &quot;1&quot;</Name>" : "<material name=\"R&amp;D &quot;1&quot;\">";
    EXPECT_GE(after.find(expected), 0) << workbench;
    // Undo the name alone: everything else, "pa1" and all, is as before.
    FXString back = after;
    back.substitute(expected, workbench ? "<Name>1</Name>" : "<material name=\"1\">", true);
    EXPECT_EQ(back, before) << workbench;
    // Blanks alone leave nothing once the ends are trimmed, so the rename is refused with a
    // notice.
    EXPECT_FALSE(db.rename(0, "   "));
    EXPECT_GE(db.notices.at(0).text.find("is invalid. (3)"), 0);
    // What the user types is text: a reference-like name is escaped whole,
    // so every reader of the file sees the very characters typed.
    ASSERT_TRUE(db.rename(0, "&amp; &#x41;"));
    EXPECT_STREQ(db.materials[0].name.text(), "&amp;amp; &amp;#x41;");
    EXPECT_TRUE(wellFormed(db.compose(true, {}, "9", "95"))) << workbench;
  }
}

TEST(XmlMaterialsDatabase, DuplicatesRemovalAndClassifications) {
  DB db(false);
  for (const char* name : {"Steel", "Brass", "steel "}) db.add(solidWorksMaterial(name), false);
  FXString list;
  // "Steel" and "steel " count as the same name: neither case nor the blank at the end sets them
  // apart. The list shows the later name as it is stored and counts rows from 1, so indices 0 and
  // 2 appear as rows 1 and 3.
  EXPECT_EQ(db.duplicateNames(&list), 1);
  EXPECT_STREQ(list.text(), "material \"steel \" in rows 1 and 3\n");
  // An opened file keeps its classifications, each written once in the
  // order it first occurs.
  db.materials[1].classification = "Copper alloys";
  const FXString file = db.compose(false, {}, "", "");
  EXPECT_GE(file.find("WEXO VORU Database"), 0);
  EXPECT_EQ(file.find("<classification name=\"WEXO VORU Database\">"),
            file.rfind("<classification name=\"WEXO VORU Database\">"));
  EXPECT_GT(file.find("Copper alloys"), file.find("name=\"steel \""));  // steel joins row 1's
  // In these lists true marks a material to leave out, so two of the three marked leaves 1.
  // remove() returns false when nothing is marked; once a material is removed the later ones move
  // up, and Brass goes from index 1 to 0.
  EXPECT_EQ(db.countKept({true, false, true}), 1);
  EXPECT_FALSE(db.remove({false, false, false}));
  EXPECT_TRUE(db.remove({true, false, false}));
  ASSERT_EQ(db.count(), 2);
  EXPECT_STREQ(db.materials[0].name.text(), "Brass");
}

TEST(XmlMaterialsDatabase, FileReadFromUtf16IsDeclaredUtf8) {
  DB db(true);
  db.header = "<?xml version=\"1.0\" encoding=\"UTF-16\"?>\n";
  db.markHeaderUtf8();
  EXPECT_STREQ(db.header.text(), "<?xml version=\"1.0\" encoding=\"UTF-16\"?>\n");  // read as plain text
  // The flag is true in a database that has read nothing, so the first call left the header alone.
  // Only a text that was converted on reading may have its declaration changed, since only then do
  // its bytes no longer match it.
  db.readAsPlainText = false;
  db.markHeaderUtf8();
  EXPECT_STREQ(db.header.text(), "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n");
  // The suffix goes before the extension, so the backup stays in the same folder and keeps its
  // file type.
  EXPECT_STREQ(DB::backUpPath("/d/steel.sldmat").text(), "/d/steel_bak.sldmat");
}

namespace {

FXString fileText(const FXString& path) {
  FXString text;
  EXPECT_TRUE(Utilities_zrk1::readFile(path, text));
  return text;
}

// The two formats get different properties, and the lists expected in
// PropertiesReadTheSameAddedAndOpened depend on this choice; a change here has to be carried over
// there.
FXString material(bool workbench, const char* name) {
  return workbench ? workbenchMaterial(name, {DENSITY, CONDUCTIVITY, MEAN_EXPANSION})
                   : solidWorksMaterial(name, {DENSITY, CONDUCTIVITY, MODULUS});
}

}  // namespace

TEST(XmlMaterialsDatabase, ANewDatabaseSavedTwiceIsWholeBothTimes) {
  for (bool workbench : {true, false}) {
    DB db(workbench);
    ASSERT_TRUE(db.add(material(workbench, "6061"), false));
    ASSERT_TRUE(db.add(material(workbench, "304"), false));
    db.metadataSection = W::getZadarXML_WB_2_Meta(true, false);
    const FXString a = (dir() + (workbench ? "/twice_a.xml" : "/twice_a.sldmat")).c_str();
    const FXString b = (dir() + (workbench ? "/twice_b.xml" : "/twice_b.sldmat")).c_str();
    EXPECT_EQ(db.save(a, true, {}, "9", "95"), DB::SAVED);
    // Saved once, the database is no longer new: reduced and saved again.
    ASSERT_TRUE(db.remove({false, true}));
    // False saves it as an opened database although no file was ever read. The start and the end
    // of the file must therefore come from what the first save left in the object; the check of
    // the first bytes below would fail without them.
    EXPECT_EQ(db.save(b, false, {}, "9", "95"), DB::SAVED) << workbench;
    const FXString first = fileText(a), second = fileText(b);
    EXPECT_TRUE(wellFormed(second)) << second.text();
    EXPECT_EQ(second.find(workbench ? "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<EngineeringData"
                                    : "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<mstns:materials"),
              0);
    DB back(workbench);
    ASSERT_TRUE(back.read(b)) << workbench;
    ASSERT_EQ(back.count(), 1);
    EXPECT_STREQ(back.materials[0].name.text(), "6061");
    // The second file is the first without the removed material.
    DB firstBack(workbench);
    ASSERT_TRUE(firstBack.read(a));
    ASSERT_EQ(firstBack.count(), 2);
    // Here the second material is left out by the list given to compose(), above by remove()
    // before the save. Both ways must give the same bytes.
    EXPECT_EQ(firstBack.compose(false, {false, true}, "", ""), second) << workbench;
  }
}

TEST(XmlMaterialsDatabase, ASaveThatWouldNotReadBackLeavesTheFileAlone) {
  for (bool workbench : {true, false}) {
    // A value that is no number: the reader refuses the file.
    FXString text = material(workbench, "Noted");
    // substitute() does nothing when the text is not found. Without this check a change in how
    // numbers are written would leave the material valid, and the test would no longer try a bad
    // value.
    ASSERT_GE(text.find("7.850000e+03"), 0);
    text.substitute("7.850000e+03", "7.85#000e+03", false);
    DB db(workbench);
    ASSERT_TRUE(db.add(material(workbench, "Plain"), false));
    // add() takes the bad number without complaint; it is the read-back during the save that finds
    // it.
    ASSERT_TRUE(db.add(text, false));
    db.metadataSection = W::getZadarXML_WB_2_Meta(true, false);
    const std::string folder = ProgramRun::makeTempDir();
    const FXString path = (folder + "/kept.db").c_str();
    ASSERT_TRUE(AtomicFileWriter::writeFile(path, FXString("the file as it was")));
    EXPECT_EQ(db.save(path, true, {}, "9", "95"), DB::NOT_READ_BACK) << workbench;
    EXPECT_STREQ(fileText(path).text(), "the file as it was");
    EXPECT_EQ(KilledSave::namesIn(folder).size(), 1u);  // no temporary left
    // Without that material the same database saves.
    EXPECT_EQ(db.save(path, true, {false, true}, "9", "95"), DB::SAVED);
    EXPECT_TRUE(wellFormed(fileText(path)));
    EXPECT_EQ(db.save((folder + "/no/such/folder/x.db").c_str(), false, {}, "9", "95"), DB::NOT_WRITTEN);
  }
}

TEST(XmlMaterialsDatabase, PropertiesReadTheSameAddedAndOpened) {
  for (bool workbench : {true, false}) {
    DB db(workbench);
    ASSERT_TRUE(db.add(material(workbench, "Added"), false));
    db.metadataSection = W::getZadarXML_WB_2_Meta(true, false);
    const FXString added = db.materials[0].properties;
    // The list follows neither the order nor the number of the properties asked for: in the
    // Workbench text the expansion brings its reference temperature as a second entry, and Color
    // appears without being asked for.
    EXPECT_STREQ(added.text(), workbench ? "Density, Coefficient of Thermal Expansion, Zero-Thermal-Strain "
                                           "Reference Temperature, Thermal Conductivity, Color"
                                         : "EX, DENS, KX")
        << workbench;
    DB opened(workbench);
    ASSERT_TRUE(opened.read(save(workbench ? "props.xml" : "props.sldmat", db.compose(true, {}, "9", "95"))));
    EXPECT_EQ(opened.materials[0].properties, added) << workbench;
    // A material appended to the opened file, renumbered to its ids, too.
    ASSERT_TRUE(opened.add(material(workbench, "Appended"), workbench));
    DB again(workbench);
    ASSERT_TRUE(again.read(save(workbench ? "props2.xml" : "props2.sldmat", opened.compose(false, {}, "9", "95"))));
    // Compared with the reread file first and with the list of the first database after that, so a
    // failure shows whether the reading or the appending differs.
    EXPECT_EQ(again.materials[1].properties, opened.materials[1].properties) << workbench;
    EXPECT_EQ(opened.materials[1].properties, added) << workbench;
  }
}

namespace {

// A reader of the file of its own (python's XML parser): every parameter
// and property id a material uses is defined once by the metadata, a
// parameter by a ParameterDetails, a property by a PropertyDetails.
const char* const EVERY_ID_DEFINED = R"(
import sys, xml.etree.ElementTree as ET
root = ET.parse(sys.argv[1]).getroot()
parameters, properties = [], []
for metadata in root.iter('Metadata'):
    for e in metadata:
        if e.tag == 'ParameterDetails': parameters.append(e.get('id'))
        if e.tag == 'PropertyDetails': properties.append(e.get('id'))
assert len(set(parameters)) == len(parameters) and len(set(properties)) == len(properties), 'defined twice'
for material in root.iter('Material'):
    for e in material.iter():
        if e.tag == 'ParameterValue': assert e.get('parameter') in parameters, e.get('parameter')
        if e.tag == 'PropertyData': assert e.get('property') in properties, e.get('property')
)";

std::string replacedAll(std::string text, const std::string& from, const std::string& to) {
  // The search goes on after the text put in, so a replacement that contains the text searched for
  // is not replaced again. The text searched for must not be empty, as it would be found at every
  // step and the loop would not end.
  for (size_t at = 0; (at = text.find(from, at)) != std::string::npos; at += to.size()) text.replace(at, from.size(), to);
  return text;
}

// Each line's blanks before its first tag made tabs, two blanks a tab.
std::string tabIndented(const std::string& text) {
  std::string out;
  bool lineStart = true;
  for (size_t i = 0; i < text.size(); ++i) {
    // Two blanks become one tab and both are skipped, the second by the extra increment. Six
    // blanks give three tabs; of three, the last stays a blank and the line still counts as at its
    // start. The first other character ends that, so blanks within a line are kept.
    if (lineStart && text.compare(i, 2, "  ") == 0) {
      out += '\t';
      ++i;
      continue;
    }
    lineStart = text[i] == '\n' || (lineStart && text[i] == ' ');
    out += text[i];
  }
  return out;
}

// Only the line ends go; the blanks of the indentation stay between the tags. asWritten changes
// nothing and is there so that each case can name a function of the same type.
std::string oneLine(const std::string& text) { return replacedAll(text, "\n", ""); }
std::string asWritten(const std::string& text) { return text; }

}  // namespace

// A material appended to an opened Workbench file uses only ids the saved
// file defines, wherever the file's Metadata stands and however it is laid
// out (indented with tabs, all on one line, empty): the metadata it lacks
// is put in after the Metadata's start tag, each entry once.
TEST(XmlMaterialsDatabase, AnAppendedMaterialUsesOnlyIdsTheSavedFileDefines) {
  const std::string start = W::metaSectionStartString().text(), end = W::metaSectionEndString().text();
  const std::string appearance = W::getAppearanceMetaString().text();
  const std::string temperature = W::getZadarXML_WB_2_Meta_for_temperature().text();
  const auto kind = [](int k) { return std::string(W::getZadarXML_WB_2_Meta_for_property(k, false, true).text()); };
  const std::string poisson = "        <ParameterDetails id=\"pa10\">\n          <Name>Poisson's Ratio</Name>\n"
                              "          <Unitless />\n        </ParameterDetails>\n";
  std::string allButSpecificHeat = start + appearance + temperature;
  for (int k = 0; k < XmlMaterialsDatabase::NUM_META; ++k)
    if (k != 4) allButSpecificHeat += kind(k);
  allButSpecificHeat += end;
  std::string expansionWithoutItsParameter = kind(3);
  // Cuts one whole ParameterDetails out of the expansion metadata, from its start tag to the end
  // of the first end tag after it. If the id were not there, erase() would throw and not quietly
  // leave the metadata complete.
  const size_t pa6 = expansionWithoutItsParameter.find("        <ParameterDetails id=\"pa6\">");
  const std::string pa6End = "        </ParameterDetails>\n";
  expansionWithoutItsParameter.erase(pa6, expansionWithoutItsParameter.find(pa6End, pa6) + pa6End.size() - pa6);
  // Read by their digits alone, pa1z and pr00 would pass for 1 and 0. The appended density would
  // then be written with pa1 and pr0, which this file does not define.
  const std::string oddIds =
      replacedAll(replacedAll(kind(0), "id=\"pa1\"", "id=\"pa1z\""), "id=\"pr0\"", "id=\"pr00\"");
  struct Case {
    const char* name;
    std::string metadata;
    // Applied to the whole text of the file, not just to its metadata, so the tags around the
    // Metadata change their layout with it.
    std::string (*layout)(const std::string&);
  };
  const Case cases[] = {
      {"all but specific heat, tab-indented", allButSpecificHeat, tabIndented},
      {"all but specific heat, on one line", allButSpecificHeat, oneLine},
      {"density alone, no temperature, no appearance", start + kind(0) + end, asWritten},
      {"expansion without its Material Property", start + appearance + temperature + expansionWithoutItsParameter + end,
       asWritten},
      {"Poisson's ratio without the rest of elasticity", start + temperature + poisson + end, asWritten},
      {"Poisson's ratio without the rest of elasticity, tab-indented", start + temperature + poisson + end,
       tabIndented},
      {"density under ids not of the writer's form", start + temperature + oddIds + end, asWritten},
      {"an empty Metadata", "      <Metadata/>\n", asWritten},
      {"an empty Metadata on one line", "      <Metadata />\n", oneLine},
  };
  const FXString appended = workbenchMaterial("Appended", {DENSITY, SPECIFIC_HEAT, MEAN_EXPANSION, MODULUS});
  // A material of the file that uses no id: whatever its metadata lacks.
  const std::string old = "      <Material>\n        <BulkDetails>\n          <Name>Old</Name>\n        </BulkDetails>\n"
                          "      </Material>\n";
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string file = c.layout(std::string(W::getZadarXML_WB_2_FileStart("9", "95").text()) +
                                      old + c.metadata +
                                      W::getZadarXML_WB_2_FileEnd().text());
    const FXString path = save("ids.xml", file.c_str());
    DB db(true);
    ASSERT_TRUE(db.read(path)) << (db.notices.empty() ? "" : db.notices[0].text.text());
    ASSERT_TRUE(db.add(appended, true));
    ASSERT_EQ(db.save(path, false, {}, "9", "95"), DB::SAVED);
    // The python reader checks both sides: no id is defined twice, and each one a material uses is
    // defined. An append that added too much metadata fails the first, one that added too little
    // the second.
    EXPECT_EQ(ExportFileChecks::python(EVERY_ID_DEFINED, {path.text()}), 0);
    EXPECT_TRUE(ExportFileChecks::xmllintTakes(path.text()));
    DB again(true);
    ASSERT_TRUE(again.read(path));
    EXPECT_EQ(again.count(), 2);
    EXPECT_EQ(again.materials[1].properties, db.materials[1].properties);
  }
}

// A save whose file would hold a material using an id its metadata does
// not define is refused, and says so: the receiving program would read
// that material wrong.
TEST(XmlMaterialsDatabase, ASaveOfAMaterialUsingAnUndefinedIdIsRefused) {
  const FXString meta = W::metaSectionStartString() + W::getZadarXML_WB_2_Meta_for_temperature() +
                        W::getZadarXML_WB_2_Meta_for_property(0, false, true) + W::metaSectionEndString();
  const std::string folder = ProgramRun::makeTempDir();
  const FXString path = (folder + "/undefined.xml").c_str();
  ASSERT_TRUE(AtomicFileWriter::writeFile(path, FXString("the file as it was")));
  DB db(true);
  // With false, add() neither renumbers the material nor completes the metadata. The section set
  // next defines temperature and density only, so pr7 of the specific heat stays undefined.
  ASSERT_TRUE(db.add(workbenchMaterial("New", {DENSITY, SPECIFIC_HEAT}), false));
  db.metadataSection = meta;
  EXPECT_EQ(db.save(path, true, {}, "9", "95"), DB::NOT_READ_BACK);
  EXPECT_GE(db.saveError.find("\"pr7\""), 0) << db.saveError.text();
  EXPECT_STREQ(fileText(path).text(), "the file as it was");
  db.metadataSection = W::getZadarXML_WB_2_Meta(true, false);
  EXPECT_EQ(db.save(path, true, {}, "9", "95"), DB::SAVED);
  // A save that succeeds clears the message of the one refused before, so the text always belongs
  // to the last save.
  EXPECT_STREQ(db.saveError.text(), "");
}
