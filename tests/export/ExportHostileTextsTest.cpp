// Hostile names, notes, references and compositions in every export file:
// each XML file passes xmllint and gives exactly one material whose name
// reads back as the text, the FLOW-3D CSV reads with python3's csv module as
// one header and number rows with the text cleaned on one record, and the
// FLOW-3D databases keep one comment block and only their own table marks;
// no FLOW-3D line passes the 1000-byte limit.
#include <gtest/gtest.h>

#include <fstream>

#include "catalog/GlobalUnits.h"
#include "export/ExportText.h"
#include "export/XmlMaterialsDatabase.h"
#include "tests/export/ExportFileChecks.h"
#include "tests/export/ExportFixtures.h"
#include "tests/export/HostileTexts.h"

using namespace ExportFileChecks;
using namespace ExportFixtures;

namespace {

// Steel tabulated for a format, every text of its records the hostile one.
std::vector<SolidWorksProp> hostileRecords(int format, int output, std::initializer_list<int> properties,
                                           const std::string& text) {
  std::vector<SolidWorksProp> r(SolidWorksProp::NUM_ENTRIES);
  const Material m = steel();
  for (int p : properties) {
    tabulate(m, format, output, p, r.data());
    r[p].setNote(text.c_str());
    r[p].setReference(text.c_str());
    r[p].setPropertyComposition(text.c_str());
    r[p].setMainComposition(text.c_str());
    r[p].setMaterialDisplayName(text.c_str());
  }
  return r;
}

// A FLOW-3D line as the file holds it: at most the limit, a cut shown by
// "..." (the texts of these cases cut between ASCII characters).
std::string flow3dLine(const std::string& line) {
  const size_t limit = ExportText::FLOW3D_TEXT_LIMIT;
  return line.size() <= limit ? line : line.substr(0, limit - 3) + "...";
}

std::string expectedFile(const std::string& name, const std::string& text) {
  const std::string path = dir() + "/" + name;
  std::ofstream(path, std::ios::binary) << text;
  return path;
}

// xmllint reads the file, finds one element of the kind and gives its text
// as expected (argv: file, element path, text path, expected-text file).
const char* const XMLLINT_READS =
    "import subprocess, sys\n"
    "f, element, text, expected = sys.argv[1:5]\n"
    "def xpath(e):\n"
    "    r = subprocess.run(['/usr/bin/xmllint', '--xpath', e, f], capture_output=True)\n"
    "    assert r.returncode == 0, r.stderr\n"
    "    out = r.stdout.decode('utf-8')\n"
    "    return out[:-1] if out.endswith('\\n') else out\n"
    "assert subprocess.run(['/usr/bin/xmllint', '--noout', f]).returncode == 0\n"
    "assert xpath('count(' + element + ')') == '1', xpath('count(' + element + ')')\n"
    "got = xpath('string(' + text + ')')\n"
    "want = open(expected, encoding='utf-8').read()\n"
    "assert got == want, repr(got) + ' != ' + repr(want)\n";

}  // namespace

TEST(ExportHostileTexts, SolidWorksNameReadsBackAsTheText) {
  for (const HostileTexts::Case& c : HostileTexts::cases()) {
    const auto r = hostileRecords(W::SOLIDWORKS_DB, UO::SOLIDWORKS_XML_FORMAT, {CONDUCTIVITY, DENSITY}, c.text);
    const FXString material = W::writeDataToSolidWorksXMLdatabase(c.text.c_str(), 0xff102030, r.data());
    const std::string path = save("hostile.sldmat", W::getSolidWorksFile(material));
    EXPECT_EQ(python(XMLLINT_READS, {path, "//material", "//material/@name", expectedFile("name", c.xml)}), 0)
        << c.what;
    XmlMaterialsDatabase own;
    EXPECT_TRUE(own.read(path.c_str())) << c.what;
    EXPECT_EQ(own.count(), 1) << c.what;
  }
}

TEST(ExportHostileTexts, WorkbenchNameAndNotesReadBackAsTheText) {
  for (const HostileTexts::Case& c : HostileTexts::cases()) {
    auto r = hostileRecords(W::ZADAR_WB_12_DB, UO::ZADAR_XML_FORMAT, {DENSITY, CONDUCTIVITY}, c.text);
    FXString messages;
    const FXString material = W::get_Zadar_WB2_material(c.text.c_str(), nullptr, r.data(), true, &messages);
    const std::string path = save("hostile.xml", W::getZadarXML_WB_2_File(material, true, false, "9", "95"));
    const std::string expected = expectedFile("name", c.xml);
    EXPECT_EQ(python(XMLLINT_READS, {path, "//Material", "//Material/BulkDetails/Name", expected}), 0) << c.what;
    // The density's composition, note and reference notes, in that order.
    for (const char* note : {"1", "2", "3"})
      EXPECT_EQ(python(XMLLINT_READS, {path, std::string("(//PropertyData)[1]/Note[") + note + "]",
                                       std::string("(//PropertyData)[1]/Note[") + note + "]", expected}),
                0)
          << c.what << " note " << note;
    XmlMaterialsDatabase own(true);
    EXPECT_TRUE(own.read(path.c_str())) << c.what;
    EXPECT_EQ(own.count(), 1) << c.what;
  }
}

