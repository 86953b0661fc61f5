// The wording of the catalogue's citation and note texts: no fragments of
// tables or descriptions, balanced markup and brackets, one year at the end
// and, for wordings written for the catalogue, none of the phrases that a
// description of a work (rather than its citation) is made of.
#include <gtest/gtest.h>

#include <regex>
#include <string>
#include <vector>

#include "notes/CatalogueRegistry.h"
#include "notes/ReferencesSolvay.h"

namespace {
// Matches an opening tag with its bracket, as in "TT(", or a closing one, as in ")TT". The word
// boundaries keep the letters from matching as part of a longer word. The static expression is
// built once and reused for each text.
const std::regex& markupTag() {
  static const std::regex tag("\\b(TT|CC|SS|LL|EE|ASTM|IPC650)\\(|\\)(TT|CC|SS|LL|EE|ASTM|IPC650)\\b");
  return tag;
}

// Returns false as soon as a bracket closes that was not opened, so ")(" fails although its counts
// agree.
bool bracketsBalance(const std::string& text, char open, char close) {
  int depth = 0;
  for (char c : text) {
    if (c == open) ++depth;
    if (c == close && --depth < 0) return false;
  }
  return depth == 0;
}

// What is wrong with the form of one text, or "" when nothing is.
std::string formFault(const std::string& text) {
  // The tests below run in order and the first fault found is the one returned, so a text with
  // several faults reports one at a time.
  static const std::regex articleOpening("\\((a|an|the) ");
  // Finds a year from 1500 to 2099 followed by something other than a digit, ")" or "/".
  // "(2005-213787)" is a fault, while "(1960)" and "(1986/87)" pass.
  static const std::regex yearOpening("\\((1[5-9]|20)[0-9]{2}[^0-9)/]");
  // The back-reference demands the same year twice: "1966) (1966)" matches, "1966) (1967)" does
  // not.
  static const std::regex doubledYear("\\b((1[5-9]|20)[0-9]{2})\\)\\s*\\(\\1\\)");
  static const std::regex cellRun("\\|\\s*[0-9]+\\s*\\|");
  static const std::regex emptyTitle("TT\\(\\s*\\)TT");
  static const std::regex emptyField(",\\s*,");
  if (std::regex_search(text, articleOpening)) return "a bracket opening with an article";
  if (std::regex_search(text, yearOpening)) return "a year opening a bracket it does not close";
  if (std::regex_search(text, doubledYear)) return "a doubled year";
  // Three bars together separate the citations of a joined text, so they are taken out first. Any
  // bar still left counts as the remains of a table.
  std::string cells = std::regex_replace(text, std::regex("\\|\\|\\|"), " ");
  if (std::regex_search(cells, cellRun) || cells.find('|') != std::string::npos) return "a table fragment";
  if (std::regex_search(text, emptyField)) return "an empty field between commas";
  if (std::regex_search(text, emptyTitle)) return "an empty title";
  size_t at = 0;
  int titles = 0;
  // Each title must close before the next one opens. The search goes on three characters after the
  // opening, the length of "TT(", so the same tag is not found twice.
  for (size_t open; (open = text.find("TT(", at)) != std::string::npos; at = open + 3) {
    size_t close = text.find(")TT", open + 3);
    size_t next = text.find("TT(", open + 3);
    if (close == std::string::npos || (next != std::string::npos && next < close)) return "an unclosed title";
    ++titles;
  }
  // By now each opening has a closing of its own, so a higher count here means a closing tag
  // without an opening.
  size_t closes = 0;
  for (size_t c = text.find(")TT"); c != std::string::npos; c = text.find(")TT", c + 3)) ++closes;
  if (closes != static_cast<size_t>(titles)) return "a title closed that was not opened";
  // With the tags gone, only the brackets of the wording itself are counted. "TT(a) b(c)TT" looks
  // balanced as it stands, but it strips to "a) b(c", which closes before it opens.
  std::string plain = std::regex_replace(text, markupTag(), "");
  if (!bracketsBalance(plain, '(', ')')) return "unbalanced brackets";
  if (!bracketsBalance(plain, '[', ']')) return "unbalanced square brackets";
  return "";
}

// What a wording written for the catalogue must not contain: phrases of the
// description it was written from, or loose blanks and punctuation.
std::string wordingFault(const std::string& text, bool partial) {
  static const std::regex onTitle("TT\\(On\\b");
  // Needs a digit after the dot: "Parts 81.504" is a fault, while "Part 2. Properties" passes
  // because a blank follows.
  static const std::regex partNumber("\\bParts? [0-9]+\\.[0-9]+");
  static const std::regex yearKind("\\b(a|an) (1[5-9]|20)[0-9]{2} [a-z]");
  // Plain substrings, compared with case, so "callers" needs both spellings and "which" is also
  // found inside a longer word. A phrase added here applies to every supplied wording.
  static const std::vector<std::string> phrases = {"a citation of", "citation constant", "the Part ", "callers",
                                                   "Callers", "which", "the same", "\""};
  if (std::regex_search(text, onTitle)) return "a title that describes (\"On ...\")";
  if (std::regex_search(text, partNumber)) return "a reference to a part of a document";
  if (std::regex_search(text, yearKind)) return "a described kind of work (\"a yyyy ...\")";
  for (const std::string& p : phrases)
    if (text.find(p) != std::string::npos) return "the phrase \"" + p + "\"";
  if (text.find("  ") != std::string::npos) return "a doubled blank";
  if (text.find(" ,") != std::string::npos) return "a blank before a comma";
  // A partial wording may end in a comma and a blank, because more text is to follow it. For the
  // others, empty() is tested first so that front() and back() are not called on an empty string.
  if (!partial) {
    if (text.empty() || text.front() == ' ' || text.back() == ' ') return "a leading or trailing blank";
    if (text.back() == ',') return "a trailing comma";
  }
  return "";
}

// The kinds whose text is prose or a citation. Both table tests below use this filter, so a new
// kind of that sort must be added here to be checked at all.
bool isWordedText(CatalogueKind k) {
  return k == CatalogueKind::Citation || k == CatalogueKind::UntitledCitation || k == CatalogueKind::Citations ||
         k == CatalogueKind::Partial || k == CatalogueKind::Note;
}
}  // namespace

