// The rules of the CAD/FEA menu without a display: what each database state
// enables and how the title is tinted, what each format display allows, the
// increment and range displays, and the names the file commands work out.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>
#include <string>

#include "app/CadFeaMenuRules.h"
#include "base/AtomicFileWriter.h"
#include "export/WriteXMLDatabases.h"

using R = CadFeaMenuRules;
using W = WriteXMLDatabases;

// Each row gives the two flags of the open database and the menu state expected for them.
TEST(CadFeaMenuRules, MenuStateFollowsTheOpenDatabase) {
  struct Case {
    bool classicOrFlow3D, xml;
    bool createItems, closeDatabase, createMaterial, flow3DRadios, tinted;
    FXuint tint;
  };
  // The rows are no database, a Classic or FLOW-3D one, and an XML one. Creating a material is
  // enabled for XML alone, and the FLOW-3D radios only while nothing is open.
  const Case cases[] = {
      {false, false, true, false, false, true, false, 0},
      {true, false, false, true, false, false, true, R::GREEN_TINT},
      {false, true, false, true, true, false, true, R::YELLOW_TINT},
  };
  for (const Case& c : cases) {
    const R::MenuState s = R::menuState(c.classicOrFlow3D, c.xml);
    SCOPED_TRACE(testing::Message() << c.classicOrFlow3D << c.xml);
    EXPECT_EQ(s.createItems, c.createItems);
    EXPECT_EQ(s.closeDatabase, c.closeDatabase);
    EXPECT_EQ(s.createMaterial, c.createMaterial);
    EXPECT_FALSE(s.closeMaterial);  // only begin material enables it
    EXPECT_EQ(s.flow3DRadios, c.flow3DRadios);
    EXPECT_EQ(s.tinted, c.tinted);
    // An untinted title has no meaningful colour, so the 0 in its row is not compared.
    if (c.tinted) {
      EXPECT_EQ(s.tint, c.tint);
    }
  }
}

// A flow3DRadio of -1 means that the format checks none of the three FLOW-3D radios.
TEST(CadFeaMenuRules, FormatDisplayPerFormat) {
  struct Case {
    int format;
    bool temperatureRadios, rangeCascade, nameCheck, nameShowsSetting;
    int flow3DRadio;
    bool rangeReset;
  };
  // The unknown format 99 has the same row as Classic: everything off and the range set back to
  // all temperatures. The two formats with a range cascade are the ones that keep the range.
  const Case cases[] = {
      {W::SOLIDWORKS_DB, true, true, true, true, -1, false},
      {W::ZADAR_WB_12_DB, false, true, true, false, -1, false},
      {W::FLOW_3D_DBS, false, false, true, false, 0, true},
      {W::FLOW_3D_DBF, false, false, true, false, 1, true},
      {W::FLOW_3D_CSV, false, false, true, false, 2, true},
      {W::ZADAR_CLASSIC_DB, false, false, false, false, -1, true},
      {W::ZADAR_WB_10_11_DB, false, false, false, false, -1, true},  // retired: treated as Classic
      {99, false, false, false, false, -1, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.format);
    const R::FormatDisplay d = R::formatDisplay(c.format);
    EXPECT_EQ(d.temperatureDataRadios, c.temperatureRadios);
    EXPECT_EQ(d.rangeCascade, c.rangeCascade);
    EXPECT_EQ(d.nameCheck, c.nameCheck);
    EXPECT_EQ(d.nameCheckShowsSetting, c.nameShowsSetting);
    EXPECT_EQ(d.flow3DRadio, c.flow3DRadio);
    EXPECT_EQ(d.rangeToAllTemperatures, c.rangeReset);
  }
}

