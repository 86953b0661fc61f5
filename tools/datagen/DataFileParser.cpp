/*
 * Turns the text of a data file into a flat list of statement tokens, free of blocks and loops,
 * and hands it to DataStatementParser. Block definitions are first moved into blocks_; the
 * remaining lines are then expanded recursively, a loop repeating its body and a use line giving
 * way to the block's body. Both passes work on whole lines, so tokens are split into lines and
 * joined again between the steps. Shared block files have to be added before the class files that
 * use them, because a use line is looked up in blocks_ during expansion.
 */
#include "DataFileParser.h"

#include <fstream>
#include <sstream>

#include "DataLexer.h"
#include "DataStatementParser.h"

namespace {

typedef std::vector<DataToken> Line;

// Splits tokens into lines (without their END_OF_LINE tokens).
std::vector<Line> splitLines(const std::vector<DataToken>& tokens) {
  std::vector<Line> lines;
  Line cur;
  for (const DataToken& t : tokens) {
    if (t.kind == DataToken::END_OF_FILE) break;
    if (t.kind == DataToken::END_OF_LINE) {
      // Empty lines are dropped here, which is why collectBlocks and expand may read l[0] without
      // a check.
      if (!cur.empty()) lines.push_back(cur);
      cur.clear();
      continue;
    }
    cur.push_back(t);
  }
  if (!cur.empty()) lines.push_back(cur);
  return lines;
}

bool startsGroup(const Line& l) {
  return !l.empty() && l[0].kind == DataToken::WORD && (l[0].text == "block" || l[0].text == "loop");
}
// Only an "end" alone on its line closes a group.
bool isEnd(const Line& l) { return l.size() == 1 && l[0].is(DataToken::WORD, "end"); }

// Collects the lines of a group body starting after line `i` up to its
// matching "end"; leaves i on the "end" line.
bool collectBody(const std::vector<Line>& lines, size_t& i, std::vector<Line>& body) {
  // With the lines loop, loop, eq, end, end the inner loop raises depth to 2 and the first end
  // lowers it to 1, so that end is copied into the body. The second end brings depth to 0 and is
  // not copied.
  int depth = 1;
  for (++i; i < lines.size(); ++i) {
    if (startsGroup(lines[i])) ++depth;
    if (isEnd(lines[i]) && --depth == 0) return true;
    body.push_back(lines[i]);
  }
  return false;
}

// Splits the tokens from `from` into argument groups: a token, with its
// bracketed call or index; a bracketed expression; a negative number.
std::vector<Line> argumentGroups(const Line& l, size_t from) {
  std::vector<Line> groups;
  size_t i = from;
  while (i < l.size()) {
    Line g;
    auto takeBracketed = [&]() {
      int depth = 0;
      do {
        if (l[i].isPunct('(') || l[i].isPunct('[')) ++depth;
        if (l[i].isPunct(')') || l[i].isPunct(']')) --depth;
        g.push_back(l[i++]);
      } while (i < l.size() && depth > 0);
    };
    if (l[i].isPunct('(')) {
      // The brackets stay in the group, so (1 + 2) given for a parameter remains one bracketed
      // expression wherever it is put.
      takeBracketed();
    } else if (l[i].isPunct('-') && i + 1 < l.size() && l[i + 1].kind == DataToken::NUMBER) {
      // The lexer gives the minus sign as a token of its own; without this case "use B 2 -1" would
      // count three arguments instead of two.
      g.push_back(l[i++]);
      g.push_back(l[i++]);
    } else {
      // A name with a bracket right after it is a call or an index; a
      // literal, or a name followed by a blank, is followed by the next
      // argument (a parameter replaced by a name stays apart from a
      // bracketed argument after it).
      bool name = l[i].kind == DataToken::WORD;
      g.push_back(l[i++]);
      if (name && i < l.size() && (l[i].isPunct('(') || l[i].isPunct('[')) && !l[i].spaced) takeBracketed();
    }
    groups.push_back(g);
  }
  return groups;
}

std::vector<DataToken> joinLines(const std::vector<Line>& lines) {
  std::vector<DataToken> out;
  for (const Line& l : lines) {
    out.insert(out.end(), l.begin(), l.end());
    DataToken eol;
    eol.kind = DataToken::END_OF_LINE;
    eol.line = l.empty() ? 0 : l.back().line;
    out.push_back(eol);
  }
  return out;
}

// Replaces parameter words by their argument tokens.
std::vector<DataToken> substitute(const std::vector<DataToken>& body,
                                  const std::vector<std::string>& params,
                                  const std::vector<Line>& args) {
  std::vector<DataToken> out;
  for (const DataToken& t : body) {
    bool replaced = false;
    // Whole words are compared, so parameter $p leaves $p2 alone. Other $ words are kept: a nested
    // loop replaces its own name when its turn comes. That name must differ from the outer one, or
    // the outer value would replace it in the inner loop's header too.
    if (t.kind == DataToken::WORD && t.text[0] == '$') {
      for (size_t p = 0; p < params.size(); ++p)
        if (params[p] == t.text) {
          for (DataToken a : args[p]) {
            // The copies take the line number of the word they replace; their spaced flag stays as
            // it was at the call.
            a.line = t.line;
            out.push_back(a);
          }
          replaced = true;
          break;
        }
    }
    if (!replaced) out.push_back(t);
  }
  return out;
}

bool readFile(const std::string& path, std::string& text) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return false;
  std::ostringstream s;
  s << in.rdbuf();
  text = s.str();
  return true;
}

}  // namespace

