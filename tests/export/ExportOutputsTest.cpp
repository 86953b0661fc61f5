// The files of the four formats, built from a tabulated material whose
// name and notes hold characters that could break each format: every XML
// output passes xmllint, the Classic commands pass a checker of the
// commands used, FLOW-3D CSV rows parse with Python's csv reader.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <sstream>

#include "catalog/GlobalUnits.h"
#include "export/XmlMaterialsDatabase.h"
#include "export/ZadarClassicFile.h"
#include "tests/export/ExportFileChecks.h"
#include "tests/export/ExportFixtures.h"
#include "tests/export/HostileTexts.h"

using namespace ExportFileChecks;
using namespace ExportFixtures;

namespace {

// Wrapping the array in a struct lets a helper return it by value and lets a test copy it with =,
// as the Workbench test does with copy = a and the solids test with b = a. A bare array allows
// neither.
struct Records {
  SolidWorksProp r[SolidWorksProp::NUM_ENTRIES];
};

// Fills the records of the listed properties and leaves the others as constructed. The property
// number is also the index into the array, so a test can go on to change a.r[DENSITY] directly.
Records tabulated(int format, int output, std::initializer_list<int> properties, const Material& m) {
  Records a;
  for (int p : properties) tabulate(m, format, output, p, a.r);
  return a;
}

}  // namespace

TEST(ExportOutputs, SolidWorksFileIsWellFormed) {
  const Material m = steel(trickyName(), trickyNote());
  Records a = tabulated(W::SOLIDWORKS_DB, UO::SOLIDWORKS_XML_FORMAT,
                        {CONDUCTIVITY, DENSITY, MODULUS, SPECIFIC_HEAT}, m);
  // Density was tabulated as a curve just above. Running it again with the last argument false
  // turns the record into a single value, so one file shows both forms: DENS with a plain value
  // and no curve 9, KX with usepropertycurve.
  tabulate(m, W::SOLIDWORKS_DB, UO::SOLIDWORKS_XML_FORMAT, DENSITY, a.r, false);
  // The colour's top byte is dropped in the output: 0xff102030 has to come out as RGB 102030.
  const FXString material = W::writeDataToSolidWorksXMLdatabase(trickyName(), 0xff102030, a.r);
  ASSERT_FALSE(material.empty());
  EXPECT_GE(material.find("<swatchcolor RGB=\"102030\">"), 0);
  EXPECT_GE(material.find("<DENS displayname=\"Mass density\" value=\"7.850000e+03\"/>"), 0);
  EXPECT_GE(material.find("<KX displayname=\"Thermal conductivity\" value=\"1.000000e+00\" usepropertycurve=\"1\"/>"), 0);
  EXPECT_GE(material.find("<data points=\"200.00 5.000000e+01\"/>"), 0);
  // The reference, then the note, before a curve; none for a single value.
  const FXint reference = material.find("<!-- Handbook of steels, 1990 -->");
  EXPECT_GE(reference, 0);
  // XML forbids two hyphens in a row inside a comment, so the note's hyphens must come out spaced
  // apart. The search starts at the reference, which keeps an earlier match from satisfying the
  // order checks below.
  const FXint note = material.find("<!-- test - - note - -&gt;", reference);
  const FXint curve = material.find("<materialcurve id=\"16\"", reference);
  EXPECT_GT(note, reference);
  EXPECT_GT(curve, note);
  EXPECT_LT(material.find("<materialcurve id=\"9\""), 0);  // density is a value here
  EXPECT_TRUE(wellFormed("db.sldmat", W::getSolidWorksFile(material)));
  // An empty name yields an empty text even though the records passed are filled.
  EXPECT_TRUE(W::writeDataToSolidWorksXMLdatabase("", 0, a.r).empty());
}

