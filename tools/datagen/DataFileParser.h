// Reads one data-definition class from its data file.
//
// A data file is a list of one-line statements:
//
//   class zDefineElementsP00 [weights]       first statement
//   record                                   the next material entry
//   setFullName "Hydrogen"                   an identity setter of the record
//   curve DENSITY 2 PhaseOrientationNames::IDEAL_GAS [0 "normal CC(H2)CC"]
//   single ELASTIC_MODULUS 0 "annealed" [orientation label]
//     note <text>       ref <text>        composition <text>
//     refT <number>     fit <fit name>    x <number> <number> ...
//     eq <mark> <text>  (one line per segment; mark: quoted, stated,
//                        derived, same or handbook; none for a named text)
//     extra <n>  extra2 <n>  kt <n>  fatigue <R> [<rate> [<Kt>]]
//     stressStrain <rate> <necking>  lmp <C> <Tlow> <Thigh> <spread>
//     raw "x y" ...     value <number>    version <text>
//     check step | check free                (hints for the data checker)
//   loop $p in 2 10 ... end                  the body once per value
//   block NAME [$a $b ...] ... end           a reusable group of statements
//   use NAME [args]                          the block, $a... replaced
//
// Texts join parts with "+": "literal" + Holder::NAME + Builder::call(args).
// Numbers: 293.15, -1, 1e10, C(400) and F(70) (converted to kelvin when the
// data are loaded), named numbers, and (a + b * c) in brackets.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "DataClassDef.h"
#include "DataNameTable.h"
#include "DataToken.h"

class DataFileParser {
public:
  explicit DataFileParser(const DataNameTable& names) : names_(names) {}

  /// Adds the blocks of a shared block file (statements "block ... end" only).
  bool addBlockFile(const std::string& path, std::string& error);

  /// Parses one class file.  On error returns false with "file:line: what".
  bool parseClassFile(const std::string& path, DataClassDef& out, std::string& error);

  /// Parses class text (for tests).
  bool parseClassText(const std::string& text, const std::string& fileName, DataClassDef& out,
                      std::string& error);

private:
  struct Block {
    std::vector<std::string> params;
    std::vector<DataToken> body;
    std::string file;
  };

  /// Adds the file's blocks to blocks_ (their names to `defined`, when given).
  bool collectBlocks(const std::vector<DataToken>& tokens, const std::string& file, bool blocksOnly,
                     std::vector<DataToken>& rest, std::string& error, std::vector<std::string>* defined = nullptr);
  bool expand(const std::vector<DataToken>& in, std::vector<DataToken>& out, int depth,
              std::string& error);
  bool parseStatements(const std::vector<DataToken>& tokens, DataClassDef& out, std::string& error);

  const DataNameTable& names_;
  std::map<std::string, Block> blocks_;
  std::string file_;
};
