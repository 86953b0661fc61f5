// Saving an opened database keeps every byte of the file it did not
// change: comments, elements of other programs, its line ends and its
// byte-order mark (a UTF-16 file is written as UTF-8); only the renamed,
// removed or added material differs.
// The read-back after writing compares the whole file, not only the
// materials.
#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <fstream>

#include "base/XmlScanner.h"
#include "export/XmlMaterialsDatabase.h"
#include "tests/export/DatabaseFileFixtures.h"
#include "tests/export/ExportFileChecks.h"
#include "tests/support/FileSizeLimit.h"
#include "tests/support/KilledSave.h"
#include "tests/support/ProgramRunSupport.h"

using namespace DatabaseFileFixtures;
using ExportFileChecks::bytesOf;
using ExportFileChecks::xmllintTakes;

namespace {

void replaceOnce(std::string* text, const std::string& from, const std::string& to) {
  const size_t at = text->find(from);
  ASSERT_NE(at, std::string::npos) << from;
  ASSERT_EQ(text->find(from, at + 1), std::string::npos) << from;
  text->replace(at, from.size(), to);
}

enum Form { LF, CR_LF, UTF8_MARK, UTF16 };
enum Change { RENAME, REMOVE, APPEND };

// A text of LF lines as it stands in a file of a form, and the file.  A
// UTF-16 file says so in its declaration.
std::string inForm(Form form, const std::string& text) { return form == CR_LF ? crlf(text) : text; }
std::string declaredUtf8(bool workbench) {
  std::string text = file(workbench);
  if (workbench) replaceOnce(&text, "encoding=\"UTF-8\"", "encoding=\"utf-8\"");
  return text;
}
std::string fileInForm(Form form, bool workbench) {
  if (form != UTF16) return (form == UTF8_MARK ? "\xEF\xBB\xBF" : "") + inForm(form, file(workbench));
  std::string text = declaredUtf8(workbench);
  replaceOnce(&text, "encoding=\"utf-8\"", "encoding=\"UTF-16\"");
  std::string bytes = "\xFF\xFE";
  for (char c : text) bytes += std::string{c, '\0'};  // the fixtures are ASCII
  return bytes;
}

}  // namespace

TEST(XmlMaterialsDatabaseSave, EveryByteNotChangedIsKept) {
  const FXString added = solidWorksMaterial("Delta", {SPECIFIC_HEAT});
  const FXString addedWb = workbenchMaterial("Delta", {SPECIFIC_HEAT});
  for (bool workbench : {false, true}) {
    for (Form form : {LF, CR_LF, UTF8_MARK, UTF16}) {
      for (Change change : {RENAME, REMOVE, APPEND}) {
        SCOPED_TRACE(std::string(workbench ? "Workbench" : "SOLIDWORKS") + " form " + std::to_string(form) +
                     " change " + std::to_string(change));
        const std::string original = fileInForm(form, workbench);
        const std::string path = ExportFileChecks::saveBytes(workbench ? "kept.xml" : "kept.sldmat", original);
        ASSERT_TRUE(xmllintTakes(path));
        XmlMaterialsDatabase db(workbench);
        ASSERT_TRUE(db.read(path.c_str()));
        EXPECT_TRUE(db.notices.empty());
        ASSERT_EQ(db.count(), 3);
        // A UTF-16 file is written as UTF-8, its declaration saying so.
        std::string expected = form == UTF16 ? declaredUtf8(workbench) : original;
        std::vector<std::string> namesAfter = names();
        if (change == RENAME) {
          ASSERT_TRUE(db.rename(1, "Renamed & more"));
          replaceOnce(&expected, workbench ? "<Name>Beta</Name>" : "<material name=\"Beta\">",
                      workbench ? "<Name>Renamed &amp; more</Name>" : "<material name=\"Renamed &amp; more\">");
          namesAfter[1] = "Renamed &amp; more";
        } else if (change == REMOVE) {
          ASSERT_TRUE(db.remove({false, true, false}));
          replaceOnce(&expected, inForm(form, materialText(workbench, 1)), "");
          namesAfter.erase(namesAfter.begin() + 1);
        } else {
          ASSERT_TRUE(db.add(workbench ? addedWb : added, workbench));
          // After the last material of a Workbench file; in a classification
          // of its own after the file's last one in a SOLIDWORKS file.
          const std::string inserted =
              workbench ? db.materials[3].text.text()
                        : inForm(form, W::getSolidWorksClassification(W::WEXO_CLASSIFICATION_NAME, added).text());
          const std::string before = inForm(form, workbench ? "      <Notes>" : "  <mycustom kind=");
          expected.insert(expected.find(before), inserted);
          EXPECT_EQ(difference(db.materials[3].text.text(), inForm(form, (workbench ? addedWb : added).text())), "");
          namesAfter.push_back("Delta");
        }
        db.markHeaderUtf8();
        ASSERT_EQ(db.save(path.c_str(), false, {}, "9", "95"), XmlMaterialsDatabase::SAVED);
        EXPECT_EQ(difference(bytesOf(path), expected), "");
        EXPECT_TRUE(xmllintTakes(path));
        XmlMaterialsDatabase back(workbench);
        ASSERT_TRUE(back.read(path.c_str()));
        std::vector<std::string> namesRead;
        for (const XmlMaterialsDatabase::Material& m : back.materials) namesRead.push_back(m.name.text());
        EXPECT_EQ(namesRead, namesAfter);
      }
    }
  }
}

