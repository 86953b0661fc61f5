// The materials listing, the property listings and the changes files on a
// small database: the line layout, the version-history classification, a
// valid HTML page for names that hold markup characters, and files that
// are always replaced whole.
#include <gtest/gtest.h>

#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "catalog/DefinePropNames.h"
#include "catalog/ListBoxIDs.h"
#include "export/MakeWebPages.h"
#include "export/WriteMaterialListingsFiles.h"
#include "tests/support/KilledListing.h"
#include "tests/support/ProgramRunSupport.h"

namespace {

using W = WriteMaterialListingsFiles;
using E = EquationTypeEnums;
constexpr int CONDUCTIVITY = 1, MODULUS = 3, STRESS_STRAIN = 4, DENSITY = 24, POISSON = 19;
const char* const TRICKY = "New & <alloy> \"quoted\" 'x'";

std::string readFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

std::string str(const FXString& s) { return s.text(); }

std::string symbol(int p) {
  return DefinePropNames::propName(DefinePropNames::SHORT_SYMBOL, p).text();
}

void curve(Material* m, int p, const char* history, const char* phase = "solid") {
  const double x[2] = {300.0, 900.0};
  const FXString eq[1] = {"1.0E+00"};
  m->setData(p, 0, phase, "", "", 293.15, 1, E::POLYNOMINAL, x, eq, history);
}

Material material(const char* name, int box) {
  Material m;
  m.setFullName(name);
  m.setFullNamePlainText(name);
  m.setDisplayName(name);
  m.setListBoxIndex(box);
  return m;
}

// Five materials: 0 and 1 in list box 0, 2 and 3 in list box 1, and one
// user material in list box 100.
class Listings : public ::testing::Test {
protected:
  void SetUp() override {
    dir = ProgramRun::makeTempDir() + "/mats_and_props/";
    Material old = material("Old steel", 0);
    curve(&old, CONDUCTIVITY, "948 993");  // unchanged
    curve(&old, DENSITY, "948 995");       // revised
    curve(&old, MODULUS, "995");           // new
    mats.append(old);
    Material fresh = material(TRICKY, 0);
    curve(&fresh, CONDUCTIVITY, "995");
    fresh.setSinglePointRTData(POISSON, 0, "solid", "", "", 0.3, "995");
    mats.append(fresh);
    Material same = material("Unchanged glass", 1);
    curve(&same, DENSITY, "948");
    mats.append(same);
    Material gained = material("Older alloy", 1);
    curve(&gained, DENSITY, "948");
    curve(&gained, MODULUS, "995");
    mats.append(gained);
    Material user = material("My own", ListBoxIDs::NUM_LIST_BOXES - 1);
    curve(&user, DENSITY, "995");
    mats.append(user);
    for (int b = 0; b < ListBoxIDs::NUM_LIST_BOXES; ++b) {
      boxes[b].index = b;
      boxes[b].firstIndex = 4;
      boxes[b].lastIndex = 3;  // empty
    }
    boxes[0] = box(0, 0, 1, "Steels && irons");
    boxes[1] = box(1, 2, 3, "Glass & others");
    boxes[ListBoxIDs::NUM_LIST_BOXES - 2].firstIndex = 4;  // the last built-in box ends at 3
    boxes[ListBoxIDs::NUM_LIST_BOXES - 1] = box(ListBoxIDs::NUM_LIST_BOXES - 1, 4, 4, "User materials");
  }

  static ListBoxStruct box(int index, long first, long last, const char* title) {
    ListBoxStruct b;
    b.index = index;
    b.firstIndex = first;
    b.lastIndex = last;
    b.title = title;
    return b;
  }