TEST(CatalogueWording, TheCheckFindsEachBrokenForm) {
  struct Case {
    const char* text;
    bool broken;
  };
  // The broken rows each carry a fault that formFault() must report, though the test does not look
  // at which one. The sound rows guard against false alarms: markup nested in a title, two
  // citations joined by three bars, and a chemical formula with brackets of its own.
  const Case form[] = {
      {"C1 | 0 | 1 (2010)", true},
      {"TT(Handbook of metals)TT, (a 1987 book (1987)", true},
      {"TT(Properties of steels)TT, report (DDS-148, 1966) (1966)", true},
      {"TT(Fatigue of metals)TT, , report (1960)", true},
      {"TT()TT, report (1960)", true},
      {"TT(Creep of alloys, report (1960)", true},
      {"TT(Creep (of alloys)TT, report (1960)", true},
      {"report [AD0249786 (1960)", true},
      {"NASA technical memorandum (2005-213787) (2005)", true},
      {"TT(Thermodynamic Properties of Key Organic Oxygen Compounds in the Carbon Range CC(C1)CC to CC(C4)CC)TT, "
       "Journal of Physical and Chemical Reference Data, v15, No. 4, p1369 (1986)",
       false},
      {"TT(Fatigue of metals)TT, report (1960)|||TT(Creep of alloys)TT, ASM International (1988)", false},
      {"TT(Co and Fe additions to (La,Sr)(Ga,Mg)O3-x)TT, journal paper (2000)", false},
  };
  for (const Case& c : form) EXPECT_EQ(formFault(c.text).empty(), !c.broken) << c.text;
  // The same for wordingFault(), called with partial as false so that the checks on the ends of
  // the text run too. The last row holds "Part 2" twice and must still pass.
  const Case wording[] = {
      {"TT(On the thermal expansion of beryllium)TT, journal article (1962)", true},
      {"a citation of a 1990 report", true},
      {"TT(Callers append the page)TT, the TT, p726", true},
      {"TT(Data sheets)TT, used by Parts 81.504 (1964)", true},
      {"TT(Alloys)TT, a 1987 book (1987)", true},
      {"TT(Title \"quoted)TT (1985)", true},
      {"TT(Alloys)TT,  ASM International (1987)", true},
      {"TT(Alloys)TT, ASM International (1987),", true},
      {"TT(A Compendium of The Properties of Materials At Low Temperature (PHASE 1) Part 2. Properties of Solids)TT, "
       "WADD TR 60-56, Part 2 (1960)",
       false},
  };
  for (const Case& c : wording) EXPECT_EQ(wordingFault(c.text, false).empty(), !c.broken) << c.text;
  // Called with false, the same text would be reported for its trailing blank.
  EXPECT_EQ(wordingFault("Schott, TT(Glasses)TT, ", true), "");
}

