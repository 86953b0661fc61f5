// Data-set entries and range texts of the listings.
#include "export/MakeWebPages.h"

#include <charconv>
#include <cmath>
#include <cstddef>
#include <cstring>
#include <string>
#include <string_view>

#include "catalog/DefinePropNames.h"
#include "catalog/UserLabelsText.h"
#include "model/DataSetOrder.h"
#include "model/TransientTree.h"
#include "data/FunctionsForDataInput.h"
#include "data/RecordIndex.h"
#include "export/ListingLabelCache.h"

namespace {

using U = UserOptionsEnums;

constexpr long CARBON_INDEX = 5;
// Room for a range text: separator, four numbers and their units.
constexpr std::size_t RANGE_CHARS = 96;
const char* const TESTED_AT = "tested at";
const char* const RT_VALUE = "room temperature value";

double toC(double k) { return k - 273.15; }
double toF(double k) { return (k - 273.15) * 1.8 + 32.0; }

// The kelvin-and-Celsius form prints whole Celsius values without ".0".
FXString cleanKelvinForm(FXString s) {
  s.substitute(FXString(".0 ") + MakeWebPages::DEGREE_ENTITY + "C",
               FXString(" ") + MakeWebPages::DEGREE_ENTITY + "C");
  s.substitute("-0 K", "0 K");
  return s;
}

// FunctionsForDataInput::getValueAsStringWithCommas(x, limit, true)
// appended to out: the fixed-notation numbers, most of the listings' x
// ranges, written without a string made per step.
void appendNumber(std::string& out, double x, double limit) {
  if (x == 0.0) {
    out += '0';
    return;
  }
  char digits[UserLabelsText::FIXED_CHARS];
  const char* end = nullptr;
  if (!(std::fabs(x) > limit || x <= 0.01))
    end = UserLabelsText::fixedTo(digits, FunctionsForDataInput::displayDecimals(x), x);
  if (!end) {
    out += FunctionsForDataInput::getValueAsStringWithCommas(x, limit, true).text();
    return;
  }
  // Thousands commas in the whole part, the fraction's trailing zeros
  // dropped with the point when none is left.
  const char* point = static_cast<const char*>(std::memchr(digits, '.', (std::size_t)(end - digits)));
  const char* wholeEnd = point ? point : end;
  const std::ptrdiff_t whole = wholeEnd - digits;
  for (std::ptrdiff_t i = 0; i < whole; ++i) {
    if (i > 0 && (whole - i) % 3 == 0) out += ',';
    out += digits[i];
  }
  if (!point) return;
  const char* fractionEnd = end;
  while (fractionEnd > point + 1 && fractionEnd[-1] == '0') --fractionEnd;
  if (fractionEnd > point + 1) out.append(point, fractionEnd);
}

// The temperature range, two values or (not two) one.
void appendDegrees(std::string& s, bool two, double t1, double t2, U::TemperatureLabelUnits u, const char* prefix) {
  // The listings write tens of thousands of ranges: the numbers are those
  // of "%.0lf" and "%.1lf", the text made in one buffer without printf.
  static const std::string degrees = std::string(" ") + MakeWebPages::DEGREE_ENTITY.text();
  static const std::string celsius = degrees + "C", fahrenheit = degrees + "F";
  auto number = [&s](int decimals, double x, const std::string& unit) {
    char digits[UserLabelsText::FIXED_CHARS];
    if (const char* end = UserLabelsText::fixedTo(digits, decimals, x))
      s.append(digits, (std::size_t)(end - digits));
    else
      UserLabelsText::appendFixed(s, decimals, x);
    s += unit;
  };
  // "x1 unit to x2 unit", or "x1 unit" for a single value.
  auto values = [&](int decimals, double x1, double x2, bool two, const std::string& unit) {
    number(decimals, x1, unit);
    if (!two) return;
    s += " to ";
    number(decimals, x2, unit);
  };
  // "%s %.0lf %sC to %.0lf %sC (%.0lf %sF to %.0lf %sF)", "%s %.0lf K to
  // %.0lf K (%.1lf %sC to %.1lf %sC)" and their single values "%s %.0lf
  // %sC (%.0lf %sF)", "%s %.0lf K (%.1lf %sC)".
  (s += prefix) += ' ';
  if (u == U::C_AND_F) {
    values(0, toC(t1), toC(t2), two, celsius);
    s += " (";
    values(0, toF(t1), toF(t2), two, fahrenheit);
  } else {
    values(0, t1, t2, two, " K");
    s += " (";
    values(1, toC(t1), toC(t2), two, celsius);
  }
  s += ')';
}

// What the entry of one data set shows, read from its tree or from the
// compiled record index alike.
struct ListedSet {
  bool namesInPlace;  ///< the names are texts of the compiled record index, as listed
  const char* phaseName;
  FXint phaseLength;
  const char* orientationName;  ///< null at phase level
  FXint orientationLength;
  bool testedAt;  ///< the names as stored hold "tested at" (asked only where the range reads it)
  bool single;
  double first, last, refT;  ///< the first and last break point, the reference temperature
  bool larsonMiller;         ///< an orientation's Larson-Miller data, with its whole-kelvin range
  int lmpMin, lmpMax;
  FXString identifier;  ///< of a set of the tree; those of the index are written from their place
  long uniqueID;
  int phase, orientation;
};

bool contains(const char* text, FXint length, const char* what) {
  return std::string_view(text, (std::size_t)length).find(what) != std::string_view::npos;
}

// The range of one data set: temperatures, the x range, or the
// room-temperature remark.
std::string rangeOf(int p, const ListedSet& s, bool testedAt) {
  const char* sep = MakeWebPages::DATASET_LINE_SEPARATOR_TEXT.text();
  std::string r;
  r.reserve(RANGE_CHARS);
  if (s.single) return r.append(sep).append(" ").append(RT_VALUE);
  if (DefinePropNames::isPropTemperatureDependent(p)) {
    MakeWebPages::appendTemperatureRange(r, p, s.first, s.last, U::C_AND_F, sep);
    return r;
  }
  // The whole kelvin of Larson-Miller data, as "%.0lf" writes them.
  if (s.larsonMiller) {
    appendDegrees(r, true, s.lmpMin, s.lmpMax, U::C_AND_F, sep);
    return r;
  }
  if (!testedAt) MakeWebPages::appendTemperatureRange(r, p, s.refT, 0.0, U::C_AND_F, sep);
  MakeWebPages::appendRange(r, p, s.first, s.last, UserLabels::PLAIN_TEXT_ENCODING);
  return r;
}

// What rangeOf reads of a set, the rest zero: sets with the same key have
// the same range, in any property's listing.
ListingLabelCache::RangeKey rangeKey(int p, const ListedSet& s, bool testedAt) {
  enum { SINGLE, TEMPERATURES, LARSON_MILLER, X_ONLY, REFERENCE_AND_X };
  // The first three forms are written alike for every property (-1).
  if (s.single) return {-1, SINGLE, 0, 0, 0, 0, 0};
  if (DefinePropNames::isPropTemperatureDependent(p)) return {-1, TEMPERATURES, s.first, s.last, 0, 0, 0};
  if (s.larsonMiller) return {-1, LARSON_MILLER, 0, 0, 0, s.lmpMin, s.lmpMax};
  if (testedAt) return {p, X_ONLY, s.first, s.last, 0, 0, 0};
  return {p, REFERENCE_AND_X, s.first, s.last, s.refT, 0, 0};
}

// DataSetIdentifier::text, "%ld|%d|%d|%d", written at digits (room for
// IDENTIFIER_CHARS); the end of what was written.
constexpr std::size_t IDENTIFIER_CHARS = 4 * 24;
char* identifierTo(char* digits, long uniqueID, int property, int phase, int orientation) {
  char* at = std::to_chars(digits, digits + 24, uniqueID).ptr;
  for (const int n : {property, phase, orientation}) {
    *at++ = '|';
    at = std::to_chars(at, at + 22, n).ptr;
  }
  return at;
}

// Room for an entry put together on the stack and appended at once: the
// text is spared the blanking of a resize, and the short fixed pieces are
// copied without a call.
constexpr std::size_t ENTRY_CHARS = 512;
// "*: ", the lead of an orientation, " ", "\t" and "\n\n", with room to spare.
constexpr std::size_t FIXED_PIECES_CHARS = 32;

char* put(char* out, std::string_view piece) {
  std::memcpy(out, piece.data(), piece.size());
  return out + piece.size();
}

// The entry of one data set, led by the name as listed (name* for a single
// value).  Every piece is as listed (ListingLabelCache), cleaned twice: the
// entries are cleaned as a whole once more, and no degree entity or "-0 C"
// can span the ": ", blanks, bars, tabs and line ends between the pieces
// (a range starts with its separator or is empty), so that pass cleans
// each piece again.  The name and identifier are as "%s" writes them (up
// to a first NUL).
void appendEntry(int p, const ListedSet& s, std::string_view name, ListingLabelCache& labels, std::string& text) {
  // The blank, separator and blank before an orientation's name.
  static const std::string orientationLead = std::string(" ") + MakeWebPages::DATASET_LINE_SEPARATOR_TEXT.text() + " ";
  const bool testedAt = s.testedAt;
  auto listed = [&](const char* chars, FXint length) {
    return s.namesInPlace ? labels.listedInPlace(chars, length) : labels.label(chars, length);
  };
  const std::string_view phase = listed(s.phaseName, s.phaseLength);
  const std::string_view orientation = s.orientationName ? listed(s.orientationName, s.orientationLength) : "";
  const std::string_view range = labels.range(rangeKey(p, s, testedAt), [&] { return rangeOf(p, s, testedAt); });
  const std::string_view treeIdentifier = s.namesInPlace ? std::string_view() : std::string_view(s.identifier.text());
  const std::size_t n = name.size() + phase.size() + orientation.size() + range.size() + treeIdentifier.size() +
                        FIXED_PIECES_CHARS + IDENTIFIER_CHARS;
  char entry[ENTRY_CHARS];
  std::string longEntry;  // one longer than the room on the stack
  if (n > ENTRY_CHARS) longEntry.resize(n);
  char* const start = n > ENTRY_CHARS ? &longEntry[0] : entry;
  char* out = put(start, name);
  out = s.single ? put(out, "*: ") : put(out, ": ");
  out = put(out, phase);
  if (s.orientationName) out = put(put(out, orientationLead), orientation);
  *out++ = ' ';
  out = put(out, range);
  *out++ = '\t';
  out = s.namesInPlace ? identifierTo(out, s.uniqueID, p, s.phase, s.orientation) : put(out, treeIdentifier);
  out = put(out, "\n\n");
  text.append(start, (std::size_t)(out - start));
}

// Whether the names as stored say the set was tested at a condition.
bool saysTestedAt(const char* phaseName, FXint phaseLength, const char* orientationName, FXint orientationLength) {
  return contains(phaseName, phaseLength, TESTED_AT) ||
         (orientationName && contains(orientationName, orientationLength, TESTED_AT));
}

// Whether the range of a set reads its names: only an x range led by the
// reference temperature does, and most sets are not asked.
bool rangeReadsNames(int p, bool single, bool larsonMiller) {
  return !single && !larsonMiller && !DefinePropNames::isPropTemperatureDependent(p);
}

template <typename Level>
ListedSet fromTree(int p, const FXString& phaseName, const FXString* orientationName, const Level& level,
                   bool larsonMiller, int lmpMin, int lmpMax) {
  const bool single = level.isSinglePointData();
  const char* orientation = orientationName ? orientationName->text() : nullptr;
  const FXint orientationLength = orientationName ? orientationName->length() : 0;
  const bool testedAt = rangeReadsNames(p, single, larsonMiller) &&
                        saysTestedAt(phaseName.text(), phaseName.length(), orientation, orientationLength);
  return ListedSet{false, phaseName.text(), phaseName.length(), orientation, orientationLength, testedAt, single,
                   single ? 0.0 : level.getTemperature(0), single ? 0.0 : level.getTemperature(level.getNumEquation()),
                   level.getRefTemperatureK(), larsonMiller, lmpMin, lmpMax, level.getDatasetUniqueIdentifierStr(),
                   0, 0, 0};
}

// The entries of the material's tree, in the order of its data sets; a
// tree the load had left unbuilt is dropped again.
void treeEntries(int p, const Material& m, std::string_view name, ListingLabelCache& labels, std::string& text) {
  const TransientTree tree(m);
  DataSetOrder::walk(m, p, [&](const DataSetOrder::Level& level) {
    const FXString phaseName = level.phaseNode->getName();
    if (!level.orientationNode) {
      appendEntry(p, fromTree(p, phaseName, nullptr, *level.phaseNode, false, 0, 0), name, labels, text);
      return true;
    }
    const Orientation& o = *level.orientationNode;
    const FXString oName = o.getName();
    const bool lmp = o.getEquationType() == EquationTypeEnums::LMP;
    appendEntry(p, fromTree(p, phaseName, &oName, o, lmp, lmp ? o.getLMP_MinT() : 0, lmp ? o.getLMP_MaxT() : 0), name,
                labels, text);
    return true;
  });
}

// Whether the index holds all the entries show of the record's sets: every
// set of its tree, each identified by the record's unique ID and its place,
// each curve with its break points.
bool indexShows(const RecordIndex::Record& r, int p) {
  if (!r || !r.setsIndexed() || !r.setIdsOfRecord()) return false;
  for (const RecordIndex::Set s : r.sets(p))
    if (!s.isSingleValue() && s.segmentCount() < 1) return false;
  return true;
}

// The entries of a record from the index, its tree unbuilt.
void indexEntries(int p, const RecordIndex::Record& r, long uniqueID, std::string_view name, ListingLabelCache& labels,
                  std::string& text) {
  for (const RecordIndex::Set s : r.sets(p)) {
    const RecordIndex::Text phaseName = s.phaseName(), orientationName = s.orientationName();
    const RecordIndex::Text phaseListed = s.listedPhaseName(), orientationListed = s.listedOrientationName();
    const bool atPhase = s.orientation() < 0;
    const bool single = s.isSingleValue();
    const bool lmp = !atPhase && s.equationType() == EquationTypeEnums::LMP;
    const bool testedAt = rangeReadsNames(p, single, lmp) &&
                          saysTestedAt(phaseName.chars, (FXint)phaseName.length,
                                       atPhase ? nullptr : orientationName.chars, (FXint)orientationName.length);
    const ListedSet listed{true, phaseListed.chars, (FXint)phaseListed.length,
                           atPhase ? nullptr : orientationListed.chars, (FXint)orientationListed.length, testedAt,
                           single, single ? 0.0 : s.breakPoints()[0],
                           single ? 0.0 : s.breakPoints()[s.segmentCount()], s.referenceTemperatureK(), lmp,
                           s.lmpMinT(), s.lmpMaxT(),
                           FXString(), uniqueID, s.phase(), s.orientation()};
    appendEntry(p, listed, name, labels, text);
  }
}

}  // namespace