TEST(XmlMaterialsDatabaseSave, TheReadBackComparesTheWholeFile) {
  for (bool workbench : {false, true}) {
    const std::string original = file(workbench);
    XmlMaterialsDatabase db(workbench);
    ASSERT_TRUE(db.read(ExportFileChecks::saveBytes(workbench ? "whole.xml" : "whole.sldmat", original).c_str()));
    const std::vector<int> rows = {0, 1, 2};
    EXPECT_TRUE(db.readsBackAs(ExportFileChecks::saveBytes("same", original).c_str(), rows));
    // The same materials, a line outside them lost: not the file meant.
    std::string shorter = original;
    replaceOnce(&shorter, std::string(workbench ? "      " : "    ") + "<!-- between two materials -->\n", "");
    EXPECT_FALSE(db.readsBackAs(ExportFileChecks::saveBytes("shorter", shorter).c_str(), rows)) << workbench;
  }
}

// The read-back refuses a file that holds an added material outside its
// parent, though every byte around the materials is as meant: just after
// the end of MatML_Doc, or after the end of the program's classification.
TEST(XmlMaterialsDatabaseSave, TheReadBackRefusesAMaterialOutsideItsParent) {
  for (bool workbench : {false, true}) {
    SCOPED_TRACE(workbench);
    XmlMaterialsDatabase db(workbench);
    ASSERT_TRUE(db.read(ExportFileChecks::saveBytes(workbench ? "parent.xml" : "parent.sldmat", file(workbench)).c_str()));
    ASSERT_TRUE(
        db.add(workbench ? workbenchMaterial("Delta", {SPECIFIC_HEAT}) : solidWorksMaterial("Delta", {SPECIFIC_HEAT}),
               workbench));
    const std::vector<int> rows = {0, 1, 2, 3};
    std::string meant = db.compose(false, {}, "9", "95").text();
    EXPECT_TRUE(db.readsBackAs(ExportFileChecks::saveBytes("meant", meant).c_str(), rows));
    const std::string delta = db.materials[3].text.text();
    replaceOnce(&meant, delta, "");
    const std::string parentEnd =
        workbench ? "    </MatML_Doc>\n" : "<classification name=\"WEXO VORU Database\">\n  </classification>\n";
    const size_t after = meant.find(parentEnd);
    ASSERT_NE(after, std::string::npos);
    meant.insert(after + parentEnd.size(), delta);
    EXPECT_FALSE(db.readsBackAs(ExportFileChecks::saveBytes("outside", meant).c_str(), rows));
  }
}

// A save whose writing fails half-way (a full disk) says what the system
// said, and leaves the file and its folder as they were.
TEST(XmlMaterialsDatabaseSave, AWriteThatFailsSaysWhy) {
  for (bool workbench : {false, true}) {
    SCOPED_TRACE(workbench);
    const std::string folder = ProgramRun::makeTempDir();
    const std::string path = folder + (workbench ? "/full.xml" : "/full.sldmat");
    std::ofstream(path, std::ios::binary) << file(workbench);
    XmlMaterialsDatabase db(workbench);
    ASSERT_TRUE(db.read(path.c_str()));
    ASSERT_TRUE(db.rename(0, "Renamed"));
    XmlMaterialsDatabase::SaveResult result;
    {
      FileSizeLimit full(1000);
      result = db.save(path.c_str(), false, {}, "9", "95");
    }
    EXPECT_EQ(result, XmlMaterialsDatabase::WRITE_FAILED);
    EXPECT_STREQ(db.saveError.text(), strerror(EFBIG));
    EXPECT_EQ(bytesOf(path), file(workbench));
    EXPECT_EQ(KilledSave::namesIn(folder).size(), 1u);  // no temporary left
    EXPECT_EQ(db.save(path.c_str(), false, {}, "9", "95"), XmlMaterialsDatabase::SAVED);
    EXPECT_STREQ(db.saveError.text(), "");
  }
}

