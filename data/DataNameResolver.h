// What the names used by the data files stand for at load time: named
// texts and numbers (the note and reference catalogue, the data model's
// constants) and builders that return a text or a number.
#pragma once

#include <vector>

#include "data/DataBuilderArgs.h"
#include "base/FoxCompat.h"

class DataNameResolver {
public:
  struct Builder {
    const char* name;
    const char* signature;  // 's' text, 'n' number per argument
    FXString (*text)(const DataBuilderArgs&);
    double (*number)(const DataBuilderArgs&);
  };

  struct Resolved {
    char kind = 0;  // 't' text, 'n' number, 'b' builder, 'a' accessor, 0 unknown
    FXString text;
    double number = 0;
    std::vector<const Builder*> builders;  // overloads
    const FXString& (*accessor)() = nullptr;
  };

  /// Looks a qualified name up; kind 0 when it is unknown.
  static Resolved resolve(const FXString& name);
  /// The same, looked up once per name and program run (the names stand for
  /// constants): the answer, and its text, stay valid and unchanged until
  /// the program ends.
  static const Resolved& resolveOnce(const char* name, FXint length);

  /// The overload whose signature matches the argument kinds, or nullptr.
  static const Builder* pick(const Resolved& r, const DataBuilderArgs& args);
};