TEST(ExportHostileTexts, Flow3DCsvHoldsTheTextOnOneRecord) {
  const UnitsIndexClass before = __global_unitsIndexClass;
  __global_unitsIndexClass.setFlow_3D_units(W::FLOW3D_SI);
  for (const HostileTexts::Case& c : HostileTexts::cases()) {
    auto r = hostileRecords(W::FLOW_3D_CSV, UO::FLOW_3D_FORMAT, {DENSITY, CONDUCTIVITY}, c.text);
    FXString messages;
    const FXString text = W::getFlow3DFile(W::FLOW_3D_CSV, 5.0, W::FLOW3D_SI, OutputOptions::Formatting(),
                                           c.text.c_str(), "x.csv", r.data(), &messages);
    EXPECT_TRUE(messages.empty()) << c.what << ": " << messages.text();
    const char* script =
        "import csv, sys\n"
        "rows = list(csv.reader(open(sys.argv[1], newline='', encoding='utf-8')))\n"
        "name = open(sys.argv[2], encoding='utf-8').read()\n"
        "want = open(sys.argv[3], encoding='utf-8').read()\n"
        "assert rows[0] == [name], (rows[0], name)\n"
        "notes = [r for r in rows if r and r[0].startswith('    note: ')]\n"
        "assert [','.join(r) for r in notes] == [want] * 2, notes\n"
        "start = [i for i, r in enumerate(rows) if r and r[0] == 'temperature']\n"
        "assert len(start) == 1, start\n"
        "assert rows[start[0]] == ['temperature', 'density', 'thermal conductivity'], rows[start[0]]\n"
        "data = rows[start[0] + 1:]\n"
        "assert len(data) > 100, len(data)\n"
        "for r in data:\n"
        "    assert len(r) == 3, r\n"
        "    [float(x) for x in r]\n";
    EXPECT_EQ(python(script, {save("hostile.csv", text), expectedFile("name", c.flow), expectedFile("note", flow3dLine("    note: " + c.csv))}), 0)
        << c.what;
  }
  __global_unitsIndexClass = before;
}

TEST(ExportHostileTexts, Flow3DDatabasesKeepTheirOwnMarks) {
  const UnitsIndexClass before = __global_unitsIndexClass;
  __global_unitsIndexClass.setFlow_3D_units(W::FLOW3D_SI);
  for (int format : {W::FLOW_3D_DBS, W::FLOW_3D_DBF}) {
    for (const HostileTexts::Case& c : HostileTexts::cases()) {
      auto r = hostileRecords(format, UO::FLOW_3D_FORMAT, {DENSITY, SPECIFIC_HEAT}, c.text);
      FXString messages;
      const FXString text = W::getFlow3DFile(format, 5.0, W::FLOW3D_SI, OutputOptions::Formatting(),
                                             c.text.c_str(), "", r.data(), &messages);
      EXPECT_TRUE(messages.empty()) << c.what << ": " << messages.text();
      const std::vector<std::string> l = lines(text);
      ASSERT_GT(l.size(), 10u);
      EXPECT_EQ(l[0], c.flow) << c.what;
      int opens = 0, closes = 0, notes = 0;
      for (const std::string& line : l) {
        opens += line.find("/*") != std::string::npos;
        closes += line.find("*/") != std::string::npos;
        notes += line == flow3dLine("    note: " + c.flow);
        if (line[0] != '#') continue;
        const bool mark = line == "#Start Tables:" || line == "#End Start Tables" || line == "#rcobs" ||
                          line == "#End rcobs" || line == "#rhobs" || line == "#End rhobs" ||
                          line == "#cobs" || line == "#End cobs" || line == "#rhof" || line == "#End rhof" ||
                          line == "#cv" || line == "#End cv";
        EXPECT_TRUE(mark) << c.what << ": " << line;
      }
      EXPECT_EQ(opens, 1) << c.what;
      EXPECT_EQ(closes, 1) << c.what;
      EXPECT_EQ(notes, 2) << c.what;
      EXPECT_EQ(l.back(), "#End Start Tables") << c.what;
    }
  }
  __global_unitsIndexClass = before;
}

// A name, composition and note that each take the whole limit: the lines
// holding them with their prefixes (the materials line holds name and
// composition) are cut to the limit too, between characters.
TEST(ExportHostileTexts, Flow3DLinesStayWithinTheLimit) {
  const UnitsIndexClass before = __global_unitsIndexClass;
  __global_unitsIndexClass.setFlow_3D_units(W::FLOW3D_SI);
  std::string name = "Steel ";
  while (name.size() < 2000) name += "\xc3\xa9t\xc3\xa9 \xe2\x82\xac ";  // two- and three-byte characters
  for (int format : {W::FLOW_3D_DBS, W::FLOW_3D_DBF, W::FLOW_3D_CSV}) {
    SCOPED_TRACE(format);
    auto r = hostileRecords(format, UO::FLOW_3D_FORMAT, {DENSITY, SPECIFIC_HEAT}, name);
    for (int p : {DENSITY, SPECIFIC_HEAT}) r[p].setMaterialIndex(500);  // not an element: its composition shows
    FXString messages;
    const FXString text = W::getFlow3DFile(format, 5.0, W::FLOW3D_SI, OutputOptions::Formatting(),
                                           name.c_str(), "", r.data(), &messages);
    EXPECT_TRUE(messages.empty()) << messages.text();
    EXPECT_TRUE(FoxCompat::isValidUtf8(text));
    int materials = 0;
    for (const std::string& line : lines(text)) {
      EXPECT_LE(line.size(), (size_t)ExportText::FLOW3D_TEXT_LIMIT) << line.substr(0, 60);
      if (line.rfind("    Steel ", 0) == 0) {
        ++materials;
        EXPECT_EQ(line.size() >= 3 ? line.substr(line.size() - 3) : line, "...");
      }
    }
    EXPECT_EQ(materials, 1);
  }
  __global_unitsIndexClass = before;
}