// A file another program wrote to after it was read or saved here is told
// apart from one that holds what this program read or wrote.
TEST(XmlMaterialsDatabaseSave, AChangeByAnotherProgramIsTold) {
  for (bool workbench : {false, true}) {
    SCOPED_TRACE(workbench);
    const std::string original = file(workbench);
    const std::string path = ExportFileChecks::saveBytes(workbench ? "shared.xml" : "shared.sldmat", original);
    XmlMaterialsDatabase db(workbench);
    ASSERT_TRUE(db.read(path.c_str()));
    EXPECT_FALSE(db.changedOnDisk(path.c_str()));
    EXPECT_FALSE(db.changedOnDisk(ExportFileChecks::saveBytes("other", original).c_str()));  // no file of this database
    std::string theirs = original;
    replaceOnce(&theirs, "<!-- between two materials -->", "<!-- their note -->");
    ExportFileChecks::saveBytes(workbench ? "shared.xml" : "shared.sldmat", theirs);
    EXPECT_TRUE(db.changedOnDisk(path.c_str()));
    // Once saved here, the file holds what this program wrote.
    ASSERT_TRUE(db.rename(0, "Renamed"));
    ASSERT_EQ(db.save(path.c_str(), false, {}, "9", "95"), XmlMaterialsDatabase::SAVED);
    EXPECT_FALSE(db.changedOnDisk(path.c_str()));
    ExportFileChecks::saveBytes(workbench ? "shared.xml" : "shared.sldmat", theirs);
    EXPECT_TRUE(db.changedOnDisk(path.c_str()));
    std::remove(path.c_str());
    EXPECT_FALSE(db.changedOnDisk(path.c_str()));  // nothing left to lose
  }
}

// A file read from UTF-16 or UTF-32, whatever its declaration calls the
// encoding, is written as UTF-8 that says so: another program reads it.
TEST(XmlMaterialsDatabaseSave, AFileReadFromUtf16OrUtf32IsDeclaredUtf8) {
  struct Case {
    const char* declared;
    int width;  // bytes a character, little-endian
  };
  for (const Case& c : {Case{"UTF-16", 2}, Case{"UTF-16LE", 2}, Case{"utf-16le", 2}, Case{"UTF-32", 4},
                        Case{"UCS-4", 4}}) {
    for (bool workbench : {false, true}) {
      SCOPED_TRACE(std::string(c.declared) + (workbench ? " Workbench" : " SOLIDWORKS"));
      std::string text = declaredUtf8(workbench);
      replaceOnce(&text, "encoding=\"utf-8\"", std::string("encoding=\"") + c.declared + "\"");
      std::string bytes = c.width == 2 ? "\xFF\xFE" : std::string("\xFF\xFE\0\0", 4);
      for (char ch : text) bytes += std::string(1, ch) + std::string((size_t)c.width - 1, '\0');  // ASCII
      const std::string path = ExportFileChecks::saveBytes(workbench ? "wide.xml" : "wide.sldmat", bytes);
      XmlMaterialsDatabase db(workbench);
      ASSERT_TRUE(db.read(path.c_str()));
      ASSERT_TRUE(db.rename(0, "Renamed"));
      db.markHeaderUtf8();
      ASSERT_EQ(db.save(path.c_str(), false, {}, "9", "95"), XmlMaterialsDatabase::SAVED);
      const std::string saved = bytesOf(path);
      EXPECT_EQ(saved.rfind("<?xml version=\"1.0\" encoding=\"utf-8\"?>", 0), 0u) << saved.substr(0, 80);
      EXPECT_TRUE(xmllintTakes(path));
    }
  }
}

