#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "base/Utilities_zrk1.h"
#include "catalog/DefinePropNames.h"
#include "catalog/UserLabels.h"
#include "support/FileSizeLimit.h"
#include "support/KilledSave.h"
#include "tests/usermats/UserMatFileFixtures.h"
#include "usermats/AddMaterial.h"
#include "usermats/UserMatStoredText.h"
#include "catalog/FormattedEquation.h"

using namespace UserMatFileFixtures;

namespace {

FXArray<Material> hostileList() {
  FXArray<Material> list;
  list.append(sample("Steel \"A\" 1|||2", "note with\nline break and \"quotes\"",
                     "ref |||second\r\nline \xc3\xbc", "ph\"ase \xc3\xa9"));
  list.append(spacer());
  list.append(sample("Plain", "", "", "solid"));
  return list;
}

/// An x-y set whose segment text holds no points: it cannot be written.
Material unwritable() {
  Material bad;
  bad.setIsUserMat(true);
  bad.setFullName("Bad");
  const double x[2] = {300, 400};
  const FXString broken[1] = {"not a number"};
  bad.setData(16, 0, "solid", "", "", 293.0, 1, EquationTypeEnums::X_Y_PAIR_USER_DATA, x, broken,
              "100");
  return bad;
}

}  // namespace

TEST(ReadWriteUserMats, WriteReadWriteGivesTheSameBytes) {
  const FXString first = compose(hostileList());
  ASSERT_EQ(first.find("COMPOSE FAILED"), -1) << first.text();
  const ReadResult r = read(first);
  ASSERT_TRUE(r.ok) << r.problems.text();
  EXPECT_FALSE(r.unitsMissing);
  EXPECT_DOUBLE_EQ(r.version, 9.95);
  ASSERT_EQ(r.materials.no(), 3);
  EXPECT_EQ(compose(r.materials), first);
  // Every line but the numbers is a quoted text with exactly two quotes.
  const FXArray<FXString> l = lines(first);
  for (FXint i = 0; i < l.no(); ++i) {
    if (l[i].length() && l[i][0] == '"') {
      EXPECT_EQ(l[i].contains('"'), 2) << l[i].text();
    }
  }
}

TEST(ReadWriteUserMats, RecordsReadBackWithTheirData) {
  const ReadResult r = read(compose(hostileList()));
  ASSERT_TRUE(r.ok);
  const Material& m = r.materials[0];
  EXPECT_STREQ(m.getFullName().text(), "Steel 'A' 1|||2");
  EXPECT_EQ(m.getMatArrayIndex(), 1000);
  EXPECT_EQ(r.materials[2].getUniqueID(), 1002);
  EXPECT_TRUE(m.getIsUserMat());
  EXPECT_STREQ(m.getUserField(0).text(), "hardness: 50 HRC");
  EXPECT_STREQ(r.materials[1].getFullName().text(), "-----");
  const Phase* single = m.getProperty(1)->getPhase(0);
  ASSERT_TRUE(single && single->isSinglePointData());
  EXPECT_STREQ(single->getUserMatUnitsStr().text(), "T_K 1.000000000e+02");
  EXPECT_STREQ(single->getAddEditHistoryVersionStr().text(), "100");
  EXPECT_DOUBLE_EQ(FoxCompat::toDouble(single->getEquation(0)), 1.25);
  const Orientation* xy = m.getProperty(16)->getPhase(1)->getOrientation(2);
  ASSERT_TRUE(xy);
  EXPECT_EQ(xy->getNumEquation(), 2);
  EXPECT_EQ(xy->getEquationType(), EquationTypeEnums::X_Y_PAIR_USER_DATA);
  EXPECT_STREQ(xy->getUserMatUnitsStr().text(), "T_C 1.000000000e+00");
  // x typed in Celsius: the break points are kelvin.
  EXPECT_NEAR(xy->getTemperature(0), 573.15, 1e-9);
  EXPECT_NEAR(xy->getTemperature(2), 773.15, 1e-9);
  const Phase* poly = m.getProperty(8)->getPhase(3);
  ASSERT_TRUE(poly);
  EXPECT_STREQ(poly->getEquation(0).text(),
               "5.000000000000E-01x2 - 2.000000000000E+00x + 1.000000000000E+00");
  EXPECT_DOUBLE_EQ(poly->getTemperature(1), 900);
}