FXString MakeWebPages::getDataSetsDescription(int p, long index, const Material& m, const FXString& name) {
  ListingLabelCache labels(listingFormatting());
  std::string text;
  appendDataSetsDescription(text, p, index, m, name, labels);
  return FXString(text.data(), (FXint)text.size());
}

void MakeWebPages::appendDataSetsDescription(std::string& text, int p, long index, const Material& m,
                                             const FXString& name, ListingLabelCache& labels) {
  if (!RecordIndex::offers(m, p)) return;
  if (index == CARBON_INDEX) {
    text += "see Carbons";
    return;
  }
  // The entries are cleaned (ListingLabelCache::clean) as a whole: as no
  // match spans the pieces, that is each piece cleaned once more.  Most
  // names hold nothing the clean-up changes, and are taken as they are.
  FXString cleaned;
  const bool changes = ListingLabelCache::cleanChanges(name.text(), (std::size_t)name.length());
  if (changes) {
    cleaned = name;
    ListingLabelCache::clean(cleaned);
    ListingLabelCache::clean(cleaned);
  }
  const std::string_view listedName = changes ? cleaned.text() : name.text();
  const RecordIndex::Record record = RecordIndex::of(m);
  if (indexShows(record, p)) {
    indexEntries(p, record, m.getUniqueID(), listedName, labels, text);
  } else {
    treeEntries(p, m, listedName, labels, text);
  }
}