namespace {

// The classification a material of the name stands in ("" in none).
std::string classificationOf(const std::string& text, const std::string& material) {
  const FXString all(text.c_str(), (FXint)text.size());
  XmlScanner scanner(all, true);
  XmlScanner::Token t;
  std::vector<std::string> classifications;
  while (scanner.next(&t)) {
    FXString name;
    if (t.kind == XmlScanner::Token::START && t.name == "classification") {
      scanner.value(t, "name", &name);
      classifications.push_back(name.text());
    } else if (t.kind == XmlScanner::Token::END && t.name == "classification") {
      classifications.pop_back();
    } else if (t.kind == XmlScanner::Token::START && t.name == "material" && scanner.value(t, "name", &name) &&
               name == material.c_str()) {
      return classifications.empty() ? "" : classifications.back();
    }
  }
  return "";
}

}  // namespace

// A material added to an opened SOLIDWORKS file lands in the program's
// classification however the file breaks its lines: after a material whose
// end shares its line with the classification's end, after a
// classification whose end shares its line with the root's or is broken
// over two lines, and in a file of no classification.
TEST(XmlMaterialsDatabaseSave, AnAddedMaterialJoinsItsClassificationWhereverTheLinesBreak) {
  const std::string start = W::getSolidWorksFileStart().text();
  const std::string steel = materialText(false, 0);
  std::string steelInWexo = materialText(false, 1);
  steelInWexo.replace(steelInWexo.rfind("    </material>\n"), 16, "    </material></classification>\n");
  const std::string files[] = {
      start + "  <classification name=\"WEXO VORU Database\">\n" + steelInWexo + "</mstns:materials>\n",
      start + "  <classification name=\"Steels\">\n" + steel + "  </classification></mstns:materials>\n",
      start + "  <classification name=\"Steels\">\n" + steel + "  </classification\n> <propertytable/>\n" +
          "</mstns:materials>\n",
      start + "</mstns:materials>\n",
  };
  const FXString added = solidWorksMaterial("Delta", {SPECIFIC_HEAT});
  for (const std::string& original : files) {
    SCOPED_TRACE(original.substr(original.size() - 60));
    const std::string path = ExportFileChecks::saveBytes("lines.sldmat", original);
    ASSERT_TRUE(xmllintTakes(path));
    XmlMaterialsDatabase db(false);
    ASSERT_TRUE(db.read(path.c_str())) << (db.notices.empty() ? "" : db.notices[0].text.text());
    ASSERT_TRUE(db.add(added, false));
    ASSERT_EQ(db.save(path.c_str(), false, {}, "9", "95"), XmlMaterialsDatabase::SAVED);
    const std::string saved = bytesOf(path);
    EXPECT_TRUE(xmllintTakes(path));
    EXPECT_EQ(classificationOf(saved, "Delta"), "WEXO VORU Database");
  }
}


namespace {

std::string withoutLineEnd(std::string text) {
  text.pop_back();
  return text;
}

}  // namespace