TEST(ReadWriteUserMats, FileLayoutOfOneSingleValue) {
  Material m;
  m.setIsUserMat(true);
  m.setFullName("M");
  m.setSinglePointRTData(1, 0, "solid", "", "my ref", 2.5, "100");
  m.getProperty(1)->getPhase(0)->setUserMatUnitsStr("T_K 1.000000000e+00");
  FXArray<Material> list;
  list.append(m);
  const FXString expected =
      "version 9 95\n"
      "\"##############################\"\n\"M\"\n1\n\"\"\n\"not used\"\n\"TCC\"\n"
      "\"$$$$$$$$$$$$$$$$$$$$$$$$$$$$$$\"\n\"TCC\"\n1\n"
      "0 -1 \"solid\"  \"\"\n\"my ref\"\n\"room temperature value\"\n0\n0\n1\n0.000000e+00\n"
      "\"T_K 1.000000000e+00\"\n1\n2.50000000000e+00\n"
      "\"@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@\"\n";
  EXPECT_STREQ(compose(list).text(), expected.text());
}

TEST(ReadWriteUserMats, EmptyListAndSpacersOnlyAreValidFiles) {
  FXArray<Material> none;
  const FXString empty = compose(none);
  EXPECT_STREQ(empty.text(), "version 9 95\n\"@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@\"\n");
  ReadResult r = read(empty);
  EXPECT_TRUE(r.ok);
  EXPECT_EQ(r.materials.no(), 0);
  FXArray<Material> spacers;
  spacers.append(spacer());
  const FXString text = compose(spacers);
  EXPECT_NE(text.find("\"-----\"\n1\n\"\"\n\"not used\"\n\"\"\n"), -1) << text.text();
  r = read(text);
  EXPECT_TRUE(r.ok);
  EXPECT_EQ(r.materials.no(), 1);
}

TEST(ReadWriteUserMats, AMaterialWithoutDataReadsBack) {
  Material named;
  named.setIsUserMat(true);
  named.setFullName("Only a name");
  FXArray<Material> list;
  list.append(named);
  list.append(sample("After", "", "", "solid"));
  const FXString text = compose(list);
  const ReadResult r = read(text);
  ASSERT_TRUE(r.ok);
  ASSERT_EQ(r.materials.no(), 2);
  EXPECT_STREQ(r.materials[0].getFullName().text(), "Only a name");
  EXPECT_EQ(compose(r.materials), text);
}

TEST(ReadWriteUserMats, SpecialEquationTexts) {
  Material m;
  m.setIsUserMat(true);
  m.setFullName("E");
  const double zone[2] = {100, 200};
  const FXString linear[1] = {"1.5x"};
  m.setData(8, 0, "solid", "", "", 293.0, 1, EquationTypeEnums::POLYNOMINAL, zone, linear, "100");
  const FXString heat[1] = {"1 2 3 4 5"};
  m.setData(17, 0, "solid", "", "", 293.0, 1, EquationTypeEnums::HEAT_CAPACITY, zone, heat, "100");
  FXArray<Material> list;
  list.append(m);
  const FXString text = compose(list);
  EXPECT_NE(text.find("0.000000000000e+00, 0.000000000000e+00, 0.000000000000e+00, "
                      "0.000000000000e+00, 0.000000000000e+00, 1.500000000000e+00, "
                      "0.000000000000e+00\n"), -1) << text.text();
  EXPECT_NE(text.find("1.000000000000e+00, 2.000000000000e+00, 3.000000000000e+00, "
                      "4.000000000000e+00, 5.000000000000e+00, 0.000000000000e+00, "
                      "0.000000000000e+00\n"), -1) << text.text();
  EXPECT_STREQ(ReadWriteUserMats::appendZero("1.5x").text(), "1.5x + 0.000000E+00");
}

