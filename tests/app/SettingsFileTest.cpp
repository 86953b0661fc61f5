// The settings file without a window: reading, the rules of the keys, the
// migrations of older files, the range check, writing and the round trip.
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "app/SettingsFileReader.h"
#include "app/SettingsFileWriter.h"
#include "app/SettingsKeyTable.h"
#include "app/VoruSettings.h"
#include "base/AtomicFileWriter.h"
#include "support/FileSizeLimit.h"
#include "support/ProgramRunSupport.h"
#include "support/UnreadableFiles.h"
#include "support/KilledSave.h"

namespace {

using Rule = SettingsKeyTable::Rule;

// The whole record is zeroed first, so the fields not set here are the same in each call and
// settings made from it can be compared. The size is in tenths of a point: 90 is 9 points.
FXFontDesc testFont() {
  FXFontDesc font;
  std::memset(&font, 0, sizeof font);
  std::strcpy(font.face, "Test Sans");
  font.size = 90;
  font.weight = 40;
  font.slant = 5;
  font.setwidth = 100;
  return font;
}

// Passes the length along, so a text with 0 bytes inside is compared whole and not just up to the
// first one.
std::string str(const FXString& text) { return std::string(text.text(), text.length()); }

// Gives each test a temporary directory of its own and the path of a voru.ini in it, which does
// not exist until a test writes it. Most tests go through readText, which writes a file and reads
// it over fresh settings, and then compare single members or the complete text from
// SettingsFileWriter.
class SettingsFile : public ::testing::Test {
protected:
  void SetUp() override {
    dir = ProgramRun::makeTempDir();
    path = dir + "/voru.ini";
  }

  // Settings as the program has them before it reads the file.
  VoruSettings fresh() const {
    VoruSettings s;
    s.dataDirectory = FXString(dir.c_str()) + "/";
    // An unlikely colour on purpose: window colours that fall back on the noted background show up
    // as 1, 2, 3 and cannot be mistaken for a built-in default.
    s.defaultWindowBackgroundColor = FXRGB(1, 2, 3);
    s.assignProgramDefaults(s.dataDirectory, testFont());
    return s;
  }

  // Binary, so that carriage returns and 0 bytes reach the file as given. Opening cuts off old
  // content, and the unnamed stream is closed before the caller goes on to read.
  void writeFile(const std::string& text) const { std::ofstream(path, std::ios::binary) << text; }

  std::string fileText() const {
    std::ifstream in(path, std::ios::binary);
    std::stringstream all;
    all << in.rdbuf();
    return all.str();
  }

  // The settings after reading `text` as a whole file.
  VoruSettings readText(const std::string& text,
                        SettingsFileReader::Mode mode = SettingsFileReader::FULL,
                        bool* read = nullptr) const {
    writeFile(text);
    VoruSettings s = fresh();
    // The settings are returned even when the reader refuses the file, so tests can look at what a
    // refused file left behind; `read` tells the two cases apart.
    const bool applied = SettingsFileReader::read(FXString(path.c_str()), s, mode);
    if (read) *read = applied;
    return s;
  }

