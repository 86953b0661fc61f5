// One token of a data file.
#pragma once

#include <string>

struct DataToken {
  enum Kind {
    END_OF_FILE,
    END_OF_LINE,
    WORD,      // keyword, property or fit name, qualified name (A::B), $param
    STRING,    // "..." with C escapes resolved
    NUMBER,    // decimal number, optional sign handled by the parser
    PUNCT,     // one of ( ) [ ] + - * / ,
  };
  Kind kind = END_OF_FILE;
  std::string text;  // WORD/STRING/NUMBER text, PUNCT character
  int line = 0;
  bool spaced = false;  // blank or line start before it: a '(' so placed opens no call

  bool is(Kind k, const char* t) const { return kind == k && text == t; }
  bool isPunct(char c) const { return kind == PUNCT && text.size() == 1 && text[0] == c; }
};