// The last material before the place of the added ones, removed in the
// save that adds one, leaves that place to it byte for byte: the added
// material starts a line of its own only where what is written before it
// does not end one (a removed material whose end tag shared its line with
// the next tag left one empty line more).
TEST(XmlMaterialsDatabaseSave, AnAddedMaterialTakesThePlaceOfTheRemovedLastOneExactly) {
  const std::string wbStart = W::getZadarXML_WB_2_FileStart("9", "95").text();
  const std::string meta = W::getZadarXML_WB_2_Meta(true, false).text();
  const std::string wbEnd = W::getZadarXML_WB_2_FileEnd().text();
  const std::string swStart = std::string(W::getSolidWorksFileStart().text()) +
                              "  <classification name=\"WEXO VORU Database\">\n";
  const std::string a = materialText(true, 0), g = materialText(true, 2);
  const std::string swA = materialText(false, 0), swG = materialText(false, 2);
  const std::string delta = workbenchMaterial("Delta", {SPECIFIC_HEAT}).text();
  const std::string swDelta = solidWorksMaterial("Delta", {SPECIFIC_HEAT}).text();
  struct Case {
    const char* name;
    bool workbench;
    std::string original, expected;  ///< with Gamma; with Delta in its place
  };
  const Case cases[] = {
      {"its end on the line of the parent's end", true,
       wbStart + meta + a + withoutLineEnd(g) + "</MatML_Doc></Materials>\n</EngineeringData>\n",
       wbStart + meta + a + delta + "</MatML_Doc></Materials>\n</EngineeringData>\n"},
      {"its end on the line of a Notes", true, wbStart + a + withoutLineEnd(g) + "  <Notes>n</Notes>\n" + meta + wbEnd,
       wbStart + a + delta + "  <Notes>n</Notes>\n" + meta + wbEnd},
      // The blanks before it on the line it shares are no part of it.
      {"its start on the line of the material before", true, wbStart + withoutLineEnd(a) + g + meta + wbEnd,
       wbStart + withoutLineEnd(a) + "      \n" + delta + meta + wbEnd},
      {"both on lines it shares", true,
       wbStart + meta + withoutLineEnd(a) + withoutLineEnd(g) + "</MatML_Doc></Materials>\n</EngineeringData>\n",
       wbStart + meta + withoutLineEnd(a) + "      \n" + delta + "</MatML_Doc></Materials>\n</EngineeringData>\n"},
      {"on lines of its own", true, wbStart + a + g + meta + wbEnd, wbStart + a + delta + meta + wbEnd},
      {"its end on the line of the parent's end, CR LF", true,
       crlf(wbStart + meta + a + withoutLineEnd(g) + "</MatML_Doc></Materials>\n</EngineeringData>\n"),
       crlf(wbStart + meta + a + delta + "</MatML_Doc></Materials>\n</EngineeringData>\n")},
      {"its end on the line of its classification's end", false,
       swStart + swA + withoutLineEnd(swG) + "</classification>\n</mstns:materials>\n",
       swStart + swA + swDelta + "</classification>\n</mstns:materials>\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string path = ExportFileChecks::saveBytes(c.workbench ? "place.xml" : "place.sldmat", c.original);
    ASSERT_TRUE(xmllintTakes(path));
    XmlMaterialsDatabase db(c.workbench);
    ASSERT_TRUE(db.read(path.c_str())) << (db.notices.empty() ? "" : db.notices[0].text.text());
    ASSERT_EQ(db.count(), 2);
    ASSERT_TRUE(db.add(c.workbench ? delta.c_str() : swDelta.c_str(), c.workbench));
    ASSERT_EQ(db.save(path.c_str(), false, {false, true, false}, "9", "95"), XmlMaterialsDatabase::SAVED);
    EXPECT_EQ(difference(bytesOf(path), c.expected), "");
    EXPECT_TRUE(xmllintTakes(path));
  }
}

namespace {

// An XML reader of the test's own (python's): the names of the file's
// materials are those given, in UTF-8 hexadecimal, in order.
const char* const NAMES_READ = R"(
import sys, xml.etree.ElementTree as ET
root = ET.parse(sys.argv[1]).getroot()
if root.tag == 'EngineeringData':
    names = [m.find('BulkDetails').findall('Name')[-1].text for m in root.iter('Material')]
else:
    names = [m.get('name') for m in root.iter('material')]
expected = [bytes.fromhex(n).decode('utf-8') for n in sys.argv[2:]]
assert names == expected, (names, expected)
)";

std::string hex(const std::string& text) {
  static const char* const digits = "0123456789abcdef";
  std::string out;
  for (unsigned char c : text) out += std::string{digits[c >> 4], digits[c & 15]};
  return out;
}

}  // namespace