TEST(ExportOutputs, SolidWorksStressStrainAndFatigueForms) {
  Records a;
  // The two points of this record get no values, because the test looks at the markup around the
  // curve and not at the numbers. The record is then copied to 4, where the short name, curve ID
  // and units type are replaced while the flags and the size of 2 carry over.
  a.r[6].setProp(true);
  a.r[6].setTempDependent(true);
  a.r[6].setShortName("SN");
  a.r[6].setCurveID(0);
  a.r[6].setUnitsType(19);
  a.r[6].setArraySize(2);
  a.r[4] = a.r[6];
  a.r[4].setShortName("Stress Strain");
  a.r[4].setCurveID(1000);
  a.r[4].setUnitsType(100);
  const FXString text = W::writeDataToSolidWorksXMLdatabase("x", 0xffff00ff, a.r);
  EXPECT_GE(text.find("value=\"0.850000\"/>"), 0);
  EXPECT_GE(text.find("<materialmodel name=\"Material Model Name\" type=\"4\"/>"), 0);
  EXPECT_GE(text.find("<materialcurve id=\"1000\" name=\"Stress Strain Curve\" type=\"100\">"), 0);
  EXPECT_GE(text.find("<data extraparam=\"-1\"/>"), 0);
  EXPECT_LT(text.find("<SN displayname"), 0);
  EXPECT_TRUE(wellFormed("ss.sldmat", W::getSolidWorksFile(text)));
}

TEST(ExportOutputs, SolidWorksStrainsSurviveReadingBack) {
  // An elastic line of 200 GPa up to a strain of 0.02: the first points lie
  // below 0.005, where two decimals would make every strain 0.
  Material m;
  m.setFullName("Elastic");
  // The formula gives stress in MPa as 2.0E+05 times the strain. At 0.005 that is 1000 MPa, which
  // the file must hold as 1e9 Pa; the comparison below uses 2e11 times the strain for that reason.
  addSet(&m, STRESS_STRAIN, 0.0, 0.02, "2.0E+05x");
  Records a = tabulated(W::SOLIDWORKS_DB, UO::SOLIDWORKS_XML_FORMAT, {STRESS_STRAIN}, m);
  const SolidWorksProp& r = a.r[STRESS_STRAIN];
  // Makes sure the table is dense enough to have many points at small strains. With a handful of
  // points the loop below could pass without touching the range where rounding hurts.
  ASSERT_GT(r.getArraySize(), 50);
  const std::string path = save("strain.sldmat", W::getSolidWorksFile(W::writeDataToSolidWorksXMLdatabase("Elastic", 0, a.r)));
  EXPECT_EQ(run({"/usr/bin/xmllint", "--noout", path}), 0);
  XmlMaterialsDatabase own;
  ASSERT_TRUE(own.read(path.c_str()));
  ASSERT_EQ(own.count(), 1);
  int k = 0;
  for (const std::string& line : lines(own.materials[0].text)) {
    double strain = 0.0, stress = 0.0;
    // The leading blank in the format skips any indentation. A line that does not give both
    // numbers is other markup and is passed over without advancing k.
    if (std::sscanf(line.c_str(), " <data points=\"%lf %lf\"/>", &strain, &stress) != 2) continue;
    // Has to come before the record is read at k: a file with more points than the record would
    // otherwise index past the table. The opposite case, too few points, is caught by the count
    // after the loop.
    ASSERT_LT(k, r.getArraySize());
    // For the stress-strain record getTemperature() returns the strain, the x value of the table.
    // With strains below 1 the tolerance is a flat 1e-6, so a 0.005 rounded to two decimals would
    // miss by about 0.005 and fail.
    EXPECT_NEAR(strain, r.getTemperature(k), 1e-6 * std::max(1.0, r.getTemperature(k))) << line;
    // The relative part allows 4000 Pa at a strain of 0.02, where the stress is 4e9 Pa. The added
    // 1e-6 keeps the tolerance above zero for the point at strain 0.
    EXPECT_NEAR(stress, 2e11 * strain, 1e-6 * 2e11 * strain + 1e-6) << line;  // the data sheet's, in Pa
    ++k;
  }
  EXPECT_EQ(k, r.getArraySize());
}