// With both the second and the third radio checked, the second wins. No checked radio, or an index
// outside 0 to 2, gives the Classic format.
TEST(CadFeaMenuRules, CreateFormatTakesTheFirstCheckedFlow3DRadio) {
  const bool none[3] = {false, false, false}, fluids[3] = {false, true, false},
             fluidsAndCsv[3] = {false, true, true}, csv[3] = {false, false, true};
  EXPECT_EQ(R::createFormat(none), W::ZADAR_CLASSIC_DB);
  EXPECT_EQ(R::createFormat(fluids), W::FLOW_3D_DBF);
  EXPECT_EQ(R::createFormat(fluidsAndCsv), W::FLOW_3D_DBF);
  EXPECT_EQ(R::createFormat(csv), W::FLOW_3D_CSV);
  EXPECT_EQ(R::formatOfRadio(0), W::FLOW_3D_DBS);
  EXPECT_EQ(R::formatOfRadio(-1), W::ZADAR_CLASSIC_DB);
  EXPECT_EQ(R::formatOfRadio(3), W::ZADAR_CLASSIC_DB);
}

// The second argument of incrementRadio is what comes back when no radio fits the increment.
TEST(CadFeaMenuRules, IncrementAndRangeDisplays) {
  // The match has a tolerance: 2.05 and 9.95 still select radios 1 and 3, while 3.0 and 10.2
  // select none.
  const struct {
    double dt;
    int radio;
  } increments[] = {{1.0, 0}, {2.05, 1}, {5.0, 2}, {9.95, 3}, {3.0, -1}, {10.2, -1}, {0.0, -1}};
  for (const auto& c : increments) EXPECT_EQ(R::incrementRadio(c.dt, -1), c.radio) << c.dt;
  // The same 3.0 that gave -1 above now gives 2, the fallback passed in.
  EXPECT_EQ(R::incrementRadio(3.0, 2), 2);
  EXPECT_STREQ(R::incrementCaption(5.0).text(), "Temperature increment (5) ...");
  // The values 7 and -1 are no known range and are shown as range 0, all temperatures.
  const struct {
    int range, radio;
    const char* caption;
  } ranges[] = {{0, 0, "Temperature range (all temperatures)..."},
                {1, 1, "Temperature range (20 C and above)..."},
                {2, 2, "Temperature range (20 C and below)..."},
                {7, 0, "Temperature range (all temperatures)..."},
                {-1, 0, "Temperature range (all temperatures)..."}};
  for (const auto& c : ranges) {
    EXPECT_EQ(R::rangeRadio(c.range), c.radio);
    EXPECT_STREQ(R::rangeCaption(c.range).text(), c.caption);
  }
}

// The folder is dropped and the extension is replaced or added: "mat.txt" and "mat" both get the
// new one, and a name that already has it does not get it twice. Blanks become underscores only
// where the flag asks for it.
TEST(CadFeaMenuRules, FileNamesFromDialogAnswers) {
  const struct {
    const char* chosen;
    const char* extension;
    bool underscores;
    const char* name;
  } cases[] = {
      {"/tmp/db/mat.txt", ".BIN_MPL", false, "mat.BIN_MPL"},
      {"/tmp/db/mat", ".SI_MPL", false, "mat.SI_MPL"},
      {"/tmp/db/my steel.f3d_dbs", ".f3d_dbs", true, "my_steel.f3d_dbs"},
      {"/tmp/db/my steel.csv", ".csv", false, "my steel.csv"},
  };
  for (const auto& c : cases)
    EXPECT_STREQ(R::fileNameFor(c.chosen, c.extension, c.underscores).text(), c.name) << c.chosen;
  // Blanks at the ends are trimmed. The two f3d formats turn inner blanks into underscores,
  // whereas the CSV name keeps them.
  EXPECT_STREQ(R::flow3DSuggestedName(" My steel ", W::FLOW_3D_DBS).text(), "My_steel.f3d_dbs");
  EXPECT_STREQ(R::flow3DSuggestedName("My steel", W::FLOW_3D_DBF).text(), "My_steel.f3d_dbf");
  EXPECT_STREQ(R::flow3DSuggestedName("My steel", W::FLOW_3D_CSV).text(), "My steel.csv");
  EXPECT_STREQ(R::flow3DPattern(W::FLOW_3D_DBF).text(), "FLOW-3D (*.f3d_dbf)");
}

