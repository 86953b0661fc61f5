// The registry of every named constant of the note and reference catalogue:
// qualified name -> kind, value and the canonical constant it stands for.
// Several names may stand for one constant (aliases); each alias carries the
// canonical value.  The table is written at build time from the catalogue
// data files and is constant-initialised, so it may be read at any time.
#pragma once

#include "base/TextConstant.h"

enum class CatalogueKind {
  Citation,          // one cited work with a marked title
  UntitledCitation,  // company document or private communication
  Citations,         // several citations joined by the reference separator
  Partial,           // beginning of a citation, completed where it is used
  Note,
  Composition,
  Equation,
  Link,
  Text,
  Accessor,          // text returned by a function-local static
  Double,
  Int,
  Char,
  Function,          // a builder function
  Type               // a nested type such as an enumeration
};

// One piece of a composed constant: a literal, another catalogue constant
// ("Class::NAME"), or a call ("Class::fn(args)") evaluated by its reader.
struct CatalogueJoinPart {
  enum Kind { Literal, Name, Call } kind;
  const char* value;
};

struct CatalogueEntry {
  const char* name;       // "Class::NAME"
  CatalogueKind kind;     // kind of the canonical constant
  const TextConstant* text;
  double number;
  const FXString& (*accessor)();
  const char* canonical;  // qualified name of the defining constant
  bool supplied;          // wording written for the catalogue, not given
  int firstPart;          // composition parts in joinParts(), if any
  int numParts;

  bool isText() const { return text != nullptr; }
  bool isNumber() const { return kind == CatalogueKind::Double || kind == CatalogueKind::Int || kind == CatalogueKind::Char; }
  bool isAlias() const;
};

class CatalogueRegistry {
public:
  // Entries sorted by qualified name.
  static const CatalogueEntry* table();
  static int count();
  static const CatalogueJoinPart* joinParts();

  // nullptr when the name is not in the catalogue.
  static const CatalogueEntry* find(const char* qualifiedName);
};
