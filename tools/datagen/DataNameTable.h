// The names a data file may use: identity setters of a record, property and
// fit-type names, named texts and numbers (the note and reference catalogue
// and the model's constants) and builders that return a text or a number.
#pragma once

#include <map>
#include <string>
#include <vector>

class DataNameTable {
public:
  struct Builder {
    std::string signature;  // argument types: 's' text, 'n' number
    bool returnsText = true;
  };

  DataNameTable();

  /// Reads the catalogue's names list: "qualified-name kind ..." per line;
  /// kinds double, int and char are numbers, accessor a text function
  /// without arguments, function and type are skipped (builders are listed
  /// in DataNames.def), every other kind is a text.  '#' starts a comment.
  /// Returns false when the file cannot be read.
  bool readNamesFile(const std::string& path, std::string& error);

  /// Index of a record setter ("setFullName"), or -1.
  int fieldIndex(const std::string& name) const;
  const std::string& fieldSignature(int index) const { return fields_[index].second; }

  /// Property id of a property identifier ("DENSITY"), or -1.
  int propertyId(const std::string& name) const;
  /// Equation type of a fit-type name ("POLYNOMINAL"), or -1.
  int fitType(const std::string& name) const;

  /// 't' named text, 'n' named number, 0 unknown.
  char namedKind(const std::string& name) const;
  /// The builders of that name (overloads differ in their signatures).
  const std::vector<Builder>* builders(const std::string& name) const;

  /// When set, unknown qualified names are taken as named texts.
  void setLenient(bool on) { lenient_ = on; }
  bool lenient() const { return lenient_; }

private:
  std::vector<std::pair<std::string, std::string>> fields_;
  std::map<std::string, char> named_;
  std::map<std::string, std::vector<Builder>> builders_;
  bool lenient_ = false;
};
