// Files of older program versions: one small file per migration rule.
#include <gtest/gtest.h>

#include "catalog/DefinePropNames.h"
#include "catalog/FormattedEquation.h"
#include "tests/usermats/UserMatFileFixtures.h"

using namespace UserMatFileFixtures;

namespace {

// SEP stands before a material, PSEP before a property's sets, and END closes the file.
const char* const SEP = "\"##############################\"\n";
const char* const PSEP = "\"$$$$$$$$$$$$$$$$$$$$$$$$$$$$$$\"\n";
const char* const END = "\"@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@\"\n";

// Takes C0 first, the reverse of the file's order, and formats with the program's own function so
// that the stored equation can be compared as text.
FXString coefficients(double c0, double c1, double c2 = 0, double c3 = 0, double c4 = 0) {
  const double c[7] = {c0, c1, c2, c3, c4, 0, 0};
  return FormattedEquation::formatUserMat(c, EquationTypeEnums::POLYNOMINAL);
}

/// A file of the version with one material holding one zone of the property.
FXString oneZoneFile(const char* version, const char* id, const char* coefficientLine,
                     bool withFields = true, bool withCounts = true, bool withMeta = true) {
  // The version text must bring its own newline. The three flags leave out lines that older
  // versions did not write; a flag that does not fit the version puts the reader out of step with
  // the lines.
  FXString f = version;
  f += SEP;
  f += "\"Old\"\n";
  if (withFields) f += "1\n\"\"\n";
  f += "\"not used\"\n\"";
  f += id;
  f += "\"\n";
  f += PSEP;
  f += "\"";
  f += id;
  f += "\"\n";
  if (withCounts) f += "1\n0 -1 \"solid\"  \"\"\n";
  f += "\"a reference\"\n\"a note\"\n";
  if (withMeta) f += "0\n";
  // In order: equation type, single-value flag, reference temperature, units text, zone count, and
  // the bounds of the one zone.
  f += "0\n0\n2.930000e+02\n\"\"\n1\n100, 200\n";
  f += coefficientLine;
  f += "\n";
  f += END;
  return f;
}

// Gives null unless there is exactly one material and it holds the property. The phase belongs to
// the result, so r must outlive the pointer.
const Phase* onlyPhase(const ReadResult& r, int property) {
  if (r.materials.no() != 1 || !r.materials[0].getProperty(property)) return nullptr;
  return r.materials[0].getProperty(property)->getPhase(0);
}

}  // namespace

TEST(UserMatFileMigrations, VersionLine) {
  // The minor number is read as decimals: 95 gives 9.95, and 5 and 50 both give 9.5. A leading
  // zero does not count, so 05 gives 9.5 as well.
  struct Case {
    const char* line;
    double version;
  } cases[] = {{"version 9 95\n", 9.95}, {"version 9 5\n", 9.5}, {"version 9 50\n", 9.5},
               {"version 9 05\n", 9.5}, {"old header\n", 0}};
  for (const Case& c : cases) {
    const ReadResult r = read(FXString(c.line) + END);
    EXPECT_DOUBLE_EQ(r.version, c.version) << c.line;
  }
}

