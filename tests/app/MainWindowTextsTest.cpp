// The texts the main window shows for a material, and the choice of the
// data directory and of the program font.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>

#include "app/VoruDataDirectory.h"
#include "app/VoruDefaultFont.h"
#include "app/VoruInfoTexts.h"
#include "catalog/DefinePropNames.h"
#include "model/Material.h"
#include "support/DataTestSupport.h"
#include "support/ProgramRunSupport.h"

namespace {

using DP = DefinePropNames;

// Gives the property a curve: one polynomial equation, "1.0", over the two x values 200 and 400.
// The availability text shows such data without a star.
void addCurve(Material& m, int property) {
  const double x[2] = {200, 400};
  const FXString eq[1] = {"1.0"};
  m.setData(property, 0, "solid", "", "", 293.15, 1, EquationTypeEnums::POLYNOMINAL, x, eq, "");
}

// Stores one lone value, 7.8, with no x range and no equation. This is the kind of data the
// availability text marks with "*".
void addSingleValue(Material& m, int property) {
  m.setSinglePointRTData(property, 0, "solid", "", "", 7.8, "");
}

TEST(InformationTexts, AvailablePropertiesMarkRoomTemperatureOnlyData) {
  // A material without any data gives the word "none", not an empty text.
  Material none;
  EXPECT_STREQ(VoruInfoTexts::getAvailablePropertyStr(none).text(), "none");

  Material m;
  addCurve(m, DP::THERMAL_CONDUCTIVITY);
  addSingleValue(m, DP::DENSITY);
  // display order: ... D (24) before TC (1); the text keeps two trailing
  // blanks because the last property in display order is absent
  EXPECT_STREQ(VoruInfoTexts::getAvailablePropertyStr(m).text(), "D*  TC  ");

  // With the last property present nothing follows "VP", so the exact match also shows that no
  // blanks are added behind it.
  Material last;
  addCurve(last, DP::VAPOR_PRESSURE);  // the last in display order
  EXPECT_STREQ(VoruInfoTexts::getAvailablePropertyStr(last).text(), "VP");
}

// A built-in record's text comes from the compiled record index, its tree
// left unbuilt; it reads as the text of the record's tree (a copy, which
// the index does not describe).
TEST(InformationTexts, AvailablePropertiesOfABuiltInRecordAreThoseOfItsTreeAndBuildNone) {
  const MaterialDatabase& db = DataTest::wholeDatabase();
  // The last index is inclusive: the loop below runs over records 0 to lastDatabaseIndex. A
  // database of one record or none stops the test here, as it would prove next to nothing.
  ASSERT_GT(db.lastDatabaseIndex, 0);
  long deferred = 0;
  for (long i = 0; i <= db.lastDatabaseIndex; ++i) {
    const Material& m = db.materials[(FXint)i];
    // Noted before the text is asked for; afterwards it could no longer be told whether the call
    // had built the tree.
    const bool wasDeferred = m.hasDeferredTree();
    const FXString text = VoruInfoTexts::getAvailablePropertyStr(m);
    ASSERT_EQ(m.hasDeferredTree(), wasDeferred) << i;
    deferred += wasDeferred;
    // The copy is made only after the deferred state was compared, so nothing that copying does to
    // the record can disturb that check.
    const Material tree(m);
    // -1 means that the copy has no compiled record. Without this the comparison below might set
    // the index against itself.
    ASSERT_EQ(tree.getCompiledRecord(), -1);
    ASSERT_STREQ(text.text(), VoruInfoTexts::getAvailablePropertyStr(tree).text()) << i;
  }
  // Keeps the loop from passing for nothing: had the records come with their trees built, the
  // check on the deferred state would hold trivially. With a last index of 100, at least 51 must
  // be deferred.
  EXPECT_GT(deferred, db.lastDatabaseIndex / 2);
}

TEST(InformationTexts, NoteJoinsNoteTemperaturesAndDesignations) {
  OutputOptions options;
  options.formatting.tempUnitsToUseInLabels = UserOptionsEnums::CURRENT_UNIT_ONLY;
  Material m;
  m.setMaterialNote("annealed");
  m.setMaterialStandard(MaterialStandardsEnums::UNS, "S30400");
  // The last argument decides about designations: with false the UNS number is left out although
  // the material has one.
  EXPECT_STREQ(VoruInfoTexts::getMatNote(m, UserLabels::PLAIN_TEXT_ENCODING,
                                         UserLabels::UNICODE_ENCODING, options.formatting, false)
                   .text(),
               "annealed");
  EXPECT_STREQ(VoruInfoTexts::getMatNote(m, UserLabels::PLAIN_TEXT_ENCODING,
                                         UserLabels::UNICODE_ENCODING, options.formatting, true)
                   .text(),
               "annealed, UNS S30400");
  // Designations are asked for and there are none: the note is empty, with no stray comma.
  Material bare;
  EXPECT_STREQ(VoruInfoTexts::getMatNote(bare, UserLabels::PLAIN_TEXT_ENCODING,
                                         UserLabels::UNICODE_ENCODING, options.formatting, true)
                   .text(),
               "");
  // With a temperature alone the note must begin with "Tmp = " at position 0, so no separator
  // stands in for the absent note.
  Material melting;
  melting.setTmp(1000.0);
  const FXString note = VoruInfoTexts::getMatNote(melting, UserLabels::PLAIN_TEXT_ENCODING,
                                                  UserLabels::PLAIN_TEXT_ENCODING,
                                                  options.formatting, true);
  EXPECT_EQ(note.find("Tmp = "), 0) << note.text();
  // FXString::find gives -1 when nothing matches, so "less than 0" reads as "does not occur" here
  // and in the tests below.
  EXPECT_LT(note.find("$$"), 0) << "markers rendered: " << note.text();
}

TEST(InformationTexts, DisplayNameWithDesignations) {
  Material m;
  m.setFullNamePlainText("Steel 304");
  // E2 82 83 is the UTF-8 form of U+2083, a subscript three. The digits "04" are written as
  // \x30\x34 because a plain 0 after \x83 would be taken into the hex escape. The outer blanks are
  // there to be trimmed.
  m.setUnicodeName(" Steel \xe2\x82\x83\x30\x34 ");
  m.setMaterialStandard(MaterialStandardsEnums::UNS, "S30400");
  m.setMaterialStandard(MaterialStandardsEnums::GB_GB_T, "06Cr19Ni10");
  // The empty braces set each flag to false, so at first no designation is asked for.
  bool show[MaterialStandardsEnums::NUM_STANDARDS] = {};
  EXPECT_STREQ(VoruInfoTexts::getDisplayName(m, false, show).text(), "Steel 304");
  EXPECT_STREQ(VoruInfoTexts::getDisplayName(m, true, show).text(), "Steel \xe2\x82\x83\x30\x34");
  // A designation needs both its flag and a value in the material. UNS has a value but no flag,
  // JIS a flag but no value, so GB alone appears in the brackets.
  show[MaterialStandardsEnums::GB_GB_T] = true;
  show[MaterialStandardsEnums::JIS] = true;  // the material has none
  EXPECT_STREQ(VoruInfoTexts::getDisplayName(m, false, show).text(),
               "Steel 304 (GB & GB/T 06Cr19Ni10)");
}

TEST(InformationTexts, ElementToolTip) {
  OutputOptions options;
  options.formatting.tempUnitsToUseInLabels = UserOptionsEnums::CURRENT_UNIT_ONLY;
  Material fe;
  fe.setFullName("Iron");
  fe.setMolecularWeight(55.845);
  // Without other names and a melting point the tip is exactly two lines, with no empty brackets
  // behind the name.
  EXPECT_STREQ(VoruInfoTexts::getElementToolTip(fe, UserLabels::PLAIN_TEXT_ENCODING,
                                                options.formatting)
                   .text(),
               "Iron\natomic mass = 55.845");
  fe.setOtherNames("Fe");
  fe.setTmp(1811.0);
  const FXString tip =
      VoruInfoTexts::getElementToolTip(fe, UserLabels::PLAIN_TEXT_ENCODING, options.formatting);
  // Compared as a beginning only: the other name goes in brackets and the temperature on a third
  // line, while the form of its number is left open.
  EXPECT_EQ(tip.find("Iron (Fe)\natomic mass = 55.845\nTmp = "), 0) << tip.text();
  EXPECT_LT(tip.find("$$"), 0) << tip.text();
}

TEST(InformationTexts, SaltListTitleKeepsTheCount) {
  // The title is passed without and with its count. The CC( and )CC around the formula go, the
  // formula's own brackets stay: "CC(Ca(NO2)2)CC" becomes "Ca(NO2)2".
  const FXString title = VoruInfoTexts::getSaltListTitle(
      "Salts (binary mixtures; CC(Ca(NO2)2)CC-KBr)",
      "Salts (binary mixtures; CC(Ca(NO2)2)CC-KBr) (737)", UserLabels::PLAIN_TEXT_ENCODING);
  EXPECT_STREQ(title.text(), "Salts (binary mixtures; Ca(NO2)2-KBr) (737)");
}

TEST(DataDirectory, CreatedForTheOwnerOnly) {
  const std::string home = ProgramRun::makeTempDir();
  // Under this mask a folder made with 0777 would come out as 0755, so the 0700 expected below has
  // to be asked for by the code. The mask belongs to the whole process and is put back right after
  // the call.
  const mode_t old = umask(022);
  const FXString dir = VoruDataDirectory::chooseDataDirectory(home.c_str());
  umask(old);
  EXPECT_STREQ(dir.text(), (home + "/VORU_WEXO/").c_str());
  struct stat info;
  ASSERT_EQ(stat((home + "/VORU_WEXO").c_str(), &info), 0);
  EXPECT_TRUE(S_ISDIR(info.st_mode));
  EXPECT_EQ(info.st_mode & 0777, 0700u);
}

TEST(DataDirectory, ExistingFolderIsUsedAsItIs) {
  const std::string home = ProgramRun::makeTempDir();
  ASSERT_EQ(mkdir((home + "/VORU_WEXO").c_str(), 0755), 0);
  // The mode given to mkdir is cut by the umask, to 0700 under 077 for example. chmod sets 0755
  // exactly, so the last check shows whether the folder was left alone.
  chmod((home + "/VORU_WEXO").c_str(), 0755);
  EXPECT_STREQ(VoruDataDirectory::chooseDataDirectory(home.c_str()).text(),
               (home + "/VORU_WEXO/").c_str());
  struct stat info;
  ASSERT_EQ(stat((home + "/VORU_WEXO").c_str(), &info), 0);
  EXPECT_EQ(info.st_mode & 0777, 0755u);
}

TEST(DataDirectory, PlainFileOfThatNameFallsBackToHome) {
  const std::string home = ProgramRun::makeTempDir();
  // The unnamed stream closes at the end of the statement, so the file is on disk before the
  // directory is chosen.
  std::ofstream(home + "/VORU_WEXO") << "not a folder\n";
  EXPECT_STREQ(VoruDataDirectory::chooseDataDirectory(home.c_str()).text(), (home + "/").c_str());
}

TEST(DataDirectory, AFileInAFolderHasOneSlashBefore) {
  // The data directory ends in "/"; a folder the user chose does not.
  EXPECT_STREQ(VoruDataDirectory::fileIn("/home/u/VORU_WEXO/", "user_mats.txt").text(), "/home/u/VORU_WEXO/user_mats.txt");
  EXPECT_STREQ(VoruDataDirectory::fileIn("/net/share", "user_mats.txt").text(), "/net/share/user_mats.txt");
  // The root is its own closing slash: the result is "/voru.ini", not "//voru.ini".
  EXPECT_STREQ(VoruDataDirectory::fileIn("/", "voru.ini").text(), "/voru.ini");
}

TEST(DataDirectory, HomeComesFromTheEnvironment) {
  const char* saved = std::getenv("HOME");
  // Copied into a string because the pointer from getenv may no longer hold after setenv.
  const std::string before = saved ? saved : "";
  setenv("HOME", "/tmp/somewhere-else", 1);
  EXPECT_STREQ(VoruDataDirectory::homeDirectory().text(), "/tmp/somewhere-else");
  unsetenv("HOME");
  EXPECT_FALSE(VoruDataDirectory::homeDirectory().empty());  // the password database
  // When HOME was not set at the start it stays unset, which is again the state the test found.
  if (saved) setenv("HOME", before.c_str(), 1);
}

TEST(DefaultFont, PreferredFacesInOrder) {
  const FXString both[] = {"FreeSans", "DejaVu Sans [PfEd]"};
  // The result is an index into the list given. DejaVu Sans at 1 beats FreeSans at 0, so the order
  // of preference decides and not the place in the list.
  EXPECT_EQ(VoruDefaultFont::chooseFace(both, 2, false), 1);
  const FXString spaced[] = {"  free   sans "};
  EXPECT_EQ(VoruDefaultFont::chooseFace(spaced, 1, false), -1);  // "FREE SANS" is not "FREESANS"
  const FXString mono[] = {"Noto Mono", "DejaVu Sans Mono"};
  EXPECT_EQ(VoruDefaultFont::chooseFace(mono, 2, false), -1);
  // The same list gives -1 or 1 by the last argument alone: only with true is a face accepted for
  // containing a preferred name.
  EXPECT_EQ(VoruDefaultFont::chooseFace(mono, 2, true), 1);  // contains "DEJAVU SANS"
  const FXString cased[] = {"liberation   sans"};
  // Case does not count, and a run of blanks counts as one.
  EXPECT_EQ(VoruDefaultFont::chooseFace(cased, 1, false), 0);
  // A face name of bytes that are no UTF-8 (a damaged settings file) is
  // compared, not read past: its bad byte stands as U+FFFD.
  EXPECT_STREQ(VoruDefaultFont::normalizedFace(" dejavu  \xE9").text(), "DEJAVU \xEF\xBF\xBD");
  // The bad byte makes the first name differ from the preferred one, so the sound name at index 1
  // is taken.
  const FXString damaged[] = {"Liberation Sans\xFF", "liberation sans"};
  EXPECT_EQ(VoruDefaultFont::chooseFace(damaged, 2, false), 1);
}

}  // namespace
