// Evaluates the text and number expressions of one compiled data class.
// A text the class uses more than once is evaluated once and then shared
// by every data set that holds it; a text that is one literal or one named
// text is not evaluated at all: the data sets refer to the table's string or
// the catalogue's text.
#pragma once

#include <cstdint>
#include <vector>

#include "data/DataBlobReader.h"
#include "data/DataBuilderArgs.h"
#include "data/DataNameResolver.h"
#include "model/SharedText.h"

class DataExpressionEvaluator {
public:
  /// Resolves each name the table uses when it is first used; an unknown
  /// name ends the program.
  /// copyTexts: every text is evaluated into a text of its own, as the
  /// program did before it referred to the tables (for the comparison of both).
  /// atomicWeights: the array the class takes, for its composition builders.
  explicit DataExpressionEvaluator(const DataBlobReader& table, bool copyTexts = false,
                                   const double* atomicWeights = nullptr);

  /// The text whose index stands next in `in`.
  FXString text(DataBlobReader& in);
  /// The same text for a data set to hold: a text used more than once in
  /// the class is the same shared text each time.
  SharedText sharedText(DataBlobReader& in);
  double number(DataBlobReader& in);
  /// Text i of the table as a data set gets it; readsAtomicWeights tells
  /// whether a builder of it read the atomic weights (the text then differs
  /// from class to class of weights).
  FXString evaluated(std::uint32_t index, bool* readsAtomicWeights);
  /// From now on text index reads as string `string` of the table, worked
  /// out beforehand for the weights the class has.
  void useString(std::uint32_t index, std::uint32_t string);

private:
  const SharedText& cachedText(std::uint32_t index);
  /// What evaluated_ holds for a text: not evaluated yet, evaluated into
  /// texts_, or given beforehand (useString).
  enum : std::uint8_t { NOT_YET = 0, DONE = 1, GIVEN = 2 };
  bool given(std::uint32_t index) const { return index < evaluated_.size() && evaluated_[index] == GIVEN; }
  /// String `v` of the table as a data set holds it: the table's own
  /// characters, or a copy where the texts are copied.
  SharedText tableString(const DataBlobReader::View& v) const;
  /// Whether text index is one literal or one named text; it is then set
  /// to refer to that text.
  bool lastingText(std::uint32_t index, SharedText& text) const;
  /// Appends the text expression at `in` to out.
  void evaluateText(DataBlobReader& in, FXString& out);
  void argument(DataBlobReader& in, DataBuilderArgs& args);
  const DataNameResolver::Builder* builderCall(DataBlobReader& in, std::uint32_t nameIndex,
                                               DataBuilderArgs& args);

  const DataBlobReader& table_;
  /// Name n resolved (on its first use; an unknown name ends the program),
  /// or null for an index outside the name pool.
  const DataNameResolver::Resolved* name(std::uint32_t n) const;
  mutable std::vector<const DataNameResolver::Resolved*> names_;
  std::vector<SharedText> texts_;
  std::vector<std::uint8_t> evaluated_;  // NOT_YET, DONE or GIVEN
  bool copyTexts_;
  bool weightsRead_ = false;
  const double* atomicWeights_;
};
