/*
 * Gives checked access to the tree of values, turning each mismatch into an Error that says what
 * was found and what was wanted. The array accessors of Class find the member by name, check its
 * kind under that name and then call the accessor of Value, which checks once more for callers
 * that come to it directly. References returned point into the tree, so they last only as long as
 * the part they refer to is neither changed nor destroyed.
 */
#include "engine/serialization/nrbf.h"

namespace engine::nrbf {

namespace {

std::string describeKind(Value::Kind kind) {
  switch (kind) {
    case Value::Kind::Null:
      return "null";
    case Value::Kind::Single:
      return "a Single";
    case Value::Kind::Boolean:
      return "a Boolean";
    case Value::Kind::FloatArray:
      return "a float array";
    case Value::Kind::ObjectArray:
      return "an object array";
    case Value::Kind::Object:
      return "an object";
  }
  // The switch covers every Kind, so only a number outside the enum gets here.
  return "an unknown value";
}

// `where` names the value for the message: "the value", "member 'R' of Palitra".
void require(const Value& value, Value::Kind kind, const std::string& where) {
  if (value.kind() != kind) {
    // For example: "member 'R' of Palitra holds null, not a float array".
    throw Error(Fault::WrongType,
                where + " holds " + value.describe() + ", not " + describeKind(kind));
  }
}

std::string memberWhere(const Class& owner, std::string_view memberName) {
  return "member '" + std::string(memberName) + "' of " + owner.name;
}

}  // namespace

const Value& Class::member(std::string_view memberName) const {
  // If two members share a name, the first one is returned.
  for (const Member& m : members) {
    if (m.name == memberName) return m.value;
  }
  throw Error(Fault::WrongType, name + " has no member '" + std::string(memberName) + "'");
}

const std::vector<float>& Class::floatArray(std::string_view memberName) const {
  const Value& value = member(memberName);
  // Checking here lets the message name the member; the check in Value could only say "the value".
  require(value, Value::Kind::FloatArray, memberWhere(*this, memberName));
  return value.floatArray();
}

const std::vector<Value>& Class::objectArray(std::string_view memberName) const {
  const Value& value = member(memberName);
  require(value, Value::Kind::ObjectArray, memberWhere(*this, memberName));
  return value.objectArray();
}

// Written out: clang 14 crashes on a defaulted comparison that recurses through Value and Member.
bool Class::operator==(const Class& other) const {
  // Members are compared in order and with their declared types, so the same members in another
  // order are unequal. A NaN anywhere makes a tree unequal even to itself.
  return name == other.name && library == other.library && members == other.members;
}

float Value::single() const {
  require(*this, Kind::Single, "the value");
  // The kind is the variant's index, so once it has been checked std::get finds the right
  // alternative.
  return std::get<float>(data_);
}

bool Value::boolean() const {
  require(*this, Kind::Boolean, "the value");
  return std::get<bool>(data_);
}

const std::vector<float>& Value::floatArray() const {
  require(*this, Kind::FloatArray, "the value");
  return std::get<std::vector<float>>(data_);
}

const std::vector<Value>& Value::objectArray() const {
  require(*this, Kind::ObjectArray, "the value");
  return std::get<std::vector<Value>>(data_);
}

const Class& Value::object() const {
  require(*this, Kind::Object, "the value");
  return std::get<Class>(data_);
}

std::string Value::describe() const {
  // object() calls describe() only when the kind is wrong, which this test rules out, so the two
  // cannot call each other endlessly.
  if (kind() == Kind::Object) return "an object of class " + object().name;
  return describeKind(kind());
}

bool canHold(MemberType type, const Value& value) {
  // Single and Boolean are stored inline and have no way to be null, while both array types accept
  // null but not each other's arrays. Object accepts every kind, arrays and null included.
  switch (type) {
    case MemberType::Single:
      return value.kind() == Value::Kind::Single;
    case MemberType::Boolean:
      return value.kind() == Value::Kind::Boolean;
    case MemberType::Object:
      return true;
    case MemberType::SingleArray:
      return value.isNull() || value.kind() == Value::Kind::FloatArray;
    case MemberType::ObjectArray:
      return value.isNull() || value.kind() == Value::Kind::ObjectArray;
  }
  return false;
}

}  // namespace engine::nrbf
