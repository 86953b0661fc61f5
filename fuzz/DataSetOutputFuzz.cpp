// Fuzz target of the data-set writers: equation texts and zone bounds of
// user materials come from the user's file.  Every program-code and
// spreadsheet writer must end on any of them, and a Fortran routine keeps
// its statements inside column 72 whatever the texts are.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "catalog/UserOptionsEnums.h"
#include "datasheet/CodeRoutineWriter.h"
#include "datasheet/FortranFixedForm.h"
#include "datasheet/SpreadsheetFormulaWriter.h"

namespace {
int takeByte(const uint8_t*& data, size_t& size) {
  if (size == 0) return 0;
  --size;
  return *data++;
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
  ctx.name = "fuzzed";
  const FXString text(reinterpret_cast<const char*>(data), (FXint)size);
  for (int k = 0; k < z.count; ++k) z.equations[k] = text.section('|', k);
  ctx.note = text;
  for (int format = UserOptionsEnums::C_CPP_FORMAT; format <= UserOptionsEnums::PYTHON_FORMAT; ++format) {
    ctx.outputFormat = format;
    OutputProblem problem;
    const FXString code = CodeRoutineWriter::write(z, ctx, &problem);
    if (format != UserOptionsEnums::FORTRAN_FORMAT) continue;
    const int lines = code.contains('\n') + 1;
    for (int i = 0; i < lines; ++i) {
      const FXString line = code.section('\n', i);
      const bool comment = !line.empty() && (line[0] == 'C' || line[0] == '*' || line[0] == '!');
      if (!comment && line.length() > FortranFixedForm::LAST_COLUMN) std::abort();
    }
  }
  ctx.outputFormat = UserOptionsEnums::EXCEL_FORMAT;
  SpreadsheetFormulaWriter::write(z, ctx, ExcelOptions(), nullptr);
  return 0;
}