// Bodies are stored unexpanded, so loops and uses inside them are resolved at each use, and a
// block may use one that is defined later. On failure, blocks stored before the error remain in
// blocks_.
bool DataFileParser::collectBlocks(const std::vector<DataToken>& tokens, const std::string& file,
                                   bool blocksOnly, std::vector<DataToken>& rest,
                                   std::string& error, std::vector<std::string>* defined) {
  std::vector<Line> lines = splitLines(tokens);
  std::vector<Line> kept;
  for (size_t i = 0; i < lines.size(); ++i) {
    const Line& l = lines[i];
    if (l[0].is(DataToken::WORD, "block")) {
      if (l.size() < 2 || l[1].kind != DataToken::WORD) {
        error = file + ":" + std::to_string(l[0].line) + ": block name expected";
        return false;
      }
      Block b;
      b.file = file;
      for (size_t p = 2; p < l.size(); ++p) {
        if (l[p].kind != DataToken::WORD || l[p].text[0] != '$') {
          error = file + ":" + std::to_string(l[p].line) + ": block parameters are written $name";
          return false;
        }
        b.params.push_back(l[p].text);
      }
      std::vector<Line> body;
      // This moves i to the "end" line, while l still refers to the "block" line for the messages
      // below.
      if (!collectBody(lines, i, body)) {
        error = file + ":" + std::to_string(l[0].line) + ": block without 'end'";
        return false;
      }
      b.body = joinLines(body);
      if (blocks_.count(l[1].text)) {
        error = file + ":" + std::to_string(l[0].line) + ": block " + l[1].text +
                " is already defined in " + blocks_[l[1].text].file;
        return false;
      }
      blocks_[l[1].text] = b;
      // Noted only after the duplicate check, so a shared block that a class file tries to
      // redefine is not on the list and is not erased with the file's own blocks.
      if (defined) defined->push_back(l[1].text);
      continue;
    }
    if (blocksOnly) {
      error = file + ":" + std::to_string(l[0].line) + ": a block file holds only blocks";
      return false;
    }
    kept.push_back(l);
  }
  rest = joinLines(kept);
  return true;
}