// A polynomial that leaves powers out is written by its powers, not by the
// place of its terms: read back, it gives the values it gave.
TEST(ReadWriteUserMats, APolynomialIsWrittenByItsPowers) {
  const struct {
    const char* text;
    const char* coefficients;  ///< c6 ... c0 as the file holds them
  } cases[] = {
      {"2.0E+00x3 + 1.0E+00",
       "0.000000000000e+00, 0.000000000000e+00, 0.000000000000e+00, 2.000000000000e+00, "
       "0.000000000000e+00, 0.000000000000e+00, 1.000000000000e+00\n"},
      {"-2.5E-13x4 + 2.0E-11x3 + 1.25E-09x2",
       "0.000000000000e+00, 0.000000000000e+00, -2.500000000000e-13, 2.000000000000e-11, "
       "1.250000000000e-09, 0.000000000000e+00, 0.000000000000e+00\n"},
      {"4.0E-02x6 - 8.0E-03",
       "4.000000000000e-02, 0.000000000000e+00, 0.000000000000e+00, 0.000000000000e+00, "
       "0.000000000000e+00, 0.000000000000e+00, -8.000000000000e-03\n"},
  };
  for (const auto& c : cases) {
    Material m;
    m.setIsUserMat(true);
    m.setFullName("Gaps");
    const double zone[2] = {5, 300};
    const FXString text[1] = {c.text};
    m.setData(8, 0, "solid", "", "", 293.0, 1, EquationTypeEnums::POLYNOMINAL, zone, text, "100");
    FXArray<Material> list;
    list.append(m);
    const FXString file = compose(list);
    EXPECT_NE(file.find(c.coefficients), -1) << c.text << "\n" << file.text();
    const ReadResult r = read(file);
    ASSERT_TRUE(r.ok) << c.text;
    FormattedEquation written, back;
    ASSERT_TRUE(written.setEquation(1.0, 8, 0, 0, c.text, false, 1.0));
    ASSERT_TRUE(back.setEquation(1.0, 8, 0, 0, r.materials[0].getProperty(8)->getPhase(0)->getEquation(0), false, 1.0));
    for (double x : {5.0, 77.0, 300.0}) EXPECT_DOUBLE_EQ(back.value(x), written.value(x)) << c.text << " at " << x;
  }
}

// A segment in a power above six has no place among the seven coefficients:
// the write is refused with that reason, the data set named as the user
// reads it, not in its markup.
TEST(ReadWriteUserMats, APowerAboveSixIsRefusedAndNamedAsShown) {
  Material m;
  m.setIsUserMat(true);
  m.setFullName("Curve");
  const double zone[2] = {0, 0.4};
  const FXString text[1] = {"3.87E+05x7 - 6.3E+05x6 + 4.2E+02x"};
  m.setData(35, 0, 0, "ISO 527", "tested at $$-30C$$", "", "", 243.15, 1, EquationTypeEnums::POLYNOMINAL, zone,
            text, "100");
  FXArray<Material> list;
  list.append(m);
  FXString file, error;
  EXPECT_FALSE(ReadWriteUserMats::composeUserMats(list, OutputOptions::Formatting(), "version", "9", "95", &file,
                                                  &error));
  EXPECT_NE(error.find("a power of x above 6"), -1) << error.text();
  EXPECT_NE(error.find(UserMatStoredText::label("tested at $$-30C$$", OutputOptions::Formatting())), -1)
      << error.text();
  EXPECT_EQ(error.find("$$"), -1) << error.text();
}

TEST(ReadWriteUserMats, ARecordThatCannotBeComposedAbortsTheWrite) {
  FXArray<Material> list = hostileList();
  list.append(unwritable());
  FXString text = "untouched", error;
  OutputOptions::Formatting formatting;
  EXPECT_FALSE(ReadWriteUserMats::composeUserMats(list, formatting, "version", "9", "95", &text,
                                                  &error));
  EXPECT_STREQ(text.text(), "untouched");
  EXPECT_EQ(error.find("User mat write error\t"), 0);
}

// A folder of its own holding a user-material file of hostileList().
class WrittenUserMatFile {
public:
  WrittenUserMatFile() {
    written = mkdtemp(dir) && ReadWriteUserMats::writeUserMats("user_mats.txt", hostileList(), formatting, dir,
                                                               "version", "9", "95", &error) == 1 &&
              Utilities_zrk1::readFile(path(), before);
  }
  ~WrittenUserMatFile() {
    unlink(path().text());
    rmdir(dir);
  }
  FXString path() const { return FXString(dir) + "/user_mats.txt"; }
  FXString now() const {
    FXString text;
    Utilities_zrk1::readFile(path(), text);
    return text;
  }

  char dir[20] = "/tmp/usermatsXXXXXX";
  OutputOptions::Formatting formatting;
  FXString error;
  FXString before;
  bool written = false;
};

TEST(ReadWriteUserMats, WriteReplacesTheFileOnlyWhenWhole) {
  WrittenUserMatFile file;
  ASSERT_TRUE(file.written);
  EXPECT_EQ(file.before, compose(hostileList()));
  FXArray<Material> list;
  list.append(unwritable());
  EXPECT_EQ(ReadWriteUserMats::writeUserMats("user_mats.txt", list, file.formatting, file.dir, "version", "9",
                                             "95", &file.error),
            0);
  EXPECT_EQ(file.now(), file.before);
}

