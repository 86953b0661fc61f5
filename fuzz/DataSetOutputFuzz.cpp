// Fuzz target of the data-set writers: equation texts, zone bounds, notes,
// references and user fields of user materials come from the user's file.
// Every program-code and spreadsheet writer must end on any of them; what
// they write is valid UTF-8 and holds no value that is no number; a Fortran
// routine keeps every line, comments too, inside column 72 and in upper
// case; a C or C# comment of the "/* */" kind opens and closes on its own
// line, once.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "catalog/UserOptionsEnums.h"
#include "datasheet/CodeRoutineWriter.h"
#include "datasheet/DataSetCollector.h"
#include "datasheet/FortranFixedForm.h"
#include "datasheet/SpreadsheetFormulaWriter.h"

namespace {
int takeByte(const uint8_t*& data, size_t& size) {
  if (size == 0) return 0;
  --size;
  return *data++;
}
int count(const FXString& text, const char* piece) {
  int n = 0;
  for (int at = text.find(piece); at >= 0; at = text.find(piece, at + 1)) ++n;
  return n;
}
// An "inf" or "nan" where the writers put numbers (a note may hold the
// word, so only the code's own places are looked at: after "= ", "return ",
// a comparison or a separator of the formula).
bool holdsNoNumber(const FXString& text) {
  static const char* const places[] = {"= inf", "= -inf", "= nan", "= -nan", "return inf",
                                       "return -inf", "return nan", "return -nan", "< inf",
                                       "> inf", ",INF", ",-INF", ",NAN", ",-NAN", "=INF",
                                       "= INF", "= NAN", "= -INF", "= -NAN"};
  for (const char* p : places)
    if (text.find(p) >= 0) return true;
  return false;
}
double takeDouble(const uint8_t*& data, size_t& size) {
  double v = 0.0;
  if (size >= sizeof v) {
    std::memcpy(&v, data, sizeof v);
    data += sizeof v;
    size -= sizeof v;
  }
  return v;
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  DataSetZones z;
  z.count = 1 + takeByte(data, size) % 3;
  z.type = (EquationTypeEnums::EquationFitTypes)(takeByte(data, size) % 10);
  z.singlePoint = takeByte(data, size) % 4 == 0;
  for (int k = 0; k <= z.count; ++k) z.bounds[k] = takeDouble(data, size);
  DataSetOutputContext ctx;
  ctx.property = takeByte(data, size) % 52;
  ctx.temperatureUnit = takeByte(data, size) % 4;
  ctx.output.function_or_subroutine = takeByte(data, size) % 2;
  ctx.output.outOfRangeValueType = takeByte(data, size) % 2;
  ctx.output.lmpGroupArgumentType = takeByte(data, size) % 2;
  ctx.output.fortran_comment_symbol = takeByte(data, size) % 3;
  ctx.output.c_cpp_comment_symbol = 0;  // the "/* */" kind, which a text could end early
  ctx.name = "fuzzed";
  const FXString text(reinterpret_cast<const char*>(data), (FXint)size);
  for (int k = 0; k < z.count; ++k) z.equations[k] = text.section('|', k);
  // The writers see only zones that passed the data sheet's zone test.
  const bool sound = z.singlePoint || DataSetCollector::zonesSound(z);
  ctx.note = text;
  ctx.reference = text;
  ctx.userFields = text + "\n";
  for (int format = UserOptionsEnums::C_CPP_FORMAT; format <= UserOptionsEnums::PYTHON_FORMAT; ++format) {
    ctx.outputFormat = format;
    OutputProblem problem;
    const FXString code = CodeRoutineWriter::write(z, ctx, &problem);
    if (!FoxCompat::isValidUtf8(code) || (sound && holdsNoNumber(code))) std::abort();
    const int lines = code.contains('\n') + 1;
    for (int i = 0; i < lines; ++i) {
      const FXString line = code.section('\n', i);
      if (format == UserOptionsEnums::FORTRAN_FORMAT &&
          (line.length() > FortranFixedForm::LAST_COLUMN || FoxCompat::upperAscii(line) != line))
        std::abort();
      if (format == UserOptionsEnums::C_CPP_FORMAT || format == UserOptionsEnums::C_SHARP_FORMAT) {
        const int opened = count(line, "/*"), closed = count(line, "*/");
        if (opened != closed || opened > 1) std::abort();
        if (opened == 1 && line.find("/* ") != line.find_first_not_of(' ')) std::abort();
        if (closed == 1 && line.right(3) != FXString(" */")) std::abort();
      }
    }
  }
  ctx.outputFormat = UserOptionsEnums::EXCEL_FORMAT;
  const FXString formula = SpreadsheetFormulaWriter::write(z, ctx, ExcelOptions(), nullptr);
  if (sound && holdsNoNumber(formula)) std::abort();
  return 0;
}
