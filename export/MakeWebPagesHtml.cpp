// The HTML side of the changes file: the key to the property symbols, the
// tables of listed materials and the page itself.
#include <algorithm>
#include <cstring>
#include <vector>

#include "catalog/DefinePropNames.h"
#include "export/ExportText.h"
#include "export/MakeWebPages.h"
#include "utilities/Utilities_voru.h"
#include "base/AtomicFileWriter.h"
#include "base/XML_Utilities.h"

namespace {

const char* const NBSP = "&nbsp;";
constexpr int KEY_COLUMNS = 5;
constexpr int LIST_COLUMNS = 5;
constexpr int LIST_CELL_PADDING = 8;

// Gives an empty string when n is zero or negative, so callers need no check of their own.
FXString repeated(const char* unit, int n) {
  FXString s;
  for (int i = 0; i < n; ++i) s += unit;
  return s;
}

// Line feeds become line breaks; what the text holds is kept.
FXString withBreaks(FXString s) {
  // The line feed is kept behind the break, so the HTML source stays split into lines as well.
  s.substitute("\n", "<BR>\n");
  return s;
}

const char* const RULE = "\n<HR STYLE=\"WIDTH:80%\">\n";

}  // namespace

// The three arrays belong to the caller and must each hold NUM_PROPERTIES strings, indexed by
// property and not by UI position. names keeps the symbol unescaped, while padded is ready to go
// into HTML.
void MakeWebPages::getPaddedNames(FXString* padded, FXString* names, FXString* blanks) {
  const int longest = DefinePropNames::getMaxShortNameLength();
  for (int p = 0; p < DefinePropNames::NUM_PROPERTIES; ++p) {
    names[p] = DefinePropNames::propName(DefinePropNames::SHORT_SYMBOL, p);
    // The padding is counted on the raw symbol, because an escaped character takes several
    // characters in the source but shows as one. With a longest symbol of 8, a symbol of 5 gets
    // three "&nbsp;".
    padded[p] = ExportText::xml(names[p]) + repeated(NBSP, std::max(0, longest - names[p].length()));
    blanks[p] = repeated(NBSP, names[p].length() + 1);
  }
}

// Escaping comes first. Done after the substitutions, it would turn the ampersand of "&epsilon;"
// into text. The tests on p confine each replacement to its own properties, so the same letters in
// another long name stay as they are.
FXString MakeWebPages::getNameWithHTMLGreekLetters(int p) {
  FXString name = ExportText::xml(DefinePropNames::propName(DefinePropNames::LONG_NAME, p));
  if (p == 14) name.substitute("e-N", "&epsilon;-N");
  if (p == 0) name.substitute("dL/L", "&Delta;L/L");
  if (p == 45 || p == 49) name.substitute("WL", "&lambda;");
  return name;
}

FXString MakeWebPages::getWebFragment(int p, const FXString& paddedName) {
  FXString s;
  // paddedName goes in as it stands, so it must already be escaped, as the padded array of
  // getPaddedNames is.
  s.format("<FONT FACE=\"%s\">%s</FONT> = %s%s<BR>\n", WEB_FONT_NAME_FOR_PROPERTY_SHORT_NAME.text(),
           paddedName.text(), getNameWithHTMLGreekLetters(p).text(), "");
  return s;
}

FXString MakeWebPages::getKeyToPropertiesTable(const FXString& title) {
  FXString padded[DefinePropNames::NUM_PROPERTIES], names[DefinePropNames::NUM_PROPERTIES],
      blanks[DefinePropNames::NUM_PROPERTIES];
  getPaddedNames(padded, names, blanks);
  FXString s = "<BR>" + title + "\n<BR><BR>\n<TABLE CELLPADDING=\"4\" summary=\"property name table\">\n";
  // k runs on through both loops, so the second one takes up where the full rows end. With 52
  // properties there are 10 full rows for k 0 to 49, and the last row holds k 50 and 51.
  const int fullRows = DefinePropNames::NUM_PROPERTIES / KEY_COLUMNS;
  int k = 0;
  for (int row = 0; row < fullRows; ++row) {
    s += "<TR><TD>\n";
    for (int c = 0; c < KEY_COLUMNS; ++c, ++k) {
      const int p = DefinePropNames::propertyOrderInUI[k];
      // The text behind a fragment closes its cell and opens the next one. The cell opened after
      // the fifth fragment stays empty and is closed together with the row.
      s += getWebFragment(p, padded[p]) + "</TD><TD>\n";
    }
    s += "</TD></TR>\n";
  }
  s += "<TR>\n";
  for (; k < DefinePropNames::NUM_PROPERTIES; ++k) {
    const int p = DefinePropNames::propertyOrderInUI[k];
    s += "<TD>\n" + getWebFragment(p, padded[p]) + "</TD>\n";
  }
  return s + "</TR>\n</TABLE>\n";
}