  std::string dir;
  std::string path;
};

// ---- reading -------------------------------------------------------------------------------

TEST_F(SettingsFile, LineEndingsWithCarriageReturnsReadTheSame) {
  const std::string lines[] = {"<version>9.95", "<showToolbar>0", "<searchTextStr>steel 316",
                               "<gas_elm_color>1 2 3"};
  std::string lf, crlf;
  for (const std::string& line : lines) {
    lf += line + "\n";
    crlf += line + "\r\n";
  }
  const VoruSettings a = readText(lf);
  const VoruSettings b = readText(crlf);
  EXPECT_FALSE(b.showToolbar);
  EXPECT_STREQ(b.searchTextStr.text(), "steel 316");
  // Comparing the written texts covers all the settings the writer puts out, not just the two
  // checked by name.
  EXPECT_EQ(str(SettingsFileWriter::text(a)), str(SettingsFileWriter::text(b)));
}

TEST_F(SettingsFile, UnusableFilesApplyNothing) {
  struct Case {
    const char* text; // null: no file at all
    SettingsFileReader::Status status;
  };
  // The foreign text fails at its first line, which lacks the angle brackets. Its second line is a
  // good one and must still not be applied.
  const Case cases[] = {{nullptr, SettingsFileReader::MISSING},
                        {"", SettingsFileReader::EMPTY},
                        {"version 9.95\n<showToolbar>0\n", SettingsFileReader::FOREIGN}};
  for (const Case& c : cases) {
    unlink(path.c_str());
    if (c.text) writeFile(c.text);
    VoruSettings s = fresh();
    // Starts as READ, which none of the cases expects, so a reader that left the status alone
    // would be noticed.
    SettingsFileReader::Status status = SettingsFileReader::READ;
    EXPECT_FALSE(
        SettingsFileReader::read(FXString(path.c_str()), s, SettingsFileReader::FULL, &status));
    EXPECT_EQ(status, c.status);
    // The toolbar is on by default. It stays on even for the file that holds "<showToolbar>0",
    // since a refused file is refused as a whole.
    EXPECT_TRUE(s.showToolbar) << (c.text ? c.text : "no file");
  }
}

// A file that is there but does not read whole is no missing file: the
// program is told it was unreadable, and why, so that it does not replace
// the settings it could not read with its defaults.
TEST_F(SettingsFile, AFileThatIsThereButDoesNotReadIsNotTakenForNone) {
  for (const UnreadableFiles::Kind& c : UnreadableFiles::kinds()) {
    unlink(path.c_str());
    ASSERT_EQ(c.make(path.c_str()), 0) << c.name;
    VoruSettings s = fresh();
    SettingsFileReader::Status status = SettingsFileReader::READ;
    FXString reason;
    EXPECT_FALSE(SettingsFileReader::readAtStartUp(FXString(path.c_str()), s, testFont(), 1700000000, &status,
                                                   &reason));
    // UNREADABLE and not MISSING: on this difference rests whether the program may write a new
    // file in that place.
    EXPECT_EQ(status, SettingsFileReader::UNREADABLE) << c.name;
    EXPECT_EQ(std::string(reason.text()), c.reason) << c.name;
    UnreadableFiles::remove(path.c_str());
  }
}

TEST_F(SettingsFile, StartUpWithoutAUsableFileDatesTheUpdateCheckNow) {
  // A fixed time passed in as an argument, so the date stored can be compared exactly.
  const long now = 1700000000;
  for (const char* text : {"", "no angle brackets here\n<showToolbar>0\n"}) {
    writeFile(text);
    VoruSettings s = fresh();
    s.showToolbar = false; // as an earlier pass might have left it
    EXPECT_FALSE(SettingsFileReader::readAtStartUp(FXString(path.c_str()), s, testFont(), now));
    EXPECT_EQ(s.lastTimeUpdatesChecked_secondsSince1970, now);
    // The unusable file brings the defaults back as well: the false set above is gone.
    EXPECT_TRUE(s.showToolbar);
  }
  writeFile("<version>9.95\n");
  VoruSettings s = fresh();
  EXPECT_TRUE(SettingsFileReader::readAtStartUp(FXString(path.c_str()), s, testFont(), now));
  // A usable file without the key leaves the date at 0. The current time is entered only when no
  // file could be used.
  EXPECT_EQ(s.lastTimeUpdatesChecked_secondsSince1970, 0);
  EXPECT_EQ(s.materialDataFormOptions.materialDataFormWidth, 1200); // constructor values stand
}

TEST_F(SettingsFile, KeysWithAnUnderscoreAfterTheBracketAreTheKeys) {
  // The underscore is dropped before the key is looked up, and the value "Ni|" is kept with its
  // bar.
  const VoruSettings s = readText("<version>9.95\n<_showToolbar>0\n<_compoSearchStr>Ni|\n");
  EXPECT_FALSE(s.showToolbar);
  EXPECT_STREQ(s.compoSearchStr.text(), "Ni|");
}

TEST_F(SettingsFile, ValuesKeepEverythingAfterTheFirstBracket) {
  FXString key, value;
  // The key runs through the first ">" and the rest is the value, with its blanks and further
  // brackets. Trimming is left to the individual keys.
  SettingsFileReader::splitLine("<searchTextStr> a>b ", &key, &value);
  EXPECT_STREQ(key.text(), "<searchTextStr>");
  EXPECT_STREQ(value.text(), " a>b ");
  // Without a bracket the whole line becomes the key, with a ">" added, and the value is emptied
  // even though it held " a>b " from the call before.
  SettingsFileReader::splitLine("no bracket", &key, &value);
  EXPECT_STREQ(key.text(), "no bracket>");
  EXPECT_TRUE(value.empty());
}

TEST_F(SettingsFile, LaterLinesWinExceptForTheLists) {
  std::string text = "<version>9.95\n<showToolbar>0\n<showToolbar>1\n";
  // The number in front is the slot and the rest, trimmed, is the text. The second line therefore
  // replaces "first" in slot 3.
  text += "<quickSearchHistory>3 first\n<quickSearchHistory>3   second  \n";
  // The slots are 0 to 14, so 15 and -1 lie just outside on either side and their lines have no
  // effect.
  text += "<quickSearchHistory>15 ignored\n<quickSearchHistory>-1 ignored\n";
  // Each line carries the display text and the search text, parted by "|||||=====|||||", and takes
  // the next free slot. Sixteen lines meet fifteen slots, so Steel 15 finds no place.
  for (int i = 0; i < 16; ++i)
    text += "<recentlyUsedMatsDisplayStrSearchStr> Steel " + std::to_string(i) +
            "|||||=====|||||steel" + std::to_string(i) + " \n";
  text += "<materialsArrayForMultiPlot>Iron\n<materialsArrayForMultiPlot> Copper \n";
  const VoruSettings s = readText(text);
  EXPECT_TRUE(s.showToolbar);
  EXPECT_STREQ(s.quickSearchHistory[3].text(), "second");
  // Exactly one slot may be filled, which also shows that the two lines with bad numbers did not
  // land in another one.
  for (int slot = 0; slot < 15; ++slot)
    EXPECT_EQ(s.quickSearchHistory[slot].empty(), slot != 3) << slot;
  EXPECT_STREQ(s.recentlyUsedMatsDisplayStr[0].text(), "Steel 0");
  EXPECT_STREQ(s.recentlyUsedMatsSearchStr[0].text(), "steel0");
  EXPECT_STREQ(s.recentlyUsedMatsDisplayStr[14].text(), "Steel 14"); // the 16th is dropped
  ASSERT_EQ(s.savedMultiPlotMatNames.no(), 2);
  EXPECT_STREQ(s.savedMultiPlotMatNames[1].text(), "Copper");
}

TEST_F(SettingsFile, OnlyTheValueOneTurnsAFlagOn) {
  // The value is read as a number and compared with 1, so a leading blank does no harm while 2 and
  // -1 count as off, unlike the usual "not zero is true".
  const struct {
    const char* value;
    bool on;
  } cases[] = {{"1", true},   {" 1", true},   {"0", false}, {"2", false},
               {"-1", false}, {"yes", false}, {"", false}};
  for (const auto& c : cases) {
    const VoruSettings s =
        readText(std::string("<version>9.95\n<showComposition>") + c.value + "\n");
    EXPECT_EQ(s.showComposition, c.on) << "'" << c.value << "'";
  }
}

TEST_F(SettingsFile, ColoursWithAMissingOrBadChannelFallBack) {
  using S = VoruSettings;
  // One bad channel discards the whole colour: "10 256 30" gives the default 220, 215, 190 and not
  // a mix with the good channels. "0 255 7" shows that both ends of 0 to 255 are accepted.
  const struct {
    const char* key;
    const char* value;
    FXColor S::*member;
    FXColor want;
  } cases[] = {
      {"<gas_elm_color>", "10 20 30", &S::gas_elm_color, FXRGB(10, 20, 30)},
      {"<gas_elm_color>", "10 256 30", &S::gas_elm_color, FXRGB(220, 215, 190)},
      {"<gas_elm_color>", "10 20", &S::gas_elm_color, FXRGB(220, 215, 190)},
      {"<liquid_elm_color>", "-1 20 30", &S::liquid_elm_color, FXRGB(100, 170, 100)},
      {"<solid_elm_color>", "red", &S::solid_elm_color, FXRGB(175, 215, 215)},
      {"<highlight_color>", "", &S::highlight_color, FXRGB(220, 255, 220)},
      {"<widgetBackgroundColor>", "1 2", &S::widgetBackgroundColor, FXRGB(255, 255, 255)},
      // the window colours fall back on the noted default window background
      {"<windowBackgroundColor>", "1000 0 0", &S::windowBackgroundColor, FXRGB(1, 2, 3)},
      {"<widgetShadowColor>", "0 0", &S::widgetShadowColor, FXRGB(1, 2, 3)},
      {"<widgetHiliteColor>", "0 255 7", &S::widgetHiliteColor, FXRGB(0, 255, 7)},
  };
  for (const auto& c : cases) {
    const VoruSettings s = readText(std::string("<version>9.95\n") + c.key + c.value + "\n");
    EXPECT_EQ(s.*c.member, c.want) << c.key << c.value;
  }
}

TEST_F(SettingsFile, SaltMixturesAreExcludedWithSaltsInFilesBefore9695) {
  // Slot 4 is the salts and slot 5 the salt mixtures. In an old file the mixtures end up excluded
  // whether the salts line says 0, as here, or 1, as in the 9.69 file.
  VoruSettings s = readText("<excludesaltsInSearches>0\n"); // no version line: version 0
  EXPECT_FALSE(s.excludeFromSearch[4]);
  EXPECT_TRUE(s.excludeFromSearch[5]);
  s = readText("<version>9.69\n<excludesaltsInSearches>1\n");
  EXPECT_TRUE(s.excludeFromSearch[4]);
  EXPECT_TRUE(s.excludeFromSearch[5]);
  // From 9.70 on the salts line speaks for the salts alone, and the mixtures keep their default.
  s = readText("<version>9.70\n<excludesaltsInSearches>1\n");
  EXPECT_TRUE(s.excludeFromSearch[4]);
  EXPECT_FALSE(s.excludeFromSearch[5]);
}

TEST_F(SettingsFile, CompositionNotationOfSavedNamesIsUpdatedUpTo967) {
  // 9.67 is the last version whose names are rewritten and 9.68 the first left alone. A file
  // without a version line counts as older than both.
  const struct {
    const char* version;
    const char* want;
  } cases[] = {{"", "Cu-30Zn (wt %) (at %) (mol %)"},
               {"<version>9.67\n", "Cu-30Zn (wt %) (at %) (mol %)"},
               {"<version>9.68\n", "Cu-30Zn (wt%) (at%) (mol%)"},
               {"<version>9.95\n", "Cu-30Zn (wt%) (at%) (mol%)"}};
  for (const auto& c : cases) {
    // All three units stand in one name, so a conversion that stopped after its first match would
    // show.
    const std::string name = "Cu-30Zn (wt%) (at%) (mol%)";
    const VoruSettings s =
        readText(std::string(c.version) + "<recentlyUsedMatsDisplayStrSearchStr>" + name +
                 "|||||=====|||||" + name + "\n<recentlyUsedMatsDisplayStr>" + name +
                 "\n<materialsArrayForMultiPlot>" + name + "\n");
    EXPECT_STREQ(s.recentlyUsedMatsDisplayStr[0].text(), c.want) << c.version;
    EXPECT_STREQ(s.recentlyUsedMatsSearchStr[0].text(), c.want) << c.version;
    ASSERT_EQ(s.savedMultiPlotMatNames.no(), 1);
    EXPECT_STREQ(s.savedMultiPlotMatNames[0].text(), c.want) << c.version;
  }
}

TEST_F(SettingsFile, OlderRecentlyUsedKeysCountTheirOwnLines) {
  // The two older keys come in turn. Each counts only its own lines, so "B" and "b" are both
  // second of their kind and meet in slot 1; one shared counter would pull the pairs apart.
  const VoruSettings s =
      readText("<version>9.50\n<recentlyUsedMatsDisplayStr>A\n<recentlyUsedMatsSearchStr>a\n"
               "<recentlyUsedMatsDisplayStr> B \n<recentlyUsedMatsSearchStr>b\n");
  EXPECT_STREQ(s.recentlyUsedMatsDisplayStr[1].text(), "B");
  EXPECT_STREQ(s.recentlyUsedMatsSearchStr[1].text(), "b");
}

TEST_F(SettingsFile, WholeNumbersPassTheKeyRuleAndThenTheRangeCheck) {
  // Two stages with a result for each. "-4" passes the rule of its key and is set to 0 only by the
  // range check, while 1 and 7 already become 3 on reading. " -20px" shows that a leading blank
  // and trailing letters are ignored.
  const struct {
    const char* line;
    int VoruSettings::*member;
    int afterRead;
    int afterCheck;
  } topLevel[] = {
      {"<xml_DB_Format>1", &VoruSettings::xml_DB_Format, 3, 3},
      {"<xml_DB_Format>7", &VoruSettings::xml_DB_Format, 3, 3},
      {"<xml_DB_Format>2", &VoruSettings::xml_DB_Format, 2, 2},
      {"<xml_DB_Format>-4", &VoruSettings::xml_DB_Format, -4, 0},
      {"<mouseScrollWheelLines>9", &VoruSettings::mouseScrollWheelLines, 1, 1},
      {"<textSearchType>abc", &VoruSettings::textSearchType, 0, 0},
      {"<mainWindowStartUpX> -20px", &VoruSettings::mainWindowStartUpX, -20, -20},
  };
  for (const auto& c : topLevel) {
    VoruSettings s = readText(std::string("<version>9.95\n") + c.line + "\n");
    EXPECT_EQ(s.*c.member, c.afterRead) << c.line;
    s.checkEnumBounds();
    EXPECT_EQ(s.*c.member, c.afterCheck) << c.line;
  }
  // The plot background comes twice: 1 is accepted, the 7 after it is refused, and 1 stands.
  VoruSettings s = readText("<version>9.95\n<unitsSelectIndex>5\n<consistentUnitsSetsIndex>12\n"
                            "<multiPlotTop>5\n<multiPlotLeft>5\n<multiPlotPlotBackgroundColor>1\n"
                            "<multiPlotPlotBackgroundColor>7\n<programFontDescription.size>0\n"
                            "<uic_DensityUnitIndex>12\n<dataSeparatorSymbol>9\n");
  EXPECT_EQ(s.unitOptions.unitsSelectIndex, 5); // the reader takes 0 to 7
  // Refused by the reader, 12 becomes 1 here. The range check, given the same 12, puts 0 in its
  // place, as the test of the range check expects.
  EXPECT_EQ(s.unitOptions.consistentUnitsSetsIndex, 1);
  EXPECT_EQ(s.multiMaterialsPropertyPlotsOptions.multiPlotTop, 10);
  EXPECT_EQ(s.multiMaterialsPropertyPlotsOptions.multiPlotLeft, 100);
  EXPECT_EQ(s.multiMaterialsPropertyPlotsOptions.multiPlotPlotBackgroundColor, 1);
  EXPECT_EQ(s.programFontDescription.size, 90);  // out of 6 to 72 points: 9 points
  EXPECT_EQ(s.unitIndex[UnitsNamesEnums::DENSITY_FAMILY], 0);
  EXPECT_EQ(s.outputOptions.dataSeparatorSymbol, 3);
  EXPECT_TRUE(s.checkEnumBounds()); // unitsSelectIndex above 1 is no error
  // The check set the index to 0 all the same. A caller cannot conclude from the true result that
  // nothing was changed.
  EXPECT_EQ(s.unitOptions.unitsSelectIndex, 0);
  s = readText("<version>9.95\n<unitsSelectIndex>9\n");
  EXPECT_EQ(s.unitOptions.unitsSelectIndex, 0);
  // 1 is the highest index that comes through both the reader and the check.
  s = readText("<version>9.95\n<unitsSelectIndex>1\n");
  s.checkEnumBounds();
  EXPECT_EQ(s.unitOptions.unitsSelectIndex, 1);
}

TEST_F(SettingsFile, FontSizesAreKeptToWhatTheScreenShows) {
  // The same number means different sizes for the two keys. "73" is 7.3 points for the program
  // font and stands, but 73 points for the plot font, which falls back to 10. Both keys accept 6
  // to 72 points, that is 60 to 720 tenths for the program font.
  const struct {
    const char* value;
    int programTenths, plotPoints;
  } cases[] = {
      // The program font in tenths of a point, the plot font in points.
      {"9999", 90, 10}, {"99999", 90, 10}, {"-5", 90, 10},  {"0", 90, 10},
      {"5", 90, 10},    {"6", 90, 6},      {"59", 90, 59},  {"60", 60, 60},
      {"72", 72, 72},   {"73", 73, 10},    {"120", 120, 10}, {"720", 720, 10},
      {"721", 90, 10},
  };
  for (const auto& c : cases) {
    const VoruSettings s = readText(std::string("<version>9.95\n<programFontDescription.size>") + c.value +
                                    "\n<plotOptions.dataPlotFontSize>" + c.value + "\n");
    EXPECT_EQ(s.programFontDescription.size, c.programTenths) << c.value;
    EXPECT_EQ(s.plotOptions.dataPlotFontSize, c.plotPoints) << c.value;
  }
}

TEST_F(SettingsFile, RangeCheckReplacesValuesThatDidNotComeFromTheFile) {
  VoruSettings s = fresh();
  // Fresh settings pass, so the false expected further down comes from the values planted here.
  EXPECT_TRUE(s.checkEnumBounds());
  s.unitOptions.consistentUnitsSetsIndex = 12;
  s.unitIndex[UnitsNamesEnums::STRESS_FAMILY] = -1;
  s.plotOptions.x_axisNumberFormat = 2;
  // The cast puts a number into the enum that none of its names has, as a damaged value in memory
  // would.
  s.outputOptions.formatting.tempUnitsToUseInLabels = (UserOptionsEnums::TemperatureLabelUnits)9;
  s.unitOptions.unitsSelectIndex = -3;
  EXPECT_FALSE(s.checkEnumBounds());
  EXPECT_EQ(s.unitOptions.consistentUnitsSetsIndex, 0);
  // The replacement belongs to the member and is not simply 0: the stress unit goes back to index
  // 4.
  EXPECT_EQ(s.unitIndex[UnitsNamesEnums::STRESS_FAMILY], 4);
  EXPECT_EQ(s.plotOptions.x_axisNumberFormat, 1);
  EXPECT_EQ(s.outputOptions.formatting.tempUnitsToUseInLabels, UserOptionsEnums::C_AND_F);
  EXPECT_EQ(s.unitOptions.unitsSelectIndex, 0);
}

TEST_F(SettingsFile, IncrementsFromADamagedFileStayPositiveAndFinite) {
  // "nan" is the awkward one: each ordered comparison with it is false, so a test for "zero or
  // less" alone would let it pass. "inf" is positive and has to be refused for not being finite.
  const char* bad[] = {"0", "-5", "nan", "inf", "-inf", "x"};
  for (const char* value : bad) {
    std::string text = "<version>9.95\n";
    // All seven keys go into one file with the same bad value, so each default is checked against
    // each kind of damage.
    for (const char* key :
         {"<incrementForCreep_SR_FatigueData>", "<temperatureIncrementForData>",
          "<strainIncrementForStressStrainData>", "<incrementForLMP>", "<incrementForWavelength>",
          "<solidWorksZadarXML_dt>", "<pointsPerDecadeForDataOutput>"})
      text += std::string(key) + value + "\n";
    const VoruSettings s = readText(text);
    const VoruSettings::IterationOptionsValues& it = s.iterationOptions;
    EXPECT_EQ(it.incrementForCreep_SR_FatigueData, 10000.0) << value;
    EXPECT_EQ(it.temperatureIncrementForData, 10.0) << value;
    EXPECT_EQ(it.strainIncrementForStressStrainData, 0.001) << value;
    EXPECT_EQ(it.incrementForLMP, 0.1) << value;
    EXPECT_EQ(it.incrementForWavelength, 10.0) << value;
    EXPECT_EQ(s.solidWorksZadarXML_dt, 5.0) << value;
    EXPECT_EQ(it.pointsPerDecadeForDataOutput, 20) << value;
  }
  // A good value must come through, otherwise a reader that answered with defaults alone would
  // pass the loop above.
  const VoruSettings s = readText("<version>9.95\n<temperatureIncrementForData>2.5\n");
  EXPECT_EQ(s.iterationOptions.temperatureIncrementForData, 2.5);
}

// The out-of-range value goes into every generated routine: "1e999" from a
// damaged file would be written as "inf", which no compiler takes.
TEST_F(SettingsFile, NumberFieldValuesAreCheckedAsTheirFieldsCheckThem) {
  // Ten thousand nines are plain digits, yet far beyond the largest double, so they overflow
  // without an exponent.
  const std::string huge(10000, '9');
  // 1e301 is a finite double, about seven powers of ten below the largest one. Its refusal shows
  // that the field has a limit of its own.
  const char* bad[] = {"1e999", "-1e999", "inf", "nan", "x", "", "1e301", huge.c_str()};
  for (const char* value : bad) {
    const VoruSettings s = readText(std::string("<version>9.95\n<undefinedValue>") + value +
                                    "\n<constantPoissonsRatio>" + value + "\n");
    // The message is cut to 12 characters, as the longest value would otherwise fill the output.
    EXPECT_EQ(s.outputOptions.undefinedValue, 1e100) << std::string(value).substr(0, 12);
    EXPECT_EQ(s.iterationOptions.constantPoissonsRatio, 0.33) << std::string(value).substr(0, 12);
  }
  // A finite, positive number can be refused too: 0.6 falls back to 0.33, while 0.49 is accepted
  // below.
  const VoruSettings poisson = readText("<version>9.95\n<constantPoissonsRatio>0.6\n");
  EXPECT_EQ(poisson.iterationOptions.constantPoissonsRatio, 0.33);
  // The undefined value may be negative; its size is what counts.
  const VoruSettings s =
      readText("<version>9.95\n<undefinedValue>-1.5e+20\n<constantPoissonsRatio>0.49\n");
  EXPECT_EQ(s.outputOptions.undefinedValue, -1.5e20);
  EXPECT_EQ(s.iterationOptions.constantPoissonsRatio, 0.49);
}

TEST_F(SettingsFile, IndicesSizesAndTheFaceNameAreKeptUsable) {
  // Far longer than the fixed face array of the font record, to show that the name is cut and not
  // written past the end.
  const std::string longFace(200, 'F');
  const VoruSettings s = readText(
      "<version>9.95\n<plotOptions.x_axisSignificantFigsInPlot>9\n"
      "<plotOptions.y_axisSignificantFigsInPlot>-1\n<plotOptions.imageOutputScaleFactorIndex>7\n"
      "<listboxIndexToLimitTextSearchTo>500\n<editorWindowWidth>2000000000\n"
      "<editorWindowHeight>30\n<databaseWindowWidth>-3\n<addMatSplitterHeight>-1\n"
      "<programFontDescription.face>" +
      longFace + "\n");
  EXPECT_EQ(s.plotOptions.x_axisSignificantFigsInPlot, 2);
  EXPECT_EQ(s.plotOptions.y_axisSignificantFigsInPlot, 2);
  EXPECT_EQ(s.plotOptions.imageOutputScaleFactorIndex, 0);
  EXPECT_EQ(s.listboxIndexToLimitTextSearchTo, 0);
  // Too large and too small lead to the same replacement: the width of two billion and the height
  // of 30 both become 200 and are not moved to the nearer limit.
  EXPECT_EQ(s.materialDataFormOptions.editorWindowWidth, 200);
  EXPECT_EQ(s.materialDataFormOptions.editorWindowHeight, 200);
  EXPECT_EQ(s.databaseWindowWidth, 1100);
  EXPECT_EQ(s.addMatSplitterHeight, -1); // no height chosen yet
  // -1 alone has a meaning below zero; -2 is out of range and gives 300.
  EXPECT_EQ(readText("<version>9.95\n<addMatSplitterHeight>-2\n").addMatSplitterHeight, 300);
  // The face is cut to 115 characters, which leaves room for the closing 0 byte.
  EXPECT_EQ(std::strlen(s.programFontDescription.face), 115u);
}

TEST_F(SettingsFile, PlotKeysAndOlderKeysAreRecognised) {
  // Older spellings lead to today's members, "<Form1_Width>" to mainWindowStartUpWidth for
  // example. For the y axis keys the part before the dot does not matter, as "anything" shows.
  const VoruSettings s = readText(
      "<version>9.95\n<plotOptionsStructureDefinition.y_axisStartsAtZero>1\n"
      "<anything.y_axisRunsZeroToOne>1\n<whiteBlackPlotBackground>1\n<blackWhitePlot>1\n"
      "<plotOptions.x_axisPlotType>2\n<Form1_Width>800\n<unitsIndexClass.ElectRhoUnitIndex>3\n"
      "<searchReportTempK>300\n<dataSeperaterSymbol>2\n<excelSeperator>1\n"
      "<referenceOrNoteTab>2\n<smoothScrollingMacOnly_Chk>1\n");
  EXPECT_TRUE(s.plotOptions.y_axisStartsAtZero);
  EXPECT_TRUE(s.plotOptions.y_axisRunsZeroToOne);
  EXPECT_EQ(s.plotOptions.plotBackgroundColor, 1);
  EXPECT_TRUE(s.plotOptions.blackAndWhitePlot);
  EXPECT_EQ(s.plotOptions.x_axisScaling, 2);
  EXPECT_EQ(s.mainWindowStartUpWidth, 800);
  EXPECT_EQ(s.unitIndex[UnitsNamesEnums::ELECTRICAL_RESISTIVITY_FAMILY], 3);
  EXPECT_EQ(s.searchReportOptions.searchReportConstraints[0], 300.0);
  EXPECT_EQ(s.outputOptions.dataSeparatorSymbol, 2);
  EXPECT_EQ(s.excelOptions.excelSeparator, 1);
  EXPECT_EQ(s.materialDataFormOptions.whichTabToStartWith, 2);
  // A line that no key takes would be carried along, so a count of zero also covers the lines
  // whose values are not checked here.
  EXPECT_EQ(s.carriedLines.no(), 0); // every line was recognised
}

TEST_F(SettingsFile, EarlyPassesStopAtTheirKeys) {
  // The order of the lines matters: the e-mail address stands between the two layout keys, and the
  // toolbar line follows everything the early passes look for.
  const std::string text =
      "<version>9.95\n<alternate_periodic_table>1\n<usersEmailAddress_str>me@example.org\n"
      "<mat_lists_same_widths>1\n<showToolbar>0\n";
  VoruSettings s = readText(text, SettingsFileReader::LAYOUT_KEYS);
  EXPECT_TRUE(s.alternate_periodic_table);
  EXPECT_TRUE(s.showToolbar); // after the second layout key
  // This pass ends at the address, which it still takes; the toolbar line further down is not
  // reached.
  s = readText(text, SettingsFileReader::UNTIL_EMAIL);
  EXPECT_STREQ(s.usersEmailAddress_str.text(), "me@example.org");
  EXPECT_TRUE(s.showToolbar);
  s = readText(text, SettingsFileReader::FULL);
  EXPECT_FALSE(s.showToolbar);
}

// ---- writing and the round trip --------------------------------------------------------------

// Gives every member of the key table a value other than its default that
// its rule accepts.
void changeEveryKey(VoruSettings& s, const std::string& directory) {
  // Walks the rows of the table and not a list of names, so a key added to the table takes part in
  // the round trip without a change here.
  for (int row = 0; row < SettingsKeyTable::count(); ++row) {
    const SettingsKeyTable::Key& k = SettingsKeyTable::key(row);
    // Rows without a single member behind them are skipped; the lists are filled after the loop.
    if (!k.member) continue;
    SettingsValueRef v = k.member(s);
    const long whole = v.getWhole();
    switch (v.getKind()) {
    case SettingsValueRef::FLAG: v.setFlag(!v.getFlag()); break;
    case SettingsValueRef::INTEGER:
    case SettingsValueRef::LONG:
      switch (k.rule.kind) {
      // Takes the upper end, or the lower one when the value is already there. For 0 to 3 a 1
      // becomes 3 and a 3 becomes 0: different in each case and still accepted on reading.
      case Rule::RANGE: v.setWhole(whole == k.rule.hi ? k.rule.lo : k.rule.hi); break;
      case Rule::KEEP_IN_RANGE: v.setWhole(whole == k.rule.hi ? k.rule.lo : k.rule.hi); break;
      case Rule::XML_DB_FORMAT: v.setWhole(5); break;
      // No range to keep to, so adding a fixed amount is enough to leave the default.
      default: v.setWhole(whole + 17); break;
      }
      break;
    case SettingsValueRef::DOUBLE:
      // A range of 0 to 8 gives 2. Without a range, tripling alone would leave 0 as it is; the
      // added 1.5 changes that too.
      if (k.rule.kind == Rule::NUMBER_RANGE)  // a quarter of the way up its range
        v.setDouble(k.rule.range->lowest + (k.rule.range->highest - k.rule.range->lowest) / 4);
      else
        v.setDouble(v.getDouble() * 3 + 1.5);
      break;
    case SettingsValueRef::TEXT:
      // A directory setting needs a folder that exists, so it gets the one of the test. The other
      // texts contain their own key, which makes two exchanged texts visible.
      v.setText(k.rule.kind == Rule::EXISTING_DIRECTORY ? FXString(directory.c_str())
                                                        : FXString("text ") + k.key);
      break;
    case SettingsValueRef::FACE: v.setText("Face Sans"); break;
    // The row number goes into the colour, so two colour keys that exchanged their values would
    // show up as a difference.
    case SettingsValueRef::COLOUR: v.setColour(FXRGB(row % 256, (row * 7) % 256, 9)); break;
    default: break;
    }
  }
  // Slots 2 and 14 with empty ones between: the numbers must be written along with the texts, and
  // the last slot must be reached.
  s.quickSearchHistory[2] = "abc";
  s.quickSearchHistory[14] = "x y";
  // FXString of a character and a count gives that character once: "Steel A" with "steela", then B
  // and C.
  for (int i = 0; i < 3; ++i) {
    s.recentlyUsedMatsDisplayStr[i] = FXString("Steel ") + FXString('A' + i, 1);
    s.recentlyUsedMatsSearchStr[i] = FXString("steel") + FXString('a' + i, 1);
  }
  s.savedMultiPlotMatNames.append("Iron");
  s.savedMultiPlotMatNames.append("Copper C11000");
}

// A record no font was given to (written before the program chose one)
// once held an empty face, which no start could make into a font.
TEST_F(SettingsFile, ARecordStartsWithAFaceThatNamesAFont) {
  // Built without assignProgramDefaults, which is where fresh() passes in its font; the values
  // below come from the constructor alone.
  const VoruSettings record;
  EXPECT_STREQ(record.programFontDescription.face, "Sans");
  EXPECT_EQ(record.programFontDescription.size, 90);
  const FXString written = SettingsFileWriter::text(record);
  EXPECT_NE(str(written).find("\n<programFontDescription.face>Sans\n"), std::string::npos);
}

TEST_F(SettingsFile, DefaultsWrittenAndReadBackGiveTheSameSettings) {
  const FXString written = SettingsFileWriter::text(fresh());
  std::string text(written.text(), written.length());
  const VoruSettings back = readText(text);
  // Both sides go through the writer, so a setting it leaves out would not be noticed here.
  EXPECT_EQ(str(SettingsFileWriter::text(back)), str(written));
}

TEST_F(SettingsFile, EveryKeyReadsWhatItWrites) {
  VoruSettings changed = fresh();
  changeEveryKey(changed, dir);
  const FXString written = SettingsFileWriter::text(changed);
  // Makes sure that the changes reached the text. If they had not, the comparison below would only
  // repeat the one for the defaults.
  EXPECT_NE(str(written), str(SettingsFileWriter::text(fresh())));
  // Read over fresh settings, so a key that is written but not understood falls back to its
  // default and shows as a difference.
  const VoruSettings back = readText(std::string(written.text(), written.length()));
  EXPECT_EQ(str(SettingsFileWriter::text(back)), str(written));
}

// A new file is private; an existing one keeps the mode its user gave it.
TEST_F(SettingsFile, WritingTwiceGivesTheSameBytesAndAPrivateFile) {
  VoruSettings s = fresh();
  changeEveryKey(s, dir);
  // The file does not exist yet, so this write decides its mode; the later ones find a mode to
  // keep.
  ASSERT_TRUE(SettingsFileWriter::write(FXString(path.c_str()), s));
  const std::string first = fileText();
  VoruSettings back = fresh();
  ASSERT_TRUE(SettingsFileReader::read(FXString(path.c_str()), back, SettingsFileReader::FULL));
  // Writes what was read back and not `s`, so equal bytes prove both the reading and the writing.
  ASSERT_TRUE(SettingsFileWriter::write(FXString(path.c_str()), back));
  EXPECT_EQ(fileText(), first);
  struct stat info;
  ASSERT_EQ(stat(path.c_str(), &info), 0);
  // The mask 0777 drops the bits for the file type, which st_mode holds as well.
  EXPECT_EQ(info.st_mode & 0777, 0600u);

  for (unsigned mode : {0644u, 0640u}) {  // the user's choice
    // Neither mode is the 0600 of a new file, so the check after the write shows that the mode was
    // taken over from the old one.
    chmod(path.c_str(), mode);
    ASSERT_TRUE(SettingsFileWriter::write(FXString(path.c_str()), back));
    ASSERT_EQ(stat(path.c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, mode);
  }
  // Made read only: not replaced at all.
  chmod(path.c_str(), 0400);
  // The settings must differ from those in the file. With equal content an unchanged file would
  // not tell a refused write from one that was carried out.
  changeEveryKey(back, dir);
  back.quickSearchText = "something new";
  EXPECT_FALSE(SettingsFileWriter::write(FXString(path.c_str()), back));
  EXPECT_EQ(fileText(), first);
  ASSERT_EQ(stat(path.c_str(), &info), 0);
  EXPECT_EQ(info.st_mode & 0777, 0400u);
}

TEST_F(SettingsFile, KeysStandInTheirOrderAfterTheVersionLine) {
  VoruSettings s = fresh();
  // Each of the three lists gets one entry, because a list without entries would have no line
  // whose place could be checked.
  s.quickSearchHistory[0] = "nickel";
  s.recentlyUsedMatsDisplayStr[0] = "Iron";
  s.recentlyUsedMatsSearchStr[0] = "iron";
  s.savedMultiPlotMatNames.append("Iron");
  const FXString text = SettingsFileWriter::text(s);
  std::istringstream in(std::string(text.text(), text.length()));
  std::string line;
  // Keeps each line up to and including its first ">", so values do not matter, and a line without
  // a bracket gives an empty key.
  std::vector<std::string> keys;
  while (std::getline(in, line)) keys.push_back(line.substr(0, line.find('>') + 1));
  ASSERT_FALSE(keys.empty());
  std::getline(std::istringstream(std::string(text.text(), text.length())), line);
  EXPECT_EQ(line, "<version>9.95");
  // Keys of the table spread over its length, in the order of writing.
  const char* const order[] = {"<version>",
                               "<DISPLAY_SPLASH_SCREEN>",
                               "<tempUnitsToUseInLabels>",
                               "<mainWindowStartUpWidth>",
                               "<usersEmailAddress_str>",
                               "<mouseScrollWheelLines>",
                               "<undefinedValue>",
                               "<multiPlotPlotBackgroundColor>",
                               "<excludeglassesInSearches>",
                               "<excludesalt mixturesInSearches>",
                               "<dataSeparatorSymbol>",
                               "<directoryForUserDataFilesStr>",
                               "<uic_TCUnitIndex>",
                               "<uic_DensityUnitIndex>",
                               "<unitsSelectIndex>",
                               "<lastTimeUpdatesChecked_secondsSince1970>",
                               "<xml_DB_Format>",
                               "<gas_elm_color>",
                               "<widgetHiliteColor>",
                               "<programFontDescription.face>",
                               "<programFontDescription.flags>",
                               "<plotOptions.logAxisWithBase10>",
                               "<<plotOptions.plotBackgroundColor>",
                               "<plotOptions.displayRawDataPoints>",
                               "<pathToRemoteUserMatFile>",
                               "<searchReport_0>",
                               "<searchReport_10>",
                               "<incrementForWavelength>",
                               "<showUNSMenu_Chk>",
                               "<showECMenu_Chk>",
                               "<quickSearchText>",
                               "<quickSearchHistory>",
                               "<listboxIndexToLimitTextSearchTo>",
                               "<recentlyUsedMatsDisplayStrSearchStr>",
                               "<materialsArrayForMultiPlot>"};
  size_t at = 0;
  for (const char* key : order) {
    // The search goes on from where the key before was found. A key that stands too early is
    // passed and not found again, so wrong order and absence both fail below.
    size_t found = at;
    while (found < keys.size() && keys[found] != key) ++found;
    ASSERT_LT(found, keys.size()) << key << " missing or out of order";
    at = found;
  }
  EXPECT_EQ(keys.back(), "<materialsArrayForMultiPlot>");
  // 236 rows; the exclusions, the search-report values and the designations
  // have a line each; the three lists have one line here.
  EXPECT_EQ(keys.size(), 236u - 1 - 3 + 6 + 11 + 13);
  // The reader recognises these two keys, as other tests show, but the writer gives them no line.
  EXPECT_EQ(std::count(keys.begin(), keys.end(), std::string("<downloadAreaPassword>")), 0);
  EXPECT_EQ(std::count(keys.begin(), keys.end(), std::string("<smoothScrollingMacOnly_Chk>")), 0);
}

TEST_F(SettingsFile, MultiPlotNamesAreWrittenOnlyWhenTheyAreRemembered) {
  VoruSettings s = fresh();
  s.savedMultiPlotMatNames.append("Iron");
  // The name stays in the list and only the flag is cleared, so the flag alone decides whether it
  // is written.
  s.saveMultiPlotMats_Chk = false;
  EXPECT_LT(SettingsFileWriter::text(s).find("<materialsArrayForMultiPlot>"), 0);
  s.saveMultiPlotMats_Chk = true;
  EXPECT_GE(SettingsFileWriter::text(s).find("<materialsArrayForMultiPlot>Iron\n"), 0);
}

TEST_F(SettingsFile, ValuesWithLineBreaksStayOnTheirLine) {
  VoruSettings s = fresh();
  // Each line break becomes one blank: "two lines " with a blank at the end. Left in, a break
  // would make "lines" a line of its own, which the next read would not take for part of the
  // value.
  s.searchTextStr = "two\nlines\r";
  const FXString text = SettingsFileWriter::text(s);
  EXPECT_GE(text.find("<searchTextStr>two lines \n"), 0);
}

TEST_F(SettingsFile, LinesNoKeyKnowsAreKeptEvenFromAForeignFile) {
  // Starts as true, so the false expected below has to come from the reader.
  bool read = true;
  VoruSettings s = readText("settings of another program\n<showToolbar>0\n<futureKey>7\n",
                            SettingsFileReader::FULL, &read);
  EXPECT_FALSE(read);
  // The known key is not carried into the next read, nor a line that is no
  // settings line at all.
  ASSERT_EQ(s.carriedLines.no(), 1);
  EXPECT_STREQ(s.carriedLines[0].text(), "<futureKey>7");
  const FXString text = SettingsFileWriter::text(s);
  // Searched with a newline on both sides: the unknown line must come back whole and on a line of
  // its own.
  EXPECT_GE(text.find("\n<futureKey>7\n"), 0);
  EXPECT_LT(text.find("another program"), 0);
  EXPECT_LT(text.find("<showToolbar>0"), 0);

  s = readText("<version>9.95\n<futureKey>7\n\n");
  const FXString once = SettingsFileWriter::text(s);
  // "<futureKey>7" and its newline are 13 characters, so this compares the very end of the text:
  // carried lines come last, and the empty line of the file was not carried.
  EXPECT_EQ(str(once.right(13)), "<futureKey>7\n");
  // A second round must change nothing; otherwise carried lines would pile up from start to start.
  const VoruSettings again = readText(std::string(once.text(), once.length()));
  EXPECT_EQ(str(SettingsFileWriter::text(again)), str(once));
}

// A damaged file starts on the values of its sound lines and is written
// back without its damage, once; what a newer version wrote survives.
TEST_F(SettingsFile, ADamagedFileHealsOnTheNextWrite) {
  // C3 A9 is a complete UTF-8 character, so this line must survive. The bare E9 of the "<latin1>"
  // line below is not, and that line must go.
  const std::string newer = "<futureKey>7\n<newer_option>caf\xC3\xA9 1\n";
  const std::string sound = "<version>9.95\n<showToolbar>0\n" + newer;
  std::string junk(20 * 1024 * 1024, 'j');
  // Spreads other byte values, control characters and zeros among them, through the 20 MiB at
  // steps of 4099.
  for (size_t i = 0; i < junk.size(); i += 4099) junk[i] = (char)(i % 251);
  // One of the values spread is 10, the newline. It is taken out so that the junk stays one line
  // of enormous length.
  junk.erase(std::remove(junk.begin(), junk.end(), '\n'), junk.end());
  const std::string damaged[] = {
      junk,
      "<searchTextStr>" + junk,                    // a known key of absurd length
      std::string("<searchTextStr>ab\0cd", 20),    // a NUL in a known text
      std::string("\0\0\0<x>\0", 8),
      "\x01\x02\xFF\xFE<a>b",
      "<bad key>1", "<>1", "<a<b>1", "<ctl>a\x1B[31m", "<c1>\xC2\x85", "<latin1>caf\xE9",
      "<long>" + std::string(9000, 'a'),
      "plain words",
  };
  std::string text = "<version>9.95\n<showToolbar>0\n";
  for (const std::string& line : damaged) text += line + "\n";
  // The unknown lines worth keeping come last, so the reader has to get past all the damage to
  // reach them.
  text += newer;

  const VoruSettings s = readText(text);
  const VoruSettings clean = readText(sound);
  EXPECT_FALSE(s.showToolbar);
  // The search text was given twice, once with junk and once with a 0 byte. Both are refused
  // whole, not cut, and the default stands.
  EXPECT_STREQ(s.searchTextStr.text(), fresh().searchTextStr.text());
  ASSERT_EQ(s.carriedLines.no(), 2);
  // The damaged file must write the same text as one that held only the sound lines.
  EXPECT_EQ(str(SettingsFileWriter::text(s)), str(SettingsFileWriter::text(clean)));

  ASSERT_TRUE(SettingsFileWriter::write(FXString(path.c_str()), s));
  const std::string healed = fileText();
  // From more than 40 MiB of damaged text less than 100000 bytes are left.
  EXPECT_LT(healed.size(), 100000u);
  EXPECT_EQ(healed.substr(healed.size() - newer.size()), newer);
  // Reading the healed file and writing it again gives the same bytes, so the healing takes a
  // single write.
  EXPECT_EQ(str(SettingsFileWriter::text(readText(healed))), healed);  // nothing more to drop
}

TEST_F(SettingsFile, RandomBytesStartOnDefaultsAndAreNotWrittenBack) {
  std::string bytes(64 * 1024, '\0');
  // A fixed start value gives the same bytes in each run, so a failure can be repeated. The
  // unsigned arithmetic wraps round by definition.
  unsigned int state = 12345;
  for (char& c : bytes) {
    state = state * 1103515245u + 12345u;
    // Takes bits 16 to 23, since the lowest bits of such a generator repeat after a few steps.
    c = (char)(state >> 16);
  }
  const VoruSettings s = readText(bytes);
  EXPECT_EQ(s.carriedLines.no(), 0);
  const std::string written = str(SettingsFileWriter::text(s));
  // Nothing from the random bytes may show in the text: it equals that of settings which never met
  // a file.
  EXPECT_EQ(written, str(SettingsFileWriter::text(fresh())));
}

TEST_F(SettingsFile, AFailedWriteLeavesTheOldFileAsItWas) {
  writeFile("<version>9.90\n<showToolbar>0\n");
  chmod(path.c_str(), 0644);
  VoruSettings s = fresh();
  changeEveryKey(s, dir);
  // A file-size limit makes the writes of the new file fail part-way.
  struct rlimit saved;
  getrlimit(RLIMIT_FSIZE, &saved);
  // Only the soft limit is lowered. The hard one stays, as a process without privileges could not
  // raise it again.
  struct rlimit small = saved;
  small.rlim_cur = 100;
  // Going over the limit sends SIGXFSZ, which by default ends the process. Ignored, it lets the
  // write fail with an error; this must be in place before the limit is.
  signal(SIGXFSZ, SIG_IGN);
  setrlimit(RLIMIT_FSIZE, &small);
  const bool written = SettingsFileWriter::write(FXString(path.c_str()), s);
  // Taken back before the first check, since the limit holds for the whole process and would also
  // hit a report written to a file.
  setrlimit(RLIMIT_FSIZE, &saved);
  signal(SIGXFSZ, SIG_DFL);
  EXPECT_FALSE(written);
  EXPECT_EQ(fileText(), "<version>9.90\n<showToolbar>0\n");
  struct stat old;
  ASSERT_EQ(stat(path.c_str(), &old), 0);
  EXPECT_EQ(old.st_mode & 0777, 0644u);  // nor its mode
  // One name in the directory, the old settings file itself.
  EXPECT_EQ(KilledSave::namesIn(dir).size(), 1u);  // no temporary left

  // A settings path that is no readable file is never replaced.
  const std::string folder = dir + "/voru-folder.ini";
  mkdir(folder.c_str(), 0700);
  // The write must fail without removing or renaming the folder that stands in its place.
  EXPECT_FALSE(SettingsFileWriter::write(FXString(folder.c_str()), s));
  struct stat info;
  ASSERT_EQ(stat(folder.c_str(), &info), 0);
  EXPECT_TRUE(S_ISDIR(info.st_mode));
}

// A write that failed tells why, so the message can name the cause: a full
// disk, a folder where the file belongs, a file made read only.
TEST_F(SettingsFile, AFailedWriteGivesItsReason) {
  writeFile("<version>9.90\n<showToolbar>0\n");
  VoruSettings s = fresh();
  int errorNumber = 0;
  {
    // The limit is bound to this block; the later writes, of which one must succeed, run without
    // it.
    FileSizeLimit full(64);
    EXPECT_FALSE(SettingsFileWriter::write(FXString(path.c_str()), s, &errorNumber));
  }
  // A file that grows past the limit fails with EFBIG, which must not be mistaken for a matter of
  // permissions.
  EXPECT_EQ(errorNumber, EFBIG);
  EXPECT_FALSE(AtomicFileWriter::isPermissionError(errorNumber));
  chmod(path.c_str(), 0400);
  EXPECT_FALSE(SettingsFileWriter::write(FXString(path.c_str()), s, &errorNumber));
  EXPECT_TRUE(AtomicFileWriter::isPermissionError(errorNumber));
  const std::string folder = dir + "/voru-folder.ini";
  mkdir(folder.c_str(), 0700);
  EXPECT_FALSE(SettingsFileWriter::write(FXString(folder.c_str()), s, &errorNumber));
  EXPECT_EQ(errorNumber, EISDIR);
  // errorNumber still holds EISDIR from the call before, so the 0 below shows that a successful
  // write sets it back.
  EXPECT_TRUE(SettingsFileWriter::write(FXString((dir + "/new.ini").c_str()), s, &errorNumber));
  EXPECT_EQ(errorNumber, 0);
  // The file that two of the failed writes were aimed at still has its first content.
  EXPECT_EQ(fileText(), "<version>9.90\n<showToolbar>0\n");
}

// ---- the key table -------------------------------------------------------------------------

TEST_F(SettingsFile, UpdateServerSettingsHaveTheirDefaultsAndAreKept) {
  const VoruSettings defaults = fresh();
  EXPECT_EQ(defaults.webSitePort, 80);
  EXPECT_STREQ(defaults.webSiteHost.text(), VoruConstants::WEB_SITE_HOST.text());
  EXPECT_STREQ(defaults.webSiteURL.text(), VoruConstants::WEB_SITE_URL.text());
  EXPECT_STREQ(defaults.supportEmailAddress.text(), VoruConstants::ERROR_E_MAIL.text());

  const VoruSettings s = readText("<version>9.95\n<webSiteHost>updates.example\n<webSitePort>8080\n"
                                  "<webSiteURL>https://updates.example\n"
                                  "<supportEmailAddress>help@updates.example\n");
  EXPECT_STREQ(s.webSiteHost.text(), "updates.example");
  EXPECT_EQ(s.webSitePort, 8080);
  EXPECT_STREQ(s.webSiteURL.text(), "https://updates.example");
  EXPECT_STREQ(s.supportEmailAddress.text(), "help@updates.example");
  const std::string written = str(SettingsFileWriter::text(s));
  // Host and port are checked as one piece, which fixes their order and that no line comes between
  // them.
  EXPECT_NE(written.find("<webSiteHost>updates.example\n<webSitePort>8080\n"), std::string::npos);
  EXPECT_NE(written.find("<supportEmailAddress>help@updates.example\n"), std::string::npos);

  // The valid ports are 1 to 65535. 0 and 65536 lie just outside, and each of the three values
  // falls back to 80.
  for (const char* port : {"0", "65536", "-80"})
    EXPECT_EQ(readText(std::string("<version>9.95\n<webSitePort>") + port + "\n").webSitePort, 80)
        << port;
}

TEST_F(SettingsFile, ADownloadPasswordInTheFileIsNeverWrittenBack) {
  const VoruSettings s =
      readText("<version>9.95\n<downloadAreaPassword>Secret1234567890abcd\n<showToolbar>0\n");
  // The key is recognised and its value dropped. Were it unknown, the line would be carried along
  // and written back.
  EXPECT_EQ(s.carriedLines.no(), 0);
  const std::string written = str(SettingsFileWriter::text(s));
  EXPECT_EQ(written.find("Secret1234567890abcd"), std::string::npos);
  // Without its first letter the word is found in both spellings, with a capital P and without.
  EXPECT_EQ(written.find("assword"), std::string::npos);
}

TEST(SettingsKeys, ListedKeysFollowTheirNamingRules) {
  for (int i = 0; i < MatsToExcludeEnum::NUM_GROUPS; ++i) {
    FXString key;
    // The label goes into the key as it stands, blanks included, as "<excludesalt
    // mixturesInSearches>" shows. Renaming a label therefore also renames a key of the settings
    // file.
    key.format("<exclude%sInSearches>", MatsToExcludeEnum::MAT_CLASS_LABELS[i].text());
    EXPECT_GE(SettingsKeyTable::findWritten(key.text()), 0) << key.text();
  }
  for (int s = 0; s < MaterialStandardsEnums::NUM_STANDARDS; ++s) {
    // Here the whole key, brackets included, comes from the function; a standard added there needs
    // its row in the table.
    const FXString key = MaterialStandardsEnums::getIniKeyStringForStandards(s);
    EXPECT_GE(SettingsKeyTable::findWritten(key.text()), 0) << key.text();
  }
  for (int family = 0; family < UnitsIndexClass::NUM_FAMILIES; ++family) {
    const char* name = UnitsIndexClass::getSettingsKey(family);
    // An empty name marks a family without a setting of its own, which has no row to look for.
    if (!name[0]) continue;
    // The unit names come without brackets, so they are added before the search.
    const FXString key = FXString("<") + name + ">";
    EXPECT_GE(SettingsKeyTable::findWritten(key.text()), 0) << key.text();
  }
}

} // namespace