TEST(ExportOutputs, WorkbenchFileIsWellFormed) {
  const Material m = steel(trickyName(), trickyNote());
  Records a = tabulated(W::ZADAR_WB_12_DB, UO::ZADAR_XML_FORMAT,
                        {DENSITY, CONDUCTIVITY, MODULUS, MEAN_EXPANSION, SPECIFIC_HEAT}, m);
  bool written[13] = {};
  FXString messages;
  // The writer may change the records it is given, as the stress-strain test below shows when a
  // table comes back shortened, so it gets a copy and the tabulated set stays as built.
  Records copy = a;
  const FXString material = W::get_Zadar_WB2_material(trickyName(), written, copy.r, true, &messages);
  EXPECT_TRUE(messages.empty());
  EXPECT_TRUE(written[0] && written[7]);
  EXPECT_GE(material.find("<Description>Fe bal."), 0);
  EXPECT_GE(material.find("<!-- Poisson's ratio -->"), 0);
  EXPECT_GE(material.find("<PropertyData property=\"pr5\">"), 0);
  EXPECT_GE(material.find("<Data>1.985000e+01,"), 0);  // 293 K is 19.85 C
  for (bool old : {false, true}) {
    const FXString file = W::getZadarXML_WB_2_File(material, true, old, "9", "95");
    EXPECT_TRUE(wellFormed("wb.xml", file)) << old;
    // The pattern leaves out the opening Name tag, so a longer name ending in these words matches
    // too. That lets one check serve both values of old.
    EXPECT_EQ(file.find("Reference Temperature</Name>") >= 0, true);
  }
  const FXString meta = W::getZadarXML_WB_2_Meta(false, false);
  // Parameter ids are fixed and not renumbered: with the first flag false pa11 is absent, yet pa23
  // keeps its number.
  EXPECT_LT(meta.find("pa11"), 0);
  EXPECT_GE(meta.find("<ParameterDetails id=\"pa23\">"), 0);
}

TEST(ExportOutputs, WorkbenchDropsStressStrainItCannotUse) {
  // The table is cut where stress first falls. In the first case 150 drops to 140, so two points
  // stay and the later 160 does not return. In the second the very first step falls, which leaves
  // less than a curve: the property is switched off and softening is reported. The third also
  // starts at strain 0.002 and must bring both messages.
  struct Case { std::vector<double> strain, stress; int kept; bool zero, softening; } cases[] = {
      {{0.0, 0.1, 0.2, 0.3}, {100, 150, 140, 160}, 2, false, false},
      {{0.0, 0.1, 0.2}, {100, 90, 80}, 0, false, true},
      {{0.002, 0.1, 0.2}, {100, 90, 80}, 0, true, true},
  };
  for (const Case& c : cases) {
    Records a;
    SolidWorksProp& r = a.r[STRESS_STRAIN];
    r.setProp(true);
    r.setTempDependent(true);
    r.setArraySize((int)c.strain.size());
    for (size_t i = 0; i < c.strain.size(); ++i) {
      r.setTemperature((int)i, c.strain[i]);
      r.setValue((int)i, c.stress[i]);
    }
    FXString messages;
    // The name holds an ampersand and the written array is null, so each case also covers escaping
    // and a caller that does not ask which properties were written.
    const FXString text = W::get_Zadar_WB2_material("M & N", nullptr, a.r, true, &messages);
    EXPECT_EQ(r.getProp(), c.kept > 0);
    if (c.kept) {
      EXPECT_EQ(r.getArraySize(), c.kept);
    }
    EXPECT_EQ(messages.find("does not start at 0") >= 0, c.zero);
    EXPECT_EQ(messages.find("softening behavior") >= 0, c.softening);
    EXPECT_TRUE(wellFormed("ss.xml", W::getZadarXML_WB_2_File(text, true, false, "9", "95")));
  }
}

