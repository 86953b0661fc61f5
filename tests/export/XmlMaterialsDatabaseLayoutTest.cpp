// A database file opens however it breaks its lines (tags split over
// lines, several tags on one line, the whole file on one line, a material
// in a comment), and a rename, a removal or an append saves a file that is
// well-formed, holds every material in its parent (a classification,
// MatML_Doc), reads back with the program's own reader and keeps every
// byte it did not change.
#include <gtest/gtest.h>

#include <cctype>

#include "base/XmlScanner.h"
#include "export/XmlMaterialsDatabase.h"
#include "tests/export/DatabaseFileFixtures.h"
#include "tests/export/ExportFileChecks.h"

using namespace DatabaseFileFixtures;

namespace {

std::string replaced(std::string text, const std::string& from, const std::string& to) {
  for (size_t at = 0; (at = text.find(from, at)) != std::string::npos; at += to.size())
    text.replace(at, from.size(), to);
  return text;
}

// Every tag of the materials (and of the names, property data and
// metadata entries) broken over two lines.
std::string splitTags(bool workbench) {
  std::string t = file(workbench);
  if (!workbench) {
    t = replaced(t, "<material name=", "<material\n      name=");
    t = replaced(t, "</material>", "</material\n    >");
    t = replaced(t, "<classification name=", "<classification\n    name=");
    return replaced(t, " displayname=", "\n displayname=");
  }
  for (const char* tag : {"<Material", "</Material", "<Name", "<Metadata"})
    t = replaced(t, tag + std::string(">"), tag + std::string("\n   >"));
  for (const char* tag : {"<PropertyData", "<ParameterDetails", "<PropertyDetails"})
    t = replaced(t, tag + std::string(" "), tag + std::string("\n  "));
  return t;
}

// Each material starts on the line of the tag before it and ends on the
// line of the tag after it.
std::string sharedLines(bool workbench) {
  const std::string end = workbench ? "</Material>" : "</material>";
  const std::string start = workbench ? "<Material>" : "<material name=";
  std::string t = replaced(file(workbench), (workbench ? "      " : "    ") + end + "\n", end);
  return replaced(t, "\n" + std::string(workbench ? "      " : "    ") + start, start);
}

// Between a material and the element beside it (the next material, the
// Metadata) only blanks, on one line.
std::string blanksApart(bool workbench) {
  std::string t = file(workbench);
  if (!workbench)
    return replaced(t, "</material>\n    <!-- between two materials -->\n    <material", "</material>  <material");
  t = replaced(t, "</Material>\n      <!-- between two materials -->\n      <Material>", "</Material>  <Material>");
  return replaced(t, "</Material>\n      <Notes>between the materials and the metadata</Notes>\n      <Metadata>",
                  "</Material>  <Metadata>");
}

// The last material ends on the line that closes its parent and the root
// (the Workbench metadata comes before the materials).
std::string lastEndsOnTheParentsLine(bool workbench) {
  std::string last = materialText(workbench, 2);
  last.pop_back();  // its line feed
  if (workbench)
    return std::string(W::getZadarXML_WB_2_FileStart("9", "95").text()) + W::getZadarXML_WB_2_Meta(true, false).text() +
           materialText(true, 0) + materialText(true, 1) + last + "</MatML_Doc></Materials>\n</EngineeringData>\n";
  return std::string(W::getSolidWorksFileStart().text()) + "  <classification name=\"Steels\">\n" +
         materialText(false, 0) + materialText(false, 1) + "  </classification>\n" +
         "  <classification name=\"Other\">\n" + last + "</classification></mstns:materials>\n";
}

// A material inside a comment, and inside a material a comment that reads
// as the end of one.
std::string commented(bool workbench) {
  std::string t = file(workbench);
  const std::string ghost = workbench
                                ? "      <!-- <Material><BulkDetails><Name>Ghost</Name></BulkDetails></Material> -->\n"
                                : "    <!-- <material name=\"Ghost\"><physicalproperties/></material> -->\n";
  t.insert(t.find(materialText(workbench, 2)), ghost);
  const std::string beta = materialText(workbench, 1);
  const size_t end = t.find(beta) + beta.rfind(workbench ? "      </Material>" : "    </material>");
  t.insert(end, workbench ? "        <!-- </Material> -->\n" : "      <!-- </material> -->\n");
  return t;
}

std::string oneLine(bool workbench) { return replaced(file(workbench), "\n", ""); }
std::string sharedLinesCrLf(bool workbench) { return crlf(sharedLines(workbench)); }

struct Layout {
  const char* name;
  std::string (*make)(bool workbench);
};
const Layout LAYOUTS[] = {{"tags split over lines", splitTags},
                          {"tags sharing lines", sharedLines},
                          {"tags sharing CR LF lines", sharedLinesCrLf},
                          {"neighbours apart by blanks on one line", blanksApart},
                          {"the last material ending on its parent's line", lastEndsOnTheParentsLine},
                          {"materials in comments", commented},
                          {"the whole file on one line", oneLine}};

enum Change { NONE, RENAME, REMOVE_FIRST, REMOVE_MIDDLE, REMOVE_LAST, APPEND };
const char* const CHANGES[] = {"no change", "rename", "remove first", "remove middle", "remove last", "append"};

// A material element as the scanner finds it: its bytes, its parent and
// (SOLIDWORKS) the name of its classification.
struct Element {
  FXint begin, end;
  std::string parent, classification;
};

std::vector<Element> materialsOf(const std::string& text) {
  const FXString all(text.c_str(), (FXint)text.size());
  XmlScanner scanner(all, true);
  XmlScanner::Token t;
  std::vector<std::pair<std::string, std::string>> open;  // name, classification
  std::vector<Element> found, started;
  while (scanner.next(&t)) {
    const std::string name = FoxCompat::lowerAscii(t.name).text();
    if (t.kind == XmlScanner::Token::START) {
      FXString classification = open.empty() ? "" : open.back().second.c_str();
      if (name == "classification") scanner.value(t, "name", &classification);
      if (name == "material")
        started.push_back({t.begin, 0, open.empty() ? "" : open.back().first, classification.text()});
      open.push_back({t.name.text(), classification.text()});
    } else if (t.kind == XmlScanner::Token::END) {
      open.pop_back();
      if (name == "material") {
        started.back().end = t.end;
        found.push_back(started.back());
        started.pop_back();
      }
    }
  }
  EXPECT_FALSE(scanner.failed()) << scanner.what().text();
  return found;
}

bool blank(const std::string& text, size_t from, size_t to) {
  for (size_t i = from; i < to; ++i)
    if (!isspace((unsigned char)text[i])) return false;
  return true;
}

// Whether `saved` is `original` without the bytes [begin, end) and some
// blanks on either side of them.
bool isCut(const std::string& original, const std::string& saved, size_t begin, size_t end) {
  if (saved.size() > original.size()) return false;
  const size_t cut = original.size() - saved.size();
  for (size_t from = begin;; --from) {
    const size_t to = from + cut;
    if (to >= end && blank(original, end, to) && original.substr(0, from) + original.substr(to) == saved) return true;
    if (from == 0 || !isspace((unsigned char)original[from - 1])) return false;
  }
}

// Whether `saved` is `original` with one piece put in that holds `text`
// once and around it only blanks and, for a SOLIDWORKS file, the tags of
// the program's classification.
bool isInsertion(const std::string& original, const std::string& saved, const std::string& text, bool workbench) {
  if (saved.size() < original.size()) return false;
  const size_t added = saved.size() - original.size();
  size_t same = 0;
  while (same < original.size() && original[same] == saved[same]) ++same;
  for (size_t at = same >= added ? same - added : 0; at <= same; ++at) {
    if (saved.compare(at + added, std::string::npos, original, at, std::string::npos) != 0) continue;
    // Where the text repeats around the piece, it may be seen at several places.
    std::string piece = saved.substr(at, added);
    const size_t material = piece.find(text);
    if (material == std::string::npos || piece.find(text, material + 1) != std::string::npos) continue;
    piece.erase(material, text.size());
    if (!workbench) {
      piece = replaced(piece, "<classification name=\"WEXO VORU Database\">", "");
      piece = replaced(piece, "</classification>", "");
    }
    if (blank(piece, 0, piece.size())) return true;
  }
  return false;
}

std::vector<std::string> namesOf(const XmlMaterialsDatabase& db) {
  std::vector<std::string> out;
  for (const XmlMaterialsDatabase::Material& m : db.materials) out.push_back(m.name.text());
  return out;
}

std::string firstNotice(const XmlMaterialsDatabase& db) { return db.notices.empty() ? "" : db.notices[0].text.text(); }

// One layout, one change: opened, changed, saved and checked.
void checkSave(bool workbench, const Layout& layout, Change change, const XmlMaterialsDatabase& plain) {
  SCOPED_TRACE(std::string(workbench ? "Workbench, " : "SOLIDWORKS, ") + layout.name + ", " + CHANGES[change]);
  const std::string original = layout.make(workbench);
  ASSERT_NE(original, file(workbench));
  const std::string path = ExportFileChecks::save(workbench ? "layout.xml" : "layout.sldmat", original.c_str());
  ASSERT_TRUE(ExportFileChecks::xmllintTakes(path));
  XmlMaterialsDatabase db(workbench);
  ASSERT_TRUE(db.read(path.c_str())) << firstNotice(db);
  EXPECT_EQ(firstNotice(db), "");
  ASSERT_EQ(namesOf(db), names());
  // What the lines hold is read as from the file laid out plainly.
  for (int k = 0; k < 3; ++k) EXPECT_EQ(db.materials[k].properties, plain.materials[k].properties) << k;
  for (int k = 0; k < 3; ++k) EXPECT_EQ(db.materials[k].classification, plain.materials[k].classification);
  for (int k = 0; k < XmlMaterialsDatabase::NUM_PA; ++k) EXPECT_EQ(db.paNumbers[k], plain.paNumbers[k]) << k;
  for (int k = 0; k < XmlMaterialsDatabase::NUM_PR; ++k) EXPECT_EQ(db.prNumbers[k], plain.prNumbers[k]) << k;

  std::vector<std::string> namesAfter = names();
  std::vector<std::string> classifications = {"Steels", "Steels", "Other"};
  const std::vector<Element> before = materialsOf(original);
  ASSERT_EQ(before.size(), 3u);
  const int removed = change == REMOVE_FIRST ? 0 : change == REMOVE_MIDDLE ? 1 : change == REMOVE_LAST ? 2 : -1;
  if (change == RENAME) {
    ASSERT_TRUE(db.rename(1, "Renamed & more"));
    namesAfter[1] = "Renamed &amp; more";
  } else if (removed >= 0) {
    std::vector<bool> flags(3, false);
    flags[removed] = true;
    ASSERT_TRUE(db.remove(flags));
    namesAfter.erase(namesAfter.begin() + removed);
    classifications.erase(classifications.begin() + removed);
  } else if (change == APPEND) {
    ASSERT_TRUE(
        db.add(workbench ? workbenchMaterial("Delta", {SPECIFIC_HEAT}) : solidWorksMaterial("Delta", {SPECIFIC_HEAT}),
               workbench));
    namesAfter.push_back("Delta");
    classifications.push_back("WEXO VORU Database");
  }
  ASSERT_EQ(db.save(path.c_str(), false, {}, "9", "95"), XmlMaterialsDatabase::SAVED);
  const std::string saved = ExportFileChecks::bytesOf(path);
  EXPECT_TRUE(ExportFileChecks::xmllintTakes(path));
  const std::vector<Element> after = materialsOf(saved);
  ASSERT_EQ(after.size(), namesAfter.size());
  for (size_t k = 0; k < after.size(); ++k) {
    EXPECT_EQ(after[k].parent, workbench ? "MatML_Doc" : "classification") << k;
    if (!workbench) {
      EXPECT_EQ(after[k].classification, classifications[k]) << k;
    }
  }
  XmlMaterialsDatabase back(workbench);
  ASSERT_TRUE(back.read(path.c_str())) << firstNotice(back);
  EXPECT_EQ(namesOf(back), namesAfter);
  // Every byte not changed is kept.
  if (change == NONE) {
    EXPECT_EQ(difference(saved, original), "");
  } else if (change == RENAME) {
    const std::string from = workbench ? ">Beta<" : "name=\"Beta\"";
    ASSERT_EQ(original.find(from), original.rfind(from));
    std::string expected = original;
    expected.replace(expected.find(from), from.size(),
                     workbench ? ">Renamed &amp; more<" : "name=\"Renamed &amp; more\"");
    EXPECT_EQ(difference(saved, expected), "");
  } else if (removed >= 0) {
    EXPECT_TRUE(isCut(original, saved, before[removed].begin, before[removed].end)) << saved;
  } else {
    EXPECT_TRUE(isInsertion(original, saved, db.materials[3].text.text(), workbench)) << saved;
  }
}

}  // namespace

