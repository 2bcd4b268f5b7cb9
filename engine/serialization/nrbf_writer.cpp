/*
 * Turns a Class tree into NRBF bytes, from the header to MessageEnd. Writer::run works through a
 * queue: writing an object appends its record to Output, and each array or object it holds leaves
 * a reference there and joins the back of the queue. The queue and the list of written classes
 * point into the caller's tree, which must stay unchanged until run returns. Objects and libraries
 * draw ids from one counter, so moving a step that takes an id changes the output. An Error part
 * way through discards the bytes gathered so far.
 */
#include <algorithm>
#include <cstring>
#include <deque>
#include <limits>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "engine/serialization/nrbf.h"
#include "engine/serialization/nrbf_format.h"

// BinaryFormatter's order: the root is object 1; every other object gets the next id when a
// reference to it is written, and objects are written after their referrer, first referred first.
// A library gets the next id when the first class of it is written.
namespace engine::nrbf {

namespace {

using format::Record;

// Lengths are recorded as signed 32-bit numbers, so a larger size would come out wrong.
std::int32_t lengthOf(std::size_t size, const std::string& what) {
  if (size > static_cast<std::size_t>(std::numeric_limits<std::int32_t>::max())) {
    throw Error(Fault::CountTooLarge, what + " is too long to record");
  }
  return static_cast<std::int32_t>(size);
}

class Output {
 public:
  void record(Record type) { byte(static_cast<std::uint8_t>(type)); }
  void byte(std::uint8_t value) { bytes_.push_back(value); }

  void int32(std::int32_t value) {
    auto bits = static_cast<std::uint32_t>(value);
    for (int shift = 0; shift < 32; shift += 8) byte(static_cast<std::uint8_t>(bits >> shift));
  }

  // memcpy rather than std::bit_cast, which the browser build's C++ library lacks.
  void single(float value) {
    std::int32_t bits = 0;
    std::memcpy(&bits, &value, sizeof bits);
    int32(bits);
  }

  void string(std::string_view text) {
    // The reader refuses names that are not UTF-8, so none may get into the data.
    if (!format::isUtf8(text)) {
      throw Error(Fault::BadString, "the name '" + std::string(text) + "' is not UTF-8");
    }
    auto length = static_cast<std::uint32_t>(lengthOf(text.size(), "a name"));
    // A do loop, so that an empty text still writes its prefix byte 0. For 300, the low 7 bits are
    // 0x2C and 2 is left over, which sets the high bit: AC, then 02.
    do {
      auto part = static_cast<std::uint8_t>(length & 0x7F);
      length >>= 7;
      byte(length > 0 ? part | 0x80 : part);
    } while (length > 0);
    bytes_.insert(bytes_.end(), text.begin(), text.end());
  }

  std::vector<std::uint8_t> take() { return std::move(bytes_); }

 private:
  std::vector<std::uint8_t> bytes_;
};

// Lists of different lengths compare unequal. Order counts as well, because values are recorded by
// position, without names.
bool sameMembers(const Class& a, const Class& b) {
  return std::equal(
      a.members.begin(), a.members.end(), b.members.begin(), b.members.end(),
      [](const Member& x, const Member& y) { return x.name == y.name && x.type == y.type; });
}

class Writer {
 public:
  std::vector<std::uint8_t> run(const Class& root) {
    out_.record(Record::SerializationHeader);
    // Announces the root's id before it is handed out: nextId_ is 1 here, and the push below uses
    // that 1 and leaves 2 for what comes next.
    out_.int32(nextId_);
    out_.int32(format::kHeaderId);
    out_.int32(format::kMajorVersion);
    out_.int32(format::kMinorVersion);
    pending_.push_back({nextId_++, &root});
    while (!pending_.empty()) {
      Queued next = pending_.front();
      pending_.pop_front();
      std::visit([&](const auto* object) { write(next.id, *object); }, next.object);
    }
    out_.record(Record::MessageEnd);
    return out_.take();
  }

 private:
  using Object = std::variant<const Class*, const std::vector<float>*, const std::vector<Value>*>;
  struct Queued {
    std::int32_t id;
    Object object;
  };
  // The first object of each class, whose record carries the member declarations.
  struct WrittenClass {
    const Class* object;
    std::int32_t id;
  };

  void write(std::int32_t id, const Class& object) {
    auto earlier = std::find_if(classes_.begin(), classes_.end(), [&](const WrittenClass& written) {
      return written.object->name == object.name && written.object->library == object.library;
    });
    if (earlier == classes_.end()) {
      writeClassRecord(id, object);
    } else {
      // A ClassWithId record carries no declarations, so a reader decodes this object by the
      // member list of the first one.
      if (!sameMembers(*earlier->object, object)) {
        throw Error(Fault::WrongType,
                    "two objects of class " + object.name + " declare different members");
      }
      out_.record(Record::ClassWithId);
      out_.int32(id);
      out_.int32(earlier->id);
    }
    for (const Member& member : object.members) {
      // Has to come first, because writeMemberValue goes by the declared type and does not look at
      // the value's kind.
      if (!canHold(member.type, member.value)) {
        throw Error(Fault::WrongType, "member '" + member.name + "' of class " + object.name +
                                          " is declared " + format::typeName(member.type) +
                                          " but holds " + member.value.describe());
      }
      writeMemberValue(member);
    }
  }

