// Evaluates the text and number expressions of one compiled data class.
#pragma once

#include <vector>

#include "data/DataBlobReader.h"
#include "data/DataBuilderArgs.h"
#include "data/DataNameResolver.h"

class DataExpressionEvaluator {
public:
  /// Resolves every name the table uses; an unknown name ends the program.
  explicit DataExpressionEvaluator(DataBlobReader& reader);

  FXString text();
  double number();
  /// One typed argument ('s' or 'n' tag first) appended to args.
  void argument(DataBuilderArgs& args);

private:
  const DataNameResolver::Builder* builderCall(std::uint32_t nameIndex, DataBuilderArgs& args);

  DataBlobReader& in_;
  std::vector<DataNameResolver::Resolved> names_;
};