FXString MakeWebPages::getRangeString(int p, double x1, double x2, UserLabels::Encoding e) {
  std::string s;
  appendRange(s, p, x1, x2, e);
  return FXString(s.data(), (FXint)s.size());
}

void MakeWebPages::appendRange(std::string& s, int p, double x1, double x2, UserLabels::Encoding e) {
  const char* prefix =
      e == UserLabels::HTML_ENCODING ? DATASET_LINE_SEPARATOR_WEB.text() : DATASET_LINE_SEPARATOR_TEXT.text();
  auto between = [&](double limit, const char* unitFirst, const char* unitLast) {
    (s += prefix) += ' ';
    appendNumber(s, x1, limit);
    (s += unitFirst) += " to ";
    appendNumber(s, x2, limit);
    s += unitLast;
  };
  switch (p) {
    case 6: case 14: between(999, " cycles", " cycles"); break;
    case 4: case 12: case 35: case 36: case 39: between(999, "", " mm/mm strain"); break;
    case 34: case 51: between(999, "/s", "/s"); break;
    case 22: case 30: case 37: between(x2 < 10000 ? 10001 : 999, " h", " h"); break;
    case 41: case 42:
      (((s += prefix) += ' ') += UserLabels::Hz_str(x1).text()) += " to ";
      s += UserLabels::Hz_str(x2).text();
      break;
    case 45: case 49: {
      const bool micro = x1 > 999.99 && x2 > 999.99;
      auto wave = [&](double x) {
        FXString v;
        if (!micro) return v.format("%.0lf", x), v;
        v.format("%.*lf", 1, x / 1000.0);
        if (v.length() >= 2 && v.right(2) == ".0") v.format("%.0lf", x / 1000.0);
        return v;
      };
      const FXString unit = micro ? (e == UserLabels::HTML_ENCODING ? "&micro;" : "u") : "n";
      FXString r;
      s += r.format("%s %s %sm to %s %sm", prefix, wave(x1).text(), unit.text(), wave(x2).text(), unit.text()).text();
      break;
    }
    default: break;
  }
}

