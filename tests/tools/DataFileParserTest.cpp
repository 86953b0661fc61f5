// The data-file compiler: what it accepts, how blocks and loops expand, and
// the errors a data writer sees.
#include <gtest/gtest.h>

#include "DataFileParser.h"
#include "DataNameTable.h"

namespace {

struct Parsed {
  bool ok;
  std::string error;
  DataClassDef def;
};

// No names file is read, so lenient mode is needed to let names such as
// ConstantsForData::IDEAL_GAS_LAW_DENSITY_NOTE through. Property, fit and block names are still
// checked, as the fault cases below show. The result is used after the parser and its name table
// are gone.
Parsed parse(const std::string& text) {
  DataNameTable names;
  names.setLenient(true);
  DataFileParser parser(names);
  Parsed p;
  p.ok = parser.parseClassText(text, "test.vdat", p.def, p.error);
  return p;
}

// Besides the plain forms, this has a note that runs on to the next line after a "+", a breakpoint
// in Celsius and a remark at the end of a line.
const char* const CURVE = R"(class zDefineTestP00
record
setUniqueID 832
setFullName "Hydrogen"
curve DENSITY 2 PhaseOrientationNames::IDEAL_GAS 0 "normal CC(H2)CC"
  note "data is for CC(H2)CC, " +
       ConstantsForData::IDEAL_GAS_LAW_DENSITY_NOTE
  fit IDEAL_GAS_DENSITY
  x 20 C(100)
  eq handbook "2.4608E-02"   # 0.08988 g/L at 0 C
)";

}  // namespace

TEST(DataFileParser, ReadsRecordsFieldsAndCurves) {
  Parsed p = parse(CURVE);
  ASSERT_TRUE(p.ok) << p.error;
  EXPECT_EQ(p.def.name, "zDefineTestP00");
  ASSERT_EQ(p.def.records.size(), 1u);
  const auto& steps = p.def.records[0].steps;
  // The two setters and the curve are steps of one list, in file order, so the curve is step 2.
  ASSERT_EQ(steps.size(), 3u);
  EXPECT_TRUE(steps[0].isField);
  const DataSetDef& set = steps[2].set;
  // Names are resolved to numbers while parsing: DENSITY is property 24 and IDEAL_GAS_DENSITY is
  // fit 2. The orientation is the 0 after the phase name, not the 2 after the property, which is
  // the phase.
  EXPECT_EQ(set.property->value, 24);
  EXPECT_EQ(set.orientation->value, 0);
  EXPECT_EQ(set.fit->value, 2);
  ASSERT_EQ(set.breakpoints.size(), 2u);
  EXPECT_EQ(set.breakpoints[1]->unit, 'C');  // converted when loaded
  EXPECT_EQ(set.note->kind, DataExpr::CONCAT);
  EXPECT_EQ(set.provenance[0], "handbook");
}

TEST(DataFileParser, LoopsAndBlocksExpandInOrder) {
  Parsed p = parse(R"(class zDefineTestP01
block TWO $a $b
  curve DENSITY 0 $a
    note $b
    fit POLYNOMINAL
    x 0 1
    eq handbook "1.0E+00"
end
block PAIR $note
  loop $p in ELECTRICAL_RESISTIVITY ELECTRICAL_CONDUCTIVITY
  curve $p 0 "solid"
    note $note + ConstantsForEstimatedFrom::getConductivityFromResistivityNote($p)
    fit POLYNOMINAL
    x 0 (273.15 + 400)
    eq handbook "1.0E-02x + 1.0E+00"
  end
end
record
use PAIR ("base " + "note")
use PAIR "second"
use TWO "first" ("second " + "part")
)");
  ASSERT_TRUE(p.ok) << p.error;
  const auto& steps = p.def.records[0].steps;
  // Each use of PAIR gives two curves and TWO gives one, 2 + 2 + 1. Steps 0 and 1 come from the
  // first use, 2 and 3 from the second, and 4 from TWO.
  ASSERT_EQ(steps.size(), 5u);
  EXPECT_EQ(steps[4].set.phaseLabel->text, "first");  // a literal is not glued to a bracket after it
  EXPECT_EQ(steps[4].set.note->kind, DataExpr::CONCAT);
  EXPECT_EQ(steps[0].set.property->value, 2);
  EXPECT_EQ(steps[1].set.property->value, 10);
  // Step 3 is the second curve of the second use, so the block's argument reaches every turn of
  // the loop.
  EXPECT_EQ(steps[3].set.note->args[0]->text, "second");
  // The last part of the joined note is the call, and its argument is $p, here conductivity (10).
  EXPECT_EQ(steps[1].set.note->args.back()->args[0]->value, 10);  // the loop value in a call
  // The sum in brackets stays an expression in the definition; it is not reduced to 673.15 by the
  // parser.
  EXPECT_EQ(steps[0].set.breakpoints[1]->kind, DataExpr::BINARY);
}