namespace {

// The commands the Classic files use, and the rules the solver holds them
// to: known commands only, a /COM text of at most 75 characters, MPTEMP and
// MPDATA lines numbered 1, 4, 7 ... with at most six values, and as many
// data values as temperatures for each property.
std::string checkClassic(const std::vector<std::string>& file) {
  // The counts run over one property, from one reset line to the next, and next is the number the
  // coming line must carry. The result is empty when the file passes, otherwise the text of the
  // first violation.
  int temperatures = 0, data = 0, next = 1;
  std::string mode;
  // Compares the counts once a property is complete, which is known only at the next reset line or
  // at the end of the file. Three temperatures followed by two data values give "MPDATA holds 2
  // values for 3".
  auto endProperty = [&]() -> std::string {
    if (mode == "MPDATA" && data != temperatures)
      return "MPDATA holds " + std::to_string(data) + " values for " + std::to_string(temperatures);
    return "";
  };
  for (const std::string& line : file) {
    // rfind with position 0 can match at the start of the line only, which makes it a starts-with
    // test. The same idiom is used throughout these tests.
    if (line.rfind("/COM", 0) == 0) {
      // "/COM," and at most 75 characters; the fixed header note is exempt.
      if (line.size() > 80 && line.rfind("/COM, _MATL IS", 0) != 0) return "comment too long: " + line;
      continue;
    }
    if (line == "/NOP" || line == "/GO" || line.rfind("_MATL=", 0) == 0 ||
        line == "TBDEL, ALL, _MATL" || line == "MPDEL, ALL, _MATL" || line.rfind("MP,REFT,_MATL,", 0) == 0)
      continue;
    // The reset line has no blank after its first comma, so the MPTEMP test below would not
    // recognise it. The finished property must be checked before mode and the counts are cleared,
    // or a mismatch would be lost.
    if (line == "MPTEMP,,,,,,,,,,") {
      std::string e = endProperty();
      if (!e.empty()) return e;
      mode = "reset";
      temperatures = data = 0;
      next = 1;
      continue;
    }
    const bool isTemp = line.rfind("MPTEMP, ", 0) == 0, isData = line.rfind("MPDATA, ", 0) == 0;
    if (!isTemp && !isData) return "unknown command: " + line;
    // Data lines count from 1 again. After five temperatures next stands at 6, yet the first
    // MPDATA line must say 1. This has to run before mode is updated, since it detects the change
    // from MPTEMP to MPDATA.
    if (isData && mode != "MPDATA") next = 1;
    mode = isTemp ? "MPTEMP" : "MPDATA";
    std::vector<std::string> f;
    std::stringstream ss(line);
    // The fields keep the blank after each comma; std::stoi skips it when the number is read
    // below.
    for (std::string part; std::getline(ss, part, ',');) f.push_back(part);
    const size_t first = isTemp ? 1 : 3;  // MPDATA, label, _MATL, number
    if (f.size() <= first) return "no number: " + line;
    if (std::stoi(f[first]) != next) return "numbered " + f[first] + " not " + std::to_string(next) + ": " + line;
    // What follows the number field are values. "MPDATA, EX, _MATL, 1, 5, 6" splits into six
    // fields, so 6 - 3 - 1 = 2 values, and the next data line must be numbered 3.
    const int values = (int)(f.size() - first - 1);
    if (values < 1 || values > 6) return "values on a line: " + line;
    next += values;
    (isTemp ? temperatures : data) += values;
  }
  return endProperty();
}

// Steel's density, modulus, conductivity and mean expansion for a Classic file.
Records classicRecords(const Material& m) {
  Records a;
  // Pairs each property with the label its MPDATA lines carry. Poisson's ratio is not listed; it
  // comes along with the modulus, and the command checker test expects its PRXY line.
  struct { int p; const char* label; } props[] = {{DENSITY, "DENS"}, {MODULUS, "EX"},
                                                  {CONDUCTIVITY, "KXX"}, {MEAN_EXPANSION, "ALPX"}};
  for (auto& p : props) {
    ZadarSolidWorksData t(a.r);
    t.setData(W::ZADAR_CLASSIC_DB, OutputOptions::Formatting());
    ZadarSolidWorksData::Request r;
    r.outputFormat = UO::ZADAR_CLASSIC_FORMAT;
    r.property = p.p;
    r.zadarLabel = p.label;
    t.getData(m, r);
  }
  return a;
}

}  // namespace

TEST(ExportOutputs, ClassicHostileTextsStayComments) {
  // The unit selection is global to the program. It is set before the records are built and given
  // back at the end, so that later tests find the selection they started with.
  const UnitsIndexClass before = __global_unitsIndexClass;
  __global_unitsIndexClass.setZadarClassicUnits(W::SI_MPL);
  for (const HostileTexts::Case& c : HostileTexts::cases()) {
    const Material m = steel(c.text.c_str(), c.text.c_str());
    Records a = classicRecords(m);
    // Together with the name and note given to steel(), this sends the text through the reference
    // and composition as well. A line break that got through would start a line with no known
    // command, and the checker would return it.
    for (int p : {DENSITY, MODULUS}) {
      a.r[p].setReference(c.text.c_str());
      a.r[p].setMainComposition(c.text.c_str());
    }
    const FXString file = W::getZadarClassicHeader(3) +
                          W::getZadarClassicMaterial(c.text.c_str(), a.r, OutputOptions::Formatting()) +
                          W::getZadarClassicEnd();
    EXPECT_EQ(checkClassic(lines(file)), "") << c.what;
  }
  __global_unitsIndexClass = before;
}