  W::Request request(W::FileTypes type) const {
    W::Request r;
    r.programName = "VORU";
    r.materials = &mats;
    r.lastBuiltInIndex = 3;
    r.listBoxes = boxes;
    r.numListBoxes = ListBoxIDs::NUM_LIST_BOXES;
    r.type = type;
    r.version = "9.95";
    r.versionNumber = type >= W::CHANGES_TEXT ? 993 : 995;
    r.directory = dir.c_str();
    r.fileName = type == W::MATERIALS_LISTING ? "materials_and_data"
                 : type == W::CHANGES_TEXT    ? "changes_v9.95.txt"
                                              : "changes_v9.95.html";
    r.formatting.powerOfTenTypeForLabelsNotes = UserOptionsEnums::BLANK_TIMES_TEN_SUPERSCRIPT;
    r.encoding = type == W::CHANGES_HTML ? UserLabels::HTML_ENCODING : UserLabels::PLAIN_TEXT_ENCODING;
    return r;
  }

  std::string write(W::FileTypes type) {
    W writer;
    writer.writeFiles(request(type));
    EXPECT_TRUE(writer.getStatus()) << writer.getStatusString().text();
    return readFile(dir + request(type).fileName.text() +
                    (type == W::MATERIALS_LISTING ? "_v9.95.txt" : ""));
  }

  std::string dir;
  FXArray<Material> mats;
  ListBoxStruct boxes[ListBoxIDs::NUM_LIST_BOXES];
};

std::vector<std::string> linesOf(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string l; std::getline(in, l);) lines.push_back(l);
  return lines;
}

}  // namespace

TEST_F(Listings, EveryMaterialLineHas53TabsAndTheListBoxesAreSeparated) {
  const std::string text = write(W::MATERIALS_LISTING);
  const std::vector<std::string> lines = linesOf(text);
  int materialLines = 0, breaks = 0;
  for (const std::string& l : lines) {
    if (l == std::string(600, '-')) ++breaks;
    if (l.find('\t') == std::string::npos) continue;
    ++materialLines;
    EXPECT_EQ(std::count(l.begin(), l.end(), '\t'), 53) << l;
  }
  EXPECT_EQ(materialLines, 5);  // built-in and user materials
  // After list box 0 and list box 1 (the user box is counted, so box 1 is
  // not the last): two lines each.
  EXPECT_EQ(breaks, 4);
  EXPECT_NE(text.find("Old steel\t"), std::string::npos);
  EXPECT_NE(text.find("\t" + symbol(POISSON) + "*\t"), std::string::npos);  // single value only
  EXPECT_NE(text.find("There are currently 5 materials in the database, 4 are from WEXO the other 1 "
                      "are yours\n"),
            std::string::npos);
}

TEST_F(Listings, VersionHistoriesAreClassifiedAgainstTheBaseVersion) {
  const std::string text = write(W::CHANGES_TEXT);
  EXPECT_NE(text.find("as compared to v9.93\n"), std::string::npos);
  // 948 993 unchanged, 948 995 revised, 995 new; the user material never.
  const FXString pad = W::getPropertyNameWithPadding(DENSITY, W::CHANGES_TEXT);
  EXPECT_NE(text.find(std::string("\t") + pad.text() + " (R):\tsolid"), std::string::npos) << text;
  EXPECT_NE(text.find(std::string("\t") +
                      W::getPropertyNameWithPadding(MODULUS, W::CHANGES_TEXT).text() + " (N):"),
            std::string::npos);
  const std::string oldBlock = text.substr(text.find("\n\nOld steel\n"));
  EXPECT_EQ(oldBlock.substr(0, oldBlock.find("\n\n\n", 2))
                .find(str(W::getPropertyNameWithPadding(CONDUCTIVITY, W::CHANGES_TEXT)) + " ("),
            std::string::npos)
      << oldBlock;
  EXPECT_EQ(text.find("My own"), std::string::npos);
  EXPECT_EQ(text.find("Unchanged glass"), std::string::npos);
  // The list: revised, new, and an older material that only gained data.
  EXPECT_NE(text.find("Old steel (Revised)\n"), std::string::npos);
  EXPECT_NE(text.find(std::string(TRICKY) + " (New)\n"), std::string::npos);
  EXPECT_NE(text.find("Older alloy\n"), std::string::npos);
  EXPECT_EQ(text.find("Older alloy ("), std::string::npos);
  // A new material's lines carry no N mark; its single value keeps "(*)".
  const std::string freshBlock = text.substr(text.find(std::string("\n\n") + TRICKY + " (New)\n"));
  const std::string freshLines = freshBlock.substr(0, freshBlock.find("\n\n\n", 2));
  EXPECT_EQ(freshLines.find("(N)"), std::string::npos) << freshLines;
  EXPECT_NE(freshLines.find("(*)"), std::string::npos) << freshLines;
  EXPECT_NE(freshLines.find("room temperature value"), std::string::npos);
  // Counts: 4 new sets of which 1 is a room-temperature value, 1 revised.
  EXPECT_NE(text.find("\n1 new material, 3 new property sets, 1 revised property, and 1 new room "
                      "temperature value\n"),
            std::string::npos)
      << text;
  // The list-box titles show a single ampersand; an empty box is left out.
  EXPECT_NE(text.find("Steels & irons:\n\n"), std::string::npos);
  EXPECT_NE(text.find("Glass & others:\n\n"), std::string::npos);
  EXPECT_EQ(text.find("User materials:"), std::string::npos);
}

