#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/serialization/nrbf.h"

// The format's numeric codes, shared by the reader and the writer.
namespace engine::nrbf::format {

enum class Record : std::uint8_t {
  SerializationHeader = 0,
  ClassWithId = 1,
  SystemClassWithMembers = 2,
  ClassWithMembers = 3,
  SystemClassWithMembersAndTypes = 4,
  ClassWithMembersAndTypes = 5,
  BinaryObjectString = 6,
  BinaryArray = 7,
  MemberPrimitiveTyped = 8,
  MemberReference = 9,
  ObjectNull = 10,
  MessageEnd = 11,
  BinaryLibrary = 12,
  ObjectNullMultiple256 = 13,
  ObjectNullMultiple = 14,
  ArraySinglePrimitive = 15,
  ArraySingleObject = 16,
  ArraySingleString = 17,
  MethodCall = 21,
  MethodReturn = 22,
};

enum class BinaryType : std::uint8_t {
  Primitive = 0,
  String = 1,
  Object = 2,
  SystemClass = 3,
  Class = 4,
  ObjectArray = 5,
  StringArray = 6,
  PrimitiveArray = 7,
};

// Only the two primitives these files hold have names here; the others are refused by number.
enum class Primitive : std::uint8_t {
  Boolean = 1,
  Single = 11,
};

inline constexpr std::int32_t kMajorVersion = 1;
inline constexpr std::int32_t kMinorVersion = 0;
// BinaryFormatter writes no header id of its own; readers ignore the field.
inline constexpr std::int32_t kHeaderId = -1;

// Names with their codes for messages, as "BinaryArray (7)". A record code that the format does not
// define gives nothing; the other two say "undefined (99)".
std::optional<std::string> recordName(std::uint8_t code);
std::string binaryTypeName(std::uint8_t code);
std::string primitiveName(std::uint8_t code);

struct TypeCode {
  BinaryType binaryType;
  std::optional<Primitive> primitive;  // the additional info of primitives and primitive arrays
};

TypeCode typeCodeOf(MemberType type);
// Whether a member of this binary type has a primitive type as its additional info.
bool takesPrimitive(std::uint8_t binaryType);
// The member type for a binary type and its primitive (ignored where it takes none), or nothing
// for the types these files never hold.
std::optional<MemberType> memberTypeOf(std::uint8_t binaryType, std::uint8_t primitive);
// The member's declared C# type, for messages.
std::string typeName(MemberType type);

bool isUtf8(std::string_view text);

}  // namespace engine::nrbf::format