TEST(ExportOutputs, ClassicFilePassesTheCommandChecker) {
  const UnitsIndexClass before = __global_unitsIndexClass;
  __global_unitsIndexClass.setZadarClassicUnits(W::SI_MPL);
  const Material m = steel(trickyName(), trickyNote());
  Records a = classicRecords(m);
  // Without this a record that stayed empty would leave its commands out, and the checker would
  // pass a file that tests less than intended.
  for (int p : {DENSITY, MODULUS, CONDUCTIVITY, MEAN_EXPANSION}) ASSERT_TRUE(a.r[p].getProp()) << p;
  ZadarClassicFile file;
  const std::string path = dir() + "/steel.SI_MPL";
  // The material number given here must reappear as _MATL=7 on the third line of the file.
  ASSERT_TRUE(file.create(path.c_str(), 7));
  ASSERT_TRUE(file.addMaterial(trickyName(), a.r, OutputOptions::Formatting()));
  EXPECT_FALSE(a.r[DENSITY].getProp());  // the records are cleared
  ASSERT_TRUE(file.close());
  __global_unitsIndexClass = before;
  // Reads the file back from disk rather than from getText(), so the checks apply to what was
  // really stored.
  std::ifstream in(path);
  std::stringstream whole;
  whole << in.rdbuf();
  const std::vector<std::string> content = lines(whole.str().c_str());
  EXPECT_EQ(checkClassic(content), "");
  EXPECT_EQ(content[2], "_MATL=7");
  EXPECT_EQ(content.back(), "/GO");
  bool reft = false, prxy = false;
  int refts = 0;
  for (const std::string& l : content) {
    refts += l.rfind("MP,REFT", 0) == 0;
    reft = reft || l == "MP,REFT,_MATL,20.0";
    prxy = prxy || l.rfind("MPDATA, PRXY, _MATL, 1, 3.000000e-01", 0) == 0;
    EXPECT_NE(l.rfind("/CLEAR", 0), 0u);
    EXPECT_EQ(l.find(';'), std::string::npos) << l;
  }
  EXPECT_TRUE(reft);
  EXPECT_EQ(refts, 1);  // the mean expansion coefficient only
  EXPECT_TRUE(prxy);
  // The checker itself catches what it is there for.
  EXPECT_NE(checkClassic({"MPTEMP,,,,,,,,,,", "MPTEMP, 1, 1, 2, 3", "MPDATA, EX, _MATL, 1, 1, 2"}), "");
  // This table starts at 2 where 1 is due; the next one uses a command outside the accepted list.
  EXPECT_NE(checkClassic({"MPTEMP,,,,,,,,,,", "MPTEMP, 2, 1"}), "");
  EXPECT_NE(checkClassic({"/CLEAR"}), "");
}