TEST(UserMatFileMigrations, EachRuleReadsItsFile) {
  // Coefficient lines run from the highest power down to C0, so 1 2 3 4 5 ends with C0 = 5.
  // Unshifted, 9, 1, 2 means C2 = 9, C1 = 1, C0 = 2; the shift drops the 9 and moves the others up
  // one power, giving C2 = 1, C1 = 2, C0 = 0. The renaming cases check the index under which the
  // set is filed; from 9.45 RPT lands on 0, the index an unknown id gets.
  struct Case {
    const char* name;
    FXString file;
    int property;
    FXString equation;
  } cases[] = {
      // No version line: no counts or headers, no user fields, no metadata,
      // six-value coefficient lines.
      {"no version", oneZoneFile("user materials\n", "SHH", "0 0 0 1 2 3", false, false, false), 9,
       coefficients(3, 2, 1)},
      {"five values right-aligned", oneZoneFile("version 8 43\n", "SHH", "1 2 3 4 5", true, true, false),
       9, coefficients(5, 4, 3, 2, 1)},
      {"first ESSC zone shifted", oneZoneFile("version 9 0\n", "ESSC", "9, 1, 2"), 35,
       coefficients(0, 2, 1)},
      {"IC after 9.36 not shifted", oneZoneFile("version 9 40\n", "IC", "9, 1, 2"), 39,
       coefficients(2, 1, 9)},
      {"RP read as RPB", oneZoneFile("version 9 0\n", "RP", "1, 2"), 7, coefficients(2, 1)},
      {"OTWL read as TWL", oneZoneFile("version 9 20\n", "OTWL", "1, 2"), 49, coefficients(2, 1)},
      {"RPT read as DCRPT", oneZoneFile("version 9 40\n", "RPT", "1, 2"), 41, coefficients(2, 1)},
      {"RPT kept from 9.45", oneZoneFile("version 9 45\n", "RPT", "1, 2"), 0, coefficients(2, 1)},
  };
  for (const Case& c : cases) {
    const ReadResult r = read(c.file);
    ASSERT_TRUE(r.ok) << c.name << "\n" << r.problems.text();
    const Phase* phase = onlyPhase(r, c.property);
    ASSERT_TRUE(phase) << c.name;
    EXPECT_STREQ(phase->getEquation(0).text(), c.equation.text()) << c.name;
    // The upper bound and the reference lie on different lines of the record, so together they
    // show that the reader stayed in step when optional lines were absent.
    EXPECT_DOUBLE_EQ(phase->getTemperature(1), 200) << c.name;
    EXPECT_STREQ(phase->getReference(true, false, UserLabels::PLAIN_TEXT_ENCODING).text(),
                 "a reference") << c.name;
  }
}

TEST(UserMatFileMigrations, SingleValues) {
  // Both versions below share this head. After the metadata and the type, both 0, comes the
  // single-value flag 1; the final 1 is the zone count.
  const FXString head = FXString(SEP) + "\"Old\"\n1\n\"\"\n\"not used\"\n\"TCC\"\n" + PSEP +
                        "\"TCC\"\n1\n0 -1 \"solid\"  \"\"\n\"r\"\n\"n\"\n0\n0\n1\n2.93e+02\n" +
                        "\"T_K 1.000000000e+00\"\n1\n";
  // Up to 9.695 a single value is a zone line and a coefficient line.
  ReadResult r = read("version 9 50\n" + head + "1, 2\n0 0 4.25\n" + END);
  ASSERT_TRUE(r.ok);
  const Phase* phase = onlyPhase(r, 1);
  ASSERT_TRUE(phase && phase->isSinglePointData());
  // The value is the last number of the coefficient line, the place of C0.
  EXPECT_DOUBLE_EQ(FoxCompat::toDouble(phase->getEquation(0)), 4.25);
  // Before 9.335 the flag is not honoured: the set is read as zones.
  r = read("version 9 30\n" + head + "100, 200\n0, 1, 2\n" + END);
  ASSERT_TRUE(r.ok);
  // The earlier pointer led into the result that r has just replaced, so the phase is fetched
  // again.
  phase = onlyPhase(r, 1);
  ASSERT_TRUE(phase);
  EXPECT_FALSE(phase->isSinglePointData());
  EXPECT_STREQ(phase->getEquation(0).text(), coefficients(2, 1).text());
}

TEST(UserMatFileMigrations, OldNotesAreCleaned) {
  EXPECT_STREQ(ReadWriteUserMats::cleanOldNote("tested at an unknown strain rate in tension, hot").text(),
               "hot");
  // Of the repeated sentences the last one stays, here the one with 400K.
  const FXString repeated = "the reference temperature is $$300K$$, the reference temperature is $$400K$$";
  EXPECT_STREQ(ReadWriteUserMats::cleanOldNote(repeated).text(),
               "the reference temperature is $$400K$$");
  EXPECT_STREQ(ReadWriteUserMats::cleanOldNote("a, R is undefined, b, R is undefined, c").text(),
               "abR is undefinedc");
  // Reading a version 8.40 file cleans its notes as well. This note is nothing but the old phrase,
  // so an empty text remains.
  FXString file = oneZoneFile("version 8 40\n", "SHH", "1 2 3 4 5 6", true, true, false);
  file.substitute("\"a note\"", "\"tested at an unknown strain rate in compression\"");
  const ReadResult r = read(file);
  ASSERT_TRUE(r.ok);
  const Phase* phase = onlyPhase(r, 9);
  ASSERT_TRUE(phase);
  EXPECT_STREQ(phase->getDataSet()->getNote().text(), "");
}

