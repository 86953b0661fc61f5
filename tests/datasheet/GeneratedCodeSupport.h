// Running the compilers and interpreters that test generated routines (a
// program started from an argument vector with its output in a file, number
// literals of the test drivers), the text check of C# routines and the
// Python that evaluates spreadsheet formulas.
#pragma once

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

#include <cctype>
#include <cstdio>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

extern char** environ;

namespace GeneratedCodeRun {

/// Runs a program without a shell; its standard output and error go to the
/// file `output`.  Returns the exit code, -1 when it did not start or end.
inline int run(const std::vector<std::string>& argv, const std::string& output) {
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 1, output.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
  posix_spawn_file_actions_adddup2(&actions, 1, 2);
  std::vector<char*> args;
  for (const std::string& a : argv) args.push_back(const_cast<char*>(a.c_str()));
  args.push_back(nullptr);
  pid_t pid;
  const int started = posix_spawnp(&pid, args[0], &actions, nullptr, args.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  if (started != 0) return -1;
  int status = 0;
  waitpid(pid, &status, 0);
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

inline std::string readFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

inline void writeFile(const std::string& path, const std::string& text) {
  std::ofstream(path, std::ios::binary) << text;
}

/// Every digit of x, with a D exponent for Fortran.
inline std::string literal(double x, bool fortran) {
  char b[64];
  std::snprintf(b, sizeof b, "%.17e", x);
  std::string s = b;
  if (fortran) s[s.find('e')] = 'D';
  return s;
}

/// The end of a long text (where an interpreter reports what stopped it).
inline std::string tail(const std::string& text, size_t length = 3000) {
  return text.size() <= length ? text : text.substr(text.size() - length);
}

/// The lines of a text.
inline std::vector<std::string> linesOf(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

// C# without its comments ("//" to the line end, "/* */").
inline std::string withoutComments(const std::string& code) {
  std::string out;
  for (size_t i = 0; i < code.size();) {
    if (code.compare(i, 2, "//") == 0) {
      // C# ends the comment at any of its line terminators.
      while (i < code.size() && code[i] != '\n' && code[i] != '\r' &&
             code.compare(i, 3, "\xE2\x80\xA8") != 0 && code.compare(i, 3, "\xE2\x80\xA9") != 0 &&
             code.compare(i, 2, "\xC2\x85") != 0)
        ++i;
    } else if (code.compare(i, 2, "/*") == 0) {
      const size_t end = code.find("*/", i + 2);
      i = end == std::string::npos ? code.size() : end + 2;
    } else {
      out += code[i++];
    }
  }
  return out;
}

// What is wrong with a C# method as text, there being no C# compiler to
// ask: brackets, statements, numbers, Math calls and names; empty when
// nothing is.
inline std::string csharpProblem(const std::string& code, const std::string& name) {
  const std::string text = withoutComments(code);
  for (const char* terminator : {"\r", "\xE2\x80\xA8", "\xE2\x80\xA9", "\xC2\x85"})
    if (text.find(terminator) != std::string::npos) return "a line ends outside the comments";
  int braces = 0;
  for (const std::string& line : linesOf(text)) {
    int brackets = 0;
    for (char c : line) {
      braces += c == '{' ? 1 : c == '}' ? -1 : 0;
      brackets += c == '(' ? 1 : c == ')' ? -1 : 0;
      if (braces < 0 || brackets < 0) return "a closing bracket before its opening one: " + line;
    }
    if (brackets != 0) return "unbalanced brackets: " + line;
    std::string trimmed = std::regex_replace(line, std::regex("^\\s+|\\s+$"), "");
    const bool structure = trimmed.empty() || trimmed == "{" || trimmed == "}" ||
                           trimmed.back() == '{' || trimmed.rfind("void ", 0) == 0 ||
                           trimmed.rfind("double " + name, 0) == 0;
    if (!structure && trimmed.back() != ';') return "a statement without its ';': " + line;
  }
  if (braces != 0) return "unbalanced braces";
  if (std::regex_search(text, std::regex("\\b(inf|nan|INF|NAN|Infinity|NaN)\\b")))
    return "a value that is no number";
  if (std::regex_search(text, std::regex("(^|[^.A-Za-z_])(exp|log|log10)\\(")))
    return "a call of exp or log without Math.";
  // Every name used is a parameter, a local declared once, the method or C#'s own.
  std::set<std::string> declared;
  std::smatch head;
  if (!std::regex_search(text, head, std::regex(name + "\\(([^)]*)\\)")))
    return "no head of the method " + name;
  const std::string params = head[1];
  const std::regex declaration("(?:ref )?(?:double|bool) ([A-Za-z_][A-Za-z_0-9]*)");
  for (auto it = std::sregex_iterator(params.begin(), params.end(), declaration);
       it != std::sregex_iterator(); ++it)
    if (!declared.insert((*it)[1]).second) return "a parameter named twice";
  const std::regex local("\\n\\s*double ([A-Za-z_][A-Za-z_0-9]*);");
  for (auto it = std::sregex_iterator(text.begin(), text.end(), local); it != std::sregex_iterator(); ++it) {
    const std::string variable = (*it)[1];
    if (!declared.insert(variable).second) return "a second declaration of " + variable;
    // C# warns of a local that is declared and never used.
    const std::string after = text.substr((size_t)((*it).position() + (*it).length()));
    if (!std::regex_search(after, std::regex("\\b" + variable + "\\b"))) return "an unused local " + variable;
  }
  const std::set<std::string> own = {"double", "void", "ref", "bool", "if", "else", "return",
                                     "true", "false", "Math", "Exp", "Log", "Log10"};
  const std::regex word("[A-Za-z_][A-Za-z_0-9]*");
  const std::string body = text.substr(text.find('{'));
  for (auto it = std::sregex_iterator(body.begin(), body.end(), word); it != std::sregex_iterator(); ++it) {
    const std::string w = (*it).str();
    const size_t at = (size_t)(*it).position();
    const bool exponent = at > 0 && std::isdigit((unsigned char)body[at - 1]);  // 1.5e+02
    if (!exponent && !own.count(w) && !declared.count(w) && w != name) return "an undeclared name " + w;
  }
  return std::string();
}

// Python that evaluates a spreadsheet formula as a spreadsheet does: IF
// takes only the branch its test picks (FALSE where it has no second
// branch), NA() leaves the cell without a
// value, EXP, LN and LOG10 are the spreadsheet's functions and "^" its power.
inline const char* const FORMULA_PRELUDE = R"(import ast, math
class NotAvailable(Exception):
    pass
class Lazy(ast.NodeTransformer):
    def visit_Call(self, node):
        self.generic_visit(node)
        if isinstance(node.func, ast.Name) and node.func.id == 'IF':
            otherwise = node.args[2] if len(node.args) > 2 else ast.Constant(False)
            return ast.IfExp(test=node.args[0], body=node.args[1], orelse=otherwise)
        return node
def EXP(v):
    try:
        return math.exp(v)
    except OverflowError:
        return math.inf
def LN(v):
    return math.log(v) if v > 0 else math.nan
def LOG10(v):
    return math.log10(v) if v > 0 else math.nan
def NA():
    raise NotAvailable()
def formula(text):
    tree = ast.parse(text.strip().lstrip('=').strip().replace('^', '**'), mode='eval')
    return compile(ast.fix_missing_locations(Lazy().visit(tree)), 'formula', 'eval')
def show(code, cell):
    try:
        print('%.17e 0' % eval(code, {'EXP': EXP, 'LN': LN, 'LOG10': LOG10, 'NA': NA, 'A2': cell}))
    except NotAvailable:
        print('NA 0')
)";

}  // namespace GeneratedCodeRun
