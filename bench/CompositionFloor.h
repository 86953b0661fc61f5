// The floor of a composition search: the comparison the search makes, each
// row of the query (an amount within a range, or an element absent) against
// the compared part of every composition the search compares, with what
// the search works out before it compares (which materials it compares and
// the part of each composition) done beforehand; for a filled-polymer
// search, every compared polymer's filler content within the range.
#pragma once

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "catalog/UserLabels.h"
#include "model/ElementConcentration.h"
#include "search/CompositionQuery.h"
#include "search/CompositionSearch.h"
#include "search/CompositionTables.h"

class CompositionFloor {
public:
  CompositionFloor(const FXArray<Material>& materials, const ListBoxStruct* boxes, const char* query,
                   const CompositionSearch::Options& options)
      : unknownFiller_(options.includeUnknownFiller) {
    const FXString base = FoxCompat::upperAscii(FXString(query).before(CompositionQuery::SECTION_SEPARATOR).trim());
    FXString names[CompositionQuery::MAX_ROWS];
    double mins[CompositionQuery::MAX_ROWS], maxs[CompositionQuery::MAX_ROWS];
    bool excludes[CompositionQuery::MAX_ROWS];
    const int n = CompositionQuery::getElementsAndRanges(false, query, CompositionQuery::MAX_ROWS, names, mins, maxs,
                                                         excludes);
    const bool wholeWord = base == FoxCompat::upperAscii(CompositionTables::SALTS_STR) ||
                           base == FoxCompat::upperAscii(CompositionTables::GLASSES_STR);
    for (int r = 0; r < n; ++r)
      if (!names[r].empty()) rows_.push_back(rowOf(names[r].text(), mins[r], maxs[r], excludes[r], wholeWord));
    if (rows_.empty()) return;
    // The materials the search compares: those that the same query with a
    // row that takes any amount finds.
    CompositionSearch::Options all = options;
    all.includeUnknownFiller = true;
    const FXString anyAmount = base + CompositionQuery::SECTION_SEPARATOR + names[0] + " -1e9 1e9 0 |";
    const CompositionSearch::Result compared = CompositionSearch::run(materials, boxes, anyAmount, all, materials.no());
    filled_ = compared.filled;
    for (long i : compared.indices) {
      const Material& m = materials[(FXint)i];
      if (filled_) {
        fillers_.push_back(m.getFillerContentWtPct());
        continue;
      }
      FXString part = wholeWord ? CompositionSearch::saltOrGlassPart(
                                      UserLabels::getCompoWithSubScripts(UserLabels::PLAIN_TEXT_ENCODING,
                                                                         m.getComposition()),
                                      options.saltsByWeightPercent)
                                : CompositionSearch::weightPercentPart(m.getComposition());
      // Whole words are compared with a blank before each comma.
      if (wholeWord) part.substitute(",", " ,");
      parts_.push_back(part.text());
    }
  }

  /// The materials compared.
  std::size_t compared() const { return filled_ ? fillers_.size() : parts_.size(); }

  /// One pass: the number of compared materials that every row accepts.
  long pass() const {
    long accepted = 0;
    if (filled_) {
      const Row& r = rows_[0];
      for (double f : fillers_)
        accepted += (r.min + CompositionSearch::FILLER_RAISE <= f && f <= r.max + CompositionSearch::FILLER_RAISE) ||
                    (unknownFiller_ && Material::fillerContentIsUndefined(f));
      return accepted;
    }
    for (const std::string& part : parts_) {
      bool all = true;
      for (std::size_t r = 0; r < rows_.size() && all; ++r) all = inRange(part, rows_[r]);
      accepted += all;
    }
    return accepted;
  }

private:
  /// Amounts are compared this far beyond the range, as the search compares them.
  static constexpr double TOLERANCE = 1e-6;

  struct Row {
    std::string element;
    std::string token;        ///< the element as the search finds it
    std::string alternative;  ///< a one-letter symbol before a comma
    std::string maxForm;      ///< the element with an upper bound only
    double min, max;
    bool absent;
    bool wholeWord;
  };

  static Row rowOf(const std::string& element, double min, double max, bool absent, bool wholeWord) {
    Row r{element, element, "", " " + element + " max", min, max, absent, wholeWord};
    if (wholeWord || element.size() == 1) r.token = " " + element + " ";
    if (!wholeWord && element.size() == 1) r.alternative = " " + element + ",";
    return r;
  }

  // Whether the part holds the row's element within its range: the amount
  // before the element (since the comma before it) is a number, a range
  // "(a-b)" or an upper bound "a E max"; a balance is left to the search's
  // own reading.
  static bool inRange(const std::string& part, const Row& r) {
    const bool hasMax = part.find(r.maxForm) != std::string::npos;
    std::size_t at = part.find(r.token);
    if (at == std::string::npos && !r.alternative.empty()) at = part.find(hasMax ? r.maxForm : r.alternative);
    if (r.absent) return at == std::string::npos;
    if (at == std::string::npos) return r.min < TOLERANCE;
    const std::size_t comma = at > 0 ? part.rfind(',', at - 1) : std::string::npos;
    const char* amount = part.c_str() + (comma == std::string::npos ? 0 : comma + 1);
    while (*amount == ' ') ++amount;
    char* end = nullptr;
    if (*amount == '(') {
      double a = std::strtod(amount + 1, &end), b = a;
      if (*end == '-') b = std::strtod(end + 1, &end);
      return std::min(a, b) <= r.max + TOLERANCE && std::max(a, b) >= r.min - TOLERANCE;
    }
    const double v = std::strtod(amount, &end);
    if (end == amount)
      return ElementConcentration::elementConcentrationIsInRange(part.c_str(), r.element.c_str(), r.min, r.max, false,
                                                                 r.wholeWord);
    if (hasMax) return 0.0 <= r.max + TOLERANCE && v >= r.min - TOLERANCE;
    return r.min - TOLERANCE <= v && v <= r.max + TOLERANCE;
  }

  std::vector<Row> rows_;
  std::vector<std::string> parts_;
  std::vector<double> fillers_;
  bool filled_ = false;
  bool unknownFiller_;
};