FXString MakeWebPages::getTemperatureRangeString(int p, double t1, double t2,
                                                 U::TemperatureLabelUnits u,
                                                 const FXString& prefix) {
  std::string s;
  s.reserve(RANGE_CHARS);
  appendTemperatureRange(s, p, t1, t2, u, prefix.text());
  const FXString text(s.data(), (FXint)s.size());
  return u == U::K_AND_C ? cleanKelvinForm(text) : text;
}

void MakeWebPages::appendTemperatureRange(std::string& s, int p, double t1, double t2, U::TemperatureLabelUnits u,
                                          const char* prefix) {
  appendDegrees(s, DefinePropNames::isPropTemperatureDependent(p), t1, t2, u, prefix);
}


FXString MakeWebPages::getTemperatureRangeString(int, int t1, int t2, U::TemperatureLabelUnits u,
                                                 const FXString& prefix) {
  const char* d = DEGREE_ENTITY.text();
  FXString s;
  if (u == U::C_AND_F)
    s.format("%s %.0lf %sC to %.0lf %sC (%.0lf %sF to %.0lf %sF)", prefix.text(), toC(t1), d,
             toC(t2), d, toF(t1), d, toF(t2), d);
  else
    s.format("%s %d K to %d K (%.1lf %sC to %.1lf %sC)", prefix.text(), t1, t2, toC(t1), d, toC(t2), d);
  return u == U::K_AND_C ? cleanKelvinForm(s) : s;
}

OutputOptions::Formatting MakeWebPages::listingFormatting() { return RecordIndex::listedNameFormatting(); }

OutputOptions::Formatting MakeWebPages::pageFormatting() {
  OutputOptions::Formatting f = listingFormatting();
  f.powerOfTenTypeForLabelsNotes = U::BLANK_TIMES_TEN_SUPERSCRIPT;
  return f;
}