// The solver reads input lines of at most 640 characters, and a longer one
// breaks the file where it lands.  Names and texts of every length, through
// the writer into a file: every line within that (a comment within the 75
// characters the solver keeps of one), each line whole UTF-8, and the
// material comment lines together hold the whole name.
TEST(ExportOutputs, ClassicLinesOfLongNamesAndTextsFitTheSolversInputLine) {
  const int SOLVER_LINE = 640;
  const FXString head = "/COM, MATERIAL ";
  // The head takes 15 of the 80 characters of a comment line and leaves 65 for the name. The
  // e-acute fills bytes 65 and 66, so a cut by bytes alone would split it.
  std::string utf8AtTheCut(64, 'a');
  utf8AtTheCut += "\xc3\xa9\xe2\x82\xac tail";  // e-acute across byte 65, then the euro sign
  std::string euros;
  // Makes 9000 bytes. As 65 is not a multiple of 3, a cut at the full width would land inside a
  // character; the nearest whole piece is 63 bytes, or 21 characters.
  for (int i = 0; i < 3000; ++i) euros += "\xe2\x82\xac";
  // The lengths sit on the limits: 65 letters fill the 80-character comment line, 66 no longer
  // fit, and 625 with the head make exactly 640.
  const struct {
    const char* what;
    std::string name;
  } cases[] = {
      {"short", "Steel 4340"},
      {"one comment line exactly", std::string(80 - head.length(), 'b')},
      {"one byte more", std::string(81 - head.length(), 'c')},
      {"the solver's line exactly", std::string(SOLVER_LINE - head.length(), 'd')},
      {"10,000 characters", std::string(10000, 'W')},
      {"10,000 characters in words", [] {
         // Each word carries its own offset (Alloy 0, Alloy 8 and so on), so a piece that was
         // lost, repeated or moved shows up when the name is put together again.
         std::string s;
         while (s.size() < 10000) s += "Alloy " + std::to_string(s.size()) + " ";
         return s.substr(0, 10000);
       }()},
      {"UTF-8 at the cut", utf8AtTheCut},
      {"3,000 three-byte characters", euros},
  };
  const UnitsIndexClass before = __global_unitsIndexClass;
  __global_unitsIndexClass.setZadarClassicUnits(W::SI_MPL);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const Material m = steel(c.name.c_str(), c.name.c_str());
    Records a = classicRecords(m);
    a.r[DENSITY].setReference(c.name.c_str());
    a.r[DENSITY].setMainComposition(c.name.c_str());
    const std::string path = dir() + "/long.SI_MPL";
    ZadarClassicFile file;
    ASSERT_TRUE(file.create(path.c_str(), 0));
    ASSERT_TRUE(file.addMaterial(c.name.c_str(), a.r, OutputOptions::Formatting()));
    ASSERT_TRUE(file.close());
    std::ifstream in(path, std::ios::binary);
    std::stringstream whole;
    whole << in.rdbuf();
    const std::vector<std::string> content = lines(whole.str().c_str());
    EXPECT_EQ(checkClassic(content), "");
    std::string named;
    int nameLines = 0;
    for (const std::string& l : content) {
      EXPECT_LE((int)l.size(), SOLVER_LINE) << l.substr(0, 60);
      // A character cut in two leaves invalid bytes at the end of one line and the start of the
      // next, which the joined name alone would not reveal.
      EXPECT_TRUE(FoxCompat::isValidUtf8(FXString(l.c_str()))) << l.substr(0, 60);
      if (l.rfind(head.text(), 0) != 0) continue;
      named += l.substr(head.length());
      ++nameLines;
    }
    // Cut at blanks where it can, and otherwise between characters: the
    // pieces hold every character of the name, in order.
    std::string expected = c.name;
    // Blanks are taken out of both strings, so a blank given up at a cut does not count as a
    // difference while any other character does.
    expected.erase(std::remove(expected.begin(), expected.end(), ' '), expected.end());
    named.erase(std::remove(named.begin(), named.end(), ' '), named.end());
    EXPECT_EQ(named, expected);
    EXPECT_GE(nameLines, 1);
    EXPECT_EQ(content.back(), "/GO");
    std::remove(path.c_str());
  }
  __global_unitsIndexClass = before;
}

TEST(ExportOutputs, ClassicGroupsOfThree) {
  const double v[7] = {1, 2, 3, 4, 5, 6, 7};
  EXPECT_STREQ(W::getZadarClassicGroups("MPTEMP", v, 5, true).text(),
               "MPTEMP, 1, 1.00, 2.00, 3.00\nMPTEMP, 4, 4.00, 5.00\n");
  // Seven values make groups numbered 1, 4 and 7, the last with a single value. The final argument
  // chooses the number format: true gives two decimals, false the exponent form.
  const FXString seven = W::getZadarClassicGroups("MPDATA, EX, _MATL", v, 7, false);
  EXPECT_GE(seven.find("MPDATA, EX, _MATL, 7, 7.000000e+00\n"), 0);
  ZadarClassicFile empty;
  const std::string path = dir() + "/empty.SI_MPL";
  ASSERT_TRUE(empty.create(path.c_str(), 0));
  Records none;
  // A material with no property set is accepted, but leaves not even its name comment in the file;
  // only the header's text is there.
  EXPECT_TRUE(empty.addMaterial("x", none.r, OutputOptions::Formatting()));
  ASSERT_TRUE(empty.close());
  EXPECT_EQ(empty.getText().find("/COM, MATERIAL"), -1);
  EXPECT_GE(empty.getText().find("/COM, _MATL IS THE ZADAR"), 0);
  // A file that cannot be written is never reported open.
  ZadarClassicFile nowhere;
  EXPECT_FALSE(nowhere.create((dir() + "/missing/folder/a.SI_MPL").c_str(), 1));
  EXPECT_FALSE(nowhere.isOpen());
  EXPECT_FALSE(nowhere.addMaterial("x", none.r, OutputOptions::Formatting()));
  EXPECT_FALSE(nowhere.close());
}

