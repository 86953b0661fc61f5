// The file names offered from a material's name and the typed names the
// save dialogs refuse: hostile names give a name of the folder, whole and
// short enough; each refusal names its reason.
#include <gtest/gtest.h>

#include <string>
#include <unistd.h>

#include "base/AtomicFileWriter.h"
#include "base/FileNameRule.h"
#include "base/Utilities_zrk1.h"

namespace {

struct SuggestCase {
  const char* name;
  const char* extension;
  bool underscores;
  const char* offered;
};

// A name offered for `name`: a plain name of the folder, as the dialogs take it.
void expectAFolderName(const FXString& offered) {
  EXPECT_LE(offered.length(), FileNameRule::MAX_BYTES) << offered.text();
  EXPECT_LT(offered.find('/'), 0) << offered.text();
  EXPECT_LT(offered.find(".."), 0) << offered.text();
  EXPECT_TRUE(FoxCompat::isValidUtf8(offered)) << offered.text();
  EXPECT_EQ(FileNameRule::check(offered), FileNameRule::FITS) << offered.text();
  if (!offered.empty()) {
    EXPECT_TRUE(Utilities_zrk1::isFilenameLegal(offered)) << offered.text();
  }
}

}  // namespace

TEST(FileNameRule, AMaterialsNameBecomesANameOfTheFolder) {
  const SuggestCase cases[] = {
      {"UNS C10200 (OFHC/OF)", ".f3d_dbf", true, "UNS_C10200_(OFHC_OF).f3d_dbf"},
      {"Al/SiC composite", ".csv", false, "Al_SiC composite.csv"},
      {"../../x", ".f3d_dbs", true, "_._x.f3d_dbs"},
      {"x/..", ".bmp", false, "x_.bmp"},
      {"Steel A/B", ".bmp", false, "Steel A_B.bmp"},
      {"Steel\nA\r\tB", ".voru", false, "Steel_A__B.voru"},
      {"Steel \xc2\x85 A", ".voru", false, "Steel _ A.voru"},  // NEXT LINE, a control character
      {" My steel ", ".f3d_dbs", true, "My_steel.f3d_dbs"},
      {"Steel.", ".bmp", false, "Steel.bmp"},
      {"a...b", ".bmp", false, "a.b.bmp"},
      {"What? <yes>: \"no\" | \\ *", "", false, "What_ _yes__ _no_ _ _ _"},
      {"Ni-Cu 70/30 \xc3\xa4", ".bmp", false, "Ni-Cu 70_30 \xc3\xa4.bmp"},
      {"...", ".bmp", false, ""},
      {"", ".csv", false, ""},
  };
  for (const SuggestCase& c : cases) {
    const FXString offered = FileNameRule::suggest(c.name, c.extension, c.underscores);
    EXPECT_STREQ(offered.text(), c.offered) << c.name;
    expectAFolderName(offered);
  }
  EXPECT_STREQ(FileNameRule::suggestTitle("Al/SiC", ".bmp").text(), "Al_SiC");
}

// A long name is cut between characters where it and its extension fill a
// folder's 255 bytes, and the folder takes it (the data sheet's 300
// characters failed with "File name too long").
TEST(FileNameRule, ALongNameIsCutBetweenCharactersToWhatAFolderTakes) {
  std::string umlauts;
  for (int i = 0; i < 1000; ++i) umlauts += "\xc3\xa4";
  char dir[] = "/tmp/filenameruleXXXXXX";
  ASSERT_TRUE(mkdtemp(dir));
  for (const std::string& name : {std::string(300, 'a'), umlauts, "a" + umlauts, std::string(260, '.') + "b",
                                  std::string(253, 'a') + ". b"}) {
    for (const char* extension : {".voru", ".f3d_dbs", ""}) {
      const FXString offered = FileNameRule::suggest(name.c_str(), extension);
      SCOPED_TRACE(offered.text());
      expectAFolderName(offered);
      EXPECT_GE(offered.length(), name[0] == '.' ? 1 : 240);
      EXPECT_EQ(FileNameRule::suggestTitle(name.c_str(), extension) + extension, offered);
      const FXString path = FXString(dir) + "/" + offered;
      EXPECT_TRUE(AtomicFileWriter::writeFile(path, "x"));
      unlink(path.text());
    }
  }
  rmdir(dir);
}

TEST(FileNameRule, ATypedNameThatNoFolderTakesIsRefusedWithItsReason) {
  struct {
    std::string name;
    FileNameRule::Problem problem;
    const char* reason;
  } cases[] = {
      {"steel.voru", FileNameRule::FITS, ""},
      {std::string(255, 'a'), FileNameRule::FITS, ""},
      {"..a", FileNameRule::FITS, ""},
      {std::string(256, 'a'), FileNameRule::TOO_LONG,
       "A folder takes file names of at most 255 bytes, and this one has 256."},
      {"two\nlines.f3d_dbs", FileNameRule::CONTROL_CHARACTER,
       "A file name cannot hold a line break, a tab or another control character."},
      {"a\x7f", FileNameRule::CONTROL_CHARACTER,
       "A file name cannot hold a line break, a tab or another control character."},
      {"..", FileNameRule::FOLDER_NAME, "\".\" and \"..\" are the names of folders, not of files."},
      {".", FileNameRule::FOLDER_NAME, "\".\" and \"..\" are the names of folders, not of files."},
  };
  for (const auto& c : cases) {
    const FileNameRule::Problem problem = FileNameRule::check(c.name.c_str());
    EXPECT_EQ(problem, c.problem) << c.name;
    EXPECT_STREQ(FileNameRule::reason(problem, c.name.c_str()).text(), c.reason) << c.name;
  }
}
