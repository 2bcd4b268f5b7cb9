#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

// The binary object format of .NET's BinaryFormatter (MS-NRBF), for the object graphs that palette
// and options files hold: class objects whose members are float arrays, object arrays, Single and
// Boolean values (inline or boxed), nested class objects and nulls. The reader resolves references
// into a tree of values; the writer records a tree the way BinaryFormatter records the same graph,
// byte for byte.
namespace engine::nrbf {

enum class Fault {
  Truncated,          // the data ends inside a record
  UnknownRecord,      // a record type that the format does not define
  UnsupportedRecord,  // a record these files never hold (strings, methods, other array shapes...)
  UnsupportedType,    // a member or element type these files never hold (Int32, String, ...)
  CountTooLarge,      // a length or count beyond the bytes that remain, or beyond kMaxValues
  BadString,          // a length prefix over 5 bytes or 2^31 - 1, or bytes that are not UTF-8
  Malformed,          // inconsistent records: header version, repeated ids, misplaced records...
  DanglingReference,  // a reference to an object or library that the data does not define
  ReferenceCycle,     // an object that contains itself, directly or through others
  TooDeep,            // objects nested deeper than kMaxDepth
  RootNotClass,       // the root object is an array
  WrongType,          // a value of another type than declared, or than the caller asks for
};

// Damaged or unexpected input, a model that cannot be recorded, or a typed access that does not
// match. The message says what and where (a byte offset for damaged data, a member name for types).
class Error : public std::runtime_error {
 public:
  Error(Fault fault, const std::string& message) : std::runtime_error(message), fault_(fault) {}
  Fault fault() const { return fault_; }

 private:
  Fault fault_;
};

// Limits that keep a small damaged file from costing much memory or stack: the values of the
// resolved tree (array elements and members, counting each copy of an object referenced twice),
// and how deep objects nest.
inline constexpr std::size_t kMaxValues = std::size_t{1} << 18;
inline constexpr int kMaxDepth = 64;

// How a class declares a member; the declaration decides how the member's value is recorded.
enum class MemberType {
  Single,       // float: the value inline
  Boolean,      // bool: the value inline
  Object,       // object: any value, boxed
  SingleArray,  // float[] or null
  ObjectArray,  // object[] or null
};

class Value;
struct Member;

struct Class {
  std::string name;     // with its namespace, e.g. "Program.Option.FileOption"
  std::string library;  // the code module, e.g. "AppCore, Version=0.0.0.0, Culture=neutral, ..."
  std::vector<Member> members;

  // The named member's value; these throw Error (WrongType) naming the member when there is no
  // such member or it holds something else, null included.
  const Value& member(std::string_view memberName) const;
  const std::vector<float>& floatArray(std::string_view memberName) const;
  const std::vector<Value>& objectArray(std::string_view memberName) const;

  bool operator==(const Class&) const;
};

class Value {
 public:
  enum class Kind { Null, Single, Boolean, FloatArray, ObjectArray, Object };

  // Defined below Member: building the variant needs Class whole, and Class needs Member whole.
  Value() = default;  // null
  explicit Value(float single);
  explicit Value(bool boolean);
  explicit Value(std::vector<float> array);
  explicit Value(std::vector<Value> array);
  explicit Value(Class object);
  Value(const char*) = delete;  // would silently become a Boolean

  Kind kind() const { return static_cast<Kind>(data_.index()); }
  bool isNull() const { return kind() == Kind::Null; }

  // These throw Error (WrongType) saying what the value holds when it holds something else.
  float single() const;
  bool boolean() const;
  const std::vector<float>& floatArray() const;
  const std::vector<Value>& objectArray() const;
  const Class& object() const;

  // For messages: "null", "a Single", ..., "an object of class Palitra".
  std::string describe() const;

  bool operator==(const Value&) const = default;

 private:
  // In the order of Kind.
  std::variant<std::monostate, float, bool, std::vector<float>, std::vector<Value>, Class> data_;
};

struct Member {
  std::string name;
  MemberType type = MemberType::Object;
  Value value;

  bool operator==(const Member&) const = default;
};

inline Value::Value(float single) : data_(single) {}
inline Value::Value(bool boolean) : data_(boolean) {}
inline Value::Value(std::vector<float> array) : data_(std::move(array)) {}
inline Value::Value(std::vector<Value> array) : data_(std::move(array)) {}
inline Value::Value(Class object) : data_(std::move(object)) {}

// Whether a member declared as `type` can hold `value`.
bool canHold(MemberType type, const Value& value);

// Reads one object graph whose root is a class object, up to its MessageEnd; bytes after it are
// left unread, as .NET's BinaryFormatter leaves them. Throws Error for anything else.
Class read(std::span<const std::uint8_t> bytes);

// Records the tree under `root` as BinaryFormatter records it: every class under its own library
// name, objects numbered in the order they are met. Throws Error (WrongType) when a member's value
// does not fit its declared type or two classes of one name declare different members.
std::vector<std::uint8_t> write(const Class& root);

}  // namespace engine::nrbf