TEST(ExportOutputs, Flow3DCsvRowsParse) {
  const UnitsIndexClass before = __global_unitsIndexClass;
  __global_unitsIndexClass.setFlow_3D_units(W::FLOW3D_SI);
  const Material m = steel(trickyName(), trickyNote());
  Records a = tabulated(W::FLOW_3D_CSV, UO::FLOW_3D_FORMAT, {DENSITY, CONDUCTIVITY}, m);
  // A comma and quotes in a column name are what break a careless CSV. The field has to be quoted
  // with its inner quotes doubled, and Python's reader must give back the original name.
  a.r[DENSITY].setLongName("density, \"rho\"");
  FXString messages;
  const FXString text = W::getFlow3DFile(W::FLOW_3D_CSV, 5.0, W::FLOW3D_SI, OutputOptions::Formatting(),
                                         trickyName(), "x.csv", a.r, &messages);
  __global_unitsIndexClass = before;
  EXPECT_TRUE(messages.empty()) << messages.text();
  const std::string path = save("steel.csv", text);
  // Every row after the header has three numbers; the header three names.
  const char* script =
      "import csv, sys\n"
      "rows = list(csv.reader(open(sys.argv[1], newline='')))\n"
      "start = [i for i, r in enumerate(rows) if r and r[0] == 'temperature']\n"
      "assert len(start) == 1, 'one header'\n"
      "head = rows[start[0]]\n"
      "assert head[1] == 'density, \"rho\"', head\n"
      "assert rows[0][0].startswith('R&D'), rows[0]\n"
      "data = rows[start[0] + 1:]\n"
      "assert len(data) > 100, len(data)\n"
      "for r in data:\n"
      "    assert len(r) == len(head), r\n"
      "    [float(x) for x in r]\n";
  // A failed assert or an unreadable number ends the script with a nonzero exit code, which run()
  // reports here.
  EXPECT_EQ(run({"/usr/bin/python3", "-c", script, path}), 0) << path;
  EXPECT_LT(text.find("*/ end"), 0);
  EXPECT_GE(text.find("\n201.0,"), 0);  // two properties: 200 + 2 x 0.5
}

TEST(ExportOutputs, Flow3DSolidsDatabase) {
  const UnitsIndexClass before = __global_unitsIndexClass;
  __global_unitsIndexClass.setFlow_3D_units(W::FLOW3D_SI);
  const Material m = steel("Steel", trickyNote());
  Records a = tabulated(W::FLOW_3D_DBS, UO::FLOW_3D_FORMAT, {DENSITY, SPECIFIC_HEAT, MODULUS}, m);
  a.r[POISSON].setProp(true);  // a constant ratio of 0.3
  a.r[POISSON].setRTvalue(0.3);
  FXString messages;
  const FXString text = W::getFlow3DFile(W::FLOW_3D_DBS, 5.0, W::FLOW3D_SI, OutputOptions::Formatting(),
                                         "", "/tmp/my steel.f3d_dbs", a.r, &messages);
  __global_unitsIndexClass = before;
  EXPECT_TRUE(messages.empty()) << messages.text();
  const std::vector<std::string> l = lines(text);
  // With an empty material name the title comes from the file path, without its folder and
  // extension.
  EXPECT_EQ(l[0], "my steel");
  EXPECT_EQ(l[1], "units si");
  EXPECT_EQ(l[2], "tunits K");
  EXPECT_EQ(l.back(), "#End Start Tables");
  // The comment block is closed once, at its end.
  int closes = 0;
  // Counts lines holding the closing mark. One from the note, if it got through, would end the
  // comment block early and raise the count above 1.
  for (const std::string& s : l) closes += s.find("*/") != std::string::npos;
  EXPECT_EQ(closes, 1);
  EXPECT_GE(text.find("#rcobs\n200.0 "), 0);
  // Shear modulus follows from E = 2.0e11 Pa and the ratio 0.3: E / (2 x 1.3) = 7.692308e10. The
  // bulk modulus below is E / (3 x (1 - 0.6)) = 1.666667e11.
  EXPECT_GE(text.find("#shrmod\n293.00 7.692308e+10"), 0) << text.text();
  EXPECT_GE(text.find("#blkmod\n293.00 1.666667e+11"), 0);
  // Density at every fifth point of its one-degree table (increment 5).
  const FXint start = text.find("#rhobs\n");
  // The inner find gives the end of the heading line, the outer one the end of the first row, and
  // the five characters after that are the temperature of the second row: 205.0 after 200.0.
  const FXString second = text.mid(text.find('\n', text.find('\n', start) + 1) + 1, 5);
  EXPECT_STREQ(second.text(), "205.0") << text.mid(start, 80).text();
  // Overlap of 4 degrees: no product table, the message, no end line.
  Records b = a;
  // Shifts the whole specific heat table up to start at 996 in steps of 0.025, so it shares only
  // the last few degrees with the density table, which is unchanged.
  b.r[SPECIFIC_HEAT].setTemperature(0, 996.0);
  for (int i = 0; i < b.r[SPECIFIC_HEAT].getArraySize(); ++i)
    b.r[SPECIFIC_HEAT].setTemperature(i, 996.0 + i * 0.025);
  const FXString none = W::getFlow3DFile(W::FLOW_3D_DBS, 5.0, 0, OutputOptions::Formatting(), "x", "",
                                         b.r, &messages);
  EXPECT_STREQ(messages.text(), "Cannot write out the rcobs data(3)");
  EXPECT_LT(none.find("#End Start Tables"), 0);
}