TEST(DataFileParser, ReportsTheFaultsADataWriterMakes) {
  struct Case {
    const char* body;
    const char* message;
  };
  // Each body has one fault. One equation needs two breakpoints, so "x 1 2 3" is one too many. The
  // fatigue line fails because its curve names no orientation. In the format cases the number
  // conversions must match the numbers passed: a lone "%", a "%s", a "%.0Lf" or a third "%g"
  // breaks this for two numbers, and a joined format is refused even with two good ones.
  const Case cases[] = {
      {"curve DENSITY 0 \"solid\"\n fit POLYNOMINAL\n x 1 2 3\n eq handbook \"1\"\n",
       "1 segments need 2 breakpoints, found 3"},
      {"curve DENSITY 0 \"solid\"\n fit POLYNOMINAL\n x 1 2\n eq \"1\"\n", "needs its origin"},
      {"curve DENSITY 0 \"solid\"\n x 1 2\n eq handbook \"1\"\n", "a curve needs 'fit'"},
      {"curve DENSIT 0 \"solid\"\n", "unknown property DENSIT"},
      {"curve DENSITY 0 \"solid\"\n fit SPLINE\n", "unknown fit type SPLINE"},
      {"single DENSITY 0 \"solid\"\n", "a single value needs 'value'"},
      {"curve DENSITY 0 \"solid\"\n fit 0\n x 1 2\n eq handbook \"1\"\n fatigue -1\n",
       "metadata belongs to orientation-level sets"},
      {"use NOTHING\n", "unknown block NOTHING"},
      {"curve DENSITY 0 \"solid\"\n fit 0\n x 1 2\n eq handbook \"1x7 + 1x6 + 1x5 + 1x4 + 1x3 + 1x2 + 1x + 1\"\n",
       "has 8 terms"},
      {"curve HEAT_CAPACITY 0 \"solid\"\n fit HEAT_CAPACITY\n x 1 2\n eq handbook \"1 2 3\"\n", "has 3 numbers"},
      {"note \"x\"\n", "outside a data set"},
      {"setFullName FXString::value(\"%g-%s\", 1, 2)\n", "exactly two number conversions"},
      {"setFullName FXString::value(\"%g mol %\", 1, 2)\n", "exactly two number conversions"},
      {"setFullName FXString::value(\"%g %g %g\", 1, 2)\n", "exactly two number conversions"},
      {"setFullName FXString::value(\"%.0Lf %g\", 1, 2)\n", "exactly two number conversions"},
      {"setFullName FXString::value(\"%g %g\", 1, 2, 3)\n", "exactly three number conversions"},
      {"setFullName FXString::value(\"A\" + \"%g %g\", 1, 2)\n", "needs a literal format"},
  };
  for (const Case& c : cases) {
    Parsed p = parse(std::string("class zDefineTestP02\nrecord\n") + c.body);
    EXPECT_FALSE(p.ok) << c.body;
    // Only a part of the message is compared, so the text around it may change without breaking
    // the test.
    EXPECT_NE(p.error.find(c.message), std::string::npos) << p.error;
  }
}

// The table is empty and lenient mode is left off, so the citation cannot be resolved and the
// class is refused, not written with a gap.
TEST(DataFileParser, UnknownNamesAreRefusedUnlessLenient) {
  DataNameTable names;
  DataFileParser parser(names);
  DataClassDef def;
  std::string error;
  EXPECT_FALSE(parser.parseClassText("class zDefineTestP03\nrecord\nsetFullName References::NOBODY\n",
                                     "t.vdat", def, error));
  EXPECT_NE(error.find("unknown name References::NOBODY"), std::string::npos) << error;
}

TEST(DataFileParser, OverloadsOfOneLengthAreToldApartByTheirArguments) {
  Parsed p = parse("class zDefineTestP04\nrecord\n"
                   "setMaterialNote UserLabels::UTS_et_al_MPa_at_T(400, 300, 200, 10)\n"
                   "setOtherNames UserLabels::UTS_et_al_MPa_at_T(\"4K\", 300, 200, 10)\n");
  ASSERT_TRUE(p.ok) << p.error;
  const auto& steps = p.def.records[0].steps;
  // Both calls pass four arguments, so their number cannot choose the overload; only the first
  // argument, 400 against "4K", tells them apart.
  EXPECT_FALSE(steps[0].field.args[0]->args[0]->isText);
  EXPECT_TRUE(steps[1].field.args[0]->args[0]->isText);
}

// A parameter that stands for a name, followed by a bracketed argument that
// joins another parameter, gives the inner block two arguments, not a call.
TEST(DataFileParser, ANameArgumentStaysApartFromABracketAfterIt) {
  Parsed p = parse(R"(class zDefineTestP09
block INNER $p $n
  single $p 0 PhaseOrientationNames::SOLID_PHASE
    note $n
    value 1
end
block OUTER $p $note
  use INNER $p ("x, " + $note)
end
record
setUniqueID 1
setFullName "A"
use OUTER DENSITY "abc"
)");
  ASSERT_TRUE(p.ok) << p.error;
  ASSERT_EQ(1u, p.def.records.size());
  // Steps 0 and 1 are the setters and step 2 is the single value from INNER. Its note is "x, "
  // joined to "abc", which shows that the bracket arrived as the second argument and DENSITY as
  // the first.
  EXPECT_EQ(DataExpr::CONCAT, p.def.records[0].steps[2].set.note->kind);
}