// The name offered for a long material name is one a folder takes: cut
// between characters, with its extension.
TEST(CadFeaMenuRules, ALongMaterialNameIsOfferedAsANameAFolderTakes) {
  // The plain and the umlaut name are both 2000 bytes long, far more than a file name may have.
  std::string ascii(2000, 'a');
  std::string umlauts;
  for (int i = 0; i < 1000; ++i) umlauts += "\xc3\xa4";  // two bytes each
  // mkdtemp writes the folder's name over the X characters, so this has to be a writable array.
  char dir[] = "/tmp/flow3dnameXXXXXX";
  ASSERT_TRUE(mkdtemp(dir));
  // The leading "a" shifts each two-byte character by one, so a cut at a fixed byte would split a
  // character in one of the two umlaut names.
  for (const std::string& name : {ascii, umlauts, "a" + umlauts}) {
    for (int format : {W::FLOW_3D_DBS, W::FLOW_3D_DBF, W::FLOW_3D_CSV}) {
      const FXString offered = R::flow3DSuggestedName(name.c_str(), format);
      // FXPath::extension returns the extension without its dot, which is put back so that the
      // lengths below count it.
      const FXString extension = "." + FXPath::extension(offered);
      SCOPED_TRACE(extension.text());
      // The limit is 255 bytes, not characters. With ".f3d_dbs", 8 bytes, 247 are left: at most
      // 123 umlauts fit, which makes 254 in all.
      EXPECT_LE(offered.length(), 255);
      // The lower bound makes sure that no more is cut than needed, with room for a character that
      // would not fit whole.
      EXPECT_GE(offered.length(), 250);
      EXPECT_TRUE(FoxCompat::isValidUtf8(offered));
      // Offering the shortened name again, without its extension, must not shorten or change it
      // further.
      EXPECT_EQ(R::flow3DSuggestedName(offered.left(offered.length() - extension.length()), format), offered);
      // The folder takes it.
      const FXString path = FXString(dir) + "/" + offered;
      EXPECT_TRUE(AtomicFileWriter::writeFile(path, "x"));
      // The file is removed at once because rmdir at the end needs an empty folder.
      unlink(path.text());
    }
  }
  rmdir(dir);
}

// The list of used numbers starts empty, and the prompt then says nothing of it; later it appears
// in brackets on a line of its own.
TEST(CadFeaMenuRules, ClassicMaterialNumbersOfTheRunAreListedInThePrompt) {
  FXString used;
  const FXString first = R::classicMaterialIdPrompt(used);
  EXPECT_EQ(first.find("have been used"), -1);
  // A position of 0 means that the prompt begins with this sentence.
  EXPECT_EQ(first.find("Input the ID number for this material (1-30000)"), 0);
  R::addUsedClassicMaterialId(&used, 7);
  R::addUsedClassicMaterialId(&used, 30000);
  EXPECT_STREQ(used.text(), "7, 30000");
  const FXString second = R::classicMaterialIdPrompt(used);
  EXPECT_NE(second.find("\n(the following numbers have been used: 7, 30000)"), -1);
}

// The material number typed into the ZADAR Classic prompt: a whole number
// from 1 to 30000, anything else refused (1e999 was written "_MATL=1999").
TEST(CadFeaMenuRules, ClassicMaterialNumbersAreWholeNumbersOfTheRange) {
  // Ten thousand nines overflow any built-in integer type, so the reader has to refuse them rather
  // than wrap round.
  const std::string digits(10000, '9');
  // Zero can mark a refusal because valid numbers start at 1. Blanks around a number are accepted,
  // but "12.0" is not, although its value is whole.
  struct Case {
    std::string typed;
    int id;  // 0: refused
  } cases[] = {{"1e999", 0}, {"-1e999", 0}, {"1e301", 0}, {"nan", 0},    {"", 0},      {"12abc", 0},
               {"0", 0},     {digits, 0},   {"30001", 0}, {"12.0", 0},   {"1", 1},     {" 12 ", 12},
               {"30000", 30000}};
  for (const Case& c : cases) {
    // Starting from -1 shows that a refused text leaves the caller's number untouched.
    int id = -1;
    // The message shows just the first 12 characters, which keeps the long row readable.
    EXPECT_EQ(R::readClassicMaterialId(c.typed.c_str(), &id), c.id > 0) << c.typed.substr(0, 12);
    EXPECT_EQ(id, c.id > 0 ? c.id : -1) << c.typed.substr(0, 12);
  }
}