// A file that declares an 8-bit encoding takes a new name and an appended
// material in that encoding, so that every XML reader reads the very
// characters meant: each character the encoding holds as its byte, any
// other as a character reference (in a name, as in any text or attribute
// value).  UTF-8 bytes there read as other characters ("StÃ¤hl").
TEST(XmlMaterialsDatabaseSave, NewTextIsWrittenInTheEncodingTheFileDeclares) {
  struct Case {
    const char* encoding;
    const char* renamed;   ///< UTF-8
    const char* appended;  ///< UTF-8
    const char* renamedBytes;
    const char* appendedBytes;
  };
  const Case cases[] = {
      {"ISO-8859-1", "St\xC3\xA4hl", "M\xC3\xBCnze", "St\xE4hl", "M\xFCnze"},
      {"windows-1252", "\xE2\x82\xAC-St\xC3\xA4hl", "M\xC3\xBCnze \xE2\x80\x9C" "A\xE2\x80\x9D", "\x80-St\xE4hl",
       "M\xFCnze \x93" "A\x94"},
      {"latin1", "St\xC3\xA4hl \xE2\x82\xAC", "\xC5\x81\xC3\xB3" "d\xC5\xBA", "St\xE4hl &#8364;", "&#321;\xF3" "d&#378;"},
      {"ISO-8859-15", "St\xC3\xA4hl", "M\xC3\xBCnze", "St&#228;hl", "M&#252;nze"},
      {"utf-8", "St\xC3\xA4hl", "M\xC3\xBCnze", "St\xC3\xA4hl", "M\xC3\xBCnze"},
  };
  for (bool workbench : {false, true}) {
    const std::string declared = workbench ? "encoding=\"UTF-8\"" : "encoding=\"utf-8\"";
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(workbench ? "Workbench, " : "SOLIDWORKS, ") + c.encoding);
      std::string original = file(workbench);
      replaceOnce(&original, declared, std::string("encoding=\"") + c.encoding + "\"");
      const std::string path = ExportFileChecks::saveBytes(workbench ? "latin.xml" : "latin.sldmat", original);
      XmlMaterialsDatabase db(workbench);
      ASSERT_TRUE(db.read(path.c_str()));
      ASSERT_TRUE(db.rename(1, c.renamed));
      ASSERT_TRUE(db.add(workbench ? workbenchMaterial(c.appended, {SPECIFIC_HEAT})
                                   : solidWorksMaterial(c.appended, {SPECIFIC_HEAT}),
                         workbench));
      EXPECT_STREQ(db.shownName(1).text(), c.renamed);
      EXPECT_STREQ(db.shownName(3).text(), c.appended);
      ASSERT_EQ(db.save(path.c_str(), false, {}, "9", "95"), XmlMaterialsDatabase::SAVED);
      const std::string saved = bytesOf(path);
      EXPECT_NE(saved.find(std::string(workbench ? "<Name>" : "name=\"") + c.renamedBytes), std::string::npos);
      EXPECT_NE(saved.find(std::string(workbench ? "<Name>" : "name=\"") + c.appendedBytes), std::string::npos);
      EXPECT_TRUE(xmllintTakes(path));
      EXPECT_EQ(ExportFileChecks::python(NAMES_READ, {path, hex("Alpha"), hex(c.renamed), hex("Gamma"), hex(c.appended)}),
                0);
      XmlMaterialsDatabase back(workbench);
      ASSERT_TRUE(back.read(path.c_str()));
      ASSERT_EQ(back.count(), 4);
      EXPECT_STREQ(back.shownName(1).text(), c.renamed);
      EXPECT_STREQ(back.shownName(3).text(), c.appended);
    }
  }
}

// A material holding a character the file's encoding cannot hold where XML
// takes no character reference (a comment) is not added, with a message
// that names the character; the database stays as it was.
TEST(XmlMaterialsDatabaseSave, AMaterialTheFilesEncodingCannotHoldIsRefused) {
  for (bool workbench : {false, true}) {
    SCOPED_TRACE(workbench);
    std::string original = file(workbench);
    replaceOnce(&original, workbench ? "encoding=\"UTF-8\"" : "encoding=\"utf-8\"", "encoding=\"ISO-8859-1\"");
    XmlMaterialsDatabase db(workbench);
    ASSERT_TRUE(db.readBytes(original.c_str(), "latin"));
    const FXString metadata = db.metadataSection;
    FXString material = workbench ? workbenchMaterial("Zinc", {CONDUCTIVITY}) : solidWorksMaterial("Zinc");
    const char* const comment = workbench ? "<!-- Temperature, C -->" : "<!-- Handbook of steels, 1990 -->";
    ASSERT_GE(material.find(comment), 0);
    material.substitute(comment, "<!-- \xC5\x81\xC3\xB3" "d\xC5\xBA -->", false);
    EXPECT_FALSE(db.add(material, workbench));
    EXPECT_EQ(db.count(), 3);
    EXPECT_EQ(db.metadataSection, metadata);
    ASSERT_EQ(db.notices.size(), 1u);
    const std::string notice = db.notices[0].text.text();
    EXPECT_NE(notice.find("\"\xC5\x81\" (U+0141) in a comment"), std::string::npos) << notice;
    EXPECT_NE(notice.find("ISO-8859-1"), std::string::npos) << notice;
    EXPECT_EQ(db.compose(false, {}, "9", "95"), FXString(original.c_str()));
  }
}