// The cells are taken as finished HTML and are not escaped here. With n = 0 the result is a table
// without rows.
FXString MakeWebPages::convertToHTMLTable(int n, bool breakWord, const FXString* cells, int columns,
                                          int cellPadding) {
  // A column count below 1 would make the remainders below divide by zero.
  if (columns < 1) columns = 1;
  FXString s, cell;
  s.format("<TABLE CELLPADDING=\"%d\">\n", std::max(0, cellPadding));
  for (int i = 0; i < n; ++i) {
    if (i % columns == 0) s += "<TR>\n";
    cell.format(breakWord ? "<TD class=\"cell-breakWord\">%s</TD>\n" : "<TD>%s</TD>\n", cells[i].text());
    s += cell;
    if (i % columns == columns - 1) s += "</TR>\n";
  }
  // With 7 cells in 5 columns, rows open at i = 0 and i = 5 and the first closes after i = 4. The
  // remainder is 2, so three empty cells fill the second row before it closes.
  if (n % columns != 0) {
    for (int i = n % columns; i < columns; ++i) s += "<TD></TD>\n";
    s += "</TR>\n";
  }
  return s + "</TABLE>\n\n";
}

// listEntries, listBoxIndices and detailBlocks are parallel: position i in each describes the same
// material, and the last two must be at least as long as the first. None of them is rearranged;
// order holds the sorted sequence and is used to index all three.
FXString MakeWebPages::getChangesPage(ChangesPage page, const ListBoxStruct* listBoxes,
                                      int numListBoxes) {
  const int n = page.listEntries.no();
  const OutputOptions::Formatting f = pageFormatting();
  FXString s, line;
  s += "<!DOCTYPE html>\n<html lang=\"en\">\n<HEAD>\n";
  line.format("<TITLE>%s</TITLE>\n", ExportText::xml(page.title).text());
  s += line;
  s += "<STYLE>\nimg {\nborder-width: 0;\nvertical-align: top;\n}\n.dfltt {\nfont-family: Arial, "
       "sans-serif;\nfont-size: 16px;\nfont-weight: normal;\nfont-style: normal;\ntext-decoration: "
       "none;\ntext-align: left;\ncolor: #000000;\n}\n</STYLE>";
  s += "</HEAD>\n\n";
  s += "<BODY>\n\n<DIV ID=\"Oobj95\">\n<DIV ID=\"Grtf72\" CLASS=\"dfltt\">\n<SPAN CLASS =\"txt0\">\n\n";
  FXString header = withBreaks(page.header);
  // The key table goes in after the breaks are made, because its own line feeds would otherwise
  // become "<BR>" inside the table markup.
  header.substitute(KEY_STRING_TO_PROPERTIES_TABLE, getKeyToPropertiesTable(KEY_TABLE_TITLE));
  s += header + "\n";
  s += RULE;

  // The entries in name order (the text after the link's opening tag);
  // list-box indices and detail blocks follow.
  std::vector<FXString> keys(n);
  std::vector<long> order(n);
  for (int i = 0; i < n; ++i) {
    const FXString& e = page.listEntries[i];
    // An entry such as "<A HREF=...>Steel</A>" gets the key "Steel</A>". Without a '>' find gives
    // -1, so the key starts at 0 and is the whole entry.
    keys[i] = e.mid(e.find('>') + 1, e.length());
    order[i] = i;
  }
  if (n > 1)
    Utilities_voru::orderSearchResultsAlphabetically(UserLabels::HTML_ENCODING, n, keys.data(),
                                                     order.data());

  // List boxes by title, byte-wise; equal titles keep their order.
  std::vector<int> boxes(numListBoxes);
  // Positions are sorted rather than the list boxes, since listBoxIndices refers to the boxes by
  // their original place.
  for (int b = 0; b < numListBoxes; ++b) boxes[b] = b;
  std::stable_sort(boxes.begin(), boxes.end(), [&](int a, int b) {
    return std::strcmp(listBoxes[a].title.text(), listBoxes[b].title.text()) < 0;
  });
  for (int b : boxes) {
    std::vector<FXString> cells;
    // Going through order keeps the cells of a box in name order. An entry whose index matches no
    // box appears in no table, but its detail block is still written below.
    for (int i = 0; i < n; ++i)
      if (page.listBoxIndices[order[i]] == b) cells.push_back(page.listEntries[order[i]]);
    if (cells.empty()) continue;
    const FXString title = UserLabels::getLabel(
        UserLabels::HTML_ENCODING, f, XML_Utilities::replaceInvalidXMLchars(listBoxes[b].title));
    line.format("<BR><STRONG>%s</STRONG><BR>", title.text());
    s += line;
    s += convertToHTMLTable((int)cells.size(), false, cells.data(), LIST_COLUMNS, LIST_CELL_PADDING) +
         "\n\n";
  }
  s += RULE;
  for (int i = 0; i < n; ++i) {
    const FXString block = UserLabels::getLabel(UserLabels::HTML_ENCODING, f,
                                                page.detailBlocks[order[i]]);
    // Shading goes by the position in the sorted sequence, so blocks 0, 2, 4 and so on get the
    // grey background.
    if (i % 2 == 0) {
      line.format("<p style=\"background-color:%s;\">", ALTERNATING_COLOR.text());
      s += line + block + "</p>" + "\n";
    } else {
      s += block + "\n";
    }
  }
  s += "\n<BR>\n</SPAN></DIV>\n</DIV>\n";
  s += "\n</BODY>\n</HTML>\n";
  return s;
}

bool MakeWebPages::writeChangesFile(const FXString& path, ChangesPage page,
                                    const ListBoxStruct* listBoxes, int numListBoxes, int* errorNumber) {
  return AtomicFileWriter::writeFile(path, getChangesPage(page, listBoxes, numListBoxes),
                                     AtomicFileWriter::KEEP_MODE, errorNumber);
}
