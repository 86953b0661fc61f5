// Reads an XML text token by token and holds it to the rules of XML as it
// goes: every character allowed, tags and attributes well formed, each
// element closed by its own end tag, one root element, no text outside it,
// only known entity references.  It stops at the first byte that breaks a
// rule and says where and what, so that a reader can account for every
// byte of a file.  Comments, processing instructions and a document type
// declaration are passed over; the text of a CDATA section is text.
#pragma once

#include <vector>

#include "base/FoxCompat.h"

class XmlScanner {
public:
  struct Attribute {
    FXString name;
    FXint valueBegin;  ///< the first byte of the value, inside its quotes
    FXint valueEnd;    ///< the closing quote
  };
  struct Token {
    enum Kind { START, END, TEXT };
    Kind kind = TEXT;
    FXString name;                       ///< START and END: the element's name
    std::vector<Attribute> attributes;  ///< START
    /// START and END: the bytes of the tag; TEXT: of the characters (within
    /// a CDATA section's markers).  An empty element "<a/>" gives a START
    /// and then an END, both over the one tag.
    FXint begin = 0;
    FXint end = 0;
  };

  /// `checkUtf8`: bytes that form no UTF-8 character break the rules (the
  /// text is UTF-8 unless its declaration names another encoding).
  XmlScanner(const FXString& text, bool checkUtf8);

  /// The next token; false at the end of the text and at the first fault.
  bool next(Token* token);
  /// Whether the scan stopped at a fault, what it was and the byte it is at.
  bool failed() const { return !fault.empty(); }
  const FXString& what() const { return fault; }
  FXint faultAt() const { return faultOffset; }
  /// The names of the elements open around the last token, outermost first.
  const std::vector<FXString>& openElements() const { return open; }

  /// The raw value of a token's attribute, and whether it has one.
  bool value(const Token& token, const char* attribute, FXString* value) const;
  /// The line (from 1) and column (from 1, in bytes) of a byte of a text.
  static void position(const FXString& text, FXint offset, int* line, int* column);
  /// Where the encoding name of a text's XML declaration starts (after its
  /// opening quote) and ends (its closing quote, -1 for none before the
  /// declaration's end); false for a text without a declaration naming one.
  static bool declaredEncoding(const FXString& text, FXint* begin, FXint* end);
  /// A name as a message shows it: "<name>", cut to a few dozen bytes.
  static FXString shown(const FXString& name);

private:
  int at(FXint i) const { return i < limit ? (unsigned char)s[i] : -1; }
  FXint find(const char* marker, FXint from) const;
  bool stop(FXint offset, const FXString& what);
  bool stopAtLimit(const char* what);
  FXint nameEnd(FXint from) const;
  FXint blanksEnd(FXint from) const;
  FXint referenceEnd(FXint from) const;
  bool checkCharacters(FXint from, FXint to, bool inAttribute);
  bool comment();
  bool instruction();
  bool doctype();
  bool startsWith(FXint from, const char* marker) const;
  bool endTag(Token* token);
  bool startTag(Token* token);
  bool attributes(FXint from, Token* token, FXint* end, bool* empty);
  int characters(Token* token);
  bool cdata(Token* token);

  const FXString& text;
  const char* s;
  FXint length;
  FXint limit;  ///< the first character that is not allowed, or the length
  FXint pos = 0;
  bool rootSeen = false;
  bool emptyPending = false;  ///< the END of an empty element comes next
  FXint emptyBegin = 0, emptyEnd = 0;
  std::vector<FXString> open;
  FXString fault;
  FXint faultOffset = -1;
};
