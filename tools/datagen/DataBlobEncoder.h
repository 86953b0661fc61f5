// Turns a parsed class into the binary form the program embeds.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "DataClassDef.h"

class DataBlobEncoder {
public:
  std::vector<std::uint8_t> encode(const DataClassDef& def);

private:
  void u8(std::uint8_t v) { code_.push_back(v); }
  void u16(std::uint16_t v);
  void u32(std::uint32_t v);
  void f64(double v);
  std::uint32_t stringIndex(const std::string& s);
  std::uint32_t nameIndex(const std::string& s);
  void text(const DataExprPtr& e);        // a reference into the text table
  void textInline(const DataExprPtr& e);  // the expression itself
  void textPart(const DataExprPtr& e);
  void number(const DataExprPtr& e);
  void argument(const DataExprPtr& e);
  void call(const DataExprPtr& e);
  void dataSet(const DataSetDef& s);

  std::vector<std::uint8_t> code_;
  std::vector<std::string> strings_;
  std::map<std::string, std::uint32_t> stringIds_;
  std::vector<std::uint32_t> names_;
  std::map<std::string, std::uint32_t> nameIds_;
  std::vector<std::vector<std::uint8_t>> texts_;  // distinct text expressions
  std::vector<std::uint32_t> textUses_;
  std::map<std::vector<std::uint8_t>, std::uint32_t> textIds_;
};