TEST(ExportOutputs, WorkbenchMetadataDeclaresEveryId) {
  // Moves on by one character after each match and stops when find returns a negative position.
  auto count = [](const FXString& text, const char* what) {
    int n = 0;
    for (FXint at = text.find(what); at >= 0; at = text.find(what, at + 1)) ++n;
    return n;
  };
  const FXString all = W::getZadarXML_WB_2_Meta(true, false);
  // The first argument adds two parameters: 27 with it, 25 without.
  EXPECT_EQ(count(all, "<ParameterDetails id=\"pa"), 27);
  EXPECT_EQ(count(all, "<PropertyDetails id=\"pr"), 15);
  EXPECT_EQ(count(W::getZadarXML_WB_2_Meta(false, false), "<ParameterDetails id=\"pa"), 25);
  const FXString old = W::getZadarXML_WB_2_Meta(true, true);
  // Here the opening tag is part of the pattern, so only names that are exactly these words count.
  // In the old form both reference temperatures have this plain name.
  EXPECT_EQ(count(old, "<Name>Reference Temperature</Name>"), 2);
  EXPECT_EQ(count(old, "Zero-Thermal-Strain"), 0);
  EXPECT_GE(all.find("          <Units name=\"InvTemp1\">\n            <Unit power=\"-1\">\n"
                     "              <Name>C</Name>\n"), 0);
}

TEST(ExportOutputs, WorkbenchRoomTemperatureValue) {
  Records a;
  SolidWorksProp& d = a.r[DENSITY];
  d.setProp(true);
  d.setRTvalue(7850.0);
  d.setLongName("Density");
  d.setUnitsStr("kg m^-3");
  // The composition sits on a record that is not switched on, and still becomes the description.
  // Its ampersand turns into a plus sign instead of an XML entity.
  a.r[2].setMainComposition("Cu & Zn");
  FXString messages;
  const FXString text = W::get_Zadar_WB2_material("x", nullptr, a.r, true, &messages);
  // A single value is written with parameter pa0 at 0.0 beside it. The indentation belongs to the
  // pattern, so a change in layout fails here too.
  EXPECT_GE(text.find("            <Data format=\"float\">7.850000e+03</Data>\n"
                      "            <ParameterValue parameter=\"pa0\" format=\"float\">\n"
                      "              <Data>0.0</Data>\n"), 0) << text.text();
  EXPECT_GE(text.find("<Description>Cu + Zn</Description>"), 0);
}

TEST(ExportOutputs, Flow3DMaterialsLineNamesEachSource) {
  Records a;
  for (int p : {DENSITY, SPECIFIC_HEAT}) {
    a.r[p].setProp(true);
    // The records name different materials, so each gets its own line. Both hold the same
    // composition, but only the line of index 500 shows it; the line of index 7 ends after the
    // property.
    a.r[p].setMaterialIndex(p == DENSITY ? 500 : 7);
    a.r[p].setMaterialDisplayName(p == DENSITY ? "Steel" : "Nitrogen");
    a.r[p].setLongName(p == DENSITY ? "density" : "specific heat");
    a.r[p].setMainComposition("Fe bal.");
  }
  EXPECT_STREQ(W::getFLOW3DMaterialNamesStr(W::FLOW_3D_DBS, a.r).text(),
               "Materials used in this database:\n    Steel (density):  Fe bal.\n    Nitrogen (specific heat)\n");
}
