/*
 * Builds the source text of a routine that evaluates one data set, in C/C++, C#, Fortran or
 * Python. The spelling of the language and the variable names are settled first and handed on
 * unchanged, so that head, zone tests and equations agree with each other. The text then grows in
 * the order the routine runs: head with declarations and notes, unit text, one test and equation
 * per zone, the out-of-range branch, the closing. A single-point data set has no zone chain, just
 * its one equation. Prefixes for math calls and the Fortran layout are applied to the finished
 * text, so they come last.
 */
#include "datasheet/CodeRoutineWriter.h"

#include "catalog/DefinePropNames.h"
#include "catalog/FormattedEquation.h"
#include "catalog/UserOptionsEnums.h"
#include "numeric/CodeOutputTexts.h"
#include "datasheet/FortranFixedForm.h"
#include "notes/ConstantsForNumberDecimals.h"

namespace {

using UO = UserOptionsEnums;
using E = EquationTypeEnums;

// Vapour-pressure routines count as using math functions whatever their equation type; pythonHead
// and write both test for this property.
constexpr int VAPOR_PRESSURE_PROPERTY = 18;
// Any other value of function_or_subroutine asks for the subroutine form.
constexpr int FUNCTION_FORM = 0;

// The spelling of one language.
struct Language {
  int format;
  // The prefix stands before an equation or a constant and hands the value back. lineEnd closes
  // such a statement, including the semicolon where the language has one, while terminator is the
  // bare semicolon passed to the text helpers.
  FXString indent, indent2, open, close, terminator, lineEnd, prefix;
  bool subroutine;
};

// Fields a language does not need, such as close or terminator in Fortran and Python, stay empty
// strings, so the writers can join them in without testing the language.
Language languageOf(const DataSetOutputContext& ctx) {
  const OutputOptions& o = ctx.output;
  Language l;
  l.format = ctx.outputFormat;
  l.subroutine = o.function_or_subroutine != FUNCTION_FORM;
  switch (ctx.outputFormat) {
    case UO::FORTRAN_FORMAT:
      l.indent = "      ";
      l.indent2 = "         ";
      l.open = o.fortran_comment_symbol == 0 ? "C " : o.fortran_comment_symbol == 1 ? "! " : "* ";
      l.lineEnd = "\n";
      // A Fortran function returns its value by assigning to its own name; a subroutine assigns to
      // its result argument.
      l.prefix = l.subroutine ? FXString("result = ") : ctx.name + " = ";
      break;
    case UO::PYTHON_FORMAT:
      l.indent = "\t";
      l.indent2 = "\t\t";
      l.open = "# ";
      l.lineEnd = "\n";
      l.prefix = "return ";
      l.subroutine = false;  // a Python routine always returns its value
      break;
    default:  // C/C++ and C#
      l.indent = "    ";
      l.indent2 = "        ";
      // Only the block style needs a closing mark; with line comments close stays empty.
      if (o.c_cpp_comment_symbol != 0) {
        l.open = "// ";
      } else {
        l.open = "/* ";
        l.close = " */";
      }
      l.terminator = ";";
      l.lineEnd = ";\n";
      // Both subroutine forms write through an argument: C# has a ref parameter and assigns it
      // directly, C/C++ has a pointer that must be dereferenced.
      if (ctx.outputFormat == UO::C_SHARP_FORMAT)
        l.prefix = l.subroutine ? "value = " : "return ";
      else
        l.prefix = l.subroutine ? "*value = " : "return ";
      break;
  }
  return l;
}

// The names a routine works with.
struct Names {
  FXString letter;  ///< the variable the equations use
  FXString arg;     ///< the variable the zone tests compare
  bool grouped;     ///< Larson-Miller routine of temperature and time
  bool logOfX;      ///< types 3 and 7: the equations take ln of the argument
  bool temperature; ///< x is temperature
};

Names namesOf(const DataSetZones& z, const DataSetOutputContext& ctx) {
  Names n;
  n.letter = DefinePropNames::propName(DefinePropNames::INDEPENDENT_VARIABLE, ctx.property);
  n.logOfX = E::isLogOfXFit(z.type);
  // For a log fit the plain letter is taken by the logarithm, so the raw argument gets the letter
  // doubled: with the letter t, the caller passes tt, the zone tests compare tt and the equation
  // uses t. A Larson-Miller fit compares LMP whether it is passed in or worked out inside the
  // routine.
  n.arg = z.type == E::LMP ? FXString("LMP") : n.logOfX ? n.letter + n.letter : n.letter;
  n.grouped = z.type == E::LMP && ctx.output.lmpGroupArgumentType == 1;
  n.temperature = DefinePropNames::isPropTemperatureDependent(ctx.property);
  return n;
}

// The format must take a precision and then a double, as "%.*le" does; decimals fills the
// asterisk.
FXString number(const char* format, int decimals, double v) {
  FXString s;
  s.format(format, decimals, v);
  return s;
}

// Reference, note and user fields as comments, followed by a blank line; nothing at all when the
// option is off.
FXString noteComments(const DataSetOutputContext& ctx, const FXString& indent, const Language& l) {
  if (!ctx.output.printNoteToSubroutine) return FXString();
  return CodeOutputTexts::wrapAsComment(ctx.reference, indent, l.open, l.close) +
         CodeOutputTexts::wrapAsComment(ctx.note, indent, l.open, l.close) +
         CodeOutputTexts::linesAsComment(ctx.userFields, indent, l.open, l.close) + "\n";
}

const char* const UNCOMMENT =
    " uncomment the following line & put it in the declaration section of the calling routine ";

// Head, declarations and notes of C/C++ and C#.
FXString cLikeHead(const DataSetZones& z, const DataSetOutputContext& ctx, const Language& l,
                   const Names& n) {
  const bool cSharp = l.format == UO::C_SHARP_FORMAT;
  const FXString params = n.grouped ? FXString("double t, double time_h") : "double " + n.arg;
  const FXString types = n.grouped ? FXString("double, double") : FXString("double");
  FXString s;
  if (!cSharp) {
    // C and C++ callers need a declaration, so a prototype is written as a comment to be copied
    // out. Its parameter types must follow the same cases as the definition below. C# needs no
    // prototype and gets none.
    s += l.open + UNCOMMENT + l.close + "\n";
    if (l.subroutine)
      s += l.open + " void " + ctx.name +
           (z.singlePoint ? FXString("(double *); ") : "(" + types + ", int *, double *); ") +
           l.close + "\n";
    else
      s += l.open + " double " + ctx.name + (z.singlePoint ? FXString("(); ") : "(" + types + "); ") +
           l.close + "\n";
  }
  const FXString outArgs = cSharp ? FXString("ref bool error, ref double value")
                                  : FXString("int *error, double *value");
  // A single-point subroutine has no argument that could fall out of range, so it takes the value
  // alone, without an error argument; the clearing of the error below is left out for the same
  // reason.
  const FXString valueArg = cSharp ? FXString("ref double value") : FXString("double *value");
  if (l.subroutine)
    s += "void " + ctx.name + "(" + (z.singlePoint ? valueArg : params + ", " + outArgs) + ")\n{\n";
  else
    s += "double " + ctx.name + "(" + (z.singlePoint ? FXString() : params) + ")\n{\n";
  if (!z.singlePoint || cSharp)
    s += CodeOutputTexts::declareTvariable(l.format, ctx.property, z.type, l.indent, n.letter, n.arg);
  if (!z.singlePoint) {
    // The variable the equations use, where the table of declarations has
    // none: ln of a temperature, and the parameter of the grouped routine.
    if (n.logOfX && n.temperature) s += l.indent + "double " + n.letter + ";\n";
    // In the grouped routine LMP is not a parameter, yet the zone tests compare it, so it has to
    // be a local variable.
    if (n.grouped) s += l.indent + "double LMP;\n";
  }
  s += noteComments(ctx, l.indent, l);
  // Cleared before the zone chain, because the zone branches never touch it and only the
  // out-of-range branch can set it.
  if (l.subroutine && !z.singlePoint)
    s += l.indent + (cSharp ? FXString("error = false") : FXString("*error = 0")) + ";\n";
  return s;
}

// Fortran: every name declared (IMPLICIT NONE), and the argument copied
// into a local variable, so converting it never changes the caller's.
FXString fortranHead(const DataSetZones& z, const DataSetOutputContext& ctx, const Language& l,
                     const Names& n) {
  const FXString dummies = n.grouped ? FXString("t_in, time_h") : n.arg + "_in";
  FXString s;
  if (l.subroutine) {
    s += l.indent + "SUBROUTINE " + ctx.name +
         (z.singlePoint ? FXString("(result)\n") : "(" + dummies + ", error, result)\n");
  } else {
    s += l.open + UNCOMMENT + l.close + "\n";
    s += l.open + l.indent + "DOUBLE PRECISION " + ctx.name + l.close + "\n";
    s += l.indent + " DOUBLE PRECISION FUNCTION " + ctx.name +
         (z.singlePoint ? FXString("()\n") : "(" + dummies + ")\n");
  }
  s += l.indent + "IMPLICIT NONE\n";
  // No indent here, unlike the other languages: in fixed-form Fortran the comment marks C and *
  // count only in column 1.
  s += noteComments(ctx, FXString(), l);
  FXString names;
  if (!z.singlePoint) {
    // Collects everything IMPLICIT NONE requires to be declared. For a log fit with the letter t
    // in a subroutine this gives tt_in, tt, t, result; for a grouped one t_in, time_h, t, LMP,
    // result. A single-point function leaves the list empty, and then no declaration line is
    // written.
    names = dummies + ", " + (n.grouped ? FXString("t, LMP") : n.arg);
    if (n.logOfX) names += ", " + n.letter;
  }
  if (l.subroutine) names += names.empty() ? "result" : ", result";
  if (!names.empty()) s += l.indent + "DOUBLE PRECISION " + names + "\n";
  if (!z.singlePoint && l.subroutine) s += l.indent + "LOGICAL error\n";
  if (!z.singlePoint) {
    // Executable statements have to follow all declarations in Fortran, so the error reset and the
    // copy of the argument come last in the head.
    if (l.subroutine) s += l.indent + "error = .FALSE.\n";
    s += l.indent + (n.grouped ? FXString("t = t_in") : n.arg + " = " + n.arg + "_in") + "\n";
  }
  return s;
}

FXString pythonHead(const DataSetZones& z, const DataSetOutputContext& ctx, const Language& l,
                    const Names& n) {
  FXString s;
  // This condition must stay the same as mathCalls in write, which puts "math." before the calls:
  // the prefix works only in a module that has the import.
  if (ctx.property == VAPOR_PRESSURE_PROPERTY || E::isExponentialFit(z.type) || n.logOfX)
    s += l.open + " you must import the math module for this function\nimport math\n";
  s += "def " + ctx.name + "(" +
       (z.singlePoint ? FXString() : n.grouped ? FXString("t, time_h") : n.arg) + ") :\n";
  return s + noteComments(ctx, l.indent, l);
}

// One test line of the zone chain.
FXString zoneTest(const Language& l, const FXString& arg, int zone, int count, const FXString& lo,
                  const FXString& hi) {
  // Each zone includes its lower bound and leaves its upper bound to the next, except the last,
  // which includes both. With bounds 20, 100 and 300, the value 100 falls in the second zone and
  // 300 is still inside. A single zone is first and last at once, so both its ends count.
  const bool last = zone == count - 1;
  switch (l.format) {
    case UO::FORTRAN_FORMAT:
      return l.indent + (zone == 0 ? "IF(" : "ELSE IF(") + arg + " .GE. " + lo + " .AND. " + arg +
             (last ? " .LE. " : " .LT. ") + hi + ") THEN\n";
    case UO::PYTHON_FORMAT:
      return l.indent + (zone == 0 ? "if " : "elif ") + arg + " >= " + lo + " and " + arg +
             (last ? " <= " : " < ") + hi + " :\n";
    default:
      // The closing brace of one branch is written by the next test, so after the last zone its
      // branch is still open and outOfRange must close it.
      return l.indent + (zone == 0 ? "if(" : "} else if(") + arg + " >= " + lo + " && " + arg +
             (last ? " <= " : " < ") + hi + ") {\n";
  }
}

// The branch for an argument outside every zone.  A function closes its
// chain with a plain else, so it returns a value on every path.
FXString outOfRange(const DataSetZones& z, const DataSetOutputContext& ctx, const Language& l,
                    const Names& n, const FXString& lowText, const FXString& highEnd) {
  const bool nearestEnd = ctx.output.outOfRangeValueType != 0;
  const bool fortran = l.format == UO::FORTRAN_FORMAT;
  const bool python = l.format == UO::PYTHON_FORMAT;
  const bool cSharp = l.format == UO::C_SHARP_FORMAT;
  const FXString undefined =
      number("%.*le", ConstantsForNumberDecimals::VALUES_DECIMALS, ctx.output.undefinedValue);
  FXString s;
  // Either the value at the nearer end is returned or the undefined value. With a range of 20 to
  // 300, the first choice gives 10 the value at 20 and 350 the value at 300, and leaves a
  // subroutine's error flag cleared; the second also sets that flag.
  if (nearestEnd) {
    // The end values are worked out now, from the first and the last zone, and written into the
    // routine as constants.
    const FXString lowValue =
        number("%.*le", ConstantsForNumberDecimals::EQN_DECIMALS, ctx.valueAt(z, 0, z.low()));
    const FXString highValue = number("%.*le", ConstantsForNumberDecimals::EQN_DECIMALS,
                                      ctx.valueAt(z, z.count - 1, z.high()));
    const bool plainElse = !l.subroutine;
    if (fortran) {
      s += l.indent + "ELSE IF(" + n.arg + " .LT. " + lowText + ") THEN\n";
      s += l.indent2 + l.prefix + lowValue + "\n";
      s += l.indent + (plainElse ? FXString("ELSE\n") : "ELSE IF(" + n.arg + " .GT. " + highEnd + ") THEN\n");
      s += l.indent2 + l.prefix + highValue + "\n";
    } else if (python) {
      s += l.indent + "elif " + n.arg + " < " + lowText + " :\n";
      s += l.indent2 + "return " + lowValue + "\n";
      s += l.indent + (plainElse ? FXString("else :\n") : "elif " + n.arg + " > " + highEnd + " :\n");
      s += l.indent2 + "return " + highValue + "\n";
      return s + l.indent + "\n";
    } else {
      s += l.indent + "} else if (" + n.arg + " < " + lowText + ") {\n";
      s += l.indent2 + l.prefix + lowValue + ";\n";
      s += l.indent + (plainElse ? FXString("} else {\n") : "} else if (" + n.arg + " > " + highEnd + ") {\n");
      s += l.indent2 + l.prefix + highValue + ";\n";
      // Closes the chain only; the brace of the routine itself is added by write.
      return s + l.indent + "}\n";
    }
  } else if (fortran) {
    s += l.indent + "ELSE\n" + l.indent2 + l.prefix + undefined + "\n";
    if (l.subroutine) s += l.indent2 + "error = .TRUE.\n";
  } else if (python) {
    return l.indent + "else :\n" + l.indent2 + "return " + undefined + "\n";
  } else {
    s += l.indent + "} else {\n" + l.indent2 + l.prefix + undefined + ";\n";
    if (l.subroutine) s += l.indent2 + (cSharp ? "error = true;\n" : "*error = 1;\n");
    return s + l.indent + "}\n";
  }
  // Fortran ends its chain and its routine here.
  s += l.indent + "END IF\n";
  if (l.subroutine) return s + l.indent + "END\n";
  return s + l.indent + "RETURN\n" + l.indent + "END FUNCTION\n";
}

// C/C++ has no case of its own and reports the default number.
int errorNumberOf(int format) {
  switch (format) {
    case UO::FORTRAN_FORMAT: return 8;
    case UO::C_SHARP_FORMAT: return 9;
    case UO::PYTHON_FORMAT: return 10;
    default: return 6;
  }
}

// The pattern "log(" does not match inside "log10(", so the two replacements do not disturb each
// other. The function may run only once on a text: a second pass would turn "math.exp(" into
// "math.math.exp(".
FXString mathPrefixes(const FXString& text, const char* exp, const char* log, const char* log10) {
  FXString s = text;
  s.substitute("exp(", exp, true);
  s.substitute("log(", log, true);
  s.substitute("log10(", log10, true);
  return s;
}

}  // namespace