TEST_F(Listings, CountsUseSingularAndPluralWords) {
  W::ChangeCounts counts;
  bool revised = false;
  EXPECT_EQ(str(W::getPropertySymbol(&revised, 1, false, &counts, W::CHANGES_TEXT)), " (N)");
  EXPECT_FALSE(revised);
  EXPECT_EQ(str(W::getPropertySymbol(&revised, 1, true, &counts, W::CHANGES_HTML)), " (N*)");
  EXPECT_EQ(str(W::getPropertySymbol(&revised, 2, true, &counts, W::CHANGES_HTML)), " (R*)");
  EXPECT_EQ(str(W::getPropertySymbol(&revised, 3, false, &counts, W::CHANGES_HTML)), "&nbsp; (R)");
  EXPECT_TRUE(revised);
  EXPECT_EQ(counts.nNew, 2);
  EXPECT_EQ(counts.nNewRT, 1);  // a revised single value is not a new one
  EXPECT_EQ(counts.nRevised, 2);
  // Only the first material: no new material, and the plural stays.
  W::Request r = request(W::CHANGES_TEXT);
  r.lastBuiltInIndex = 0;
  W writer;
  FXString text;
  MakeWebPages::ChangesPage page;
  W::ChangeCounts c;
  writer.buildChanges(r, &text, &page, &c);
  EXPECT_NE(text.find("\n0 new materials, 1 new property set, 1 revised property, and 0 new room "
                      "temperature values\n"),
            -1)
      << text.text();
}

TEST_F(Listings, TheHtmlChangesPagePassesXmllintWithMarkupInNames) {
  const std::string html = write(W::CHANGES_HTML);
  ASSERT_FALSE(html.empty());
  EXPECT_EQ(html.find(TRICKY), std::string::npos);  // never raw
  EXPECT_NE(html.find("New &amp; &lt;alloy&gt; &quot;quoted&quot;"), std::string::npos) << html;
  EXPECT_NE(html.find("<A NAME=\"listing\">new</A>"), std::string::npos);
  EXPECT_NE(html.find("Key to property symbols"), std::string::npos);
  EXPECT_EQ(html.find("KeyToPropertiesTable"), std::string::npos);
  EXPECT_NE(html.find("Steels &amp; irons"), std::string::npos);
  const std::string out = dir + "xmllint.out";
  EXPECT_EQ(ProgramRun::runWritingTo({"/usr/bin/xmllint", "--html", "--noout", dir + "changes_v9.95.html"}, out, 20000),
            0);
  EXPECT_EQ(readFile(out), "");
}

