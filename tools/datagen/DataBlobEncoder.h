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
  void text(const DataExprPtr& e);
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
};