// A save that failed left the file as it was, and says why: only a matter
// of permissions asks the user to check them; a full disk or a missing
// folder is said as the system said it, with no advice to revert to a
// back-up older than the file.
TEST(ReadWriteUserMats, AFailedWriteSaysWhyAndNeverAdvisesAnOlderBackUp) {
  WrittenUserMatFile file;
  ASSERT_TRUE(file.written);
  FXArray<Material> more = hostileList();
  more.append(UserMatFileFixtures::sample("One more", "", "", "solid"));
  const auto writeTo = [&](const FXString& folder) {
    return ReadWriteUserMats::writeUserMats("user_mats.txt", more, file.formatting, folder, "version", "9", "95",
                                            &file.error);
  };
  struct Case {
    const char* name;
    std::function<int()> write;
    const char* reason;  // what the message must name; empty: the permissions text
    const char* outcome;
  } cases[] = {
      {"full disk",
       [&] {
         FileSizeLimit full(64);
         return writeTo(file.dir);
       },
       "File too large", "The file was left as it was."},
      {"missing folder", [&] { return writeTo(FXString(file.dir) + "/missing"); }, "No such file or directory",
       "No file was written."},
      {"file made read only",
       [&] {
         chmod(file.path().text(), 0444);
         const int written = writeTo(file.dir);
         chmod(file.path().text(), 0644);
         return written;
       },
       "", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    file.error = "";
    EXPECT_EQ(c.write(), 0);
    EXPECT_EQ(file.now(), file.before);
    const FXString& error = file.error;
    EXPECT_EQ(error.find("Write error\t"), 0) << error.text();
    if (*c.reason) {
      EXPECT_NE(error.find(c.reason), -1) << error.text();
      EXPECT_NE(error.find(c.outcome), -1) << error.text();
      EXPECT_EQ(error.find("revert to a back-up"), -1) << error.text();
      EXPECT_EQ(error.find("permissions"), -1) << error.text();
    } else {
      EXPECT_NE(error.find("Make sure your have write permissions"), -1) << error.text();
    }
  }
  EXPECT_EQ(KilledSave::namesIn(file.dir), std::vector<std::string>{"user_mats.txt"});  // no temporary left
}

// A material holds at most 25 user fields: a file naming more is damage,
// refused whole, so that no save drops the fields past the 25th.
TEST(ReadWriteUserMats, MoreUserFieldsThanAMaterialHoldsAreDamage) {
  FXArray<Material> list;
  list.append(sample("Plain", "", "", "solid"));
  const FXString sound = compose(list);
  const FXString twoFields = "\"Plain\"\n2\n\"hardness: 50 HRC\"\n\"\"\n";
  ASSERT_GE(sound.find(twoFields), 0) << sound.text();
  struct Case {
    int fields;
    bool ok;
  };
  for (const Case c : {Case{25, true}, Case{26, false}, Case{30, false}}) {
    SCOPED_TRACE(c.fields);
    FXString fields = "\"Plain\"\n" + FXStringVal(c.fields) + "\n";
    for (int f = 1; f <= c.fields; ++f) fields += "\"field " + FXStringVal(f) + ": " + FXStringVal(f) + "\"\n";
    FXString text = sound;
    text.replace(text.find(twoFields), twoFields.length(), fields);
    const ReadResult r = read(text);
    EXPECT_EQ(r.ok, c.ok);
    if (!c.ok) continue;
    ASSERT_EQ(r.materials.no(), 1);
    EXPECT_EQ(r.materials[0].getNumberOfUserFields(), 25);
    EXPECT_STREQ(r.materials[0].getUserField(24).text(), "field 25: 25");
    EXPECT_EQ(compose(r.materials), text);  // every field written back
  }
}

// A phase with orientation data sets gives those alone, so a file that holds
// a phase's own data set beside orientation sets of the same phase (the
// program writes one or the other) would lose that set, unseen, at the next
// save: it is not taken, and the problems name where it is.  Beside
// orientation sets of another phase it is one of the material's sets.
TEST(ReadWriteUserMats, APhaseSetBesideOrientationSetsOfItsPhaseIsNotLostUnseen) {
  const char* const own = "%d -1 \"solid\"  \"\"\n\"own set\"\n";
  const char* const oriented = "%d 0 \"solid\"  \"longitudinal\"\n\"orientation set\"\n";
  const char* const body =
      "\"\"\n0\n5\n0\n2.930000e+02\n\"T_K 1.000000000e+00\"\n1\n3.00000000000e+02, 1.00000000000e+01\n"
      "4.00000000000e+02, 1.20000000000e+01\n";
  struct Case {
    int orientedPhase;
    bool ownFirst, ok;
  } cases[] = {{0, true, false}, {0, false, false}, {1, true, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "orientations in phase " << c.orientedPhase << (c.ownFirst ? ", own set first" : ""));
    FXString first, second;
    first.format(own, 0);
    second.format(oriented, c.orientedPhase);
    if (!c.ownFirst) std::swap(first, second);
    const FXString text = "version 9 95\n\"##############################\"\n\"My alloy\"\n1\n\"\"\n\"not used\"\n"
                          "\"TCC\"\n\"$$$$$$$$$$$$$$$$$$$$$$$$$$$$$$\"\n\"TCC\"\n2\n" +
                          first + body + second + body + "\"@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@\"\n";
    const ReadResult r = read(text);
    EXPECT_EQ(r.ok, c.ok) << r.problems.text();
    if (!c.ok) {
      EXPECT_GE(r.problems.find("Thermal conductivity - My alloy, phase 0 \"solid\""), 0) << r.problems.text();
      continue;
    }
    ASSERT_EQ(r.materials.no(), 1);
    EXPECT_EQ(compose(r.materials), text);  // both sets written back
  }
}

// One place holds one data set: a file with a second at the same phase and
// orientation of a property (or a second set of a phase itself, or a
// property block given twice) was read without a word, and the next save
// kept one of them.  It is refused with the places named; the same
// orientation index in two phases is two places.
TEST(ReadWriteUserMats, ASecondDataSetAtOnePlaceIsDamageNamedByItsPlace) {
  const char* const body =
      "\"\"\n0\n5\n0\n2.930000e+02\n\"T_K 1.000000000e+00\"\n1\n3.00000000000e+02, 1.00000000000e+01\n"
      "4.00000000000e+02, 1.20000000000e+01\n";
  const char* const block = "\"$$$$$$$$$$$$$$$$$$$$$$$$$$$$$$\"\n\"TCC\"\n";
  struct Case {
    const char* what;
    const char* first;   // header and reference of the first set
    const char* second;  // of the second
    bool twoBlocks;      // each set in a property block of its own
    const char* named;   // the place the problems name, or null for a sound file
  } cases[] = {
      {"one orientation twice", "0 2 \"solid\"  \"longitudinal\"\n\"first\"\n",
       "0 2 \"solid\"  \"transverse\"\n\"second\"\n", false,
       "Thermal conductivity - My alloy, phase 0 \"solid\", orientation 2 \"transverse\"\n"},
      {"a phase's own set twice", "1 -1 \"liquid\"  \"\"\n\"first\"\n", "1 -1 \"melt\"  \"\"\n\"second\"\n",
       false, "Thermal conductivity - My alloy, phase 1 \"melt\"\n"},
      {"the property given twice", "0 -1 \"solid\"  \"\"\n\"first\"\n", "0 -1 \"solid\"  \"\"\n\"second\"\n",
       true, "Thermal conductivity - My alloy, phase 0 \"solid\"\n"},
      {"one orientation index in two phases", "0 2 \"solid\"  \"longitudinal\"\n\"first\"\n",
       "1 2 \"liquid\"  \"longitudinal\"\n\"second\"\n", false, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const FXString sets = c.twoBlocks ? FXString(block) + "1\n" + c.first + body + block + "1\n" + c.second + body
                                      : FXString(block) + "2\n" + c.first + body + c.second + body;
    const FXString text = FXString("version 9 95\n\"##############################\"\n\"My alloy\"\n1\n\"\"\n"
                                   "\"not used\"\n\"TCC") + (c.twoBlocks ? " TCC" : "") + "\"\n" + sets +
                          "\"@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@\"\n";
    const ReadResult r = read(text);
    if (!c.named) {
      ASSERT_TRUE(r.ok) << r.problems.text();
      EXPECT_EQ(compose(r.materials), text);  // both sets written back
      continue;
    }
    EXPECT_FALSE(r.ok);
    EXPECT_GE(r.problems.find("These datasets are in the file twice, at the same phase and orientation."), 0)
        << r.problems.text();
    EXPECT_GE(r.problems.find(c.named), 0) << r.problems.text();
  }
}

// A units text the reader does not know (a factor no unit has, typed into
// the file by hand) gets the default units: the points then go over into
// them as they were read, so that the sheet shows the same curve through
// any number of saves.  Fahrenheit and a factor of 1/27.68 (hand-typed on
// an electrical resistivity set) were read as 273.15 to 922.04 K and 7.861,
// then written under the default text as 32 to 1200, and read so at the
// next start.
TEST(ReadWriteUserMats, DefaultUnitsKeepTheValuesTheSetWasReadWith) {
  struct Case {
    const char* what;
    int property;
    const char* id;
    const char* units;
    double x0, y0, x1, y1;  // as typed
    double k0, v0, k1, v1;  // as the sheet shows them: kelvin and the stored unit
  } cases[] = {
      {"Fahrenheit and a factor no unit has", 2, "RHO", "T_F 3.612729200e-02", 32, 0.284, 1200, 0.5, 273.15,
       0.284 / 3.6127292e-02, 922.0388888888889, 0.5 / 3.6127292e-02},
      {"Celsius marked unassigned", 1, "TCC", "T_C 1.000000000e+02 UNASSIGNED", 0, 100, 100, 200, 273.15, 1,
       373.15, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    FXString text;
    text.format("version 9 95\n\"##############################\"\n\"Hand edited\"\n1\n\"\"\n\"not used\"\n\"%s\"\n"
                "\"$$$$$$$$$$$$$$$$$$$$$$$$$$$$$$\"\n\"%s\"\n1\n0 -1 \"solid\"  \"\"\n\"\"\n\"\"\n0\n5\n0\n"
                "2.930000e+02\n\"%s\"\n1\n%.11le, %.11le\n%.11le, %.11le\n\"@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@\"\n",
                c.id, c.id, c.units, c.x0, c.y0, c.x1, c.y1);
    FXString file = text;
    for (int start = 1; start <= 3; ++start) {
      SCOPED_TRACE(start);
      const ReadResult r = read(file);
      ASSERT_TRUE(r.ok) << r.problems.text();
      EXPECT_TRUE(r.unitsMissing);
      ASSERT_EQ(r.materials.no(), 1);
      const Phase* set = r.materials[0].getProperty(c.property)->getPhase(0);
      EXPECT_STREQ(set->getUserMatUnitsStr().text(),
                   ReadWriteUserMats::getDefaultUnitsConversion(c.property).text());
      EXPECT_NEAR(set->getTemperature(0), c.k0, 1e-9 * c.k0);
      EXPECT_NEAR(set->getTemperature(1), c.k1, 1e-9 * c.k1);
      // The line a x + b of the set, in stored units, through both points.
      FormattedEquation line;
      line.setUserMatEquationString(set->getEquation(0), EquationTypeEnums::X_Y_PAIR_USER_DATA);
      double k[7] = {};
      ASSERT_TRUE(line.getUserMatEquationCoefficients(k, false));
      EXPECT_NEAR(k[1] * c.k0 + k[0], c.v0, 1e-9 * c.v0);
      EXPECT_NEAR(k[1] * c.k1 + k[0], c.v1, 1e-9 * c.v1);
      // The points the editor shows are those values, in the units of the text.
      EXPECT_NEAR(k[3], c.k0, 1e-9 * c.k0);
      EXPECT_NEAR(k[2], c.v0, 1e-9 * c.v0);
      file = compose(r.materials);
    }
  }
}

// A point that is no finite number (written too large to hold, or made so
// by the factor of its units) gives no curve: the sheet drew nothing sound
// of it and a save could not write it.  Refused with its place.
TEST(ReadWriteUserMats, APointThatIsNoFiniteNumberIsDamageNamedByItsPlace) {
  struct Case {
    const char* what;
    const char* units;
    const char* points;
  } cases[] = {
      {"too large as written", "T_C 1.000000000e+00", "3.0e+02, 1.0\n4.0e402, 2.0\n"},
      {"too large in stored units", "T_K 1.000000000e-49", "3.0e+02, 1.0e+300\n4.0e+02, 2.0\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    FXString text;
    text.format("version 9 95\n\"##############################\"\n\"X\"\n1\n\"\"\n\"not used\"\n\"CTE\"\n"
                "\"$$$$$$$$$$$$$$$$$$$$$$$$$$$$$$\"\n\"CTE\"\n1\n1 2 \"solid\"  \"long\"\n\"r\"\n\"n\"\n0\n5\n0\n"
                "2.93e+02\n\"%s\"\n1\n%s\"@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@\"\n",
                c.units, c.points);
    const ReadResult r = read(text);
    EXPECT_FALSE(r.ok);
    EXPECT_GE(r.problems.find("These x-y datasets hold a point that is no finite number"), 0) << r.problems.text();
    EXPECT_GE(r.problems.find("Thermal expansion - X, phase 1 \"solid\", orientation 2 \"long\"\n"), 0)
        << r.problems.text();
  }
}

// So is a room-temperature value or an equation coefficient that is no
// finite number: the sheet showed none of it, and a save wrote it as a word.
TEST(ReadWriteUserMats, AValueOrCoefficientThatIsNoFiniteNumberIsDamageNamedByItsPlace) {
  struct Case {
    const char* what;
    int type, single;
    const char* units;
    const char* data;
  } cases[] = {
      {"a value too large as written", 5, 1, "T_K 1.000000000e+00", "1\n4.0e402\n"},
      {"a value too large in the units named", 5, 1, "T_K 1.000000000e+10", "1\n1.0e+300\n"},
      {"a value not a number", 5, 1, "T_K 1.000000000e+00", "1\nnan\n"},
      {"a polynomial coefficient too large", 0, 0, "",
       "1\n3.0e+02, 9.0e+02\n0.0, 0.0, 0.0, 0.0, 0.0, 4.0e402, 1.0\n"},
      {"a coefficient of the second zone not a number", 0, 0, "",
       "2\n3.0e+02, 6.0e+02\n0.0, 0.0, 0.0, 0.0, 0.0, 1.0e-05, 1.0\n6.0e+02, 9.0e+02\n0, 0, 0, 0, 0, nan, 1\n"},
      {"a heat-capacity coefficient too large", 4, 0, "", "1\n3.0e+02, 9.0e+02\n1.0, -4.0e999, 0, 0, 0, 0, 0\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    FXString text;
    text.format("version 9 95\n\"##############################\"\n\"X\"\n1\n\"\"\n\"not used\"\n\"TCC\"\n"
                "\"$$$$$$$$$$$$$$$$$$$$$$$$$$$$$$\"\n\"TCC\"\n1\n1 2 \"solid\"  \"long\"\n\"r\"\n\"n\"\n0\n%d\n%d\n"
                "2.93e+02\n\"%s\"\n%s\"@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@\"\n",
                c.type, c.single, c.units, c.data);
    const ReadResult r = read(text);
    EXPECT_FALSE(r.ok);
    EXPECT_GE(r.problems.find("These datasets hold a value or an equation coefficient that is no finite number"), 0)
        << r.problems.text();
    EXPECT_GE(r.problems.find("Thermal conductivity - X, phase 1 \"solid\", orientation 2 \"long\"\n"), 0)
        << r.problems.text();
    // The same set with finite numbers reads.
    FXString sound = text;
    for (const char* word : {"4.0e402", "1.0e+300", "nan", "-4.0e999"}) sound.substitute(word, "2.5");
    const ReadResult back = read(sound);
    EXPECT_TRUE(back.ok) << back.problems.text() << sound.text();
  }
}

// So is a zone's bound, the reference temperature or the test condition
// (a strain rate) of a set: the editor kept it, as stored, through a save.
TEST(ReadWriteUserMats, ABoundReferenceTemperatureOrConditionThatIsNoFiniteNumberIsDamageNamedByItsPlace) {
  struct Case {
    const char* what;
    int property, type, single;
    const char* metaData;
    const char* refT;
    const char* data;
  } cases[] = {
      {"a zone's bound too large", 1, 0, 0, "0", "2.93e+02", "1\n3.0e+02, 4.0e402\n0, 0, 0, 0, 0, 1.0e-05, 1.0\n"},
      {"a zone's bound not a number", 1, 0, 0, "0", "2.93e+02", "1\nnan, 9.0e+02\n0, 0, 0, 0, 0, 1.0e-05, 1.0\n"},
      {"a reference temperature too large", 4, 0, 0, "1.0e-03", "4.0e402",
       "1\n1.0e-03, 2.0e-01\n0, 0, 0, 0, 0, 1.0e+03, 1.0e+02\n"},
      {"a strain rate too large", 4, 0, 0, "4.0e402", "2.93e+02",
       "1\n1.0e-03, 2.0e-01\n0, 0, 0, 0, 0, 1.0e+03, 1.0e+02\n"},
      {"a wavelength not a number", 46, 5, 1, "nan", "2.93e+02", "1\n1.5\n"},
      {"an x-y set's strain rate too large", 4, 5, 0, "4.0e402", "2.93e+02", "1\n0.001, 100\n0.2, 200\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const FXString id = DefinePropNames::propName(DefinePropNames::USER_MATS_ID, c.property);
    const FXString units = c.type == 5 ? "T_K 1.000000000e+00" : "";
    FXString text;
    text.format("version 9 95\n\"##############################\"\n\"X\"\n1\n\"\"\n\"not used\"\n\"%s\"\n"
                "\"$$$$$$$$$$$$$$$$$$$$$$$$$$$$$$\"\n\"%s\"\n1\n1 2 \"solid\"  \"long\"\n\"r\"\n\"n\"\n%s\n%d\n%d\n"
                "%s\n\"%s\"\n%s\"@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@\"\n",
                id.text(), id.text(), c.metaData, c.type, c.single, c.refT, units.text(), c.data);
    const ReadResult r = read(text);
    EXPECT_FALSE(r.ok);
    FXString place;
    place.format("%s - X, phase 1 \"solid\", orientation 2 \"long\"\n",
                 DefinePropNames::propName(DefinePropNames::MEDIUM_NAME, c.property).text());
    EXPECT_GE(r.problems.find("These datasets hold a value or an equation coefficient that is no finite number"), 0)
        << r.problems.text();
    EXPECT_GE(r.problems.find(place), 0) << r.problems.text();
    FXString sound = text;
    for (const char* word : {"4.0e402", "nan"}) sound.substitute(word, "2.5");
    const ReadResult back = read(sound);
    EXPECT_TRUE(back.ok) << back.problems.text() << sound.text();
  }
}

// Markup inside markup of its kind renders to text that still holds markup:
// rendered again at every save, such a name changed each time (nested
// lengths ended as an empty name).  A text is stored so that the reader
// gives it back unchanged, in the name, the phase and orientation names,
// the reference, the note and the user fields alike, and the data sheet
// shows after the save what it showed before.  The note is stored as typed
// (NotesThroughSavesTest); the others rendered where that settles.
TEST(ReadWriteUserMats, MarkedUpTextsAreTheSameBytesAfterEverySave) {
  struct Case {
    const char* text;
    const char* stored;  // the phase name as the file holds it
  } cases[] = {
      {"LL(LL()LL)LL", "LL(LL()LL)LL"},
      {"SS(SS(5)SS)SS", "SS(SS(5)SS)SS"},
      {"LL(LL(2 mm)LL)LL", "LL(LL(2 mm)LL)LL"},
      {"CCC(C(H2O)CC)CC", "CCC(C(H2O)CC)CC"},
      {"TTT(T(a title)TT)TT CC(CC(H2O)CC)CC", "TTT(T(a title)TT)TT H2O"},
      // Markup that renders to plain text is stored rendered, as ever.
      {"  $$$$300K$$$$ ", "-273.1 (-459.7 F)300K-273.1 (-459.7 F)"},
      {"tested at LL(1.5 mm)LL, CC(H2O)CC ", "tested at 1.5 mm (0.0591 inch), H2O"},
      // A name typed over two lines is rendered as typed, as the sheet
      // shows it: a line break made a blank first would have let this
      // " DS(" render, so the name changed at its first save.
      {"$$\nDS(16.8 kV/mm)DS", "DS(16.8 kV/mm)DS"},
  };
  OutputOptions::Formatting formatting;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    FXArray<Material> list;
    list.append(sample(c.text, c.text, c.text, c.text));
    FXString written = compose(list);
    const FXString first = written;
    EXPECT_NE(first.find(FXString("0 -1 \"") + c.stored + "\"  \"\"\n"), -1) << first.text();
    const FXString note = list[0].getProperty(8)->getPhase(3)->getDataSet()->getNote();
    EXPECT_NE(first.find("\"" + ReadWriteUserMats::fileSafeText(note) + "\"\n0\n"), -1) << first.text();
    for (int save = 2; save <= 4; ++save) {
      SCOPED_TRACE(save);
      const ReadResult r = read(written);
      ASSERT_TRUE(r.ok) << r.problems.text();
      const Phase* phase = r.materials[0].getProperty(1)->getPhase(0);
      EXPECT_STREQ(UserLabels::getLabel(formatting, phase->getName()).trim().text(),
                   UserLabels::getLabel(formatting, c.text).trim().text());
      written = compose(r.materials);
      EXPECT_STREQ(written.text(), first.text());
    }
  }
}

TEST(UserMatUnitsText, FactorForm) {
  EXPECT_STREQ(AddMaterial::getUnitsConversionFactorString(1.0).text(), " 1.000000000e+00");
  EXPECT_STREQ(AddMaterial::getUnitsConversionFactorString(5.0 / 9.0).text(), " 5.555555556e-01");
  EXPECT_STREQ(AddMaterial::getUnitsConversionFactorString(100.0).text(), " 1.000000000e+02");
}
