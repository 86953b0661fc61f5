// Expressions of a data file after parsing: texts and numbers built from
// literals, named constants and builder calls.
#pragma once

#include <memory>
#include <string>
#include <vector>

struct DataExpr {
  enum Kind {
    TEXT_LITERAL,   // text
    NUMBER,         // number (value), unit 'K' plain, 'C' Celsius, 'F' Fahrenheit
    NAMED,          // name (a text or number constant)
    CALL,           // name(args)
    CONCAT,         // args joined (texts)
    BINARY,         // op, args[0] op args[1] (numbers)
    NEGATE,         // -args[0]
  };
  Kind kind = TEXT_LITERAL;
  bool isText = true;  // the type of the value
  std::string text;    // literal text or name
  double value = 0;
  char unit = 'K';
  char op = 0;
  std::vector<std::shared_ptr<DataExpr>> args;
  int line = 0;
};

typedef std::shared_ptr<DataExpr> DataExprPtr;
