// Evaluates the text and number expressions of one compiled data class.
// Each distinct text of a class is evaluated once and then copied.
#pragma once

#include <vector>

#include "data/DataBlobReader.h"
#include "data/DataBuilderArgs.h"
#include "data/DataNameResolver.h"

class DataExpressionEvaluator {
public:
  /// Resolves every name the table uses; an unknown name ends the program.
  explicit DataExpressionEvaluator(const DataBlobReader& table);

  /// The text whose index stands next in `in`.
  FXString text(DataBlobReader& in);
  /// The same text for reading only: a text used more than once in the
  /// class is not copied, any other is evaluated into `scratch`.  Valid
  /// until scratch changes or the evaluator ends.
  const FXString& textRef(DataBlobReader& in, FXString& scratch);
  double number(DataBlobReader& in);

private:
  const FXString& cachedText(std::uint32_t index);
  /// Appends the text expression at `in` to out.
  void evaluateText(DataBlobReader& in, FXString& out);
  void argument(DataBlobReader& in, DataBuilderArgs& args);
  const DataNameResolver::Builder* builderCall(DataBlobReader& in, std::uint32_t nameIndex,
                                               DataBuilderArgs& args);

  const DataBlobReader& table_;
  std::vector<const DataNameResolver::Resolved*> names_;
  std::vector<FXString> texts_;
  std::vector<bool> evaluated_;
};