TEST(UserMatFileMigrations, MissingUnitsGetDefaults) {
  // Three single values lack units: one says UNASSIGNED and two have an empty text. At this
  // version the value follows the count directly, with no zone line.
  const FXString file = FXString("version 9 95\n") + SEP + "\"NoUnits\"\n1\n\"\"\n\"not used\"\n" +
                        "\"TCC BHC\"\n" + PSEP + "\"TCC\"\n2\n" +
                        "0 -1 \"solid\"  \"\"\n\"\"\n\"\"\n0\n0\n1\n0\n\"UNASSIGNED\"\n1\n1.5\n" +
                        "1 -1 \"liquid\"  \"\"\n\"\"\n\"\"\n0\n0\n1\n0\n\"\"\n1\n2.5\n" + PSEP +
                        "\"BHC\"\n1\n0 -1 \"solid\"  \"\"\n\"\"\n\"\"\n0\n0\n1\n0\n\"\"\n1\n3.5\n" + END;
  const ReadResult r = read(file);
  ASSERT_TRUE(r.ok);
  EXPECT_TRUE(r.unitsMissing);
  // Missing units do not refuse the file. The material is named once, although three of its sets
  // are affected.
  EXPECT_STREQ(r.problems.text(), "NoUnits\n");
  const Material& m = r.materials[0];
  EXPECT_FALSE(m.getUserMatUnitsOK());
  // TCC is listed once although both its phases lack units.
  EXPECT_STREQ(m.getUserMatPropsWithoutUnits().text(),
               (DefinePropNames::propName(0, 1) + " " + DefinePropNames::propName(0, 23) + " ").text());
  // The default depends on the property: TCC gets T_K and one factor of 1, BHC two factors and no
  // temperature unit. UNASSIGNED stays at the end, so the text still tells that the units were not
  // chosen.
  EXPECT_STREQ(m.getProperty(1)->getPhase(0)->getUserMatUnitsStr().text(),
               "T_K 1.000000000e+00 UNASSIGNED");
  EXPECT_STREQ(m.getProperty(23)->getPhase(0)->getUserMatUnitsStr().text(),
               " 1.000000000e+00 1.000000000e+00 UNASSIGNED");
}

TEST(UserMatFileMigrations, NamesAndQuotes) {
  // A further quote between the outer ones leaves the line as it is, outer quotes included.
  EXPECT_STREQ(ReadWriteUserMats::trimLine("\"a\"b\"").text(), "\"a\"b\"");
  EXPECT_STREQ(ReadWriteUserMats::trimLine("\"\"").text(), "");
  EXPECT_STREQ(ReadWriteUserMats::trimLine("plain").text(), "plain");
  FXString phase, orient;
  // With one quoted text on the line, it is taken as the phase name and the orientation gets the
  // fallback.
  ReadWriteUserMats::getPhaseOrientNames("0 1 solid  \"x\"", &phase, &orient);
  EXPECT_STREQ(phase.text(), "x");
  EXPECT_STREQ(orient.text(), "unknown orient");
  // This line has no leading numbers and one blank between the names where the files have two; the
  // phase name falls back.
  ReadWriteUserMats::getPhaseOrientNames("\"a\" \"b\"", &phase, &orient);
  EXPECT_STREQ(phase.text(), "unknown phase");
  EXPECT_EQ(ReadWriteUserMats::getPropertyIDIndex("CREEPRATE"), 51);
  EXPECT_EQ(ReadWriteUserMats::getPropertyIDIndex("nothing"), 0);
  const FXString twoEmpty = FXString("version 9 95\n") + SEP + "\"\"\n1\n\"\"\n\"not used\"\n\"DLL\"\n" + PSEP +
                            "\"DLL\"\n0\n" + SEP + "\"\t\"\n1\n\"\"\n\"not used\"\n\"\"\n" + END;
  // The second name is a tab: trimmed, it would be written as an empty name.
  const ReadResult r = read(twoEmpty);
  ASSERT_EQ(r.materials.no(), 2);
  EXPECT_STREQ(r.materials[0].getFullName().text(), "Unknown mat #1");
  EXPECT_STREQ(r.materials[1].getFullName().text(), "Unknown mat #2");
  // Writing and reading again shows that the substitute name is stored in the material and
  // survives the file.
  const ReadResult again = read(compose(r.materials));
  ASSERT_EQ(again.materials.no(), 2);
  EXPECT_STREQ(again.materials[1].getFullName().text(), "Unknown mat #2");
}

