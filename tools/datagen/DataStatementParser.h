// Parses the statements of one expanded data file into a class definition.
#pragma once

#include <string>
#include <vector>

#include "DataClassDef.h"
#include "DataNameTable.h"
#include "DataToken.h"

// Serves for one parse of one file: the cursor and the error start fresh with the object and parse
// does not reset them. Only references to the name table and the tokens are held, so both must
// outlive the parser.
class DataStatementParser {
public:
  DataStatementParser(const DataNameTable& names, const std::vector<DataToken>& tokens)
      : names_(names), t_(tokens) {}

  bool parse(DataClassDef& out, std::string& error);

private:
  const DataToken& peek(size_t ahead = 0) const;
  const DataToken& next();
  bool atLineEnd() const;
  bool fail(const std::string& what);
  bool expectLineEnd();

  DataExprPtr parseText();
  DataExprPtr parseTextPart();
  DataExprPtr parseNumber();
  DataExprPtr parseBinary(DataExprPtr (DataStatementParser::*operand)(), char op1, char op2);
  DataExprPtr parseProduct();
  DataExprPtr parseUnary();
  DataExprPtr parsePrimaryNumber();
  DataExprPtr parseNumberItem();
  DataExprPtr parseCall(const std::string& name, bool wantText, int line);
  DataExprPtr parseProperty();
  DataExprPtr parseFit();

  bool parseSetHeader(DataSetDef& set, bool single);
  bool parseSetField(DataSetDef& set, const std::string& key);
  bool finishSet(DataSetDef& set);
  bool parseNumberList(std::vector<DataExprPtr>& out, size_t minCount, size_t maxCount);

  const DataNameTable& names_;
  const std::vector<DataToken>& t_;
  // Index of the next token to read. parseCall also sets it back to retry an argument list with
  // another overload.
  size_t pos_ = 0;
  // Empty as long as nothing has failed; parse takes its result from that.
  std::string error_;
};
