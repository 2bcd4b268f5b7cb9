/*
 * Translates between the format's numeric codes, the member types of the value tree and the words
 * used in messages. typeCodeOf() holds the one mapping from member type to codes, and
 * memberTypeOf() searches through it for the way back, so the two directions agree. Codes to be
 * named or matched come in as raw bytes, not enums, because data can hold any number, including
 * ones that no enumerator stands for.
 */
#include "engine/serialization/nrbf_format.h"

#include <array>

#include "engine/text/utf8.h"

namespace engine::nrbf::format {

namespace {

std::string withCode(std::string_view name, std::uint8_t code) {
  // std::to_string takes the byte as an int, so code 7 is printed as the digit and not as a
  // control character.
  return std::string(name) + " (" + std::to_string(code) + ")";
}

// Indexed by code; empty names are codes that the format leaves undefined.
constexpr std::array<std::string_view, 23> kRecordNames = {
    "SerializationHeader",
    "ClassWithId",
    "SystemClassWithMembers",
    "ClassWithMembers",
    "SystemClassWithMembersAndTypes",
    "ClassWithMembersAndTypes",
    "BinaryObjectString",
    "BinaryArray",
    "MemberPrimitiveTyped",
    "MemberReference",
    "ObjectNull",
    "MessageEnd",
    "BinaryLibrary",
    "ObjectNullMultiple256",
    "ObjectNullMultiple",
    "ArraySinglePrimitive",
    "ArraySingleObject",
    "ArraySingleString",
    "",
    "",
    "",
    "MethodCall",
    "MethodReturn",
};

// The position is the code, so the order must match BinaryType. It has no gaps: only codes from 8
// up are undefined.
constexpr std::array<std::string_view, 8> kBinaryTypeNames = {
    "Primitive", "String",      "Object",      "SystemClass",
    "Class",     "ObjectArray", "StringArray", "PrimitiveArray",
};

// The position is the code here too: "Boolean" stands at 1 and "Single" at 11, as in Primitive.
// The empty names at 0 and 4 hold their places; without them every later name would shift.
constexpr std::array<std::string_view, 19> kPrimitiveNames = {
    "",       "Boolean", "Byte",   "Char",  "",       "Decimal",  "Double",
    "Int16",  "Int32",   "Int64",  "SByte", "Single", "TimeSpan", "DateTime",
    "UInt16", "UInt32",  "UInt64", "Null",  "String",
};

template <std::size_t N>
std::string_view lookUp(const std::array<std::string_view, N>& names, std::uint8_t code) {
  // A code past the end gives the same empty name as a gap in the table, so callers have one case
  // to test. The views refer to string literals and stay valid after the call.
  return code < names.size() ? names[code] : std::string_view();
}

std::string nameOrUndefined(std::string_view name, std::uint8_t code) {
  return withCode(name.empty() ? "undefined" : name, code);
}

}  // namespace

std::optional<std::string> recordName(std::uint8_t code) {
  std::string_view name = lookUp(kRecordNames, code);
  // Code 18 is a gap and code 200 lies past the end; both give nothing, which lets a caller tell
  // an undefined record from one that is merely unsupported.
  if (name.empty()) return std::nullopt;
  return withCode(name, code);
}

std::string binaryTypeName(std::uint8_t code) {
  return nameOrUndefined(lookUp(kBinaryTypeNames, code), code);
}

std::string primitiveName(std::uint8_t code) {
  return nameOrUndefined(lookUp(kPrimitiveNames, code), code);
}

TypeCode typeCodeOf(MemberType type) {
  switch (type) {
    case MemberType::Single:
      return {BinaryType::Primitive, Primitive::Single};
    case MemberType::Boolean:
      return {BinaryType::Primitive, Primitive::Boolean};
    case MemberType::Object:
      // No primitive here means that memberTypeOf() accepts any primitive byte beside this binary
      // type.
      return {BinaryType::Object, std::nullopt};
    case MemberType::SingleArray:
      return {BinaryType::PrimitiveArray, Primitive::Single};
    case MemberType::ObjectArray:
      return {BinaryType::ObjectArray, std::nullopt};
  }
  // Reached only by a number cast to MemberType that is none of its values.
  throw Error(Fault::WrongType, "a member type out of range");
}

bool takesPrimitive(std::uint8_t binaryType) {
  // These are the two binary types for which typeCodeOf() gives a primitive; the two functions
  // must be changed together.
  return binaryType == static_cast<std::uint8_t>(BinaryType::Primitive) ||
         binaryType == static_cast<std::uint8_t>(BinaryType::PrimitiveArray);
}

std::optional<MemberType> memberTypeOf(std::uint8_t binaryType, std::uint8_t primitive) {
  // Codes 0 and 11 match Single at once. Codes 0 and 8 match the binary type of Single and Boolean
  // but neither primitive, so they give nothing. A new member type must be added to this list as
  // well, or its codes would not be recognised.
  for (MemberType type : {MemberType::Single, MemberType::Boolean, MemberType::Object,
                          MemberType::SingleArray, MemberType::ObjectArray}) {
    TypeCode code = typeCodeOf(type);
    bool primitiveMatches =
        !code.primitive || static_cast<std::uint8_t>(*code.primitive) == primitive;
    if (static_cast<std::uint8_t>(code.binaryType) == binaryType && primitiveMatches) return type;
  }
  return std::nullopt;
}

std::string typeName(MemberType type) {
  switch (type) {
    case MemberType::Single:
      return "float";
    case MemberType::Boolean:
      return "bool";
    case MemberType::Object:
      return "object";
    case MemberType::SingleArray:
      return "float[]";
    case MemberType::ObjectArray:
      return "object[]";
  }
  return "an unknown type";
}

bool isUtf8(std::string_view text) {
  // Moves on by whole encoded characters and stops at the first bad one. The loop ends only if
  // each valid character has a length above zero. Empty text passes.
  for (std::size_t at = 0; at < text.size();) {
    text::utf8::Decoded decoded = text::utf8::decodeAt(text, at);
    if (!decoded.valid) return false;
    at += decoded.length;
  }
  return true;
}

}  // namespace engine::nrbf::format