TEST(UserMatFileDamage, DamagedFilesAreRefused) {
  FXArray<Material> list;
  list.append(sample("A", "n", "r", "solid"));
  const FXString good = compose(list);
  // Seven values, C0 to C6, are the most a polynomial line can hold.
  FXString eight = oneZoneFile("version 9 95\n", "SHH", "1, 2, 3, 4, 5, 6, 7, 8");
  FXString phase86 = good;
  // The searched texts must match the composed file exactly, including its number format; the
  // leading newline ties the match to the start of a line.
  phase86.substitute("\n3 -1 \"beta\"", "\n86 -1 \"beta\"");
  FXString orientation64 = good;
  orientation64.substitute("\n1 2 \"", "\n1 64 \"");
  FXString hugeCount = good;
  hugeCount.substitute("\n2\n3.00000000000e+02", "\n2000000000\n3.00000000000e+02");
  // The searched lines are those of the polynomial set: type 0, no units and a first bound of 100.
  FXString badType = good;
  badType.substitute("\n0\n0\n2.930000e+02\n\"\"\n1\n1.000000e+02", "\n17\n0\n2.930000e+02\n\"\"\n1\n1.000000e+02");
  struct Case {
    const char* name;
    FXString file;
  } cases[] = {
      {"one line", "version 9 95\n"},
      {"record past the end", good.left(good.length() / 2)},
      {"cut inside the end line", good.left(good.length() - 5)},
      {"cut before the end line", good.left(good.find("\"@@@"))},
      {"eight coefficients", eight},
      {"phase index 86", phase86},
      {"orientation index 64", orientation64},
      {"zone count past the end", hugeCount},
      {"equation type 17", badType},
  };
  for (const Case& c : cases) {
    // Catches a substitution that found nothing, which would leave the good file under test.
    ASSERT_NE(c.file, good) << c.name;
    const ReadResult r = read(c.file);
    EXPECT_FALSE(r.ok) << c.name;
  }
  const ReadResult r = read(eight);
  // The problem text has a heading, then a line naming the property and the material, so a user
  // can find the bad equation.
  EXPECT_NE(r.problems.find("There were problems with the equations of these materials/properties:\n\n"), -1);
  EXPECT_NE(r.problems.find(DefinePropNames::propName(4, 9) + " - Old\n"), -1) << r.problems.text();
}

TEST(UserMatFileDamage, BytesThatAreNoUtf8ReadAsReplacementCharacters) {
  FXString file = oneZoneFile("version 9 95\n", "SHH", "1, 2");
  // E9 announces a three-byte character that FF cannot continue, and FF occurs nowhere in UTF-8.
  // The readable start of the name must survive.
  file.substitute("\"Old\"", "\"Old \xe9\xff\"");
  const ReadResult r = read(file);
  ASSERT_TRUE(r.ok);
  EXPECT_TRUE(FoxCompat::isValidUtf8(r.materials[0].getFullName()));
  EXPECT_EQ(r.materials[0].getFullName().find("Old "), 0);
}

TEST(UserMatFileDamage, ReadingStopsAtTheEndLine) {
  FXArray<Material> list;
  list.append(sample("A", "n", "r", "solid"));
  // The added lines look like the start of another material, so reading on would change the count
  // or fail.
  const ReadResult r = read(compose(list) + SEP + "\"after the end\"\n");
  EXPECT_TRUE(r.ok);
  EXPECT_EQ(r.materials.no(), 1);
}
