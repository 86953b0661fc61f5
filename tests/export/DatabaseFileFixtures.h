// SOLIDWORKS and Workbench database files as other programs and people
// leave them (comments, elements this program does not know, text in an
// element of its own), and the damages a file takes on disk, for the tests
// of the database window's reading and saving.
#pragma once

#include <string>
#include <vector>

#include "tests/export/ExportFixtures.h"

namespace DatabaseFileFixtures {

using namespace ExportFixtures;

/// The three materials of every fixture, in file order.
inline const std::vector<std::string>& names() {
  static const std::vector<std::string> n = {"Alpha", "Beta", "Gamma"};
  return n;
}

/// Material k of a fixture, as the program's writer makes it: each with
/// other properties, so that no two are laid out alike.
inline std::string materialText(bool workbench, int k) {
  static const std::initializer_list<int> sets[] = {{DENSITY}, {CONDUCTIVITY, MODULUS}, {DENSITY, MODULUS}};
  const char* name = names()[k].c_str();
  return (workbench ? workbenchMaterial(name, sets[k]) : solidWorksMaterial(name, sets[k])).text();
}

/// A SOLIDWORKS file of two classifications with a comment after the
/// curves and between two materials, an empty element of no known kind and
/// one holding text, and a comment after the end.
inline std::string solidWorksFile() {
  return std::string(W::getSolidWorksFileStart().text()) + "  <!-- kept after the curves -->\n" +
         "  <classification name=\"Steels\">\n" + materialText(false, 0) + "    <!-- between two materials -->\n" +
         materialText(false, 1) + "    <mycustom/>\n" + "  </classification>\n" +
         "  <classification name=\"Other\">\n" + materialText(false, 2) + "  </classification>\n" +
         "  <mycustom kind=\"note\">text of an element of its own</mycustom>\n" + "</mstns:materials>\n" +
         "<!-- after the end -->\n";
}

/// A Workbench file with a comment between two materials, Notes between
/// the materials and the Metadata and Loadcases after the Materials.
inline std::string workbenchFile() {
  return std::string(W::getZadarXML_WB_2_FileStart("9", "95").text()) + materialText(true, 0) +
         "      <!-- between two materials -->\n" + materialText(true, 1) + materialText(true, 2) +
         "      <Notes>between the materials and the metadata</Notes>\n" +
         W::getZadarXML_WB_2_Meta(true, false).text() + "    </MatML_Doc>\n" + "  </Materials>\n" +
         "  <Loadcases>\n" + "    <Loadcase name=\"Static\"/>\n" + "  </Loadcases>\n" + "</EngineeringData>\n";
}

inline std::string file(bool workbench) { return workbench ? workbenchFile() : solidWorksFile(); }

/// The text with every line feed made a CR LF.
inline std::string crlf(const std::string& text) {
  std::string out;
  for (char c : text) {
    if (c == '\n') out += '\r';
    out += c;
  }
  return out;
}

/// Empty when two texts are the same bytes, else where they first differ
/// and a few bytes of each from there (the files are too long to show).
inline std::string difference(const std::string& got, const std::string& want) {
  if (got == want) return "";
  size_t at = 0;
  while (at < got.size() && at < want.size() && got[at] == want[at]) ++at;
  return "differ at byte " + std::to_string(at) + " of " + std::to_string(got.size()) + "/" +
         std::to_string(want.size()) + ": got \"" + got.substr(at, 60) + "\", want \"" + want.substr(at, 60) + "\"";
}

/// The line (from 1) of a byte of a text.
inline int lineOf(const std::string& text, size_t at) {
  int line = 1;
  for (size_t i = 0; i < at && i < text.size(); ++i) line += text[i] == '\n';
  return line;
}

/// A damage a file takes: its name, the damaged text and the line the
/// damage starts on (0 for a file that ends early); a cut is found on that
/// line or, where the bytes on both sides of it happen to fit, further on.
struct Damage {
  std::string name;
  std::string text;
  int line;
  bool foundOnItsLine;
};

/// Where a fixture's material Beta can hold a second material: before the
/// end of its properties (SOLIDWORKS) or of its BulkDetails (Workbench).
inline size_t nestedAt(const std::string& good, bool workbench) {
  return good.find(workbench ? "        </BulkDetails>" : "      </physicalproperties>",
                   good.find(materialText(workbench, 1)));
}

/// A second material in its format's parent, as it goes inside another
/// material: its own line after the parent's start tag.
inline std::string nestedMaterial(bool workbench) {
  return workbench ? "        <MatML_Doc>\n" + materialText(true, 2) + "        </MatML_Doc>\n"
                   : "      <classification name=\"Inner\">\n" + materialText(false, 2) + "      </classification>\n";
}

/// An ASCII text as UTF-16LE with its mark, the character at `at` replaced
/// by one code unit.
inline std::string utf16le(const std::string& ascii, size_t at, unsigned unit) {
  std::string out = "\xFF\xFE";
  for (size_t i = 0; i < ascii.size(); ++i) {
    const unsigned u = i == at ? unit : (unsigned char)ascii[i];
    out += (char)(u & 0xff);
    out += (char)(u >> 8);
  }
  return out;
}

/// The damages of a good fixture: a run of NULs over its middle, a
/// material cut short (from its middle to the middle of the next one), a
/// value that is no number, the end cut off, words between two materials,
/// a material inside another one and, in the file as UTF-16, a code unit
/// that is half of a pair.
inline std::vector<Damage> damages(bool workbench) {
  const std::string good = file(workbench);
  std::vector<Damage> out;
  std::string nuls = good;
  const size_t middle = good.size() / 2;
  nuls.replace(middle, 300, std::string(300, '\0'));
  out.push_back({"NUL run", nuls, lineOf(good, middle), true});

  const size_t second = good.find(materialText(workbench, 1)), third = good.find(materialText(workbench, 2));
  const size_t from = second + materialText(workbench, 1).size() / 2;
  const size_t to = third + materialText(workbench, 2).size() / 2;
  std::string cut = good;
  cut.erase(from, to - from);
  out.push_back({"material cut short", cut, lineOf(good, from), false});

  const std::string number = workbench ? "7.850000e+03" : "2.000000e+11";
  const size_t value = good.find(number, second);
  std::string garbage = good;
  garbage.replace(value, number.size(), "7.8#!q0e+03");
  out.push_back({"value that is no number", garbage, lineOf(good, value), true});

  out.push_back({"end cut off", good.substr(0, good.size() * 2 / 3), 0, false});

  std::string stray = good;
  stray.insert(second, "stray words\n");
  out.push_back({"stray text", stray, lineOf(good, second), true});

  const size_t inner = nestedAt(good, workbench);
  out.push_back({"material in a material", good.substr(0, inner) + nestedMaterial(workbench) + good.substr(inner),
                 lineOf(good, inner) + 1, true});

  // "Alpha" with a UTF-16 unit that is half of a pair in place of its "l".
  const size_t alpha = good.find("Alpha") + 1;
  out.push_back({"unpaired UTF-16 surrogate", utf16le(good, alpha, 0xD800), lineOf(good, alpha), true});
  return out;
}

}  // namespace DatabaseFileFixtures