TEST_F(Listings, AFiveMaterialListBoxFillsOneRowWithoutEmptyCells) {
  const FXString cells[7] = {"a", "b", "c", "d", "e", "f", "g"};
  const FXString full = MakeWebPages::convertToHTMLTable(5, false, cells, 5, 8);
  EXPECT_EQ(full.contains("<TR>"), 1);
  EXPECT_EQ(full.find("<TD></TD>"), -1);
  const FXString partial = MakeWebPages::convertToHTMLTable(7, false, cells, 5, -3);
  EXPECT_EQ(partial.contains("<TD></TD>"), 3);
  EXPECT_EQ(partial.find("<TABLE CELLPADDING=\"0\">"), 0);
}

TEST_F(Listings, PropertyListingsHoldEveryBuiltInDataSetInOneFilePerProperty) {
  W writer;
  W::Request r = request(W::PROPERTY_LISTINGS);
  r.separateMaterials = true;
  writer.writeFiles(r);
  ASSERT_TRUE(writer.getStatus()) << writer.getStatusString().text();
  for (int p = 0; p < DefinePropNames::NUM_PROPERTIES; ++p) {
    struct stat st;
    EXPECT_EQ(stat((dir + W::getFileName(p, "9.95").text()).c_str(), &st), 0) << p;
  }
  const std::string density = readFile(dir + W::getFileName(DENSITY, "9.95").text());
  EXPECT_NE(density.find("Old steel: solid   ||   27 C to 627 C (80 F to 1160 F)\t"), std::string::npos)
      << density;
  EXPECT_NE(density.find("Older alloy: solid"), std::string::npos);
  EXPECT_EQ(density.find("My own"), std::string::npos);  // user materials never
  EXPECT_EQ(density.find("&#176;"), std::string::npos);
  const std::string poisson = readFile(dir + W::getFileName(POISSON, "9.95").text());
  EXPECT_NE(poisson.find(std::string(TRICKY) + "*: solid   ||   room temperature value"),
            std::string::npos)
      << poisson;
  EXPECT_EQ(readFile(dir + W::getFileName(0, "9.95").text()), "");  // no material has it
}

// The ranges are the texts of their printf formats, with the kelvin form's
// clean-up; whole numbers round half to even, and a small negative Celsius
// value is "-0" (the listing shows "0 C" after its own clean-up).
TEST(ListingRanges, TemperatureRangesAreTheTextsOfTheirFormats) {
  using U = UserOptionsEnums;
  const char* const d = MakeWebPages::DEGREE_ENTITY.text();
  const FXString prefix = MakeWebPages::DATASET_LINE_SEPARATOR_TEXT;
  auto kelvinCleaned = [&](FXString s) {
    s.substitute(FXString(".0 ") + d + "C", FXString(" ") + d + "C");
    s.substitute("-0 K", "0 K");
    return s;
  };
  auto toC = [](double k) { return k - 273.15; };
  auto toF = [](double k) { return (k - 273.15) * 1.8 + 32.0; };
  std::vector<double> kelvins = {0.0, 1.0, 273.0, 273.15, 273.5, 273.65, 293.15, 300.5, 1e-9, 5000.25, 1e6};
  for (int i = 0; i < 400; ++i) kelvins.push_back(250.0 + i * 0.25);
  ASSERT_TRUE(DefinePropNames::isPropTemperatureDependent(CONDUCTIVITY));
  ASSERT_FALSE(DefinePropNames::isPropTemperatureDependent(STRESS_STRAIN));
  for (double t1 : kelvins)
    for (int p : {CONDUCTIVITY, STRESS_STRAIN})
      for (U::TemperatureLabelUnits u : {U::C_AND_F, U::K_AND_C, U::F_AND_R}) {
        const double t2 = t1 * 1.5 + 0.5;
        FXString expected;
        if (DefinePropNames::isPropTemperatureDependent(p)) {
          if (u == U::C_AND_F)
            expected.format("%s %.0lf %sC to %.0lf %sC (%.0lf %sF to %.0lf %sF)", prefix.text(), toC(t1), d, toC(t2),
                            d, toF(t1), d, toF(t2), d);
          else
            expected.format("%s %.0lf K to %.0lf K (%.1lf %sC to %.1lf %sC)", prefix.text(), t1, t2, toC(t1), d,
                            toC(t2), d);
        } else if (u == U::C_AND_F) {
          expected.format("%s %.0lf %sC (%.0lf %sF)", prefix.text(), toC(t1), d, toF(t1), d);
        } else {
          expected.format("%s %.0lf K (%.1lf %sC)", prefix.text(), t1, toC(t1), d);
        }
        if (u == U::K_AND_C) expected = kelvinCleaned(expected);
        ASSERT_STREQ(MakeWebPages::getTemperatureRangeString(p, t1, t2, u, prefix).text(), expected.text())
            << t1 << " property " << p << " units " << u;
      }
}

