#include "data/DataExpressionEvaluator.h"

#include <cstdio>

#include "catalog/TempConversion.h"
#include "data/DataBlobFormat.h"

using namespace DataBlobFormat;

DataExpressionEvaluator::DataExpressionEvaluator(DataBlobReader& reader) : in_(reader) {
  names_.reserve(in_.nameCount());
  for (std::uint32_t i = 0; i < in_.nameCount(); ++i) {
    names_.push_back(DataNameResolver::resolve(in_.name(i)));
    if (names_.back().kind == 0) {
      FXString what = "unknown name " + in_.name(i);
      in_.fail(what.text());
    }
  }
}

const DataNameResolver::Builder* DataExpressionEvaluator::builderCall(std::uint32_t n, DataBuilderArgs& args) {
  if (n >= names_.size()) in_.fail("name index out of range");
  std::uint8_t argc = in_.u8();
  for (std::uint8_t i = 0; i < argc; ++i) argument(args);
  const DataNameResolver::Resolved& r = names_[n];
  const DataNameResolver::Builder* b = r.kind == 'b' ? DataNameResolver::pick(r, args) : nullptr;
  if (!b) {
    FXString what = "no builder " + in_.name(n) + " for these arguments";
    in_.fail(what.text());
  }
  return b;
}

FXString DataExpressionEvaluator::text() {
  FXString out;
  std::uint8_t parts = in_.u8();
  for (std::uint8_t p = 0; p < parts; ++p) {
    std::uint8_t tag = in_.u8();
    if (tag == TEXT_LITERAL) {
      out += in_.string(in_.u32());
    } else if (tag == NAMED) {
      std::uint32_t n = in_.u32();
      if (n >= names_.size() || names_[n].kind != 't') in_.fail("a named text was expected");
      out += names_[n].text;
    } else if (tag == BUILDER) {
      std::uint32_t n = in_.u32();
      if (n < names_.size() && names_[n].kind == 'a') {
        if (in_.u8() != 0) in_.fail("an accessor takes no arguments");
        out += names_[n].accessor();
        continue;
      }
      DataBuilderArgs args;
      const DataNameResolver::Builder* b = builderCall(n, args);
      if (!b->text) in_.fail("a builder of texts was expected");
      out += b->text(args);
    } else {
      in_.fail("unknown part of a text");
    }
  }
  return out;
}

double DataExpressionEvaluator::number() {
  std::uint8_t tag = in_.u8();
  switch (tag) {
    case NUM_VALUE:
      return in_.f64();
    case NUM_CELSIUS:
      return TempConversion::convertCtoK(in_.f64());
    case NUM_FAHRENHEIT:
      return TempConversion::convertFtoK(in_.f64());
    case NAMED: {
      std::uint32_t n = in_.u32();
      if (n >= names_.size() || names_[n].kind != 'n') in_.fail("a named number was expected");
      return names_[n].number;
    }
    case BUILDER: {
      DataBuilderArgs args;
      const DataNameResolver::Builder* b = builderCall(in_.u32(), args);
      if (!b->number) in_.fail("a builder of numbers was expected");
      return b->number(args);
    }
    case '+': { double a = number(); return a + number(); }
    case '-': { double a = number(); return a - number(); }
    case '*': { double a = number(); return a * number(); }
    case '/': { double a = number(); return a / number(); }
    case NUM_NEGATE:
      return -number();
    default:
      in_.fail("unknown kind of number");
  }
}

void DataExpressionEvaluator::argument(DataBuilderArgs& args) {
  std::uint8_t tag = in_.u8();
  if (tag == ARG_TEXT) args.addText(text());
  else if (tag == ARG_NUMBER) args.addNumber(number());
  else in_.fail("unknown kind of argument");
}