// Appends the expanded lines to out, which may hold part of the result when this returns false.
// Depth is 0 for the file itself and grows by one for each loop or use entered; level 20 still
// expands, level 21 is refused, which stops a block that uses itself.
bool DataFileParser::expand(const std::vector<DataToken>& in, std::vector<DataToken>& out, int depth,
                            std::string& error) {
  if (depth > 20) {
    error = file_ + ": blocks and loops nested too deeply (a block using itself?)";
    return false;
  }
  std::vector<Line> lines = splitLines(in);
  for (size_t i = 0; i < lines.size(); ++i) {
    const Line& l = lines[i];
    const std::string at = file_ + ":" + std::to_string(l[0].line) + ": ";
    if (l[0].is(DataToken::WORD, "loop")) {
      // Four tokens are the least: loop, $name, in and one value. The values start at index 3.
      if (l.size() < 4 || l[1].kind != DataToken::WORD || l[1].text[0] != '$' ||
          !l[2].is(DataToken::WORD, "in")) {
        error = at + "write: loop $name in value value ...";
        return false;
      }
      std::vector<Line> body;
      if (!collectBody(lines, i, body)) {
        error = at + "loop without 'end'";
        return false;
      }
      std::vector<DataToken> bodyTokens = joinLines(body);
      for (const Line& value : argumentGroups(l, 3)) {
        // The value is put in before the body is expanded, so nested loops and uses see it in
        // their own arguments. For "loop $p in 2 10" the body is written once with 2 and then once
        // with 10.
        std::vector<DataToken> pass = substitute(bodyTokens, {l[1].text}, {value});
        if (!expand(pass, out, depth + 1, error)) return false;
      }
      continue;
    }
    if (l[0].is(DataToken::WORD, "use")) {
      if (l.size() < 2 || l[1].kind != DataToken::WORD || !blocks_.count(l[1].text)) {
        error = at + "unknown block " + (l.size() > 1 ? l[1].text : std::string());
        return false;
      }
      // The name was checked above, so this lookup adds no empty block. Expansion never changes
      // blocks_, so the reference holds through the recursion.
      const Block& b = blocks_[l[1].text];
      std::vector<Line> args = argumentGroups(l, 2);
      // The counts must agree because substitute reads args at the index of the parameter.
      if (args.size() != b.params.size()) {
        error = at + "block " + l[1].text + " takes " + std::to_string(b.params.size()) +
                " argument(s), " + std::to_string(args.size()) + " given";
        return false;
      }
      if (!expand(substitute(b.body, b.params, args), out, depth + 1, error)) return false;
      continue;
    }
    // A definition inside another block's body arrives here, as collectBlocks copies bodies whole.
    if (l[0].is(DataToken::WORD, "block")) {
      error = at + "blocks are defined at the top of a file";
      return false;
    }
    // The "end" of a complete group is passed over with its body, so one seen here has no opening
    // line.
    if (isEnd(l)) {
      error = at + "'end' without 'loop' or 'block'";
      return false;
    }
    out.insert(out.end(), l.begin(), l.end());
    DataToken eol;
    eol.kind = DataToken::END_OF_LINE;
    eol.line = l.back().line;
    out.push_back(eol);
  }
  return true;
}

bool DataFileParser::addBlockFile(const std::string& path, std::string& error) {
  std::string text;
  if (!readFile(path, text)) {
    error = "cannot read " + path;
    return false;
  }
  std::vector<DataToken> tokens, rest;
  std::string lexError;
  if (!DataLexer::tokenize(text, tokens, lexError)) {
    error = path + ": " + lexError;
    return false;
  }
  // No list of names is asked for, so these blocks stay for all class files parsed later.
  return collectBlocks(tokens, path, true, rest, error);
}

bool DataFileParser::parseClassFile(const std::string& path, DataClassDef& out, std::string& error) {
  std::string text;
  if (!readFile(path, text)) {
    error = "cannot read " + path;
    return false;
  }
  return parseClassText(text, path, out, error);
}

bool DataFileParser::parseClassText(const std::string& text, const std::string& fileName,
                                    DataClassDef& out, std::string& error) {
  // Set before expansion, whose messages name this file.
  file_ = fileName;
  std::vector<DataToken> tokens, rest, expanded;
  std::string lexError;
  if (!DataLexer::tokenize(text, tokens, lexError)) {
    error = fileName + ": " + lexError;
    return false;
  }
  // Blocks of a class file are its own: forget them after the file (the
  // shared blocks stay, uncopied: a copy of them per file was most of the
  // time of compiling the database).
  std::vector<std::string> own;
  // A failed collection skips the expansion, but the erasing below runs in either case, so a
  // faulty file leaves none of its blocks behind for the next one.
  bool ok = collectBlocks(tokens, fileName, false, rest, error, &own) && expand(rest, expanded, 0, error);
  for (const std::string& name : own) blocks_.erase(name);
  if (!ok) return false;
  // Splitting into lines dropped the END_OF_FILE token, so the statement parser gets a new one.
  DataToken eof;
  eof.kind = DataToken::END_OF_FILE;
  expanded.push_back(eof);
  DataStatementParser statements(names_, expanded);
  if (!statements.parse(out, error)) {
    error = fileName + ": " + error;
    return false;
  }
  return true;
}