TEST(ListingFileNames, KeepOnlyPlainCharactersJoinedByUnderscores) {
  for (int p = 0; p < DefinePropNames::NUM_PROPERTIES; ++p) {
    const std::string name = W::getFileName(p, "9.95").text();
    EXPECT_NE(name.find("_v9.95.txt"), std::string::npos) << name;
    EXPECT_EQ(name.find_first_not_of("abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789'-._"),
              std::string::npos)
        << name;
    EXPECT_EQ(name.find("__"), std::string::npos) << name;
    EXPECT_NE(name[0], '_');
  }
}

TEST_F(Listings, FilesAreReplacedThroughATemporaryFileAndFailuresReported) {
  write(W::CHANGES_TEXT);
  const std::string path = dir + "changes_v9.95.txt";
  // A hard link to the old file keeps the old bytes: the file was replaced
  // by a rename, not rewritten in place.
  ASSERT_EQ(link(path.c_str(), (dir + "old.txt").c_str()), 0);
  const std::string before = readFile(path);
  mats[3].setFullName("Older alloy renamed");
  write(W::CHANGES_TEXT);
  EXPECT_EQ(readFile(dir + "old.txt"), before);
  EXPECT_NE(readFile(path).find("Older alloy renamed"), std::string::npos);
  for (const std::string& e : {std::string(".txt"), std::string(".html")})
    EXPECT_FALSE(std::ifstream(dir + "changes_v9.95" + e + ".tmp").good());
  // A property file that cannot be replaced is reported; the others are written.
  const std::string blocked = dir + W::getFileName(DENSITY, "9.95").text();
  mkdir(blocked.c_str(), 0755);
  ASSERT_EQ(mkdir((blocked + "/keep").c_str(), 0755), 0);
  W writer;
  writer.writeFiles(request(W::PROPERTY_LISTINGS));
  EXPECT_FALSE(writer.getStatus());
  EXPECT_EQ(str(writer.getStatusString()), "Can't write file: \"" + blocked + "\":\nIs a directory.");
  EXPECT_NE(readFile(dir + W::getFileName(MODULUS, "9.95").text()).find("Old steel"),
            std::string::npos);
  // A listing folder that cannot be made.
  W::Request r = request(W::CHANGES_HTML);
  r.directory = (path + "/sub/").c_str();
  W noFolder;
  EXPECT_EQ(noFolder.writeFiles(r), W::NO_DIRECTORY);
  EXPECT_EQ(str(noFolder.getStatusString()), "can't create the directory \"" + path + "/sub/\"");
  // A changes file that cannot be written: the system's reason, the old file stays.
  r = request(W::CHANGES_HTML);
  r.fileName = "changes_dir";
  mkdir((dir + "changes_dir").c_str(), 0755);
  mkdir((dir + "changes_dir/x").c_str(), 0755);
  W unwritable;
  EXPECT_EQ(unwritable.writeFiles(r), W::NOT_WRITABLE);
  EXPECT_EQ(str(unwritable.getStatusString()), "Can't write file: \"" + dir + "changes_dir\":\nIs a directory.");
}

