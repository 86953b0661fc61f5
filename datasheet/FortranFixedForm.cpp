/*
 * Turns Fortran text into fixed-form source whose lines end within LAST_COLUMN. apply works line
 * by line: comments are wrapped, while statements are put in upper case, given double-precision
 * literals and then split. The split comes last because the added "D0" makes a statement longer.
 */
#include "datasheet/FortranFixedForm.h"

#include <cctype>
#include <string>

#include "numeric/CodeOutputTexts.h"

namespace {

// The first column alone decides, so a statement has to be indented: "CALL" at the start of a line
// would count as a comment.
bool isCommentLine(const FXString& line) {
  if (line.empty()) return true;
  const char c = line[0];
  return c == 'C' || c == 'c' || c == '*' || c == '!';
}

bool isNameChar(char c) { return std::isalnum((unsigned char)c) || c == '_'; }
bool isDigit(char c) { return std::isdigit((unsigned char)c) != 0; }

// The five blanks and the mark of a continuation line.
const char* const CONTINUATION = "     &";
// A break is looked for no earlier than this column, so no line gets short.
constexpr int EARLIEST_BREAK = 40;

// A comment line as comment lines within LAST_COLUMN, each with the
// line's own opener ("C ", "! ", "* ").
FXString commentWithin(const FXString& line) {
  if (line.length() <= FortranFixedForm::LAST_COLUMN) return line;
  const int openerLength = line.length() > 1 && line[1] == ' ' ? 2 : 1;
  const FXString opener = line.left(openerLength);
  FXString wrapped = CodeOutputTexts::wrapAsComment(line.mid(openerLength, line.length() - openerLength),
                                                    "", opener, "", FortranFixedForm::LAST_COLUMN);
  return wrapped.trunc(wrapped.length() - 1);  // the line end is the caller's
}

}  // namespace

// Real literals become double precision: "1.5" gives "1.5D0" and "2.5E-3" gives "2.5D-3", while
// the integer "10" stays as it is. Names are copied whole so that their digits are not taken for
// numbers.
FXString FortranFixedForm::doublePrecisionLiterals(const FXString& statement) {
  const std::string in(statement.text(), statement.length());
  std::string out;
  size_t i = 0;
  while (i < in.size()) {
    const char c = in[i];
    if (std::isalpha((unsigned char)c) || c == '_') {
      // A name, digits and all ("TIME_H", "A2024_T3").
      const size_t start = i;
      while (i < in.size() && isNameChar(in[i])) ++i;
      out += in.substr(start, i - start);
      continue;
    }
    const bool numberStart = isDigit(c) || (c == '.' && i + 1 < in.size() && isDigit(in[i + 1]));
    if (!numberStart) {
      out += c;
      ++i;
      continue;
    }
    std::string number;
    bool real = false;
    while (i < in.size() && isDigit(in[i])) number += in[i++];
    // A point followed by a letter is not taken as a decimal point: in "1.AND." it belongs to the
    // operator, and the 1 stays an integer.
    if (i < in.size() && in[i] == '.' && !(i + 1 < in.size() && std::isalpha((unsigned char)in[i + 1]))) {
      real = true;
      number += in[i++];
      while (i < in.size() && isDigit(in[i])) number += in[i++];
    }
    bool exponent = false;
    if (i < in.size() && (in[i] == 'E' || in[i] == 'e' || in[i] == 'D' || in[i] == 'd')) {
      size_t j = i + 1;
      if (j < in.size() && (in[j] == '+' || in[j] == '-')) ++j;
      // The letter counts as an exponent only when a digit follows, after an optional sign;
      // otherwise nothing is consumed.
      if (j < in.size() && isDigit(in[j])) {
        exponent = true;
        real = true;
        number += 'D';
        number += in.substr(i + 1, j - i - 1);
        i = j;
        while (i < in.size() && isDigit(in[i])) number += in[i++];
      }
    }
    if (real && !exponent) number += "D0";
    out += number;
  }
  return FXString(out.c_str(), (FXint)out.size());
}

// lastColumn must leave room after the six characters of the continuation mark, or the rest never
// gets shorter and the loop does not end.
FXString FortranFixedForm::continuationLines(const FXString& statement, int lastColumn) {
  FXString rest = statement;
  FXString out;
  bool first = true;
  while (true) {
    const FXString lead = first ? FXString() : FXString(CONTINUATION);
    const int room = lastColumn - lead.length();
    if (rest.length() <= room) {
      out += lead + rest;
      return out;
    }
    // Break after a blank, an operator or a bracket; blanks mean nothing
    // in fixed form, so the statement reads the same when joined.
    int cut = room;
    // The search runs backwards to make the line as long as possible. The lead is subtracted so
    // that the limit is the same column on first and continuation lines; if no break is found, the
    // line is cut at its full width.
    for (int p = room; p > EARLIEST_BREAK - lead.length() && p > 0; --p) {
      const char c = rest[p - 1];
      if (c == ' ' || c == '*' || c == '/' || c == '(' || c == ',') {
        cut = p;
        break;
      }
    }
    out += lead + rest.left(cut) + "\n";
    rest = rest.mid(cut, rest.length() - cut);
    first = false;
  }
}

FXString FortranFixedForm::apply(const FXString& text) {
  FXString out;
  // There is one more section than line ends, so a text that ends in a line end keeps it.
  const int lines = text.contains('\n') + 1;
  for (int i = 0; i < lines; ++i) {
    const FXString line = text.section('\n', i);
    if (i > 0) out += "\n";
    // The test trims a copy, since the line itself is written with its blanks.
    if (FXString(line).trim().empty())
      out += line;
    else if (isCommentLine(line))
      out += FoxCompat::upperAscii(commentWithin(line));
    else
      out += continuationLines(doublePrecisionLiterals(FoxCompat::upperAscii(line)));
  }
  return out;
}

// The opener's length is taken off the last column before splitting, so the lines still fit once
// it stands in front. Continuation lines get the opener too, or they would be read as code.
FXString FortranFixedForm::commentedStatement(const FXString& commentOpen, const FXString& statement) {
  const FXString lines = continuationLines(statement, LAST_COLUMN - commentOpen.length());
  FXString out;
  const int n = lines.contains('\n') + 1;
  for (int i = 0; i < n; ++i) out += commentOpen + lines.section('\n', i) + "\n";
  return out;
}