TEST(XmlMaterialsDatabaseLayout, EveryLayoutOpensAndSavesEveryChangeWhole) {
  for (bool workbench : {false, true}) {
    XmlMaterialsDatabase plain(workbench);
    ASSERT_TRUE(plain.readBytes(file(workbench).c_str(), "plain"));
    for (const Layout& layout : LAYOUTS)
      for (Change change : {NONE, RENAME, REMOVE_FIRST, REMOVE_MIDDLE, REMOVE_LAST, APPEND})
        checkSave(workbench, layout, change, plain);
  }
}

// A SOLIDWORKS file of no materials may close its root at once; a material
// added to it goes inside the root, which the save opens for it.
TEST(XmlMaterialsDatabaseLayout, AnEmptyRootIsOpenedForAnAddedMaterial) {
  for (const char* close : {"/>", " />", "\n/>"}) {
    SCOPED_TRACE(close);
    const std::string original = "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<mstns:materials version=\"2008.03\"" +
                                 std::string(close) + "\n<!-- after the root -->\n";
    const std::string path = ExportFileChecks::save("empty.sldmat", original.c_str());
    XmlMaterialsDatabase db(false);
    ASSERT_TRUE(db.read(path.c_str())) << firstNotice(db);
    ASSERT_EQ(db.count(), 0);
    ASSERT_EQ(db.save(path.c_str(), false, {}, "9", "95"), XmlMaterialsDatabase::SAVED);
    EXPECT_EQ(ExportFileChecks::bytesOf(path), original);

    ASSERT_TRUE(db.add(solidWorksMaterial("Delta", {SPECIFIC_HEAT}), false));
    ASSERT_EQ(db.save(path.c_str(), false, {}, "9", "95"), XmlMaterialsDatabase::SAVED);
    const std::string saved = ExportFileChecks::bytesOf(path);
    EXPECT_TRUE(ExportFileChecks::xmllintTakes(path));
    const std::vector<Element> after = materialsOf(saved);
    ASSERT_EQ(after.size(), 1u);
    EXPECT_EQ(after[0].parent, "classification");
    EXPECT_EQ(after[0].classification, "WEXO VORU Database");
    EXPECT_NE(saved.find("</mstns:materials>\n<!-- after the root -->\n"), std::string::npos) << saved;
    XmlMaterialsDatabase back(false);
    ASSERT_TRUE(back.read(path.c_str())) << firstNotice(back);
    EXPECT_EQ(namesOf(back), std::vector<std::string>{"Delta"});
  }
}