// The property files are committed on a helper thread while the next is
// written.  Where no thread can be started (here: no room left for its
// stack), they are written all the same and a failure is still reported.
TEST_F(Listings, PropertyListingsWhereNoThreadCanStartAreWrittenAndFailuresReported) {
  const std::string blocked = dir + W::getFileName(DENSITY, "9.95").text();
  for (const std::string& folder : {dir, blocked, blocked + "/keep"}) ASSERT_EQ(mkdir(folder.c_str(), 0755), 0);
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    long pages = 0;
    std::ifstream("/proc/self/statm") >> pages;
    const rlim_t room = (rlim_t)pages * (rlim_t)sysconf(_SC_PAGESIZE) + 2 * 1024 * 1024;
    const struct rlimit limit = {room, room};
    if (setrlimit(RLIMIT_AS, &limit) != 0) _exit(2);
    W writer;
    try {
      writer.writeFiles(request(W::PROPERTY_LISTINGS));
    } catch (...) {
      _exit(3);
    }
    const bool reported =
        str(writer.getStatusString()) == "Can't write file: \"" + blocked + "\":\nIs a directory.";
    const bool written = readFile(dir + W::getFileName(MODULUS, "9.95").text()).find("Old steel") != std::string::npos;
    _exit(!writer.getStatus() && reported && written ? 0 : 1);
  }
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  EXPECT_TRUE(WIFEXITED(status)) << "the listings ended the program (signal " << WTERMSIG(status) << ")";
  EXPECT_EQ(WEXITSTATUS(status), 0) << "1: other files or messages than without the limit; 2: no limit set; 3: the listings threw";
}

TEST_F(Listings, AtMost5000MaterialsAreListedAndMoreIsReported) {
  FXArray<Material> many;
  Material m = material("Bulk", 0);
  curve(&m, DENSITY, "995");
  for (int i = 0; i < W::MAX_LISTED_MATERIALS + 1; ++i) many.append(m);
  W::Request r = request(W::CHANGES_TEXT);
  r.materials = &many;
  r.lastBuiltInIndex = many.no() - 1;
  W writer;
  EXPECT_EQ(writer.writeFiles(r), W::TOO_MANY_MATERIALS);
  EXPECT_FALSE(writer.getStatus());
  EXPECT_EQ(str(writer.getStatusString()), "Too many materials");
  const std::string text = readFile(dir + "changes_v9.95.txt");
  EXPECT_NE(text.find("\n5000 new materials,"), std::string::npos);  // written with the first 5000
}

// A listing run killed half-way left its unfinished files in the listing
// folder, hidden, and every later run left them there.  The next run
// removes them, and no other file: a user's own hidden file stays, and
// so do the files the killed run had finished.
TEST_F(Listings, ARunRemovesTheUnfinishedFilesOfARunKilledHalfWay) {
  ASSERT_EQ(mkdir(dir.c_str(), 0755), 0);
  const std::vector<std::string> left = KilledListing::leaveUnfinishedFiles(dir);
  ASSERT_FALSE(left.empty()) << "the run was not caught half-way";
  const std::string own = dir + ".my_notes.txt";
  KilledListing::leaveOwnFile(own, "mine\n");
  const std::string finished = dir + W::getFileName(0, "9.95").text();
  ASSERT_FALSE(readFile(finished).empty()) << "the first file was not finished before the kill";
  for (const W::FileTypes type : {W::MATERIALS_LISTING, W::CHANGES_TEXT}) {
    write(type);
    EXPECT_TRUE(KilledListing::unfinishedIn(dir).empty()) << "left after listing " << type << ": " << left[0];
  }
  EXPECT_EQ(readFile(own), "mine\n");
  EXPECT_FALSE(readFile(finished).empty());
}