TEST(CatalogueWording, NoTextCarriesABrokenForm) {
  const CatalogueEntry* t = CatalogueRegistry::table();
  int checked = 0;
  for (int i = 0; i < CatalogueRegistry::count(); ++i) {
    const CatalogueEntry& e = t[i];
    // An alias repeats the text of its canonical entry, which is checked in its own turn, and
    // entries without a stored text have nothing to check.
    if (e.isAlias() || !e.text || !isWordedText(e.kind)) continue;
    ++checked;
    EXPECT_EQ(formFault(e.text->text()), "") << e.name << ": " << e.text->text();
  }
  // Guards against a filter or table that lets so few entries through that the test proves
  // nothing.
  EXPECT_GT(checked, 1000);
}

// A maker's document is cited with its number (and its date code where it
// has one), right after its title.
TEST(CatalogueWording, MakersDocumentsCarryTheirNumbers) {
  // The expected piece begins with the title's closing tag, so the number must follow the title
  // directly; a number elsewhere in the text does not count. More text may come after the piece.
  struct Case {
    const char* constant;
    const char* afterTitle;
  };
  const Case cases[] = {
      {"ReferencesDupont::DUPONT_VESPEL_S_LINE_DESIGN_GUIDE_H53668", ")TT, H-53668"},
      {"ReferencesDupont::DUPONT_VESPEL_TP8000_SERIES_DESIGN_HANDBOOK_K16393_PDF", ")TT, K-16393 (2007)"},
      {"ReferencesDupont::DUPONT_ZENITE_LCP_PRODUCT_PROPERTY_GUIDE_K15415_PDF", ")TT, K-15415"},
      {"ReferencesDupont::DUPONT_ZYTEL_MINLON_MOLDING_GUIDE_GNE_A11218_00_A1216_PDF", ")TT, GNE-A11218-00-A1216 (05/17)"},
      {"ReferencesDupont::DUPONT_MINLON_ZYTEL_DESIGN_GUIDE_H56843_PDF", ")TT, H-56843"},
      {"ReferencesDupont::DUPONT_GEARS_H_74537_2_PDF", ")TT, H-74537-2"},
  };
  for (const Case& c : cases) {
    const CatalogueEntry* e = CatalogueRegistry::find(c.constant);
    // Fatal assertions, because the entry and its text are dereferenced just below.
    ASSERT_NE(e, nullptr) << c.constant;
    ASSERT_NE(e->text, nullptr) << c.constant;
    const std::string text = e->text->text();
    EXPECT_NE(text.find(c.afterTitle), std::string::npos) << c.constant << ": " << text;
  }
}

TEST(CatalogueWording, SuppliedWordingsCarryNoDescriptionPhrases) {
  const CatalogueEntry* t = CatalogueRegistry::table();
  int checked = 0;
  for (int i = 0; i < CatalogueRegistry::count(); ++i) {
    const CatalogueEntry& e = t[i];
    // The form rules hold for each worded text, but the phrase rules only for entries marked as
    // supplied. A quotation mark or the word "which" is thus allowed in the others.
    if (e.isAlias() || !e.text || !e.supplied || !isWordedText(e.kind)) continue;
    ++checked;
    // The entry's kind decides whether the text may end in a comma or a blank.
    EXPECT_EQ(wordingFault(e.text->text(), e.kind == CatalogueKind::Partial), "") << e.name << ": " << e.text->text();
  }
  EXPECT_GT(checked, 1000);
}

// The maker's data-sheet citation serves the sheets of every one of its
// product lines (Ryton, Veradel, Amodel, KetaSpire ...): it names the maker,
// never one grade's sheet.
TEST(CatalogueWording, TheSolvayDataSheetCitationNamesTheMakerAlone) {
  const std::string text = ReferencesSolvay::SOLVAY_DATA_SHEET.text();
  EXPECT_NE(std::string::npos, text.find("Solvay")) << text;
  // A plain substring search with case, so a product name is caught anywhere in the citation,
  // inside its title as well.
  for (const char* line : {"Amodel", "Ryton", "Veradel", "KetaSpire", "AvaSpire", "Radel", "Udel", "Kyton"}) {
    EXPECT_EQ(std::string::npos, text.find(line)) << line << ": " << text;
  }
}