FXString CodeRoutineWriter::write(const DataSetZones& z, const DataSetOutputContext& ctx,
                                  OutputProblem* problem) {
  const Language l = languageOf(ctx);
  const Names n = namesOf(z, ctx);
  const bool fortran = l.format == UO::FORTRAN_FORMAT;
  FXString s;
  if (fortran)
    s = fortranHead(z, ctx, l, n);
  else if (l.format == UO::PYTHON_FORMAT)
    s = pythonHead(z, ctx, l, n);
  else
    s = cLikeHead(z, ctx, l, n);

  s += CodeOutputTexts::getEquationUnitsStr(l.format, ctx.property, ctx.temperatureUnit, z.type,
                                            ctx.xFactor(), ctx.unitNote, ctx.xUnit, l.indent,
                                            l.terminator, l.open, l.close, n.arg, n.letter,
                                            n.grouped, z.singlePoint);
  // The zone tests need LMP, so its equation goes ahead of them. The names t and time_h given here
  // must match the parameters written by all three heads.
  if (n.grouped && !z.singlePoint)
    s += CodeOutputTexts::getLMPequationAsCode(l.format, l.indent, l.terminator, z.lmpConstant,
                                               "t", "time_h");
  FormattedEquation printer;
  if (z.singlePoint) {
    s += l.indent2 + l.prefix +
         printer.getEquationString(ctx.factor, ctx.property, l.format, z.type, "", z.equations[0],
                                   false) +
         l.lineEnd;
    // Without a zone chain outOfRange is not called, so the Fortran routine has to be ended here.
    if (fortran) s += l.indent + "END\n";
  } else {
    // The ends are written like the zone bounds, so no gap opens between
    // the last zone test and the out-of-range test.
    FXString lowText, highText;
    CodeOutputTexts::getT1T2Strings(ctx.property, z.type, z.low(), z.high(), &lowText, &highText);
    // Declared outside the loop because the upper bound text of the last zone is used again for
    // the out-of-range test.
    FXString hi;
    for (int k = 0; k < z.count; ++k) {
      FXString lo;
      CodeOutputTexts::getT1T2Strings(ctx.property, z.type, z.bounds[k], z.bounds[k + 1], &lo, &hi);
      const FXString eq = printer.getEquationString(ctx.factor, ctx.property, l.format, z.type, "",
                                                    z.equations[k], false);
      // One zone that cannot be printed gives up the whole routine: the caller gets the error
      // string instead of partial code, and details only if it passed a problem to fill.
      if (eq.find(FormattedEquation::getErrorStr()) >= 0) {
        if (problem) {
          problem->errorNumber = errorNumberOf(l.format);
          problem->title = "Equation error";
          problem->detail.format("Equation error:  %s", eq.text());
        }
        return FormattedEquation::getErrorStr();
      }
      s += zoneTest(l, n.arg, k, z.count, lo, hi);
      s += l.indent2 + l.prefix + eq + l.lineEnd;
    }
    // With several zones the text of the last upper bound is reused, so "greater than" begins
    // exactly where the last "less or equal" stops.
    s += outOfRange(z, ctx, l, n, lowText, z.count > 1 ? hi : highText);
  }
  // Only the brace languages still need closing; Fortran already has its END, and Python just gets
  // a blank line.
  s += (l.format == UO::C_CPP_FORMAT || l.format == UO::C_SHARP_FORMAT) ? "}\n" : "\n";

  const bool mathCalls = ctx.property == VAPOR_PRESSURE_PROPERTY || E::isExponentialFit(z.type) ||
                         n.logOfX;
  if (l.format == UO::C_SHARP_FORMAT && mathCalls)
    s = mathPrefixes(s, "Math.Exp(", "Math.Log(", "Math.Log10(");
  if (l.format == UO::PYTHON_FORMAT && mathCalls)
    s = mathPrefixes(s, "math.exp(", "math.log(", "math.log10(");
  // Fortran ignores case, so upper-casing keeps all names matching; the notes in the comments turn
  // to upper case as well.
  if (fortran) s = FortranFixedForm::apply(FoxCompat::upperCase(s));
  return s;
}