  void writeClassRecord(std::int32_t id, const Class& object) {
    // Must run before the class record is begun: a library's first use writes a whole
    // BinaryLibrary record, which would otherwise land in the middle of this one.
    std::int32_t libraryId = libraryIdOf(object.library);
    classes_.push_back({&object, id});
    out_.record(Record::ClassWithMembersAndTypes);
    out_.int32(id);
    out_.string(object.name);
    out_.int32(lengthOf(object.members.size(), "the member list of " + object.name));
    for (const Member& member : object.members) out_.string(member.name);
    for (const Member& member : object.members) {
      out_.byte(static_cast<std::uint8_t>(format::typeCodeOf(member.type).binaryType));
    }
    for (const Member& member : object.members) {
      if (auto primitive = format::typeCodeOf(member.type).primitive) {
        out_.byte(static_cast<std::uint8_t>(*primitive));
      }
    }
    out_.int32(libraryId);
  }

  std::int32_t libraryIdOf(const std::string& library) {
    auto known = std::find_if(libraries_.begin(), libraries_.end(),
                              [&library](const auto& entry) { return entry.first == library; });
    if (known != libraries_.end()) return known->second;
    std::int32_t id = nextId_++;
    libraries_.emplace_back(library, id);
    out_.record(Record::BinaryLibrary);
    out_.int32(id);
    out_.string(library);
    return id;
  }

  // Single and Boolean go out bare, since the class record has given their type; other members
  // need a value record that says what they hold.
  void writeMemberValue(const Member& member) {
    switch (member.type) {
      case MemberType::Single:
        out_.single(member.value.single());
        return;
      case MemberType::Boolean:
        out_.byte(member.value.boolean() ? 1 : 0);
        return;
      default:
        writeValueRecord(member.value);
    }
  }

  void write(std::int32_t id, const std::vector<float>& array) {
    out_.record(Record::ArraySinglePrimitive);
    out_.int32(id);
    out_.int32(lengthOf(array.size(), "a float array"));
    out_.byte(static_cast<std::uint8_t>(format::Primitive::Single));
    for (float value : array) out_.single(value);
  }

  void write(std::int32_t id, const std::vector<Value>& array) {
    out_.record(Record::ArraySingleObject);
    out_.int32(id);
    out_.int32(lengthOf(array.size(), "an object array"));
    for (auto at = array.begin(); at != array.end();) {
      // Finds the next value that is not null. For null, null, 1.5 the first round writes a run of
      // 2 and the second the value.
      auto run = std::find_if(at, array.end(), [](const Value& v) { return !v.isNull(); });
      if (run != at) {
        writeNullRun(std::distance(at, run));
        at = run;
      } else {
        writeValueRecord(*at++);
      }
    }
  }

  // Picks the shortest form: one null takes 1 byte, 2 to 255 take 2, and more take 5. The count
  // fits an int32 because lengthOf has already passed the whole array.
  void writeNullRun(std::ptrdiff_t count) {
    if (count == 1) {
      out_.record(Record::ObjectNull);
    } else if (count <= std::numeric_limits<std::uint8_t>::max()) {
      out_.record(Record::ObjectNullMultiple256);
      out_.byte(static_cast<std::uint8_t>(count));
    } else {
      out_.record(Record::ObjectNullMultiple);
      out_.int32(static_cast<std::int32_t>(count));
    }
  }

  void writeValueRecord(const Value& value) {
    switch (value.kind()) {
      case Value::Kind::Null:
        out_.record(Record::ObjectNull);
        return;
      case Value::Kind::Single:
        // No declaration gives the type of a value in this place, so a type byte precedes it: 6
        // bytes in all for a Single, 3 for a Boolean.
        out_.record(Record::MemberPrimitiveTyped);
        out_.byte(static_cast<std::uint8_t>(format::Primitive::Single));
        out_.single(value.single());
        return;
      case Value::Kind::Boolean:
        out_.record(Record::MemberPrimitiveTyped);
        out_.byte(static_cast<std::uint8_t>(format::Primitive::Boolean));
        out_.byte(value.boolean() ? 1 : 0);
        return;
      case Value::Kind::FloatArray:
        refer(&value.floatArray());
        return;
      case Value::Kind::ObjectArray:
        refer(&value.objectArray());
        return;
      case Value::Kind::Object:
        refer(&value.object());
        return;
    }
  }

  // Each reference takes a fresh id and its own queue entry, without a search for earlier ones.
  // With the root as 1 and its library as 2, the root's first two arrays become 3 and 4.
  void refer(Object object) {
    out_.record(Record::MemberReference);
    out_.int32(nextId_);
    pending_.push_back({nextId_++, object});
  }

  Output out_;
  std::int32_t nextId_ = 1;
  std::deque<Queued> pending_;
  std::vector<WrittenClass> classes_;
  std::vector<std::pair<std::string, std::int32_t>> libraries_;
};

}  // namespace

std::vector<std::uint8_t> write(const Class& root) { return Writer().run(root); }

}  // namespace engine::nrbf
